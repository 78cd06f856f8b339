#include "gui/pages/extension/extension_number_page.h"

#include <QLineEdit>

#include "core/app/session_state.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

using qx::core::NumberKind;

ExtensionNumberPage::ExtensionNumberPage(int templateId, QString caption,
                                         const ExtensionNumberRows& rows,
                                         std::span<const PageField> fields)
    : FieldPage(templateId, std::move(caption), fields), m_rows(rows) {
  qx::core::registerEnteredNumbers(this);
}

ExtensionNumberPage::~ExtensionNumberPage() { qx::core::unregisterEnteredNumbers(this); }

PageField ExtensionNumberPage::numbersField(const ExtensionNumberRows& rows,
                                            ControlIdOf numberIds) {
  PageField f =
      editField(0, QX_TEXT_CELL(db.g_station_ext_number[c.element])).message(+[](const Cell& c) {
        return qx::core::invalidPortMessage(c.element + 1);
      });
  if (rows.kind == NumberKind::RingGroup) {
    f = editField(0, QX_TEXT_CELL(db.g_ring_group_master_ext[c.element]))
            .message(
                +[](const Cell& c) { return qx::core::invalidRingGroupMessage(c.element + 1); });
  } else if (rows.kind == NumberKind::Acd) {
    f = editField(0, QX_TEXT_CELL(db.g_acd_master_ext[c.element])).message(+[](const Cell& c) {
      return qx::core::invalidHuntGroupMessage(c.element + 1);
    });
  }
  return f.repeat(rows.rows, 1, rows.firstNumber - 1)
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
    if (!fieldEdited(id)) continue;
    if (auto* entry = space.entry(m_rows.kind, m_rows.firstNumber + r))
      *entry = screenToTableText(fieldText(id)).value_or(std::string());
  }
}

bool ExtensionNumberPage::checkPage() {
  const auto space = qx::core::currentNumberSpace(g_system_model.load());
  const auto others = m_rows.kind == NumberKind::RingGroup
                          ? std::span<const NumberKind>(qx::core::kRingGroupSearchOthers)
                      : m_rows.kind == NumberKind::Acd
                          ? std::span<const NumberKind>(qx::core::kAcdSearchOthers)
                          : std::span<const NumberKind>(qx::core::kStationSearchOthers);
  const qx::core::NumberRange scope{m_rows.kind, m_rows.firstNumber,
                                    m_rows.firstNumber + m_rows.rows - 1};
  const auto pair = qx::core::findDuplicate(space, m_rows.kind, others, scope);
  g_ext_duplicates_found.set(m_rows.duplicatesEntry, pair ? 1 : 0);
  if (!pair) return true;
  AfxMessageBox(QString::fromStdString(qx::core::duplicateMessage(*pair, m_rows.wording)));
  return false;
}

}  // namespace qx::gui
