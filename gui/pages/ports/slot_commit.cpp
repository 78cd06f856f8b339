// The commit of a slot page: the one that corrects, refuses or writes the page's column before
// Save, Send, a tab change or leaving the Ports group. The rules are
// core/rules/ports/slot_commit's.
#include "core/rules/ports/slot_commit.h"

#include "gui/framework/data_exchange.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/ports/slot_page.h"

namespace qx::gui {

using namespace qx::core;

// The rows are in the copy. A refusal writes nothing and keeps the page with its message and
// the field to mend; the commit's corrections show either way.
bool SlotPageBase::refuseChannels() {
  if (!m_traits.hasTrunkSide ||
      (m_copy.t1e1.channels >= 0 && m_copy.t1e1.channels <= T1E1_CHANNELS_MAX))
    return false;
  refuse(IDC_T1E1_CHANNELS, textPleaseEnterIntegerBetween(0, T1E1_CHANNELS_MAX));
  return true;
}

bool SlotPageBase::commitRows() {
  if (refuseChannels()) return false;
  const SlotCommitResult r = commitSlot(g_database, m_copy);
  if (!r.message.empty()) AfxMessageBox(QString::fromLatin1(r.message.c_str()));
  reloadRows();
  if (r.ok()) return true;
  if (r.field >= 0) focusField(portFieldId(r.field));
  return false;
}

}  // namespace qx::gui
