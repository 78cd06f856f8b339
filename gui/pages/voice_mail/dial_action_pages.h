#pragma once
// The eight dial action table pages (program 8008), two tables a page: page k edits tables 2k - 1
// and 2k and owns entry k - 1 of the dial action flags, so that no page's edit holds back another
// page's load. Each key has a routing option and a number of at most six characters; "UND" leaves
// no number, and a number keeps only 0-9, #, *, X, N, I and P, filtered as its field is left.
// Editable only with the built-in voice mail, and online once program 8008 has come.
#include <QString>
#include <string>
#include <vector>

#include "gui/pages/common/field_page.h"
#include "gui/pages/common/page_catalog.h"

namespace qx::gui {

// The number's characters; the filter keeps them in their order.
std::string filterDialActionNumber(const std::string& text);

class DialActionTablesPage : public FieldPage {
  Q_OBJECT
 public:
  DialActionTablesPage(int page, int dialogId);

  int pageNumber() const { return m_page; }
  // Control ids of the row of key index `key` (0..8 keys 1 to 9, then 0, *, #, T/O).
  static int comboId(int side, int key);
  static int numberId(int side, int key);

 protected:
  void CreateControls(QWidget* window) override;
  bool OnInitDialog() override;
  void afterLoad() override;
  void onUserEdit(int id) override;

 private:
  bool checkNumber(int side, int key);
  void enableNumbers();

  int m_page;
};

template <int K, int Dialog>
class DialActionTablesPageOf : public DialActionTablesPage {
 public:
  DialActionTablesPageOf() : DialActionTablesPage(K, Dialog) {}
};

class VoiceMailDialActionTablesPPage1 : public DialActionTablesPageOf<1, 825> {};
class VoiceMailDialActionTablesPPage2 : public DialActionTablesPageOf<2, 826> {};
class VoiceMailDialActionTablesPPage3 : public DialActionTablesPageOf<3, 891> {};
class VoiceMailDialActionTablesPPage4 : public DialActionTablesPageOf<4, 892> {};
class VoiceMailDialActionTablesPPage5 : public DialActionTablesPageOf<5, 893> {};
class VoiceMailDialActionTablesPPage6 : public DialActionTablesPageOf<6, 894> {};
class VoiceMailDialActionTablesPPage7 : public DialActionTablesPageOf<7, 918> {};
class VoiceMailDialActionTablesPPage8 : public DialActionTablesPageOf<8, 919> {};

// DA Tables 1-2 to 15-16.
std::vector<PagePlacement> dialActionPlacements();

}  // namespace qx::gui
