#pragma once
// A page of the Toll Restriction group: it shows one toll level, 1 to 7, and moves between them
// with the workspace's navigation buttons, by the navigation rule every item page follows
// (item_page.h): the edits of the level left are kept (stored) or dropped as the keep-changes
// prompt says, a store that refuses stops the move, and edits answered No go only when the
// next level is shown, so a Goto cancelled afterwards keeps them. First goes to 1, Next to the
// level after (7 to 1), Prev to the level before (never below 1), Goto to the level the
// installer chooses. Online, the page edits and stores a level only once programs 0601 to 0606
// of that level have arrived; until then it shows what the level's tables hold, greyed.
//
// A page without levels (the caller-ID code tables) shows its one table and offers no moves.
#include "gui/pages/common/item_page.h"

namespace qx::gui {

class TollLevelPage : public ItemPage {
  Q_OBJECT
 public:
  TollLevelPage(int templateId, QString caption, std::span<const FieldRow> fields, bool levels);

  // The level whose data the page holds (1 when the page has none).
  int level() const { return m_levels ? shownItem() : 1; }

  bool OnFirst(int level) override;
  bool OnNext(int level) override;
  bool OnPrev(int level) override;
  bool OnGoto(int level) override;

  // Online: the six toll programs of the level (index 0..6) have arrived. Offline always.
  static bool levelDataArrived(int levelIndex);

 protected:
  // The level to show: the workspace's, as a table index.
  int currentItem() const override;
  bool itemDataArrived(int item) const override;
  // True while a move to another level loads the page (not an activation).
  bool movingLevel() const { return m_moving; }

 private:
  template <class Move>
  bool move(Move&& step);

  bool m_levels;
  bool m_moving = false;
};

}  // namespace qx::gui
