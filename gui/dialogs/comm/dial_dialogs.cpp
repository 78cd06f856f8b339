#include "gui/dialogs/comm/dial_dialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/app/session_state.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/comm/modem_dialogs.h"

namespace qx::gui {

DialRemoteDialog::DialRemoteDialog(bool with_recent_numbers, const QString& status,
                                   const QString& number, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Dial into Remote System");
  m_number = makeEdit(this, 1975, 40);
  m_number->setText(number);
  m_number->installEventFilter(this);
  m_status = makeEdit(this, 1974, 20);
  m_status->setText(status);
  m_status->setEnabled(false);

  auto* form = new QFormLayout;
  form->addRow("Number to Dial", m_number);
  if (with_recent_numbers) form->addRow("Recent Numbers", makeDropList(this, 1096));
  form->addRow("Call Status", m_status);

  auto* dial = makeButton(this, 1, "Dial");
  dial->setDefault(true);
  auto* default_modem = makeButton(this, 1972, with_recent_numbers ? "Default Modem" : "Default");
  auto* init_modem = makeButton(this, 1973, "Init Modem");
  auto* cancel = makeButton(this, 2, "Cancel");
  connect(dial, &QPushButton::clicked, this, &DialRemoteDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &DialRemoteDialog::reject);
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

QString DialRemoteDialog::numberToDial() const { return m_number->text(); }
QString DialRemoteDialog::statusText() const { return m_status->text(); }

bool DialRemoteDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_number && event->type() == QEvent::FocusOut) OnKillfocusNumberToDial();
  return QDialog::eventFilter(watched, event);
}

// Enter and Esc close the dialog without moving the focus, so the number field's leave check
// runs here first.
void DialRemoteDialog::accept() {
  if (m_number->hasFocus()) OnKillfocusNumberToDial();
  QDialog::accept();
}

void DialRemoteDialog::reject() {
  if (m_number->hasFocus()) OnKillfocusNumberToDial();
  QDialog::reject();
}

void DialRemoteDialog::OnDefaultModem() {
  ModemDefaultDialog d(this);
  d.exec();
}

void DialRemoteDialog::OnInitModem() {
  ModemSetupDialog d(this);
  d.exec();
}

DialRemoteSystemStoredNumbers::DialRemoteSystemStoredNumbers(const QString& status,
                                                             const QString& number, QWidget* parent)
    : DialRemoteDialog(true, status, number, parent) {
  m_recent = control<QComboBox>(this, 1096);
  connect(m_recent, &QComboBox::activated, this,
          &DialRemoteSystemStoredNumbers::OnSelchangeRecentNumbers);
}

void DialRemoteSystemStoredNumbers::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_initialised) return;
  m_initialised = true;
  OnInitDialog();
}

void DialRemoteSystemStoredNumbers::OnInitDialog() {
  m_numbers = recentNumbersFromGlobals();
  // The stored selection replaces the number the caller gave.
  m_number->setText(
      QString::fromStdString(m_numbers.numbers[static_cast<std::size_t>(m_numbers.selected)]));
  showRecentNumbers();
}

void DialRemoteSystemStoredNumbers::showRecentNumbers() {
  m_recent->clear();
  for (int i = 0; i < m_numbers.count; ++i)
    m_recent->addItem(QString::fromStdString(m_numbers.numbers[static_cast<std::size_t>(i)]));
  selectPosition(m_recent, m_numbers.count > 0 ? m_numbers.selected : -1);
}

void DialRemoteSystemStoredNumbers::OnSelchangeRecentNumbers(int position) {
  if (position < 0 || position >= m_numbers.count) return;
  m_number->setText(m_recent->itemText(position));
  m_numbers.selected = position;
  g_recent_number_selected = position;
}

void DialRemoteSystemStoredNumbers::OnKillfocusNumberToDial() {
  if (!m_initialised) return;
  if (!addRecentNumber(m_numbers, m_number->text().toStdString())) return;
  storeRecentNumbers(m_numbers);
  showRecentNumbers();
}

DialRemoteSystem::DialRemoteSystem(const QString& status, const QString& number, QWidget* parent)
    : DialRemoteDialog(false, status, number, parent) {}

}  // namespace qx::gui
