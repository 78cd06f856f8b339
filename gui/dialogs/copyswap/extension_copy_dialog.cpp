#include "gui/dialogs/copyswap/extension_copy_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/online/dialog_buttons.h"

namespace qx::gui {
namespace {

using namespace qx::core;

struct ProgramBox {
  int program;
  const char* text;
  int row;
  int column;
};

// The two columns of the template.
constexpr ProgramBox kBoxes[] = {
    {STATION_PROGRAM_1701, "Function Keys (1701)", 0, 0},
    {STATION_PROGRAM_1703, "DSS Keys (1703)", 1, 0},
    {STATION_PROGRAM_1705, "Soft Keys (1705)", 2, 0},
    {STATION_PROGRAM_1801, "Station Options (1801)", 3, 0},
    {STATION_PROGRAM_1802, "Station Options Part 1 (1802)", 4, 0},
    {STATION_PROGRAM_1803, "Trunk Line Access (1803)", 5, 0},
    {STATION_PROGRAM_1804, "Trunk Group Access (1804)", 0, 1},
    {STATION_PROGRAM_1805, "Trunk Ring Assignments (1805)", 1, 1},
    {STATION_PROGRAM_1806, "Station Ring Sets (1806)", 2, 1},
    {STATION_PROGRAM_1807, "Station Options Part 2 (1807)", 3, 1},
    {STATION_PROGRAM_1808, "Mailbox Options (1808)", 4, 1},
};

}  // namespace

ExtensionCopyDialog::ExtensionCopyDialog(QWidget* parent) : Dialog(IDD, parent) {
  setWindowTitle(QStringLiteral("Station Copy/Swap/Default Option"));
}

void ExtensionCopyDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Select Programs"), this);
  auto* grid = new QGridLayout(group);
  for (const ProgramBox& b : kBoxes) {
    auto* box = makeControl<QCheckBox>(group, kProgramIds[static_cast<std::size_t>(b.program)],
                                       QString::fromLatin1(b.text));
    grid->addWidget(box, b.row, b.column);
    connect(box, &QCheckBox::clicked, this, [this, p = b.program] { OnProgram(p); });
  }
  auto* all = makeControl<QCheckBox>(group, IDC_ALL, QStringLiteral("&All"));
  auto* none = makeControl<QCheckBox>(group, IDC_NONE, QStringLiteral("&None"));
  grid->addWidget(all, 6, 0, Qt::AlignRight);
  grid->addWidget(none, 6, 1);
  connect(all, &QCheckBox::clicked, this, [this] { OnAll(); });
  connect(none, &QCheckBox::clicked, this, [this] { OnNone(); });
  layout->addWidget(group);
  layout->addLayout(makeOkCancelRow(*this).row);
}

void ExtensionCopyDialog::DoDataExchange(DataExchange& dx) {
  for (std::size_t p = 0; p < m_program.size(); ++p) DDX_Check(dx, kProgramIds[p], m_program[p]);
  DDX_Check(dx, IDC_ALL, m_all);
  DDX_Check(dx, IDC_NONE, m_none);
}

bool ExtensionCopyDialog::OnInitDialog() {
  m_all = 0;
  m_none = 1;
  m_program.fill(0);
  return Dialog::OnInitDialog();
}

void ExtensionCopyDialog::OnAll() {
  m_all = 1;
  m_none = 0;
  m_program.fill(1);
  UpdateData(false);
}

void ExtensionCopyDialog::OnNone() {
  m_all = 0;
  m_none = 1;
  m_program.fill(0);
  UpdateData(false);
}

void ExtensionCopyDialog::OnProgram(int program) {
  // The flag is inverted, not read back from the box.
  int& flag = m_program[static_cast<std::size_t>(program)];
  flag = flag != 0 ? 0 : 1;
  const bool allSet = std::all_of(m_program.begin(), m_program.end(), [](int f) { return f == 1; });
  const bool noneSet =
      std::all_of(m_program.begin(), m_program.end(), [](int f) { return f == 0; });
  m_all = allSet ? 1 : 0;
  m_none = noneSet ? 1 : 0;
  UpdateData(false);
}

void ExtensionCopyDialog::OnOK() {
  UpdateData(true);
  g_copy_selection[0] = m_all;
  g_copy_select_none = m_none;
  for (std::size_t p = 0; p < m_program.size(); ++p) g_copy_selection[p + 1] = m_program[p];
  EndDialog(IDOK);
}

}  // namespace qx::gui
