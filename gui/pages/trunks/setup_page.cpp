/*
 * Ties each control of the trunk setup page to a cell of the trunk tables and to the change flag
 * that an edit raises, lays the controls out, and keeps the ANI/DNIS lists in step with the caller
 * ID type. setupFields and CreateControls meet only through control ids, so an id changed in one
 * must change in the other. The type rule runs after a load and again after the user picks a type;
 * it works on the field values first and on the widgets when they exist.
 */
#include "gui/pages/trunks/setup_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>
#include <string>
#include <vector>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/rules/trunks/trunk_options.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/page_boxes.h"

namespace qx::gui {

using namespace qx::core;

namespace {

// Indexed by trunk group. The ids are not in ascending order, so they must be looked up rather
// than computed: index 2 is 5529, index 3 is 5533 and index 6 is 5530.
constexpr int kGroupIds[] = {5527, 5528, 5529, 5533, 5534, 5535, 5530, 5531, 5532};

constexpr const char* kTypes[] = {"Undefined",
                                  "Loop Start DTMF",
                                  "Loop Start Pulse",
                                  "Ground Start DTMF",
                                  "Ground Start Pulse",
                                  "OPX DTMF",
                                  "OPX Pulse",
                                  "DID Wink Start DTMF",
                                  "DID Wink Start Pulse",
                                  "DID Imm. Start DTMF",
                                  "DID Imm. Start Pulse",
                                  "E&M Wink Start DTMF",
                                  "E&M Wink Start Pulse",
                                  "E&M Imm. Start DTMF",
                                  "E&M Imm. Start Pulse"};
constexpr const char* kClasses[] = {"1", "2",  "3",  "4",  "5",  "6",  "7", "8",
                                    "9", "10", "11", "12", "13", "14", "15"};
constexpr const char* kLevels[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
// The index is the stored value: onUserEdit hands currentIndex() to setFieldValue and uses
// TRUNK_CID_DSP as an index. Inserting or reordering texts would give existing trunks another
// type.
constexpr const char* kCallerIdTypes[] = {"None", "DSP", "ATRU DBU", "T1/E1 ANI", "Call Waiting"};
// "None" must stay first, because both kAniFormatForm and applyAniRule use 0 for it.
constexpr const char* kAniFormats[] = {"None", "ANI", "*ANI*", "*DNIS*", "*ANI*DNIS*"};
constexpr const char* kDelimiters[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "*", "#"};
constexpr const char* kDigits[] = {"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                   "9", "10", "11", "12", "13", "14", "15", "16"};
constexpr const char* kLoopLengths[] = {"Short", "Long"};
constexpr const char* kSignalTypes[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr const char* kMfcTypes[] = {"None",  "ITU Std.", "Argentina", "Brazil",
                                     "Chile", "Columbia", "Mexico",    "Venezuela"};

std::span<const char* const> gainTexts() {
  static const auto texts = [] {
    std::array<std::string, kTrunkGainSteps> t;
    for (int i = 0; i < kTrunkGainSteps; ++i) t[static_cast<std::size_t>(i)] = trunkGainText(i);
    return t;
  }();
  // The pointers are taken from the static strings, not from the local array that filled them: a
  // short string may hold its characters inside itself, so moving it would leave the pointers
  // dangling. Both arrays are static, which keeps the returned span valid after the call.
  static const auto pointers = [] {
    std::array<const char*, kTrunkGainSteps> p{};
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = texts[i].c_str();
    return p;
  }();
  return pointers;
}

// Goes after a dot, as a link in a row's chain, and marks program 1001 as modified for the trunk
// in c.group.
#define QX_1001 raises(QX_FLAG_CELL(f.g_trunk_modified[TRUNK_ROW_1001][c.group]))

// Format shows "None" for a caller ID type without ANI; that "None" goes out with program 1001,
// not with a change of the trunk groups alone.
constexpr FieldForm kAniFormatForm = FieldForm{}.choiceBy([](const FieldForm&, const FormView& v) {
  const auto t = static_cast<std::size_t>(v.cell.group);
  // Only the shown choice changes here. With a stored format of 3 and a type that has no ANI
  // lists, the list shows index 0 while the table still holds 3.
  return aniListsApply(v.db.g_trunk_caller_id_type[t]) ? v.storedValue() : 0;
});

// In these rows c.group is the trunk's index. The last row stands for a whole set of check boxes:
// repeat makes one per trunk group, ids replaces the placeholder id 0 through groupId, and
// c.element selects the group. It raises the flag of program 1004 instead of 1001, so a change of
// membership does not mark the setup program.
std::vector<FieldRow> setupFields() {
  return {
      editField(TrunkOptionsPPage::IDC_NAME, QX_TEXT_CELL(db.g_trunk_name[c.group]))
          .maxLength(15)
          .QX_1001,
      comboField(1130, QX_INT_CELL(db.g_trunk_type[c.group])).items(kTypes).QX_1001,
      comboField(5410, QX_INT_CELL(db.g_trunk_cos[c.group])).items(kClasses).QX_1001,
      comboField(5412, QX_INT_CELL(db.g_trunk_toll_level[c.group])).items(kLevels).QX_1001,
      checkField(5413, QX_INT_CELL(db.g_trunk_toll_override[c.group])).QX_1001,
      comboField(5409, QX_INT_CELL(db.g_trunk_transmit_gain[c.group])).items(gainTexts()).QX_1001,
      comboField(1698, QX_INT_CELL(db.g_trunk_receive_gain[c.group])).items(gainTexts()).QX_1001,
      comboField(TrunkOptionsPPage::IDC_CALLER_ID_TYPE,
                 QX_INT_CELL(db.g_trunk_caller_id_type[c.group]))
          .items(kCallerIdTypes)
          .QX_1001,
      checkField(5440, QX_INT_CELL(db.g_trunk_forward_to_voice_mail[c.group])).QX_1001,
      comboField(TrunkOptionsPPage::IDC_ANI_FORMAT, QX_INT_CELL(db.g_trunk_ani_format[c.group]))
          .items(kAniFormats)
          .shownAs(kAniFormatForm)
          .storedWithItsFlag()
          .QX_1001,
      comboField(TrunkOptionsPPage::IDC_ANI_DELIMITER,
                 QX_INT_CELL(db.g_trunk_ani_delimiter[c.group]))
          .items(kDelimiters)
          .QX_1001,
      comboField(TrunkOptionsPPage::IDC_ANI_DIGITS, QX_INT_CELL(db.g_trunk_ani_digits[c.group]))
          .items(kDigits)
          .QX_1001,
      comboField(1680, QX_INT_CELL(db.g_trunk_loop_length[c.group])).items(kLoopLengths).QX_1001,
      comboField(5446, QX_INT_CELL(db.g_trunk_mfc_signal_type[c.group]))
          .items(kSignalTypes)
          .QX_1001,
      comboField(1099, QX_INT_CELL(db.g_trunk_mfc_type[c.group])).items(kMfcTypes).QX_1001,
      checkField(1406, QX_INT_CELL(db.g_trunk_mfc_group_b[c.group])).QX_1001,
      checkField(5411, QX_INT_CELL(db.g_trunk_pbx_line[c.group])).QX_1001,
      checkField(5414, QX_INT_CELL(db.g_trunk_print_smdr[c.group])).QX_1001,
      checkField(5442, QX_INT_CELL(db.g_trunk_dial_tone_detect[c.group])).QX_1001,
      checkField(1035, QX_INT_CELL(db.g_trunk_disable_forced_account_codes[c.group])).QX_1001,
      checkField(5447, QX_INT_CELL(db.g_trunk_store_and_forward[c.group])).QX_1001,
      checkField(0, QX_INT_CELL(db.g_trunk_group_access[c.element][c.group]))
          .repeat(static_cast<int>(TRUNK_GROUP_COUNT))
          .ids(TrunkOptionsPPage::groupId)
          .raises(QX_FLAG_CELL(f.g_trunk_modified[TRUNK_ROW_1004][c.group])),
  };
}

#undef QX_1001

}  // namespace

// Gives 0 for a group outside the table, so groupId(8) is 5532 but groupId(9) and groupId(-1) are
// 0. The table needs an entry for each group below TRUNK_GROUP_COUNT, since the field row and
// CreateControls both ask for all of them.
int TrunkOptionsPPage::groupId(int group) {
  return group >= 0 && group < static_cast<int>(std::size(kGroupIds))
             ? kGroupIds[static_cast<std::size_t>(group)]
             : 0;
}

TrunkOptionsPPage::TrunkOptionsPPage() : TrunkPage(IDD, QStringLiteral("Setup"), setupFields()) {
  // First asks nothing of trunk 1; the page waits greyed over its stored values all the same.
  firstWhileAwaited(FirstWhileAwaited::Waits);
}

// ---- Controls ----------------------------------------------------------------------------

void TrunkOptionsPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);
  const auto box = makeGroupBox;
  // Takes the list's parent from the grid, so the grid must already be installed on its box;
  // parentWidget() would be null otherwise.
  const auto list = [](QGridLayout* grid, int r, int column, const char* label, int id) {
    addLabelled(grid, r, column, label, makeControl<QComboBox>(grid->parentWidget(), id));
  };
  const auto check = [](QWidget* parent, int id, const QString& text) {
    return makeControl<QCheckBox>(parent, id, text);
  };

  auto [setup, s] = box(window, "Trunk Setup (1001)");
  outer->addWidget(setup);
  // Name, Type and Class of Service in one row, each pair apart from the next.
  auto* top = new QHBoxLayout;
  top->setSpacing(4);
  top->addWidget(new QLabel(QStringLiteral("Name"), setup));
  auto* name = makeControl<QLineEdit>(setup, IDC_NAME);
  // Same limit as maxLength(15) in the field row; change both together.
  name->setMaxLength(15);
  top->addWidget(name);
  top->addSpacing(16);
  top->addWidget(new QLabel(QStringLiteral("Type"), setup));
  top->addWidget(makeControl<QComboBox>(setup, 1130));
  top->addSpacing(16);
  top->addWidget(new QLabel(QStringLiteral("Class of Service"), setup));
  top->addWidget(makeControl<QComboBox>(setup, 5410));
  top->addStretch();
  s->addLayout(top, 0, 0, 1, 2);

  auto [toll, tollGrid] = box(setup, "Toll Restriction Level");
  list(tollGrid, 0, 0, "Level", 5412);
  // The check box's width goes to a spare column, not between "Level" and its list.
  tollGrid->addWidget(check(toll, 5413, QStringLiteral("Overide Toll Restriction")), 1, 0, 1, 3);
  tollGrid->setColumnStretch(2, 1);
  s->addWidget(toll, 1, 0);
  auto [gain, gainGrid] = box(setup, "Gain / Attenuation");
  list(gainGrid, 0, 0, "Transmit", 5409);
  list(gainGrid, 1, 0, "Receive", 1698);
  s->addWidget(gain, 1, 1);

  auto [cid, cidGrid] = box(setup, "Caller ID");
  list(cidGrid, 0, 0, "Type", IDC_CALLER_ID_TYPE);
  cidGrid->addWidget(check(cid, 5440, QStringLiteral("Forward to Voice Mail")), 1, 0, 1, 3);
  cidGrid->setColumnStretch(2, 1);
  s->addWidget(cid, 2, 0);
  auto [ani, aniGrid] = box(setup, "ANI / DNIS Options");
  list(aniGrid, 0, 0, "Format", IDC_ANI_FORMAT);
  list(aniGrid, 0, 2, "Delimiter", IDC_ANI_DELIMITER);
  list(aniGrid, 0, 4, "Digits", IDC_ANI_DIGITS);
  s->addWidget(ani, 2, 1);

  auto [analog, analogGrid] = box(setup, "Analog Trunk Options");
  list(analogGrid, 0, 0, "Loop Length", 1680);
  s->addWidget(analog, 3, 0);
  auto [e1, e1Grid] = box(setup, "E1 Options");
  list(e1Grid, 0, 0, "Signal Type", 5446);
  list(e1Grid, 0, 2, "MFC Type", 1099);
  e1Grid->addWidget(check(e1, 1406, QStringLiteral("MFC Group B Signalling")), 1, 0, 1, 4);
  s->addWidget(e1, 3, 1);

  auto* switches = new QHBoxLayout;
  // The doubled ampersand in the last text shows as a single one; a lone ampersand would be taken
  // as a shortcut marker.
  for (const auto& [id, text] :
       {std::pair{5411, "PBX Line"}, std::pair{5414, "Print SMDR"},
        std::pair{5442, "Dial Tone Detect"}, std::pair{1035, "Disable Forced Account Codes"},
        std::pair{5447, "Store && Forward"}})
    switches->addWidget(check(setup, id, QString::fromLatin1(text)));
  switches->addStretch();
  s->addLayout(switches, 4, 0, 1, 2);

  auto [access, accessGrid] = box(window, "Trunk Group Access (1004)");
  outer->addWidget(access);
  // The label number is the group index plus 90: index 0 reads "Group 90" and index 8 reads "Group
  // 98".
  for (int g = 0; g < static_cast<int>(TRUNK_GROUP_COUNT); ++g)
    accessGrid->addWidget(check(access, groupId(g), QStringLiteral("Group %1").arg(90 + g)), 0, g);
  outer->addStretch();
}

// ---- Caller ID Type ----------------------------------------------------------------------

void TrunkOptionsPPage::applyAniRule(int callerIdType) {
  const bool lists = aniListsApply(callerIdType);
  if (!lists) {
    // The field is set along with the list, so that what is stored later agrees with the "None" on
    // screen. Delimiter and digits keep their values and are only greyed.
    setFieldValue(IDC_ANI_FORMAT, 0);
    if (auto* format = control<QComboBox>(IDC_ANI_FORMAT)) format->setCurrentIndex(0);
  }
  // While data is awaited the page stands greyed, and enabling the lists here would undo that for
  // three controls. The reset to "None" above is done even so.
  if (!hasWindow() || awaitingData()) return;
  for (int id : {IDC_ANI_FORMAT, IDC_ANI_DELIMITER, IDC_ANI_DIGITS})
    if (QWidget* w = GetDlgItem(id)) w->setEnabled(lists);
}

// Reads the type from the field rather than from its list, and applies the rule on both models,
// unlike onUserEdit.
void TrunkOptionsPPage::afterLoad() { applyAniRule(fieldValue(IDC_CALLER_ID_TYPE)); }

void TrunkOptionsPPage::onUserEdit(int id) {
  if (id != IDC_CALLER_ID_TYPE) return;
  auto* type = control<QComboBox>(IDC_CALLER_ID_TYPE);
  if (type == nullptr) return;
  int chosen = type->currentIndex();
  // A refused type falls back to DSP, not to the earlier choice: on a QX1000, picking "T1/E1 ANI"
  // (index 3) brings up the message and leaves the list on "DSP". The field is written only after
  // this correction, so the refused value does not reach it from here.
  if (!callerIdTypeAllowed(chosen, g_system_model)) {
    AfxMessageBox(QString::fromLatin1(kCallerIdTypeQx1000.data(),
                                      static_cast<qsizetype>(kCallerIdTypeQx1000.size())));
    chosen = TRUNK_CID_DSP;
    type->setCurrentIndex(chosen);
  }
  setFieldValue(IDC_CALLER_ID_TYPE, chosen);
  // A QX1000 knows no ANI/DNIS: its lists stay as the load left them.
  if (g_system_model == MODEL_QX2000) applyAniRule(chosen);
}

}  // namespace qx::gui
