#include "gui/pages/voice_mail/vm_setup_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/rules/common/destination_lookup.h"
#include "core/rules/voice_mail/vm_field_checks.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {
namespace {

using namespace qx::core;
using Page = VMailSystemSetupPPage;

constexpr const char* kTypes[] = {"None", "External", "Pellatone", "Vandrelux"};
constexpr const char* kClasses[] = {"1", "2",  "3",  "4",  "5",  "6",  "7", "8",
                                    "9", "10", "11", "12", "13", "14", "15"};
constexpr const char* kLevels[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
constexpr const char* kDial9Groups[] = {"90", "91", "92", "93", "94", "95", "96", "97", "98"};
// "Group 90" to "Group 98"; the ids do not follow the groups.
constexpr int kGroupChecks[] = {5527, 5528, 5529, 5533, 5534, 5535, 5530, 5531, 5532};
int groupCheckId(int k) { return kGroupChecks[k]; }

constexpr int kExtensionChars = 3;
constexpr std::size_t kFirstPort = VOICE_MAIL_PORT_FIRST;
constexpr std::size_t kPorts = 8;

#define QX_PORT_ROW raises(QX_FLAG_CELL(f.g_vm_port_options_modified))

// The master extension and the operator: typed as extensions, kept as the code they name; the
// master extension goes with program 8001 only.
std::optional<FormFix> masterChecked(const FieldForm& form, const FormView& view,
                                     const QString& typed) {
  if (!static_cast<const Page&>(view.page).setupEdited()) return std::nullopt;
  return VoiceMailPage::codeChecked(form, view, typed);
}
FormEntry masterEntered(const FieldForm& form, const FormView& view, const QString& typed) {
  if (!static_cast<const Page&>(view.page).setupEdited()) return FormEntry::keep();
  return VoiceMailPage::codeEntered(form, view, typed);
}

constexpr FieldForm kMasterForm =
    destinationForm(DEST_SCOPE_ACD)
        .shownBy(VoiceMailPage::codeShown)
        .checkedBy(masterChecked)
        .enteredBy(masterEntered)
        .saying(QX_FORM_TEXT(kVmMasterBadForm), QX_FORM_TEXT(kVmMasterNoMatch));
constexpr FieldForm kOperatorForm =
    destinationForm(DEST_SCOPE_PORTS)
        .shownBy(VoiceMailPage::codeShown)
        .checkedBy(VoiceMailPage::codeChecked)
        .enteredBy(VoiceMailPage::codeEntered)
        .saying(QX_FORM_TEXT(kVmOperatorBadForm), QX_FORM_TEXT(kVmOperatorNoMatch));

const FieldRow kFields[] = {
    comboField(Page::IDC_TYPE, QX_INT_CELL(db.g_vm_type))
        .items(kTypes)
        .raises(QX_FLAG_CELL(f.g_vm_setup_modified)),
    editField(Page::IDC_NAME, QX_TEXT_CELL(db.g_vm_port_options.name)).maxLength(15).QX_PORT_ROW,
    comboField(Page::IDC_DAY, QX_INT_CELL(db.g_vm_port_options.toll_level_day))
        .items(kLevels)
        .QX_PORT_ROW,
    comboField(Page::IDC_COS, QX_INT_CELL(db.g_vm_port_options.cos)).items(kClasses).QX_PORT_ROW,
    comboField(Page::IDC_NIGHT, QX_INT_CELL(db.g_vm_port_options.toll_level_night))
        .items(kLevels)
        .QX_PORT_ROW,
    comboField(Page::IDC_DIAL9, QX_INT_CELL(db.g_vm_port_options.dial9_group))
        .items(kDial9Groups)
        .QX_PORT_ROW,
    // Hidden: it carries its value through the page.
    checkField(Page::IDC_RETAIN, QX_INT_CELL(db.g_vm_port_options.retain_trunk_volume)).QX_PORT_ROW,
    checkField(0, QX_INT_CELL(db.g_vm_port_options.trunk_group_access[c.element]))
        .repeat(static_cast<int>(TRUNK_GROUP_COUNT))
        .ids(groupCheckId)
        .QX_PORT_ROW,
    // Last: the two extensions are judged once every other field has passed its own check.
    editField(Page::IDC_MASTER, QX_TEXT_CELL(db.g_vm_master_extension))
        .shownAs(kMasterForm)
        .raises(QX_FLAG_CELL(f.g_vm_setup_modified)),
    editField(Page::IDC_OPERATOR, QX_TEXT_CELL(db.g_vm_port_options.operator_extension))
        .shownAs(kOperatorForm)
        .QX_PORT_ROW,
};

#undef QX_PORT_ROW

bool cardInstalled(const SystemDatabase& db) {
  for (int card : db.g_slot_station_card_type)
    if (card == STATION_CARD_VANDRELUX_4_PORT || card == STATION_CARD_VANDRELUX_8_PORT) return true;
  return false;
}

QString und() { return QStringLiteral("UND"); }

// Writes `value` into the entry of each voice-mail port and marks the ports whose entry changed.
template <class Entries, class T>
void copyToPorts(Entries& entries, const T& value, StationModifiedRow row) {
  for (std::size_t p = kFirstPort; p < kFirstPort + kPorts; ++p) {
    if (entries[p] == value) continue;
    entries[p] = value;
    g_station_modified.set(row, static_cast<long long>(p), 1);
  }
}

}  // namespace

int VMailSystemSetupPPage::trunkGroupId(int k) { return kGroupChecks[k]; }

VMailSystemSetupPPage::VMailSystemSetupPPage()
    : VoiceMailPage(IDD, QStringLiteral("Setup"), kFields,
                    {{RECEIVED_8001, RECEIVED_8001 + 1}, RECEIVE_STAGE_VOICE_MAIL},
                    VmGate::AnyType) {}

void VMailSystemSetupPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  auto labelled = [](QGridLayout* grid, QWidget* parent, const char* text, QWidget* control,
                     int column) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    labelField(label, control);
    grid->addWidget(label, 0, column);
    grid->addWidget(control, 1, column);
  };
  auto narrowEdit = [](QWidget* parent, int id, const QString& longest, int limit = 0) {
    auto* edit = makeControl<QLineEdit>(parent, id);
    edit->setAlignment(Qt::AlignCenter);
    fitEditToText(edit, longest);
    if (limit > 0) edit->setMaxLength(limit);
    return edit;
  };

  auto* setup = new QGroupBox(QStringLiteral("Voice Mail Setup (8001)"), window);
  auto* setupGrid = new QGridLayout(setup);
  labelled(setupGrid, setup, "Type", makeControl<QComboBox>(setup, IDC_TYPE), 0);
  labelled(setupGrid, setup, "Master Extension",
           narrowEdit(setup, IDC_MASTER, digitSample(6), kExtensionChars), 1);
  setupGrid->setColumnStretch(2, 1);
  outer->addWidget(setup);

  auto* options = new QGroupBox(QStringLiteral("Voice Mail Options (8002)"), window);
  auto* optionsLayout = new QVBoxLayout(options);
  auto* row = new QGridLayout;
  labelled(row, options, "Name", narrowEdit(options, IDC_NAME, letterSample(16)), 0);
  labelled(row, options, "Class of Service", makeControl<QComboBox>(options, IDC_COS), 1);
  labelled(row, options, "Operator",
           narrowEdit(options, IDC_OPERATOR, digitSample(6), kExtensionChars), 2);
  labelled(row, options, "Dial 9 Group", makeControl<QComboBox>(options, IDC_DIAL9), 3);
  row->setColumnStretch(4, 1);
  optionsLayout->addLayout(row);
  if (auto* name = findControl<QLineEdit>(options, IDC_NAME)) name->setAlignment(Qt::AlignLeft);

  auto* toll = new QGroupBox(QStringLiteral("Toll Restriction Level"), options);
  auto* tollGrid = new QGridLayout(toll);
  labelled(tollGrid, toll, "Day", makeControl<QComboBox>(toll, IDC_DAY), 0);
  labelled(tollGrid, toll, "Night", makeControl<QComboBox>(toll, IDC_NIGHT), 1);
  tollGrid->setColumnStretch(2, 1);
  optionsLayout->addWidget(toll);

  auto* access = new QGroupBox(QStringLiteral("Trunk Group Access"), options);
  auto* accessRow = new QHBoxLayout(access);
  for (int k = 0; k < static_cast<int>(TRUNK_GROUP_COUNT); ++k)
    accessRow->addWidget(
        makeControl<QCheckBox>(access, kGroupChecks[k], QStringLiteral("Group %1").arg(90 + k)));
  accessRow->addStretch();
  optionsLayout->addWidget(access);
  outer->addWidget(options);

  auto* retain = makeControl<QCheckBox>(window, IDC_RETAIN, QStringLiteral("Retain Trunk Volume"));
  retain->setVisible(false);
  outer->addStretch();
}

bool VMailSystemSetupPPage::OnInitDialog() {
  VoiceMailPage::OnInitDialog();
  // A field the installer changed passes its value to the eight ports when he leaves it; one
  // only passed through leaves the ports as they are.
  if (auto* op = control<QLineEdit>(IDC_OPERATOR))
    installFocusCheck(op, [this] {
      if (typedInto(IDC_OPERATOR)) copyOperator();
      return true;
    });
  if (auto* name = control<QLineEdit>(IDC_NAME))
    installFocusCheck(name, [this] {
      if (typedInto(IDC_NAME)) copyName();
      return true;
    });
  for (int id : {IDC_COS, IDC_DAY, IDC_NIGHT, IDC_DIAL9})
    if (auto* combo = control<QComboBox>(id))
      installFocusCheck(combo, [this, id] {
        if (typedInto(id)) copyCombo(id);
        return true;
      });
  return true;
}

// Under the database lock, after the rows: the card rule.
void VMailSystemSetupPPage::loadExtra(bool keepEdits) {
  const bool masterEdited = keepEdits && fieldEdited(IDC_MASTER);
  if (!keepEdits) m_setupEdited = false;

  if (cardInstalled(g_database)) {
    setFieldValue(IDC_TYPE, VM_TYPE_CARD);
    const bool pilot =
        DestinationLookup::current().storedCode(g_vm_master_extension, DEST_SCOPE_ACD).has_value();
    if (!masterEdited && !pilot) setFieldText(IDC_MASTER, tableTextToScreen(g_acd_master_ext[0]));
  } else if (fieldValue(IDC_TYPE) == VM_TYPE_CARD) {
    setFieldValue(IDC_TYPE, VM_TYPE_NONE);
    if (!masterEdited) setFieldText(IDC_MASTER, und());
  }
}

// The card decides the type: the combo is not for the user then.
void VMailSystemSetupPPage::afterGate() {
  bool card = false;
  {
    std::lock_guard lock(databaseMutex());
    card = cardInstalled(g_database);
  }
  if (auto* combo = control<QComboBox>(IDC_TYPE); combo != nullptr && card)
    combo->setEnabled(false);
}

// Type chosen: the master extension follows, and Vandrelux needs its card.
void VMailSystemSetupPPage::chooseType() {
  auto* combo = control<QComboBox>(IDC_TYPE);
  if (combo == nullptr) return;
  readPageControls();
  m_setupEdited = true;
  int type = combo->currentIndex();
  QString first;
  bool card = false;
  {
    std::lock_guard lock(databaseMutex());
    first = tableTextToScreen(g_acd_master_ext[0]);
    card = cardInstalled(g_database);
  }
  QString master = type != VM_TYPE_NONE ? first : und();
  const bool refused = type == VM_TYPE_CARD && !card;
  if (type == VM_TYPE_CARD && card) combo->setEnabled(false);
  if (refused) {
    type = VM_TYPE_NONE;
    master = und();
    combo->setCurrentIndex(type);
  }
  setFieldValue(IDC_TYPE, type);
  setFieldText(IDC_MASTER, master);
  showField(IDC_MASTER);
  if (refused) AfxMessageBox(QString::fromLatin1(kVmCardTypeWithoutCard));
}

void VMailSystemSetupPPage::onUserEdit(int id) {
  if (id == IDC_TYPE) {
    chooseType();
    return;
  }
  if (id == IDC_MASTER) m_setupEdited = true;
  if (id == IDC_RETAIN ||
      std::find(std::begin(kGroupChecks), std::end(kGroupChecks), id) != std::end(kGroupChecks))
    copyCheck(id);
}

void VMailSystemSetupPPage::copyCheck(int id) {
  auto* box = control<QCheckBox>(id);
  if (box == nullptr) return;
  const int value = box->isChecked() ? 1 : 0;
  std::lock_guard lock(databaseMutex());
  if (id == IDC_RETAIN) {
    copyToPorts(g_station_retain_trunk_volume, value, STATION_ROW_1802);
    return;
  }
  const auto k = static_cast<std::size_t>(
      std::find(std::begin(kGroupChecks), std::end(kGroupChecks), id) - std::begin(kGroupChecks));
  copyToPorts(g_station_trunk_group_access[k], value, STATION_ROW_1804);
}

void VMailSystemSetupPPage::copyCombo(int id) {
  auto* combo = control<QComboBox>(id);
  if (combo == nullptr || combo->currentIndex() < 0) return;
  const int value = combo->currentIndex();
  std::lock_guard lock(databaseMutex());
  switch (id) {
    case IDC_COS:
      copyToPorts(g_station_cos, value, STATION_ROW_1801);
      break;
    case IDC_DAY:
      copyToPorts(g_station_toll_level_day, value, STATION_ROW_1801);
      break;
    case IDC_NIGHT:
      copyToPorts(g_station_toll_level_night, value, STATION_ROW_1801);
      break;
    case IDC_DIAL9:
      copyToPorts(g_station_dial9_group, value, STATION_ROW_1802);
      break;
    default:
      break;
  }
}

// The name left: each port takes it with its digit for the last "#".
void VMailSystemSetupPPage::copyName() {
  auto* edit = control<QLineEdit>(IDC_NAME);
  if (edit == nullptr) return;
  const std::optional<std::string> name = screenToTableText(edit->text());
  if (!name) return;  // the store refuses the character with its message
  std::lock_guard lock(databaseMutex());
  for (std::size_t k = 0; k < kPorts; ++k) {
    const std::string port = vmPortName(*name, static_cast<int>(k));
    std::string& entry = g_station_name[kFirstPort + k];
    if (entry == port) continue;
    entry = port;
    g_station_modified.set(STATION_ROW_1801, static_cast<long long>(kFirstPort + k), 1);
  }
}

// The operator left: the ports take the station's index; a malformed entry becomes UND and
// leaves them, one that names no station shows the operator of port 201 again.
void VMailSystemSetupPPage::copyOperator() {
  readPageControls();
  const std::string typed = fieldText(IDC_OPERATOR).toStdString();
  std::string code;
  if (typed == kDestinationUnd) {
    code = typed;
  } else if (!VmFieldChecks::isPlainNumber(typed)) {
    setFieldText(IDC_OPERATOR, und());
    showField(IDC_OPERATOR);
    AfxMessageBox(QString::fromLatin1(kVmOperatorBadForm));
    return;
  } else {
    std::optional<int> found;
    {
      std::lock_guard lock(databaseMutex());
      found = DestinationLookup::current().find(typed, DEST_SCOPE_PORTS);
    }
    if (found) {
      code = DestinationLookup::codeText(*found);
    } else {
      AfxMessageBox(QString::fromLatin1(kVmOperatorNoMatch));
      std::lock_guard lock(databaseMutex());
      const std::string& port201 = g_station_operator[kFirstPort];
      setFieldText(IDC_OPERATOR, showCode(port201, DEST_SCOPE_PORTS));
      showField(IDC_OPERATOR);
      // The port keeps what it holds; one the page cannot show stays as it is.
      code = port201;
    }
  }
  std::lock_guard lock(databaseMutex());
  copyToPorts(g_station_operator, code, STATION_ROW_1802);
}

// The type is written with program 8001 only (the card rule alone only shows it).
bool VMailSystemSetupPPage::checkPage() {
  if (!m_setupEdited) revertField(IDC_TYPE);
  return true;
}

void VMailSystemSetupPPage::storeExtra() { m_setupEdited = false; }

}  // namespace qx::gui
