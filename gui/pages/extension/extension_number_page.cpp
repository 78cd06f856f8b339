#include "gui/pages/extension/extension_number_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <mutex>

#include "core/app/session_state.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

using qx::core::NumberKind;

ExtensionNumberPage::ExtensionNumberPage(int templateId, QString caption,
                                         const ExtensionNumberRows& rows)
    : ProgrammingPage(templateId, std::move(caption)),
      m_ext_number(static_cast<std::size_t>(rows.rows)),
      m_rows(rows),
      m_loaded_number(static_cast<std::size_t>(rows.rows)) {
  qx::core::registerEnteredNumbers(this);
}

ExtensionNumberPage::~ExtensionNumberPage() { qx::core::unregisterEnteredNumbers(this); }

qx::core::Text* ExtensionNumberPage::tableEntry(int row) const {
  const auto i = static_cast<std::size_t>(m_rows.firstNumber - 1 + row);
  return m_rows.kind == NumberKind::RingGroup ? &g_ring_group_master_ext[i]
                                              : &g_station_ext_number[i];
}

void ExtensionNumberPage::load() {
  // Edits that someone else has dropped (their page-modified entry cleared) are not shown again.
  if (g_page_modified.get(m_rows.pageModifiedEntry) == 0) SetModified(false);
  if (holdsEdits()) return;
  {
    std::lock_guard lock(qx::core::databaseMutex());
    for (int r = 0; r < m_rows.rows; ++r) {
      const auto i = static_cast<std::size_t>(r);
      m_loaded_number[i] = QString::fromStdString(*tableEntry(r));
      m_ext_number[i] = m_loaded_number[i];
    }
    loadOtherMembers();
  }
  markClean();
}

bool ExtensionNumberPage::OnInitDialog() {
  load();
  UpdateData(false);
  return true;
}

bool ExtensionNumberPage::OnSetActive() {
  load();
  applyEnabling();
  UpdateData(false);
  focusNumber(0);
  return true;
}

bool ExtensionNumberPage::OnKillActive() {
  if (!holdsEdits()) return PropertyPage::OnKillActive();
  return checkAndStore();
}

bool ExtensionNumberPage::StoreToDatabase() {
  if (!holdsEdits()) return true;
  return checkAndStore();
}

void ExtensionNumberPage::UndoChanges() {
  SetModified(false);
  load();
  UpdateData(false);
}

void ExtensionNumberPage::overlayEntered(qx::core::NumberSpace& space) const {
  if (!holdsEdits()) return;
  for (int r = 0; r < m_rows.rows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    if (m_ext_number[i] == m_loaded_number[i]) continue;
    if (auto* entry = space.entry(m_rows.kind, m_rows.firstNumber + r))
      *entry = m_ext_number[i].toStdString();
  }
}

bool ExtensionNumberPage::checkAndStore() {
  if (!UpdateData(true)) return false;

  for (int r = 0; r < m_rows.rows; ++r) {
    auto& number = m_ext_number[static_cast<std::size_t>(r)];
    if (qx::core::isValidExtensionNumber(number.toStdString())) continue;
    number = QString::fromUtf8(qx::core::kExtensionUnd.data(),
                               static_cast<qsizetype>(qx::core::kExtensionUnd.size()));
    UpdateData(false);
    focusNumber(r);
    const int n = m_rows.firstNumber + r;
    AfxMessageBox(QString::fromStdString(m_rows.kind == NumberKind::RingGroup
                                             ? qx::core::invalidRingGroupMessage(n)
                                             : qx::core::invalidPortMessage(n)));
    return false;
  }

  const auto space = qx::core::currentNumberSpace(g_system_model.load());
  const auto others = m_rows.kind == NumberKind::RingGroup
                          ? std::span<const NumberKind>(qx::core::kRingGroupSearchOthers)
                          : std::span<const NumberKind>(qx::core::kStationSearchOthers);
  const qx::core::NumberRange scope{m_rows.kind, m_rows.firstNumber,
                                    m_rows.firstNumber + m_rows.rows - 1};
  const auto pair = qx::core::findDuplicate(space, m_rows.kind, others, scope);
  g_ext_duplicates_found.set(m_rows.duplicatesEntry, pair ? 1 : 0);
  if (pair) {
    AfxMessageBox(QString::fromStdString(qx::core::duplicateMessage(*pair, m_rows.wording)));
    return false;
  }

  {
    std::lock_guard lock(qx::core::databaseMutex());
    for (int r = 0; r < m_rows.rows; ++r) {
      const auto i = static_cast<std::size_t>(r);
      if (m_ext_number[i] == m_loaded_number[i]) continue;
      *tableEntry(r) = m_ext_number[i].toStdString();
      m_loaded_number[i] = m_ext_number[i];
    }
    storeOtherMembers();
  }
  // What was stored is to be sent, whoever cleared the entry since the first keystroke.
  g_page_modified.set(m_rows.pageModifiedEntry, 1);
  markClean();
  return true;
}

void ExtensionNumberPage::focusNumber(int row) {
  if (auto* edit = control<QLineEdit>(numberEditId(row))) {
    edit->setFocus();
    edit->selectAll();
  }
}

void ExtensionNumberPage::markEdited() {
  SetModified(true);
  g_page_modified.set(m_rows.pageModifiedEntry, 1);
}

void ExtensionNumberPage::watchEdits(QLineEdit* edit) {
  connect(edit, &QLineEdit::textEdited, this, [this] { markEdited(); });
}

void ExtensionNumberPage::watchSelection(QComboBox* combo) {
  connect(combo, &QComboBox::activated, this, [this] { markEdited(); });
}

}  // namespace qx::gui
