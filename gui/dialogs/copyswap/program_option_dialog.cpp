/*
 * Lets the user tick the programs a command works on and keeps the All and None boxes in step with
 * them. The flags in m_program, m_all and m_none lead: a click handler changes them first and then
 * writes all boxes anew with UpdateData(false). Nothing leaves the dialog until OnOK reads the
 * boxes and passes the flags to the store function of the definition.
 */
#include "gui/dialogs/copyswap/program_option_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/dialogs/common/dialog_buttons.h"

namespace qx::gui {

// The definition is kept by reference and must outlive the dialog. Its box count sizes m_program,
// so the program numbers of the boxes have to run from 0 to that count less one.
ProgramOptionDialog::ProgramOptionDialog(const ProgramOptionDef& def, QWidget* parent)
    : Dialog(def.templateId, parent), m_program(def.boxes.size(), 0), m_def(def) {
  setWindowTitle(QString::fromLatin1(def.caption));
}

void ProgramOptionDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Select Programs"), this);
  auto* grid = new QGridLayout(group);
  for (const ProgramOptionDef::Box& b : m_def.boxes) {
    auto* box = makeControl<QCheckBox>(group, b.id, QString::fromLatin1(b.text));
    grid->addWidget(box, b.row, b.column);
    connect(box, &QCheckBox::clicked, this, [this, p = b.program] { OnProgram(p); });
  }
  // The hidden box exists as a control only: it gets no click handler and takes no part in the
  // exchange.
  if (m_def.hidden.id != 0) {
    auto* box =
        makeControl<QCheckBox>(group, m_def.hidden.id, QString::fromLatin1(m_def.hidden.text));
    grid->addWidget(box, m_def.hidden.row, m_def.hidden.column);
    box->hide();
  }
  auto* all = makeControl<QCheckBox>(group, m_def.allId, QStringLiteral("&All"));
  auto* none = makeControl<QCheckBox>(group, m_def.noneId, QStringLiteral("&None"));
  grid->addWidget(all, m_def.allRow, 0, Qt::AlignRight);
  grid->addWidget(none, m_def.allRow, 1);
  connect(all, &QCheckBox::clicked, this, [this] { OnAll(); });
  connect(none, &QCheckBox::clicked, this, [this] { OnNone(); });
  layout->addWidget(group);
  layout->addLayout(makeOkCancelRow(*this).row);
}

void ProgramOptionDialog::DoDataExchange(DataExchange& dx) {
  for (const ProgramOptionDef::Box& b : m_def.boxes)
    DDX_Check(dx, b.id, m_program[static_cast<std::size_t>(b.program)]);
  DDX_Check(dx, m_def.allId, m_all);
  DDX_Check(dx, m_def.noneId, m_none);
}

// Every opening drops the flags of an earlier run, so a dialog object used twice does not show its
// old choice.
bool ProgramOptionDialog::OnInitDialog() {
  m_all = 0;
  m_none = 1;
  std::fill(m_program.begin(), m_program.end(), 0);
  return Dialog::OnInitDialog();
}

void ProgramOptionDialog::OnAll() {
  m_all = 1;
  m_none = 0;
  std::fill(m_program.begin(), m_program.end(), 1);
  UpdateData(false);
}

void ProgramOptionDialog::OnNone() {
  m_all = 0;
  m_none = 1;
  std::fill(m_program.begin(), m_program.end(), 0);
  UpdateData(false);
}

void ProgramOptionDialog::OnProgram(int program) {
  if (program < 0 || program >= static_cast<int>(m_program.size())) return;
  // The flag is inverted, not read back from the box.
  int& flag = m_program[static_cast<std::size_t>(program)];
  flag = flag != 0 ? 0 : 1;
  // With flags 1, 1, 0 a click on the third program gives 1, 1, 1 and so All; a second click gives
  // 1, 1, 0 again, where neither All nor None is set.
  m_all = std::all_of(m_program.begin(), m_program.end(), [](int f) { return f == 1; }) ? 1 : 0;
  m_none = std::all_of(m_program.begin(), m_program.end(), [](int f) { return f == 0; }) ? 1 : 0;
  UpdateData(false);
}

void ProgramOptionDialog::OnOK() {
  UpdateData(true);
  m_def.store(m_all, m_none, m_program);
  EndDialog(IDOK);
}

}  // namespace qx::gui
