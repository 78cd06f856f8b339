// The Trunks group's Options page in the program's work area: ring destinations typed as
// extensions and stored as destination codes, their kinds, the Operator, Music On Hold with the
// AIU Extension, the caller-ID groups, the options no control shows, and the Night Overflow check
// that keeps Next on its trunk.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/rules/trunks/trunk_options.h"
#include "gui/pages/trunks/options_page.h"
#include "tests/gui/pages/trunks/trunk_pages_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::ScriptedUi;

namespace {

using Page = TrunkAdditionalOptionsPPage;
using Session = qx::test::TrunkPageSession<Page>;
constexpr int kDayDirectKind = Page::kKindIds[TRUNK_DEST_DAY_DIRECT];
constexpr int kDayDirect = Page::kExtensionIds[TRUNK_DEST_DAY_DIRECT];
constexpr int kNightDirect = Page::kExtensionIds[TRUNK_DEST_NIGHT_DIRECT];
constexpr int kNightOverflow = Page::kExtensionIds[TRUNK_DEST_NIGHT_OVERFLOW];

// Extensions the lookups find: station 5, voice-mail port 201, the pilot of UCD/ACD group 3,
// the master of ring group 1, and 777 both for station 10 and for UCD/ACD group 6.
void numbering() {
  g_station_ext_number[4] = "404";
  g_station_ext_number[200] = "501";
  g_acd_master_ext[2] = "702";
  g_ring_group_master_ext[0] = "600";
  g_station_ext_number[9] = "777";
  g_acd_master_ext[5] = "777";
}

std::unique_ptr<Session> open() {
  auto o = std::make_unique<Session>("TrunkAdditionalOptionsPPage", MODEL_QX2000, numbering);
  o->gotoTrunk(3);
  return o;
}

bool enabled(Session& o, int id) { return o.page->control<QWidget>(id)->isEnabled(); }

}  // namespace

class TestTrunkOptions : public QObject {
  Q_OBJECT
 private slots:
  void aDestinationIsStoredAsItsCode_data() {
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("stored");
    QTest::newRow("station 5") << "404"
                               << "4";
    QTest::newRow("voice-mail port 201") << "501"
                                         << "200";
    QTest::newRow("UCD/ACD group 3") << "702"
                                     << "314";
    QTest::newRow("ring group 1") << "600"
                                  << "328";
    QTest::newRow("a station and a pilot") << "777"
                                           << "9";
    QTest::newRow("UND") << "UND"
                         << "UND";
  }
  void aDestinationIsStoredAsItsCode() {
    QFETCH(QString, entered);
    QFETCH(QString, stored);
    auto o = open();
    o->choose(kDayDirectKind, TRUNK_DEST_EXTENSION);
    o->enter(kDayDirect, entered);
    ScriptedUi ui;
    QVERIFY(o->page->StoreToDatabase());
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(QString::fromStdString(g_trunk_day_direct_extension[2]), stored);
    QCOMPARE(g_trunk_day_direct_type[2], int{TRUNK_DEST_EXTENSION});
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1003, 2), 1);
    o->reload();
    QCOMPARE(o->text(kDayDirect), entered);
  }

  void aBadFormatBecomesUndAndTheRestIsStored_data() {
    QTest::addColumn<QString>("entered");
    QTest::newRow("empty") << "";
    QTest::newRow("leading zero") << "007";
    QTest::newRow("letter") << "12a";
  }
  void aBadFormatBecomesUndAndTheRestIsStored() {
    QFETCH(QString, entered);
    auto o = open();
    o->choose(kDayDirectKind, TRUNK_DEST_EXTENSION);
    o->enter(kDayDirect, entered);
    o->enter(kNightDirect, "404");
    o->choose(1096, 2);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{"The Data entered for the Direct Termination Day Number is "
                                     "invalid and will be set to UND"});
    QCOMPARE(o->text(kDayDirect), QString("UND"));
    QCOMPARE(g_trunk_day_direct_extension[2], std::string("UND"));
    QCOMPARE(g_trunk_night_direct_extension[2], std::string("4"));
    QCOMPARE(g_trunk_ring_type_day[2], 2);
  }

  void aDestinationThatNamesNothingShowsTheStoredOne() {
    auto o = open();
    g_trunk_night_overflow_extension[2] = "328";
    o->reload();
    QCOMPARE(o->text(kNightOverflow), QString("600"));
    o->enter(kNightOverflow, "999");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{"The extension entered for the overflow destination is "
                                     "invalid.  This items original value will be restored."});
    QCOMPARE(o->text(kNightOverflow), QString("600"));
    QCOMPARE(g_trunk_night_overflow_extension[2], std::string("328"));
  }

  void theKindFollowsTheDestination() {
    auto o = open();
    // Factory: no direct termination (Key Ring), overflow to station 1.
    QCOMPARE(o->text(kDayDirectKind), QString("Key Ring"));
    QCOMPARE(o->text(kDayDirect), QString("UND"));
    QVERIFY(!enabled(*o, kDayDirect));
    QCOMPARE(o->text(Page::kKindIds[TRUNK_DEST_NIGHT_OVERFLOW]), QString("Extension"));
    QVERIFY(enabled(*o, kNightOverflow));
    o->choose(kDayDirectKind, TRUNK_DEST_EXTENSION);
    QCOMPARE(o->text(kDayDirect), QString("300"));
    QVERIFY(enabled(*o, kDayDirect));
    o->choose(Page::kKindIds[TRUNK_DEST_NIGHT_OVERFLOW], TRUNK_DEST_KEY_RING);
    QCOMPARE(o->text(kNightOverflow), QString("UND"));
    QVERIFY(!enabled(*o, kNightOverflow));
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(g_trunk_day_direct_extension[2], std::string("0"));
    QCOMPARE(g_trunk_night_overflow_extension[2], std::string("UND"));
    QCOMPARE(g_trunk_night_overflow_type[2], int{TRUNK_DEST_KEY_RING});
  }

  // Choosing the kind or the source already shown changes nothing: the destination and the AIU
  // Extension stay as they are.
  void choosingTheShownKindOrSourceAgainKeepsItsField() {
    auto o = open();
    g_trunk_day_direct_extension[2] = "4";
    g_trunk_moh_source[2] = 20;
    o->reload();
    QCOMPARE(o->text(kDayDirect), QString("404"));
    o->choose(kDayDirectKind, TRUNK_DEST_EXTENSION);
    QCOMPARE(o->text(kDayDirect), QString("404"));
    o->choose(Page::IDC_MOH_SOURCE, kMohRecordedMessage);
    QCOMPARE(o->text(Page::IDC_AIU_EXTENSION), QString("20"));
    ScriptedUi ui;
    QVERIFY(o->page->StoreToDatabase());
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(g_trunk_day_direct_extension[2], std::string("4"));
    QCOMPARE(g_trunk_moh_source[2], 20);
  }

  // A file's kinds may disagree with their destinations: the page shows the kind the
  // destination gives, looking writes no kind, and a destination's store writes its own.
  void aKindIsWrittenWithItsDestinationNotByLooking() {
    auto o = open();
    g_trunk_day_direct_type[2] = TRUNK_DEST_EXTENSION;     // its destination is "UND"
    g_trunk_night_overflow_type[2] = TRUNK_DEST_KEY_RING;  // its destination is "0"
    o->reload();
    QCOMPARE(o->text(kDayDirectKind), QString("Key Ring"));
    QCOMPARE(o->text(Page::kKindIds[TRUNK_DEST_NIGHT_OVERFLOW]), QString("Extension"));
    QCOMPARE(g_trunk_day_direct_type[2], int{TRUNK_DEST_EXTENSION});
    QCOMPARE(g_trunk_night_overflow_type[2], int{TRUNK_DEST_KEY_RING});
    o->choose(1096, 1);  // another option of 1003
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(g_trunk_day_direct_type[2], int{TRUNK_DEST_EXTENSION});
    QCOMPARE(g_trunk_night_overflow_type[2], int{TRUNK_DEST_KEY_RING});
    o->enter(kNightOverflow, "404");
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(g_trunk_night_overflow_extension[2], std::string("4"));
    QCOMPARE(g_trunk_night_overflow_type[2], int{TRUNK_DEST_EXTENSION});
  }

  void theOperatorIsAStationPort() {
    auto o = open();
    o->enter(Page::IDC_OPERATOR, "404");
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(g_trunk_operator_extension[2], std::string("4"));
    o->enter(Page::IDC_OPERATOR, "702");  // a pilot is no operator
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{"The extension entered for the operator is invalid."});
    QCOMPARE(g_trunk_operator_extension[2], std::string("4"));
    QCOMPARE(o->text(Page::IDC_OPERATOR), QString("404"));
  }

  void musicOnHoldWithTheAiuExtension() {
    auto o = open();
    g_trunk_moh_source[2] = 20;
    o->reload();
    QCOMPARE(o->text(Page::IDC_MOH_SOURCE), QString("Recorded Message"));
    QCOMPARE(o->text(Page::IDC_AIU_EXTENSION), QString("20"));
    QVERIFY(enabled(*o, Page::IDC_AIU_EXTENSION));
    o->choose(1097, 1);  // another edit: 20 goes back unchanged
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(g_trunk_moh_source[2], 20);
    o->choose(Page::IDC_MOH_SOURCE, 1);
    QCOMPARE(o->text(Page::IDC_AIU_EXTENSION), QString("0"));
    QVERIFY(!enabled(*o, Page::IDC_AIU_EXTENSION));
    o->choose(Page::IDC_MOH_SOURCE, kMohRecordedMessage);
    QCOMPARE(o->text(Page::IDC_AIU_EXTENSION), QString("4"));
    o->enter(Page::IDC_AIU_EXTENSION, "2");
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(g_trunk_moh_source[2], 2);
    o->reload();
    QCOMPARE(o->text(Page::IDC_MOH_SOURCE), QString("Tone1 (low pitch)"));
    QVERIFY(!enabled(*o, Page::IDC_AIU_EXTENSION));
  }

  void callerIdGroupsAloneWriteProgram1005() {
    auto o = open();
    o->click(Page::callerIdGroupId(4));
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1005, 2), 1);
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1003, 2), 0);
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(g_trunk_caller_id_group[4][2], 1);
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1003, 2), 0);
  }

  // A trunk's distinctive ring and reserved option have no control and no program sends them:
  // a reserved option other than 0 is no change (Next asks nothing and marks nothing), a store of
  // the trunk's 1003 data writes 0 into both, and a trunk the page did not store keeps them
  // through Save and Open. A store of the caller ID groups alone leaves them too.
  void theHiddenOptionsAreZeroedByAStoreOfTheTrunksOptions() {
    auto o = open();
    for (std::size_t t : {2, 3, 4}) {  // trunks 3 to 5
      g_trunk_hidden_number[t] = 5;
      g_trunk_page_value[t] = 3;
    }
    o->reload();
    g_disable_save_dialog = 0;
    {
      ScriptedUi ui;  // a question would be an unscripted dialog
      o->ws().OnNext();
      QCOMPARE(ui.dialogs().size(), 0);
    }
    g_disable_save_dialog = 1;
    QCOMPARE(o->trunk(), 4);
    QVERIFY(!o->page->isModified());
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1003, 2), 0);
    QCOMPARE(g_trunk_hidden_number[2], 5);
    QCOMPARE(g_trunk_page_value[2], 3);
    o->choose(1096, 1);
    o->click(5425);
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(g_trunk_ring_type_day[3], 1);
    QCOMPARE(g_trunk_tandem[3], 1);
    QCOMPARE(g_trunk_modified.get(TRUNK_ROW_1003, 3), 1);
    QCOMPARE(g_trunk_hidden_number[3], 0);
    QCOMPARE(g_trunk_page_value[3], 0);
    o->ws().OnNext();
    QCOMPARE(o->trunk(), 5);
    o->click(TrunkAdditionalOptionsPPage::callerIdGroupId(1));
    QVERIFY(o->page->StoreToDatabase());
    QCOMPARE(g_trunk_caller_id_group[1][4], 1);
    QCOMPARE(g_trunk_hidden_number[4], 5);
    QCOMPARE(g_trunk_page_value[4], 3);
    QVERIFY(o->s.save());
    g_trunk_hidden_number[2] = 1;
    g_trunk_page_value[2] = 0;
    QVERIFY(o->s.reopen());
    QCOMPARE(g_trunk_hidden_number[2], 5);
    QCOMPARE(g_trunk_page_value[2], 3);
    QCOMPARE(g_trunk_hidden_number[3], 0);
    QCOMPARE(g_trunk_ring_type_day[3], 1);
  }

  // ---- Leaving the trunk ------------------------------------------------------------------

  void nextStaysOnATrunkWhoseNightOverflowIsNoNumber() {
    auto o = open();
    o->choose(1096, 1);
    o->enter(kNightOverflow, "12a");
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      o->ws().OnNext();
      QCOMPARE(ui.texts(), QStringList{"The Data entered for the Overflow Destination Night "
                                       "Number is invalid and will be set to UND"});
    }
    QCOMPARE(o->trunk(), 3);
    QCOMPARE(g_current_trunk.load(), 3);
    QCOMPARE(o->page->shownItem(), 3);
    QCOMPARE(o->text(kNightOverflow), QString("UND"));
    QCOMPARE(g_trunk_ring_type_day[2], 0);  // nothing of trunk 3 stored yet
    // The next Next keeps the corrected entries, for trunk 3 and not for trunk 4.
    o->ws().OnNext();
    QCOMPARE(o->trunk(), 4);
    QCOMPARE(g_trunk_night_overflow_extension[2], std::string("UND"));
    QCOMPARE(g_trunk_ring_type_day[2], 1);
    QCOMPARE(g_trunk_night_overflow_extension[3], std::string("0"));
    QCOMPARE(g_trunk_ring_type_day[3], 0);
  }

  void prevLooksTheEntryUpAndMoves() {
    auto o = open();
    o->enter(kNightOverflow, "12a");
    ScriptedUi ui;
    ui.answerOkBoxes();
    o->ws().OnPrev();
    QCOMPARE(ui.texts(), QStringList{"The extension entered for the overflow destination is "
                                     "invalid.  This items original value will be restored."});
    QCOMPARE(o->trunk(), 2);
    QCOMPARE(g_trunk_night_overflow_extension[2], std::string("0"));
  }
};

QTEST_MAIN(TestTrunkOptions)
#include "tst_trunk_options.moc"
