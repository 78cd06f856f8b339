/*
 * Runs a page of dial codes laid out by a DialCodeTableDescriptor: numbered code edits, Clear All
 * and Sort buttons and, for some types, two radio buttons. A family of 0 or more selects the toll
 * table of the current level, a negative one a caller-ID table. Codes go from the widgets to the
 * field texts in readControls, and pageCodes joins these with the slots that have no edit, which
 * live in the store's working copy; showCodes goes the other way. Storing writes the whole sorted
 * table, then reloads the page. Access to g_database is made under databaseMutex.
 */
#include "gui/pages/common/dial_code_table_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

using namespace qx::core;

namespace {

// The descriptor's shown count must not exceed this, as it indexes the id array.
constexpr int kEntries = 96;
constexpr int kRadioStep = DialCodeTablePage::kSecondRadio - DialCodeTablePage::kFirstRadio;
constexpr const char* kDenyAllow[] = {"Deny", "Allow"};
constexpr const char* kLocalToll[] = {"Local", "Toll"};

// Online, the caller-ID pages edit once programs 1301 to 1305 have all arrived.
constexpr int kCallerIdPrograms = 5;

// Each run is first entry, last entry and the first entry's id: entry 7 lies in {5, 14, 1271} and
// gets 1271 + 7 - 5 = 1273. The result is indexed from 0, so entry 7 is at index 6.
std::array<int, kEntries> entryIds(const DialCodeTableDescriptor& descriptor) {
  // Entries 1 to 82 have the same edits on every page.
  constexpr int kRuns[][3] = {{1, 2, 1265},   {3, 4, 1268},   {5, 14, 1271},  {15, 15, 1270},
                              {16, 19, 1281}, {20, 29, 1286}, {30, 30, 1285}, {31, 34, 1296},
                              {35, 40, 1301}, {41, 41, 1300}, {42, 68, 1307}, {69, 82, 1336}};
  std::array<int, kEntries> ids{};
  for (const auto& run : kRuns)
    for (int e = run[0]; e <= run[1]; ++e)
      ids[static_cast<std::size_t>(e - 1)] = run[2] + e - run[0];
  ids[82] = descriptor.entry83;
  ids[83] = descriptor.entry83 + 1;
  // From1353 gives entry 85 the id 1353 and entry 86 the id 1355, leaving out 1354, so entry 96
  // ends at 1365. The other two count on without a gap and end at 1366 and 1367.
  for (int e = 85; e <= kEntries; ++e) {
    int id = 0;
    switch (descriptor.last) {
      case DialCodeLastColumn::From1353:
        id = e == 85 ? 1353 : 1355 + e - 86;
        break;
      case DialCodeLastColumn::From1355:
        id = 1355 + e - 85;
        break;
      case DialCodeLastColumn::From1356:
        id = 1356 + e - 85;
        break;
    }
    ids[static_cast<std::size_t>(e - 1)] = id;
  }
  return ids;
}

// For a toll table the cell takes c.param as family, c.group as level and c.element as slot. A
// caller-ID table has no level, so only the slot counts; a table that is neither of the two tested
// falls to the FNPA exceptions.
TextCell codeCell(const DialCodeTableDescriptor& descriptor) {
  if (descriptor.family >= 0)
    return QX_TEXT_CELL(
        db.g_toll_code_table[static_cast<std::size_t>(c.param)][static_cast<std::size_t>(c.group)]
            .code[static_cast<std::size_t>(c.element)]);
  if (descriptor.callerIdTable == DIAL_CODE_HNPA)
    return QX_TEXT_CELL(db.g_cid_hnpa_code.code[static_cast<std::size_t>(c.element)]);
  if (descriptor.callerIdTable == DIAL_CODE_HNPA_EXCEPTION)
    return QX_TEXT_CELL(db.g_cid_hnpa_exception.code[static_cast<std::size_t>(c.element)]);
  return QX_TEXT_CELL(db.g_cid_fnpa_exception.code[static_cast<std::size_t>(c.element)]);
}

// A row's flag: the toll table's level, or the caller-ID page's own entry.
FieldRow marked(const FieldRow& row, const DialCodeTableDescriptor& descriptor) {
  // withParam supplies the c.param that both this flag and the toll cells index with. The flag
  // rows are shifted by one: family 0 raises row 1.
  if (descriptor.family < 0) return row.raisesPageModified(descriptor.pageModified);
  return row.withParam(descriptor.family)
      .raises(QX_FLAG_CELL(f.g_toll_level_modified[static_cast<std::size_t>(1 + c.param)]
                                                  [static_cast<std::size_t>(c.group)]));
}

// Level 1 stands in for every level here, so the code length must not depend on the level.
int codeLengthOf(const DialCodeTableDescriptor& descriptor) {
  return (descriptor.family >= 0
              ? DialCodeTableId::toll(static_cast<std::size_t>(descriptor.family), 1)
              : DialCodeTableId{descriptor.callerIdTable})
      .codeLength();
}

std::vector<FieldRow> dialCodeFields(const DialCodeTableDescriptor& descriptor) {
  const auto ids = entryIds(descriptor);
  const TextCell cell = codeCell(descriptor);
  std::vector<FieldRow> rows;
  // One row per run of rising ids.
  for (int first = 0; first < descriptor.shown;) {
    // Entries 1 and 2 have ids 1265 and 1266 and entry 3 has 1268, so the first row covers two
    // entries and the next starts at slot 2. As n starts at 1, an isolated id makes a row of its
    // own and the loop always advances.
    int n = 1;
    while (first + n < descriptor.shown &&
           ids[static_cast<std::size_t>(first + n)] == ids[static_cast<std::size_t>(first)] + n)
      ++n;
    // The last argument of repeat starts c.element at `first`, so each edit keeps its own slot in
    // the table.
    rows.push_back(marked(editField(ids[static_cast<std::size_t>(first)], cell)
                              .repeat(n, 1, first)
                              .maxLength(codeLengthOf(descriptor)),
                          descriptor));
    first += n;
  }
  // This cell is indexed by family and level, so a DenyAllow descriptor needs a family of 0 or
  // more. LocalToll below is tied to the HNPA exception table instead.
  if (descriptor.type == DialCodeType::DenyAllow)
    rows.push_back(marked(radioField(DialCodeTablePage::kFirstRadio, 2,
                                     QX_INT_CELL(db.g_toll_code_table[static_cast<std::size_t>(
                                         c.param)][static_cast<std::size_t>(c.group)]
                                                     .table_type),
                                     kRadioStep)
                              .items(kDenyAllow),
                          descriptor));
  if (descriptor.type == DialCodeType::LocalToll)
    rows.push_back(marked(radioField(DialCodeTablePage::kFirstRadio, 2,
                                     QX_INT_CELL(db.g_cid_hnpa_exception.table_type), kRadioStep)
                              .items(kLocalToll),
                          descriptor));
  return rows;
}

}  // namespace

DialCodeTablePage::DialCodeTablePage(const DialCodeTableDescriptor& descriptor)
    : TollLevelPage(descriptor.dialog, QString::fromLatin1(descriptor.caption),
                    dialCodeFields(descriptor), descriptor.family >= 0),
      m_descriptor(descriptor),
      m_ids(entryIds(descriptor)) {
  // c.element counts from RECEIVED_1301, so the five flags must follow each other in the array.
  if (descriptor.family < 0)
    setReceived(QX_FLAG_CELL(f.g_program_received[RECEIVED_1301 + c.element]), kCallerIdPrograms);
  waitForData({kClearAll, kSort});
}

DialCodeTableId DialCodeTablePage::table() const { return tableOfLevel(level()); }

// The level counts from 1. Caller-ID tables have none, and the argument is then ignored.
DialCodeTableId DialCodeTablePage::tableOfLevel(int level) const {
  if (m_descriptor.family < 0) return DialCodeTableId{m_descriptor.callerIdTable};
  return DialCodeTableId::toll(static_cast<std::size_t>(m_descriptor.family), level);
}

void DialCodeTablePage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(QString::fromLatin1(m_descriptor.groupBox), window);
  outer->addWidget(box);
  outer->addStretch();
  auto* inside = new QVBoxLayout(box);
  auto* top = new QHBoxLayout;
  inside->addLayout(top);
  if (m_descriptor.type == DialCodeType::DenyAllow ||
      m_descriptor.type == DialCodeType::LocalToll) {
    const auto& texts = m_descriptor.type == DialCodeType::DenyAllow ? kDenyAllow : kLocalToll;
    top->addWidget(new QLabel(QStringLiteral("Table Type:"), box));
    top->addWidget(makeControl<QRadioButton>(box, kFirstRadio, QString::fromLatin1(texts[0])));
    top->addWidget(makeControl<QRadioButton>(box, kSecondRadio, QString::fromLatin1(texts[1])));
  }
  top->addStretch();
  auto* clear = makeControl<QPushButton>(box, kClearAll, QStringLiteral("Clear All"));
  auto* sort = makeControl<QPushButton>(box, kSort, QStringLiteral("Sort"));
  top->addWidget(clear);
  top->addWidget(sort);
  connect(clear, &QPushButton::clicked, this, &DialCodeTablePage::OnClearAll);
  connect(sort, &QPushButton::clicked, this, &DialCodeTablePage::OnSort);

  auto* grid = new QGridLayout;
  inside->addLayout(grid);
  // Entries run down each column: with 96 shown there are 12 rows, and entry 13 starts the second
  // of 8 columns. Each entry takes two grid columns, label and edit.
  const int rows = m_descriptor.shown <= 16 ? 2 : 12;
  const int length = codeLengthOf(m_descriptor);
  // Room for one digit more than the longest code, plus 8 pixels.
  const int codeWidth =
      window->fontMetrics().horizontalAdvance(QString(length + 1, QLatin1Char('0'))) + 8;
  for (int entry = 1; entry <= m_descriptor.shown; ++entry) {
    const int column = (entry - 1) / rows;
    const int row = (entry - 1) % rows;
    auto* label = new QLabel(entryLabel(entry), box);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, row, 2 * column);
    auto* edit = makeControl<QLineEdit>(box, entryId(entry));
    edit->setFixedWidth(std::max(codeWidth, edit->minimumSizeHint().width()));
    nameGridCell(edit, QStringLiteral("Code %1").arg(entry), label);
    grid->addWidget(edit, row, 2 * column + 1);
    // The entry number is captured by value, since the check runs long after the loop has ended.
    installFocusCheck(edit, [this, entry] { return checkEntry(entry); });
  }
  // The stretch goes to the first unused column: 96 entries in 12 rows fill grid columns 0 to 15,
  // so column 16 takes the spare width.
  grid->setColumnStretch(2 * ((m_descriptor.shown + rows - 1) / rows), 1);
  // Needs all controls in place, as it looks them up by id.
  orderTabs();
}

QString DialCodeTablePage::entryLabel(int entry) const {
  const QString number = QString::number(entry);
  if (entry >= 10 || entry == m_descriptor.plainLabel) return number;
  return QStringLiteral("  ") + number;
}

// Collects the ids in the descriptor's order, then links each control to the one before it.
// Without radio buttons `type` stays empty and adds nothing to the chain.
void DialCodeTablePage::orderTabs() {
  std::vector<int> type;
  if (m_descriptor.type == DialCodeType::DenyAllow || m_descriptor.type == DialCodeType::LocalToll)
    type = {kFirstRadio, kSecondRadio};
  std::vector<int> entries;
  for (int entry = 1; entry <= m_descriptor.shown; ++entry) entries.push_back(entryId(entry));
  std::vector<int> order;
  const auto add = [&order](const std::vector<int>& ids) {
    order.insert(order.end(), ids.begin(), ids.end());
  };
  switch (m_descriptor.tabOrder) {
    case DialCodeTabOrder::ButtonsFirst:
      add(type);
      add({kClearAll, kSort});
      add(entries);
      break;
    case DialCodeTabOrder::SortLast:
      add(type);
      add({kClearAll});
      add(entries);
      add({kSort});
      break;
    case DialCodeTabOrder::EntriesFirst:
      add(entries);
      add({kClearAll, kSort});
      add(type);
      break;
  }
  for (std::size_t k = 1; k < order.size(); ++k)
    QWidget::setTabOrder(GetDlgItem(order[k - 1]), GetDlgItem(order[k]));
}

bool DialCodeTablePage::OnSetActive() {
  TollLevelPage::OnSetActive();
  // A move to another level leaves the focus where it is.
  if (!movingLevel())
    if (QWidget* first = GetDlgItem(entryId(1)); first != nullptr && first->isEnabled())
      first->setFocus(Qt::OtherFocusReason);
  return true;
}

// pageCodes reads the field texts, not the widgets, so this has to run first wherever freshly
// typed text must count. Without a window the fields stay as they are.
void DialCodeTablePage::readControls() {
  if (!hasWindow()) return;
  DataExchange dx(window(), true);
  DoDataExchange(dx);
}

DialCodes DialCodeTablePage::pageCodes() const {
  DialCodes codes;
  // checkEntry and storeExtra call this with the lock already held, so the mutex must let its
  // owner lock it again.
  std::lock_guard lock(databaseMutex());
  const auto copy = DialCodeStore(g_database).workingCopy(table());
  for (std::size_t s = 0; s < codes.size(); ++s) {
    if (static_cast<int>(s) < m_descriptor.shown) {
      const QString text = fieldText(m_ids[s]);
      // A text that cannot be converted is passed on as typed rather than dropped.
      codes[s] = screenToTableText(text).value_or(text.toStdString());
    } else {
      codes[s] = copy[s];
    }
  }
  return codes;
}

// Replaces every slot, also those without an edit: pageCodes later takes these from the working
// copy written here. The lock is released before the fields and widgets are updated.
void DialCodeTablePage::showCodes(const DialCodes& codes) {
  {
    std::lock_guard lock(databaseMutex());
    const auto copy = DialCodeStore(g_database).workingCopy(table());
    std::copy(codes.begin(), codes.end(), copy.begin());
  }
  for (int s = 0; s < m_descriptor.shown; ++s)
    setFieldText(m_ids[static_cast<std::size_t>(s)],
                 tableTextToScreen(codes[static_cast<std::size_t>(s)]));
  if (hasWindow()) UpdateData(false);
}

// With keepEdits the working copy stays, because it may hold slots changed by Sort or Clear All
// that no edit shows.
void DialCodeTablePage::loadExtra(bool keepEdits) {
  // Under the database lock: the slots without an entry come with the table of the level loaded.
  if (!keepEdits) DialCodeStore(g_database).loadWorkingCopy(tableOfLevel(currentItem() + 1));
}

// Called when an entry loses the focus. An invalid code is reported and blanked, the focus returns
// and the result is false. A valid code that exceeds the capacity is reported and blanked too, but
// the result is true, so the user may move on.
bool DialCodeTablePage::checkEntry(int entry) {
  const int id = entryId(entry);
  auto* edit = control<QLineEdit>(id);
  // A stored code passed over is kept as it is, whatever it holds.
  if (edit == nullptr || !typedInto(id)) return true;
  const QString shown = edit->text();
  const std::optional<std::string> text = screenToTableText(shown);
  if (!text || !validDialCode(*text, codeLengthOf(m_descriptor))) {
    AfxMessageBox(QString::fromStdString(dialCodeEntryInvalidText(entry)));
    // The widget and its field text are cleared together, so that pageCodes does not pick up the
    // refused code.
    edit->setText(QString());
    setFieldText(id, QString());
    focusField(id);
    return false;
  }
  readControls();
  bool exceeded = false;
  {
    std::lock_guard lock(databaseMutex());
    DialCodeStore store(g_database);
    // A code equal to the stored one in this slot needs no capacity count.
    if (*text == store.codes(table())[static_cast<std::size_t>(entry - 1)]) return true;
    // The slots without an entry count too: the store keeps and sends them.
    const DialCodes codes = pageCodes();
    exceeded = store.unitsInUseWith(table(), codes) > DIAL_CODE_CAPACITY_UNITS;
    // The counts stay those of the stored tables: a code is counted once it is stored.
    store.recount();
  }
  // The message waits until the lock is released: a modal box runs an event loop and would hold
  // the database for as long as it is up.
  if (exceeded) {
    AfxMessageBox(QString::fromLatin1(kDialCodeCapacityText));
    edit->setText(QString());
    setFieldText(id, QString());
  }
  return true;
}

// Sorts all slots, including those without an edit, so codes can move between the two groups. The
// page is marked as edited only if the descriptor asks for it and a shown slot has changed.
void DialCodeTablePage::OnSort() {
  readControls();
  const DialCodes before = pageCodes();
  DialCodes codes = before;
  sortDialCodes(codes);
  showCodes(codes);
  if (!m_descriptor.sortMarks) return;
  // One mark is the level's: the store writes all 100 slots.
  for (int s = 0; s < m_descriptor.shown; ++s)
    if (codes[static_cast<std::size_t>(s)] != before[static_cast<std::size_t>(s)]) {
      markEdited(m_ids[static_cast<std::size_t>(s)]);
      break;
    }
}

void DialCodeTablePage::OnClearAll() {
  showCodes(DialCodes{});
  // One mark is enough, since storeExtra writes the whole table. It is set before storing because
  // StoreToDatabase does nothing on a page without edits.
  markEdited(m_ids[0]);
  if (!m_descriptor.clearWaits) StoreToDatabase();
}

// Compares the units the page would add with those left. With a weight of 2, going from 3 stored
// codes to 5 needs 4 more units and passes if at least 4 are free. Fewer codes than stored make
// the growth negative.
bool DialCodeTablePage::checkPage() {
  if (!m_descriptor.roomCheck) return true;
  DialCodes codes = pageCodes();
  sortDialCodes(codes);
  int free = 0;
  bool fits = true;
  {
    std::lock_guard lock(databaseMutex());
    DialCodeStore store(g_database);
    const int growth =
        table().weight() * (filledDialCodes(codes) - filledDialCodes(store.codes(table())));
    free = g_dial_code_units;
    fits = growth <= free;
  }
  // The refusal comes after the lock's block, with the free count copied out while it was held.
  if (fits) return true;
  return refuse(entryId(1), QString::fromStdString(dialCodeRoomText(free)));
}

void DialCodeTablePage::storeExtra() {
  // Under the database lock, after the rows: the whole table, sorted, with its counts.
  DialCodes codes = pageCodes();
  DialCodeStore(g_database).store(table(), codes);
}

// A page without edits counts as stored. If the base class fails, the edits stay on the page. The
// reload at the end runs only once no edits are held, as it would discard them.
bool DialCodeTablePage::StoreToDatabase() {
  if (!holdsEdits()) return true;
  if (!TollLevelPage::StoreToDatabase()) return false;
  // The entries show the table as stored: sorted from entry 1 on.
  if (!holdsEdits()) FieldPage::UndoChanges();
  return true;
}

// The recount comes last and brings the unit counts back in line with the stored tables.
void DialCodeTablePage::UndoChanges() {
  TollLevelPage::UndoChanges();
  std::lock_guard lock(databaseMutex());
  DialCodeStore(g_database).recount();
}

// Both sides are sorted first because storing sorts too: a page holding 300, 200 equals a table
// holding 200, 300. The table type is compared only when the codes match and the page has radio
// buttons.
bool DialCodeTablePage::differsFromTables() {
  // Only the installer's edits are kept or dropped: codes the tables took meanwhile stay.
  if (!holdsEdits()) return false;
  readControls();
  DialCodes page = pageCodes();
  sortDialCodes(page);
  std::lock_guard lock(databaseMutex());
  DialCodes stored;
  const auto codes = DialCodeStore(g_database).codes(table());
  std::copy(codes.begin(), codes.end(), stored.begin());
  sortDialCodes(stored);
  if (page != stored) return true;
  if (m_descriptor.type != DialCodeType::DenyAllow && m_descriptor.type != DialCodeType::LocalToll)
    return false;
  const int stored_type =
      m_descriptor.family >= 0
          ? g_toll_code_table[static_cast<std::size_t>(m_descriptor.family)][table().levelIndex()]
                .table_type
          : g_cid_hnpa_exception.table_type;
  // The value of the radio pair is kept under the first button's id.
  return fieldValue(kFirstRadio) != stored_type;
}

}  // namespace qx::gui
