#include "gui/dialogs/online/program_selection_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/database/session_state.h"
#include "gui/dialogs/common/dialog_buttons.h"

namespace qx::gui {

namespace {
constexpr int kColumns = 3;
}  // namespace

using qx::core::PROGRAM_SELECT_COUNT;
using qx::core::PROGRAM_SELECT_HIDDEN_INDEX;
using qx::core::programSelectTable;

OnOpenFileOnlineDialog::OnOpenFileOnlineDialog(QWidget* parent) : Dialog(IDD, parent) {
  setWindowTitle(QStringLiteral("Programs (Upload/Download)"));
}

void OnOpenFileOnlineDialog::CreateControls() {
  auto* group = new QGroupBox(QStringLiteral("Upload Programs On File Open Online"), this);
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(2);

  for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
    const auto& entry = programSelectTable()[static_cast<size_t>(i)];
    auto* box = makeControl<QCheckBox>(this, entry.control, QString::fromLatin1(entry.text));
    m_boxes[static_cast<size_t>(i)] = box;
    connect(box, &QCheckBox::clicked, this, [this, i] { OnCheck(i); });
    if (i == PROGRAM_SELECT_HIDDEN_INDEX) {
      // Kept in the set but never shown and never reached by Tab.
      box->setFocusPolicy(Qt::NoFocus);
      box->hide();
    } else {
      grid->addWidget(box, entry.row - 1, entry.column - 1);
    }
  }
  for (int c = 0; c < kColumns; ++c) grid->setColumnStretch(c, 1);

  m_all_box = makeControl<QCheckBox>(this, 5503, QStringLiteral("&ALL"));
  m_none_box = makeControl<QCheckBox>(this, 5504, QStringLiteral("&NONE"));
  connect(m_all_box, &QCheckBox::clicked, this, [this] { OnAll(); });
  connect(m_none_box, &QCheckBox::clicked, this, [this] { OnNone(); });

  const OkCancelRow buttons = makeOkCancelRow(*this);

  auto* choiceRow = new QHBoxLayout;
  choiceRow->addStretch();
  choiceRow->addWidget(m_all_box);
  choiceRow->addWidget(m_none_box);
  choiceRow->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(choiceRow);
  layout->addLayout(buttons.row);

  // Tab order: down column 1, then column 2, then column 3, then ALL, NONE, OK and Cancel.
  QWidget* previous = nullptr;
  for (int column = 1; column <= kColumns; ++column) {
    for (int row = 1;; ++row) {
      QWidget* found = nullptr;
      for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
        const auto& entry = programSelectTable()[static_cast<size_t>(i)];
        if (entry.column == column && entry.row == row) found = m_boxes[static_cast<size_t>(i)];
      }
      if (!found) break;
      if (previous) setTabOrder(previous, found);
      previous = found;
    }
  }
  setTabOrder(previous, m_all_box);
  setTabOrder(m_all_box, m_none_box);
  setTabOrder(m_none_box, buttons.ok);
  setTabOrder(buttons.ok, buttons.cancel);
}

bool OnOpenFileOnlineDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  const bool qx1000 = g_system_model.load() == MODEL_QX1000;
  for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
    // A disabled box still shows its flag, and ALL, NONE and OK still act on it.
    if (programSelectTable()[static_cast<size_t>(i)].qx2000_only) {
      m_boxes[static_cast<size_t>(i)]->setEnabled(!qx1000);
    }
  }
  m_state.loadConfirmed();
  updateControls();
  return true;
}

void OnOpenFileOnlineDialog::updateControls() {
  for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
    m_boxes[static_cast<size_t>(i)]->setChecked(m_state.m_selected[static_cast<size_t>(i)] != 0);
  }
  m_all_box->setChecked(m_state.m_all != 0);
  m_none_box->setChecked(m_state.m_none != 0);
}

void OnOpenFileOnlineDialog::OnCheck(int index) {
  m_state.toggle(index);
  updateControls();
}

void OnOpenFileOnlineDialog::OnAll() {
  m_state.clickAll();
  updateControls();
}

void OnOpenFileOnlineDialog::OnNone() {
  m_state.clickNone();
  updateControls();
}

void OnOpenFileOnlineDialog::OnOK() {
  updateControls();
  m_state.commit();
  EndDialog(IDOK);
}

// The choice shown when the dialog opened is not kept: the next opening shows none.
void OnOpenFileOnlineDialog::OnCancel() {
  qx::core::ProgramSelection::cancel();
  EndDialog(IDCANCEL);
}

}  // namespace qx::gui
