/*
 * Shows and edits one station's options of programs 1802 and 1807. Rows in four tables tie
 * controls to database cells and to the program flag they raise; FieldForm values carry what
 * differs between cell and screen, and some of them read a type field to know how to treat their
 * own. So types have to be loaded before the fields that depend on them, and onUserEdit sets a new
 * type before it fills the dependent field and renews the enabling. A store made for a command is
 * marked by storeBeforeMove, and destinations are then looked up more leniently than on Save.
 */
#include "gui/pages/stations/options_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>
#include <optional>
#include <span>
#include <utility>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/rules/common/station_options.h"
#include "core/rules/stations/station_setup.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/page_boxes.h"
#include "gui/pages/common/table_text.h"
#include "gui/pages/stations/station_lists.h"

namespace qx::gui {

using namespace qx::core;

namespace {

// Controls of the page's own members.
constexpr int IDC_OPERATOR = 5597;
constexpr int IDC_RING_DOWN_DESTINATION = 5598;
constexpr int IDC_HUNT_DESTINATION = 5601;
constexpr int IDC_PRIME_LINE_TYPE = 1099;
constexpr int IDC_PRIME_LINE_KEY = 1335;
constexpr int IDC_PRIME_LINE_NUMBER = 5604;
// Rows the page's rules look at.
constexpr int IDC_SPEED_DIAL_BLOCK = 5599;
constexpr int IDC_RING_DOWN_TYPE = 1209;
constexpr int IDC_ANI_ID = 5607;
constexpr int IDC_HUNT_TYPE = 1101;
constexpr int IDC_CID_LOG_TYPE = 1042;
constexpr int IDC_CID_RECORDS = 1041;
constexpr int IDC_PIN_CODE = 1040;
constexpr int IDC_DND = 5594;
constexpr int IDC_LABEL_RECORDS = 1405;
constexpr int IDC_LABEL_GROUP = 5088;

constexpr const char* kPageZones[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
constexpr const char* kRingDownTypes[] = {"None", "Extension", "(P)Spd Dial", "(S)Spd Dial"};
constexpr const char* kGroups[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
constexpr const char* kPrivacyGroups[] = {"0", "1",  "2",  "3",  "4",  "5",  "6",  "7", "8",
                                          "9", "10", "11", "12", "13", "14", "15", "16"};
constexpr const char* kIcmSignals[] = {"None", "Camp On", "Voice Over"};
constexpr const char* kCoSignals[] = {"None", "Camp On", "Off Hook Ring"};
constexpr const char* kLanguages[] = {"English", "Spanish"};
constexpr const char* kCidLogTypes[] = {"None", "Personal", "Group"};
constexpr const char* kPrimeLineTypes[] = {"Key ", "Line", "None", "Group"};
constexpr const char* kPrimeKeys[] = {"ICM Key", "Fkey 1",  "Fkey 2",  "Fkey 3",  "Fkey 4",
                                      "Fkey 5",  "Fkey 6",  "Fkey 7",  "Fkey 8",  "Fkey 9",
                                      "Fkey 10", "Fkey 11", "Fkey 12", "Fkey 13", "Fkey 14",
                                      "Fkey 15", "Fkey 16", "Fkey 17", "Fkey 18", "Fkey 19",
                                      "Fkey 20", "Fkey 21", "Fkey 22", "Fkey 23", "Fkey 24"};

// ---- The fields whose screen text is not their cell ---------------------------------------

int ringDownType(const FormView& v) { return v.page.fieldValue(IDC_RING_DOWN_TYPE); }
// Like ringDownType, this reads the page's field and not the table, so a destination is judged by
// the type the user has just chosen, even before it is stored.
int huntType(const FormView& v) { return v.page.fieldValue(IDC_HUNT_TYPE); }
int speedDialDigits(const FormView& v) { return v.db.g_system_options_1.speed_dial_digits; }
// Text that is no number counts as 0. Where a bad text has to be told from a typed 0, the forms
// call parseInteger themselves.
int numberOf(const QString& text) {
  int value = 0;
  return parseInteger(text, value) ? value : 0;
}

// The store before a Copy or Swap and the store of a move to another station look a
// destination up without judging its form first: an entry of any form that names nothing keeps
// the stored value, with a message, and the command or the move goes on. Save, Send and leaving
// the page refuse an entry of the wrong form first.
bool looksUpOnly(const FormView& v) {
  // The cast is not checked. It holds because the forms that come here are attached only to rows
  // of this page.
  const auto& page = static_cast<const ExtensionOptionsPPage&>(v.page);
  return page.storingForCommand() || page.leavingItem();
}
std::optional<FormFix> formChecked(const FieldForm& f, const FormView& v, const QString& typed) {
  // No fix means no objection, so a wrongly formed entry goes on to enteredBy, where lookedUp
  // deals with it. Without this the check would stop the command or the move at the field.
  if (looksUpOnly(v)) return std::nullopt;
  return destinationChecked(f, v, typed);
}
FormEntry lookedUp(const FieldForm& f, const FormView& v, const QString& typed) {
  // destinationEntered answers Correct for an entry whose form needs putting right. In a
  // lookup-only store formChecked has let that through, so it is turned into a restore with the
  // field's own no-match text, or with an empty message if the form has none; any other answer
  // passes unchanged.
  FormEntry e = destinationEntered(f, v, typed);
  // An entry of the wrong form names nothing: the stored value is shown again.
  if (e.kind == FormEntry::Correct && looksUpOnly(v))
    e = FormEntry::restore(f.noMatchText != nullptr ? f.noMatchText(v.cell) : std::string());
  return e;
}

// An Operator or hunting Destination that names nothing is said in the field's own words when
// the page is left and before a Copy or Swap, and in the words of an overflow destination when
// Save, Send or a move to another station stores it. Leaving the page says it too: an entry
// dropped without a word would look stored.
FormEntry namedOrRestored(const FieldForm& f, const FormView& v, const QString& typed) {
  FormEntry e = lookedUp(f, v, typed);
  const auto& page = static_cast<const ExtensionOptionsPPage&>(v.page);
  if (e.kind == FormEntry::Restore && !page.leaving() && !page.storingForCommand())
    e.message = std::string(kOverflowDestinationInvalid);
  return e;
}

// The Operator: a station port, shown by its extension.
constexpr FieldForm kOperatorForm =
    stationPortForm(EntryShape::Decimal, BadForm::Refused)
        .saying(QX_FORM_TEXT(kOperatorBadForm), QX_FORM_TEXT(kOperatorNoMatch))
        .checkedBy(formChecked)
        .enteredBy(namedOrRestored);

// The ring-down Destination as its type reads it: "UND" for None, an extension (kept as its
// code) for Extension, a speed-dial bin as the table holds it.
constexpr FieldForm kRingDownForm =
    destinationForm(DEST_SCOPE_ALL, EntryShape::Decimal, BadForm::Refused)
        .saying(QX_FORM_TEXT(kRingDownBadForm), QX_FORM_TEXT(kRingDownNoMatch))
        .shownBy([](const FieldForm& f, const FormView& v) {
          // The default branch takes both speed-dial types and also any type value outside the
          // list, which then shows its cell as plain text.
          switch (ringDownType(v)) {
            case RING_DOWN_NONE:
              return undText();
            case RING_DOWN_EXTENSION:
              return destinationShown(f, v);
            default:
              return tableTextToScreen(v.storedText());
          }
        })
        .checkedBy([](const FieldForm& f, const FormView& v,
                      const QString& typed) -> std::optional<FormFix> {
          // Only an extension has a form to refuse here. "UND" and a speed-dial bin pass, and the
          // bin is judged later by storedRingDownBin.
          if (ringDownType(v) != RING_DOWN_EXTENSION) return std::nullopt;
          return formChecked(f, v, typed);
        })
        .enteredBy([](const FieldForm& f, const FormView& v, const QString& typed) {
          // The type is tested before the text: under None the typed text is not read and "UND" is
          // stored, so a leftover extension cannot survive the change of type. A bin that
          // storedRingDownBin does not accept for this type and digit count leaves the cell as it
          // was.
          const int type = ringDownType(v);
          if (type == RING_DOWN_NONE) return FormEntry::storeText(Text(kDestinationUnd));
          if (type == RING_DOWN_EXTENSION) return lookedUp(f, v, typed);
          const auto bin = storedRingDownBin(type, enteredText(typed), speedDialDigits(v));
          return bin ? FormEntry::storeText(*bin) : FormEntry::keep();
        })
        .checkedWhenLeftBy([](const FieldForm&, const FormView& v, const QString& typed) {
          const DestinationLookup lookup = destinationLookup(v);
          return fixOf(checkRingDownDestination(lookup, ringDownType(v), enteredText(typed),
                                                speedDialDigits(v),
                                                lookup.display(v.storedText())));
        });

// The hunting Destination: "UND" while the type is None.
constexpr FieldForm kHuntForm =
    destinationForm(DEST_SCOPE_ALL, EntryShape::Decimal, BadForm::Refused)
        .saying(QX_FORM_TEXT(kHuntBadForm), QX_FORM_TEXT(kHuntNoMatch))
        .shownBy([](const FieldForm& f, const FormView& v) {
          return huntType(v) == HUNT_TYPE_NONE ? undText() : destinationShown(f, v);
        })
        .checkedBy(formChecked)
        .enteredBy(namedOrRestored)
        .checkedWhenLeftBy([](const FieldForm&, const FormView& v, const QString& typed) {
          const DestinationLookup lookup = destinationLookup(v);
          return fixOf(checkHuntDestination(lookup, huntType(v), enteredText(typed),
                                            lookup.display(v.storedText())));
        });

// The Speed Dial Block: 0 to 62, else the station's factory block.
std::optional<FormFix> speedDialBlockFix(const FormView& v, const QString& typed, bool refuse) {
  // Text that is no number gets no fix here, the same as a valid block. The cell's group counts
  // from 0 and the factory rule from 1, so the first station, group 0, asks for the factory block
  // of station 1.
  int block = 0;
  if (!parseInteger(typed, block) || speedDialBlockValid(block)) return std::nullopt;
  return FormFix{QString::number(speedDialBlockFactory(v.cell.group + 1)),
                 std::string(kSpeedDialBlockInvalid), refuse};
}
constexpr FieldForm kSpeedDialBlockForm =
    FieldForm{}
        .checkedBy([](const FieldForm&, const FormView& v, const QString& typed) {
          // Before a store the bad block is refused (true); as the field is left, the call below
          // passes false and only the replacement and its message are given.
          return speedDialBlockFix(v, typed, true);
        })
        .checkedWhenLeftBy([](const FieldForm&, const FormView& v, const QString& typed) {
          return speedDialBlockFix(v, typed, false);
        });

// ANI ID and PIN keep their dial characters as they are left; the field takes the focus back.
constexpr FieldForm kAniForm =
    FieldForm{}.checkedWhenLeftBy([](const FieldForm&, const FormView&, const QString& typed) {
      return fixOf(checkAniId(enteredText(typed)), true);
    });
constexpr FieldForm kPinForm =
    FieldForm{}.checkedWhenLeftBy([](const FieldForm&, const FormView&, const QString& typed) {
      return fixOf(checkPinCode(enteredText(typed)), true);
    });

// The Caller ID records as the log type holds them (a count it cannot hold shows and stores
// its replacement). The load keeps every count the check and the store accept (Personal 1..99,
// Group 1..8), so a held Personal 99 is shown as 99 and not as 1.
constexpr FieldForm kCidRecordsForm =
    FieldForm{}
        .shownBy([](const FieldForm&, const FormView& v) {
          // The log type is read from the page, so its row must load before this one; in
          // kPart2Fields it stands just above. Showing a replacement does not change the cell
          // itself.
          return QString::number(
              cidRecordsShown(v.page.fieldValue(IDC_CID_LOG_TYPE), v.storedValue()));
        })
        .enteredBy([](const FieldForm&, const FormView& v, const QString& typed) {
          // Text that cannot be read becomes 0 before cidRecordsStored sees it, so the cell gets
          // whatever that rule gives for 0 under the current type.
          return FormEntry::storeValue(
              cidRecordsStored(v.page.fieldValue(IDC_CID_LOG_TYPE), numberOf(typed)));
        })
        .checkedWhenLeftBy([](const FieldForm&, const FormView& v,
                              const QString& typed) -> std::optional<FormFix> {
          int records = 0;
          // A text that is no number: the store's own check says so.
          if (!parseInteger(typed, records)) return std::nullopt;
          return fixOf(checkCidRecords(v.page.fieldValue(IDC_CID_LOG_TYPE), records));
        });

// The Prime Line: type, key and line or group on the page, a type and a key code in the
// tables; each of the three fields stores both.
PrimeLineFields primeLineOf(const FormView& v) {
  const auto port = static_cast<std::size_t>(v.cell.group);
  return primeLineShown(v.db.g_station_prime_line_type[port], v.db.g_station_prime_line_key[port]);
}
void writePrimeLine(const FieldForm&, SystemDatabase& db, const FormView& v, const FormEntry&) {
  // The entry handed in is not used: all three fields are read from the page, so whichever of them
  // is written, both cells get a matching pair. A new type stored beside an old key code would
  // otherwise name another line or key.
  const auto port = static_cast<std::size_t>(v.cell.group);
  const PrimeLineStored stored = primeLineStored(
      {v.page.fieldValue(IDC_PRIME_LINE_TYPE), v.page.fieldValue(IDC_PRIME_LINE_KEY),
       numberOf(v.page.fieldText(IDC_PRIME_LINE_NUMBER))},
      db.g_station_prime_line_key[port]);
  // Both results were worked out before either cell is set, since primeLineStored also takes the
  // key code that is still in the table.
  db.g_station_prime_line_type[port] = stored.type;
  db.g_station_prime_line_key[port] = stored.keyCode;
}
constexpr FieldForm kPrimeTypeForm =
    FieldForm{}
        .choiceBy([](const FieldForm&, const FormView& v) { return primeLineOf(v).choice; })
        .writtenBy(writePrimeLine);
constexpr FieldForm kPrimeKeyForm =
    FieldForm{}
        .choiceBy([](const FieldForm&, const FormView& v) { return primeLineOf(v).keyIndex; })
        .writtenBy(writePrimeLine);
constexpr FieldForm kPrimeNumberForm =
    FieldForm{}
        .shownBy([](const FieldForm&, const FormView& v) {
          return QString::number(primeLineOf(v).number);
        })
        .checkedBy(
            [](const FieldForm&, const FormView&, const QString& typed) -> std::optional<FormFix> {
              // The fix hands the typed text back unchanged with the message, so the user can mend
              // the entry.
              int number = 0;
              if (parseInteger(typed, number)) return std::nullopt;
              return FormFix{typed, textPleaseEnterInteger().toStdString(), true};
            })
        .enteredBy([](const FieldForm&, const FormView&, const QString& typed) {
          // writePrimeLine reads this field again from the page and leaves this value aside; both
          // readings go through numberOf and so agree.
          return FormEntry::storeValue(numberOf(typed));
        })
        .checkedWhenLeftBy([](const FieldForm&, const FormView& v,
                              const QString& typed) -> std::optional<FormFix> {
          // A text that is no number is left to checkedBy above. What counts as a good number
          // depends on the chosen type and on the system model, so both go into the check.
          int number = 0;
          if (!parseInteger(typed, number)) return std::nullopt;
          return fixOf(
              checkPrimeLineNumber(v.page.fieldValue(IDC_PRIME_LINE_TYPE), number, g_system_model));
        })
        .writtenBy(writePrimeLine);

// c.group is the same station index the cells use, so a changed row flags only its own station and
// program. A row must carry the macro of the program it belongs to, or the change would be counted
// under the other one.
#define QX_1802 raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1802][c.group]))
#define QX_1807 raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1807][c.group]))

// Program 1802 first, then 1807: the order the store checks them in.
const FieldRow kPart1Fields[] = {
    checkField(5594, QX_INT_CELL(db.g_station_dnd[c.group])).QX_1802,
    checkField(5423, QX_INT_CELL(db.g_station_background_music[c.group])).QX_1802,
    checkField(5418, QX_INT_CELL(db.g_station_busy_lamp_field[c.group])).QX_1802,
    checkField(1517, QX_INT_CELL(db.g_station_auto_handsfree[c.group])).QX_1802,
    checkField(5416, QX_INT_CELL(db.g_station_handsfree_reply_icm[c.group])).QX_1802,
    checkField(5421, QX_INT_CELL(db.g_station_key_access_outbound[c.group])).QX_1802,
    checkField(5419, QX_INT_CELL(db.g_station_line_dial_up[c.group])).QX_1802,
    checkField(5420, QX_INT_CELL(db.g_station_retain_trunk_volume[c.group])).QX_1802,
    checkField(5424, QX_INT_CELL(db.g_station_answering_machine[c.group])).QX_1802,
    numberField(IDC_SPEED_DIAL_BLOCK, QX_INT_CELL(db.g_station_speed_dial_block[c.group]))
        .shownAs(kSpeedDialBlockForm)
        .QX_1802,
    comboField(5606, QX_INT_CELL(db.g_station_page_zone[c.group])).items(kPageZones).QX_1802,
    comboField(IDC_RING_DOWN_TYPE, QX_INT_CELL(db.g_station_ring_down_type[c.group]))
        .items(kRingDownTypes)
        .QX_1802,
    comboField(5596, QX_INT_CELL(db.g_station_dial9_group[c.group])).items(kDial9Groups).QX_1802,
    comboField(5595, QX_INT_CELL(db.g_station_ring_group[c.group])).items(kGroups).QX_1802,
    comboField(5600, QX_INT_CELL(db.g_station_pickup_group[c.group])).items(kGroups).QX_1802,
    comboField(1058, QX_INT_CELL(db.g_station_privacy_release_group[c.group]))
        .items(kPrivacyGroups)
        .QX_1802,
    comboField(1096, QX_INT_CELL(db.g_station_offhook_signal_icm[c.group]))
        .items(kIcmSignals)
        .QX_1802,
    comboField(1098, QX_INT_CELL(db.g_station_offhook_signal_hotline[c.group]))
        .items(kIcmSignals)
        .QX_1802,
    comboField(1097, QX_INT_CELL(db.g_station_offhook_signal_co[c.group]))
        .items(kCoSignals)
        .QX_1802,
    editField(IDC_ANI_ID, QX_TEXT_CELL(db.g_station_ani_id[c.group]))
        .maxLength(4)
        .shownAs(kAniForm)
        .QX_1802,
};
// The log type's row has to stay above the records row, whose form reads it. The hunt type is here
// and its destination in kPart2Own for the same reason.
const FieldRow kPart2Fields[] = {
    checkField(5425, QX_INT_CELL(db.g_station_voice_announce_icm[c.group])).QX_1807,
    checkField(5427, QX_INT_CELL(db.g_station_page_via_speaker[c.group])).QX_1807,
    checkField(5429, QX_INT_CELL(db.g_station_headset[c.group])).QX_1807,
    checkField(5428, QX_INT_CELL(db.g_station_ringing_line_preference[c.group])).QX_1807,
    checkField(5426, QX_INT_CELL(db.g_station_headset_voice_announce_icm[c.group])).QX_1807,
    comboField(IDC_HUNT_TYPE, QX_INT_CELL(db.g_station_hunt_type[c.group]))
        .items(kHuntTypes)
        .QX_1807,
    comboField(1104, QX_INT_CELL(db.g_station_language[c.group])).items(kLanguages).QX_1807,
    editField(IDC_PIN_CODE, QX_TEXT_CELL(db.g_station_pin_code[c.group]))
        .maxLength(4)
        .shownAs(kPinForm)
        .QX_1807,
    comboField(IDC_CID_LOG_TYPE, QX_INT_CELL(db.g_station_cid_log_type[c.group]))
        .items(kCidLogTypes)
        .QX_1807,
    numberField(IDC_CID_RECORDS, QX_INT_CELL(db.g_station_cid_log_records[c.group]))
        .shownAs(kCidRecordsForm)
        .QX_1807,
};

// After the rows they read: the types above them load first.
const FieldRow kPart1Own[] = {
    editField(IDC_OPERATOR, QX_TEXT_CELL(db.g_station_operator[c.group]))
        .shownAs(kOperatorForm)
        .QX_1802,
    editField(IDC_RING_DOWN_DESTINATION, QX_TEXT_CELL(db.g_station_ring_down_destination[c.group]))
        .shownAs(kRingDownForm)
        .QX_1802,
};
// The key combo and the number field are bound to the same cell, the prime line key code; their
// forms split it on loading, and writePrimeLine joins type, key and number again. Any one of the
// three rows can so write the whole pair.
const FieldRow kPart2Own[] = {
    editField(IDC_HUNT_DESTINATION, QX_TEXT_CELL(db.g_station_hunt_destination[c.group]))
        .shownAs(kHuntForm)
        .QX_1807,
    comboField(IDC_PRIME_LINE_TYPE, QX_INT_CELL(db.g_station_prime_line_type[c.group]))
        .items(kPrimeLineTypes)
        .shownAs(kPrimeTypeForm)
        .QX_1807,
    comboField(IDC_PRIME_LINE_KEY, QX_INT_CELL(db.g_station_prime_line_key[c.group]))
        .items(kPrimeKeys)
        .shownAs(kPrimeKeyForm)
        .QX_1807,
    editField(IDC_PRIME_LINE_NUMBER, QX_INT_CELL(db.g_station_prime_line_key[c.group]))
        .shownAs(kPrimeNumberForm)
        .QX_1807,
};

#undef QX_1802
#undef QX_1807

// Program 1802's rows, then 1807's: the order the store checks them in.
std::vector<FieldRow> optionFields() {
  std::vector<FieldRow> fields;
  // The two tables of plain rows go in before both Own tables, because the ring-down and hunting
  // forms read types that have to be loaded by then. Moving a row from one table to another
  // changes that order.
  for (std::span<const FieldRow> rows :
       {std::span<const FieldRow>(kPart1Fields), std::span<const FieldRow>(kPart2Fields),
        std::span<const FieldRow>(kPart1Own), std::span<const FieldRow>(kPart2Own)})
    fields.insert(fields.end(), rows.begin(), rows.end());
  return fields;
}

std::string toTable(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace

// The Language row carries the 1807 flag, which is why the base class is told that the language
// travels with that program.
ExtensionOptionsPPage::ExtensionOptionsPPage()
    : StationPage(IDD, QStringLiteral("Options"), optionFields(),
                  qx::core::StationLanguage::TravelsWith1807) {
  refusedStoreEndsCommand();
  // First asks nothing of station 1; the page waits greyed over its stored values all the same.
  firstWhileAwaited(FirstWhileAwaited::Waits);
  // A Copy checks and stores only the programs it carries; the page keeps its other edits.
  storeOnlyWhatCopyCarries();
}

// ---- Controls ----------------------------------------------------------------------------

void ExtensionOptionsPPage::CreateControls(QWidget* window) {
  // Every id used here is the id of a row in the tables above, apart from the two labels of the
  // Caller ID count, which hold no data. A control made under another id would have no row to fill
  // or store it.
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);
  const auto edit = [](QWidget* parent, int id, int maxChars = 0) {
    return makeShortEdit(parent, id, maxChars);
  };
  const auto row = addLabelled;
  const auto box = makeGroupBox;
  // The list's order is the order on the screen, and the stretch at the end keeps the boxes
  // together at the top when the column is taller than they are.
  const auto checks = [](QWidget* parent, std::initializer_list<std::pair<int, const char*>> list) {
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    for (const auto& [id, text] : list)
      column->addWidget(makeControl<QCheckBox>(parent, id, QString::fromLatin1(text)));
    column->addStretch();
    return column;
  };

  // Program 1802: the fields in two columns, the off-hook signals under the second, the
  // switches beside them.
  auto [part1, p1] = box(window, "Station Options Part 1 (1802)");
  outer->addWidget(part1);
  row(p1, 0, 0, "Operator", edit(part1, IDC_OPERATOR, 3));
  row(p1, 1, 0, "Speed Dial Block", edit(part1, IDC_SPEED_DIAL_BLOCK));
  row(p1, 2, 0, "Page Zone", makeControl<QComboBox>(part1, 5606));
  row(p1, 3, 0, "ANI ID", edit(part1, IDC_ANI_ID, 4));
  row(p1, 4, 0, "Ring Down Type", makeControl<QComboBox>(part1, IDC_RING_DOWN_TYPE));
  auto* ringDownDestination = edit(part1, IDC_RING_DOWN_DESTINATION);
  row(p1, 5, 0, "Destination", ringDownDestination);
  row(p1, 0, 2, "Dial 9 Group", makeControl<QComboBox>(part1, 5596));
  row(p1, 1, 2, "Ring Group", makeControl<QComboBox>(part1, 5595));
  row(p1, 2, 2, "Pickup Group", makeControl<QComboBox>(part1, 5600));
  row(p1, 3, 2, "Privacy Release Group", makeControl<QComboBox>(part1, 1058));
  auto [offHook, signalGrid] = box(part1, "Off Hook Signaling");
  row(signalGrid, 0, 0, "Intercom", makeControl<QComboBox>(offHook, 1096));
  row(signalGrid, 1, 0, "Hotline", makeControl<QComboBox>(offHook, 1098));
  row(signalGrid, 2, 0, "Central Office", makeControl<QComboBox>(offHook, 1097));
  p1->addWidget(offHook, 4, 2, 3, 2);
  p1->addLayout(checks(part1, {{5594, "Do Not Disturb"},
                               {5423, "Background Music"},
                               {5418, "Busy Lamp Field"},
                               {1517, "Auto Handsfree"},
                               {5416, "Handsfree Reply on ICM Calls"},
                               {5421, "Key Access to Outbound Lines"},
                               {5419, "Line Dial Up"},
                               {5420, "Retain Trunk Volume"},
                               {5424, "Answering Machine"}}),
                0, 4, 7, 1);

  // Program 1807: its sub-groups side by side, the switches last.
  auto [part2, p2] = box(window, "Station Options Part 2 (1807)");
  outer->addWidget(part2);
  outer->addStretch();
  auto [prime, primeGrid] = box(part2, "Prime Line");
  auto* primeType = makeControl<QComboBox>(prime, IDC_PRIME_LINE_TYPE);
  row(primeGrid, 0, 0, "Type", primeType);
  row(primeGrid, 1, 0, "Key", makeControl<QComboBox>(prime, IDC_PRIME_LINE_KEY));
  row(primeGrid, 2, 0, "Line/Group", edit(prime, IDC_PRIME_LINE_NUMBER));
  p2->addWidget(prime, 0, 0, 2, 1);
  auto [cid, cidGrid] = box(part2, "Caller ID Log");
  auto* cidType = makeControl<QComboBox>(cid, IDC_CID_LOG_TYPE);
  row(cidGrid, 0, 0, "Type", cidType);
  auto* records = makeControl<QLabel>(cid, IDC_LABEL_RECORDS, QStringLiteral("Records"));
  auto* group = makeControl<QLabel>(cid, IDC_LABEL_GROUP, QStringLiteral("Group"));
  // The two labels share one place, and both start hidden until applyEnabling knows the log type
  // and shows the one that fits.
  records->hide();
  group->hide();
  auto* labels = new QHBoxLayout;
  labels->addWidget(records);
  labels->addWidget(group);
  cidGrid->addLayout(labels, 1, 0);
  auto* recordsEdit = edit(cid, IDC_CID_RECORDS);
  nameByShownLabel(recordsEdit, {records, group});
  cidGrid->addWidget(recordsEdit, 1, 1);
  p2->addWidget(cid, 0, 1);
  auto [hunting, huntGrid] = box(part2, "Hunting");
  auto* huntType = makeControl<QComboBox>(hunting, IDC_HUNT_TYPE);
  auto* huntDestination = edit(hunting, IDC_HUNT_DESTINATION, 3);
  row(huntGrid, 0, 0, "Type", huntType);
  row(huntGrid, 1, 0, "Destination", huntDestination);
  p2->addWidget(hunting, 0, 2);
  auto [display, displayGrid] = box(part2, "Display");
  row(displayGrid, 0, 0, "Language", makeControl<QComboBox>(display, 1104));
  p2->addWidget(display, 1, 1);
  auto [pin, pinGrid] = box(part2, "PIN Code");
  auto* pinEdit = edit(pin, IDC_PIN_CODE, 4);
  // No label stands beside this field, only the box title, so its name for screen readers is set
  // by hand.
  pinEdit->setAccessibleName(QStringLiteral("PIN"));
  pinGrid->addWidget(pinEdit, 0, 0);
  p2->addWidget(pin, 1, 2);
  p2->addLayout(checks(part2, {{5428, "Ringing Line Preference"},
                               {5427, "Page via Speaker"},
                               {5429, "Headset"},
                               {5426, "Headset Voice Announce ICM Call"},
                               {5425, "Station Voice Announce ICM Call"}}),
                0, 3, 2, 1);

  // Fields whose labels recur are named for the row they stand in, as a grid's cells are.
  const auto name = [](QWidget* field, const char* row, const char* column) {
    // "Type" stands three times and "Destination" twice on the page, so the label alone would not
    // tell a screen reader's user which field has the focus.
    nameGridCell(field, gridCellName(QString::fromLatin1(row), QString::fromLatin1(column)));
  };
  name(primeType, "Prime Line", "Type");
  name(cidType, "Caller ID Log", "Type");
  name(huntType, "Hunting", "Type");
  name(ringDownDestination, "Ring Down", "Destination");
  name(huntDestination, "Hunting", "Destination");
}

// ---- Load --------------------------------------------------------------------------------

void ExtensionOptionsPPage::afterLoad() {
  // The enabling reads the types, so it can run only after the rows are loaded; the same call
  // follows a type change in onUserEdit.
  applyEnabling();
  if (QWidget* dnd = GetDlgItem(IDC_DND)) dnd->setFocus(Qt::OtherFocusReason);
}

// Switches the dependent fields by the types the page's fields hold, not by the combo boxes; a
// handler must call setFieldValue before this, or the old type decides. Without a window there is
// nothing to switch.
void ExtensionOptionsPPage::applyEnabling() {
  if (!hasWindow()) return;
  const auto enable = [this](int id, bool on) {
    if (QWidget* w = GetDlgItem(id)) w->setEnabled(on);
  };
  enable(IDC_HUNT_DESTINATION, fieldValue(IDC_HUNT_TYPE) != HUNT_TYPE_NONE);
  enable(IDC_RING_DOWN_DESTINATION, fieldValue(IDC_RING_DOWN_TYPE) != RING_DOWN_NONE);
  const int prime = fieldValue(IDC_PRIME_LINE_TYPE);
  // At most one of key and number is on: Key leaves the combo, Line and Group leave the number,
  // and None turns both off.
  enable(IDC_PRIME_LINE_KEY, prime == PRIME_LINE_KEY);
  enable(IDC_PRIME_LINE_NUMBER, prime == PRIME_LINE_LINE || prime == PRIME_LINE_GROUP);
  const int cidType = fieldValue(IDC_CID_LOG_TYPE);
  enable(IDC_CID_RECORDS, cidType != CID_LOG_NONE);
  // For None neither label is touched: the one shown before stays beside the greyed field, and on
  // a fresh page both stay hidden.
  if (cidType == CID_LOG_PERSONAL || cidType == CID_LOG_GROUP) {
    GetDlgItem(IDC_LABEL_RECORDS)->setVisible(cidType == CID_LOG_PERSONAL);
    GetDlgItem(IDC_LABEL_GROUP)->setVisible(cidType == CID_LOG_GROUP);
  }
}

// ---- Handlers ----------------------------------------------------------------------------

// A new type puts its own value into the field that depends on it.
void ExtensionOptionsPPage::onUserEdit(int id) {
  auto* combo = control<QComboBox>(id);
  if (combo == nullptr) return;
  const int choice = combo->currentIndex();
  // Takes the text from the control itself, so an entry typed but not yet taken over by the page
  // counts too.
  const auto shown = [this](int edit) { return control<QLineEdit>(edit)->text(); };
  const auto put = [this](int edit, const QString& text) {
    setFieldText(edit, text);
    showField(edit);
  };
  switch (id) {
    case IDC_RING_DOWN_TYPE: {
      // The type goes in first: put() ends in showField, and both the ring-down form and
      // applyEnabling ask the page for it.
      setFieldValue(id, choice);
      Text first;
      int digits = 0;
      {
        // The lock is held only to copy the two values the rule needs and is released before the
        // destination is filled in.
        std::lock_guard lock(databaseMutex());
        first = g_station_ext_number[0];
        digits = g_system_options_1.speed_dial_digits;
      }
      put(IDC_RING_DOWN_DESTINATION,
          tableTextToScreen(ringDownDestinationForType(choice, digits, first,
                                                       toTable(shown(IDC_RING_DOWN_DESTINATION)))));
      break;
    }
    case IDC_HUNT_TYPE:
      setFieldValue(id, choice);
      // The destination typed for the former type is not kept. UCD and ACD start at 700 and the
      // other hunting types at 300, while None puts "UND" in the field that applyEnabling then
      // greys.
      if (choice == HUNT_TYPE_NONE)
        put(IDC_HUNT_DESTINATION, undText());
      else
        put(IDC_HUNT_DESTINATION, choice == HUNT_TYPE_UCD || choice == HUNT_TYPE_ACD
                                      ? QStringLiteral("700")
                                      : QStringLiteral("300"));
      break;
    case IDC_CID_LOG_TYPE:
      setFieldValue(id, choice);
      put(IDC_CID_RECORDS,
          QString::number(cidRecordsForType(choice, numberOf(shown(IDC_CID_RECORDS)))));
      break;
    case IDC_PRIME_LINE_TYPE:
      setFieldValue(id, choice);
      put(IDC_PRIME_LINE_NUMBER, QString::number(primeLineNumberForChoice(
                                     choice, numberOf(shown(IDC_PRIME_LINE_NUMBER)))));
      // Any type but Key sets the key back to place 0, "ICM Key", so that no old function key is
      // left in the greyed combo for writePrimeLine to read. Choosing Key leaves the place as it
      // is.
      if (choice != PRIME_LINE_KEY) setFieldValue(IDC_PRIME_LINE_KEY, 0);
      showField(IDC_PRIME_LINE_KEY);
      break;
    default:
      // The other combos have no dependent field, so they skip the enabling as well.
      return;
  }
  applyEnabling();
}

// ---- Copy and Swap -----------------------------------------------------------------------

bool ExtensionOptionsPPage::storeBeforeMove(StationCommand command, const StationProgramSet& ticked,
                                            int station) {
  // exchange keeps the former value, so a call made while the flag is already up does not take it
  // down on its way out. The flag has to be up before the base class stores, because the
  // destination forms ask during that store whether it is made for a command.
  const bool before = std::exchange(m_commandStore, true);
  const bool stored = StationPage::storeBeforeMove(command, ticked, station);
  // Put back before returning, whether the store went through or was refused; otherwise a later
  // Save would still be treated as part of a command.
  m_commandStore = before;
  return stored;
}

}  // namespace qx::gui
