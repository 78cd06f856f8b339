#pragma once
// The main dialog's side of the utilities and of Send and Receive-all, scripted: the answers to
// each question, the choices in each dialog, and a record of everything shown.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/session/online_utilities.h"
#include "core/session/send_commands.h"

namespace qx::test {

class ScriptedDialog final : public qx::session::UtilityHooks,
                             public qx::session::SendCommandHooks {
 public:
  std::deque<bool> okCancel;                    // OK/Cancel questions; none left: Cancel
  std::deque<bool> yesNo;                       // Yes/No questions; none left: No
  std::deque<qx::session::Answer> yesNoCancel;  // none left: Cancel
  std::optional<int> region = REGION_US;
  std::optional<int> station = 1;
  int slotChoice = qx::session::SLOT_CONFLICT_PROGRAM;
  std::optional<qx::core::ProgramSelectFlags> selection;
  std::function<bool()> sendPassWait;       // empty: the pass counts as ended
  std::function<void()> whileSlotDialogUp;  // the installer takes his time to choose

  std::vector<std::string> questions, messages;
  std::vector<std::pair<int, std::string>> panes;
  std::vector<int> tollGroupsShown;
  int undos = 0, closes = 0, portsReopened = 0, slotDialogs = 0, selections = 0;

  bool askOkCancel(const std::string& text) override {
    questions.push_back(text);
    return take(okCancel, false);
  }
  bool askYesNo(const std::string& text) override {
    questions.push_back(text);
    return take(yesNo, false);
  }
  qx::session::Answer askYesNoCancel(const std::string& text) override {
    questions.push_back(text);
    return take(yesNoCancel, qx::session::Answer::Cancel);
  }
  void showMessage(const std::string& text) override { messages.push_back(text); }
  void setStatusPane(int pane, const std::string& text) override { panes.emplace_back(pane, text); }
  void systemRestarted() override { ++closes; }
  std::optional<int> selectTollRegion(int) override { return region; }
  void showTollRestrictionGroup(int r) override { tollGroupsShown.push_back(r); }
  void undo() override { ++undos; }
  std::optional<int> chooseStationPort() override { return station; }
  int slotConflictChoice() override {
    ++slotDialogs;
    if (whileSlotDialogUp) whileSlotDialogUp();
    return slotChoice;
  }
  void reopenPortsGroup() override { ++portsReopened; }
  std::optional<qx::core::ProgramSelectFlags> selectPrograms(
      const qx::core::ProgramSelectFlags&) override {
    ++selections;
    return selection;
  }
  bool waitForSendPass() override { return sendPassWait ? sendPassWait() : true; }

  std::string lastPane(int pane) const {
    for (auto it = panes.rbegin(); it != panes.rend(); ++it)
      if (it->first == pane) return it->second;
    return {};
  }

 private:
  template <class T>
  static T take(std::deque<T>& answers, T otherwise) {
    if (answers.empty()) return otherwise;
    T a = answers.front();
    answers.pop_front();
    return a;
  }
};

}  // namespace qx::test
