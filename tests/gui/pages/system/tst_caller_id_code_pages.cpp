// The caller-ID code tables (HNPA 1303, HNPA Exceptions 1304, FNPA Exceptions 1305) on the
// System group's Caller ID sheet: the entry check with the shared 600 units, hidden slots
// included, Sort, Clear All, the Local/Toll type and the end-to-end proof.
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <string>
#include <vector>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/rules/common/dial_code_tables.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/system/caller_id_code_pages.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

const PagePlace kHnpa{GROUP_SYSTEM, SYSTEM_CALLER_ID, "TollRestrictCallerIDHNPAPPage"};
const PagePlace kHnpaExceptions{GROUP_SYSTEM, SYSTEM_CALLER_ID, "TollRestrictCallerIDHNPANXXPPage"};
const PagePlace kFnpa{GROUP_SYSTEM, SYSTEM_CALLER_ID, "TollRestrictCallerIDFNPAPPage"};

constexpr int kEntry1 = 1265, kEntry2 = 1266, kEntry3 = 1268, kEntry20 = 1286;
constexpr int kHnpaFlag = 43, kExceptionFlag = 44, kFnpaFlag = 45;

void fill(DialCodeTableId t, int first, int n) {
  auto codes = DialCodeStore(g_database).codes(t);
  for (int k = 0; k < n; ++k) {
    const std::string digits = std::to_string(100000 + first + k);
    codes[static_cast<std::size_t>(first + k)] =
        digits.substr(digits.size() - static_cast<std::size_t>(t.codeLength()));
  }
}

struct CallerIdSession {
  PageSessionFixture s;
  DialCodeTablePage* page = nullptr;

  explicit CallerIdSession(const PagePlace& place, bool online = false) {
    if (online) {
      QVERIFY(s.goOnline(MODEL_QX2000));
    } else {
      QVERIFY(s.fileNew(MODEL_QX2000));
    }
    page = s.show<DialCodeTablePage>(place);
    QVERIFY(page != nullptr);
  }
  void typeAndLeave(int id, const QString& text) {
    s.type(id, text);
    QTest::keyClick(s.control<QLineEdit>(id), Qt::Key_Tab);
  }
  void showActive() {
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
  }
};

}  // namespace

class TestCallerIdCodePages : public QObject {
  Q_OBJECT
 private slots:
  // The proof: 305761 in HNPA Exceptions entry 1, Save, File Open: the page shows it.
  void anExceptionSurvivesSaveAndOpen() {
    CallerIdSession t(kHnpaExceptions);
    t.s.type(kEntry1, "305761");
    QCOMPARE(g_page_modified.get(kExceptionFlag), 1);
    QVERIFY(t.s.save());
    QCOMPARE(g_cid_hnpa_exception.code[0], std::string("305761"));
    QCOMPARE(g_dial_code_count[DIAL_CODE_HNPA_EXCEPTION], 1);
    QCOMPARE(g_dial_code_units, 598);
    g_cid_hnpa_exception.code[0].clear();
    QVERIFY(t.s.reopen());
    QCOMPARE(t.s.text(kEntry1), QString("305761"));
  }

  // Online: Send puts it into the 1304 frame with the free units.
  void anExceptionReachesTheSystem() {
    CallerIdSession t(kHnpaExceptions, true);
    QVERIFY(t.s.control(kEntry1)->isEnabled());
    t.s.type(kEntry1, "305761");
    QVERIFY(t.s.send());
    const auto frames = t.s.writeFrames(1304);
    QCOMPARE(frames.size(), std::size_t{1});
    const auto& items = frames[0].items;
    QCOMPARE(int{items[0]}, 0);
    QCOMPARE((items[2] << 8) | items[3], 598);
    // 305761 as dial digits ("0" is digit code 10), two per byte.
    QVERIFY(PageSessionFixture::carries(items, QByteArray("\x83\xa5\x07\x61", 4)));
    QCOMPARE(g_page_modified.get(kExceptionFlag), 0);
  }

  // Online, every control waits for all of 1301 to 1305; the entries show what the table holds
  // meanwhile.
  void onlineTheTablesWaitForTheirPrograms() {
    CallerIdSession t(kFnpa, true);
    g_program_received.set(RECEIVED_1301 + 1, 0);
    g_cid_fnpa_exception.code[0] = "305761";
    t.page->OnSetActive();
    for (int id : {kEntry1, 1365, int{DialCodeTablePage::kClearAll}, int{DialCodeTablePage::kSort}})
      QVERIFY2(!t.s.control(id)->isEnabled(), qPrintable(QString::number(id)));
    QCOMPARE(t.s.text(kEntry1), QString("305761"));
    QCOMPARE(g_page_modified.get(kFnpaFlag), 0);
    g_program_received.set(RECEIVED_1301 + 1, 1);
    t.page->OnSetActive();
    QVERIFY(t.s.control(kEntry1)->isEnabled());
  }

  void theEntryCheck_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("five digits") << "12345";
    QTest::newRow("blank") << "12 456";
  }
  void theEntryCheck() {
    QFETCH(QString, text);
    CallerIdSession t(kHnpaExceptions);
    t.showActive();
    ScriptedUi ui;
    ui.answerOkBoxes();
    t.typeAndLeave(kEntry20, text);
    QCOMPARE(ui.texts(), QStringList{"Please enter a valid number for entry 20."});
    QCOMPARE(t.s.text(kEntry20), QString());
    QTRY_COMPARE(t.s.dlg().focusWidget(), t.s.control(kEntry20));
  }

  // An unchanged stored code takes no count; an emptied one does.
  void onlyChangedCodesAreCounted() {
    CallerIdSession t(kFnpa);
    g_cid_fnpa_exception.code[0] = "212555";
    t.page->UndoChanges();
    t.showActive();
    g_dial_code_units = 17;
    t.typeAndLeave(kEntry1, "212555");
    QCOMPARE(g_dial_code_units, 17);
    t.typeAndLeave(kEntry1, QString());
    QCOMPARE(g_dial_code_units, 598);
  }

  // Codes in the HNPA slots without an entry (80 to 99) count against the 600 units.
  void hiddenHnpaCodesCount() {
    CallerIdSession t(kHnpaExceptions);
    t.showActive();
    fill(DialCodeTableId{DIAL_CODE_HNPA}, 80, 20);
    fill(DialCodeTableId::toll(TOLL_FAMILY_SIX_DIGIT_ANALYSIS, 1), 0, 100);
    fill(DialCodeTableId::toll(TOLL_FAMILY_NON1_PLUS_SIX_DIGIT, 1), 0, 100);
    fill(DialCodeTableId::toll(TOLL_FAMILY_NPA, 1), 0, 100);
    fill(DialCodeTableId::toll(TOLL_FAMILY_NPA, 2), 0, 79);
    ScriptedUi ui;
    ui.answerOkBoxes();
    t.typeAndLeave(kEntry1, "305761");  // 599 + 2
    QCOMPARE(ui.texts(), QStringList{QString::fromLatin1(kDialCodeCapacityText)});
    QCOMPARE(t.s.text(kEntry1), QString());
  }

  // Sort: each code once, ascending; Sort alone marks nothing.
  void sortOrdersTheTable() {
    CallerIdSession t(kFnpa);
    const char* start[] = {"262626", "", "151515", "262626", "*37373"};
    for (std::size_t k = 0; k < std::size(start); ++k) g_cid_fnpa_exception.code[k] = start[k];
    t.page->UndoChanges();
    QVERIFY(qx::test::clickControl(t.page->window(), DialCodeTablePage::kSort));
    QCOMPARE(t.s.text(kEntry1), QString("*37373"));
    QCOMPARE(t.s.text(kEntry2), QString("151515"));
    QCOMPARE(t.s.text(kEntry3), QString("262626"));
    QCOMPARE(t.s.text(1269), QString());
    QCOMPARE(g_page_modified.get(kFnpaFlag), 0);
  }

  // The HNPA page shows entries 1 to 16 and keeps every other slot.
  void hnpaKeepsTheSlotsItDoesNotShow() {
    CallerIdSession t(kHnpa);
    QVERIFY(t.s.control(1281) != nullptr);  // entry 16
    QVERIFY(t.s.control(1282) == nullptr);  // entry 17
    g_cid_hnpa_code.code[19] = "305";
    g_cid_hnpa_code.code[39] = "212";
    t.page->UndoChanges();
    QVERIFY(qx::test::clickControl(t.page->window(), DialCodeTablePage::kSort));
    QCOMPARE(t.s.text(kEntry1), QString("212"));
    QCOMPARE(t.s.text(kEntry2), QString("305"));
    // A table of 96 codes stores every one.
    fill(DialCodeTableId{DIAL_CODE_HNPA}, 0, 96);
    t.page->UndoChanges();
    t.s.type(kEntry1, "999");
    QVERIFY(t.page->StoreToDatabase());
    QCOMPARE(g_dial_code_count[DIAL_CODE_HNPA], 96);
    QCOMPARE(g_cid_hnpa_code.code[95], std::string("999"));
    QCOMPARE(g_page_modified.get(kHnpaFlag), 1);
  }

  // HNPA and FNPA Exceptions: Clear All empties the table itself at once.
  void clearAllStoresAtOnce_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("flag");
    QTest::newRow("HNPA") << kHnpa.className.c_str() << kHnpaFlag;
    QTest::newRow("FNPA Exceptions") << kFnpa.className.c_str() << kFnpaFlag;
  }
  void clearAllStoresAtOnce() {
    QFETCH(QString, place);
    QFETCH(int, flag);
    CallerIdSession t(PagePlace{GROUP_SYSTEM, SYSTEM_CALLER_ID, place.toStdString()});
    const DialCodeTableId table = t.page->table();
    fill(table, 0, 10);
    fill(table, 96, 4);
    t.page->UndoChanges();
    QVERIFY(qx::test::clickControl(t.page->window(), DialCodeTablePage::kClearAll));
    for (const auto& c : DialCodeStore(g_database).codes(table)) QVERIFY(c.empty());
    QCOMPARE(g_dial_code_count[table.count], 0);
    QCOMPARE(g_dial_code_units, 600);
    QCOMPARE(g_page_modified.get(flag), 1);
  }

  // HNPA Exceptions: Clear All empties the page and marks it; the table keeps its codes, the
  // slots without an entry included, until the page is stored, so Undo shows them again.
  void clearAllOfTheExceptionsWaitsForTheStore() {
    CallerIdSession t(kHnpaExceptions);
    const DialCodeTableId table = t.page->table();
    fill(table, 0, 10);
    fill(table, 96, 4);
    DialCodeStore(g_database).recount();
    t.page->UndoChanges();
    const auto before = DialCodeStore(g_database).codes(table);
    const std::vector<std::string> stored(before.begin(), before.end());
    const int units = g_dial_code_units;
    const int type = g_cid_hnpa_exception.table_type;
    QVERIFY(qx::test::clickControl(t.page->window(), DialCodeTablePage::kClearAll));
    QCOMPARE(t.s.text(kEntry1), QString());
    QCOMPARE(t.s.text(kEntry20), QString());
    QCOMPARE(g_page_modified.get(kExceptionFlag), 1);
    const auto kept = DialCodeStore(g_database).codes(table);
    QCOMPARE(std::vector<std::string>(kept.begin(), kept.end()), stored);
    QCOMPARE(g_dial_code_count[table.count], 14);
    QCOMPARE(g_dial_code_units, units);

    t.s.workspace().OnUndo();
    QCOMPARE(t.s.text(kEntry1), QString::fromStdString(stored[0]));
    QCOMPARE(t.s.text(1276), QString::fromStdString(stored[9]));  // entry 10
    QCOMPARE(g_page_modified.get(kExceptionFlag), 1);             // Undo leaves the flag

    // Cleared again and the page left: now the whole table goes, the hidden slots too.
    QVERIFY(qx::test::clickControl(t.page->window(), DialCodeTablePage::kClearAll));
    t.s.workspace().shownSheet()->tabBar()->setCurrentIndex(0);
    for (const auto& c : DialCodeStore(g_database).codes(table)) QVERIFY(c.empty());
    QCOMPARE(g_dial_code_count[table.count], 0);
    QCOMPARE(g_cid_hnpa_exception.table_type, type);
  }

  // Local/Toll marks the page; a type the radios cannot show is kept.
  void theExceptionType() {
    CallerIdSession t(kHnpaExceptions);
    g_cid_hnpa_exception.table_type = 3;
    t.page->UndoChanges();
    t.s.type(kEntry1, "212555");
    QVERIFY(t.page->StoreToDatabase());
    QCOMPARE(g_cid_hnpa_exception.table_type, 3);
    g_page_modified.set(kExceptionFlag, 0);
    t.s.click(DialCodeTablePage::kSecondRadio);  // Toll
    QCOMPARE(g_page_modified.get(kExceptionFlag), 1);
    QVERIFY(t.page->StoreToDatabase());
    QCOMPARE(g_cid_hnpa_exception.table_type, CID_EXCEPTION_TOLL);
  }
};

QTEST_MAIN(TestCallerIdCodePages)
#include "tst_caller_id_code_pages.moc"
