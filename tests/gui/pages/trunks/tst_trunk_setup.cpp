// The Trunks group's Setup page in the program's work area: a factory trunk as shown, the Caller
// ID Type rules of both models, the trunk group check boxes, and the moves between trunks that
// every trunk page shares (bounds, Goto clamping, the keep-changes question, the wait online).
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/rules/trunks/trunk_options.h"
#include "core/session/session_control.h"
#include "gui/pages/trunks/setup_page.h"
#include "tests/gui/pages/trunks/trunk_pages_fixture.h"
#include "tests/gui/support/app_globals.h"

using namespace qx::gui;
using namespace qx::core;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::clickControl;
using qx::test::ScriptedUi;

namespace {

using Session = qx::test::TrunkPageSession<TrunkOptionsPPage>;
constexpr int kName = TrunkOptionsPPage::IDC_NAME;
constexpr int kCallerId = TrunkOptionsPPage::IDC_CALLER_ID_TYPE;

// Hands over a raw owning pointer, so each test wraps it in a unique_ptr at once. The page starts
// on trunk 1; tests that need another trunk call gotoTrunk themselves.
Session* open(int model) { return new Session("TrunkOptionsPPage", model); }

bool checked(Session& o, int id) { return o.page->control<QAbstractButton>(id)->isChecked(); }
bool enabled(Session& o, int id) { return o.page->control<QWidget>(id)->isEnabled(); }

void bothModels() {
  QTest::addColumn<int>("model");
  QTest::newRow("QX1000") << int{MODEL_QX1000};
  QTest::newRow("QX2000") << int{MODEL_QX2000};
}

}  // namespace

// The trunk tables are global and count from 0 while the screen counts from 1, so trunk n is
// looked up at n - 1. In two-index tables the trunk comes second: g_trunk_group_access[3][0] is
// group row 3 of trunk 1.
class TestTrunkSetup : public QObject {
  Q_OBJECT
 private slots:
  // The session mode is global too. Resetting it here, and not at the end of the one test that
  // changes it, also covers a test that returns early on a failed check, so the next one still
  // starts offline.
  void cleanup() { qx::test::startSession(SessionMode::Offline); }

  void aFactoryTrunkAsShown_data() { bothModels(); }
  void aFactoryTrunkAsShown() {
    QFETCH(int, model);
    std::unique_ptr<Session> o(open(model));
    QCOMPARE(o->trunk(), 1);
    // Each pair is a list's control id and the exact text of its current entry. The padding
    // counts: the level lists are compared with their leading spaces.
    const std::pair<int, const char*> lists[] = {{1130, "Loop Start DTMF"},
                                                 {5410, "1"},
                                                 {5412, "0"},
                                                 {5409, "    0.0 dB"},
                                                 {1698, "    0.0 dB"},
                                                 {kCallerId, "None"},
                                                 {1100, "None"},
                                                 {5444, "*"},
                                                 {5443, "10"},
                                                 {1680, "Long"},
                                                 {1099, "None"},
                                                 {5446, "0"}};
    for (const auto& [id, text] : lists) QCOMPARE(o->text(id), QString(text));
    QCOMPARE(o->text(kName), QString());
    for (int id : {1406, 5414, 5440}) QVERIFY(checked(*o, id));
    for (int id : {5413, 5411, 5442, 1035, 5447}) QVERIFY(!checked(*o, id));
    for (int g = 0; g < 9; ++g) QVERIFY(checked(*o, TrunkOptionsPPage::groupId(g)));
    // These three lists belong to the ANI caller ID type, so with "None" as the type they are
    // greyed.
    for (int id : {1100, 5444, 5443}) QVERIFY(!enabled(*o, id));
    // Half-decibel steps from +15.0 down to -15.0 give 30 / 0.5 + 1 = 61 entries. Entry i stands
    // for 15 - i / 2 dB, so entry 30 is 0.0, entry 31 is -0.5 and entry 60 is -15.0.
    QCOMPARE(o->list(5409)->count(), 61);
    QCOMPARE(o->list(5409)->itemText(0), QString("+15.0 dB"));
    QCOMPARE(o->list(5409)->itemText(31), QString("   -0.5 dB "));
    QCOMPARE(o->list(5409)->itemText(60), QString(" -15.0 dB"));
  }

  void callerIdTypeOnAQx1000_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("refused");
    QTest::newRow("None") << 0 << false;
    QTest::newRow("DSP") << 1 << false;
    QTest::newRow("ATRU DBU") << 2 << true;
    QTest::newRow("T1/E1 ANI") << 3 << true;
    QTest::newRow("Call Waiting") << 4 << true;
  }
  void callerIdTypeOnAQx1000() {
    QFETCH(int, type);
    QFETCH(bool, refused);
    std::unique_ptr<Session> o(open(MODEL_QX1000));
    o->gotoTrunk(2);
    // The script has to exist before the choice is made, because the message box comes up while
    // choose() runs, not at the store.
    ScriptedUi ui;
    ui.answerOkBoxes();
    o->choose(kCallerId, type);
    const QStringList expected =
        refused ? QStringList{"None and DSP are the only valid entries for a QX1000.  The Caller "
                              "ID Type shall be set to DSP. "}
                : QStringList{};
    QCOMPARE(ui.texts(), expected);
    // A refused type is replaced on screen at once: choosing 3 leaves the list on 1, DSP, and 1 is
    // also what the store writes. Types 0 and 1 stay as chosen.
    QCOMPARE(o->list(kCallerId)->currentIndex(), refused ? 1 : type);
    // Checked before the store: the choice itself raises the 1001 flag of trunk 2, for refused and
    // accepted types alike, None included.
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1001, 1), 1);
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(g_trunk_caller_id_type[1], refused ? 1 : type);
  }

  void aniListsFollowTheCallerIdTypeOnAQx2000() {
    std::unique_ptr<Session> o(open(MODEL_QX2000));
    // The values go straight into the tables behind the page's back, so it shows them only after
    // the reload.
    g_trunk_ani_format[0] = 2;
    g_trunk_caller_id_type[0] = TRUNK_CID_T1E1_ANI;
    o->reload();
    QCOMPARE(o->text(1100), QString("*ANI*"));
    for (int id : {1100, 5444, 5443}) QVERIFY(enabled(*o, id));
    // Leaving the ANI type resets the format list to "None" as well as greying it. Coming back
    // only enables the lists again, so the test picks a format anew before it stores.
    o->choose(kCallerId, TRUNK_CID_CALL_WAITING);
    QCOMPARE(o->text(1100), QString("None"));
    for (int id : {1100, 5444, 5443}) QVERIFY(!enabled(*o, id));
    o->choose(kCallerId, TRUNK_CID_T1E1_ANI);
    for (int id : {1100, 5444, 5443}) QVERIFY(enabled(*o, id));
    o->choose(1100, 4);
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(g_trunk_ani_format[0], 4);
  }

  // Format "None" shown for a caller ID type without ANI is written with program 1001 only: a
  // change of the trunk groups alone leaves the stored format and the 1001 row as they were.
  void theAniFormatShownGoesWithProgram1001() {
    std::unique_ptr<Session> o(open(MODEL_QX2000));
    g_trunk_ani_format[0] = 2;
    g_trunk_caller_id_type[0] = TRUNK_CID_DSP;
    o->reload();
    QCOMPARE(o->text(1100), QString("None"));
    o->click(TrunkOptionsPPage::groupId(3));
    QVERIFY(o->page->StoreToDatabase());
    // A factory trunk is in all nine groups, so one click clears the box and the store writes 0
    // for row 3.
    QCOMPARE(g_trunk_group_access[3][0], 0);
    QCOMPARE(g_trunk_ani_format[0], 2);
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1001, 0), 0);
    // This list is the trunk's class of service, which belongs to 1001. Storing it takes the shown
    // format along, so the 2 that survived the group change above now becomes 0.
    o->choose(5410, 3);
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(g_trunk_cos[0], 3);
    QCOMPARE(g_trunk_ani_format[0], 0);
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1001, 0), 1);
  }

  void aGroupCheckBoxSetsItsRow_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("row");
    // The control ids run against the table rows: 5533 is row 3, while the lower 5530 is row 6.
    // Testing one of each catches a mapping that counts the wrong way.
    QTest::newRow("Group 93") << 5533 << 3;
    QTest::newRow("Group 96") << 5530 << 6;
  }
  void aGroupCheckBoxSetsItsRow() {
    QFETCH(int, id);
    QFETCH(int, row);
    std::unique_ptr<Session> o(open(MODEL_QX2000));
    o->gotoTrunk(5);
    o->click(id);
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1004, 4), 1);
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1001, 4), 0);
    QVERIFY(o->page->StoreToDatabase());
    // Every row is checked, not just the clicked one, so a click that landed in a neighbouring
    // group would show up as well.
    for (int r = 0; r < 9; ++r) QCOMPARE(g_trunk_group_access[r][4], r == row ? 0 : 1);
  }

  // ---- Navigation ---------------------------------------------------------------------

  void moves_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("to");
    // The last trunk is 64 on a QX2000 and 6 on a QX1000. Next and Prev stop at the ends, and Goto
    // pulls its number into that range: 99 becomes 64, 0 becomes 1, and 7 on a QX1000 becomes 6.
    QTest::newRow("Next 63") << int{MODEL_QX2000} << 63 << "next" << 64;
    QTest::newRow("Next 64, no wrap") << int{MODEL_QX2000} << 64 << "next" << 64;
    QTest::newRow("QX1000 Next 6, no wrap") << int{MODEL_QX1000} << 6 << "next" << 6;
    QTest::newRow("Prev 1") << int{MODEL_QX2000} << 1 << "prev" << 1;
    QTest::newRow("Prev 10") << int{MODEL_QX2000} << 10 << "prev" << 9;
    QTest::newRow("First") << int{MODEL_QX2000} << 10 << "first" << 1;
    QTest::newRow("Goto 99") << int{MODEL_QX2000} << 5 << "goto 99" << 64;
    QTest::newRow("Goto 0") << int{MODEL_QX2000} << 5 << "goto 0" << 1;
    QTest::newRow("QX1000 Goto 7") << int{MODEL_QX1000} << 2 << "goto 7" << 6;
  }
  void moves() {
    QFETCH(int, model);
    QFETCH(int, from);
    QFETCH(QString, command);
    QFETCH(int, to);
    std::unique_ptr<Session> o(open(model));
    o->gotoTrunk(from);
    QCOMPARE(o->trunk(), from);
    g_trunk_name[static_cast<std::size_t>(to - 1)] = "Trunk to";
    // When the move is refused, from and to are the same trunk. Writing "Trunk from" then would
    // overwrite the name the last check expects.
    if (from != to) g_trunk_name[static_cast<std::size_t>(from - 1)] = "Trunk from";
    o->reload();
    if (command == "next") o->ws().OnNext();
    if (command == "prev") o->ws().OnPrev();
    if (command == "first") o->ws().OnFirst();
    if (command.startsWith("goto")) qx::test::gotoTrunk(o->s, command.mid(5));
    // The workspace, the global current trunk, the page's own item and the name on screen must all
    // agree after a move; a page left on the old trunk would store its entries there.
    QCOMPARE(o->trunk(), to);
    QCOMPARE(g_current_trunk.load(), to);
    QCOMPARE(o->page->shownItem(), to);
    QCOMPARE(o->text(kName), QString("Trunk to"));
  }

  void editsStayWithTheirTrunk() {
    std::unique_ptr<Session> o(open(MODEL_QX2000));
    o->gotoTrunk(3);
    o->enter(kName, "Main Line");
    o->choose(5410, 4);
    o->ws().OnNext();
    QCOMPARE(o->trunk(), 4);
    QCOMPARE(g_trunk_name[2], std::string("Main Line"));
    QCOMPARE(g_trunk_cos[2], 4);
    // Trunk 4 must keep its factory values: an empty name and class 0 show that the entries still
    // on screen during the move were not carried over.
    QCOMPARE(g_trunk_name[3], std::string());
    QCOMPARE(g_trunk_cos[3], 0);
    QCOMPARE(o->text(kName), QString());
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1001, 2), 1);
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1001, 3), 0);
  }

  void noThenGotoCancelKeepsTheEditsUnsaved() {
    std::unique_ptr<Session> o(open(MODEL_QX2000));
    o->gotoTrunk(3);
    // With the flag at 0 a move away from unsaved entries asks first, which this test needs in
    // order to answer.
    g_disable_save_dialog = 0;
    o->enter(kName, "Unsaved");
    {
      ScriptedUi ui;
      // Dialogs are answered in the order they are queued: first the keep-changes question, then
      // the Goto dialog. Answering No does not discard the entries by itself, so cancelling Goto
      // leaves them on screen and unstored.
      ui.onDialog([](QDialog& d) { QVERIFY(clickControl(&d, IDCANCEL)); });  // "&No"
      ui.onDialog([](QDialog& d) { QVERIFY(clickControl(&d, IDCANCEL)); });  // Goto: Cancel
      o->ws().OnGoto();
      QVERIFY(ui.allUsed());
    }
    QCOMPARE(o->trunk(), 3);
    QCOMPARE(o->text(kName), QString("Unsaved"));
    QCOMPARE(g_trunk_name[2], std::string());
    // The next move asks again; Yes stores into trunk 3.
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) { QVERIFY(clickControl(&d, IDOK)); });
    o->ws().OnNext();
    QVERIFY(ui.allUsed());
    QCOMPARE(g_trunk_name[2], std::string("Unsaved"));
    QCOMPARE(o->trunk(), 4);
  }

  void onlineATrunkWithoutItsDataIsNotShown() {
    std::unique_ptr<Session> o(open(MODEL_QX2000));
    o->gotoTrunk(3);
    // Going online only after reaching trunk 3 lets that move happen offline, where no trunk waits
    // for data.
    qx::test::startSession(SessionMode::Local);
    g_trunk_received.fill(1);
    // One missing program is enough to hold the trunk back, even though line access is not shown
    // on this page.
    g_trunk_received.set(TRUNK_RECEIVED_1006, 3, 0);  // trunk 4 lacks its line access
    g_trunk_name[3] = "Fourth";
    o->enter(kName, "Third");
    o->ws().OnNext();
    // Trunk 3 has all its data, so its entry is stored on leaving, although the trunk being
    // entered has to wait.
    QCOMPARE(g_trunk_name[2], std::string("Third"));
    QCOMPARE(o->trunk(), 4);
    QVERIFY(o->page->awaitingData());
    // The request counts from 0, so trunk 4 is item 3; -1 stands for no request at all.
    QCOMPARE(g_session_control.requestedItem().value_or(-1), 3);
    QVERIFY(qx::session::g_session_control.groupWaiting(WAITING_TRUNKS));
    QVERIFY(!enabled(*o, kName));
    QVERIFY(!enabled(*o, TrunkOptionsPPage::groupId(0)));
    QCOMPARE(o->text(kName), QString("Fourth"));  // trunk 4's values, greyed
    // Neither a move nor the commit writes them into trunk 4 or 5.
    o->ws().OnNext();
    QVERIFY(o->ws().commitShownGroup());
    QCOMPARE(g_trunk_name[3], std::string("Fourth"));
    QCOMPARE(g_trunk_name[4], std::string());
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1001, 3), 0);
    // The data comes: the page shows the trunk the workspace is on.
    g_trunk_received.fill(1);
    // The page looks at the received flags again when it is activated, so this call is what ends
    // the wait here. The shown item is compared with the workspace's trunk, not a fixed number,
    // since Next was pressed once more while waiting.
    o->page->OnSetActive();
    QVERIFY(!o->page->awaitingData());
    QCOMPARE(o->page->shownItem(), o->trunk());
    QVERIFY(enabled(*o, kName));
  }
};

QTEST_MAIN(TestTrunkSetup)
#include "tst_trunk_setup.moc"
