// The Ring Over Page and PBX Codes pages of the System Options sheet: the ring source through
// the destination lookup, the trunk lists by model and Disable All, one edit flag per program,
// the PBX access codes checked in code order, and online a Send of only the programs edited.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/database/database.h"
#include "core/rules/system/system_option_pages.h"
#include "gui/pages/system/pbx_codes_page.h"
#include "gui/pages/system/ring_over_page.h"
#include "tests/gui/support/page_session_fixture.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/gui/support/system_pages_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using namespace qx::test::syspages;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

using Paging = SystemPagingOptions;

constexpr int kSource = Paging::IDC_SOURCE_EXTENSION;

// Passes the length along with the pointer, since a string_view need not end in a null character.
QString say(std::string_view text) { return QString::fromLatin1(text.data(), text.size()); }

// Returns a reference to the live record, so each call reads what is stored at that moment.
const std::string& ringSource() { return g_ring_over_page.ring_source_number; }

// Call this before the page is built. The number is a port index kept as text, not the extension
// that the page displays.
void extensionSource(const char* stored) {
  g_ring_over_page.ring_source_type = RING_SOURCE_EXTENSION;
  g_ring_over_page.ring_source_number = stored;
}

}  // namespace

// Most tests place pages on the stack in a SheetHost. The page is declared first, so it is
// destroyed after its host. The last test runs a whole session instead.
class TestRingOverPbxPages : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this before each test function and again before each data row, so no row sees
  // tables changed by the one before it.
  void init() { freshDatabase(MODEL_QX2000); }

  // ---- Ring Over Page --------------------------------------------------------------------

  void theSourceShowsTheExtensionOfItsPort_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << "65535"
                          << "UND";
    QTest::newRow("port 0") << "0"
                            << "100";
    // Empty text is displayed like port 0, yet it must be written back as empty, not as "0".
    QTest::newRow("empty reads as port 0") << ""
                                           << "100";
    QTest::newRow("a voice-mail port") << "207"
                                       << "507";
    QTest::newRow("beyond the ports") << "312"
                                      << "UND";
    QTest::newRow("negative") << "-3"
                              << "UND";
  }
  void theSourceShowsTheExtensionOfItsPort() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // Only port 0 gets a number here; the "507" expected for port 207 comes from the fresh
    // database.
    g_station_ext_number[0] = "100";
    extensionSource(qPrintable(stored));
    Paging page;
    SheetHost host({&page});
    QCOMPARE(text(page, kSource), shown);
    QVERIFY(enabled(page, kSource));
    // Written back unchanged while not edited.
    click(page, 5404);
    QVERIFY(page.StoreToDatabase());
    // Another control of the page was edited, so the record is stored, but the source keeps its
    // original text. A stored "-3" is shown as UND and still goes back as "-3", not as "65535".
    QCOMPARE(QString::fromStdString(ringSource()), stored);
    QCOMPARE(g_ring_over_page.bgm_over_page, 1);
  }

  // An empty message column means that no box may appear. The stored column holds ports counted
  // from 0, so station 5 is "4".
  void anEnteredSourceStoresItsPort_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // after the field's check
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    QTest::newRow("station 5") << "100"
                               << "100"
                               << "4" << QString();
    // Ports 2 and 7 both carry 222 in this test, and the lookup has to settle on 2.
    QTest::newRow("shared: the lower port") << "222"
                                            << "222"
                                            << "2" << QString();
    QTest::newRow("UND") << "UND"
                         << "UND"
                         << "65535" << QString();
    // Text that is not a plain extension number is replaced by UND, which stores as 65535.
    const QString form = say(kRingSourceFormMessage);
    QTest::newRow("leading zeros") << "007"
                                   << "UND"
                                   << "65535" << form;
    QTest::newRow("plus sign") << "+5"
                               << "UND"
                               << "65535" << form;
    QTest::newRow("a letter") << "1a"
                              << "UND"
                              << "65535" << form;
    // A well-formed number that no station has is treated differently from malformed text: the
    // stored source comes back. Port 8 was stored, so its extension 308 reappears and "8" stays.
    QTest::newRow("no station") << "999"
                                << "308"
                                << "8" << say(kRingSourceRestoreMessage);
  }
  // Runs the same input through two routes, leaving the field and storing the page directly. Both
  // must give the same messages and the same text in the field, but only the store may change the
  // table.
  void anEnteredSourceStoresItsPort() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    g_station_ext_number[4] = "100";
    g_station_ext_number[2] = "222";
    g_station_ext_number[7] = "222";
    extensionSource("8");
    Paging page;
    SheetHost host({&page});
    type(page, kSource, typed);
    const QStringList messages = message.isEmpty() ? QStringList{} : QStringList{message};
    {
      // The field's own check when it is left: the tables are not touched.
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(leaveField(page, kSource));
      QCOMPARE(ui.texts(), messages);
      QCOMPARE(text(page, kSource), shown);
      QCOMPARE(ringSource(), std::string("8"));
    }
    // The store without the field's check first (Save from another control).
    type(page, kSource, typed);
    page.control<QComboBox>(Paging::IDC_VOLUME)->setFocus();
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(ui.texts(), messages);
    QCOMPARE(QString::fromStdString(ringSource()), stored);
    QCOMPARE(text(page, kSource), shown);
    // Entering a source marks program 0202 even when the old port ends up restored; the trunk
    // lists' program 0203 is not touched.
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0202), 1);
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0203), 0);
  }

  void leavingWithAMalformedSourceStaysOnce() {
    extensionSource("3");
    Paging page;
    // A second page gives the sheet somewhere to go: it is page index 1 in the calls below.
    SystemPBXCodes other;
    SheetHost host({&page, &other});
    click(page, 1037);
    type(page, kSource, "+5");
    page.control<QComboBox>(Paging::IDC_VOLUME)->setFocus();
    ScriptedUi ui;
    ui.answerOkBoxes();
    // The page change is refused once, so that the user sees the field turned into UND before it
    // is stored.
    QVERIFY(!host.sheet->SetActivePage(1));
    QCOMPARE(ui.texts(), QStringList{say(kRingSourceFormMessage)});
    QCOMPARE(text(page, kSource), QString("UND"));
    QCOMPARE(ringSource(), std::string("3"));  // nothing stored in that attempt
    // The door chime tick is held back as well: a refused attempt stores none of the page, not
    // just the bad field.
    QCOMPARE(g_ring_over_page.doorchime_over_page, 0);
    page.control<QComboBox>(Paging::IDC_VOLUME)->setFocus();
    // The field now holds UND, which is valid, so the same move succeeds without a second box and
    // stores everything, the tick included.
    QVERIFY(host.sheet->SetActivePage(1));
    QCOMPARE(ui.texts().size(), 1);
    QCOMPARE(ringSource(), std::string(kRingSourceNone));
    QCOMPARE(g_ring_over_page.doorchime_over_page, 1);
  }

  // The extension field is usable only while the type is Extension; trunk and none both disable
  // it.
  void theTypeEnablesTheExtension() {
    extensionSource("0");
    Paging page;
    SheetHost host({&page});
    QVERIFY(enabled(page, kSource));
    pick(page, Paging::IDC_SOURCE_TYPE, RING_SOURCE_TRUNK);
    QVERIFY(!enabled(page, kSource));
    pick(page, Paging::IDC_SOURCE_TYPE, RING_SOURCE_NONE);
    QVERIFY(!enabled(page, kSource));
    pick(page, Paging::IDC_SOURCE_TYPE, RING_SOURCE_EXTENSION);
    QVERIFY(enabled(page, kSource));
    pick(page, Paging::IDC_SOURCE_TYPE, RING_SOURCE_TRUNK);
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_ring_over_page.ring_source_type, int{RING_SOURCE_TRUNK});
    QCOMPARE(ringSource(), std::string("0"));  // the number stays whatever the type
  }

  void trunkListsByModelAndDisableAll_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << int{MODEL_QX1000};
    QTest::newRow("QX2000") << int{MODEL_QX2000};
  }
  void trunkListsByModelAndDisableAll() {
    QFETCH(int, model);
    freshDatabase(model);
    extensionSource("0");
    // Every trunk starts at a mode other than disabled, so that the effect of Disable All can be
    // seen on each of them.
    g_trunk_una_mode.fill(UNA_NIGHT);
    const RingOverPageRecord before = g_ring_over_page;
    Paging page;
    SheetHost host({&page});
    const bool qx2000 = model == MODEL_QX2000;
    // All 64 lists exist and are loaded on both models; QX1000 merely hides those from trunk 7 on.
    // isVisibleTo reports this without the window itself having to be on screen.
    for (int t = 1; t <= 64; ++t) {
      QWidget* list = page.GetDlgItem(Paging::unaListId(t));
      QVERIFY(list != nullptr);
      QCOMPARE(list->isVisibleTo(page.window()), qx2000 || t <= 6);
      QCOMPARE(page.control<QComboBox>(Paging::unaListId(t))->currentIndex(), int{UNA_NIGHT});
      if (t > 6)
        QCOMPARE(page.GetDlgItem(Paging::trunkLabelId(t))->isVisibleTo(page.window()), qx2000);
    }
    // What was typed before stays on the page.
    type(page, kSource, "301");
    click(page, Paging::IDC_DISABLE_ALL);
    QCOMPARE(text(page, kSource), QString("301"));
    QCOMPARE(page.control<QComboBox>(Paging::unaListId(6))->currentIndex(), int{UNA_DISABLED});
    // The flag goes up with the click, before anything is stored.
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0203), 1);
    QVERIFY(page.StoreToDatabase());
    // This includes the trunks whose lists are hidden on QX1000: the table is disabled for all of
    // them.
    for (int mode : g_trunk_una_mode) QCOMPARE(mode, int{UNA_DISABLED});
    // The typed 301 belongs to port 1 in the fresh database, so the store that follows Disable All
    // also takes the pending source.
    QCOMPARE(ringSource(), std::string("1"));
    QCOMPARE(g_ring_over_page.volume, before.volume);
  }

  void eachProgramStoresOnlyItsOwn() {
    const RingOverPageRecord before = g_ring_over_page;
    Paging page;
    SheetHost host({&page});
    // Trunks count from 1 on the page and from 0 in the table, so trunk 40 lands in element 39.
    pick(page, Paging::unaListId(40), UNA_ALWAYS);
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0203), 1);
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0202), 0);
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_trunk_una_mode[39], int{UNA_ALWAYS});
    QVERIFY(g_ring_over_page == before);

    // Lowered by hand so that the second half can show that a volume edit does not raise it again.
    // The copy of the modes below serves the same purpose for the table.
    g_page_modified.set(PAGE_MODIFIED_0203, 0);
    const auto modes = g_trunk_una_mode;
    pick(page, Paging::IDC_VOLUME, 2);
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0203), 0);
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_ring_over_page.volume, 2);
    QCOMPARE(g_trunk_una_mode, modes);
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0203), 0);
  }

  // ---- PBX Codes -------------------------------------------------------------------------

  void aCodeIsKeptOrCleared_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("kept");
    // A code is at most two digits or stars. "0" alone is fine but a zero followed by a digit is
    // not, and a star needs a partner: "**", "7*" and "*7" pass where "*" fails. Empty is valid
    // and means no code.
    for (const char* code : {"9", "81", "0", "**", "7*", "*7", "10", ""})
      QTest::newRow(code) << QString(code) << true;
    for (const char* code : {"05", "00", "*", "9#", "-5", "a1", " 5"})
      QTest::newRow(code) << QString(code) << false;
  }
  void aCodeIsKeptOrCleared() {
    QFETCH(QString, typed);
    QFETCH(bool, kept);
    // An earlier code is in place, so the test can tell clearing from restoring: a refused entry
    // must leave the code empty, not back at "42".
    g_pbx_access_code[3] = "42";
    SystemPBXCodes page;
    SheetHost host({&page});
    QCOMPARE(page.control<QLineEdit>(SystemPBXCodes::codeEditId(3))->maxLength(), 2);
    type(page, SystemPBXCodes::codeEditId(3), typed);
    // Typing alone raises the flag; whether the code is acceptable is only judged in the store.
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0610), 1);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(ui.texts(),
             kept ? QStringList{} : QStringList{QString::fromStdString(pbxCodeMessage(3))});
    QCOMPARE(QString::fromStdString(g_pbx_access_code[3]), kept ? typed : QString());
    QCOMPARE(text(page, SystemPBXCodes::codeEditId(3)), kept ? typed : QString());
  }

  // Typed codes are judged in code order; a received code nobody typed into is kept as it is.
  void badCodesAreReportedInCodeOrder() {
    g_pbx_access_code[7] = "9#";  // received that way
    SystemPBXCodes page;
    SheetHost host({&page});
    QCOMPARE(text(page, SystemPBXCodes::codeEditId(7)), QString("9#"));
    QVERIFY(!g_page_modified.any());
    // The null at position 7 marks the code that is not typed into. Position 9 gets the very same
    // "9#" by typing, so the two differ only in how the text got there.
    const char* typed[] = {"1", "2", "05", "3", "4", "5", "6", nullptr, "**", "9#"};
    for (int k = 0; k < static_cast<int>(PBX_ACCESS_CODE_COUNT); ++k)
      if (typed[k] != nullptr) type(page, SystemPBXCodes::codeEditId(k), typed[k]);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(page.StoreToDatabase());
    // One box for each refused code, code 2 before code 9, with no stop at the first.
    QCOMPARE(ui.texts(), (QStringList{QString::fromStdString(pbxCodeMessage(2)),
                                      QString::fromStdString(pbxCodeMessage(9))}));
    for (int k = 0; k < static_cast<int>(PBX_ACCESS_CODE_COUNT); ++k) {
      // The test for 7 has to come first: typed[7] is null and must not reach the std::string
      // constructor.
      const std::string want = k == 7             ? std::string("9#")
                               : k == 2 || k == 9 ? std::string()
                                                  : std::string(typed[k]);
      QCOMPARE(g_pbx_access_code[static_cast<std::size_t>(k)], want);
    }
    QCOMPARE(text(page, SystemPBXCodes::codeEditId(7)), QString("9#"));
  }

  // Online: an edit of the trunk lists and of a PBX code sends only their programs.
  void trunkListsAndPbxCodesSendOnlyTheirPrograms() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.show<SystemPagingOptions>(
                PagePlace{GROUP_SYSTEM, SYSTEM_OPTIONS, "SystemPagingOptions"}) != nullptr);
    // Going online may already have produced write frames, so the later checks compare against
    // these counts.
    const std::size_t before202 = s.writeFrames(202).size();
    const std::size_t before203 = s.writeFrames(203).size();
    // Trunk 64 is the last list and is stored in element 63.
    s.pick(SystemPagingOptions::unaListId(64), UNA_DELAY);
    QVERIFY(s.show<SystemPBXCodes>(PagePlace{GROUP_SYSTEM, SYSTEM_OPTIONS, "SystemPBXCodes"}) !=
            nullptr);
    s.type(SystemPBXCodes::codeEditId(3), "7*");
    QVERIFY(s.send());
    QCOMPARE(s.writeFrames(202).size(), before202);
    // One trunk edit costs exactly one more 0203 frame, and program 0202, which shares the page,
    // sends none.
    QCOMPARE(s.writeFrames(203).size(), before203 + 1);
    QCOMPARE(g_trunk_una_mode[63], int{UNA_DELAY});
    QCOMPARE(g_pbx_access_code[3], std::string("7*"));
    QVERIFY(!s.writeFrames(610).empty());
    // After the send no edit is left pending in any program.
    QVERIFY(!g_page_modified.any());
  }
};

QTEST_MAIN(TestRingOverPbxPages)
#include "tst_ring_over_pbx_pages.moc"
