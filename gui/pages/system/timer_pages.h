#pragma once
// The six pages of the System group's Timers sheet (programs 0401 to 0408): one design of
// range-checked number fields over the tables of core/rules/system/timer_fields.
//
// A field is checked when it loses the focus: a text that is no integer gets "Please enter an
// integer." and its previous value back (the focus stays); a number outside its range gets "The
// value is out of range." and the field's factory default. The store checks the same way, so a
// value typed into the field that still has the focus never reaches the table unchecked; a
// text that is no integer refuses the store. Each program's entry of g_page_modified is raised
// by the user's edits of its fields only, and the store writes only what the user changed: the
// hidden fields go back exactly as they came.
#include "core/rules/system/timer_fields.h"
#include "gui/pages/common/field_page.h"

namespace qx::gui {

class TimerPage : public FieldPage {
  Q_OBJECT
 public:
  explicit TimerPage(const qx::core::TimerPageDef& def);

  const qx::core::TimerPageDef& definition() const { return m_def; }

 protected:
  void CreateControls(QWidget* window) override;
  bool checkPage() override;
  void afterLoad() override;

 private:
  bool checkField(const qx::core::TimerField& field);

  const qx::core::TimerPageDef& m_def;
};

class SystemTimersPPage : public TimerPage {
 public:
  SystemTimersPPage() : TimerPage(qx::core::systemTimersPage()) {}
};

class TrunkTimersPPage : public TimerPage {
 public:
  TrunkTimersPPage() : TimerPage(qx::core::trunkTimersPage()) {}
};

class ExtensionTimersPPage : public TimerPage {
 public:
  ExtensionTimersPPage() : TimerPage(qx::core::stationTimersPage()) {}
};

class TrunkT1E1CombinedTimersDialog : public TimerPage {
 public:
  TrunkT1E1CombinedTimersDialog() : TimerPage(qx::core::t1e1TimersPage()) {}
};

class TrunkT1SeparateTimersDialog : public TimerPage {
 public:
  TrunkT1SeparateTimersDialog() : TimerPage(qx::core::t1TimersPage()) {}
};

class TrunkT1E1SeparateTimersDialog : public TimerPage {
 public:
  TrunkT1E1SeparateTimersDialog() : TimerPage(qx::core::e1TimersPage()) {}
};

}  // namespace qx::gui
