#pragma once
// A page of the Toll Restriction group: it shows one toll level, 1 to 7, and moves between them
// with the workspace's navigation buttons. Activation takes the workspace's level; First goes to
// 1, Next to the level after (7 to 1), Prev to the level before (never below 1), Goto to the
// level the installer chooses. Before a move the edits of the level left are kept (stored) or
// dropped as the keep-changes prompt says; a store that refuses stops the move. Online, the
// page edits and stores a level only once programs 0601 to 0606 of that level have arrived.
//
// A page without levels (the caller-ID code tables) shows its one table and offers no moves.
#include "gui/pages/common/field_page.h"

namespace qx::gui {

class TollLevelPage : public FieldPage {
  Q_OBJECT
 public:
  TollLevelPage(int templateId, QString caption, std::span<const PageField> fields, bool levels,
                FlagCell received = nullptr);

  // The level shown (1 when the page has none).
  int level() const { return m_level; }
  bool hasLevels() const { return m_levels; }

  bool OnSetActive() override;
  bool OnFirst(int level) override;
  bool OnNext(int level) override;
  bool OnPrev(int level) override;
  bool OnGoto(int level) override;

  // Online: the six toll programs of the level (index 0..6) have arrived. Offline always.
  static bool levelDataArrived(int levelIndex);

 protected:
  int currentItem() const override { return m_levels ? m_level - 1 : 0; }
  bool itemDataArrived(int item) const override;
  // The page shows something else than the tables hold (the keep-changes question); by default
  // a field the installer edited holds another value than it loaded.
  virtual bool differsFromTables();
  // Shows level `level` from the tables.
  void showLevel(int level);

 private:
  bool leaveLevel();

  bool m_levels;
  int m_level = 1;
};

}  // namespace qx::gui
