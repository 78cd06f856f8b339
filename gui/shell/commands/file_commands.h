#pragma once
// File Open, Save, Save As, the save on exit and Import: the dialogs and questions around the
// data file functions of the core. Installed into the main dialog as a shell extension.
#include <QObject>
#include <QString>
#include <functional>
#include <span>

#include "core/database/program_selection.h"
#include "core/datafile/data_file.h"

namespace qx::gui {

class CProgrammingMainDlg;

// The answer of the slot conflict dialog.
enum class SlotChoice { System, Program, Cancel };

// What the file commands use of parts of the program that provide it; each part fills its hooks
// from its own shell extension, and the hooks below stand under the file (of gui/shell) that
// fills them. An empty hook is skipped (without a conflict dialog the slot check is not made).
struct FileCommandHooks {
  // ---- Filled by commands/slot_extension.cpp: the slot pages' dialog and programs ----
  std::function<SlotChoice()> slotConflict;   // "Slot Conflict!"
  std::function<void()> receiveSlotPrograms;  // 9902, 9903 and 9904 whole, from the system

  // ---- Filled by workspace/workspace_install.cpp ----
  // The shown pages other than the active one show the tables again, their edits dropped.
  std::function<void()> reloadOtherShownPages;
  // Save and Save As, once the shown group stored: what its sheet reports of the data.
  std::function<void()> reportShownGroup;
};
FileCommandHooks& fileCommandHooks();

class DataFileCommands : public QObject {
 public:
  explicit DataFileCommands(CProgrammingMainDlg& dlg);

  void OnFileSave();
  // True only when a file was written.
  bool OnFileSaveAs();
  // Yes to sending at the end of a session: the send asked for, then the Save As; true when a
  // file was written.
  bool SendAndOfferFile();
  void OnFileOpen();
  void OnFileImport();

  // The save dialog, then the writer; true when a file was written.
  bool PromptSaveDataFile();
  // The file alone, at the end of a session whose changes can go nowhere else (offline, or a
  // system that has gone): the shown pages stored as for a file, then the save dialog; nothing
  // is offered for sending. True when a file was written.
  bool SaveToFileOnly();
  // Writes the database to `name` (".qxx" appended by the old rule); reports a failure.
  bool WriteDataFile(const QString& name);

 private:
  bool connected() const;
  bool mayOfferSend() const;
  bool deferSave(int pendingOp, const QString& pendingText);
  bool deferWhileBusy(int pendingOp, const QString& pendingText, const QString& whileReceiving,
                      const QString& whileSending);
  // Save's and Save As's question: every change but those the save leaves to Send.
  bool changesToSave() const;
  // Open's and the save on exit's: every change, `leftOut` entries of g_page_modified aside.
  bool unsavedChanges(std::span<const int> leftOut = {}) const;
  bool shownGroupStored() const;
  // Before the file is written: the shown group's pages store their edits, the station change
  // flags fold into the programs', and the controls show the stored values again. False when a
  // page refused its entries (the store stops there).
  bool shownPagesStoredForFile();
  // File > Close of the session open; true when it ended.
  bool sessionClosed();
  // The group store of Save and Save As: shownGroupStored, then the sheet's report of its data.
  bool shownGroupStoredForSave() const;
  void showConnectionText();
  QString chooseFileToOpen();

  void openWithoutSession();
  void openOverOfflineSession();
  void openWhileConnected();
  void layOutWithoutSession();
  void refusedWhileConnected();
  bool readFile(const QString& path, bool whileConnected, bool newSession = false);
  datafile::ReadResult readLocked(const std::function<datafile::ReadResult()>& read);
  void takeCurrentFile(const QString& path);

  // The slot check while connected to a QX2000: Cancel when the installer cancelled.
  SlotChoice checkSlots(const QString& path, bool& refused);
  void takeSystemSlots();

  CProgrammingMainDlg& m_dlg;
};

}  // namespace qx::gui
