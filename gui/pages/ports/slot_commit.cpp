// The checks of a slot page: each port field as the installer leaves it, and the one commit that
// corrects, refuses or writes the page's column before Save, Send, a tab change or leaving the
// Ports group. The rules are core/app/slot_commit's.
#include "core/app/slot_commit.h"

#include <QLineEdit>

#include "gui/framework/ui_seam.h"
#include "gui/pages/ports/slot_page.h"

namespace qx::gui {

using namespace qx::core;

namespace {

QString latin1(const std::string& text) { return QString::fromLatin1(text.c_str()); }

int portFieldId(int field) {
  if (field < kSlotStationCircuits) return stationFirstId(field);
  if (field < SLOT_TRUNK_FIELD_FIRST) return stationSecondId(field - kSlotStationCircuits);
  return trunkPortId(field - SLOT_TRUNK_FIELD_FIRST);
}

// A duplicate shows "UND" while its message is up; the other messages come first.
void correct(PropertyPage& page, std::string& text, const SlotFieldCorrection& c) {
  if (c.resetBeforeMessage) {
    text = c.text;
    page.UpdateData(false);
    AfxMessageBox(QString::fromLatin1(c.message));
  } else {
    AfxMessageBox(QString::fromLatin1(c.message));
    text = c.text;
    page.UpdateData(false);
  }
}

// A field's check judges what was typed into it: a stored number only passed through (one that
// another slot holds too, one outside the range) stands as it is.
bool typedInto(const PropertyPage& page, int id) {
  auto* edit = page.control<QLineEdit>(id);
  return edit == nullptr || edit->isModified();
}

}  // namespace

bool SlotPageBase::checkStationField(int row) {
  if (!typedInto(*this, row < kSlotStationCircuits ? stationFirstId(row)
                                                   : stationSecondId(row - kSlotStationCircuits)))
    return true;
  UpdateData(true);
  const auto c = qx::core::checkStationField(g_database, m_copy, row);
  if (!c) return true;
  correct(*this, m_copy.station[static_cast<std::size_t>(row)], *c);
  userEdited(stationFlag());
  return true;
}

bool SlotPageBase::checkTrunkField(int circuit) {
  if (!typedInto(*this, trunkPortId(circuit))) return true;
  UpdateData(true);
  const auto c = qx::core::checkTrunkField(m_copy, circuit);
  if (!c) return true;
  correct(*this, m_copy.trunk[static_cast<std::size_t>(circuit)], *c);
  userEdited(trunkFlag());
  return true;
}

// Save, Send, a tab change and leaving the group alike: a refusal writes nothing and keeps the
// page with its message and the field to mend. A page without edits writes nothing: its copy
// may have been overtaken since it was loaded (a received slot program, a swap from another
// slot page).
bool SlotPageBase::StoreToDatabase() {
  if (!hasWindow() || !isModified()) return true;
  if (!UpdateData(true)) return false;
  const SlotCommitResult r = commitSlot(g_database, m_copy);
  if (!r.message.empty()) AfxMessageBox(latin1(r.message));
  UpdateData(false);
  if (!r.ok()) {
    if (r.field >= 0)
      if (QWidget* edit = GetDlgItem(portFieldId(r.field))) edit->setFocus(Qt::OtherFocusReason);
    return false;
  }
  markClean();
  return true;
}

bool SlotPageBase::OnKillActive() { return StoreToDatabase(); }

}  // namespace qx::gui
