// The Timers sheet end to end: "Hold Recall" typed on screen survives Save and Open of a data
// file and, online, reaches the simulated system in program 0403's write frame; online, the
// pages wait for their programs; a T1 edit alone does not make Save ask to send.
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "core/app/change_flags.h"
#include "core/app/database.h"
#include "gui/pages/system/timer_pages.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

PagePlace timers(const char* className) { return {GROUP_SYSTEM, SYSTEM_TIMERS, className}; }

const PagePlace kStationTimers = timers("ExtensionTimersPPage");

bool allEnabled(PageSessionFixture& s, std::initializer_list<int> ids) {
  for (int id : ids)
    if (s.control<QLineEdit>(id) == nullptr || !s.control<QLineEdit>(id)->isEnabled()) return false;
  return true;
}

bool allDisabled(PageSessionFixture& s, std::initializer_list<int> ids) {
  for (int id : ids)
    if (s.control<QLineEdit>(id) == nullptr || s.control<QLineEdit>(id)->isEnabled()) return false;
  return true;
}

// Online, the Timers sheet shown once its programs have come: the workspace asks the
// communication thread for them and builds the sheet again when they are in.
bool showOnline(PageSessionFixture& s, const PagePlace& place) {
  if (s.show(place) == nullptr) return false;
  const bool in = QTest::qWaitFor(
      [] {
        return g_stage_done.get(qx::core::RECEIVE_STAGE_TIMERS) == 1 &&
               g_group_waiting.get(kWaitingTimers) == 0;
      },
      30000);
  return in && s.show(place) != nullptr;
}

// The sheet built anew, as another sub-group and back do.
bool reshow(PageSessionFixture& s, const PagePlace& place) {
  s.workspace().switchSubgroup(GROUP_SYSTEM, SYSTEM_OPTIONS);
  return s.show(place) != nullptr;
}

}  // namespace

class TestTimerPagesSession : public QObject {
  Q_OBJECT
 private slots:
  void holdRecallSurvivesSaveAndOpen() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(kStationTimers) != nullptr);
    s.type(1488, "45");
    QVERIFY(s.save());
    QCOMPARE(g_station_timers.hold_recall, 45);

    g_station_timers.hold_recall = 60;  // the file, not the table, brings it back
    QVERIFY(s.reopen());
    QCOMPARE(s.text(1488), QString("45"));
  }

  void holdRecallIsSentIn0403sWriteFrame() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.writeFrames(403).empty());
    QVERIFY(showOnline(s, kStationTimers));
    QVERIFY(allEnabled(s, {1488, 1499, 1513}));
    s.type(1488, "45");
    QVERIFY(s.send());
    const auto frames = s.writeFrames(403);
    QCOMPARE(frames.size(), std::size_t{1});
    // Item 0, two bytes: Hold Recall, high byte first.
    const std::vector<std::uint8_t> first(frames[0].items.begin(), frames[0].items.begin() + 4);
    QCOMPARE(first, (std::vector<std::uint8_t>{0, 2, 0, 45}));
    QVERIFY(s.writeFrames(404).empty());
    QCOMPARE(g_page_modified.get(17), 0);  // sent

    // After the send nothing is stored until the next edit.
    g_station_timers.hold_recall = 50;
    QVERIFY(s.show(timers("SystemTimersPPage")) != nullptr);
    QCOMPARE(g_station_timers.hold_recall, 50);
  }

  // A QX2000 needs 0401 to 0408; with 0408 missing every page waits, its MFC fields too.
  void aQx2000WaitsForEveryTimerProgram() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(showOnline(s, timers("SystemTimersPPage")));
    g_program_received.set(qx::core::RECEIVED_0401 + 7, 0);
    QVERIFY(reshow(s, timers("SystemTimersPPage")));
    QVERIFY(allDisabled(s, {1215, 1233}));
    QVERIFY(reshow(s, timers("TrunkTimersPPage")));
    QVERIFY(allDisabled(s, {1488, 1515}));
    QVERIFY(reshow(s, kStationTimers));
    QVERIFY(allDisabled(s, {1488, 1513}));
    QVERIFY(reshow(s, timers("TrunkT1E1SeparateTimersDialog")));
    QVERIFY(allDisabled(s, {1488, 1502, 1523}));

    g_program_received.set(qx::core::RECEIVED_0401 + 7, 1);
    QVERIFY(reshow(s, timers("TrunkT1E1SeparateTimersDialog")));
    QVERIFY(allEnabled(s, {1488, 1502, 1523}));
  }

  // A QX1000 has no T1 or E1 timers: 0401 to 0404 are enough.
  void aQx1000NeedsTheFirstFourPrograms() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX1000));
    QVERIFY(showOnline(s, timers("SystemTimersPPage")));
    QCOMPARE(g_program_received.get(qx::core::RECEIVED_0401 + 4), 0);
    QVERIFY(reshow(s, timers("SystemTimersPPage")));
    QVERIFY(allEnabled(s, {1215, 1233}));
    QVERIFY(reshow(s, kStationTimers));
    QVERIFY(allEnabled(s, {1488, 1513}));
    g_program_received.set(qx::core::RECEIVED_0401 + 3, 0);
    QVERIFY(reshow(s, timers("TrunkTimersPPage")));
    QVERIFY(allDisabled(s, {1488, 1515}));
  }

  // Connected, an edit on the T1 Timers page alone: Save writes the file without asking to
  // send, and the change still waits for Send.
  void aT1EditAloneIsNotAskedAboutBySave() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(showOnline(s, timers("TrunkT1SeparateTimersDialog")));
    s.type(1500, "200");
    ScriptedUi ui;
    ui.onDialog(PageSessionFixture::chooseFile(s.savedFile()));
    s.dlg().OnCommand(PageSessionFixture::kFileSave);
    QVERIFY2(ui.boxes().isEmpty(), qPrintable(ui.texts().join('|')));
    QVERIFY(QFile::exists(s.savedFile()));
    QCOMPARE(g_t1_timers.ring_detect, 200);
    QCOMPARE(g_page_modified.get(20), 1);
  }

  // Offline, the same edit alone makes Open ask whether to save.
  void openAsksAboutAT1EditAlone() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(timers("TrunkT1SeparateTimersDialog")) != nullptr);
    s.type(1500, "200");
    QVERIFY(s.workspace().commitShownGroup());
    ScriptedUi ui;
    ui.answer(IDCANCEL);
    s.dlg().OnCommand(PageSessionFixture::kFileOpen);
    QCOMPARE(ui.texts(),
             QStringList{"Would you like to save the changes you have made to the program?"});
  }
};

QTEST_MAIN(TestTimerPagesSession)
#include "tst_timer_pages_session.moc"
