#pragma once
// The six pages of the Timers sheet as data: every control of programs 0401 to 0408 with the
// table cell it edits, the range it accepts and the value a refused entry takes, and when a
// page's controls are enabled online. The pages (gui/pages/system/timer_pages) are built from
// these tables; the rules here need no widget.
#include <span>
#include <vector>

#include "core/database/table_cells.h"

namespace qx::core {

// Entries of g_page_modified of the timer programs: each is the program's send request too.
enum TimerEntry : int {
  TIMER_ENTRY_0401 = 15,
  TIMER_ENTRY_0402 = 16,
  TIMER_ENTRY_0403 = 17,
  TIMER_ENTRY_0404 = 18,
  TIMER_ENTRY_0405 = 19,
  TIMER_ENTRY_0406 = 20,
  TIMER_ENTRY_0407 = 21,
  TIMER_ENTRY_0408 = 22,
};

enum class TimerControl {
  Edit,        // a visible number edit, range-checked
  HiddenEdit,  // never shown: carries its table value through every store
  HiddenCheck,
  HiddenList,
  Inert,  // a hidden edit of another page's number: tied to no table and to no flag
};

// A visible edit accepts min..max (and 0 too when `zeroAccepted`); anything else becomes
// `onError`, the field's factory default.
struct TimerRange {
  int min = 0;
  int max = 0;
  int onError = 0;
  bool zeroAccepted = false;
};

struct TimerField {
  int control;
  TimerControl kind;
  int entry;  // the g_page_modified entry its edits raise and whose store writes it
  qx::programs::IntCell cell;  // null for Inert
  TimerRange range;            // Edit only
  const char* label;
  const char* unit;
  std::span<const char* const> items = {};  // HiddenList: its items, index = stored value
};

// One group box: its fields in tab order, the first `leftRows` in the left column.
struct TimerBox {
  const char* title;
  std::span<const TimerField> fields;
  int leftRows;
};

enum class TimerEnabling {
  ByModel,   // 0401-0408 on the QX2000, 0401-0404 on the QX1000
  AllEight,  // 0401-0408 on both models; on the QX1000 never enabled
};

struct TimerPageDef {
  int dialog;
  const char* caption;
  std::span<const TimerBox> boxes;
  std::span<const TimerField> hidden;  // below the boxes, never shown
  TimerEnabling enabling;
  int focusControl;  // given the focus on activation; 0: none
};

const TimerPageDef& systemTimersPage();   // 0401, dialog 628
const TimerPageDef& trunkTimersPage();    // 0402, dialog 434
const TimerPageDef& stationTimersPage();  // 0403 and 0404, dialog 632
const TimerPageDef& t1e1TimersPage();     // 0405, dialog 806
const TimerPageDef& t1TimersPage();       // 0406, dialog 921
const TimerPageDef& e1TimersPage();       // 0407 and 0408, dialog 816
std::span<const TimerPageDef* const> timerPages();

inline constexpr const char* kTimerOutOfRange = "The value is out of range.";

bool timerAccepts(const TimerRange& range, int value);
// The value a field keeps: `value` when accepted, else the range's replacement.
int timerCorrected(const TimerRange& range, int value);

// Whether a page's controls are enabled: offline always; online once the timer programs its
// rule names have been received (g_program_received). AllEight pages are off on the QX1000.
bool timerPageEnabled(TimerEnabling rule, int model, bool online);

// Every g_page_modified entry a page's fields raise, in ascending order, without repeats.
std::vector<int> timerPageEntries(const TimerPageDef& page);

// Every field of the page: the boxes' in tab order, then the hidden ones.
template <class F>
void forEachTimerField(const TimerPageDef& page, F&& f) {
  for (const TimerBox& box : page.boxes)
    for (const TimerField& field : box.fields) f(field);
  for (const TimerField& field : page.hidden) f(field);
}

}  // namespace qx::core
