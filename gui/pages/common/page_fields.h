#pragma once
// The page field table: one row per control of a programming page, in the spirit of the program
// layouts (core/programs/layout.h) and with the same cell accessors, so that a page and the codec
// of its program name a table cell the same way. FieldPage (field_page.h) walks the rows.
//
// A row says:
//   - the control: its kind and resource number; `.repeat(n, idStep, first)` makes n elements,
//     element i with control id + i * idStep (or `.ids(fn)`: fn(i)) and cell element first + i;
//   - the table cell it shows: QX_INT_CELL / QX_TEXT_CELL written against `db` and the cell `c`:
//     c.group is the page's current item as a table index (station s: s - 1, voice-mail port
//     201: 200, trunk t: t - 1, toll level l: l - 1; 0 on a page without items), c.element the
//     row's element, c.param the row's constant (`.withParam(p)`). One row serves every item.
//     Or a cell the page keeps itself, a working copy its own commit writes to the tables:
//     QX_PAGE_INT_CELL / QX_PAGE_TEXT_CELL(PageClass, expr), expr written against `page` (the
//     page as PageClass) and `c`;
//   - its checks on store: `.maxLength(n)` (texts: n bytes, one per Latin-1 character),
//     `.range(min, max)`, `.valid(rule)` (texts), the value the field takes when refused
//     (`.onError(value)`), and the refusal's text (`.message(fn)`; the framework's own text
//     otherwise); `.correctedOnCommit()`: a text the rule refuses takes its value on error with
//     its message, and a commit (Save, Save As, Send) goes on, saying every such element in
//     order and storing the corrected values; leaving the page still stops at the first;
//   - what a user's edit raises: `.raisesPageModified(entry)` (an entry of g_page_modified) or
//     `.raises(QX_FLAG_CELL(...))` (any change flag, for the item:
//     f.g_station_modified[row][c.group]);
//   - when it is enabled: `.enabledWhen(QX_ENABLE_RULE(...))`, evaluated on every load, or by
//     the page's members: `.enabledWhen(QX_PAGE_RULE(PageClass, expr))` (expr against `page` and
//     `c`), evaluated on every load and whenever the page's code asks (refreshEnabling);
//   - `.storedWithItsFlag()`: a list or check box whose shown value follows other cells (a route
//     shown from the stored number) is written, where it differs from its cell, whenever the
//     page stores any row that raises the same flag: the program goes out whole;
//   - `.storedWhenLeft()`: an edit whose entry is written into the tables as soon as the
//     installer leaves it and its checks pass, alone, before any store of the page: from then
//     on it is no edit of the page's (the keep-changes question and Undo see it stored);
//   - `.showOnly()`: loaded and shown, never marked, checked or stored (another page owns it);
//   - `.withoutControl()`: a member the page's own code keeps and shows its own way, with no
//     control of its id: loaded, checked and stored like any row, never exchanged with a control
//     (a row whose control is missing otherwise is a fault, and the exchange says so);
//   - `.shownAs(form)`: a field whose screen text is not its cell (a destination code shown as
//     its extension, an integer shown as "UND"): how the cell is shown, how what was typed is
//     entered, and whether the field checks itself when left (page_forms.h);
//   - for created controls: `.label("...")` (%1 becomes the element's number from 1) and the
//     texts of a combo's items or a radio group's buttons (`.items(kTexts)`); `.values(kValues)`
//     maps a choice's position to the stored value. A stored value no choice shows (none
//     selected; a check box's third state) stays as it is until the user chooses.
//
//   constexpr const char* kRingTypes[] = {"Standard Group", "Ring Type A"};
//   const FieldRow kFields[] = {
//       editField(1060, QX_TEXT_CELL(db.g_ring_group_name[c.element]))
//           .repeat(8, 2).maxLength(15).raisesPageModified(EXT_PM_RING_GROUPS),
//       numberField(1201, QX_INT_CELL(db.g_station_timer[c.group])).range(1, 255),
//       comboField(1096, QX_INT_CELL(db.g_ring_group_ring_type[c.element]))
//           .repeat(8).items(kRingTypes),
//       checkField(1300, QX_INT_CELL(db.g_system_options.music_on_hold)).label("Music on hold"),
//   };
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "core/database/change_flags.h"
#include "core/programs/layout.h"
#include "gui/pages/common/with_members.h"

namespace qx::gui {

using qx::programs::Cell;
using qx::programs::IntCell;
using qx::programs::TextCell;

struct FieldForm;

enum class FieldKind : std::uint8_t {
  Edit,      // a line edit holding a text cell
  Number,    // a line edit holding an integer cell
  Combo,     // a combo box: the selected item
  Check,     // a check box: 0 clear, 1 ticked
  Radio,     // a group of radio buttons: the checked one
  GridCell,  // one cell of a table widget (the control): a text or an integer
};

class FieldPage;

// A cell of the page's own (a working copy), for the page that declares the row.
using PageIntCell = int& (*)(FieldPage&, const Cell&);
using PageTextCell = std::string& (*)(FieldPage&, const Cell&);
#define QX_PAGE_INT_CELL(PageClass, expr)                                                 \
  (+[](::qx::gui::FieldPage& p, [[maybe_unused]] const ::qx::programs::Cell& c) -> int& { \
    auto& page = static_cast<PageClass&>(p);                                              \
    return (expr);                                                                        \
  })
#define QX_PAGE_TEXT_CELL(PageClass, expr)                                                        \
  (+[](::qx::gui::FieldPage& p, [[maybe_unused]] const ::qx::programs::Cell& c) -> std::string& { \
    auto& page = static_cast<PageClass&>(p);                                                      \
    return (expr);                                                                                \
  })

using FlagCell = qx::core::Flag& (*)(qx::core::ChangeFlags&, const Cell&);
using EnableRule = bool (*)(const qx::core::SystemDatabase&, const Cell&);
using PageRule = bool (*)(const FieldPage&, const Cell&);
#define QX_PAGE_RULE(PageClass, expr)                                                           \
  (+[](const ::qx::gui::FieldPage& p, [[maybe_unused]] const ::qx::programs::Cell& c) -> bool { \
    const auto& page = static_cast<const PageClass&>(p);                                        \
    return (expr);                                                                              \
  })
using ControlIdOf = int (*)(int index);  // index: 0 for the row's first element
using TextRule = bool (*)(const std::string&);
using RefusalText = std::string (*)(const Cell&);

#define QX_FLAG_CELL(expr)         \
  (+[](::qx::core::ChangeFlags& f, \
       [[maybe_unused]] const ::qx::programs::Cell& c) -> ::qx::core::Flag& { return (expr); })
#define QX_ENABLE_RULE(expr)                                  \
  (+[]([[maybe_unused]] const ::qx::core::SystemDatabase& db, \
       [[maybe_unused]] const ::qx::programs::Cell& c) -> bool { return (expr); })

struct FieldRow {
  FieldKind kind = FieldKind::Edit;
  int id = 0;  // element 0's control (a radio group's first button, a grid cell's table)
  IntCell intCell = nullptr;
  TextCell textCell = nullptr;
  PageIntCell pageIntCell = nullptr;
  PageTextCell pageTextCell = nullptr;
  int count = 1;
  int idStep = 1;
  int first = 0;
  int param = 0;
  ControlIdOf idOf = nullptr;
  int buttons = 0;  // radio group: buttons id, id + buttonStep, ...
  int buttonStep = 1;
  int gridRow = 0;  // grid cell: element i sits in row gridRow + i of column gridColumn
  int gridColumn = 0;
  int maxChars = 0;  // 0: no limit
  bool ranged = false;
  int minValue = 0;
  int maxValue = 0;
  bool hasErrorValue = false;
  int errorValue = 0;
  const char* errorText = nullptr;
  TextRule validRule = nullptr;
  bool correctsOnCommit = false;
  RefusalText refusalText = nullptr;
  int pageModified = -1;  // entry of g_page_modified
  FlagCell flag = nullptr;
  EnableRule enable = nullptr;
  PageRule pageEnable = nullptr;
  bool displayOnly = false;
  bool noControl = false;
  bool withItsFlag = false;
  bool whenLeft = false;
  const char* caption = nullptr;
  std::span<const char* const> itemTexts = {};
  std::span<const int> choiceValues = {};
  const FieldForm* form = nullptr;

  constexpr FieldRow repeat(int n, int step = 1, int firstElement = 0) const {
    return withMembers(*this, &FieldRow::count, n, &FieldRow::idStep, step, &FieldRow::first,
                       firstElement);
  }
  constexpr FieldRow ids(ControlIdOf fn) const { return withMembers(*this, &FieldRow::idOf, fn); }
  constexpr FieldRow withParam(int p) const { return withMembers(*this, &FieldRow::param, p); }
  constexpr FieldRow maxLength(int n) const { return withMembers(*this, &FieldRow::maxChars, n); }
  constexpr FieldRow range(int lo, int hi) const {
    return withMembers(*this, &FieldRow::ranged, true, &FieldRow::minValue, lo, &FieldRow::maxValue,
                       hi);
  }
  constexpr FieldRow onError(int value) const {
    return withMembers(*this, &FieldRow::hasErrorValue, true, &FieldRow::errorValue, value);
  }
  constexpr FieldRow onError(const char* text) const {
    return withMembers(*this, &FieldRow::errorText, text);
  }
  constexpr FieldRow valid(TextRule rule) const {
    return withMembers(*this, &FieldRow::validRule, rule);
  }
  constexpr FieldRow correctedOnCommit() const {
    return withMembers(*this, &FieldRow::correctsOnCommit, true);
  }
  constexpr FieldRow message(RefusalText fn) const {
    return withMembers(*this, &FieldRow::refusalText, fn);
  }
  constexpr FieldRow raisesPageModified(int entry) const {
    return withMembers(*this, &FieldRow::pageModified, entry);
  }
  constexpr FieldRow raises(FlagCell cell) const {
    return withMembers(*this, &FieldRow::flag, cell);
  }
  constexpr FieldRow enabledWhen(EnableRule rule) const {
    return withMembers(*this, &FieldRow::enable, rule);
  }
  constexpr FieldRow enabledWhen(PageRule rule) const {
    return withMembers(*this, &FieldRow::pageEnable, rule);
  }
  constexpr FieldRow showOnly() const { return withMembers(*this, &FieldRow::displayOnly, true); }
  constexpr FieldRow withoutControl() const {
    return withMembers(*this, &FieldRow::noControl, true);
  }
  constexpr FieldRow storedWithItsFlag() const {
    return withMembers(*this, &FieldRow::withItsFlag, true);
  }
  constexpr FieldRow storedWhenLeft() const {
    return withMembers(*this, &FieldRow::whenLeft, true);
  }
  constexpr FieldRow label(const char* text) const {
    return withMembers(*this, &FieldRow::caption, text);
  }
  constexpr FieldRow items(std::span<const char* const> texts) const {
    return withMembers(*this, &FieldRow::itemTexts, texts);
  }
  constexpr FieldRow values(std::span<const int> stored) const {
    return withMembers(*this, &FieldRow::choiceValues, stored);
  }
  // `shown` lives as long as the page (a constant of the page's file).
  constexpr FieldRow shownAs(const FieldForm& shown) const {
    return withMembers(*this, &FieldRow::form, &shown);
  }

  // The control of element i (0-based); a radio group's button b of it.
  constexpr int controlId(int i) const {
    if (kind == FieldKind::GridCell) return id;
    return idOf != nullptr ? idOf(i) : id + i * idStep;
  }
  constexpr int buttonId(int i, int b) const { return controlId(i) + b * buttonStep; }
  constexpr bool holdsText() const {
    return kind == FieldKind::Edit || kind == FieldKind::Number || kind == FieldKind::GridCell;
  }
  constexpr bool hasTextCell() const { return textCell != nullptr || pageTextCell != nullptr; }
  constexpr bool onPage() const { return pageIntCell != nullptr || pageTextCell != nullptr; }
};

template <class C>
concept IntCellKind = std::is_same_v<C, IntCell> || std::is_same_v<C, PageIntCell>;
template <class C>
concept CellKind = IntCellKind<C> || std::is_same_v<C, TextCell> || std::is_same_v<C, PageTextCell>;

// A row of `kind` over a cell of the tables or of the page's own.
template <CellKind CellOf>
constexpr FieldRow fieldOver(FieldKind kind, int id, CellOf cell) {
  FieldRow f{.kind = kind, .id = id};
  if constexpr (std::is_same_v<CellOf, IntCell>) f.intCell = cell;
  if constexpr (std::is_same_v<CellOf, TextCell>) f.textCell = cell;
  if constexpr (std::is_same_v<CellOf, PageIntCell>) f.pageIntCell = cell;
  if constexpr (std::is_same_v<CellOf, PageTextCell>) f.pageTextCell = cell;
  return f;
}

// An edit over a text cell; over an integer cell, an edit whose form (`.shownAs`) gives its
// text and takes what is typed: "UND" for a port number, say (without a form, a number field).
constexpr FieldRow editField(int id, CellKind auto cell) {
  return fieldOver(FieldKind::Edit, id, cell);
}
constexpr FieldRow numberField(int id, IntCellKind auto cell) {
  return fieldOver(FieldKind::Number, id, cell);
}
constexpr FieldRow comboField(int id, IntCellKind auto cell) {
  return fieldOver(FieldKind::Combo, id, cell);
}
constexpr FieldRow checkField(int id, IntCellKind auto cell) {
  return fieldOver(FieldKind::Check, id, cell);
}
// `buttons` radio buttons with ids firstId, firstId + step, ...; the value is the checked one's
// position (or its entry of `.values`).
constexpr FieldRow radioField(int firstId, int buttons, IntCell cell, int step = 1) {
  return withMembers(fieldOver(FieldKind::Radio, firstId, cell), &FieldRow::buttons, buttons,
                     &FieldRow::buttonStep, step);
}
// A cell of the table widget `tableId`: element i in row `row` + i of `column`.
template <CellKind CellOf>
constexpr FieldRow gridCellField(int tableId, int row, int column, CellOf cell) {
  return withMembers(fieldOver(FieldKind::GridCell, tableId, cell), &FieldRow::gridRow, row,
                     &FieldRow::gridColumn, column);
}

}  // namespace qx::gui
