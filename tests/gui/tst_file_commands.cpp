#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTest>
#include <filesystem>
#include <memory>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/paths.h"
#include "core/database/program_selection.h"
#include "core/database/session_state.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_session.h"
#include "core/session/session_control.h"
#include "gui/shell/commands/file_commands.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "tests/gui/support/app_globals.h"
#include "tests/gui/support/data_files.h"
#include "tests/gui/support/isolated_text.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::core;
using qx::gui::IDCANCEL;
using qx::gui::IDNO;
using qx::gui::IDOK;
using qx::gui::IDYES;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::chooseFile;
using qx::test::dataFolder;
using qx::test::inData;
using qx::test::isolated;
using qx::test::ScriptedUi;

namespace {

// Writes a data file of a database whose system name is `name`.
QString writeFile(const QString& file, const std::string& name, int model = MODEL_QX2000) {
  auto db = std::make_unique<SystemDatabase>(g_database);
  db->g_system_identification.name = name;
  db->g_system_options.call_waiting_tone = 1;
  qx::datafile::FileSession s = qx::datafile::currentFileSession();
  s.g_system_model = model;
  const QString path = inData(file);
  if (!qx::datafile::writeDataFile(path.toStdString(), *db, s, "FILE").ok()) qFatal("no file");
  return path;
}

void startOfflineSession(qx::gui::CProgrammingMainDlg& dlg) {
  g_system_model = MODEL_QX2000;
  g_session_control.beginOffline();
  dlg.m_strSoftwareVersion = "FILE";
  dlg.m_strSystemModel = "QX2000";
}

std::unique_ptr<SystemDatabase> snapshot() { return std::make_unique<SystemDatabase>(g_database); }

}  // namespace

class TestFileCommands : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    qx::test::resetAppGlobals();
    QDir(dataFolder()).removeRecursively();
    m_dlg = std::make_unique<qx::gui::CProgrammingMainDlg>();
    m_dlg->Create();
    m_dlg->services().clearPageModifiedFlags = [] { g_page_modified.fill(0); };
  }
  void cleanup() { m_dlg.reset(); }

  // Save As writes the chosen name with the data file extension and keeps the changes counted;
  // Save then writes to that file without asking and clears them.
  void saveAsThenSave() {
    ScriptedUi ui;
    startOfflineSession(*m_dlg);
    g_page_modified[3] = 1;
    ui.onDialog(chooseFile(inData("site.txt")));
    m_dlg->OnCommand(1159);
    const QString written = inData("site.qxx");
    QVERIFY(QFile::exists(written));
    QCOMPARE(QString::fromStdString(g_status_no_data_file), written);
    QCOMPARE(m_dlg->paneText(3), isolated("site"));
    QCOMPARE(g_page_modified[3].load(), 1);

    g_database.g_system_identification.name = "Second";
    m_dlg->OnCommand(1143);
    QVERIFY(ui.dialogs().size() == 1);
    QCOMPARE(g_page_modified[3].load(), 0);
    auto db = std::make_unique<SystemDatabase>();
    qx::datafile::FileSession s;
    QVERIFY(qx::datafile::openDataFile(written.toStdString(), *db, s, {}).status.ok());
    QCOMPARE(QString::fromStdString(db->g_system_identification.name), QString("Second"));
  }

  // A value that would not read back refuses the save: the old file stays, so do the changes.
  void failedSaveKeepsFileAndChanges() {
    ScriptedUi ui;
    ui.answerOkBoxes();
    startOfflineSession(*m_dlg);
    const QString path = writeFile("kept.qxx", "Old");
    const QByteArray before = [&] {
      QFile f(path);
      f.open(QIODevice::ReadOnly);
      return f.readAll();
    }();
    g_status_no_data_file = path.toStdString();
    g_page_modified[0] = 1;
    g_database.g_station_name[3] = std::string(60, 'x');
    m_dlg->OnCommand(1143);
    QCOMPARE(ui.boxes().size(), 1);
    QVERIFY(ui.boxes()[0].text.contains("was not saved"));
    QCOMPARE(g_page_modified[0].load(), 1);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
  }

  // Opening without a session opens an offline session on the file, with its model.
  void openWithoutSession() {
    ScriptedUi ui;
    const QString path = writeFile("small.qxx", "Small", MODEL_QX1000);
    ui.onDialog(chooseFile(path));
    m_dlg->OnCommand(1142);
    QVERIFY(g_session_control.active());
    QVERIFY(g_session_control.offline());
    QCOMPARE(g_system_model.load(), MODEL_QX1000);
    QCOMPARE(m_dlg->m_strSystemModel, QString("QX1000"));
    QCOMPARE(QString::fromStdString(g_status_no_data_file), path);
    QCOMPARE(QString::fromStdString(g_database.g_system_identification.name), QString("Small"));
    QCOMPARE(m_dlg->paneText(0), QString("Offline"));
  }

  // A refused file opens nothing, changes nothing and never becomes the current file.
  void refusedFileChangesNothing() {
    ScriptedUi ui;
    ui.answerOkBoxes();
    const QString path = inData("bad.qxx");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("2000\r\nQX2000\r\nVersion 2.00.00\r\n");
    f.close();
    const auto before = snapshot();
    const int model = g_system_model;
    ui.onDialog(chooseFile(path));
    m_dlg->OnCommand(1142);
    QCOMPARE(ui.boxes().size(), 1);
    QVERIFY(
        ui.boxes()[0].text.startsWith("The data file you are loading is not for this software "
                                      "version."));
    QVERIFY(!g_session_control.active());
    QCOMPARE(QString::fromStdString(g_status_no_data_file), QString("No Data File"));
    QCOMPARE(g_system_model.load(), model);
    QVERIFY(g_database == *before);
  }

  // A text holding a carriage return is refused at Open with the file, the line and the reason
  // shown: the session stays on its own file, and Save still writes it.
  void openRefusesACarriageReturnAndTheSessionStillSaves() {
    ScriptedUi ui;
    ui.answerOkBoxes();
    startOfflineSession(*m_dlg);
    const QString current = writeFile("current.qxx", "Current");
    g_status_no_data_file = current.toStdString();
    const QString bad = writeFile("bad.qxx", "FrontXDesk");
    QFile f(bad);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bytes.replace("FrontXDesk", "Front\rDesk");
    f.seek(0);
    f.write(bytes);
    f.close();
    const auto before = snapshot();
    ui.onDialog(chooseFile(bad));
    m_dlg->OnCommand(1142);
    QCOMPARE(ui.boxes().size(), 1);
    const QString& text = ui.boxes()[0].text;
    QVERIFY2(text.contains(bad) && text.contains("Line 935:") &&
                 text.contains("\"Front<CR>Desk\" holds a carriage return"),
             qPrintable(text));
    QVERIFY(g_database == *before);
    QVERIFY(g_session_control.active());
    QCOMPARE(QString::fromStdString(g_status_no_data_file), current);

    g_database.g_system_identification.name = "Saved";
    m_dlg->OnCommand(1143);
    QCOMPARE(ui.boxes().size(), 1);
    auto db = std::make_unique<SystemDatabase>();
    qx::datafile::FileSession s;
    QVERIFY(qx::datafile::openDataFile(current.toStdString(), *db, s, {}).status.ok());
    QCOMPARE(QString::fromStdString(db->g_system_identification.name), QString("Saved"));
  }

  // Save through a symbolic link writes the file the link names and keeps the link; a link it
  // cannot write through is a message, and the link, the session and its changes stay.
  void saveThroughALink() {
    struct Case {
      const char* what;
      const char* target;  // of link.qxx, in the data folder
      const char* shown;   // in the message, or null when the save writes
    };
    const Case cases[] = {
        {"to a file not yet there", "made.qxx", nullptr},
        {"into a folder that is missing", "gone/made.qxx", "/gone\u2069\" does not exist"},
        {"to itself", "link.qxx", "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
      qx::test::resetAppGlobals();
      QDir(dataFolder()).removeRecursively();
      ScriptedUi ui;
      ui.answerOkBoxes();
      startOfflineSession(*m_dlg);
      const QString link = inData("link.qxx");
      std::filesystem::create_symlink(c.target, link.toStdString());
      g_status_no_data_file = link.toStdString();
      g_page_modified[0] = 1;
      const auto before = snapshot();
      m_dlg->OnCommand(1143);
      QVERIFY2(QFileInfo(link).isSymLink(), c.what);
      QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(inData(c.target)).absoluteFilePath());
      if (!c.shown) {
        QVERIFY2(ui.boxes().isEmpty(), qPrintable(ui.texts().join('|')));
        QVERIFY2(QFileInfo(inData(c.target)).isFile(), c.what);
        QCOMPARE(g_page_modified[0].load(), 0);
        continue;
      }
      QCOMPARE(ui.boxes().size(), 1);
      const QString& text = ui.boxes()[0].text;
      QVERIFY2(text.contains(link) && text.contains(c.shown), qPrintable(text));
      QVERIFY(g_database == *before);
      QVERIFY(g_session_control.active());
      QCOMPARE(QString::fromStdString(g_status_no_data_file), link);
      QCOMPARE(g_page_modified[0].load(), 1);
      QCOMPARE(
          QDir(dataFolder())
              .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
          QStringList{"link.qxx"});
    }
  }

  // Yes to saving the changes, then a cancelled Save As: the open does not go on.
  void cancelledSaveAsKeepsTheSession() {
    ScriptedUi ui;
    startOfflineSession(*m_dlg);
    g_page_modified[1] = 1;
    g_database.g_system_identification.name = "Unsaved";
    const auto before = snapshot();
    ui.answer(IDYES).onDialog(chooseFile(QString()));
    m_dlg->OnCommand(1142);
    QCOMPARE(ui.dialogs().size(), 1);  // only the save dialog
    QVERIFY(g_database == *before);
    QVERIFY(g_session_control.active());
    QCOMPARE(g_page_modified[1].load(), 1);
  }

  // Import takes the chosen program, marks it received and changed, keeps the marks of unsent
  // edits and the current file.
  void importTakesTheChosenProgram() {
    ScriptedUi ui;
    qx::core::resetProgramSelection();
    startOfflineSession(*m_dlg);
    const QString path = writeFile("source.qxx", "From file");
    g_database.g_system_identification.name = "Mine";
    g_database.g_system_options.call_waiting_tone = 0;
    g_status_no_data_file = "/somewhere/current.qxx";
    g_station_changed[STATION_ROW_1801][7] = 1;  // an unsent edit
    ui.onDialog([](QDialog& d) {
      qx::gui::findControl<QCheckBox>(&d, 5410)->click();  // 0302
      qx::test::clickControl(&d, IDOK);
    });
    ui.onDialog(chooseFile(path));
    m_dlg->OnCommand(32804);
    QCOMPARE(QString::fromStdString(g_database.g_system_identification.name), QString("From file"));
    QCOMPARE(g_database.g_system_options.call_waiting_tone, 0);  // 0201 not chosen
    QCOMPARE(g_program_received[RECEIVED_0302].load(), 1);
    QCOMPARE(g_program_changed[CHANGED_0302].load(), 1);
    QCOMPARE(g_program_changed[CHANGED_0201].load(), 0);
    QCOMPARE(g_station_changed[STATION_ROW_1801][7].load(), 1);
    QCOMPARE(g_file_data_unsent.load(), 1);
    QCOMPARE(g_status_no_data_file, std::string("/somewhere/current.qxx"));
  }

  // Cancel in the Programs dialog, in the file dialog, or a refused file: nothing changes.
  void importThatTakesNothingChangesNothing() {
    const QString bad = inData("bad.qxx");
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("2000\r\nQX2000\r\nVersion 3.00.00\r\nnot a section\r\n");
    f.close();
    const QString good = writeFile("good.qxx", "Good");
    struct Case {
      const char* what;
      bool programsOk;
      QString file;
    } cases[] = {{"programs cancelled", false, {}},
                 {"file cancelled", true, {}},
                 {"file refused", true, bad}};
    for (const auto& c : cases) {
      ScriptedUi ui;
      ui.answerOkBoxes();
      qx::core::resetProgramSelection();
      startOfflineSession(*m_dlg);
      g_program_changed[CHANGED_9905] = 1;
      g_slot_station_modified[2] = 1;
      const auto flags = g_change_flags.values();
      const auto before = snapshot();
      ui.onDialog([&c](QDialog& d) {
        qx::gui::findControl<QCheckBox>(&d, 5410)->click();
        qx::test::clickControl(&d, c.programsOk ? IDOK : IDCANCEL);
      });
      if (c.programsOk) ui.onDialog(chooseFile(c.file));
      m_dlg->OnCommand(32804);
      QVERIFY2(g_database == *before, c.what);
      QVERIFY2(g_change_flags.values() == flags, c.what);
    }
    Q_UNUSED(good);
  }

  // Dial codes beyond the system's capacity: the message, and those programs are not taken.
  void importBeyondTheCapacityTakesNoDialCodes() {
    ScriptedUi ui;
    ui.answerOkBoxes();
    qx::core::resetProgramSelection();
    startOfflineSession(*m_dlg);
    auto db = std::make_unique<SystemDatabase>(g_database);
    for (std::size_t l = 0; l < 4; ++l) {
      for (std::size_t i = 0; i < 100; ++i) db->g_toll_code_table[2][l].code[i] = "123456";
    }
    db->g_toll_level_option.dial_101x[0] = 1;
    qx::datafile::FileSession fs = qx::datafile::currentFileSession();
    const QString path = inData("codes.qxx");
    QVERIFY(qx::datafile::writeDataFile(path.toStdString(), *db, fs, "FILE").ok());
    const auto tables = g_database.g_toll_code_table;
    ui.onDialog([](QDialog& d) {
      qx::test::clickControl(&d, 5503);  // ALL
      qx::test::clickControl(&d, IDOK);
    });
    ui.onDialog(chooseFile(path));
    m_dlg->OnCommand(32804);
    QVERIFY(ui.texts().contains(
        "Importing of all requested Toll Restrict/Caller ID program entries will cause the system "
        "capacity to be exceeded.\nImporting of these programs has been aborted."));
    QVERIFY(g_database.g_toll_code_table == tables);
    QCOMPARE(g_database.g_toll_level_option.dial_101x[0], 1);
    QCOMPARE(g_toll_level_changed[0][0].load(), 1);  // 0601 was taken
    QCOMPARE(g_toll_level_changed[3][0].load(), 0);  // 0604 was not
    QCOMPARE(g_program_changed[CHANGED_1301 + 2].load(), 0);
  }

  // Connected to a QX2000 whose cards differ from the file's: the installer's choice decides.
  void openWhileConnectedFollowsTheSlotChoice() {
    struct Case {
      qx::gui::SlotChoice choice;
      bool fileRead;
      bool slotsSent;
    } cases[] = {{qx::gui::SlotChoice::Cancel, false, false},
                 {qx::gui::SlotChoice::System, true, false},
                 {qx::gui::SlotChoice::Program, true, true}};
    for (const auto& c : cases) {
      qx::test::resetAppGlobals();
      ScriptedUi ui;
      g_system_model = MODEL_QX2000;
      g_session_control.connected(SessionMode::Local);
      g_database.g_slot_reported_card_code[2] = CARD_16_DSTU;  // the file has no card there
      const QString path = writeFile("online.qxx", "Online file");
      g_database.g_system_identification.name = "Before";
      int received = 0;
      auto& hooks = qx::gui::fileCommandHooks();
      hooks.slotConflict = [&c] { return c.choice; };
      hooks.receiveSlotPrograms = [&received] { ++received; };
      const auto before = snapshot();
      ui.onDialog(chooseFile(path));
      if (c.fileRead) ui.answer(IDNO);  // send later
      m_dlg->OnCommand(1142);
      QCOMPARE(received, c.choice == qx::gui::SlotChoice::Program ? 0 : 1);
      QCOMPARE(QString::fromStdString(g_database.g_system_identification.name),
               QString(c.fileRead ? "Online file" : "Before"));
      if (!c.fileRead) QVERIFY(g_database == *before);
      QCOMPARE(g_program_changed[CHANGED_9902 + 4].load(), c.slotsSent ? 1 : 0);
      QCOMPARE(g_program_changed[CHANGED_0302].load(), c.fileRead ? 1 : 0);
      QCOMPARE(g_program_received[RECEIVED_0302].load(), c.fileRead ? 1 : 0);
      hooks = qx::gui::FileCommandHooks{};
    }
  }

  // Connected, an open that takes no file (dialog cancelled, file of the other model, slot
  // conflict cancelled) leaves no current file: a later Save asks for a name.
  void openRefusedWhileConnectedLeavesNoCurrentFile() {
    enum class Way { Cancelled, OtherModel, SlotsCancelled };
    for (Way way : {Way::Cancelled, Way::OtherModel, Way::SlotsCancelled}) {
      qx::test::resetAppGlobals();
      ScriptedUi ui;
      ui.answerOkBoxes();
      g_system_model = MODEL_QX2000;
      g_session_control.connected(SessionMode::Local);
      const QString current = writeFile("current.qxx", "Current");
      g_status_no_data_file = current.toStdString();
      g_file_status_text = "current";
      m_dlg->setPaneText(3, "current");
      auto& hooks = qx::gui::fileCommandHooks();
      if (way == Way::SlotsCancelled) {
        g_database.g_slot_reported_card_code[2] = CARD_16_DSTU;
        hooks.slotConflict = [] { return qx::gui::SlotChoice::Cancel; };
        hooks.receiveSlotPrograms = [] {};
      }
      const QString other = writeFile("other.qxx", "Other", MODEL_QX1000);
      ui.onDialog(chooseFile(way == Way::Cancelled    ? QString()
                             : way == Way::OtherModel ? other
                                                      : current));
      m_dlg->OnCommand(1142);
      QCOMPARE(QString::fromStdString(g_status_no_data_file), QString("No Data File"));
      QCOMPARE(QString::fromStdString(g_file_status_text), QString("No Data File"));
      QCOMPARE(m_dlg->paneText(3), QString("No Data File"));
      hooks = qx::gui::FileCommandHooks{};
    }
  }

  // Save's send question leaves out the T1/E1, T1, E1 and MFC timers (entries 19 to 22): the
  // file is written without it and the change still waits for Send. Open counts them.
  void saveLeavesTheTrunkCardTimersToSend() {
    for (int entry : {19, 20, 21, 22}) {
      qx::test::resetAppGlobals();
      ScriptedUi ui;
      g_system_model = MODEL_QX2000;
      g_session_control.connected(SessionMode::Local);
      m_dlg->m_strSoftwareVersion = "FILE";
      const QString path = writeFile("connected.qxx", "Before");
      g_status_no_data_file = path.toStdString();
      g_database.g_system_identification.name = "Written";
      g_page_modified[static_cast<std::size_t>(entry)] = 1;
      m_dlg->OnCommand(1143);
      QVERIFY2(ui.boxes().isEmpty(), qPrintable(ui.texts().join('|')));
      auto db = std::make_unique<SystemDatabase>();
      qx::datafile::FileSession s;
      const auto read = qx::datafile::openDataFile(path.toStdString(), *db, s, {});
      QVERIFY2(read.status.ok(), read.status.message.c_str());
      QCOMPARE(QString::fromStdString(db->g_system_identification.name), QString("Written"));
      QCOMPARE(g_page_modified[static_cast<std::size_t>(entry)].load(), 1);
    }

    // The System Timers' entry is asked about.
    g_page_modified[15] = 1;
    ScriptedUi asked;
    asked.answer(IDNO);
    m_dlg->OnCommand(1143);
    QCOMPARE(asked.texts(), QStringList{"Changes have been made to the program data.\nWould you "
                                        "like to send those changes to the system?"});

    qx::test::resetAppGlobals();
    startOfflineSession(*m_dlg);
    g_page_modified[20] = 1;
    ScriptedUi opening;
    opening.answer(IDCANCEL);
    m_dlg->OnCommand(1142);
    QCOMPARE(opening.texts(),
             QStringList{"Would you like to save the changes you have made to the program?"});
  }

  // While the thread receives, Save asks once and waits as a deferred command.
  void saveWhileReceivingIsDeferred() {
    ScriptedUi ui;
    startOfflineSession(*m_dlg);
    g_receive_busy = 1;
    ui.answer(IDOK);
    m_dlg->OnCommand(1143);
    QVERIFY(g_session_control.deferred(PENDING_SAVE));
    QCOMPARE(m_dlg->paneText(3), QString("File Save Pending"));
    m_dlg->OnCommand(1143);  // run again by the dispatcher: no second question
    QCOMPARE(ui.boxes().size(), 1);
    QVERIFY(ui.dialogs().isEmpty());
    g_receive_busy = 0;
  }

 private:
  std::unique_ptr<qx::gui::CProgrammingMainDlg> m_dlg;
};

QTEST_MAIN(TestFileCommands)
#include "tst_file_commands.moc"
