#include "gui/pages/common/toll_level_page.h"

#include <algorithm>

#include "core/app/change_flags.h"
#include "core/app/session_state.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/goto_dialogs.h"
#include "gui/dialogs/copyswap/keep_changes_dialog.h"
#include "gui/framework/focus_check.h"
#include "gui/pages/common/navigation_bounds.h"

namespace qx::gui {

namespace {

bool sessionOnline() { return g_local_online.load() == 1 || g_remote_online.load() == 1; }

}  // namespace

TollLevelPage::TollLevelPage(int templateId, QString caption, std::span<const PageField> fields,
                             bool levels, FlagCell received)
    : FieldPage(templateId, std::move(caption), fields,
                levels ? PageItem::TollLevel : PageItem::None, received),
      m_levels(levels) {}

bool TollLevelPage::levelDataArrived(int levelIndex) {
  if (!sessionOnline()) return true;
  if (levelIndex < 0 || levelIndex >= static_cast<int>(TOLL_LEVEL_COUNT)) return false;
  for (std::size_t program = 0; program < qx::core::TOLL_PROGRAM_COUNT; ++program)
    if (g_toll_level_received.get(program, static_cast<std::size_t>(levelIndex)) != 1) return false;
  return true;
}

bool TollLevelPage::itemDataArrived(int item) const {
  if (!m_levels) return FieldPage::itemDataArrived(item);
  return levelDataArrived(item);
}

bool TollLevelPage::OnSetActive() {
  if (m_levels) m_level = std::clamp(g_current_toll_level.load(), 1, kLastTollLevel);
  return FieldPage::OnSetActive();
}

void TollLevelPage::showLevel(int level) {
  m_level = std::clamp(level, 1, kLastTollLevel);
  FieldPage::OnSetActive();
}

bool TollLevelPage::differsFromTables() {
  if (!holdsEdits()) return false;
  for (const PageField& f : fields())
    for (int i = 0; i < f.count; ++i)
      if (!f.displayOnly && fieldEdited(f.controlId(i), i)) return true;
  return false;
}

bool TollLevelPage::leaveLevel() {
  if (!hasWindow()) return true;
  if (!runFocusedFieldCheck(window())) return false;
  readPageControls();
  if (!keepChangesOnNavigation(differsFromTables())) {
    // No, or nothing to keep: the level shown next comes from the tables.
    SetModified(false);
    return true;
  }
  return StoreToDatabase();
}

bool TollLevelPage::OnFirst(int) {
  if (!m_levels) return true;
  if (!leaveLevel()) return false;
  showLevel(1);
  return true;
}

bool TollLevelPage::OnNext(int level) {
  if (!m_levels) return true;
  if (!leaveLevel()) return false;
  showLevel(level + 1 > kLastTollLevel ? 1 : level + 1);
  return true;
}

bool TollLevelPage::OnPrev(int level) {
  if (!m_levels) return true;
  if (!leaveLevel()) return false;
  showLevel(std::max(1, level - 1));
  return true;
}

bool TollLevelPage::OnGoto(int) {
  if (!m_levels) return true;
  if (!leaveLevel()) return false;
  // Cancel: the page stays on its level; what the keep-changes step stored stays stored.
  if (!runGotoEntry(GotoMode::Level, m_level, 1, kLastTollLevel)) return true;
  g_current_toll_level = std::clamp(g_goto_entry, 1, kLastTollLevel);
  showLevel(g_current_toll_level.load());
  return true;
}

}  // namespace qx::gui
