// Close of an offline session with an edit not yet saved, through the window's real pages and
// file commands: Yes to saving ends the session only once the file is written. A Save As that is
// cancelled or fails keeps the session, the edit on its page and in the tables; the next Close
// asks again. File New and Open, whose own question offers the file as Close does, keep the
// session with it; their No gives the changes up, and nothing asks about them again.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_session.h"
#include "core/session/session_control.h"
#include "gui/pages/extension/station_number_pages.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/workspace/workspace.h"
#include "tests/gui/support/data_files.h"
#include "tests/gui/support/main_dialog_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::session::g_session_control;
using qx::test::chooseFile;
using qx::test::clickControl;
using qx::test::dataFolder;
using qx::test::inData;
using qx::test::MainDialogFixture;
using qx::test::ScriptedUi;

namespace {

constexpr int kFileNew = 1022, kOpen = 1142, kClose = 32794;
const QString kSaveQuestion = "Would you like to save the changes you have made to the program?";
const QString kFileNewQuestion =
    "Changes have been made to this offline session.  Would you like to proceed with a File Save "
    "function?";

// How the Save As that Yes runs ends.
enum class Save { Cancelled, MissingFolder, FolderIsAFile, ReadOnlyFolder };

// The path the Save As is given; empty: the dialog is cancelled.
QString pathFor(Save save) {
  switch (save) {
    case Save::Cancelled:
      return {};
    case Save::MissingFolder:
      return inData("missing/site.qxx");
    case Save::FolderIsAFile: {
      QFile file(inData("plain"));
      if (!file.open(QIODevice::WriteOnly)) qFatal("no file");
      return inData("plain/site.qxx");
    }
    case Save::ReadOnlyFolder: {
      const QString folder = inData("locked");
      QDir().mkpath(folder);
      QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
      return folder + "/site.qxx";
    }
  }
  return {};
}

// The extension number of station `station` (1-based) in the data file at `path`.
std::string stationNumberIn(const QString& path, int station) {
  auto db = std::make_unique<qx::core::SystemDatabase>();
  qx::datafile::FileSession s;
  const auto r = qx::datafile::openDataFile(path.toStdString(), *db, s, {});
  if (!r.status.ok()) return r.status.message;
  return db->g_station_ext_number[static_cast<std::size_t>(station - 1)];
}

std::string stationNumber(int station) {
  std::lock_guard lock(qx::core::databaseMutex());
  return g_station_ext_number[static_cast<std::size_t>(station - 1)];
}

struct OfflineWindow {
  MainDialogFixture main;
  Workspace* ws = Workspace::of(*main.dlg);

  CProgrammingMainDlg& dlg() { return *main.dlg; }

  // File New, a QX2000.
  void fileNew(ScriptedUi& ui) {
    g_region_preference_set = 1;
    ui.onDialog([](QDialog& d) { QVERIFY(clickControl(&d, 4)); });
    dlg().OnCommand(kFileNew);
  }
  // Extension Numbering > Stations.
  QLineEdit* stationEdit(int station) {
    dlg().OnCommand(1005);
    dlg().OnCommand(1152);
    PropertyPage* page = ws->activePage();
    return page == nullptr ? nullptr : page->control<QLineEdit>(extStationNumberEditId(station));
  }
};

void type(QLineEdit* edit, const QString& text) {
  QVERIFY(edit != nullptr);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QCOMPARE(edit->text(), text);
}

}  // namespace

class TestCloseUnsaved : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }
  void init() { QDir(dataFolder()).removeRecursively(); }
  void cleanup() {
    QFile::setPermissions(inData("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  // File New and Open over an offline session with station 2's number typed over, answered No:
  // one question, the edit given up, and the command goes on: New to the choice of a system (here
  // cancelled), Open to the file chosen, whose data are shown.
  void aNoGivesTheEditUpOnce_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("File New") << kFileNew;
    QTest::newRow("Open") << kOpen;
  }
  void aNoGivesTheEditUpOnce() {
    QFETCH(int, command);
    OfflineWindow w;
    {
      ScriptedUi ui;
      w.fileNew(ui);
    }
    const QString opened = qx::test::writeFile("opened.qxx", "Opened");
    type(w.stationEdit(2), "2901");

    ScriptedUi ui;
    ui.answer(IDNO);
    if (command == kFileNew)
      ui.onDialog([](QDialog& d) { d.reject(); });
    else
      ui.onDialog(chooseFile(opened));
    w.dlg().OnCommand(command);
    QCOMPARE(ui.texts(), QStringList{command == kFileNew ? kFileNewQuestion : kSaveQuestion});
    QCOMPARE(ui.dialogs(), QStringList{command == kFileNew ? "System Selection" : "Open"});
    if (command == kFileNew) {
      QVERIFY(!g_session_control.active());
      QCOMPARE(w.dlg().paneText(0), QString("No Mode Selected"));
    } else {
      QVERIFY(g_session_control.offline() && g_session_control.active());
      QCOMPARE(QString::fromStdString(g_status_no_data_file), opened);
      QCOMPARE(stationNumber(2), std::string("301"));
    }
  }

  void aSaveThatDidNotHappenKeepsTheSession_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("save");
    QTest::newRow("Close, Save As cancelled") << kClose << int(Save::Cancelled);
    QTest::newRow("Close, missing folder") << kClose << int(Save::MissingFolder);
    QTest::newRow("Close, folder is a file") << kClose << int(Save::FolderIsAFile);
    QTest::newRow("Close, read-only folder") << kClose << int(Save::ReadOnlyFolder);
    // Yes to their own question.
    QTest::newRow("File New, Save As cancelled") << kFileNew << int(Save::Cancelled);
    QTest::newRow("Open, missing folder") << kOpen << int(Save::MissingFolder);
  }
  // Station 2's number 301 typed over with 2901, then the command and Yes to saving.
  void aSaveThatDidNotHappenKeepsTheSession() {
    QFETCH(int, command);
    QFETCH(int, save);
    const auto how = static_cast<Save>(save);
    if (how == Save::ReadOnlyFolder && geteuid() == 0)
      QSKIP("a read-only folder takes root's files");
    OfflineWindow w;
    {
      ScriptedUi ui;
      w.fileNew(ui);
    }
    QVERIFY(g_session_control.offline());
    QLineEdit* edit = w.stationEdit(2);
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->text(), QString("301"));
    type(edit, "2901");

    const QString path = pathFor(how);
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      ui.answer(IDYES).onDialog(chooseFile(path));
      w.dlg().OnCommand(command);
      const QStringList asked{command == kFileNew ? kFileNewQuestion : kSaveQuestion};
      if (how == Save::Cancelled) {
        QCOMPARE(ui.texts(), asked);
      } else {
        QCOMPARE(ui.texts().size(), asked.size() + 1);
        const QString box = ui.texts().back();
        QVERIFY2(box.startsWith("The data file ") && box.contains(" was not saved."),
                 qPrintable(box));
      }
      QCOMPARE(ui.dialogs(), QStringList{"Save As"});  // no model choice, no file to open
    }
    QVERIFY(g_session_control.offline());
    QVERIFY(g_session_control.active());
    QCOMPARE(w.dlg().paneText(0), QString("Offline"));
    QCOMPARE(w.ws->activePage()->control<QLineEdit>(extStationNumberEditId(2))->text(),
             QString("2901"));
    QCOMPARE(stationNumber(2), std::string("2901"));
    QVERIFY(!QFile::exists(path));

    // Asked again, a Yes with a good path saves the edit and closes.
    const QString good = inData("site.qxx");
    ScriptedUi ui;
    ui.answer(IDYES).onDialog(chooseFile(good));
    w.dlg().OnCommand(kClose);
    QCOMPARE(ui.texts(), QStringList{kSaveQuestion});
    QVERIFY(!g_session_control.active());
    QCOMPARE(w.dlg().paneText(0), QString("No Mode Selected"));
    QCOMPARE(stationNumberIn(good, 2), std::string("2901"));
  }
};

QTEST_MAIN(TestCloseUnsaved)
#include "tst_close_unsaved.moc"
