/*
 * Runs the Goto dialogs and hands the chosen number back through globals. A run function sets the
 * mode flags, clears g_goto_dialog_ok, puts the current number in g_goto_entry and opens the
 * dialog modally; OK and Cancel of the entry dialogs set the accept flag, and the number is
 * clamped only after IDOK. The generic dialog builds the labels of its modes hidden and then shows
 * those of the first mode set, so the flags must be right before it opens.
 */
#include "gui/dialogs/copyswap/goto_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/link/link_state.h"
#include "core/rules/copyswap/station_copy_catalogue.h"
#include "gui/dialogs/common/dialog_buttons.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/copy_swap_state.h"
#include "gui/dialogs/copyswap/station_extension_dialog.h"

namespace qx::gui {
namespace {

constexpr int IDC_ENTRY = 1058;
constexpr int kVoiceMailPortBase = 200;  // ports 201..208
constexpr int kLastVoiceMailPort = 208;

struct Label {
  int id;
  const char* text;
};

// Item labels first, then count labels; every one starts hidden. The labels no mode shows are
// part of the template as well.
constexpr Label kItemLabels[] = {{5084, "Entry"},
                                 {5085, "Station"},
                                 {5087, "Level"},
                                 {5090, "Level"},
                                 {5096, "Speed Dial Bin"},
                                 {5098, "Trunk"},
                                 {5103, "Speed Dial Block"},
                                 {5086, "Extension"},
                                 {5088, "Group"},
                                 {5089, "Table"},
                                 {5101, "Caller ID Address"},
                                 {5110, "Speed Dial Bin"},
                                 {5113, "Level"}};
constexpr Label kCountLabels[] = {
    {5083, "of 600"}, {5091, "of 128"},  {5092, "of 62"}, {5094, "of 64"}, {5095, "of 15"},
    {5097, "of 34"},  {5099, "of 6"},    {5100, "of 7"},  {5102, "of 5"},  {5112, "of 1000"},
    {5114, "of 299"}, {5115, "of 2999"}, {5093, ""}};

// The label ids must be among those above, since OnInitDialog calls show() on what GetDlgItem
// returns. The two counts differ by model: a station Goto shows "of 128" on the QX2000 and "of 34"
// on the QX1000.
struct ModeRow {
  const char* caption;
  GotoMode mode;
  int itemLabel;
  int countQx2000;  // 0: none
  int countQx1000;
};

// In the order in which the dialog tests its flags: the first set flag wins.
constexpr ModeRow kModes[] = {
    {"Goto Station", GotoMode::Station, 5085, 5091, 5097},
    {"Goto Trunk", GotoMode::Trunk, 5098, 5094, 5099},
    {"Goto Entry", GotoMode::Entry, 5084, 5083, 5083},
    {"Goto Level", GotoMode::Level, 5087, 5100, 5100},
    {"Goto Access Level", GotoMode::AccessLevel, 5090, 5102, 5102},
    {"Goto COS Number", GotoMode::CosNumber, 5087, 5095, 5095},
    {"Goto Speed Dial Bin", GotoMode::SpeedDialBin, 5096, 0, 0},
    {"Goto Account Code Entry", GotoMode::AccountCode, 5084, 5112, 5112},
    {"Goto Speed Dial Block", GotoMode::SpeedDialBlock, 5103, 5092, 5092},
};

int flagIndex(GotoMode mode) {
  switch (mode) {
    case GotoMode::Trunk:
      return 0;
    case GotoMode::Entry:
      return 1;
    case GotoMode::CosNumber:
      return 2;
    case GotoMode::AccessLevel:
      return 3;
    case GotoMode::Level:
      return 4;
    case GotoMode::SpeedDialBin:
      return 5;
    case GotoMode::SpeedDialBlock:
      return 6;
    case GotoMode::AccountCode:
      return 7;
    default:
      // Station, which has its own variable, and None have no entry in the flag array.
      return -1;
  }
}

// None is never reported as set, as its index is -1. Station is read from g_entry_dialog_mode,
// where any value but 0 counts as set.
bool modeSet(GotoMode mode) {
  if (mode == GotoMode::Station) return g_entry_dialog_mode.load() != 0;
  const int i = flagIndex(mode);
  return i >= 0 && g_entry_dialog_flags[static_cast<std::size_t>(i)] != 0;
}

// The lock covers only this read and is released before the dialog goes on.
int speedDialDigits() {
  std::lock_guard lock(qx::core::databaseMutex());
  return g_database.g_system_options_1.speed_dial_digits;
}

QLabel* hiddenLabel(QWidget* owner, const Label& l) {
  auto* label = makeControl<QLabel>(owner, l.id, QString::fromLatin1(l.text));
  label->hide();
  return label;
}

QLineEdit* entryEdit(QWidget* owner) {
  auto* edit = makeControl<QLineEdit>(owner, IDC_ENTRY);
  edit->setAlignment(Qt::AlignCenter);
  edit->setMaximumWidth(70);
  return edit;
}

}  // namespace

// Clears the flags before setting one, so a mode left by an earlier Goto cannot win in kModes.
// Trunk gives g_entry_dialog_mode 0 and flag 0 the value 1; None leaves all nine at 0.
void setGotoMode(GotoMode mode) {
  g_entry_dialog_mode = mode == GotoMode::Station ? 1 : 0;
  g_entry_dialog_flags.fill(0);
  if (const int i = flagIndex(mode); i >= 0) g_entry_dialog_flags[static_cast<std::size_t>(i)] = 1;
}

// ---- OK and Cancel of the entry dialogs ------------------------------------------------------

void GotoEntryDialog::DoDataExchange(DataExchange& dx) { DDX_Text(dx, IDC_ENTRY, m_entry); }

void GotoEntryDialog::OnOK() {
  // Set before the checks, so it can be 1 while the dialog is still open. It counts only once the
  // dialog has closed, and a later Cancel sets it back to 0.
  g_goto_dialog_ok = 1;
  if (!UpdateData(true)) return;
  if (m_entry != m_startEntry &&
      AfxMessageBox(QStringLiteral("Exit Dialog and Use New Entry?"), MB_OKCANCEL) != IDOK)
    return;
  EndDialog(IDOK);
}

void GotoEntryDialog::OnCancel() {
  g_goto_dialog_ok = 0;
  // A field without a number has no entry to lose: the dialog just closes.
  if (UpdateData(true) && m_entry != m_startEntry &&
      AfxMessageBox(QStringLiteral("Discard This Entry?"), MB_OKCANCEL) != IDOK)
    return;
  EndDialog(IDCANCEL);
}

// ---- The generic Goto ----------------------------------------------------------------------

EntryNumberClass::EntryNumberClass(QWidget* parent) : GotoEntryDialog(IDD, parent) {}

void EntryNumberClass::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (const Label& l : kItemLabels) row->addWidget(hiddenLabel(this, l));
  row->addWidget(entryEdit(this));
  for (const Label& l : kCountLabels) row->addWidget(hiddenLabel(this, l));
  row->addStretch();
  layout->addLayout(row);
  layout->addLayout(makeOkCancelRow(*this).row);
}

bool EntryNumberClass::OnInitDialog() {
  Dialog::OnInitDialog();
  const bool speedDialBins = modeSet(GotoMode::SpeedDialBin);
  const int digits = speedDialBins ? speedDialDigits() : 0;
  // Offset 5 becomes 205 with one digit and 2005 with two; any other digit count leaves it as it
  // is.
  if (speedDialBins) {
    // The dialog shows the system's bin number; the page turns it back into its offset.
    if (digits == 1) m_entry += 200;
    if (digits == 2) m_entry += 2000;
  }
  // Taken after the shift, so an untouched bin number compares equal and OK asks nothing.
  m_startEntry = m_entry;
  // Kept when no mode is set, as with GotoMode::None; then no label is shown either.
  QString caption = QStringLiteral("Goto Entry");
  for (const ModeRow& row : kModes) {
    if (!modeSet(row.mode)) continue;
    caption = QString::fromLatin1(row.caption);
    GetDlgItem(row.itemLabel)->show();
    int count = g_system_model == MODEL_QX2000 ? row.countQx2000 : row.countQx1000;
    // Two-digit bins have no count label of their own: the caption and the item label say it.
    if (row.mode == GotoMode::SpeedDialBin) count = digits == 1 ? 5114 : digits == 2 ? 5115 : 0;
    if (count != 0) GetDlgItem(count)->show();
    break;
  }
  setWindowTitle(caption);
  UpdateData(false);
  return true;
}

EntryDialogAccountCodesQX1000::EntryDialogAccountCodesQX1000(QWidget* parent)
    : GotoEntryDialog(IDD, parent) {
  setWindowTitle(QStringLiteral("Goto Entry"));
}

void EntryDialogAccountCodesQX1000::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(makeControl<QLabel>(this, 5084, QStringLiteral("Entry")));
  row->addWidget(entryEdit(this));
  row->addWidget(makeControl<QLabel>(this, 5083, QStringLiteral("of 500")));
  row->addStretch();
  layout->addLayout(row);
  layout->addLayout(makeOkCancelRow(*this).row);
}

bool EntryDialogAccountCodesQX1000::OnInitDialog() {
  Dialog::OnInitDialog();
  m_startEntry = m_entry;
  return true;
}

// ---- The pages' protocol -------------------------------------------------------------------

bool runStationGoto(int station, bool voiceMailPorts) {
  setGotoMode(GotoMode::Station);
  // Cleared so that an accept left from an earlier Goto is not taken for this one.
  g_goto_dialog_ok = 0;
  g_goto_entry = station;
  ExtensionEntryNumberDialog dialog;
  dialog.m_station = g_goto_entry;
  if (dialog.DoModal() == IDOK) {
    // With voice-mail ports in the navigation they can be chosen too (above them: the last).
    const int chosen = dialog.m_station;
    const bool voiceMailPort =
        voiceMailPorts && g_vm_ports_in_navigation == 1 && chosen > kVoiceMailPortBase;
    // With ports allowed, 203 stays and 210 becomes 208; 200 is not above the base, so it is
    // clamped as an ordinary station. Without them 203 is clamped that way too, and 0 becomes 1.
    g_goto_entry = voiceMailPort
                       ? std::min(chosen, kLastVoiceMailPort)
                       : std::clamp(chosen, 1, qx::core::ordinaryStationLimit(g_system_model));
  }
  if (g_goto_dialog_ok != 1) return false;
  g_goto_station = g_goto_entry;
  return true;
}

std::optional<int> chooseGotoStation(int station) {
  if (!runStationGoto(station, false)) return std::nullopt;
  return g_goto_station;
}

std::optional<int> chooseGotoStationOrPort(int station) {
  if (!runStationGoto(station, true)) return std::nullopt;
  return g_goto_station;
}

namespace {

// D needs an m_entry and an OK that sets g_goto_dialog_ok, as GotoEntryDialog gives. The bounds
// must be in order, as std::clamp requires; with 1 to 600, an entry of 900 becomes 600.
template <class D>
bool runEntryDialog(D& dialog, int current, int first, int last) {
  g_goto_dialog_ok = 0;
  g_goto_entry = current;
  dialog.m_entry = g_goto_entry;
  if (dialog.DoModal() == IDOK) g_goto_entry = std::clamp(dialog.m_entry, first, last);
  return g_goto_dialog_ok == 1;
}

}  // namespace

// For speed dial bins the bounds must be in the shown numbering, since the clamp sees the shifted
// number: with one digit and bounds 200 to 299, an entry of 305 becomes 299.
bool runGotoEntry(GotoMode mode, int current, int first, int last) {
  setGotoMode(mode);
  EntryNumberClass dialog;
  return runEntryDialog(dialog, current, first, last);
}

bool runAccountCodeGotoQx1000(int current, int first, int last) {
  // This dialog has a fixed caption and fixed labels and reads no mode flag; None just clears
  // those of an earlier Goto.
  setGotoMode(GotoMode::None);
  EntryDialogAccountCodesQX1000 dialog;
  return runEntryDialog(dialog, current, first, last);
}

}  // namespace qx::gui
