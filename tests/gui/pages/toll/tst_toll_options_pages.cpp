// The Options pages of both regions (program 0601), the Latin America code pages with their room
// check, and Initialize Toll Restriction with the "Select a region" dialog, through the
// workspace.
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/settings_state.h"
#include "core/rules/common/dial_code_tables.h"
#include "core/session/online_utilities.h"
#include "gui/dialogs/common/toll_region_dialog.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/toll/toll_code_pages.h"
#include "gui/pages/toll/toll_options_pages.h"
#include "tests/gui/pages/toll/toll_session.h"
#include "tests/gui/support/app_globals.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;
using D = TollRestrictionDialog;
using LA = TollRestrictLASCOptions;

namespace {

const PagePlace kUsOptions{GROUP_TOLL_RESTRICTION, 0, "TollRestrictionDialog"};
const PagePlace kLaOptions{GROUP_TOLL_RESTRICTION, 0, "TollRestrictLASCOptions"};
const PagePlace kLocal{GROUP_TOLL_RESTRICTION, 0, "TollRestrictLASCLocal"};
const PagePlace kThreeDigitA{GROUP_TOLL_RESTRICTION, 0, "TollRestrictLASCThreeDigitA"};
const PagePlace kSixDigitA{GROUP_TOLL_RESTRICTION, 0, "TollRestrictLASCSixDigitA"};

constexpr int kEntry1 = 1265, kEntry2 = 1266, kEntry3 = 1268;
constexpr int kInitializeTollRestriction = 32819;

using qx::test::fillTollTable;
using qx::test::tollCode;

struct Session : qx::test::TollSession<TollLevelPage> {
  using TollSession::TollSession;
  int tabCount() { return ws().shownSheet()->tabBar()->count(); }
};

}  // namespace

class TestTollOptionsPages : public QObject {
  Q_OBJECT
 private slots:
  void init() { g_current_toll_level = 1; }

  void latinAmericaShowsItsSixPages() {
    Session t(kLaOptions, TOLL_REGION_LATIN_AMERICA);
    QCOMPARE(t.tabCount(), 6);
    for (const char* name :
         {"TollRestrictLASCOptions", "TollRestrictLASCLocal", "TollRestrictLASCThreeDigitA",
          "TollRestrictLASCSixDigitA", "TollRestrictLASCThreeDigitB", "TollRestrictLASCSixDigitB"})
      QVERIFY2(t.ws().findPage(name) != nullptr, name);
    QCOMPARE(t.ws().shownSheet()->tabBar()->tabText(2), QString("Three Digit A"));
    QCOMPARE(t.s.control<QComboBox>(LA::dialingListId(1))->count(), 4);
    QCOMPARE(t.s.control<QComboBox>(LA::offsetListId(9))->count(), 10);
  }

  // A list value outside its items is kept; only a user's edit marks the level; the store never
  // writes the United States options.
  void latinAmericaStoreKeepsWhatItCannotShow() {
    Session t(kLaOptions, TOLL_REGION_LATIN_AMERICA);
    g_toll_zero_plus_n_dialing[5][0][0] = 7;
    g_toll_level_option.active_dial_pad[0] = 0;
    t.page->UndoChanges();
    QCOMPARE(t.s.currentIndex(LA::dialingListId(5)), -1);
    QTest::keyClick(t.s.control<QLineEdit>(LA::kEmergencyNumber), Qt::Key_Tab);
    QCOMPARE(g_toll_level_modified.get(0, 0), 0);
    t.s.pick(LA::offsetListId(0), 4);
    QVERIFY(t.page->StoreToDatabase());
    QCOMPARE(g_toll_zero_plus_n_dialing[0][1][0], 4);
    QCOMPARE(g_toll_zero_plus_n_dialing[5][0][0], 7);
    QCOMPARE(g_toll_level_option.active_dial_pad[0], 0);
  }

  void optionsPagesMoveOverTheLevels_data() {
    QTest::addColumn<QString>("place");
    QTest::newRow("us") << "us";
    QTest::newRow("la") << "la";
  }
  void optionsPagesMoveOverTheLevels() {
    QFETCH(QString, place);
    const bool us = place == "us";
    Session t(us ? kUsOptions : kLaOptions,
              us ? TOLL_REGION_UNITED_STATES : TOLL_REGION_LATIN_AMERICA);
    g_toll_emergency_number[6] = "7";
    g_toll_level_option.n11_dialing[6] = 0;
    t.gotoLevel("8");
    QCOMPARE(t.level(), 7);
    QCOMPARE(t.page->level(), 7);
    if (us)
      QVERIFY(!t.s.isChecked(D::kN11));
    else
      QCOMPARE(t.s.text(LA::kEmergencyNumber), QString("7"));
    QVERIFY(t.page->OnNext(7));
    QCOMPARE(t.page->level(), 1);
    t.gotoLevel("0");
    QCOMPARE(t.level(), 1);
    t.gotoLevel("5");
    t.gotoLevel("-1");
    QCOMPARE(t.level(), 1);
  }

  // Online, a sheet built before the level's toll programs have all come shows the level's
  // options as the tables hold them, greyed.
  void onlineOptionsOfAnIncompleteLevelShowTheTables_data() {
    optionsPagesMoveOverTheLevels_data();
  }
  void onlineOptionsOfAnIncompleteLevelShowTheTables() {
    QFETCH(QString, place);
    const bool us = place == "us";
    Session t(us ? kUsOptions : kLaOptions,
              us ? TOLL_REGION_UNITED_STATES : TOLL_REGION_LATIN_AMERICA);
    t.ws().openGroup(GROUP_STATIONS);
    qx::test::startSession(qx::session::SessionMode::Local);
    g_toll_level_received.fill(1);
    g_toll_level_received.set(5, 0, 0);  // 0606 of level 1
    g_toll_level_option.n11_dialing[0] = 0;
    g_toll_emergency_number[0] = "190";
    t.page = t.s.show<TollLevelPage>(us ? kUsOptions : kLaOptions);
    QVERIFY(t.page != nullptr);
    const int id = us ? int{D::kN11} : int{LA::kEmergencyNumber};
    if (us)
      QVERIFY(!t.s.isChecked(D::kN11));
    else
      QCOMPARE(t.s.text(LA::kEmergencyNumber), QString("190"));
    QVERIFY(!t.s.control(id)->isEnabled());
    QCOMPARE(g_toll_level_modified.get(0, 0), 0);
    qx::test::startSession(qx::session::SessionMode::Offline);
  }

  // Clicked back to the stored value: no question, but the level stays marked to be sent.
  void usClicksBackAskNothingButStayMarked() {
    Session t(kUsOptions, TOLL_REGION_UNITED_STATES);
    t.s.click(D::kInternational);
    t.s.click(D::kInternational);
    ScriptedUi ui;  // no dialog expected
    t.ws().OnNext();
    QVERIFY(ui.dialogs().isEmpty());
    QCOMPARE(t.level(), 2);
    QCOMPARE(g_toll_level_modified.get(0, 0), 1);
    t.s.click(D::kDial101x);
    ui.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDOK)); });  // Yes
    t.ws().OnNext();
    QVERIFY(ui.allUsed());
    QCOMPARE(g_toll_level_option.dial_101x[1], 0);
    QCOMPARE(g_toll_level_option.international_dialing[0], 1);
  }

  // No to keep-changes, then Cancel in the Goto dialog: the page stays on its level with the
  // edits shown and still held, so Save stores them, and the next move asks again.
  void declinedEditsStayUntilTheLevelChanges_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("then");
    for (const char* page : {"us options", "us 1 + npa", "la local"})
      for (const char* then : {"save", "next"})
        QTest::newRow(qPrintable(QString("%1, %2").arg(page, then))) << page << then;
  }
  void declinedEditsStayUntilTheLevelChanges() {
    QFETCH(QString, page);
    QFETCH(QString, then);
    const bool options = page == "us options";
    const PagePlace npa{GROUP_TOLL_RESTRICTION, 0, "TollRestrictionNPATablePPage"};
    Session t(options              ? kUsOptions
              : page == "la local" ? kLocal
                                   : npa,
              page == "la local" ? TOLL_REGION_LATIN_AMERICA : TOLL_REGION_UNITED_STATES);
    const int family = page == "la local" ? TOLL_FAMILY_EQUAL_ACCESS : TOLL_FAMILY_NPA;
    const int row = options ? 0 : 1 + family;
    t.gotoLevel("3");
    if (options)
      t.s.click(D::kInternational);
    else
      t.s.type(kEntry1, "555");
    const auto shown = [&] {
      return options ? !t.s.isChecked(D::kInternational) : t.s.text(kEntry1) == "555";
    };
    const auto stored = [&] {
      return options ? g_toll_level_option.international_dialing[2] == 0
                     : tollCode(family, 3, 0) == "555";
    };
    {
      ScriptedUi ui;
      ui.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDCANCEL)); });  // No
      ui.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDCANCEL)); });  // Goto
      t.ws().OnGoto();
      QVERIFY(ui.allUsed());
    }
    QCOMPARE(t.level(), 3);
    QVERIFY(shown());
    QVERIFY(!stored());
    QCOMPARE(g_toll_level_modified.get(row, 2), 1);
    QVERIFY(t.page->holdsEdits());
    if (then == "save") {
      QVERIFY(t.s.save());
    } else {
      ScriptedUi ui;
      ui.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDOK)); });  // Yes
      t.ws().OnNext();
      QVERIFY(ui.allUsed());
      QCOMPARE(t.level(), 4);
    }
    QVERIFY(stored());
  }

  // 5 units free and 6 codes added: the message with "  5", nothing written, Save stops; the
  // typed codes stay on the page for the installer to adjust, as the message says.
  void theRoomCheckRefusesAStoreThatDoesNotFit() {
    Session t(kLocal, TOLL_REGION_LATIN_AMERICA);
    fillTollTable(TOLL_FAMILY_NXX, 1, 100);
    fillTollTable(TOLL_FAMILY_NPA, 2, 95);
    fillTollTable(TOLL_FAMILY_NON1_PLUS_SIX_DIGIT, 3, 100);
    fillTollTable(TOLL_FAMILY_NON1_PLUS_SIX_DIGIT, 4, 100);
    DialCodeStore(g_database).recount();
    QCOMPARE(g_dial_code_units, 5);
    const int ids[] = {kEntry1, kEntry2, kEntry3, 1269, 1271, 1272};
    for (int k = 0; k < 6; ++k) t.enter(ids[k], QString::number(201 + k));
    t.s.click(DialCodeTablePage::kSecondRadio);  // Allow
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(!t.ws().commitShownGroup());
      QCOMPARE(ui.texts(), QStringList{"The system has only enough room for   5 more ports.  "
                                       "Please adjust your entries to allow for this."});
    }
    for (int k = 0; k < 6; ++k) QCOMPARE(t.s.text(ids[k]), QString::number(201 + k));
    QVERIFY(t.page->holdsEdits());
    QCOMPARE(tollCode(TOLL_FAMILY_EQUAL_ACCESS, 1, 0), std::string());
    QCOMPARE(g_toll_code_table[TOLL_FAMILY_EQUAL_ACCESS][0].table_type, TOLL_TABLE_DENY);
    QCOMPARE(g_dial_code_units, 5);
    // Five fit and leave nothing free; storing again finds no growth.
    t.enter(1272, QString());
    QVERIFY(t.ws().commitShownGroup());
    QCOMPARE(g_dial_code_count[0], 5);
    QCOMPARE(g_dial_code_units, 0);
    QCOMPARE(g_toll_code_table[TOLL_FAMILY_EQUAL_ACCESS][0].table_type, TOLL_TABLE_ALLOW);
    t.enter(kEntry3, "209");
    QVERIFY(t.page->StoreToDatabase());
    QCOMPARE(g_dial_code_units, 0);
    // Removing codes always passes; Clear All frees them once.
    t.enter(kEntry1, QString());
    QVERIFY(t.page->StoreToDatabase());
    QCOMPARE(g_dial_code_units, 1);
    QVERIFY(qx::test::clickControl(t.page->window(), DialCodeTablePage::kClearAll));
    QCOMPARE(g_dial_code_units, 5);
    t.ws().shownSheet()->tabBar()->setCurrentIndex(0);
    QCOMPARE(g_dial_code_units, 5);
    QCOMPARE(g_dial_code_count[0], 0);
  }

  // Each page stores its own table and count cell at the level shown.
  void storesWriteTheirOwnTableAndCount_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("family");
    QTest::newRow("Local") << "local" << int{TOLL_FAMILY_EQUAL_ACCESS};
    QTest::newRow("Three Digit A") << "a" << int{TOLL_FAMILY_NPA};
  }
  void storesWriteTheirOwnTableAndCount() {
    QFETCH(QString, place);
    QFETCH(int, family);
    Session t(place == "local" ? kLocal : kThreeDigitA, TOLL_REGION_LATIN_AMERICA);
    t.gotoLevel("3");
    const auto countsBefore = g_dial_code_count;
    t.s.type(kEntry1, "555");
    QVERIFY(t.page->StoreToDatabase());
    QCOMPARE(tollCode(family, 3, 0), std::string("555"));
    for (std::size_t k = 0; k < DIAL_CODE_COUNT_ENTRIES; ++k)
      QCOMPARE(g_dial_code_count[k],
               k == static_cast<std::size_t>(family * 7 + 2) ? 1 : countsBefore[k]);
    QCOMPARE(g_toll_level_modified.get(1 + family, 2), 1);
  }

  // Six Digit A sorts its example on Save and when the page is left by another tab.
  void sixDigitASortsOnEveryStore() {
    Session t(kSixDigitA, TOLL_REGION_LATIN_AMERICA);
    const char* typed[] = {"305176", "", "*48361", "305*17", "048361", "30517*"};
    const int ids[] = {kEntry1, kEntry2, kEntry3, 1269, 1271, 1272};
    for (int k = 0; k < 6; ++k) t.enter(ids[k], QString::fromLatin1(typed[k]));
    t.ws().shownSheet()->tabBar()->setCurrentIndex(0);
    const char* sorted[] = {"*48361", "048361", "305*17", "30517*", "305176", ""};
    for (int k = 0; k < 6; ++k)
      QCOMPARE(tollCode(TOLL_FAMILY_SIX_DIGIT_ANALYSIS, 1, k), std::string(sorted[k]));
    QCOMPARE(g_dial_code_count[14], 5);
  }

  // Level 1 holding 305176 and 048361 (cut to the table's code length) in slots 0 and 1; Sort,
  // then another tab. Six Digit A and Three Digit B take the Sort as a change of the level and
  // store the sorted order; the other pages store nothing for a Sort alone. A Sort that moves
  // nothing marks nothing on any page.
  void aSortIsStoredWhereItMarksTheLevel_data() {
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("marks");
    QTest::newRow("Local") << "TollRestrictLASCLocal" << int{TOLL_FAMILY_EQUAL_ACCESS} << false;
    QTest::newRow("Three Digit A")
        << "TollRestrictLASCThreeDigitA" << int{TOLL_FAMILY_NPA} << false;
    QTest::newRow("Six Digit A") << "TollRestrictLASCSixDigitA"
                                 << int{TOLL_FAMILY_SIX_DIGIT_ANALYSIS} << true;
    QTest::newRow("Three Digit B") << "TollRestrictLASCThreeDigitB" << int{TOLL_FAMILY_NXX} << true;
    QTest::newRow("Six Digit B") << "TollRestrictLASCSixDigitB"
                                 << int{TOLL_FAMILY_NON1_PLUS_SIX_DIGIT} << false;
  }
  void aSortIsStoredWhereItMarksTheLevel() {
    QFETCH(QString, className);
    QFETCH(int, family);
    QFETCH(bool, marks);
    const PagePlace place{GROUP_TOLL_RESTRICTION, 0, className.toStdString()};
    Session t(place, TOLL_REGION_LATIN_AMERICA);
    const auto length = static_cast<std::size_t>(
        DialCodeTableId::toll(static_cast<std::size_t>(family), 1).codeLength());
    const std::string later = std::string("305176").substr(0, length);
    const std::string earlier = std::string("048361").substr(0, length);
    // In order already: nothing moves and nothing is marked.
    tollCode(family, 1, 0) = earlier;
    tollCode(family, 1, 1) = later;
    t.reload();
    {
      ScriptedUi ui;
      QVERIFY(qx::test::clickControl(t.page->window(), DialCodeTablePage::kSort));
    }
    QCOMPARE(g_toll_level_modified.get(1 + family, 0), 0);

    tollCode(family, 1, 0) = later;
    tollCode(family, 1, 1) = earlier;
    t.reload();
    QCOMPARE(t.s.text(kEntry1), QString::fromStdString(later));
    {
      ScriptedUi ui;
      QVERIFY(qx::test::clickControl(t.page->window(), DialCodeTablePage::kSort));
      QCOMPARE(t.s.text(kEntry1), QString::fromStdString(earlier));
      t.ws().shownSheet()->tabBar()->setCurrentIndex(0);
      QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    }
    QVERIFY(t.ws().activePage() != t.page);
    QCOMPARE(tollCode(family, 1, 0), marks ? earlier : later);
    QCOMPARE(tollCode(family, 1, 1), marks ? later : earlier);
    QCOMPARE(g_toll_level_modified.get(1 + family, 0), marks ? 1 : 0);
  }

  // Initialize Toll Restriction offline: Cancel and No change nothing; Yes with Latin America
  // shows the six Latin America pages from level 1.
  void initializeTollRestrictionChoosesTheRegion() {
    Session t(kUsOptions, TOLL_REGION_UNITED_STATES);
    t.gotoLevel("5");
    tollCode(TOLL_FAMILY_NPA, 2, 0) = "212";
    {
      ScriptedUi ui;
      ui.onDialog([](QDialog& d) {
        QCOMPARE(d.windowTitle(), QString("Select a region"));
        QVERIFY(qx::test::clickControl(&d, IDCANCEL));
      });
      t.s.dlg().OnCommand(kInitializeTollRestriction);
      QVERIFY(ui.allUsed());
    }
    QCOMPARE(tollCode(TOLL_FAMILY_NPA, 2, 0), std::string("212"));
    {
      ScriptedUi ui;
      ui.onDialog([](QDialog& d) {
        auto* regions = findControl<QComboBox>(&d, TollRestrictionRegionSelection::IDC_REGION);
        QCOMPARE(regions->currentIndex(), 0);
        regions->setCurrentIndex(1);
        QVERIFY(qx::test::clickControl(&d, IDOK));
      });
      ui.answer(IDNO);  // "Are You Sure?..."
      t.s.dlg().OnCommand(kInitializeTollRestriction);
      QVERIFY(ui.allUsed());
    }
    QCOMPARE(qx::session::g_toll_init_declined.load(), 1);
    QCOMPARE(g_toll_region, TOLL_REGION_UNITED_STATES);
    QCOMPARE(tollCode(TOLL_FAMILY_NPA, 2, 0), std::string("212"));
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      ui.onDialog([](QDialog& d) {
        findControl<QComboBox>(&d, TollRestrictionRegionSelection::IDC_REGION)->setCurrentIndex(1);
        QVERIFY(qx::test::clickControl(&d, IDOK));
      });
      ui.answer(IDYES);
      t.s.dlg().OnCommand(kInitializeTollRestriction);
      QVERIFY(ui.allUsed());
    }
    QCOMPARE(qx::session::g_toll_init_declined.load(), 0);
    QCOMPARE(g_toll_region, TOLL_REGION_LATIN_AMERICA);
    QCOMPARE(tollCode(TOLL_FAMILY_NPA, 2, 0), std::string());
    QCOMPARE(t.tabCount(), 6);
    QVERIFY(t.ws().findPage("TollRestrictLASCOptions") != nullptr);
    QCOMPARE(t.level(), 1);
    QCOMPARE(g_current_toll_level.load(), 1);
  }

  // A region that is neither: OK waits for a choice.
  void theRegionDialogNeedsAChoice() {
    TollRestrictionRegionSelection dialog;
    dialog.m_region = 5;
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) {
      auto* regions = findControl<QComboBox>(&d, TollRestrictionRegionSelection::IDC_REGION);
      QCOMPARE(regions->currentIndex(), -1);
      QVERIFY(!findControl<QWidget>(&d, IDOK)->isEnabled());
      regions->setCurrentIndex(0);
      QVERIFY(qx::test::clickControl(&d, IDOK));
    });
    QCOMPARE(dialog.DoModal(), int{IDOK});
    QCOMPARE(dialog.m_region, 0);
  }
};

QTEST_MAIN(TestTollOptionsPages)
#include "tst_toll_options_pages.moc"
