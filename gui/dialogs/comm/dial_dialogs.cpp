#include "gui/dialogs/comm/dial_dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/database/session_state.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/comm/modem_dialogs.h"
#include "gui/framework/focus_check.h"

namespace qx::gui {
namespace {
constexpr int IDC_NUMBER = 1975;
constexpr int IDC_STATUS = 1974;
constexpr int IDC_RECENT = 1096;
constexpr int IDC_DEFAULT_MODEM = 1972;
constexpr int IDC_INIT_MODEM = 1973;
}  // namespace

DialRemoteDialog::DialRemoteDialog(int templateId, bool with_recent_numbers, const QString& status,
                                   const QString& number, QWidget* parent)
    : Dialog(templateId, parent),
      m_number(number),
      m_status(status),
      m_with_recent_numbers(with_recent_numbers) {
  setWindowTitle(QStringLiteral("Dial into Remote System"));
}

void DialRemoteDialog::CreateControls() {
  QLineEdit* number = makeEdit(this, IDC_NUMBER, 40);
  installFocusCheck(number, [this] {
    OnKillfocusNumberToDial();
    return true;
  });
  QLineEdit* status = makeEdit(this, IDC_STATUS, 20);
  status->setEnabled(false);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Number to Dial"), number);
  if (m_with_recent_numbers)
    form->addRow(QStringLiteral("Recent Numbers"), makeDropList(this, IDC_RECENT));
  form->addRow(QStringLiteral("Call Status"), status);

  auto* dial = makeButton(this, IDOK, QStringLiteral("Dial"));
  dial->setDefault(true);
  auto* default_modem = makeButton(
      this, IDC_DEFAULT_MODEM,
      m_with_recent_numbers ? QStringLiteral("Default Modem") : QStringLiteral("Default"));
  auto* init_modem = makeButton(this, IDC_INIT_MODEM, QStringLiteral("Init Modem"));
  auto* cancel = makeButton(this, IDCANCEL, QStringLiteral("Cancel"));
  connect(dial, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
  connect(default_modem, &QPushButton::clicked, this, &DialRemoteDialog::OnDefaultModem);
  connect(init_modem, &QPushButton::clicked, this, &DialRemoteDialog::OnInitModem);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(dial);
  buttons->addWidget(default_modem);
  buttons->addWidget(init_modem);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
}

void DialRemoteDialog::DoDataExchange(DataExchange& dx) {
  DDX_Text(dx, IDC_NUMBER, m_number);
  DDX_Text(dx, IDC_STATUS, m_status);
}

// Enter and Esc close the dialog without moving the focus, so the number field's leave check
// runs here first.
void DialRemoteDialog::OnOK() {
  runFocusedFieldCheck(this);
  Dialog::OnOK();
}

void DialRemoteDialog::OnCancel() {
  runFocusedFieldCheck(this);
  Dialog::OnCancel();
}

void DialRemoteDialog::OnDefaultModem() {
  ModemDefaultDialog dialog(this);
  dialog.DoModal();
}

void DialRemoteDialog::OnInitModem() {
  ModemSetupDialog dialog(this);
  dialog.DoModal();
}

DialRemoteSystemStoredNumbers::DialRemoteSystemStoredNumbers(const QString& status,
                                                             const QString& number, QWidget* parent)
    : DialRemoteDialog(IDD, true, status, number, parent) {}

QComboBox* DialRemoteSystemStoredNumbers::recentList() const {
  return control<QComboBox>(IDC_RECENT);
}

bool DialRemoteSystemStoredNumbers::OnInitDialog() {
  connect(recentList(), &QComboBox::activated, this,
          &DialRemoteSystemStoredNumbers::OnSelchangeRecentNumbers);
  m_numbers = recentNumbersFromGlobals();
  // The stored selection replaces the number the caller gave.
  m_number =
      QString::fromStdString(m_numbers.numbers[static_cast<std::size_t>(m_numbers.selected)]);
  Dialog::OnInitDialog();
  showRecentNumbers();
  return true;
}

void DialRemoteSystemStoredNumbers::showRecentNumbers() {
  QComboBox* list = recentList();
  list->clear();
  for (int i = 0; i < m_numbers.count; ++i)
    list->addItem(QString::fromStdString(m_numbers.numbers[static_cast<std::size_t>(i)]));
  selectPosition(list, m_numbers.count > 0 ? m_numbers.selected : -1);
}

void DialRemoteSystemStoredNumbers::OnSelchangeRecentNumbers() {
  const int position = recentList()->currentIndex();
  if (position < 0 || position >= m_numbers.count) return;
  control<QLineEdit>(IDC_NUMBER)->setText(recentList()->itemText(position));
  m_numbers.selected = position;
  g_recent_number_selected = position;
}

void DialRemoteSystemStoredNumbers::OnKillfocusNumberToDial() {
  if (!addRecentNumber(m_numbers, control<QLineEdit>(IDC_NUMBER)->text().toStdString())) return;
  storeRecentNumbers(m_numbers);
  showRecentNumbers();
}

DialRemoteSystem::DialRemoteSystem(const QString& status, const QString& number, QWidget* parent)
    : DialRemoteDialog(IDD, false, status, number, parent) {}

}  // namespace qx::gui
