#include "gui/dialogs/comm/comm_settings_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/app/session_state.h"
#include "gui/dialogs/comm/comm_controls.h"

namespace qx::gui {
namespace {

int* globalOf(CommunicationSettingsDialogNew::Group g) {
  switch (g) {
    case CommunicationSettingsDialogNew::kPort:
      return &g_com_port;
    case CommunicationSettingsDialogNew::kBaud:
      return &g_baud_index;
    case CommunicationSettingsDialogNew::kDataBits:
      return &g_data_bits_index;
    case CommunicationSettingsDialogNew::kStopBits:
      return &g_stop_bits_index;
    default:
      return &g_parity_index;
  }
}

}  // namespace

CommunicationSettingsDialogNew::CommunicationSettingsDialogNew(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Communications Setup");
  const std::vector<std::pair<QString, QStringList>> groups = {
      {"COM Port", {"COM 1", "COM 2", "COM 3", "COM 4", "COM 5", "COM 6"}},
      {"Baud Rate", baudRateItems(true)},
      {"Data Bits", dataBitsItems()},
      {"Stop Bits", stopBitsItems()},
      {"Parity", parityItems()},
  };
  auto* rows = new QHBoxLayout;
  for (const auto& [title, items] : groups) {
    auto* box = new QGroupBox(title, this);
    auto* column = new QVBoxLayout(box);
    auto* buttons = new QButtonGroup(this);
    for (int i = 0; i < items.size(); ++i) {
      auto* radio = new QRadioButton(items[i], box);
      buttons->addButton(radio, i);
      column->addWidget(radio);
    }
    column->addStretch();
    rows->addWidget(box);
    m_groups.push_back(buttons);
  }
  for (int g = 0; g < kGroupCount; ++g) {
    if (QAbstractButton* b = m_groups[static_cast<std::size_t>(g)]->button(*globalOf(Group(g))))
      b->setChecked(true);
  }

  auto* ok = makeButton(this, 1, "OK");
  ok->setDefault(true);
  auto* cancel = makeButton(this, 2, "Cancel");
  connect(ok, &QPushButton::clicked, this, &CommunicationSettingsDialogNew::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  layout->addLayout(buttons);
}

void CommunicationSettingsDialogNew::accept() {
  for (int g = 0; g < kGroupCount; ++g) {
    // A group without a checked button (a port above COM6) keeps its setting.
    if (const int checked = m_groups[static_cast<std::size_t>(g)]->checkedId(); checked >= 0)
      *globalOf(Group(g)) = checked;
  }
  QDialog::accept();
}

}  // namespace qx::gui
