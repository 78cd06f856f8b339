// Every page's end-to-end proof through the program's own main dialog, one row per page and
// model: what a user types on the page survives Save and File Open of a data file, and online
// reaches the simulated system in the page's write frames.
#include <QTest>

#include "core/database/session_state.h"
#include "tests/gui/pages/page_sessions_saved.h"
#include "tests/gui/pages/page_sessions_sent.h"

using qx::test::SessionRun;
using qx::test::SessionStep;
using namespace qx::test::sessions;

namespace {

const char* modelName(int model) { return model == MODEL_QX1000 ? "QX1000" : "QX2000"; }

// Runs a row's step; false once the row has failed, so that no later step runs on its wreck.
bool step(const SessionStep& f, SessionRun& r) {
  if (f) f(r);
  return !QTest::currentTestFailed();
}

}  // namespace

class TestPageSessions : public QObject {
  Q_OBJECT
 private slots:
  void survivesSaveAndOpen_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("model");
    const auto& cases = savedCases();
    for (std::size_t i = 0; i < cases.size(); ++i)
      for (int model : cases[i].models)
        QTest::addRow("%s %s", cases[i].name, modelName(model)) << static_cast<int>(i) << model;
  }
  void survivesSaveAndOpen() {
    QFETCH(int, row);
    QFETCH(int, model);
    const auto& c = savedCases()[static_cast<std::size_t>(row)];
    SessionRun r;
    r.model = model;
    QVERIFY(r.s.fileNew(model));
    if (!step(c.prepare, r)) return;
    QVERIFY(r.s.show(c.place) != nullptr);
    if (!step(c.move, r) || !step(c.edit, r)) return;
    QVERIFY(r.s.save());
    if (!step(c.stored, r) || !step(c.drop, r)) return;
    QVERIFY(r.s.reopen());
    QCOMPARE(g_system_model.load(), model);
    if (!step(c.move, r)) return;
    step(c.reopened, r);
  }

  void reachesTheSystem_data() {
    QTest::addColumn<int>("row");
    const auto& cases = sentCases();
    for (std::size_t i = 0; i < cases.size(); ++i)
      QTest::addRow("%s %s", cases[i].name, modelName(cases[i].model)) << static_cast<int>(i);
  }
  void reachesTheSystem() {
    QFETCH(int, row);
    const auto& c = sentCases()[static_cast<std::size_t>(row)];
    if (c.fresh) c.fresh();
    SessionRun r;
    r.model = c.model;
    QVERIFY(r.s.goOnline(c.model));
    if (c.noneAtLogon) QVERIFY(r.s.writeFrames(c.program).empty());
    if (!step(c.prepare, r)) return;
    QVERIFY(r.s.show(c.place) != nullptr);
    if (!step(c.move, r) || !step(c.edit, r)) return;
    QVERIFY(r.s.send());
    step(c.sent, r);
  }
};

QTEST_MAIN(TestPageSessions)
#include "tst_page_sessions.moc"
