#pragma once
// The program's main window: menu, toolbar and group buttons, the workspace's top row, the
// status bar with its progress bar, and one object of every programming page for the whole run.
#include <QHash>
#include <QString>
#include <array>
#include <memory>
#include <span>

#include "core/database/secret_store.h"
#include "gui/framework/dialog.h"
#include "gui/framework/page_registry.h"
#include "gui/shell/main/shell_services.h"

class QAction;
class QMenuBar;
class QProgressBar;
class QAbstractButton;

namespace qx::gui {

class CEditEx;
class MainStatusBar;

// The transfer progress bar that lies over status pane 2.
inline QProgressBar* g_progress_bar_2 = nullptr;
// Set by File Exit just before the dialog ends; until then OnOK does nothing.
inline int g_exit_confirmed = 0;
// No group sheet has been shown since the dialog initialised.
inline int g_no_group_shown = 0;

inline constexpr int IDM_ABOUTBOX = 0x0010;
inline constexpr int kStatusBarId = 32500;

// Window titles.
QString titleNoSession();
QString titleOffline();

// The programming manual: QX_MANUAL, or the PDF beside the program.
QString manualPath();

// Right edges of the four status panes for a dialog of the given outer width.
std::array<int, 4> statusPaneEdges(int outerWidth);

class CProgrammingMainDlg : public Dialog {
  Q_OBJECT
 public:
  explicit CProgrammingMainDlg(QWidget* parent = nullptr);
  ~CProgrammingMainDlg() override;

  ShellServices& services() { return m_services; }
  // The store of the remembered password; none keeps nothing.
  void setSecretStore(qx::core::SecretStore* store) { m_secretStore = store; }
  qx::core::SecretStore& secretStore() { return m_secretStore ? *m_secretStore : m_noStore; }
  // Where the group sheets are shown.
  QWidget* workArea() const { return GetDlgItem(5718); }
  PageSet& pages() { return m_pages; }

  // Exchanged members.
  QString m_strSoftwareVersion = "UNKNOWN";
  QString m_strSystemModel;
  int m_nTrunk = 1;
  int m_nSystemBin = 200;
  int m_nBin = 1;
  QString m_strExtension;
  int m_nStation = 1;
  QString m_strLevel;
  int m_nStationOrExt = 0;
  int m_nTrunkRadio = 0;
  std::array<QString, 4> m_strHeader;

  // Runs a command as its menu item or button does.
  void OnCommand(int id);
  // The shown group's pages, the focused field's check first, into the tables; false when a
  // page refused its entries (it stays shown with its message).
  bool commitShownPages();
  static bool dataMayLeave(int id);
  void OnSysCommand(int id);

  // Menu and toolbar states.
  void UpdateMenuOffline();
  void UpdateMenuOnline();
  void UpdateMenuFileOpen();
  void UpdateToolbarState();
  void OnCommTollMenu();

  void OnFileNew();
  void OnFileExit();
  // One more of a count of work under way, for as long as it lives.
  class Holding {
   public:
    explicit Holding(int& count) : m_count(count) { ++m_count; }
    ~Holding() { --m_count; }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

   private:
    int& m_count;
  };
  // An end of the session is under way: a Close or an Exit, from its first wait or question to
  // the end on the line. A notice that the line went then starts no end of its own: the system is
  // marked gone, and the end in hand offers the changes for a file only.
  bool endUnderWay() const { return m_endsUnderWay > 0 || m_exitWaiting; }
  // Held by Close and Exit for as long as they run.
  struct EndUnderWay : Holding {
    explicit EndUnderWay(CProgrammingMainDlg& dlg) : Holding(dlg.m_endsUnderWay) {}
  };
  // A command is running (from the menu, a button or the thread's dispatch of a deferred one),
  // its boxes perhaps up. A notice that the system has gone then waits for it: the command's
  // further steps find the system gone, and the end that the notice brings runs once the command
  // has returned, never inside it.
  bool commandUnderWay() const { return m_commandsUnderWay > 0; }
  void endOnceCommandReturned() { m_systemGoneDue = true; }
  // Once no command is under way: the end a notice left to it.
  void endIfSystemWentDuringCommand();
  struct CommandUnderWay : Holding {
    explicit CommandUnderWay(CProgrammingMainDlg& dlg) : Holding(dlg.m_commandsUnderWay) {}
  };
  void OnOK() override;
  void OnCancel() override;
  void OnFileProperties();
  void OnToolsOptions();
  void OnAppAbout();
  void OnHelpSearchProgramNumber();
  void OnOpenManual();
  void OnStopButton();

  // Status bar.
  MainStatusBar* statusBar() const { return m_wndStatusBar; }
  void setPaneText(int pane, const QString& text);
  QString paneText(int pane) const;

  QAction* menuItem(int id) const { return m_menuItems.value(id); }
  bool isMenuItemEnabled(int id) const;
  QAbstractButton* button(int id) const;
  // Resource number of the icon a button shows now (0 for none).
  int buttonIcon(int id) const;

  // The wait of an exit during a reception (500 ms in use; tests shorten it).
  void setReceivePollInterval(int ms) { m_receivePollMs = ms; }
  // Bound of the wait for the send pass that the end of a session asked for.
  void setSendWaitLimit(int ms) { m_sendWaitLimitMs = ms; }
  int sendWaitLimit() const { return m_sendWaitLimitMs; }
  // Shows or hides a control of the dialog by its resource number.
  void ShowControl(int id, bool show);
  // The group-specific controls hidden, as at program start and after Close (the caption edit
  // 1028 shown).
  void HideStartupControls();

  // The unsaved-changes test of File New, Open, Close, Save, Save As and Exit: any flag that
  // marks an edit not yet saved or sent, after the per-index flags were folded into their
  // programs; the page entries in leftOutPages do not count.
  // A change neither on the system nor in a file: a plain question of the flags, asked after the
  // commit step (commitShownPages).
  bool anyUnsavedChange(std::span<const int> leftOutPages = {}) const;
  // Offline, the changes are in the file just written or the installer's No gave them up: every
  // mark anyUnsavedChange reads is cleared, so that the Close of the same command asks nothing.
  void changesSettled();

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;
  bool OnInitDialog() override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildMenu();
  void dispatchCommand(int id);
  void setMenuItems(std::initializer_list<int> ids, bool enabled);
  void setButtonIcon(int id, int iconId);
  void layoutProgressBar();
  void RefreshControls();

  PageSet m_pages;
  ShellServices m_services;
  std::array<CEditEx*, 5> m_editHeader{};
  MainStatusBar* m_wndStatusBar = nullptr;
  QMenuBar* m_menuBar = nullptr;
  QHash<int, QAction*> m_menuItems;
  QHash<int, int> m_buttonIcons;
  qx::core::SecretStore* m_secretStore = nullptr;
  qx::core::NoSecretStore m_noStore;
  int m_receivePollMs = 500;
  int m_sendWaitLimitMs = 30 * 60 * 1000;
  bool m_exitWaiting = false;
  int m_endsUnderWay = 0;
  int m_commandsUnderWay = 0;
  bool m_systemGoneDue = false;  // a notice that the system went waits for the command in hand
  // An exit during the download broke the thread's wait on the line; undone once the reception
  // has stopped.
  bool m_exitBrokeWaits = false;
};

}  // namespace qx::gui
