// The trunk group pages "Group 90" to "Group 98" (program 1002): the nine classes, the model's
// positions, enabling online, the field check, Data Check, leaving, commit, Save and Open, Send.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/rules/system/trunk_group_order.h"
#include "gui/pages/system/trunk_group_pages.h"
#include "gui/shell/workspace/workspace_state.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::core::PAGE_MODIFIED_1002;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;
using P = TrunkGroupOrderPage;

namespace {

PagePlace group(int column) {
  return {GROUP_SYSTEM, SYSTEM_GROUPS,
          column == 0 ? std::string("TrunkGroupAssignPPage")
                      : "TrunkGroupAssignPPage" + std::to_string(column + 1)};
}

int& cell(int column, int position) {
  return g_trunk_group_order[static_cast<std::size_t>(qx::core::trunkGroupOrderRow(position))]
                            [static_cast<std::size_t>(column)];
}

void clearTable() {
  std::lock_guard lock(qx::core::databaseMutex());
  g_trunk_group_order = {};
}

// Shows the window so that focus moves as a user's Tab moves it.
void activate(PageSessionFixture& s) {
  s.dlg().show();
  QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
}

void leaveField(PageSessionFixture& s, int position) {
  QTest::keyClick(s.control<QLineEdit>(P::orderEditId(position)), Qt::Key_Tab);
}

// Chooses the tab of `column` in the shown Groups sheet, as a tab click does.
void chooseTab(PageSessionFixture& s, int column) {
  PropertySheet* sheet = s.workspace().shownSheet();
  PropertyPage* page = s.workspace().findPage(group(column).className);
  QVERIFY(sheet != nullptr && page != nullptr);
  sheet->tabBar()->setCurrentIndex(sheet->GetPageIndex(page));
}

const QString kDuplicateValue = QString::fromLatin1(qx::core::kTrunkGroupDuplicateValue);
const QString kDuplicateAssigned = QString::fromLatin1(qx::core::kTrunkGroupDuplicateAssigned);

}  // namespace

class TestTrunkGroupPages : public QObject {
  Q_OBJECT
 private slots:
  void nineClassesStoreTheirOwnColumn_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("dialog");
    const int dialogs[] = {739, 746, 747, 748, 749, 750, 751, 752, 753};
    for (int c = 0; c < 9; ++c)
      QTest::newRow(qPrintable(QStringLiteral("Group %1").arg(90 + c))) << c << dialogs[c];
  }
  void nineClassesStoreTheirOwnColumn() {
    QFETCH(int, column);
    QFETCH(int, dialog);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.show<TrunkGroupOrderPage>(group(column));
    QVERIFY(page != nullptr);
    QCOMPARE(page->caption(), QStringLiteral("Group %1").arg(90 + column));
    QCOMPARE(page->templateId(), dialog);
    QCOMPARE(page->column(), column);
    QCOMPARE(s.workspace().shownSheet()->GetPageIndex(page), column);
    const auto before = g_trunk_group_order;
    s.type(P::orderEditId(1), "5");
    s.type(P::orderEditId(2), "7");
    QVERIFY(s.workspace().commitShownGroup());
    auto expected = before;
    expected[0][static_cast<std::size_t>(column)] = 5;
    expected[11][static_cast<std::size_t>(column)] = 7;
    QVERIFY(g_trunk_group_order == expected);
    QCOMPARE(g_trunk_group_order_page_copy[1][static_cast<std::size_t>(column)], 7);
  }

  void theModelDecidesThePositionsShown() {
    for (int model : {MODEL_QX1000, MODEL_QX2000}) {
      PageSessionFixture s;
      QVERIFY(s.fileNew(model));
      QVERIFY(s.show(group(4)) != nullptr);
      QWidget* window = s.page()->window();
      const auto shown = [&](int id) { return s.control(id)->isVisibleTo(window); };
      int edits = 0;
      for (int p = 1; p <= 64; ++p) edits += shown(P::orderEditId(p)) ? 1 : 0;
      QCOMPARE(edits, model == MODEL_QX1000 ? 6 : 64);
      for (int id : {1296, 1297, 1330, 1331, 1332, 1333, P::orderLabelId(7), P::orderLabelId(64)})
        QCOMPARE(shown(id), model == MODEL_QX2000);
      QVERIFY(shown(P::kDataCheckButton));
      QVERIFY(!shown(P::kGroupCombo));
      QCOMPARE(s.currentIndex(P::kGroupCombo), 0);
    }
  }

  // Loading never marks program 1002; a keystroke does.
  void onlyAKeystrokeMarksTheProgram() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(group(2)) != nullptr);
    chooseTab(s, 3);
    chooseTab(s, 2);
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_1002), 0);
    s.type(P::orderEditId(3), "4");
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_1002), 1);
  }

  // 12 at 30, then at 7: leaving 7 gives the message and 0; an empty field never counts.
  void leavingAFieldRefusesADuplicate() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(group(1)) != nullptr);
    activate(s);
    ScriptedUi ui;
    ui.answerOkBoxes();
    s.type(P::orderEditId(30), "12");
    s.type(P::orderEditId(7), "12");
    leaveField(s, 7);
    QCOMPARE(ui.texts(), QStringList{kDuplicateValue});
    QCOMPARE(s.text(P::orderEditId(7)), QString("0"));
    QCOMPARE(s.text(P::orderEditId(30)), QString("12"));

    ui.clear();
    s.control(P::orderEditId(20))->setFocus();
    leaveField(s, 20);
    QVERIFY(ui.texts().isEmpty());
  }

  // A field typed into and left: "07" shows as 7; 65 gives the range prompt and keeps the focus
  // and its text; an emptied field or "7x" gives the integer prompt and shows its number again.
  void leavingATypedFieldReadsItsNumber_data() {
    QTest::addColumn<int>("column");
    QTest::newRow("Group 91") << 1;
    QTest::newRow("Group 98") << 8;
  }
  void leavingATypedFieldReadsItsNumber() {
    QFETCH(int, column);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    clearTable();
    cell(column, 8) = 12;
    QVERIFY(s.show(group(column)) != nullptr);
    activate(s);
    ScriptedUi ui;
    ui.answerOkBoxes();
    s.type(P::orderEditId(5), "07");
    leaveField(s, 5);
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QCOMPARE(s.text(P::orderEditId(5)), QString("7"));

    s.type(P::orderEditId(6), "65");
    leaveField(s, 6);
    QCOMPARE(ui.texts(), QStringList{"Please enter an integer between 0 and 64."});
    QTRY_COMPARE(QApplication::focusWidget(), s.control(P::orderEditId(6)));
    QCOMPARE(s.text(P::orderEditId(6)), QString("65"));
    s.type(P::orderEditId(6), "3");
    ui.clear();

    for (const char* typed : {"", "7x"}) {
      s.type(P::orderEditId(8), QString::fromLatin1(typed));
      leaveField(s, 8);
      QCOMPARE(ui.texts(), QStringList{"Please enter an integer."});
      QTRY_COMPARE(QApplication::focusWidget(), s.control(P::orderEditId(8)));
      QCOMPARE(s.text(P::orderEditId(8)), QString("12"));
      ui.clear();
    }
    QVERIFY(s.workspace().commitShownGroup());
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    // The list closed up: 7, 3 and 12 at positions 1 to 3.
    QCOMPARE(cell(column, 1), 7);
    QCOMPARE(cell(column, 2), 3);
    QCOMPARE(cell(column, 3), 12);
    QCOMPARE(cell(column, 8), 0);
  }

  // Group 91 as a download may hold it: trunks 1 to 8 at positions 1 to 8 but trunk 4 at 3 and
  // 4, trunk 200 at 12 and 40.
  // Tabbing through all 64 fields, leaving the page and Save: no box, no flag, the table as
  // it was. Then 4 typed at position 10 is refused as ever; 9 typed at 9 is stored on leaving,
  // the trunks held twice standing in the compacted list.
  void aTrunkHeldTwiceStandsUntilOneIsTyped() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    for (int p = 1; p <= 8; ++p) cell(1, p) = p;
    cell(1, 3) = 4;
    cell(1, 12) = 200;
    cell(1, 40) = 200;
    const auto loaded = g_trunk_group_order;
    const std::vector<int> flags = g_change_flags.values();
    PropertyPage* page = s.show(group(1));
    QVERIFY(page != nullptr);
    activate(s);
    QCOMPARE(s.text(P::orderEditId(12)), QString("200"));
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      s.control(P::orderEditId(1))->setFocus();
      for (int p = 1; p <= 64; ++p) {
        QCOMPARE(QApplication::focusWidget(), s.control(P::orderEditId(p)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      chooseTab(s, 2);
      QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
      QVERIFY(s.workspace().activePage() != page);
      QVERIFY(g_trunk_group_order == loaded);
      QVERIFY(g_change_flags.values() == flags);
      QVERIFY(s.save());
      QVERIFY(ui.texts().isEmpty());
      QVERIFY(g_trunk_group_order == loaded);
    }

    chooseTab(s, 1);
    QCOMPARE(s.workspace().activePage(), page);
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      s.type(P::orderEditId(10), "4");
      leaveField(s, 10);
      QCOMPARE(ui.texts(), QStringList{kDuplicateValue});
      QCOMPARE(s.text(P::orderEditId(10)), QString("0"));
      QCOMPARE(s.text(P::orderEditId(3)), QString("4"));
      QCOMPARE(s.text(P::orderEditId(4)), QString("4"));
      ui.clear();
      s.type(P::orderEditId(9), "9");
      chooseTab(s, 2);
      QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    }
    QVERIFY(s.workspace().activePage() != page);
    const int stored[] = {1, 2, 4, 4, 5, 6, 7, 8, 9, 200, 200};
    for (int p = 1; p <= 64; ++p) QCOMPARE(cell(1, p), p <= 11 ? stored[p - 1] : 0);
  }

  // "65" refused on leaving: the page stays and the table keeps its list.
  void leavingWithAnOutOfRangeValueKeepsThePage() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    cell(1, 1) = 3;
    PropertyPage* page = s.show(group(1));
    QVERIFY(page != nullptr);
    s.type(P::orderEditId(1), "65");
    ScriptedUi ui;
    ui.answerOkBoxes();
    chooseTab(s, 2);
    QCOMPARE(ui.texts(), QStringList{"Please enter an integer between 0 and 64."});
    QCOMPARE(s.workspace().activePage(), page);
    QCOMPARE(cell(1, 1), 3);
  }

  // A trunk typed twice that no leave check saw (the window never had the focus): one report,
  // the page stays, nothing written, and a Save stops at the refused commit.
  void aTrunkTypedTwiceIsRefusedOnceAndStopsSave() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    PropertyPage* page = s.show(group(1));
    QVERIFY(page != nullptr);
    s.type(P::orderEditId(10), "40");
    s.type(P::orderEditId(11), "40");
    s.control(P::orderEditId(20))->setFocus();
    const auto before = g_trunk_group_order;
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      chooseTab(s, 2);
      QCOMPARE(ui.texts(), QStringList{kDuplicateAssigned});
    }
    QCOMPARE(s.workspace().activePage(), page);
    QVERIFY(g_trunk_group_order == before);
    s.control(P::orderEditId(20))->setFocus();
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      s.dlg().OnCommand(PageSessionFixture::kFileSave);
      QCOMPARE(ui.texts(), QStringList{kDuplicateAssigned});
      QVERIFY(ui.dialogs().isEmpty());
    }
    QVERIFY(!QFile::exists(s.savedFile()));
    QVERIFY(g_trunk_group_order == before);
  }

  // "Data Check": the question names group 91; Yes clears it there and compacts 91; the page's
  // own list closes its gap and is marked.
  void dataCheckAsksAboutOtherGroupsAndCompacts() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    cell(1, 2) = 7;
    cell(1, 5) = 8;
    QVERIFY(s.show(group(3)) != nullptr);
    s.type(P::orderEditId(3), "7");
    g_page_modified.set(PAGE_MODIFIED_1002, 0);
    {
      ScriptedUi ui;
      ui.answer(IDYES);
      QVERIFY(qx::test::clickControl(s.page()->window(), P::kDataCheckButton));
      QCOMPARE(ui.texts(),
               QStringList{QString::fromStdString(qx::core::trunkInOtherGroupQuestion(1))});
    }
    QCOMPARE(s.text(P::orderEditId(1)), QString("7"));
    QCOMPARE(s.text(P::orderEditId(3)), QString("0"));
    QCOMPARE(cell(1, 1), 8);
    QCOMPARE(cell(1, 2), 0);
    QCOMPARE(cell(1, 5), 0);
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_1002), 1);
    QVERIFY(s.workspace().commitShownGroup());
    QCOMPARE(cell(3, 1), 7);
    QCOMPARE(cell(3, 3), 0);
  }

  // Trunk 12 at positions 3 and 10 of Group 92 and at position 1 of Group 95; a Data Check by
  // the button (the list loaded so) or by leaving the page (12 typed twice): the question names
  // group 5 once, Yes clears Group 95's entry although the list is refused for holding 12
  // twice, and that clearing is kept when the installer mends the list and leaves.
  void aYesIsKeptWhenTheListIsRefused_data() {
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Data Check") << true;
    QTest::newRow("leaving the page") << false;
  }
  void aYesIsKeptWhenTheListIsRefused() {
    QFETCH(bool, byButton);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    clearTable();
    cell(5, 1) = 12;
    cell(5, 2) = 30;
    if (byButton) {
      cell(2, 3) = 12;
      cell(2, 10) = 12;
    }
    PropertyPage* page = s.show(group(2));
    QVERIFY(page != nullptr);
    if (!byButton) {
      s.type(P::orderEditId(3), "12");
      s.type(P::orderEditId(10), "12");
      s.control(P::orderEditId(20))->setFocus();  // no leave check sees the second 12
    }
    {
      ScriptedUi ui;
      ui.answer(IDYES).answerOkBoxes();
      if (byButton)
        QVERIFY(qx::test::clickControl(page->window(), P::kDataCheckButton));
      else
        chooseTab(s, 3);
      QCOMPARE(ui.texts(),
               (QStringList{QString::fromStdString(qx::core::trunkInOtherGroupQuestion(5)),
                            kDuplicateAssigned}));
    }
    QCOMPARE(s.workspace().activePage(), page);
    // Group 95 lost the trunk; a reported duplicate closes no gap. Group 92 still shows the
    // list as it was.
    QCOMPARE(cell(5, 1), 0);
    QCOMPARE(cell(5, 2), 30);
    QCOMPARE(s.text(P::orderEditId(3)), QString("12"));
    QCOMPARE(s.text(P::orderEditId(10)), QString("12"));

    s.type(P::orderEditId(10), "0");
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      chooseTab(s, 3);
      QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    }
    QVERIFY(s.workspace().activePage() != page);
    QCOMPARE(cell(2, 1), 12);
    QCOMPARE(cell(2, 3), 0);
    QCOMPARE(cell(5, 1), 0);
    QCOMPARE(cell(5, 2), 30);
  }

  // Group 91 loaded with trunk 5 at positions 1 and 4, Group 90 holding 9 at 3 and 4 at 5:
  // "Data Check" reports the duplicate once and changes nothing, Group 90's gaps included;
  // program 1002 is not marked, and a Save writes nothing the check left behind.
  void aReportedDuplicateCompactsNoOtherGroup() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    clearTable();
    cell(1, 1) = 5;
    cell(1, 4) = 5;
    cell(0, 3) = 9;
    cell(0, 5) = 4;
    const auto before = g_trunk_group_order;
    const std::vector<int> flags = g_change_flags.values();
    PropertyPage* page = s.show(group(1));
    QVERIFY(page != nullptr);
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_1002), 0);
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(qx::test::clickControl(page->window(), P::kDataCheckButton));
      QCOMPARE(ui.texts(), QStringList{kDuplicateAssigned});
    }
    QVERIFY(g_trunk_group_order == before);
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_1002), 0);
    QVERIFY(g_change_flags.values() == flags);
    QCOMPARE(s.text(P::orderEditId(1)), QString("5"));
    QCOMPARE(s.text(P::orderEditId(4)), QString("5"));
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(s.save());
      QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    }
    QVERIFY(g_trunk_group_order == before);
  }

  // The hidden group list (no user reaches it): Yes keeps the shown list in the page's own column
  // of the page copy, No shows that column again; the table is not written.
  void theHiddenGroupListKeepsOrDropsTheList() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.show<TrunkGroupOrderPage>(group(5));
    QVERIFY(page != nullptr);
    s.type(P::orderEditId(1), "4");
    s.control<QComboBox>(P::kGroupCombo)->setCurrentIndex(2);
    {
      ScriptedUi ui;
      ui.answer(IDYES);
      page->OnSelchangeGroup();
      QCOMPARE(ui.texts(), QStringList{QString::fromLatin1(qx::core::kTrunkGroupSaveChanges)});
    }
    QCOMPARE(g_trunk_group_order_page_copy[0][5], 4);
    QCOMPARE(cell(5, 1), 0);
    s.type(P::orderEditId(2), "9");
    {
      ScriptedUi ui;
      ui.answer(IDNO);
      page->OnSelchangeGroup();
    }
    QCOMPARE(s.text(P::orderEditId(1)), QString("4"));
    QCOMPARE(s.text(P::orderEditId(2)), QString("0"));
  }

  // Group 91 edited and left, Group 93 shown, Save: Group 91 holds no edits and writes nothing.
  void aStoredPageIsNotWrittenAgain() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(group(1)) != nullptr);
    s.type(P::orderEditId(1), "6");
    QVERIFY(s.show(group(3)) != nullptr);
    QCOMPARE(cell(1, 1), 6);
    cell(1, 1) = 2;  // as a later change of the table would
    QVERIFY(s.save());
    QCOMPARE(cell(1, 1), 2);
  }

  // Positions typed on Group 91 survive Save and Open.
  void positionsSurviveSaveAndOpen() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(group(1)) != nullptr);
    s.type(P::orderEditId(1), "3");
    s.type(P::orderEditId(2), "5");
    s.type(P::orderEditId(64), "9");
    QVERIFY(s.save());
    clearTable();
    QVERIFY(s.reopen());
    QCOMPARE(s.text(P::orderEditId(1)), QString("3"));
    QCOMPARE(s.text(P::orderEditId(2)), QString("5"));
    QCOMPARE(s.text(P::orderEditId(3)), QString("9"));  // the gap closed on leaving
    QCOMPARE(s.text(P::orderEditId(64)), QString("0"));
  }

  // Online the controls wait for program 1002; Send writes group 91's list (six positions on a
  // QX1000).
  void onlineTheListWaitsForItsProgramAndIsSent() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX1000));
    QVERIFY(QTest::qWaitFor(
        [] {
          return g_stage_done.get(qx::core::RECEIVE_STAGE_1002) == 1 &&
                 !qx::session::g_session_control.groupWaiting(qx::core::WAITING_GROUPS);
        },
        30000));
    g_program_received.set(qx::core::RECEIVED_1002, 0);
    QVERIFY(s.show(group(1)) != nullptr);
    QVERIFY(!s.control(P::orderEditId(1))->isEnabled());
    QVERIFY(!s.control(P::kDataCheckButton)->isEnabled());
    g_program_received.set(qx::core::RECEIVED_1002, 1);
    s.workspace().switchSubgroup(GROUP_SYSTEM, SYSTEM_TIMERS);
    clearTable();
    QVERIFY(s.show(group(1)) != nullptr);
    QVERIFY(s.control(P::orderEditId(1))->isEnabled());
    QVERIFY(s.control(P::kDataCheckButton)->isEnabled());
    s.type(P::orderEditId(1), "2");
    s.type(P::orderEditId(2), "3");
    QVERIFY(s.send());
    bool found = false;
    for (const auto& frame : s.writeFrames(1002)) {
      if (frame.index != 1) continue;
      found = true;
      // The count of positions, then the positions.
      QCOMPARE(frame.items, (std::vector<std::uint8_t>{0, 6, 2, 3, 0, 0, 0, 0}));
    }
    QVERIFY(found);
  }

  // A system that answers every read empty leaves the lists the program started with (trunks 1
  // to 8 in every group 91 to 98, 6 to 1 in group 90). Typing 40 and 41 over the first two and
  // sending asks nothing about the trunks nobody typed, and each Send carries what was typed.
  void onlineEachSendCarriesTheTypingAndAsksOnlyAboutIt() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.show(group(0)) != nullptr);
    QCOMPARE(s.text(P::orderEditId(3)), QString("4"));
    QCOMPARE(cell(7, 4), 5);
    const auto lastGroup90 = [&s] {
      std::vector<std::uint8_t> items;
      for (const auto& frame : s.writeFrames(1002))
        if (frame.index == 0) items.assign(frame.items.begin(), frame.items.begin() + 8);
      return items;
    };
    for (const auto& typed : {std::pair{"40", "41"}, std::pair{"42", "43"}}) {
      ScriptedUi ui;
      s.type(P::orderEditId(1), QString::fromLatin1(typed.first));
      s.type(P::orderEditId(2), QString::fromLatin1(typed.second));
      QVERIFY(s.send());
      QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
      const auto first = static_cast<std::uint8_t>(QByteArray(typed.first).toInt());
      QCOMPARE(lastGroup90(), (std::vector<std::uint8_t>{
                                  0, 64, first, static_cast<std::uint8_t>(first + 1), 4, 3, 2, 1}));
    }
    // The other groups keep what they held.
    for (int c = 1; c < 9; ++c) QCOMPARE(cell(c, 4), 5);
  }
};

QTEST_MAIN(TestTrunkGroupPages)
#include "tst_trunk_group_pages.moc"
