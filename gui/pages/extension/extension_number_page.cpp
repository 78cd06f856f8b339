/*
 * Base for pages that edit one kind of extension number, one row per number. The rows passed to
 * the constructor choose the number table, the range, the flags and the wording; numbersField
 * turns them into a field with its own validity check. The page is registered as a source of
 * entered numbers for its whole life, and overlayEntered lays its unsaved edits over a number
 * space. checkPage then looks for duplicates across number kinds, and a derived page builds on its
 * result.
 */
#include "gui/pages/extension/extension_number_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/database/session_state.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

using qx::core::NumberKind;

ExtensionNumberPage::ExtensionNumberPage(int templateId, QString caption,
                                         const ExtensionNumberRows& rows,
                                         std::span<const FieldRow> fields)
    : FieldPage(templateId, std::move(caption), fields), m_rows(rows) {
  qx::core::registerEnteredNumbers(this);
}

// Balances the constructor's registration; a pointer left registered would outlive the page.
ExtensionNumberPage::~ExtensionNumberPage() { qx::core::unregisterEnteredNumbers(this); }

namespace {

constexpr int kNumberDigits = 5;  // the widest extension number, with room to spare
constexpr int kNameChars = 15;    // the names the rows show

// The number table of a kind; a port (a trunk is a port too), a ring group and a hunt group
// word the refusal of a bad number each their own way.
FieldRow numberCellField(NumberKind kind) {
  // Elements count from 0 but the message names ports from 1, so element 0 is reported as port 1.
  const RefusalText portMessage =
      +[](const Cell& c) { return qx::core::invalidPortMessage(c.element + 1); };
  switch (kind) {
    case NumberKind::RingGroup:
      return editField(0, QX_TEXT_CELL(db.g_ring_group_master_ext[c.element]))
          .message(+[](const Cell& c) { return qx::core::invalidRingGroupMessage(c.element + 1); });
    case NumberKind::Trunk:
      return editField(0, QX_TEXT_CELL(db.g_trunk_ext_number[c.element])).message(portMessage);
    case NumberKind::Acd:
      return editField(0, QX_TEXT_CELL(db.g_acd_master_ext[c.element])).message(+[](const Cell& c) {
        return qx::core::invalidHuntGroupMessage(c.element + 1);
      });
    // Station leaves the switch for the return below, which also gives a kind outside the enum a
    // field instead of running off the end.
    case NumberKind::Station:
      break;
  }
  return editField(0, QX_TEXT_CELL(db.g_station_ext_number[c.element])).message(portMessage);
}

}  // namespace

FieldRow ExtensionNumberPage::numbersField(const ExtensionNumberRows& rows, ControlIdOf numberIds) {
  // The table starts at element 0 and numbers at 1, hence the minus one: with firstNumber 25 the
  // first row is element 24.
  return numberCellField(rows.kind)
      .repeat(rows.rows, 1, rows.firstNumber - 1)
      .ids(numberIds)
      .valid(+[](const std::string& text) { return qx::core::isValidExtensionNumber(text); })
      .onError(qx::core::kExtensionUnd.data())
      .raisesPageModified(rows.pageModifiedEntry);
}

bool ExtensionNumberPage::OnSetActive() {
  FieldPage::OnSetActive();
  focusField(numberEditId(0));
  return true;
}

void ExtensionNumberPage::overlayEntered(qx::core::NumberSpace& space) const {
  if (!holdsEdits()) return;
  for (int r = 0; r < m_rows.rows; ++r) {
    const int id = numberEditId(r);
    // Untouched rows are skipped so that they don't overwrite what the space already holds.
    if (!fieldEdited(id)) continue;
    // Row 2 of a page starting at 25 goes to entry 27. A number without an entry is passed over,
    // and text that can't be converted is laid over as empty.
    if (auto* entry = space.entry(m_rows.kind, m_rows.firstNumber + r))
      *entry = screenToTableText(fieldText(id)).value_or(std::string());
  }
}

bool ExtensionNumberPage::checkPage() {
  const auto space = qx::core::currentNumberSpace(g_system_model.load());
  const auto others = qx::core::searchOthers(m_rows.kind);
  // Both ends are inclusive: 8 rows from 1 give the range 1 to 8.
  const qx::core::NumberRange scope{m_rows.kind, m_rows.firstNumber,
                                    m_rows.firstNumber + m_rows.rows - 1};
  const auto pair = qx::core::findDuplicate(space, m_rows.kind, others, scope);
  // Written on both outcomes, so a pass clears the flag an earlier duplicate set.
  g_ext_duplicates_found.set(m_rows.duplicatesEntry, pair ? 1 : 0);
  if (!pair) return true;
  AfxMessageBox(QString::fromStdString(qx::core::duplicateMessage(*pair, m_rows.wording)));
  return false;
}

void ExtensionNumberPage::createNumberNameRows(QWidget* window, const NumberNameLayout& layout) {
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(QString::fromUtf8(layout.groupTitle), window);
  outer->addWidget(box);
  outer->addStretch();
  auto* grid = new QGridLayout(box);
  grid->setHorizontalSpacing(6);

  // Rounds up, so a partly filled column still counts: 24 rows at 10 per column give 33 / 10 = 3.
  // rowsPerColumn must not be zero.
  const int columns = (layout.rows + layout.rowsPerColumn - 1) / layout.rowsPerColumn;
  const auto itemName = [&](int r) {
    return QString::fromUtf8(layout.itemHeading) + QLatin1Char(' ') +
           QString::number(layout.firstNumber + r);
  };
  for (int c = 0; c < columns; ++c) {
    // Each block takes four grid columns: item, number, name and a gap, which the last block goes
    // without.
    const int base = 4 * c;
    grid->addWidget(new QLabel(QString::fromUtf8(layout.itemHeading), box), 0, base,
                    Qt::AlignRight);
    grid->addWidget(new QLabel(QString::fromUtf8(layout.numberHeading), box), 0, base + 1,
                    Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Name"), box), 0, base + 2);
    if (c + 1 < columns) grid->setColumnMinimumWidth(base + 3, 16);
  }

  // Created in the order the focus moves: every number edit by row, then every name edit.
  for (int r = 0; r < layout.rows; ++r) {
    // Grid row 0 holds the headings. With 10 rows per column, r = 13 lands in grid row 4 of the
    // block starting at column 4.
    const int gridRow = 1 + r % layout.rowsPerColumn;
    const int base = 4 * (r / layout.rowsPerColumn);
    auto* label = new QLabel(QString::number(layout.firstNumber + r), box);
    grid->addWidget(label, gridRow, base, Qt::AlignRight);
    auto* number = makeControl<QLineEdit>(box, layout.numberId(r));
    number->setAlignment(Qt::AlignHCenter);
    fitEditToText(number, digitSample(kNumberDigits));
    nameGridCell(number, gridCellName(itemName(r), QString::fromUtf8(layout.numberHeading)), label);
    grid->addWidget(number, gridRow, base + 1);
  }
  using Names = NumberNameLayout::Names;
  for (int r = 0; r < layout.rows; ++r) {
    auto* name = makeControl<QLineEdit>(box, layout.nameId(r));
    fitEditToText(name, letterSample(kNameChars));
    nameGridCell(name, gridCellName(itemName(r), QStringLiteral("Name")));
    if (layout.names != Names::Editable) {
      name->setReadOnly(true);
      // Only this mode drops out of the tab order and ignores clicks; another read-only mode can
      // still take the focus.
      if (layout.names == Names::ReadOnly) name->setFocusPolicy(Qt::NoFocus);
    }
    grid->addWidget(name, 1 + r % layout.rowsPerColumn, 4 * (r / layout.rowsPerColumn) + 2);
  }
}

}  // namespace qx::gui
