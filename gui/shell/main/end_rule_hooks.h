#pragma once
// The window's side of the end of a session (core/session/end_rule.h): its questions go
// through the message box seam, its file dialog and send through the shell's hooks. Close, Exit,
// File New and Open all end a session through it.
#include "core/session/end_rule.h"

namespace qx::gui {

class CProgrammingMainDlg;

class WindowEndHooks final : public qx::session::EndOfSessionHooks {
 public:
  explicit WindowEndHooks(CProgrammingMainDlg& dlg) : m_dlg(dlg) {}

  bool changesPending() override;
  qx::session::Answer ask(const std::string& text) override;
  bool saveToFile() override;
  bool sendChanges() override;
  bool waitForSend() override;
  bool changesInFile() override;

 private:
  CProgrammingMainDlg& m_dlg;
};

}  // namespace qx::gui
