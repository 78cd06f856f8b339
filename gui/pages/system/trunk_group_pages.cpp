#include "gui/pages/system/trunk_group_pages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <mutex>
#include <vector>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/database/session_state.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr int kPositions = static_cast<int>(TRUNK_GROUP_POSITIONS);
constexpr int kLines = 8;  // order positions per grid column
constexpr const char* kGroupItems[] = {"Group 0", "Group 1", "Group 2", "Group 3", "Group 4",
                                       "Group 5", "Group 6", "Group 7", "Group 8"};
// Controls only the QX2000 shows: positions 7 to 64 and the headings of columns 2 to 8.
constexpr const char* kLargeModelOnly = "qxLargeModelOnly";

int editIdAt(int index) { return TrunkGroupOrderPage::orderEditId(index + 1); }

std::size_t rowOf(int position) { return static_cast<std::size_t>(trunkGroupOrderRow(position)); }

// The page copy keeps the positions in numeric order: position p in row p - 1.
void setPageCopyColumn(int column, const OrderPositions& positions) {
  for (std::size_t p = 0; p < positions.size(); ++p)
    g_trunk_group_order_page_copy[p][static_cast<std::size_t>(column)] = positions[p];
}
OrderPositions pageCopyColumn(int column) {
  OrderPositions positions{};
  for (std::size_t p = 0; p < positions.size(); ++p)
    positions[p] = g_trunk_group_order_page_copy[p][static_cast<std::size_t>(column)];
  return positions;
}

std::vector<FieldRow> orderFields(int column) {
  return {
      numberField(
          0, QX_INT_CELL(
                 db.g_trunk_group_order[rowOf(c.element + 1)][static_cast<std::size_t>(c.param)]))
          .repeat(kPositions)
          .ids(editIdAt)
          .withParam(column)
          .range(0, kPositions)
          .raisesPageModified(PAGE_MODIFIED_1002),
      comboField(TrunkGroupOrderPage::kGroupCombo, QX_INT_CELL(db.g_trunk_group_hidden_index))
          .items(kGroupItems)
          .showOnly(),
  };
}

class PagePrompter : public OrderPrompter {
 public:
  bool askYesNo(const std::string& text) override {
    return AfxMessageBox(QString::fromStdString(text), MB_YESNO) == IDYES;
  }
  void tell(const std::string& text) override { AfxMessageBox(QString::fromStdString(text)); }
};

}  // namespace

int TrunkGroupOrderPage::orderEditId(int position) {
  if (position <= 4) return 5604 + position;
  if (position <= 8) return 5608 + position;
  if (position <= 12) return 5600 + position;
  if (position <= 35) return 5604 + position;
  if (position <= 48) return 5605 + position;
  if (position == 49) return 5640;
  return 5604 + position;
}

int TrunkGroupOrderPage::orderLabelId(int position) {
  if (position <= 6) return 0;
  if (position <= 32) return 1263 + position;
  if (position <= 36) return 1265 + position;
  if (position <= 40) return 1266 + position;
  if (position == 41) return 1302;
  if (position <= 52) return 1265 + position;
  if (position <= 56) return 1266 + position;
  if (position == 57) return 1318;
  return 1265 + position;
}

TrunkGroupOrderPage::TrunkGroupOrderPage(int column, int dialogId)
    : FieldPage(dialogId, QStringLiteral("Group %1").arg(kTrunkGroupNumberFirst + column),
                orderFields(column), PageItem::None,
                QX_FLAG_CELL(f.g_program_received[RECEIVED_1002])),
      m_column(column) {
  waitForData({kDataCheckButton});
}

void TrunkGroupOrderPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(QStringLiteral("Trunk Group Options (1002)"), window);
  outer->addWidget(box);
  auto* inside = new QVBoxLayout(box);
  auto* grid = new QGridLayout;
  inside->addLayout(grid);
  // "Data Check" comes first in the tab order, then positions 1 to 64.
  auto* check = makeControl<QPushButton>(box, kDataCheckButton, QStringLiteral("Data Check"));
  connect(check, &QPushButton::clicked, this, &TrunkGroupOrderPage::OnDataCheck);

  const int columns = kPositions / kLines;
  // Headings: columns 2, 3 and 8 carry the template's ids; 1331 stands over column 3's trunks.
  const int orderIds[] = {0, 1296, 1330, 0, 0, 0, 0, 1332};
  const int trunkIds[] = {0, 1297, 1331, 0, 0, 0, 0, 1333};
  for (int c = 0; c < columns; ++c) {
    auto* order = orderIds[c] != 0 ? makeControl<QLabel>(box, orderIds[c], QStringLiteral("Order"))
                                   : new QLabel(QStringLiteral("Order"), box);
    auto* trunk = trunkIds[c] != 0 ? makeControl<QLabel>(box, trunkIds[c], QStringLiteral("Trunk"))
                                   : new QLabel(QStringLiteral("Trunk"), box);
    if (c > 0) {
      order->setProperty(kLargeModelOnly, true);
      trunk->setProperty(kLargeModelOnly, true);
    }
    grid->addWidget(order, 0, 2 * c, Qt::AlignRight);
    grid->addWidget(trunk, 0, 2 * c + 1, Qt::AlignHCenter);
  }
  const int editWidth = window->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12;
  QWidget* previous = check;
  for (int p = 1; p <= kPositions; ++p) {
    const int c = (p - 1) / kLines;
    const int line = (p - 1) % kLines + 1;
    const QString number = QString::number(p);
    auto* label = orderLabelId(p) != 0 ? makeControl<QLabel>(box, orderLabelId(p), number)
                                       : new QLabel(number, box);
    auto* edit = makeControl<QLineEdit>(box, orderEditId(p));
    edit->setAlignment(Qt::AlignCenter);
    edit->setFixedWidth(std::max(editWidth, edit->minimumSizeHint().width()));
    nameGridCell(edit, gridCellName(QStringLiteral("Order ") + number, QStringLiteral("Trunk")),
                 label);
    if (p > kQx1000OrderPositions) {
      label->setProperty(kLargeModelOnly, true);
      edit->setProperty(kLargeModelOnly, true);
    }
    grid->addWidget(label, line, 2 * c, Qt::AlignRight);
    grid->addWidget(edit, line, 2 * c + 1);
    installFocusCheck(edit, [this, p] { return checkOrderField(p); });
    QWidget::setTabOrder(previous, edit);
    previous = edit;
  }
  grid->setColumnStretch(2 * columns, 1);
  inside->addWidget(check, 0, Qt::AlignLeft);

  // The group list and its label exist hidden; nothing shows them.
  auto* hidden = new QHBoxLayout;
  outer->addLayout(hidden);
  auto* combo = makeControl<QComboBox>(window, kGroupCombo);
  auto* groupLabel = new QLabel(QStringLiteral("Group"), window);
  hidden->addWidget(combo);
  hidden->addWidget(groupLabel);
  hidden->addStretch();
  combo->hide();
  groupLabel->hide();
  connect(combo, &QComboBox::activated, this, &TrunkGroupOrderPage::OnSelchangeGroup);
  outer->addStretch();
}

// ---- Members ------------------------------------------------------------------------------

OrderPositions TrunkGroupOrderPage::members() const {
  OrderPositions positions{};
  for (int p = 1; p <= kPositions; ++p) {
    int value = 0;
    if (!parseInteger(fieldText(orderEditId(p)), value)) value = 0;
    positions[static_cast<std::size_t>(p - 1)] = value;
  }
  return positions;
}

void TrunkGroupOrderPage::setMembers(const OrderPositions& positions) {
  for (int p = 1; p <= kPositions; ++p)
    setFieldText(orderEditId(p), QString::number(positions[static_cast<std::size_t>(p - 1)]));
}

bool TrunkGroupOrderPage::readOrderFields() {
  for (int p = 1; p <= kPositions; ++p) {
    const int id = orderEditId(p);
    int value = 0;
    QString refusal;
    if (!parseInteger(fieldText(id), value))
      refusal = textPleaseEnterInteger();
    else if (value < 0 || value > kPositions)
      refusal = textPleaseEnterIntegerBetween(0, kPositions);
    if (refusal.isEmpty()) continue;
    AfxMessageBox(refusal, MB_ICONEXCLAMATION);
    focusField(id);
    return false;
  }
  return true;
}

// ---- Load and show ------------------------------------------------------------------------

void TrunkGroupOrderPage::loadExtra(bool) {
  for (int c = 0; c < static_cast<int>(TRUNK_GROUP_COUNT); ++c)
    setPageCopyColumn(c, orderColumn(g_trunk_group_order, c));
}

void TrunkGroupOrderPage::afterLoad() {
  if (!hasWindow()) return;
  const bool large = g_system_model.load() == MODEL_QX2000;
  for (QWidget* w : window()->findChildren<QWidget*>())
    if (w->property(kLargeModelOnly).toBool()) w->setVisible(large);
}

// ---- Checks -------------------------------------------------------------------------------

// Leaving an order field typed into: it must read as a number 0 to 64, shown plainly, and a
// trunk that another position of the page holds goes back to 0. A field only passed through
// keeps what the tables hold, a trunk held twice too.
bool TrunkGroupOrderPage::checkOrderField(int position) {
  const int id = orderEditId(position);
  if (!typedInto(id)) return true;
  auto* field = control<QLineEdit>(id);
  if (field == nullptr) return true;
  // What is no number shows the number the field held; a number past 0..64 stays to be mended.
  // The whole text must be the number, as in every number field of the program: "7x" is
  // refused, not read as 7, so that the nine group pages agree and no trunk is taken from a
  // text the installer may not have finished.
  int typed = 0;
  if (!parseInteger(field->text(), typed)) {
    AfxMessageBox(textPleaseEnterInteger(), MB_ICONEXCLAMATION);
    field->setText(fieldText(id));
    return false;
  }
  if (typed < 0 || typed > kPositions) {
    AfxMessageBox(textPleaseEnterIntegerBetween(0, kPositions), MB_ICONEXCLAMATION);
    return false;
  }
  OrderPositions shown{};
  for (int p = 1; p <= kPositions; ++p) {
    auto* edit = control<QLineEdit>(orderEditId(p));
    int value = 0;
    if (edit != nullptr && parseInteger(edit->text(), value))
      shown[static_cast<std::size_t>(p - 1)] = value;
  }
  if (duplicateAt(shown, position) == 0) {
    if (field->text() != QString::number(typed)) field->setText(QString::number(typed));
    return true;
  }
  AfxMessageBox(QString::fromLatin1(kTrunkGroupDuplicateValue));
  if (auto* edit = control<QLineEdit>(orderEditId(position))) edit->setText(QStringLiteral("0"));
  // The 0 the installer was told of is what the page now holds: it is stored like an edit.
  markEdited(orderEditId(position));
  return true;
}

DataCheckResult TrunkGroupOrderPage::runDataCheck(bool typedOnly) {
  OrderPositions positions = members();
  OrderPositionSet typed{};
  for (int p = 1; p <= kPositions; ++p)
    typed[static_cast<std::size_t>(p - 1)] = fieldEdited(orderEditId(p));
  TrunkGroupOrderTable table{};
  {
    std::lock_guard lock(databaseMutex());
    table = g_trunk_group_order;
  }
  m_checkedFrom = table;
  PagePrompter prompter;
  const DataCheckResult result = dataCheck(m_column, positions, table, g_system_model.load(),
                                           prompter, typedOnly ? &typed : nullptr);
  if (result.ownChanged) {
    setMembers(positions);
    UpdateData(false);
  }
  // What the answers cleared in other groups is the installer's word, kept even when this
  // list is refused.
  if (result.otherChanged) {
    m_otherColumns = table;
  } else {
    m_checkedFrom.reset();
    m_otherColumns.reset();
  }
  return result;
}

// Under the database lock: only the cells the Data Check changed, so that nothing the
// communication thread wrote meanwhile elsewhere is put back.
void TrunkGroupOrderPage::writeOtherColumns() {
  if (!m_otherColumns || !m_checkedFrom) return;
  for (int c = 0; c < static_cast<int>(TRUNK_GROUP_COUNT); ++c) {
    if (c == m_column) continue;
    const auto col = static_cast<std::size_t>(c);
    for (std::size_t r = 0; r < TRUNK_GROUP_POSITIONS; ++r)
      if ((*m_otherColumns)[r][col] != (*m_checkedFrom)[r][col])
        g_trunk_group_order[r][col] = (*m_otherColumns)[r][col];
    setPageCopyColumn(c, orderColumn(g_trunk_group_order, c));
  }
  g_page_modified.set(PAGE_MODIFIED_1002, 1);
  m_checkedFrom.reset();
  m_otherColumns.reset();
}

// A commit judges what the installer typed; the lists as loaded are kept.
bool TrunkGroupOrderPage::checkPage() {
  const DataCheckResult result = runDataCheck(true);
  if (!result.refused) return true;
  if (m_otherColumns) {
    std::lock_guard lock(databaseMutex());
    writeOtherColumns();
  }
  const OrderPositions positions = members();
  for (int p = 1; p <= kPositions; ++p)
    if (fieldEdited(orderEditId(p)) && duplicateAt(positions, p) != 0) {
      focusField(orderEditId(p));
      break;
    }
  return false;
}

void TrunkGroupOrderPage::storeExtra() {
  setPageCopyColumn(m_column, members());
  writeOtherColumns();
}

void TrunkGroupOrderPage::OnDataCheck() {
  if (!hasWindow() || !UpdateData(true) || !readOrderFields()) return;
  const OrderPositions before = members();
  const DataCheckResult result = runDataCheck(false);
  // The result is stored as an edit, marked on the first position the check changed: a list
  // holding a trunk twice is not compacted, so that position holds no trunk held twice.
  if (result.ownChanged) {
    const OrderPositions after = members();
    for (std::size_t p = 0; p < after.size(); ++p)
      if (after[p] != before[p]) {
        markEdited(orderEditId(static_cast<int>(p) + 1));
        break;
      }
  }
  if (m_otherColumns) {
    std::lock_guard lock(databaseMutex());
    writeOtherColumns();
  }
}

void TrunkGroupOrderPage::OnSelchangeGroup() {
  auto* combo = control<QComboBox>(kGroupCombo);
  if (combo == nullptr || combo->currentIndex() < 0) return;
  UpdateData(true);
  OrderPositions shown{};
  {
    std::lock_guard lock(databaseMutex());
    shown = pageCopyColumn(m_column);
  }
  for (int p = 1; p <= kPositions; ++p) {
    int value = 0;
    if (parseInteger(fieldText(orderEditId(p)), value))
      shown[static_cast<std::size_t>(p - 1)] = value;
  }
  bool differs = false;
  {
    std::lock_guard lock(databaseMutex());
    differs = shown != orderColumn(g_trunk_group_order, m_column);
  }
  if (differs && AfxMessageBox(QString::fromLatin1(kTrunkGroupSaveChanges),
                               MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
    std::lock_guard lock(databaseMutex());
    setPageCopyColumn(m_column, shown);
  }
  {
    std::lock_guard lock(databaseMutex());
    setMembers(pageCopyColumn(m_column));
  }
  UpdateData(false);
}

std::vector<PagePlacement> trunkGroupPlacements() {
  return {place<TrunkGroupAssignPPage>(),  place<TrunkGroupAssignPPage2>(),
          place<TrunkGroupAssignPPage3>(), place<TrunkGroupAssignPPage4>(),
          place<TrunkGroupAssignPPage5>(), place<TrunkGroupAssignPPage6>(),
          place<TrunkGroupAssignPPage7>(), place<TrunkGroupAssignPPage8>(),
          place<TrunkGroupAssignPPage9>()};
}

}  // namespace qx::gui
