#include "gui/pages/system/setup_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/database.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/system/option_parts.h"

namespace qx::gui {

using namespace qx::core;
using namespace option_parts;

namespace {

constexpr int kOperatorMaxChars = 3;

constexpr const char* kOperatorCounts[] = {"0", "1", "2", "3", "4"};
constexpr const char* kBaudRates[] = {"1200", "2400", "4800", "9600", "19200", "38400"};
constexpr const char* kSmdrPorts[] = {"None", "CPU"};
constexpr const char* kSmdrLanguages[] = {"English", "Spanish"};
constexpr const char* kSpeedDialFormats[] = {"2 Digits (20-29)", "3 Digits (200-299)",
                                             "4 Digits (2000-2999)"};
constexpr const char* kCompanding[] = {"Mu-Law", "A-Law"};
constexpr const char* kTimeDateFormats[] = {
    "10 MAR TUE 3:15 PM", "3:15 PM MAR 10 TUE", "3-10 TUE 3:15 PM", "3:15 PM TUE 10 MAR",
    "10 MAR TUE 15:15 ",  "15:15 MAR 10 TUE",   "3-10 TUE 15:15",   "15:15 TUE 10 MAR"};

using Part1 = ProgramRows<PAGE_MODIFIED_0301>;

int operatorId(int i) { return SystemOptionsPPage::kOperatorIds[i]; }

// An operator: a station port shown by its extension. A malformed entry is UND, said at once
// and stored; leaving the page refuses at the first one.
constexpr FieldForm kOperatorForm =
    stationPortForm(EntryShape::Extension, BadForm::SetToUnd)
        .saying(QX_FORM_TEXT(operatorFormMessage(c.element + 1)),
                QX_FORM_TEXT(operatorRestoreMessage(c.element + 1)));

// The phone number keeps its dial characters as it is left; the focus stays.
constexpr FieldForm kPhoneForm = FieldForm{}.checkedWhenLeftBy(
    [](const FieldForm&, const FormView&, const QString& typed) -> std::optional<FormFix> {
      const std::string kept = keepSystemPhoneCharacters(enteredText(typed));
      if (kept == enteredText(typed)) return std::nullopt;
      return FormFix{QString::fromLatin1(kept.c_str()), std::string(kPhoneCharactersMessage), true};
    });

constexpr FieldRow kSetupFields[] = {
    Part1::list(SystemOptionsPPage::IDC_OPERATOR_COUNT,
                QX_INT_CELL(db.g_system_options_1.operator_count), kOperatorCounts),
    editField(0,
              QX_TEXT_CELL(db.g_system_options_1.operator_ext[static_cast<std::size_t>(c.element)]))
        .repeat(OPERATOR_COUNT)
        .ids(operatorId)
        .maxLength(kOperatorMaxChars)
        .shownAs(kOperatorForm)
        .raisesPageModified(PAGE_MODIFIED_0301),
    Part1::list(1096, QX_INT_CELL(db.g_system_options_1.cpu_port_baud), kBaudRates),
    Part1::check(1037, QX_INT_CELL(db.g_system_options_1.cpu_port_fixed)),
    Part1::list(1058, QX_INT_CELL(db.g_system_options_1.smdr_port), kSmdrPorts),
    Part1::list(1099, QX_INT_CELL(db.g_system_options_1.smdr_language), kSmdrLanguages),
    Part1::check(5404, QX_INT_CELL(db.g_system_options_1.smdr_print_header)),
    editField(5408, QX_TEXT_CELL(db.g_system_options_1.modem_init_string))
        .maxLength(32)
        .raisesPageModified(PAGE_MODIFIED_0301),
    Part1::check(1036, QX_INT_CELL(db.g_system_options_1.modem_installed)),
    Part1::list(1097, QX_INT_CELL(db.g_system_options_1.speed_dial_digits), kSpeedDialFormats),
    Part1::list(1098, QX_INT_CELL(db.g_system_options_1.companding), kCompanding),
    editField(SystemOptionsPPage::IDC_NAME, QX_TEXT_CELL(db.g_system_identification.name))
        .maxLength(15)
        .raisesPageModified(PAGE_MODIFIED_0302),
    editField(SystemOptionsPPage::IDC_PHONE, QX_TEXT_CELL(db.g_system_identification.phone))
        .maxLength(15)
        .shownAs(kPhoneForm)
        .raisesPageModified(PAGE_MODIFIED_0302),
    optionList(1223, QX_INT_CELL(db.g_system_identification.time_date_format), kTimeDateFormats,
               PAGE_MODIFIED_0302),
    optionCheck(1035, QX_INT_CELL(db.g_system_identification.auto_dst), PAGE_MODIFIED_0302),
};

}  // namespace

SystemOptionsPPage::SystemOptionsPPage() : FieldPage(435, QStringLiteral("Setup"), kSetupFields) {}

void SystemOptionsPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  QGroupBox* part1 = nullptr;
  auto* part1Grid = boxGrid(window, "System Options Part 1 (0301)", &part1);
  outer->addWidget(part1);

  QGroupBox* box = nullptr;
  auto* operators = boxGrid(part1, "Operators", &box);
  part1Grid->addWidget(box, 0, 0, 3, 1);
  labelled(operators, 0, 0, "Number of Operators", makeControl<QComboBox>(box, IDC_OPERATOR_COUNT));
  for (int i = 0; i < OPERATOR_COUNT; ++i) {
    const QByteArray label = QStringLiteral("Operator %1").arg(i + 1).toLatin1();
    auto* edit = makeControl<QLineEdit>(box, kOperatorIds[i]);
    edit->setAlignment(Qt::AlignHCenter);
    keepChars(edit, kOperatorMaxChars);
    labelled(operators, i + 1, 0, label.constData(), edit);
  }
  operators->setRowStretch(5, 1);

  auto* cpu = boxGrid(part1, "CPU RS-232 Port", &box);
  part1Grid->addWidget(box, 0, 1);
  labelled(cpu, 0, 0, "Baud Rate", makeControl<QComboBox>(box, 1096));
  cpu->addWidget(makeControl<QCheckBox>(box, 1037, QStringLiteral("Fixed")), 1, 1);

  auto* smdr = boxGrid(part1, "SMDR", &box);
  part1Grid->addWidget(box, 1, 1);
  labelled(smdr, 0, 0, "SMDR Port", makeControl<QComboBox>(box, 1058));
  labelled(smdr, 1, 0, "Language", makeControl<QComboBox>(box, 1099));
  smdr->addWidget(makeControl<QCheckBox>(box, 5404, QStringLiteral("Print Header")), 2, 1);

  auto* speedDial = boxGrid(part1, "System Speed Dial", &box);
  part1Grid->addWidget(box, 0, 2);
  labelled(speedDial, 0, 0, "Format", makeControl<QComboBox>(box, 1097));

  auto* companding = boxGrid(part1, "Companding", &box);
  part1Grid->addWidget(box, 1, 2);
  labelled(companding, 0, 0, "Method", makeControl<QComboBox>(box, 1098));

  auto* modem = boxGrid(part1, "Modem", &box);
  part1Grid->addWidget(box, 2, 1, 1, 2);
  labelled(modem, 0, 0, "Initialization String", makeControl<QLineEdit>(box, 5408));
  modem->addWidget(makeControl<QCheckBox>(box, 1036, QStringLiteral("Installed")), 1, 1);

  QGroupBox* part2 = nullptr;
  auto* part2Grid = boxGrid(window, "System Identification (0302)", &part2);
  outer->addWidget(part2);
  // Name and Phone in a grid of their own, their rows together beside the Time/Date box.
  auto* identity = new QGridLayout;
  part2Grid->addLayout(identity, 0, 0);
  labelled(identity, 0, 0, "Name", makeControl<QLineEdit>(part2, IDC_NAME));
  labelled(identity, 1, 0, "Phone", makeControl<QLineEdit>(part2, IDC_PHONE));
  auto* timeDate = boxGrid(part2, "Time/Date", &box);
  part2Grid->addWidget(box, 0, 2);
  labelled(timeDate, 0, 0, "Display", makeControl<QComboBox>(box, 1223));
  timeDate->addWidget(
      makeControl<QCheckBox>(box, 1035, QStringLiteral("Auto Daylight Savings Time")), 1, 1);
  outer->addStretch();
}

bool SystemOptionsPPage::OnSetActive() {
  FieldPage::OnSetActive();
  focusField(IDC_OPERATOR_COUNT);
  return true;
}

// ---- Operators ---------------------------------------------------------------------------

void SystemOptionsPPage::afterLoad() { enableOperators(); }

void SystemOptionsPPage::enableOperators() {
  const int count = fieldValue(IDC_OPERATOR_COUNT);
  for (int i = 0; i < OPERATOR_COUNT; ++i)
    if (QWidget* edit = GetDlgItem(kOperatorIds[i])) edit->setEnabled(i < count);
}

void SystemOptionsPPage::onUserEdit(int id) {
  if (id != IDC_OPERATOR_COUNT) return;
  // The operators beyond the new number are undefined on the page; the tables follow at the
  // next store.
  const int count = control<QComboBox>(id)->currentIndex();
  setFieldValue(id, count);
  for (int i = count; i < OPERATOR_COUNT; ++i) {
    setFieldText(kOperatorIds[i], undText());
    showField(kOperatorIds[i]);
  }
  enableOperators();
}

}  // namespace qx::gui
