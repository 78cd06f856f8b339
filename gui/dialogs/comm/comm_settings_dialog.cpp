#include "gui/dialogs/comm/comm_settings_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/app/session_state.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/online/dialog_buttons.h"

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

CommunicationSettingsDialogNew::CommunicationSettingsDialogNew(QWidget* parent)
    : Dialog(IDD, parent) {
  setWindowTitle(QStringLiteral("Communications Setup"));
}

void CommunicationSettingsDialogNew::CreateControls() {
  const std::vector<std::pair<QString, QStringList>> groups = {
      {QStringLiteral("COM Port"), {"COM 1", "COM 2", "COM 3", "COM 4", "COM 5", "COM 6"}},
      {QStringLiteral("Baud Rate"), baudRateItems(true)},
      {QStringLiteral("Data Bits"), dataBitsItems()},
      {QStringLiteral("Stop Bits"), stopBitsItems()},
      {QStringLiteral("Parity"), parityItems()},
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
  const OkCancelRow buttons = makeOkCancelRow(*this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  layout->addLayout(buttons.row);
}

bool CommunicationSettingsDialogNew::OnInitDialog() {
  for (int g = 0; g < kGroupCount; ++g) {
    if (QAbstractButton* b = group(Group(g))->button(*globalOf(Group(g)))) b->setChecked(true);
  }
  return true;
}

void CommunicationSettingsDialogNew::OnOK() {
  for (int g = 0; g < kGroupCount; ++g) {
    // A group without a checked button (a port above COM6) keeps its setting.
    if (const int checked = group(Group(g))->checkedId(); checked >= 0)
      *globalOf(Group(g)) = checked;
  }
  EndDialog(IDOK);
}

}  // namespace qx::gui
