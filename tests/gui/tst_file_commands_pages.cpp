// The file commands and the pages shown over the data: a page that refuses its entries stops
// every Save As, however it is reached; a file just opened is never overwritten by the pages
// that showed the old data.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTest>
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
#include "gui/framework/ui_seam.h"
#include "tests/gui/support/data_files.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/gui/support/workspace_fixture.h"

using namespace qx::core;
using qx::gui::IDCANCEL;
using qx::gui::IDNO;
using qx::gui::IDOK;
using qx::gui::IDYES;
using qx::session::g_session_control;
using qx::test::chooseFile;
using qx::test::dataFolder;
using qx::test::inData;
using qx::test::ScriptedUi;
using qx::test::TestPage;
using qx::test::WorkspaceFixture;
using qx::test::writeFile;

namespace {

const QString kRefusal = "Invalid system name.";
const QString kOpenQuestion = "Would you like to save the changes you have made to the program?";

// The system name, as a real page holds it: loaded into its edit, written back from it when the
// user changed it. A refusing page says why in a box and keeps the entry.
class SystemNamePage : public TestPage {
 public:
  explicit SystemNamePage(QStringList* log) : TestPage("SystemOptionsPPage", log) {
    onEdit = [] { g_page_modified[0] = 1; };
  }
  bool refuse = false;

  bool OnSetActive() override {
    TestPage::OnSetActive();
    if (!hasWindow()) return true;
    std::lock_guard lock(databaseMutex());
    control<QLineEdit>(1000)->setText(QString::fromStdString(g_system_identification.name));
    return true;
  }
  bool StoreToDatabase() override {
    if (!hasUnstoredEdits()) return true;
    if (refuse) {
      qx::gui::AfxMessageBox(kRefusal, qx::gui::MB_ICONEXCLAMATION);
      return false;
    }
    {
      std::lock_guard lock(databaseMutex());
      g_system_identification.name = text().toStdString();
    }
    markClean();
    return true;
  }
};

QStringList dataFiles() { return QDir(dataFolder()).entryList({"*.qxx"}, QDir::Files); }

std::string systemNameIn(const QString& path) {
  auto db = std::make_unique<SystemDatabase>();
  qx::datafile::FileSession s;
  const auto r = qx::datafile::openDataFile(path.toStdString(), *db, s, {});
  if (!r.status.ok()) return r.status.message;
  return db->g_system_identification.name;
}

std::string systemName() {
  std::lock_guard lock(databaseMutex());
  return g_system_identification.name;
}

// A workspace on an offline session as File New or Open leaves it.
void startOfflineSession(WorkspaceFixture& f) {
  f.dlg().m_strSoftwareVersion = "FILE";
  f.dlg().m_strSystemModel = "QX2000";
}

enum class SaveAsFrom { Menu, FileNew, Exit, Open };

// Runs Save As the way `from` reaches it; `then` scripts what follows the question (asked only
// when `asked`: a command that stores the pages first asks nothing after a refusal).
void runSaveAs(WorkspaceFixture& f, ScriptedUi& ui, SaveAsFrom from,
               const std::function<void()>& then, bool asked = true) {
  if (from != SaveAsFrom::Menu && asked) ui.answer(IDYES);
  then();
  switch (from) {
    case SaveAsFrom::Menu:
      f.command(1159);
      break;
    case SaveAsFrom::FileNew:
      f.dlg().OnFileNew();
      break;
    case SaveAsFrom::Exit:
      f.dlg().OnFileExit();
      break;
    case SaveAsFrom::Open:
      f.command(1142);
      break;
  }
}

}  // namespace

class TestFileCommandsPages : public QObject {
  Q_OBJECT
 private slots:
  void init() { QDir(dataFolder()).removeRecursively(); }

  void refusedPageStopsSaveAs_data() {
    QTest::addColumn<int>("from");
    QTest::newRow("menu Save As") << int(SaveAsFrom::Menu);
    QTest::newRow("File New, Yes") << int(SaveAsFrom::FileNew);
    QTest::newRow("Exit, Yes") << int(SaveAsFrom::Exit);
    QTest::newRow("Open, Yes") << int(SaveAsFrom::Open);
  }
  // A refused entry writes no file and leaves the page shown with its entry; accepted, the file
  // holds the page's entry.
  // Import changes the tables under every shown page: a page that was left holding edits shows
  // the imported values, and the next commit writes nothing stale over them.
  void importReloadsEveryShownPage() {
    SystemNamePage page(nullptr);
    WorkspaceFixture f;
    f.ws->setPageOverride("SystemOptionsPPage", &page);
    startOfflineSession(f);
    qx::core::resetProgramSelection();
    const QString path = writeFile("source.qxx", "From file");
    g_system_identification.name = "Before";
    f.command(1001);
    QCOMPARE(f.activeName(), std::string("SystemOptionsPPage"));
    page.keepOnLeave = true;
    page.edit("Stale");
    f.showTab("SystemPasswordsPPage");
    QVERIFY(page.hasUnstoredEdits());

    ScriptedUi ui;
    ui.onDialog([](QDialog& d) {
      qx::gui::findControl<QCheckBox>(&d, 5410)->click();  // 0302, the system name
      qx::test::clickControl(&d, IDOK);
    });
    ui.onDialog(chooseFile(path));
    f.command(32804);
    QCOMPARE(systemName(), std::string("From file"));
    QVERIFY(!page.hasUnstoredEdits());
    QCOMPARE(page.text(), QString("From file"));
    QVERIFY(f.ws->commitShownGroup());
    QCOMPARE(systemName(), std::string("From file"));
  }

  void refusedPageStopsSaveAs() {
    QFETCH(int, from);
    const auto way = static_cast<SaveAsFrom>(from);
    SystemNamePage page(nullptr);
    WorkspaceFixture f;
    f.ws->setPageOverride("SystemOptionsPPage", &page);
    startOfflineSession(f);
    g_region_preference_set = 1;
    g_system_identification.name = "Before";
    f.command(1001);
    QCOMPARE(f.activeName(), std::string("SystemOptionsPPage"));
    page.edit("Edited");
    page.refuse = true;

    {
      // File New, Exit and Open store the pages before they ask: the refusal comes first, and
      // nothing is asked.
      ScriptedUi ui;
      runSaveAs(
          f, ui, way, [&] { ui.answer(IDOK); },
          /*asked=*/way == SaveAsFrom::Menu);  // the page's box
      QCOMPARE(ui.texts(), QStringList{kRefusal});
      QVERIFY(ui.dialogs().isEmpty());  // no file dialog
      QVERIFY(dataFiles().isEmpty());
      QVERIFY(g_session_control.active());
      QVERIFY(g_session_control.offline());
      QCOMPARE(f.activeName(), std::string("SystemOptionsPPage"));
      QCOMPARE(page.text(), QString("Edited"));
      QVERIFY(page.hasUnstoredEdits());
      QCOMPARE(systemName(), std::string("Before"));
    }

    // Corrected, the same way writes the file with the page's entry.
    page.refuse = false;
    ScriptedUi ui;
    const QString path = inData("saved.qxx");
    runSaveAs(f, ui, way, [&] {
      ui.onDialog(chooseFile(path));
      if (way == SaveAsFrom::FileNew) {
        ui.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDCANCEL)); });
      }
      if (way == SaveAsFrom::Open) ui.onDialog(chooseFile(QString()));  // no file to open
    });
    QVERIFY(!ui.texts().contains(kRefusal));
    QCOMPARE(dataFiles(), QStringList{"saved.qxx"});
    QCOMPARE(systemNameIn(path), std::string("Edited"));
  }

  void openedFileIsNotOverwrittenByShownPage_data() {
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("flagged");  // the edit raised a change flag: saved before the open
    QTest::newRow("offline, nothing flagged") << true << false;
    QTest::newRow("offline, saved first") << true << true;
    QTest::newRow("connected") << false << false;
  }
  // The page that showed the old data shows the file's after the open, and leaving it stores
  // nothing of the old data.
  void openedFileIsNotOverwrittenByShownPage() {
    QFETCH(bool, offline);
    QFETCH(bool, flagged);
    SystemNamePage page(nullptr);
    WorkspaceFixture f(MODEL_QX2000, offline);
    f.ws->setPageOverride("SystemOptionsPPage", &page);
    if (offline) startOfflineSession(f);
    if (!flagged) page.onEdit = nullptr;
    g_system_identification.name = "Before";
    const QString path = writeFile("site.qxx", "From file");
    f.command(1001);
    QCOMPARE(f.activeName(), std::string("SystemOptionsPPage"));
    page.edit("Stale");

    {
      ScriptedUi ui;
      if (flagged) ui.answer(IDYES).onDialog(chooseFile(inData("before.qxx")));
      ui.onDialog(chooseFile(path));
      if (!offline) ui.answer(IDNO);  // send the file's data now?
      f.command(1142);
      if (flagged) QCOMPARE(ui.texts().first(), kOpenQuestion);
    }
    if (flagged) QCOMPARE(systemNameIn(inData("before.qxx")), std::string("Stale"));
    QCOMPARE(QString::fromStdString(g_status_no_data_file), path);
    QCOMPARE(systemName(), std::string("From file"));
    QCOMPARE(f.activeName(), std::string("SystemOptionsPPage"));
    QCOMPARE(page.text(), QString("From file"));

    // Leaving the group, and saving, keep the file's value.
    f.command(1005);
    QVERIFY(!f.ws->isGroupOpen(qx::gui::GROUP_SYSTEM));
    QCOMPARE(systemName(), std::string("From file"));
    if (offline) {
      ScriptedUi ui;
      f.command(1143);
      QCOMPARE(systemNameIn(path), std::string("From file"));
    }
  }
};

QTEST_MAIN(TestFileCommandsPages)
#include "tst_file_commands_pages.moc"
