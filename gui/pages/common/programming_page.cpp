/*
 * Gives programming pages their default behaviour: leaving, stepping or jumping all pass through
 * StoreToDatabase() and hand its answer on unchanged, so overriding that one method changes them
 * all.
 */
#include "gui/pages/common/programming_page.h"

namespace qx::gui {

bool ProgrammingPage::StoreToDatabase() {
  if (!hasWindow() || !hasUnstoredEdits()) return true;
  if (!UpdateData(true)) return false;
  markClean();
  return true;
}

bool ProgrammingPage::OnKillActive() { return StoreToDatabase(); }

bool ProgrammingPage::OnFirst(int) { return StoreToDatabase(); }
bool ProgrammingPage::OnNext(int) { return StoreToDatabase(); }
bool ProgrammingPage::OnPrev(int) { return StoreToDatabase(); }
bool ProgrammingPage::OnGoto(int) { return StoreToDatabase(); }

void ProgrammingPage::OnCopy(int) {}
void ProgrammingPage::OnSwap(int) {}
void ProgrammingPage::OnDefault(int) {}

void ProgrammingPage::UndoChanges() {
  SetModified(false);
  // The modified state is cleared first, so the reload starts without edits; without a window
  // there are no controls to reload.
  if (hasWindow()) OnSetActive();
  emit dataClean();
}

void ProgrammingPage::markClean() {
  SetModified(false);
  emit dataClean();
}

ProgrammingPage* asProgrammingPage(PropertyPage* page) {
  return qobject_cast<ProgrammingPage*>(page);
}

}  // namespace qx::gui
