#pragma once
// A main dialog whose workspace shows small test pages under the group table's class names, so
// that the groups, sheets and dispatch can be driven before (and independently of) the real
// pages. Each page records what the workspace asked of it.
#include <QAbstractButton>
#include <QLineEdit>
#include <QStringList>
#include <QTabBar>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/database/comm_state.h"
#include "core/database/session_state.h"
#include "core/link/link_state.h"
#include "core/session/session_service.h"
#include "gui/dialogs/copyswap/copy_swap_state.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/common/programming_page.h"
#include "gui/shell/bridge/comm_bridge.h"
#include "gui/shell/workspace/group_table.h"
#include "gui/shell/workspace/workspace.h"
#include "tests/gui/support/main_dialog_fixture.h"

namespace qx::test {

// One edit (control 1000) whose user edits mark the page modified and may raise change flags,
// as a real page's edit handlers do. The store writes "stored" entries into the shared log.
class TestPage : public qx::gui::ProgrammingPage {
 public:
  TestPage(std::string name, const QString& caption, QStringList* log)
      : ProgrammingPage(100, caption), m_name(std::move(name)), m_log(log) {}
  TestPage(std::string name, QStringList* log) : TestPage(std::move(name), QString(), log) {}

  const std::string& name() const { return m_name; }
  bool refuseStore = false;
  bool keepOnLeave = false;        // leaving the page keeps its edits unstored
  std::function<void()> onEdit;    // flags the edit raises
  std::function<int(int)> moveTo;  // navigation: the item the page moves to (none: stays)
  int loads = 0;

  // The user types into the page.
  void edit(const QString& text) {
    auto* e = control<QLineEdit>(1000);
    e->setText(text);
    emit e->textEdited(text);
  }
  QString text() const {
    auto* e = control<QLineEdit>(1000);
    return e != nullptr ? e->text() : QString();
  }

  bool OnSetActive() override {
    ++loads;
    record("load");
    if (hasWindow()) control<QLineEdit>(1000)->setText(QString());
    markClean();
    return true;
  }
  bool StoreToDatabase() override {
    if (!hasUnstoredEdits()) return true;
    if (refuseStore) {
      record("refused");
      return false;
    }
    record("stored");
    markClean();
    return true;
  }
  bool OnKillActive() override {
    record("kill");
    return keepOnLeave || StoreToDatabase();
  }
  bool OnFirst(int item) override { return move("first", item); }
  bool OnNext(int item) override { return move("next", item); }
  bool OnPrev(int item) override { return move("prev", item); }
  bool OnGoto(int item) override { return move("goto", item); }
  void OnCopy(int item) override { record("copy " + std::to_string(item)); }
  void OnSwap(int item) override { record("swap " + std::to_string(item)); }
  void OnDefault(int item) override { record("default " + std::to_string(item)); }
  void UndoChanges() override {
    record("undo");
    ProgrammingPage::UndoChanges();
  }
  bool InitializeSlots() override {
    record("init slots");
    return true;
  }
  bool SyncSystemCardTypes() override {
    record("sync cards");
    return true;
  }

 protected:
  void CreateControls(QWidget* window) override {
    auto* layout = new QVBoxLayout(window);
    auto* e = qx::gui::makeControl<QLineEdit>(window, 1000);
    layout->addWidget(e);
    connect(e, &QLineEdit::textEdited, this, [this] {
      SetModified(true);
      if (onEdit) onEdit();
    });
  }

 private:
  bool move(const std::string& what, int item) {
    record(what + " " + std::to_string(item));
    if (!StoreToDatabase()) return false;
    if (moveTo) {
      const int to = moveTo(item);
      if (what == "goto") qx::gui::g_goto_station = to;
    }
    return true;
  }
  void record(const std::string& what) {
    if (m_log != nullptr) m_log->append(QString::fromStdString(m_name + ": " + what));
  }

  std::string m_name;
  QStringList* m_log;
};

struct WorkspaceFixture {
  QStringList log;
  std::map<std::string, std::unique_ptr<TestPage>> pages;  // outlive the dialog's sheets
  MainDialogFixture main;
  qx::gui::Workspace* ws = nullptr;

  // Every class the sheets place gets a test page, with the caption of the class.
  explicit WorkspaceFixture(int model = MODEL_QX2000, bool offline = true) {
    ws = qx::gui::Workspace::of(*main.dlg);
    ws->setWaitingDelayScale(0);
    for (const qx::gui::SheetDef& sheet : qx::gui::sheetTable()) {
      for (const qx::gui::PagePlacement& p : sheet.pages) {
        const std::string& name = p.className();
        if (pages.count(name) != 0) continue;
        auto page = std::make_unique<TestPage>(name, main.dlg->pages().find(name)->caption(), &log);
        ws->setPageOverride(name, page.get());
        pages[name] = std::move(page);
      }
    }
    // What the thread and the link share with the workspace, as a fresh start has it.
    g_vm_ports_in_navigation = 0;
    g_system_stage_due = 0;
    // No copy or swap waits, no group waits, nothing is asked for.
    qx::session::g_session_control.reset();
    g_stage_chained.fill(0);
    g_stage_done.fill(0);
    g_station_fetched.fill(0);
    g_trunk_fetched.fill(0);
    g_system_model = model;
    startSession(offline ? qx::session::SessionMode::Offline : qx::session::SessionMode::Local);
  }
  ~WorkspaceFixture() {
    main.dlg.reset();
    qx::gui::g_workspace = qx::gui::WorkspaceState{};
  }

  qx::gui::CProgrammingMainDlg& dlg() { return *main.dlg; }
  TestPage& page(const std::string& name) { return *pages.at(name); }

  // The class of the page the shown sheet has active, or "" without one.
  std::string activeName() const {
    auto* p = dynamic_cast<TestPage*>(ws->activePage());
    return p != nullptr ? p->name() : std::string();
  }
  QStringList tabs() const {
    QStringList out;
    for (qx::gui::PropertyPage* p : ws->shownPages()) out << p->caption();
    return out;
  }
  // Shows a page of the shown sheet as a tab click does.
  void showTab(const std::string& name) {
    qx::gui::PropertySheet* sheet = ws->shownSheet();
    const int index = sheet->GetPageIndex(pages.at(name).get());
    sheet->tabBar()->setCurrentIndex(index);
  }
  void command(int id) { main.dlg->OnCommand(id); }
  // A message of the communication thread, handled as the queued call from the thread runs it;
  // the thread reports a deferred command before it posts for it.
  void post(qx::session::CommMessage message) {
    if (message == qx::session::WM_COMM_PENDING_OP)
      qx::session::SessionService(qx::session::g_session_control).reportDeferred();
    qx::gui::CommBridge::of(*main.dlg)->handle(message);
  }
  bool shown(int id) { return !main.dlg->GetDlgItem(id)->isHidden(); }
  bool enabled(int id) { return main.dlg->GetDlgItem(id)->isEnabled(); }
  void clearLog() { log.clear(); }
};

}  // namespace qx::test
