#include "gui/shell/commands/file_commands.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/paths.h"
#include "core/database/session_state.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_marks.h"
#include "core/datafile/file_session.h"
#include "core/datafile/program_file.h"
#include "core/session/change_flag_ops.h"
#include "core/session/session_control.h"
#include "gui/dialogs/online/program_selection_dialog.h"
#include "gui/framework/isolated_name.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/main/end_rule_hooks.h"
#include "gui/shell/main/programming_main_dlg.h"

namespace qx::gui {

using qx::session::g_session_control;

namespace {

using namespace qx::core;

const QString kNoDataFile = QStringLiteral("No Data File");

QString textCapacity() {
  return QStringLiteral(
      "Importing of all requested Toll Restrict/Caller ID program entries will cause the system "
      "capacity to be exceeded.\nImporting of these programs has been aborted.");
}

void callIf(const std::function<void()>& hook) {
  if (hook) hook();
}

// The wait cursor for as long as a file is read or written.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

constexpr int kEntry9902 = 67, kEntry9903 = 68;

void clearSlotSendFlags() {
  for (int first : {CHANGED_9902, CHANGED_9903, CHANGED_9904}) {
    for (int s = 0; s < static_cast<int>(SLOT_COUNT); ++s) g_program_changed.set(first + s, 0);
  }
  g_slot_station_modified.fill(0);
  g_slot_trunk_modified.fill(0);
  g_slot_t1e1_modified.fill(0);
}

QString titleOf(const QString& path) { return QFileInfo(path).completeBaseName(); }

// What pane 3 shows of a current file: its title, set apart from the panes beside it.
QString shownTitleOf(const QString& path) { return isolatedName(titleOf(path)); }

}  // namespace

FileCommandHooks& fileCommandHooks() {
  static FileCommandHooks hooks;
  return hooks;
}

DataFileCommands::DataFileCommands(CProgrammingMainDlg& dlg) : QObject(&dlg), m_dlg(dlg) {}

bool DataFileCommands::connected() const { return g_session_control.online(); }

// Online, the changes may first go to the system: not to one that has gone.
bool DataFileCommands::mayOfferSend() const {
  return connected() && !g_session_control.systemGone() && changesToSave();
}

void DataFileCommands::showConnectionText() {
  if (g_session_control.offline()) m_dlg.setPaneText(0, QStringLiteral("Offline"));
  if (g_session_control.remote()) m_dlg.setPaneText(0, QStringLiteral("Remote Connection"));
  if (g_session_control.local()) m_dlg.setPaneText(0, QStringLiteral("Local Connection"));
}

// While the thread receives, a save waits for the end of the reception: true ends the command.
bool DataFileCommands::deferSave(int pendingOp, const QString& pendingText) {
  if (!g_session_control.receiving()) return false;
  if (g_session_control.deferred(static_cast<PendingOp>(pendingOp))) return true;
  const int answer = AfxMessageBox(
      QStringLiteral("All data must be received from the system before saving to a file.\nClick "
                     "OK to continue when the data is received, or click CANCEL to abort.."),
      MB_OKCANCEL);
  if (answer != IDOK) return true;
  g_session_control.resumeReceiving();
  g_session_control.deferCommand(static_cast<PendingOp>(pendingOp));
  m_dlg.setPaneText(3, pendingText);
  m_dlg.update();
  return true;
}

// While the thread receives or sends, Open and Import ask and run later as deferred commands;
// true ends the command here.
bool DataFileCommands::deferWhileBusy(int pendingOp, const QString& pendingText,
                                      const QString& whileReceiving, const QString& whileSending) {
  const bool receiving = g_session_control.receiving();
  if (!receiving && !g_session_control.sendPassActive()) return false;
  if (AfxMessageBox(receiving ? whileReceiving : whileSending, MB_OKCANCEL) != IDOK) return true;
  if (receiving) {
    // The thread ends its reception; the hold goes before the request that wakes the thread,
    // which would otherwise take it for a send pass.
    g_session_control.stopReceiving();
    g_session_control.requestSend();
    m_dlg.UpdateData(true);
  }
  g_session_control.deferCommand(static_cast<PendingOp>(pendingOp));
  m_dlg.setPaneText(3, pendingText);
  m_dlg.update();
  return true;
}

// A page that refused its entries stays shown with its message; nothing stale is saved.
bool DataFileCommands::shownGroupStored() const { return m_dlg.commitShownPages(); }

// Reported once a command: the stores that follow in Save (for the file) report nothing.
bool DataFileCommands::shownGroupStoredForSave() const {
  if (!shownGroupStored()) return false;
  callIf(fileCommandHooks().reportShownGroup);
  return true;
}

// The T1/E1, T1, E1 and MFC timers (0405 to 0408) and the DID table (1401 to 1403, cells 46 to
// 56): Save does not ask to send them; Open, Close, Exit and the save on exit count them.
constexpr int kSaveLeavesOut[] = {
    PAGE_MODIFIED_0401 + 4, PAGE_MODIFIED_0401 + 5, PAGE_MODIFIED_0401 + 6, PAGE_MODIFIED_0401 + 7,
    PAGE_MODIFIED_1401,     PAGE_MODIFIED_1402,     PAGE_MODIFIED_1402 + 1, PAGE_MODIFIED_1402 + 2,
    PAGE_MODIFIED_1402 + 3, PAGE_MODIFIED_1402 + 4, PAGE_MODIFIED_1403,     PAGE_MODIFIED_1403 + 1,
    PAGE_MODIFIED_1403 + 2, PAGE_MODIFIED_1403 + 3, PAGE_MODIFIED_1403 + 4};

bool DataFileCommands::changesToSave() const { return unsavedChanges(kSaveLeavesOut); }

bool DataFileCommands::unsavedChanges(std::span<const int> leftOut) const {
  return m_dlg.anyUnsavedChange(leftOut);
}

// ---- Saving ------------------------------------------------------------------------------

bool DataFileCommands::shownPagesStoredForFile() {
  if (!shownGroupStored()) return false;
  m_dlg.UpdateData(false);
  m_dlg.repaint();
  return true;
}

void DataFileCommands::OnFileSave() {
  if (deferSave(PENDING_SAVE, QStringLiteral("File Save Pending"))) return;
  if (!g_session_control.active()) return;
  if (!shownGroupStoredForSave()) return;
  const bool noFile = g_status_no_data_file.empty() || g_status_no_data_file == "No Data File";
  if (connected()) {
    if (mayOfferSend()) {
      const int answer = AfxMessageBox(
          QStringLiteral("Changes have been made to the program data.\nWould you like to send "
                         "those changes to the system?"),
          MB_YESNOCANCEL);
      if (answer == IDCANCEL) return;
      if (answer == IDYES) callIf(m_dlg.services().send);
    }
    if (noFile) {
      PromptSaveDataFile();
    } else {
      WriteDataFile(QString::fromStdString(g_status_no_data_file));
    }
    return;
  }
  if (!g_session_control.offline()) return;
  if (!shownPagesStoredForFile()) return;
  const bool written =
      noFile ? PromptSaveDataFile() : WriteDataFile(QString::fromStdString(g_status_no_data_file));
  // Only a file on disk makes the changes saved.
  if (written) callIf(m_dlg.services().clearPageModifiedFlags);
}

bool DataFileCommands::OnFileSaveAs() {
  if (deferSave(PENDING_SAVE_AS, QStringLiteral("File Save Pending"))) return false;
  if (!g_session_control.active()) return false;
  if (!shownGroupStoredForSave()) return false;
  if (connected()) {
    if (mayOfferSend()) {
      const int answer = AfxMessageBox(
          QStringLiteral("Changes have been made to the program data.\nWould you like to send "
                         "those changes to the system?"),
          MB_YESNOCANCEL);
      if (answer == IDCANCEL) return false;
      // The send pass clears what it has sent; cleared here, the edits would never go.
      if (answer == IDYES) callIf(m_dlg.services().send);
    }
    return PromptSaveDataFile();
  }
  if (!g_session_control.offline()) return false;
  if (!shownPagesStoredForFile()) return false;
  return PromptSaveDataFile();
}

bool DataFileCommands::SaveToFileOnly() {
  if (!shownPagesStoredForFile()) return false;
  return PromptSaveDataFile();
}

bool DataFileCommands::SendAndOfferFile() {
  if (deferSave(PENDING_SAVE_ON_EXIT, QStringLiteral("File Save on Exit Pending"))) return false;
  // Close and Exit asked to send every change: the timers Save leaves out go too.
  if (unsavedChanges()) callIf(m_dlg.services().send);
  return PromptSaveDataFile();
}

bool DataFileCommands::PromptSaveDataFile() {
  if (g_session_control.mode() == qx::session::SessionMode::None) return false;
  const auto folder = dataDir();
  ensureDir(folder);
  QFileDialog dialog(&m_dlg, QStringLiteral("Save As"), QString::fromStdString(folder.string()),
                     QStringLiteral("QX Zadizi Data Files (*.qxx)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("qxx"));
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  if (runModalDialog(dialog) != IDOK || dialog.selectedFiles().isEmpty()) return false;

  // The title of the name chosen with the data file extension, in the folder chosen.
  const QFileInfo chosen(dialog.selectedFiles().first());
  const QString path = chosen.absoluteDir().filePath(chosen.completeBaseName() + ".qxx");
  if (QFileInfo::exists(path) &&
      AfxMessageBox(QStringLiteral("%1 already exists.\nDo you want to replace it?")
                        .arg(isolatedName(QFileInfo(path).fileName())),
                    MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
    return false;
  }
  if (!WriteDataFile(path)) return false;
  g_status_no_data_file = path.toStdString();
  g_file_status_text = shownTitleOf(path).toStdString();
  m_dlg.setPaneText(3, shownTitleOf(path));
  return true;
}

bool DataFileCommands::WriteDataFile(const QString& name) {
  qx::core::Status status;
  std::string notice;  // texts saved with blanks for their line breaks
  {
    WaitCursor wait;
    m_dlg.setPaneText(0, QStringLiteral("Saving Data To Disk"));
    status = datafile::saveProgramFile(name.toStdString(), m_dlg.m_strSoftwareVersion.toStdString(),
                                       &notice);
  }
  showConnectionText();
  if (!status.ok()) AfxMessageBox(QString::fromStdString(status.message), MB_ICONEXCLAMATION);
  if (!notice.empty()) AfxMessageBox(QString::fromStdString(notice), MB_ICONEXCLAMATION);
  return status.ok();
}

// ---- Opening -----------------------------------------------------------------------------

QString DataFileCommands::chooseFileToOpen() {
  const auto folder = dataDir();
  ensureDir(folder);
  QFileDialog dialog(&m_dlg, QStringLiteral("Open"), QString::fromStdString(folder.string()),
                     QStringLiteral("ZAN Data Files (*.qxx)"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("qxx"));
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
  if (runModalDialog(dialog) != IDOK || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

void DataFileCommands::OnFileOpen() {
  if (deferWhileBusy(PENDING_OPEN, QStringLiteral("File Open Pending"),
                     QStringLiteral("Data reception must be interrupted in order to open a "
                                    "file.\nClick OK to proceed, or CANCEL to abort and try "
                                    "again later."),
                     QStringLiteral("Sending of data to the system must be complete in order to "
                                    "open a file.\nClick OK to open a file when sending is "
                                    "complete, or CANCEL to abort."))) {
    return;
  }
  // What the pages show is stored first, so that the question about the changes counts it; a
  // page that refuses its entry stops the Open with its message.
  if (!m_dlg.commitShownPages()) {
    if (connected()) g_session_control.restartReception();
    return;
  }
  if (!g_session_control.active()) m_dlg.UpdateMenuFileOpen();
  if (g_session_control.offline() && g_session_control.active()) {
    openOverOfflineSession();
  } else if (connected() && g_session_control.active()) {
    openWhileConnected();
  } else if (!g_session_control.active()) {
    openWithoutSession();
  }
}

// Reads the file into the database; a refused file is reported and changes nothing.
bool DataFileCommands::readFile(const QString& path, bool whileConnected, bool newSession) {
  const datafile::ReadResult result = readLocked([&] {
    return datafile::openProgramFile(path.toStdString(),
                                     datafile::OpenOptions{whileConnected, newSession});
  });
  if (result.capacityExceeded) AfxMessageBox(textCapacity());
  // The sheets shown over the old data go without committing: leaving them later would write
  // their pages' old members into the file just read.
  if (result.status.ok()) callIf(m_dlg.services().destroyGroupSheets);
  return result.status.ok();
}

// Runs one of the program file reads with the wait cursor up; a refused file is reported.
datafile::ReadResult DataFileCommands::readLocked(
    const std::function<datafile::ReadResult()>& read) {
  datafile::ReadResult result;
  {
    WaitCursor wait;
    m_dlg.setPaneText(0, QStringLiteral("Loading File"));
    result = read();
  }
  showConnectionText();
  if (!result.status.ok()) {
    AfxMessageBox(QString::fromStdString(result.status.message), MB_ICONEXCLAMATION);
  }
  return result;
}

void DataFileCommands::takeCurrentFile(const QString& path) {
  g_status_no_data_file = path.toStdString();
  g_file_status_text = shownTitleOf(path).toStdString();
  m_dlg.setPaneText(3, shownTitleOf(path));
}

void DataFileCommands::layOutWithoutSession() {
  m_dlg.UpdateMenuOffline();
  m_dlg.m_strSoftwareVersion.clear();
  m_dlg.m_strSystemModel.clear();
  m_dlg.setWindowTitle(titleNoSession());
  g_session_control.ended();
  m_dlg.UpdateToolbarState();
  m_dlg.UpdateData(false);
  m_dlg.update();
}

void DataFileCommands::openWithoutSession() {
  const QString path = chooseFileToOpen();
  // A refused file opens no session and never becomes the current file.
  if (path.isEmpty() || !readFile(path, false, true)) {
    layOutWithoutSession();
    return;
  }
  if (!connected()) m_dlg.setWindowTitle(titleOffline());
  m_dlg.m_strSoftwareVersion = QStringLiteral("FILE");
  // A new session takes its model from line 1: anything but 1000 is a QX2000.
  g_system_model = g_file_model_number == 1000 ? MODEL_QX1000 : MODEL_QX2000;
  m_dlg.m_strSystemModel =
      g_system_model == MODEL_QX1000 ? QStringLiteral("QX1000") : QStringLiteral("QX2000");
  g_session_control.beginOffline();
  m_dlg.setPaneText(0, QStringLiteral("Offline"));
  takeCurrentFile(path);
  m_dlg.UpdateToolbarState();
  callIf(m_dlg.services().selectSystemOptionsPage);
  const auto system = m_dlg.services().commands.find(ID_GROUP_SYSTEM);
  if (system != m_dlg.services().commands.end() && system->second) system->second();
  m_dlg.UpdateData(false);
  m_dlg.update();
}

// File > Close of the session open; true when it ended.
bool DataFileCommands::sessionClosed() {
  const auto& close = m_dlg.services().fileClose;
  return close ? close() : !g_session_control.active();
}

void DataFileCommands::openOverOfflineSession() {
  if (unsavedChanges()) {
    WindowEndHooks hooks(m_dlg);
    const qx::session::FileOffer offer =
        qx::session::OfferFile(hooks, qx::session::TEXT_SAVE_CHANGES);
    if (offer == qx::session::FileOffer::Kept) return;
    // In the file or given up: no Close of this Open asks about them again.
    m_dlg.changesSettled();
    // Given up, they go with the session; a session the Close kept stays, and nothing is opened
    // over it.
    if (offer == qx::session::FileOffer::Declined && !sessionClosed()) return;
  }
  const QString path = chooseFileToOpen();
  if (path.isEmpty()) {
    if (!sessionClosed()) return;
    layOutWithoutSession();
    m_dlg.ShowControl(1024, true);  // the model box stays, empty
    return;
  }
  const bool sessionOpen = g_session_control.offline() && g_session_control.active();
  if (!readFile(path, false)) {
    if (!sessionOpen) layOutWithoutSession();
    return;
  }
  g_session_control.beginOffline();
  if (!connected()) m_dlg.setWindowTitle(titleOffline());
  m_dlg.m_strSoftwareVersion = QStringLiteral("FILE");
  m_dlg.m_strSystemModel =
      g_system_model == MODEL_QX1000 ? QStringLiteral("QX1000") : QStringLiteral("QX2000");
  takeCurrentFile(path);
  m_dlg.UpdateToolbarState();
  m_dlg.setPaneText(0, QStringLiteral("Offline"));
  const auto system = m_dlg.services().commands.find(ID_GROUP_SYSTEM);
  if (system != m_dlg.services().commands.end() && system->second) system->second();
  m_dlg.UpdateData(false);
  m_dlg.update();
}

void DataFileCommands::refusedWhileConnected() {
  // The reception that was interrupted starts again. No file was taken, and none is current
  // any more: the next Save asks for a name.
  g_status_no_data_file = kNoDataFile.toStdString();
  g_file_status_text = kNoDataFile.toStdString();
  m_dlg.setPaneText(3, kNoDataFile);
  g_session_control.restartReception();
}

SlotChoice DataFileCommands::checkSlots(const QString& path, bool& refused) {
  refused = false;
  const auto& hooks = fileCommandHooks();
  if (!hooks.slotConflict || g_system_model != MODEL_QX2000 || g_slot_status_unavailable != 0 ||
      !connected()) {
    return SlotChoice::Program;
  }
  // The file's slot configuration is compared on a copy: a file refused later changes nothing.
  auto scratch = std::make_unique<SystemDatabase>();
  datafile::FileSession session;
  {
    std::lock_guard<std::recursive_mutex> lock(databaseMutex());
    *scratch = g_database;
    session = datafile::currentFileSession();
  }
  const datafile::ReadResult pre =
      datafile::readFileSlotConfiguration(path.toStdString(), *scratch, session);
  if (!pre.status.ok()) {
    AfxMessageBox(QString::fromStdString(pre.status.message), MB_ICONEXCLAMATION);
    refused = true;
    return SlotChoice::Cancel;
  }
  if (datafile::slotCardsMatchReported(*scratch)) return SlotChoice::Program;
  return hooks.slotConflict();
}

// The system's slot configuration replaces the file's and is not sent back.
void DataFileCommands::takeSystemSlots() {
  for (const char* program : {"Receiving 9902", "Receiving 9903", "Receiving 9904"}) {
    m_dlg.setPaneText(0, QString::fromLatin1(program));
  }
  callIf(fileCommandHooks().receiveSlotPrograms);
  clearSlotSendFlags();
}

void DataFileCommands::openWhileConnected() {
  // The file's data replace what the session holds: changes neither sent nor saved are offered
  // for a file first, as over an offline session. No gives them up to the file's data; Cancel, or
  // a Save As that did not happen, keeps them shown, and the reception the Open held goes on.
  if (unsavedChanges()) {
    WindowEndHooks hooks(m_dlg);
    if (qx::session::OfferFile(hooks, qx::session::TEXT_SAVE_CHANGES) ==
        qx::session::FileOffer::Kept) {
      g_session_control.restartReception();
      return;
    }
  }
  g_slot_conflict_choice = 0;
  const QString path = chooseFileToOpen();
  if (path.isEmpty()) {
    refusedWhileConnected();
    return;
  }
  bool refused = false;
  const SlotChoice choice = checkSlots(path, refused);
  if (refused) {
    refusedWhileConnected();
    return;
  }
  if (choice == SlotChoice::Cancel) {
    takeSystemSlots();
    refusedWhileConnected();
    showConnectionText();
    return;
  }
  if (!readFile(path, true)) {
    refusedWhileConnected();
    return;
  }
  takeCurrentFile(path);
  const auto system = m_dlg.services().commands.find(ID_GROUP_SYSTEM);
  if (system != m_dlg.services().commands.end() && system->second) system->second();
  m_dlg.UpdateData(false);

  datafile::markWholeFileForSending();
  if (choice == SlotChoice::System) takeSystemSlots();
  // A system that has gone takes nothing: the file's data stay marked, for a file.
  const int answer =
      g_session_control.systemGone()
          ? IDNO
          : AfxMessageBox(QStringLiteral("Would you like to send the file data to the system "
                                         "now?\n(If NO, you may send the data later by clicking "
                                         "the SEND button.)"),
                          MB_YESNO);
  g_session_control.resumeReceiving();
  if (answer == IDYES) {
    g_session_control.requestSend();
    callIf(m_dlg.services().send);
  } else {
    g_session_control.withdrawSend();
  }
  datafile::markEverythingReceived();
  showConnectionText();
  g_session_control.resumeReceiving();
  m_dlg.UpdateData(false);
  m_dlg.update();
}

// ---- Importing ---------------------------------------------------------------------------

void DataFileCommands::OnFileImport() {
  if (!g_session_control.active()) return;
  if (deferWhileBusy(PENDING_IMPORT, QStringLiteral("File Import Pending"),
                     QStringLiteral("Data reception must be interrupted in order to import file "
                                    "data.\nClick OK to proceed, or CANCEL to abort."),
                     QStringLiteral("Sending of data to the system must be interrupted in order "
                                    "to import file data.\nClick OK to proceed, or CANCEL to "
                                    "abort."))) {
    return;
  }

  // The reception an import interrupted starts again.
  auto resetRequests = [] { g_session_control.restartReception(); };
  // The change marks of edits not yet sent stay: dropped here, those edits would never go.
  OnOpenFileOnlineDialog programs(&m_dlg);
  const int result = programs.DoModal();
  if (result != IDOK || g_program_select_import_none == 1 || g_program_select_download_none == 1) {
    resetRequests();
    return;
  }
  std::array<int, IMPORT_PROGRAM_COUNT> selected{};
  const auto& table = programSelectTable();
  for (int pos = 0; pos < PROGRAM_SELECT_COUNT; ++pos) {
    if (pos == PROGRAM_SELECT_HIDDEN_INDEX ||
        g_program_select_import[static_cast<std::size_t>(pos)] != 1) {
      continue;
    }
    const int entry = datafile::importEntryOfControl(table[static_cast<std::size_t>(pos)].control);
    if (entry >= 0) selected[static_cast<std::size_t>(entry)] = 1;
  }
  if (g_program_select_import_all == 1) selected.fill(1);

  const QString path = chooseFileToOpen();
  if (path.isEmpty()) {
    resetRequests();
    return;
  }
  SlotChoice choice = SlotChoice::Program;
  if (selected[kEntry9902] == 1 || selected[kEntry9903] == 1) {
    bool refused = false;
    choice = checkSlots(path, refused);
    if (refused) {
      resetRequests();
      return;
    }
    if (choice == SlotChoice::Cancel) {
      takeSystemSlots();
      resetRequests();
      showConnectionText();
      return;
    }
  }

  const bool qx1000 = m_dlg.m_strSystemModel == QStringLiteral("QX1000");
  const datafile::ReadResult read = readLocked([&] {
    return datafile::importProgramFile(path.toStdString(),
                                       datafile::ImportOptions{selected, qx1000});
  });
  if (!read.status.ok()) {
    resetRequests();
    return;
  }
  // Only what was taken is marked; an aborted dial-code import takes none of those programs.
  std::array<int, IMPORT_PROGRAM_COUNT> taken = selected;
  if (read.capacityExceeded) {
    AfxMessageBox(textCapacity());
    for (std::size_t e = 0; e < taken.size(); ++e) {
      if (datafile::isDialCodeProgram(static_cast<int>(e))) taken[e] = 0;
    }
  }
  // The selection and the marks follow only a file that was read and taken.
  qx::session::ClearImportSelection(g_change_flags);
  if (g_program_select_import_all == 1) {
    qx::session::SelectAllProgramsForImport(g_change_flags);
  } else {
    for (std::size_t e = 0; e < selected.size(); ++e)
      if (selected[e] == 1) g_import_selected[e] = 1;
  }
  datafile::markImportedPrograms(taken);
  if (choice == SlotChoice::System) takeSystemSlots();
  g_file_data_unsent = 1;

  // The current file's path, or "No Data File" (nothing after File New).
  const QString current = QString::fromStdString(g_status_no_data_file);
  m_dlg.setPaneText(3,
                    current.isEmpty() || current == kNoDataFile ? current : isolatedName(current));
  // Every shown page takes the imported values: one still holding edits would write its old
  // values over them at the next commit.
  callIf(fileCommandHooks().reloadOtherShownPages);
  const auto undo = m_dlg.services().commands.find(ID_UNDO);
  if (undo != m_dlg.services().commands.end() && undo->second) undo->second();
  resetRequests();
  m_dlg.UpdateData(false);
  m_dlg.update();
}

// ---- Installation ------------------------------------------------------------------------

namespace {

void installFileCommands(CProgrammingMainDlg& dlg, ShellServices& services) {
  auto* commands = new DataFileCommands(dlg);
  services.commands[ID_FILE_OPEN] = [commands] { commands->OnFileOpen(); };
  services.commands[ID_FILE_SAVE] = [commands] { commands->OnFileSave(); };
  services.commands[ID_FILE_SAVE_AS] = [commands] { commands->OnFileSaveAs(); };
  services.commands[ID_FILE_IMPORT] = [commands] { commands->OnFileImport(); };
  services.fileSaveAs = [commands] { return commands->OnFileSaveAs(); };
  services.saveToFileOnly = [commands] { return commands->SaveToFileOnly(); };
  services.sendAndOfferFile = [commands] { return commands->SendAndOfferFile(); };
}

}  // namespace

QX_REGISTER_SHELL_EXTENSION(installFileCommands);

}  // namespace qx::gui
