#include "gui/dialogs/online/program_selection_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace qx::gui {

namespace {
constexpr int kModelQx1000 = 0;
constexpr int kColumns = 3;
}  // namespace

using qx::core::g_program_select_table;
using qx::core::PROGRAM_SELECT_COUNT;
using qx::core::PROGRAM_SELECT_HIDDEN_INDEX;

OnOpenFileOnlineDialog::OnOpenFileOnlineDialog(int systemModel, QWidget* parent)
    : QDialog(parent), m_system_model(systemModel) {
  setObjectName(QString::number(IDD));
  setWindowTitle(QStringLiteral("Programs (Upload/Download)"));

  auto* group = new QGroupBox(QStringLiteral("Upload Programs On File Open Online"), this);
  auto* grid = new QGridLayout(group);
  grid->setVerticalSpacing(2);

  for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
    const auto& entry = g_program_select_table[static_cast<size_t>(i)];
    auto* box = new QCheckBox(QString::fromLatin1(entry.text), this);
    box->setObjectName(QString::number(entry.control));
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

  m_all_box = new QCheckBox(QStringLiteral("&ALL"), this);
  m_all_box->setObjectName(QStringLiteral("5503"));
  m_none_box = new QCheckBox(QStringLiteral("&NONE"), this);
  m_none_box->setObjectName(QStringLiteral("5504"));
  connect(m_all_box, &QCheckBox::clicked, this, [this] { OnAll(); });
  connect(m_none_box, &QCheckBox::clicked, this, [this] { OnNone(); });

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("2"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* choiceRow = new QHBoxLayout;
  choiceRow->addStretch();
  choiceRow->addWidget(m_all_box);
  choiceRow->addWidget(m_none_box);
  choiceRow->addStretch();
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  buttonRow->addWidget(ok);
  buttonRow->addWidget(cancel);
  buttonRow->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(choiceRow);
  layout->addLayout(buttonRow);

  // Tab order: down column 1, then column 2, then column 3, then ALL, NONE, OK and Cancel.
  QWidget* previous = nullptr;
  for (int column = 1; column <= kColumns; ++column) {
    for (int row = 1;; ++row) {
      QWidget* found = nullptr;
      for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
        const auto& entry = g_program_select_table[static_cast<size_t>(i)];
        if (entry.column == column && entry.row == row) found = m_boxes[static_cast<size_t>(i)];
      }
      if (!found) break;
      if (previous) setTabOrder(previous, found);
      previous = found;
    }
  }
  setTabOrder(previous, m_all_box);
  setTabOrder(m_all_box, m_none_box);
  setTabOrder(m_none_box, ok);
  setTabOrder(ok, cancel);
}

void OnOpenFileOnlineDialog::showEvent(QShowEvent* event) {
  if (!m_initialised) {
    m_initialised = true;
    OnInitDialog();
  }
  QDialog::showEvent(event);
}

void OnOpenFileOnlineDialog::OnInitDialog() {
  const bool qx1000 = m_system_model == kModelQx1000;
  for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
    // A disabled box still shows its flag, and ALL, NONE and OK still act on it.
    if (g_program_select_table[static_cast<size_t>(i)].qx2000_only) {
      m_boxes[static_cast<size_t>(i)]->setEnabled(!qx1000);
    }
  }
  m_state.loadConfirmed();
  updateControls();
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

// Cancel is the base's: the confirmed choice stays as it was and the next opening shows it.
void OnOpenFileOnlineDialog::accept() {
  if (!m_initialised) {
    m_initialised = true;
    OnInitDialog();
  }
  m_state.commit();
  QDialog::accept();
}

}  // namespace qx::gui
