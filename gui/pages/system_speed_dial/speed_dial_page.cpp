/*
 * Shows the system speed dial bins one page of rows at a time and stores what is edited there.
 * showBins reads the tables into m_edits under the database lock, spreads them over the rows and
 * remembers the first bin in m_first; checkPage and storeExtra later compare the current rows with
 * those shown. Moving to other bins goes through navigate, which settles the present rows before
 * it loads new ones. While the data has not arrived, m_blank is set and the page stands empty and
 * disabled.
 */
#include "gui/pages/system_speed_dial/speed_dial_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/session_state.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/goto_dialogs.h"
#include "gui/dialogs/copyswap/keep_changes_dialog.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

using namespace qx::core;

namespace {

// Row r is labelled 200 + r, so the fourth row reads 203.
constexpr int kBlankLabelBase = 200;  // the Bin column of a page whose bins have not come

// The ids do not run evenly (the ninth row starts with 1043, the tenth with 1042), so look a row's
// id up here instead of counting on from the first.
const SpeedDialRowIdTable kRowIds = {{
    {1034, 1059, 5440, 5441},
    {1035, 1060, 5444, 5445},
    {1036, 1061, 5446, 5447},
    {1037, 1062, 5448, 5449},
    {1038, 1063, 5450, 5451},
    {1039, 1064, 5452, 5453},
    {1040, 1065, 5454, 5455},
    {1041, 1066, 5456, 5457},
    {1043, 1067, 5458, 5459},
    {1042, 1068, 5460, 5461},
}};

// An edit marks the page and the block of the rows shown (c.group is the first bin).
const SpeedDialRowFlags kFlags{
    SpeedDialOptionsPPage::kPageModifiedEntry,
    QX_FLAG_CELL(f.g_speed_dial_block_modified[static_cast<std::size_t>(
        std::clamp(speedDialBlockOfBin(c.group), 0, static_cast<int>(SPEED_DIAL_BLOCKS) - 1))])};

// A string_view need not end in a null character, so its length is passed along.
QString message(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

const SpeedDialRowIdTable& SpeedDialOptionsPPage::rowIds() { return kRowIds; }

// Delegates so that the field list and m_rows are built on the same buffer.
SpeedDialOptionsPPage::SpeedDialOptionsPPage()
    : SpeedDialOptionsPPage(SpeedDialRows::allocateBuffer()) {}

SpeedDialOptionsPPage::SpeedDialOptionsPPage(int buffer)
    : FieldPage(IDD, QStringLiteral("Speed Dial"), SpeedDialRows::fields(kRowIds, buffer, kFlags)),
      m_rows(*this, kRowIds, buffer, [this](int id) { markEdited(id); }) {}

int SpeedDialOptionsPPage::planDigits() const {
  std::lock_guard lock(databaseMutex());
  return g_system_options_1.speed_dial_digits;
}

// A digit count without a plan falls back to the full number of bins.
int SpeedDialOptionsPPage::planBins() const {
  const auto plan = speedDialPlan(planDigits());
  return plan ? plan->bins : static_cast<int>(SYSTEM_SPEED_DIAL_BINS);
}

void SpeedDialOptionsPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(QStringLiteral("System Speed Dial Setup (1101)"), window);
  outer->addWidget(box);
  outer->addStretch();
  auto* grid = new QGridLayout(box);
  m_rows.createControls(box, grid, 0);
  // After the rows, so that the tab order runs through the rows and ends with the bins.
  for (int r = 0; r < kSpeedDialRows; ++r) {
    auto* bin = makeControl<QLineEdit>(box, binEditId(r));
    bin->setReadOnly(true);
    bin->setFrame(false);
    fitEditToText(bin, digitSample(5));
    grid->addWidget(bin, r + 1, 0);
    // The row's fields are named by the bin it shows.
    connect(bin, &QLineEdit::textChanged, this,
            [this, r](const QString& text) { m_rows.nameRow(r, text); });
  }
  // Never visible: afterLoad writes m_binEntry into it and settleRows reads it back.
  auto* entry = makeControl<QLineEdit>(box, IDC_BIN_ENTRY);
  entry->hide();
}

bool SpeedDialOptionsPPage::OnInitDialog() {
  FieldPage::OnInitDialog();
  m_rows.installChecks();
  return true;
}

// Offline the tables count as present at once; online the page waits until program 1101 has been
// received.
bool SpeedDialOptionsPPage::itemDataArrived(int) const {
  return !data().online() || g_program_received.get(RECEIVED_1101) != 0;
}

bool SpeedDialOptionsPPage::OnSetActive() {
  // Every activation shows the tables again from the first page.
  SetModified(false);
  if (!itemDataArrived(0)) {
    showBlank();
    return true;
  }
  showBins(0);
  m_binEntry = limitSpeedDialBinEntry(planDigits(), m_binEntry);
  // m_binEntry was limited only after showBins, so this call brings the limited value into the
  // hidden entry.
  afterLoad();
  if (auto* first = control<QComboBox>(kRowIds[0].type)) first->setFocus(Qt::OtherFocusReason);
  return true;
}

// The lock covers only the reading of the tables; the widgets are filled after it is released,
// from the copies in rows and m_labels.
void SpeedDialOptionsPPage::showBins(int first) {
  const int digits = planDigits();
  SpeedDialRowArray rows;
  {
    std::lock_guard lock(databaseMutex());
    loadSystemSpeedDialEdits(g_database, m_edits, digits);
    SystemSpeedDialRun run(g_database, m_edits, planBins());
    rows = showSpeedDialRows(run, first);
    for (int r = 0; r < kSpeedDialRows; ++r)
      if (const auto label = speedDialBinLabel(g_database, digits, first + r))
        m_labels[static_cast<std::size_t>(r)] = *label;
  }
  m_first = first;
  m_blank = false;
  m_rows.setShown(rows);
  // The class name is needed: a plain call would reach this page's own OnSetActive, which calls
  // showBins again without end.
  FieldPage::OnSetActive();
}

void SpeedDialOptionsPPage::showBlank() {
  // Set first, because afterLoad at the end disables the rows and bins by it.
  m_blank = true;
  const SpeedDialRowArray blank{};
  m_rows.setShown(blank);
  for (int r = 0; r < kSpeedDialRows; ++r) {
    const auto& id = kRowIds[static_cast<std::size_t>(r)];
    setFieldText(id.name, QString());
    setFieldText(id.number, QString());
    setFieldValue(id.type, SPEED_DIAL_ICM);
    setFieldText(id.line, QStringLiteral("0"));
    m_labels[static_cast<std::size_t>(r)] = kBlankLabelBase + r;
  }
  UpdateData(false);
  afterLoad();
}

void SpeedDialOptionsPPage::afterLoad() {
  m_rows.applyEnabling(!m_blank);
  for (int r = 0; r < kSpeedDialRows; ++r) {
    auto* bin = control<QLineEdit>(binEditId(r));
    if (bin == nullptr) continue;
    // A changed text also renames the row's fields, through the connection made in CreateControls.
    bin->setText(QString::number(m_labels[static_cast<std::size_t>(r)]));
    if (m_blank) bin->setEnabled(false);
  }
  if (auto* entry = control<QLineEdit>(IDC_BIN_ENTRY)) entry->setText(QString::number(m_binEntry));
}

void SpeedDialOptionsPPage::onUserEdit(int id) { m_rows.onUserEdit(id); }

// storeExtra has no result and cannot refuse, so a number too long for the last bin has to be
// stopped here, before anything is written.
bool SpeedDialOptionsPPage::checkPage() {
  const SpeedDialRowArray rows = m_rows.current();
  std::lock_guard lock(databaseMutex());
  SystemSpeedDialRun run(g_database, m_edits, planBins());
  if (const auto r = speedDialStoreRefusal(rows, m_rows.shown(), run, m_first))
    return refuse(kRowIds[static_cast<std::size_t>(*r)].number, message(kSpeedDialLastBinTooLong));
  return true;
}

void SpeedDialOptionsPPage::storeExtra() {
  const int digits = g_system_options_1.speed_dial_digits;
  SystemSpeedDialRun run(g_database, m_edits, planBins());
  SpeedDialRowArray rows = m_rows.current();
  const auto result = storeSpeedDialRows(rows, m_rows.shown(), run, m_first);
  // Must follow storeSpeedDialRows, which works on m_edits through the run; copying earlier would
  // leave the new rows out of the blocks.
  copySystemSpeedDialEditsToBlocks(g_database, m_edits, digits);
  // Row 10's long number went on into the next page's first bin, which may be the next block's.
  if (result.nextBinWritten)
    g_speed_dial_block_modified.set(speedDialBlockOfBin(m_first + kSpeedDialRows), 1);
}

bool SpeedDialOptionsPPage::StoreToDatabase() {
  // Taken before the base class stores, since the modified state may no longer tell afterwards.
  const bool stores = isModified() && !m_blank && itemDataArrived(0);
  if (!FieldPage::StoreToDatabase()) return false;
  // The rows as stored: a long number whole in its row, its continuation blank.
  if (stores) showBins(m_first);
  return true;
}

// Stays on the bins shown, whereas activating the page goes back to the first ones.
void SpeedDialOptionsPPage::UndoChanges() {
  SetModified(false);
  if (m_blank || !itemDataArrived(0)) {
    showBlank();
    return;
  }
  // The same bins again, as the tables hold them.
  showBins(m_first);
}

// Brings the shown rows to rest before other bins replace them. False means the field transfer or
// the store failed and the page must stay; true also covers a page with nothing to settle and an
// installer who chose not to keep the changes.
bool SpeedDialOptionsPPage::settleRows() {
  if (!hasWindow() || m_blank) return true;
  if (!UpdateData(true)) return false;
  if (auto* entry = control<QLineEdit>(IDC_BIN_ENTRY)) {
    // Text that is not a number leaves m_binEntry as it was.
    int value = m_binEntry;
    if (parseInteger(entry->text(), value)) m_binEntry = value;
  }
  // The hidden bin entry is out of range only when something else put it there; the rows are
  // settled all the same.
  if (m_binEntry > 991) AfxMessageBox(QStringLiteral("Please Enter a value between 1 and 991"));
  if (!keepChangesOnNavigation(m_rows.modified(false))) return true;
  return StoreToDatabase();
}

// Next and Prev count from the item passed in, Goto starts its dialog from m_first. The result is
// false only when the rows could not be settled.
bool SpeedDialOptionsPPage::navigate(Move move, int item) {
  if (!settleRows()) return false;
  const int digits = planDigits();
  int next = 0;
  switch (move) {
    case Move::First:
      next = 0;
      break;
    case Move::Next:
      next = speedDialNextFirst(digits, item);
      break;
    case Move::Prev:
      next = speedDialPrevFirst(digits, item);
      break;
    case Move::Goto:
      // A dialog left without a choice still returns true: the rows are settled, but the bins
      // shown and m_binEntry stay. The limits passed exclude no int, so turning the entry into a
      // first bin is left to speedDialGotoFirst.
      if (!runGotoEntry(GotoMode::SpeedDialBin, m_first, INT_MIN, INT_MAX)) return true;
      next = speedDialGotoFirst(digits, g_goto_entry);
      g_current_speed_dial_station = next;
      break;
  }
  // Set before the bins are shown, as afterLoad copies it into the hidden entry.
  m_binEntry = next;
  showBins(next);
  return true;
}

bool SpeedDialOptionsPPage::OnFirst(int item) { return navigate(Move::First, item); }
bool SpeedDialOptionsPPage::OnNext(int item) { return navigate(Move::Next, item); }
bool SpeedDialOptionsPPage::OnPrev(int item) { return navigate(Move::Prev, item); }
bool SpeedDialOptionsPPage::OnGoto(int item) { return navigate(Move::Goto, item); }

}  // namespace qx::gui
