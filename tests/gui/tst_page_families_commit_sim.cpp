// Whatever command hands the database on, the shown page's typing goes with it: for one page of
// every page family (tests/gui/support/page_families.h), a value typed and not yet stored reaches
// the simulated system by Send, by Receive All and by Close (Yes to sending), and a data file by
// Save. What the system holds is read back from the frames it stored, as a download reads them.
// Exit has a test program of its own.
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <mutex>

#include "core/database/comm_state.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "tests/gui/support/online_session_fixture.h"
#include "tests/gui/support/page_families.h"

using namespace qx::gui;
using namespace qx::test::families;
using qx::session::g_session_control;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;
namespace online = qx::test::online;

namespace {

const QString kSendBeforeReceiving =
    "Changes have been made to the data.  Do you wish to send these to the system before "
    "receiving the system database";

auto reject() {
  return [](QDialog& d) { d.reject(); };
}

// The value of `step` typed; the system held another before.
bool entered(PageSessionFixture& s, const Family& f, Step step) {
  if (f.held(*systemHolds(s, f.model)) == f.expected(step)) return false;
  f.enter(s, step);
  return true;
}

}  // namespace

class TestPageFamiliesCommit : public QObject {
  Q_OBJECT
  QTemporaryDir m_home;

  static void addFamilies() {
    QTest::addColumn<int>("family");
    const auto families = all();
    for (std::size_t i = 0; i < families.size(); ++i)
      QTest::newRow(families[i].name.c_str()) << static_cast<int>(i);
  }

 private slots:
  void initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("QX_HOME", m_home.path().toUtf8());
  }

  // One session for every family of a model: each page shown, a value typed, Send; another
  // typed, Receive All, Yes to sending first (and no programs chosen to receive).
  void sendAndReceiveAllCarryTheTyping_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX2000") << int{MODEL_QX2000};
    QTest::newRow("QX1000") << int{MODEL_QX1000};
  }
  void sendAndReceiveAllCarryTheTyping() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(goOnline(s, model));
    for (const Family& f : all()) {
      if (f.model != model) continue;
      const QByteArray name = QByteArray::fromStdString(f.name);
      prepareTables(f);
      QVERIFY2(showPage(s, f), name);
      ScriptedUi ui;
      std::size_t frames = s.writeFrames(f.program).size();
      QVERIFY2(entered(s, f, kBySend), name);
      QVERIFY2(s.send(), name);
      QVERIFY2(s.writeFrames(f.program).size() > frames, name);
      QCOMPARE(f.held(*systemHolds(s, model)), f.expected(kBySend));

      frames = s.writeFrames(f.program).size();
      QVERIFY2(entered(s, f, kByReceiveAll), name);
      ui.answer(IDYES);
      ui.onDialog(reject());  // the programs to receive: none
      s.dlg().OnCommand(online::kReceiveAll);
      QVERIFY2(CommBridge::of(s.dlg())->waitForSendPass(qx::test::kTransferBoundMs), name);
      QVERIFY2(s.writeFrames(f.program).size() > frames, name);
      QCOMPARE(f.held(*systemHolds(s, model)), f.expected(kByReceiveAll));
      QCOMPARE(ui.texts(), QStringList{kSendBeforeReceiving});
    }
  }

  // Close, Yes to sending, no data file.
  void closeCarriesTheTyping_data() { addFamilies(); }
  void closeCarriesTheTyping() {
    QFETCH(int, family);
    const Family f = all()[static_cast<std::size_t>(family)];
    PageSessionFixture s;
    QVERIFY(goOnline(s, f.model));
    prepareTables(f);
    QVERIFY(showPage(s, f));
    const std::size_t frames = s.writeFrames(f.program).size();
    ScriptedUi ui;
    QVERIFY(entered(s, f, kByClose));
    ui.answer(IDYES);
    ui.onDialog(reject());
    s.dlg().OnCommand(online::kClose);
    QCOMPARE(ui.texts(), QStringList{online::kSendQuestion});
    QVERIFY(!g_session_control.local());
    QVERIFY(s.writeFrames(f.program).size() > frames);
    QCOMPARE(f.held(*systemHolds(s, f.model)), f.expected(kByClose));
  }

  // Offline: Save; the file, read by the program's own reader, holds the value.
  void saveCarriesTheTyping_data() { addFamilies(); }
  void saveCarriesTheTyping() {
    QFETCH(int, family);
    const Family f = all()[static_cast<std::size_t>(family)];
    PageSessionFixture s;
    QVERIFY(s.fileNew(f.model));
    prepareTables(f);
    QVERIFY(showPage(s, f));
    {
      std::lock_guard lock(qx::core::databaseMutex());
      QVERIFY(f.held(g_database) != f.expected(kBySave));
    }
    f.enter(s, kBySave);
    QVERIFY(s.save());
    const auto file = qx::sim::loadDataFile(s.savedFile().toStdString(), REGION_US);
    QVERIFY2(file.status.ok(), file.status.message.c_str());
    QCOMPARE(f.held(*file.db), f.expected(kBySave));
  }
};

QTEST_MAIN(TestPageFamiliesCommit)
#include "tst_page_families_commit_sim.moc"
