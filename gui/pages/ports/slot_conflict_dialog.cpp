/*
 * Shows each slot's system and program card side by side and records which side to use. The card
 * texts go from slotConflictRows() into two member arrays, and DoDataExchange() puts those into
 * read-only fields. The answer travels through g_database.g_slot_conflict_choice: OnInitDialog()
 * resets it, each way out settles it before EndDialog(), and runSlotConflictDialog() reads it once
 * DoModal() returns.
 */
#include "gui/pages/ports/slot_conflict_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/database/database.h"
#include "core/session/slot_configurator.h"

namespace qx::gui {

SlotConflictDialog::SlotConflictDialog(QWidget* parent) : Dialog(IDD, parent) {
  setWindowTitle(QStringLiteral("Slot Conflict!"));
}

void SlotConflictDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(this);
  auto* grid = new QGridLayout(group);
  const char* headings[] = {"Slot", "System", "Program"};
  for (int col = 0; col < 3; ++col) {
    auto* h = new QLabel(QString::fromLatin1(headings[col]), group);
    h->setAlignment(Qt::AlignCenter);
    grid->addWidget(h, 0, col);
  }
  auto cell = [group](int id) {
    auto* e = makeControl<QLineEdit>(group, id);
    e->setReadOnly(true);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("Vandrelux 8 Port")) + 16);
    return e;
  };
  // Both columns are addressed by slot from 0, while the headings take grid row 0, so slot s sits
  // in row s + 1. The program ids do not run in slot order: slots 0 to 3 give 1066, 1068, 1067,
  // 1069.
  for (int s = 0; s < 8; ++s) {
    auto* n = new QLabel(QString::number(s + 1), group);
    n->setAlignment(Qt::AlignCenter);
    grid->addWidget(n, s + 1, 0);
    grid->addWidget(cell(systemCellId(s)), s + 1, 1);
    grid->addWidget(cell(programCellId(s)), s + 1, 2);
  }
  layout->addWidget(group);

  auto* note = new QHBoxLayout;
  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
  note->addWidget(icon, 0, Qt::AlignTop);
  auto* text = new QLabel(
      QStringLiteral("One or more of the cards installed in the system does not match the card "
                     "type defined in this program. Please select the settings to be used."),
      this);
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignCenter);
  note->addWidget(text, 1);
  layout->addLayout(note);

  auto* system = makeControl<QPushButton>(this, IDOK, QStringLiteral("&System"));
  auto* program = makeControl<QPushButton>(this, IDCANCEL, QStringLiteral("&Program"));
  auto* cancel = makeControl<QPushButton>(this, IDC_SLOT_CANCEL, QStringLiteral("&Cancel"));
  system->setDefault(true);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {system, program, cancel}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(system, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(program, &QPushButton::clicked, this, [this] { OnCancel(); });
  connect(cancel, &QPushButton::clicked, this, [this] { OnClickedCancel(); });
  // The two answers first, then each column down its slots, and the way out last.
  QList<QWidget*> order{system, program};
  // The cells were created row by row, so without an explicit chain Tab would cross between the
  // columns at every slot.
  for (int s = 0; s < 8; ++s) order << GetDlgItem(systemCellId(s));
  for (int s = 0; s < 8; ++s) order << GetDlgItem(programCellId(s));
  order << cancel;
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void SlotConflictDialog::DoDataExchange(DataExchange& dx) {
  for (int s = 0; s < 8; ++s) {
    DDX_Text(dx, programCellId(s), m_ProgramCardText[static_cast<std::size_t>(s)]);
    DDX_Text(dx, systemCellId(s), m_SystemCardText[static_cast<std::size_t>(s)]);
  }
}

bool SlotConflictDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  // A 2 left from an earlier run would survive OnCancel() and turn "Program" into "Cancel", so the
  // choice starts at 0 each time.
  g_database.g_slot_conflict_choice = 0;
  const auto rows = qx::session::slotConflictRows(g_database);
  for (std::size_t s = 0; s < rows.size(); ++s) {
    // A side without a card text leaves its field empty. The arrays hold eight texts, so the rows
    // must not outnumber them.
    if (rows[s].system) m_SystemCardText[s] = QString::fromLatin1(rows[s].system->c_str());
    if (rows[s].program) m_ProgramCardText[s] = QString::fromLatin1(rows[s].program->c_str());
  }
  UpdateData(false);
  return true;
}

void SlotConflictDialog::OnOK() {
  g_database.g_slot_conflict_choice = 0;
  UpdateData(false);
  EndDialog(IDOK);
}

void SlotConflictDialog::OnCancel() {
  // A choice of 2 is kept, so a cancel already recorded is not changed to "Program".
  if (g_database.g_slot_conflict_choice != 2) g_database.g_slot_conflict_choice = 1;
  UpdateData(false);
  EndDialog(IDCANCEL);
}

void SlotConflictDialog::OnClickedCancel() {
  g_database.g_slot_conflict_choice = 2;
  UpdateData(false);
  // "Program" ends with IDCANCEL too; only the stored choice tells the two apart.
  EndDialog(IDCANCEL);
}

int runSlotConflictDialog(QWidget* owner) {
  SlotConflictDialog dialog(owner);
  dialog.DoModal();
  // The stored choice is returned because DoModal()'s result could not separate "Program" from
  // "Cancel".
  return g_database.g_slot_conflict_choice;
}

}  // namespace qx::gui
