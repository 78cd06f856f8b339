/*
 * Edits one trunk's options, ring destinations and caller ID groups through a table of field rows,
 * kFields, which TrunkPage is given at construction. Cells that need more than a plain copy have a
 * form that says how they are shown, checked, entered and written. Two groups of fields depend on
 * each other: the hold music source with the AIU Extension, which share one cell, and each
 * destination's kind with its extension. onUserEdit keeps such partners in step on the page, the
 * writers do so in the tables, and applyEnabling greys the partner that does not apply.
 */
#include "gui/pages/trunks/options_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string_view>
#include <tuple>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/rules/trunks/trunk_options.h"
#include "gui/framework/page_look.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/page_boxes.h"

namespace qx::gui {

using namespace qx::core;

namespace {

using Page = TrunkAdditionalOptionsPPage;

// The ids jump from 5695 to 5700, so they are looked up here and not computed from the group
// number.
constexpr int kCallerIdGroupIds[] = {5692, 5693, 5694, 5695, 5700, 5701, 5702, 5703};

constexpr const char* kDial9Groups[] = {"90", "91", "92", "93", "94", "95", "96", "97", "98"};
constexpr const char* kPickupGroups[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
constexpr const char* kAnswerTables[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
constexpr const char* kRingTypes[] = {"Type A", "Type B", "Type C"};
// The order matters: the position of each of the first four items is the code that is stored, and
// the last one is compared with kMohRecordedMessage.
constexpr const char* kMohSources[] = {"None", "External", "Tone1 (low pitch)",
                                       "Tone2 (high pitch)", "Recorded Message"};
constexpr const char* kKinds[] = {"Extension", "Key Ring"};

// The tables of destination d (TrunkDestination).
template <class Db>
auto& destinationTable(Db& db, int d, std::size_t t) {
  // The return type auto& follows Db, so a const database gives a read-only reference and a
  // writable one can be assigned through. Night overflow is the default case and also takes any
  // number outside the enumeration.
  switch (d) {
    case TRUNK_DEST_DAY_DIRECT:
      return db.g_trunk_day_direct_extension[t];
    case TRUNK_DEST_NIGHT_DIRECT:
      return db.g_trunk_night_direct_extension[t];
    case TRUNK_DEST_DAY_OVERFLOW:
      return db.g_trunk_day_overflow_extension[t];
    default:
      return db.g_trunk_night_overflow_extension[t];
  }
}
// Must pick the same destination for d as destinationTable does, because the ring form writes the
// text and its kind through the two functions side by side.
Int& kindTable(SystemDatabase& db, int d, std::size_t t) {
  switch (d) {
    case TRUNK_DEST_DAY_DIRECT:
      return db.g_trunk_day_direct_type[t];
    case TRUNK_DEST_NIGHT_DIRECT:
      return db.g_trunk_night_direct_type[t];
    case TRUNK_DEST_DAY_OVERFLOW:
      return db.g_trunk_day_overflow_type[t];
    default:
      return db.g_trunk_night_overflow_type[t];
  }
}

// The length is passed along because a string_view need not end in a null character.
QString textOf(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// In the forms below cell.group is the trunk and cell.element the destination; the same element
// also indexes the two id tables.
std::size_t trunkOf(const FormView& v) { return static_cast<std::size_t>(v.cell.group); }
int kindId(int d) { return Page::kKindIds[static_cast<std::size_t>(d)]; }
int extensionId(int d) { return Page::kExtensionIds[static_cast<std::size_t>(d)]; }

// The Operator: a station port, shown by its extension; any text is looked up.
constexpr FieldForm kOperatorForm =
    stationPortForm().saying(nullptr, QX_FORM_TEXT(kTrunkOperatorNoMatch));

// A ring destination's kind: "Key Ring" is exactly the destination "UND".
constexpr FieldForm kKindForm = FieldForm{}.choiceBy([](const FieldForm&, const FormView& v) {
  // The kind shown is worked out from the destination text and not read from the kind table, so
  // the list agrees with the extension beside it even if the stored kind does not.
  return destinationKindOf(destinationTable(v.db, v.cell.element, trunkOf(v)));
});

// A ring destination: an extension kept as its code, its kind following it in the tables. One
// that is no clean number becomes "UND" with the store; a move to another trunk only looks the
// entries up.
constexpr FieldForm kRingForm =
    destinationForm(DEST_SCOPE_ALL, EntryShape::Decimal, BadForm::StoredAsUnd)
        .saying(QX_FORM_TEXT(destinationBadForm(c.element)),
                QX_FORM_TEXT(destinationNoMatch(c.element)))
        .enteredBy([](const FieldForm& f, const FormView& v, const QString& typed) {
          // While the trunk is being left, a copy of the form with the shape Any is used, so the
          // decimal test is not applied to the entry. A plain store keeps the Decimal shape and
          // with it the change to UND.
          if (!v.page.leavingItem()) return destinationEntered(f, v, typed);
          FieldForm lookupOnly = f;
          lookupOnly.entryShape = EntryShape::Any;
          return destinationEntered(lookupOnly, v, typed);
        })
        .writtenBy([](const FieldForm&, SystemDatabase& db, const FormView& v, const FormEntry& e) {
          // Text and kind are written together, the kind being derived from the text that is
          // stored. An entry turned into UND is thus saved as a key ring whatever the kind list
          // showed.
          destinationTable(db, v.cell.element, trunkOf(v)) = e.text;
          kindTable(db, v.cell.element, trunkOf(v)) = destinationKindOf(e.text);
        });

// Music On Hold: items 0..3 are their codes; a recorded message's code is the AIU Extension.
void writeMusicOnHold(const FieldForm&, SystemDatabase& db, const FormView& v, const FormEntry&) {
  // Both hold music fields use this writer, so it reads the two fields from the page and ignores
  // the entry it is given; either one leaves the same code behind. Item 2 stores 2, while Recorded
  // Message with 431 in the AIU Extension stores 431.
  const int item = v.page.fieldValue(Page::IDC_MOH_SOURCE);
  if (item < 0) return;  // none the list has: the stored code stays
  int code = item;
  if (item == kMohRecordedMessage) parseInteger(v.page.fieldText(Page::IDC_AIU_EXTENSION), code);
  db.g_trunk_moh_source[trunkOf(v)] = code;
}
// Asks the page's current source and not the stored code, so the check and the entry follow a
// choice that has not been stored yet.
bool recorded(const FormView& v) {
  return v.page.fieldValue(Page::IDC_MOH_SOURCE) == kMohRecordedMessage;
}
// The stored number is either a small source code or an extension, so mohSourceItem has to turn it
// into a list item before it can be shown.
constexpr FieldForm kMusicOnHoldForm = FieldForm{}
                                           .choiceBy([](const FieldForm&, const FormView& v) {
                                             return mohSourceItem(v.storedValue());
                                           })
                                           .writtenBy(writeMusicOnHold);
// Shares its cell with the source list. The number is shown only when it is an extension; for
// another source the field reads 0, so that a tone's code is not taken for an extension. When
// entered, the 0 passed to storeValue only asks for a write, as writeMusicOnHold takes the number
// from the page.
constexpr FieldForm kAiuForm =
    FieldForm{}
        .shownBy([](const FieldForm&, const FormView& v) {
          return mohSourceItem(v.storedValue()) == kMohRecordedMessage
                     ? QString::number(v.storedValue())
                     : QStringLiteral("0");
        })
        .checkedBy([](const FieldForm&, const FormView& v,
                      const QString& typed) -> std::optional<FormFix> {
          // The text matters only with Recorded Message; under another source anything left in the
          // field passes. Otherwise a text that is no integer is answered with the prompt for one.
          int code = 0;
          if (!recorded(v) || parseInteger(typed, code)) return std::nullopt;
          return FormFix{typed, textPleaseEnterInteger().toStdString(), true};
        })
        .enteredBy([](const FieldForm&, const FormView& v, const QString&) {
          // Another source leaves the AIU Extension out of the table.
          return recorded(v) ? FormEntry::storeValue(0) : FormEntry::keep();
        })
        .writtenBy(writeMusicOnHold);

// Written after a dot, this expands to a raises call that marks program 1003 for the trunk in
// c.group. The caller ID groups do not use it, since they belong to 1005 and mark that row.
#define QX_1003 raises(QX_FLAG_CELL(f.g_trunk_modified[TRUNK_ROW_1003][c.group]))

// A repeated row stands for several controls: c.element counts from 0, and the function given to
// ids turns it into the control id, so the id 0 in such a row is only a placeholder. The AIU
// Extension and the source list name the same cell on purpose.
const FieldRow kFields[] = {
    checkField(5425, QX_INT_CELL(db.g_trunk_tandem[c.group])).QX_1003,
    editField(Page::IDC_OPERATOR, QX_TEXT_CELL(db.g_trunk_operator_extension[c.group]))
        .shownAs(kOperatorForm)
        .QX_1003,
    comboField(5596, QX_INT_CELL(db.g_trunk_dial9_group[c.group])).items(kDial9Groups).QX_1003,
    comboField(5415, QX_INT_CELL(db.g_trunk_pickup_group[c.group])).items(kPickupGroups).QX_1003,
    comboField(5598, QX_INT_CELL(db.g_trunk_vm_answer_table[c.group])).items(kAnswerTables).QX_1003,
    comboField(1096, QX_INT_CELL(db.g_trunk_ring_type_day[c.group])).items(kRingTypes).QX_1003,
    comboField(1097, QX_INT_CELL(db.g_trunk_ring_type_night[c.group])).items(kRingTypes).QX_1003,
    comboField(1098, QX_INT_CELL(db.g_trunk_ring_type_delay[c.group])).items(kRingTypes).QX_1003,
    comboField(Page::IDC_MOH_SOURCE, QX_INT_CELL(db.g_trunk_moh_source[c.group]))
        .items(kMohSources)
        .shownAs(kMusicOnHoldForm)
        .QX_1003,
    editField(Page::IDC_AIU_EXTENSION, QX_INT_CELL(db.g_trunk_moh_source[c.group]))
        .shownAs(kAiuForm)
        .QX_1003,
    comboField(0, QX_INT_CELL(kindTable(db, c.element, static_cast<std::size_t>(c.group))))
        .repeat(TRUNK_DESTINATION_COUNT)
        .ids(kindId)
        .items(kKinds)
        .shownAs(kKindForm)
        .QX_1003,
    editField(0, QX_TEXT_CELL(destinationTable(db, c.element, static_cast<std::size_t>(c.group))))
        .repeat(TRUNK_DESTINATION_COUNT)
        .ids(extensionId)
        .shownAs(kRingForm)
        .QX_1003,
    checkField(5421, QX_INT_CELL(db.g_trunk_day_overflow_active[c.group])).QX_1003,
    checkField(5422, QX_INT_CELL(db.g_trunk_night_overflow_active[c.group])).QX_1003,
    checkField(0, QX_INT_CELL(db.g_trunk_caller_id_group[c.element][c.group]))
        .repeat(static_cast<int>(GROUP_COUNT))
        .ids(TrunkAdditionalOptionsPPage::callerIdGroupId)
        .raises(QX_FLAG_CELL(f.g_trunk_modified[TRUNK_ROW_1005][c.group])),
};

#undef QX_1003

}  // namespace

// Group 4 gives 5700; a number below 0 or past the end of the table gives 0 instead of reading
// outside it.
int TrunkAdditionalOptionsPPage::callerIdGroupId(int group) {
  return group >= 0 && group < static_cast<int>(std::size(kCallerIdGroupIds))
             ? kCallerIdGroupIds[static_cast<std::size_t>(group)]
             : 0;
}

TrunkAdditionalOptionsPPage::TrunkAdditionalOptionsPPage()
    : TrunkPage(IDD, QStringLiteral("Options"), kFields) {
  // First asks nothing of trunk 1; the page waits greyed over its stored values all the same.
  firstWhileAwaited(FirstWhileAwaited::Waits);
}

// ---- Controls ----------------------------------------------------------------------------

void TrunkAdditionalOptionsPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);
  const auto box = makeGroupBox;
  const auto row = addLabelled;
  const auto edit = makeShortEdit;

  auto [options, o] = box(window, "Trunk Options (1003)");
  outer->addWidget(options);
  // The options in a grid of their own beside the two boxes, so that their rows stay together.
  auto* left = new QGridLayout;
  // The options box is a grid of two by two: plain options and the ring and music boxes on top,
  // the day and night destinations below.
  o->addLayout(left, 0, 0);
  left->addWidget(makeControl<QCheckBox>(options, 5425, QStringLiteral("Tandem Trunk")), 0, 0, 1,
                  2);
  row(left, 1, 0, "Operator", edit(options, IDC_OPERATOR, 3));
  row(left, 2, 0, "Dial 9 Group", makeControl<QComboBox>(options, 5596));
  row(left, 3, 0, "Pickup Group", makeControl<QComboBox>(options, 5415));
  row(left, 4, 0, "Voice Mail Answering Table", makeControl<QComboBox>(options, 5598));

  auto* right = new QVBoxLayout;
  o->addLayout(right, 0, 1);
  auto [ring, ringGrid] = box(options, "Ring Type");
  row(ringGrid, 0, 0, "Day", makeControl<QComboBox>(ring, 1096));
  row(ringGrid, 1, 0, "Night", makeControl<QComboBox>(ring, 1097));
  row(ringGrid, 2, 0, "Delay", makeControl<QComboBox>(ring, 1098));
  right->addWidget(ring);
  auto [moh, mohGrid] = box(options, "Music On Hold");
  row(mohGrid, 0, 0, "Source", makeControl<QComboBox>(moh, IDC_MOH_SOURCE));
  row(mohGrid, 1, 0, "AIU Extension", edit(moh, IDC_AIU_EXTENSION, 0));
  right->addWidget(moh);

  // Builds the destination box for day or night. The direct destination takes row 0, the overflow
  // row 1 and the activating check box row 2, across all four columns. The arguments direct and
  // overflow are TrunkDestination values and index the same id tables as the field rows, which is
  // what ties these widgets to their cells.
  const auto destinations = [&](const char* title, int direct, int overflow, int activate,
                                const char* activateText, int column) {
    auto [b, grid] = box(options, title);
    for (const auto& [r, d, label] : {std::tuple{0, direct, "Direct Termination"},
                                      std::tuple{1, overflow, "Overflow Destination"}}) {
      row(grid, r, 0, label, makeControl<QComboBox>(b, kKindIds[static_cast<std::size_t>(d)]));
      auto* extension = edit(b, kExtensionIds[static_cast<std::size_t>(d)], 0);
      row(grid, r, 2, "Extension", extension);
      // Four fields say "Extension": each is named by its box and row as well.
      extension->setAccessibleName(gridCellName(
          QString::fromLatin1(title) + QStringLiteral(", ") + QString::fromLatin1(label),
          QStringLiteral("Extension")));
    }
    grid->addWidget(makeControl<QCheckBox>(b, activate, QString::fromLatin1(activateText)), 2, 0, 1,
                    4);
    o->addWidget(b, 1, column);
  };
  destinations("Ring Destination (Day)", TRUNK_DEST_DAY_DIRECT, TRUNK_DEST_DAY_OVERFLOW, 5421,
               "Activate Overflow Day", 0);
  destinations("Ring Destination (Night)", TRUNK_DEST_NIGHT_DIRECT, TRUNK_DEST_NIGHT_OVERFLOW, 5422,
               "Activate Overflow Night", 1);

  auto [groups, groupGrid] = box(window, "Trunk Caller ID Groups (1005)");
  outer->addWidget(groups);
  // Groups count from 0 in the cells and ids but from 1 on the screen: g = 0 is the box "Group 1"
  // with id 5692.
  for (int g = 0; g < static_cast<int>(GROUP_COUNT); ++g)
    groupGrid->addWidget(
        makeControl<QCheckBox>(groups, callerIdGroupId(g), QStringLiteral("Group %1").arg(g + 1)),
        0, g);
  outer->addStretch();
}

// Which fields are open depends on the values just loaded, so it is worked out again for each
// trunk.
void TrunkAdditionalOptionsPPage::afterLoad() { applyEnabling(); }

// The distinctive ring and the reserved option have no control: a store of the trunk's 1003
// data writes the 0 the page holds for them. Neither counts as an edit.
void TrunkAdditionalOptionsPPage::storeExtra() {
  // The loaded trunk indexes the tables below, so a number outside 0 to TRUNK_COUNT - 1 ends the
  // call first.
  const int t = loadedItem();
  if (t < 0 || t >= static_cast<int>(TRUNK_COUNT)) return;
  const auto trunk = static_cast<std::size_t>(t);
  // An edit of the caller ID groups alone marks 1005 and not 1003; the two cells then stay as they
  // are.
  if (!data().flags.g_trunk_modified.get(TRUNK_ROW_1003, trunk)) return;
  data().db.g_trunk_hidden_number[trunk] = 0;
  data().db.g_trunk_page_value[trunk] = 0;
}

// Does nothing without a window or while data is awaited, so fields are not opened on a page that
// is still waiting. It reads the page's field values and not the widgets, so a handler has to set
// those before calling it.
void TrunkAdditionalOptionsPPage::applyEnabling() {
  if (!hasWindow() || awaitingData()) return;
  if (QWidget* aiu = GetDlgItem(IDC_AIU_EXTENSION))
    aiu->setEnabled(fieldValue(IDC_MOH_SOURCE) == kMohRecordedMessage);
  // A key ring destination has no extension to type, so its field is closed; each of the four is
  // decided by its own kind.
  for (int d = 0; d < TRUNK_DESTINATION_COUNT; ++d)
    if (QWidget* w = GetDlgItem(extensionId(d)))
      w->setEnabled(fieldValue(kindId(d)) != TRUNK_DEST_KEY_RING);
}

// ---- Handlers ----------------------------------------------------------------------------

// A new kind puts its destination, a new source its AIU Extension.
void TrunkAdditionalOptionsPPage::onUserEdit(int id) {
  // Only combo boxes have partners to update; for an edit field or a check box the lookup gives
  // null and the handler ends.
  auto* combo = control<QComboBox>(id);
  if (combo == nullptr) return;
  const int choice = combo->currentIndex();
  // The item already shown, chosen again, is no change: its field keeps what it holds.
  if (choice == fieldValue(id)) return;
  // Sets the page's value first and then shows it, so the control and the value to be stored do
  // not drift apart.
  const auto put = [this](int edit, const QString& text) {
    setFieldText(edit, text);
    showField(edit);
  };
  // The source is set before its partner, because the check and the writer read it from the page.
  // Recorded Message starts the AIU Extension with its own item number, and another source resets
  // it to 0.
  if (id == IDC_MOH_SOURCE) {
    setFieldValue(id, choice);
    put(IDC_AIU_EXTENSION,
        QString::number(choice == kMohRecordedMessage ? kMohRecordedMessage : 0));
  }
  // Finds the destination whose kind list was changed, if any. Key Ring puts UND into the
  // extension field and Extension puts the default for a new destination, so an earlier entry is
  // replaced in both cases.
  for (int d = 0; d < TRUNK_DESTINATION_COUNT; ++d) {
    if (id != kindId(d)) continue;
    setFieldValue(id, choice);
    put(extensionId(d),
        choice == TRUNK_DEST_KEY_RING ? undText() : textOf(kNewDestinationExtension));
  }
  applyEnabling();
}

// ---- Leaving the trunk -------------------------------------------------------------------

bool TrunkAdditionalOptionsPPage::storeOnLeave(NavMove move) {
  // Stops a Next, and no other move, when the night overflow field was edited to something that is
  // neither UND nor decimal: "12A" stays on the trunk, "104" goes on. As the field then holds UND,
  // the same test lets the following Next through.
  const int night = extensionId(TRUNK_DEST_NIGHT_OVERFLOW);
  const std::string text = enteredText(fieldText(night));
  if (move == NavMove::Next && fieldEdited(night) && text != kDestinationUnd &&
      !isDecimalForm(text)) {
    // Next stays on the trunk: the entry becomes UND, to be kept or dropped on the next move.
    setFieldText(night, undText());
    showField(night);
    AfxMessageBox(textOf(destinationBadForm(TRUNK_DEST_NIGHT_OVERFLOW)));
    return false;
  }
  // All other cases, including the other three destinations, take the ordinary path, where
  // kRingForm only looks the entries up.
  return TrunkPage::storeOnLeave(move);
}

}  // namespace qx::gui
