// The trunk number pages (program 0503): the template numbers of their rows, the number rule,
// the first invalid row refused with nothing stored (trunks 49-64: every invalid row set to UND
// and stored, but on leaving the page), the one text-equality duplicate search over
// every trunk, station port and group, and the two name tables, which a look at a QX1000 data
// file keeps apart.
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "core/database/database.h"
#include "gui/pages/extension/station_number_pages.h"
#include "gui/pages/extension/trunk_number_pages.h"
#include "tests/gui/support/data_files.h"
#include "tests/gui/support/extension_pages_fixture.h"
#include "tests/gui/support/page_session_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;
using qx::test::extpages::edit;
using qx::test::extpages::freshDatabase;
using qx::test::extpages::SheetHost;

namespace {

// Puts the focus in the edit before sending the text, as a user would. QVERIFY returns only from
// this helper, so a missing edit is recorded as a failure here while the calling test runs on.
void type(const TrunkNumberPage& page, int id, const QString& text) {
  QLineEdit* e = edit(page, id);
  QVERIFY(e != nullptr);
  e->setFocus();
  qx::test::extpages::type(e, text);
}

// Trunks are counted from 1 and the table from 0, so trunk 3 reads element 2. The argument must be
// at least 1, since 0 would wrap to a huge index in the cast.
std::string trunkNumber(int trunk) {
  return g_trunk_ext_number[static_cast<std::size_t>(trunk - 1)];
}

QString says(const std::string& text) { return QString::fromStdString(text); }

// A file that can't be opened gives an empty array, the same result as an empty file.
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The tests work on the global tables themselves: they preset them, type into a page held by a
// SheetHost or a PageSessionFixture, store, and read the tables back. Most of them check that a
// refused store leaves the tables as they were, while the screen may already show the correction.
class TestTrunkNumberPages : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls this before each test function and again before each data row, so nothing stored
  // by one case reaches the next. A test for the QX1000 calls freshDatabase again with its own
  // model.
  void init() { freshDatabase(MODEL_QX2000); }

  // The control numbers can't be worked out by adding the trunk to a base, so the rows pick trunks
  // where the run breaks. Names start at 3231 for trunk 1 and reach 3256 for trunk 26, but trunks
  // 32 and 33 have 3263 and 3262, the reverse of counting on. The trunk 64 row has the number a
  // sixteenth row would get from the same start: 3189 + 15 = 3204.
  void pagesShowTheirTrunksUnderTheTemplateNumbers_data() {
    QTest::addColumn<std::function<TrunkNumberPage*()>>("make");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("trunk");  // a trunk whose edits are checked by number
    QTest::addColumn<int>("numberId");
    QTest::addColumn<int>("nameId");
    using F = std::function<TrunkNumberPage*()>;
    // Each row holds a factory, not a page, so that the page is built in the test after the
    // database has been set up for the row's model. The lambda is wrapped in the column's exact
    // type because QtTest checks the type of each value streamed into a row.
    const F first = [] { return new TrunkAssignmentsPPage; };
    QTest::newRow("1-48, trunk 1") << first << 1 << "Trunks (1-48)" << 1 << 3189 << 3231;
    QTest::newRow("1-48, trunk 26") << first << 1 << "Trunks (1-48)" << 26 << 5439 << 3256;
    QTest::newRow("1-48, trunk 32") << first << 1 << "Trunks (1-48)" << 32 << 3218 << 3263;
    QTest::newRow("1-48, trunk 33") << first << 1 << "Trunks (1-48)" << 33 << 3219 << 3262;
    QTest::newRow("1-48, trunk 47") << first << 1 << "Trunks (1-48)" << 47 << 1162 << 3278;
    QTest::newRow("1-48, trunk 48") << first << 1 << "Trunks (1-48)" << 48 << 1163 << 3280;
    QTest::newRow("49-64, trunk 64") << F([] { return new TrunkAssignmentsPPage2; }) << 1
                                     << "Trunks (49-64)" << 64 << 3204 << 3246;
    QTest::newRow("QX1000, trunk 6") << F([] { return new TrunkPortAssignmentsQX1000PPage; }) << 0
                                     << "Trunks" << 6 << 3194 << 3236;
  }
  void pagesShowTheirTrunksUnderTheTemplateNumbers() {
    QFETCH(std::function<TrunkNumberPage*()>, make);
    QFETCH(int, model);
    QFETCH(QString, caption);
    QFETCH(int, trunk);
    QFETCH(int, numberId);
    QFETCH(int, nameId);
    freshDatabase(model);
    // The QX1000 page shows the copy of the names that its 0503 carries.
    (model == MODEL_QX1000 ? g_trunk_name_copy
                           : g_trunk_name)[static_cast<std::size_t>(trunk - 1)] = "Lobby";
    // The page is declared before its host, so the host is destroyed first, while the page still
    // exists.
    std::unique_ptr<TrunkNumberPage> page(make());
    SheetHost host({page.get()});
    QCOMPARE(page->caption(), caption);
    QCOMPARE(page->numberId(trunk), numberId);
    QCOMPARE(edit(*page, numberId)->text(), says(trunkNumber(trunk)));
    QCOMPARE(edit(*page, nameId)->text(), QString("Lobby"));
    // Filling the edits from the tables must not count as typing, or just looking at the page
    // would ask for a send.
    QVERIFY(!page->isModified());
    QVERIFY(!g_page_modified.any());
  }

  void enablingFollowsTheModel() {
    freshDatabase(MODEL_QX1000);
    TrunkAssignmentsPPage first;
    TrunkAssignmentsPPage2 second;
    SheetHost host({&first, &second});
    // The QX1000 has six trunks on these pages: number 6 can be edited and 7 can't. The name edit
    // of trunk 7 stays enabled all the same, so numbers and names follow different rules.
    QVERIFY(edit(first, first.numberId(6))->isEnabled());
    QVERIFY(!edit(first, first.numberId(7))->isEnabled());
    QVERIFY(edit(first, first.nameId(7))->isEnabled());
    host.sheet->SetActivePage(1);
    QVERIFY(!edit(second, second.numberId(49))->isEnabled());
  }

  void aNumberIsValidOrRefused_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    // A lone "0" is a number, yet a leading zero, sign, blank or letter is refused. "UND" is
    // accepted only in capitals.
    for (const char* good : {"0", "803", "999", "UND"}) QTest::newRow(good) << good << true;
    for (const char* bad : {"", "007", "+7", " 7", "7a", "und", "-5"})
      QTest::newRow(bad) << bad << false;
  }
  void aNumberIsValidOrRefused() {
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    TrunkAssignmentsPPage page;
    SheetHost host({&page});
    type(page, page.numberId(3), typed);
    // A good edit in another row, above the bad one, shows that the store is all or nothing: with
    // a bad number in trunk 3, the name of trunk 2 must not be written either.
    type(page, page.nameId(2), "Fax");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QCOMPARE(page.StoreToDatabase(), valid);
    if (valid) {
      QVERIFY(ui.boxes().isEmpty());
      QCOMPARE(says(trunkNumber(3)), typed);
      QCOMPARE(g_trunk_name[1], std::string("Fax"));
    } else {
      QCOMPARE(ui.texts(), QStringList{says(invalidPortMessage(3))});
      // The correction is made on the screen only. The table keeps the factory number, 103 for
      // trunk 3, until a later store succeeds.
      QCOMPARE(edit(page, page.numberId(3))->text(), QString("UND"));
      QCOMPARE(trunkNumber(3), std::string("103"));  // nothing stored
      QCOMPARE(g_trunk_name[1], std::string());
    }
  }

  // Trunks 49-64: Save sets every bad number to "UND", each with its message in trunk order,
  // and stores them; Open finds them so. Leaving the page says the first and stays.
  void saveSetsEveryBadNumberOfTrunks49To64ToUnd() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    const PagePlace place{GROUP_EXT_NUMBERING, EXT_NUM_TRUNKS, "TrunkAssignmentsPPage2"};
    auto* page = s.show<TrunkNumberPage>(place);
    QVERIFY(page != nullptr);
    s.type(page->numberId(52), "x");
    s.type(page->numberId(57), "05");
    s.type(page->numberId(60), "860");
    {
      // The answers have to be lined up before the command is sent, because the message boxes and
      // the file dialog open while OnCommand is still running.
      ScriptedUi ui;
      ui.answerOkBoxes();
      ui.onDialog(qx::test::chooseFile(s.savedFile()));
      s.dlg().OnCommand(PageSessionFixture::kFileSave);
      // The file dialog's answer was used too, so the two messages didn't stop the save.
      QVERIFY(ui.allUsed());
      QCOMPARE(ui.texts(),
               (QStringList{says(invalidPortMessage(52)), says(invalidPortMessage(57))}));
    }
    QVERIFY(QFile::exists(s.savedFile()));
    for (int trunk : {52, 57}) {
      QCOMPARE(trunkNumber(trunk), std::string("UND"));
      QCOMPARE(s.text(page->numberId(trunk)), QString("UND"));
    }
    // The valid number is stored in the same pass as the corrected ones.
    QCOMPARE(trunkNumber(60), std::string("860"));
    QVERIFY(s.reopen());
    QCOMPARE(trunkNumber(52), std::string("UND"));
    QCOMPARE(trunkNumber(57), std::string("UND"));

    // Leaving the page: one message, the page stays, nothing stored.
    page = s.show<TrunkNumberPage>(place);
    QVERIFY(page != nullptr);
    s.type(page->numberId(50), "5x");
    s.type(page->numberId(51), "+7");
    ScriptedUi leave;
    leave.answerOkBoxes();
    QVERIFY(!page->OnKillActive());
    QCOMPARE(leave.texts(), QStringList{says(invalidPortMessage(50))});
    // The check on leaving ends at the first bad row: trunk 50 is corrected on the screen, while
    // trunk 51 still shows what was typed.
    QCOMPARE(s.text(page->numberId(50)), QString("UND"));
    QCOMPARE(s.text(page->numberId(51)), QString("+7"));
    QCOMPARE(trunkNumber(50), std::string("150"));
    QCOMPARE(trunkNumber(51), std::string("151"));
    // Drops the edits the page still holds, so that the test doesn't end with a page that refuses
    // to be left.
    page->UndoChanges();
  }

  // The corrected numbers take part in the duplicate search; a duplicate stops the store.
  void correctedNumbersThenADuplicateStoreNothing() {
    TrunkAssignmentsPPage2 page;
    SheetHost host({&page});
    // Trunk 53 is invalid and trunk 61 is a duplicate. The messages come in that order because the
    // numbers are corrected first and searched for duplicates afterwards. The duplicate then holds
    // back the whole store, so trunk 53 keeps 153 in the table although its edit shows "UND".
    type(page, page.numberId(53), "");
    type(page, page.numberId(61), "311");  // station port 12's
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!page.StoreToDatabase());
    QCOMPARE(ui.texts(),
             (QStringList{says(invalidPortMessage(53)),
                          "Duplicates have been found between Trunk port  61 and Extension port  "
                          "12"}));
    QCOMPARE(trunkNumber(53), std::string("153"));
    QCOMPARE(trunkNumber(61), std::string("161"));
    QCOMPARE(edit(page, page.numberId(53))->text(), QString("UND"));
  }

  // The other trunk pages' store stops at the first bad number: nothing is stored, and the next
  // store says the next one.
  void theOtherTrunkPagesSayOneBadNumberAtATime_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("trunks 1-48") << int{MODEL_QX2000} << 4 << 9;
    QTest::newRow("QX1000") << int{MODEL_QX1000} << 2 << 5;
  }
  void theOtherTrunkPagesSayOneBadNumberAtATime() {
    QFETCH(int, model);
    QFETCH(int, first);
    QFETCH(int, second);
    freshDatabase(model);
    std::unique_ptr<TrunkNumberPage> page;
    if (model == MODEL_QX2000)
      page = std::make_unique<TrunkAssignmentsPPage>();
    else
      page = std::make_unique<TrunkPortAssignmentsQX1000PPage>();
    SheetHost host({page.get()});
    type(*page, page->numberId(first), "x");
    type(*page, page->numberId(second), "05");
    // The number is read before the store instead of being written out, as the test runs for two
    // models.
    const std::string before = trunkNumber(first);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!page->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{says(invalidPortMessage(first))});
    QCOMPARE(trunkNumber(first), before);
    // The first store turned "x" into "UND" on the screen, so this one gets past that row and
    // stops at "05". The third finds both rows valid and writes them; two "UND" entries don't
    // count as duplicates of each other.
    QVERIFY(!page->StoreToDatabase());
    QCOMPARE(ui.texts().last(), says(invalidPortMessage(second)));
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(trunkNumber(first), std::string("UND"));
    QCOMPARE(trunkNumber(second), std::string("UND"));
  }

  void duplicatesStopTheStore_data() {
    // Numbers typed here already belong to someone: 103 to trunk 3, 112 to trunk 12, 311 to
    // station port 12 and 701 to ACD group 2. The wording depends on the pair, and a trunk from
    // outside the page has a text of its own. Port numbers are padded to three places. "RG" is
    // replaced in the test by the ring group's number.
    QTest::addColumn<int>("page");  // 1: trunks 1-48, 2: trunks 49-64, 0: the QX1000's
    QTest::addColumn<int>("trunk");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("two trunks") << 1 << 7 << "103"
                                << "Duplicates have been found between Trunk ports   3 and   7";
    QTest::newRow("a trunk beyond the page") << 2 << 50 << "112"
                                             << "Duplicates have been found in ports  12 and  50";
    QTest::newRow("a station port")
        << 1 << 5 << "311"
        << "Duplicates have been found between Trunk port   5 and Extension port  12";
    QTest::newRow("a ring group")
        << 2 << 60 << "RG"
        << "Duplicates have been found between Trunk port  60 and Ring Group port   2";
    QTest::newRow("an ACD group")
        << 0 << 2 << "701"
        << "Duplicates have been found between Trunk port   2 and ACD port   2";
  }
  void duplicatesStopTheStore() {
    QFETCH(int, page);
    QFETCH(int, trunk);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    freshDatabase(page == 0 ? MODEL_QX1000 : MODEL_QX2000);
    // Gives ring group 2 the number that the "RG" row will type. It is set for every row, and does
    // no harm to the others since none of them types 808.
    g_ring_group_master_ext[1] = "808";
    std::unique_ptr<TrunkNumberPage> p;
    if (page == 1) p = std::make_unique<TrunkAssignmentsPPage>();
    if (page == 2) p = std::make_unique<TrunkAssignmentsPPage2>();
    if (page == 0) p = std::make_unique<TrunkPortAssignmentsQX1000PPage>();
    TrunkAssignmentsPPage other;  // another page to leave for
    SheetHost host({p.get(), &other});
    const QString number = typed == "RG" ? QString("808") : typed;
    type(*p, p->numberId(trunk), number);
    const std::string before = trunkNumber(trunk);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!p->StoreToDatabase());
    // Leaving runs the same check as the store, so the same message appears a second time.
    QVERIFY(!host.sheet->SetActivePage(1));  // leaving is refused too
    QCOMPARE(ui.texts(), (QStringList{message, message}));
    QCOMPARE(trunkNumber(trunk), before);
    QCOMPARE(edit(*p, p->numberId(trunk))->text(), number);  // kept for the user to mend
    // The QX1000 page shares its flag with the page for trunks 1-48; only the page for trunks
    // 49-64 has a separate one.
    QCOMPARE(g_ext_duplicates_found.get(page == 2 ? EXT_DUP_TRUNKS_49_64 : EXT_DUP_TRUNKS_1_48), 1);
  }

  void undNeverPairsWithZero() {
    // Station port 5 gets "0" because a search that turned text into numbers could read "UND" as 0
    // and report a pair. The two "UND" trunks show as well that undefined numbers never match each
    // other.
    g_station_ext_number[4] = "0";
    TrunkAssignmentsPPage page;
    SheetHost host({&page});
    type(page, page.numberId(1), "UND");
    type(page, page.numberId(2), "UND");
    ScriptedUi ui;
    QVERIFY(page.StoreToDatabase());
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(trunkNumber(1), std::string("UND"));
  }

  void enteredTrunkNumbersCountOnOtherPages() {
    // A number the trunk page holds, refused for another row and not stored, stands against a
    // station's.
    TrunkAssignmentsPPage trunks;
    ExtensionPortAssignmentsPPage1 stations;
    // Each page gets its own sheet, so the station page can be used without leaving the trunk
    // page, which would be refused while it holds a bad number.
    SheetHost trunkSheet({&trunks});
    SheetHost stationSheet({&stations});
    type(trunks, trunks.numberId(4), "555");
    // The bad number in trunk 9 makes the store fail, so 555 stays an entry of the page and trunk
    // 4 keeps 104 in the table.
    type(trunks, trunks.numberId(9), "x");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!trunks.StoreToDatabase());
    qx::test::extpages::type(edit(stations, extStationNumberEditId(1)), "555");
    QVERIFY(!stations.StoreToDatabase());
    // Only the last text is compared, as the first box was the trunk page's message about trunk 9.
    // The port of the page being stored is named first.
    QCOMPARE(ui.texts().last(),
             QString("Duplicates have been found between Extension port   1 and Trunk port   4"));
    QCOMPARE(trunkNumber(4), std::string("104"));
  }

  void aNameGoesToBothTables() {
    TrunkAssignmentsPPage page;
    SheetHost host({&page});
    // The copy is changed after the page is shown, so the old text can only disappear through the
    // store of the edited name.
    g_trunk_name_copy[9] = "old copy";
    type(page, page.nameId(10), "Night line");
    // The flag is set by the typing itself, before anything is stored.
    QCOMPARE(g_page_modified.get(EXT_PM_TRUNKS_1_48), 1);
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_trunk_name[9], std::string("Night line"));
    QCOMPARE(g_trunk_name_copy[9], std::string("Night line"));
    QCOMPARE(g_trunk_name_copy[8], std::string());  // names not edited are left alone
  }

  void theQx1000PageShowsAndStoresTheCopy() {
    freshDatabase(MODEL_QX1000);
    // The two tables are given different names before the page is built, so the text shown tells
    // which one it was read from.
    g_trunk_name[1] = "From setup";
    g_trunk_name_copy[1] = "stale";
    TrunkPortAssignmentsQX1000PPage page;
    SheetHost host({&page});
    // Shown as the copy holds it; looking changes neither table.
    QCOMPARE(edit(page, page.nameId(2))->text(), QString("stale"));
    QCOMPARE(g_trunk_name_copy[1], std::string("stale"));
    QCOMPARE(g_trunk_name[1], std::string("From setup"));
    QVERIFY(!g_page_modified.any());
    type(page, page.nameId(4), "Modem");
    type(page, page.numberId(4), "8004");  // no length limit on this model's page
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_trunk_name_copy[3], std::string("Modem"));
    QCOMPARE(g_trunk_name[3], std::string("Modem"));
    QCOMPARE(trunkNumber(4), std::string("8004"));
    // While it holds edits, a new activation keeps them and the copy.
    type(page, page.nameId(5), "Edited");
    g_trunk_name[4] = "Elsewhere";
    // Activating the page again would normally show the tables, but a reload here would lose the
    // typing. "Edited" therefore stays on the screen, and the copy stays empty because nothing has
    // been stored since.
    page.OnSetActive();
    QCOMPARE(edit(page, page.nameId(5))->text(), QString("Edited"));
    QCOMPARE(g_trunk_name_copy[4], std::string());
  }

  // A QX1000 file whose two trunk-name tables differ: showing the page shows the names 0503
  // carries, as the file holds them, and the file saves as it was read.
  void qx1000LookingKeepsBothNameTables() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    // Every name differs by table and by trunk, so a mix-up of either would show. Trunk 3, at
    // index 2, gets "Trk 01O2" in one table and "TnC 015C" in the copy.
    for (std::size_t t = 0; t < TRUNK_COUNT_QX1000; ++t) {
      g_trunk_name[t] = "Trk 01O" + std::to_string(t);
      g_trunk_name_copy[t] = "TnC 015" + std::string(1, static_cast<char>('A' + t));
    }
    QVERIFY(s.save());
    // The bytes are read before the page is shown, as the later save writes to the same path.
    const QByteArray saved = fileBytes(s.savedFile());
    auto* page = s.show<TrunkNumberPage>(
        PagePlace{GROUP_EXT_NUMBERING, EXT_NUM_TRUNKS, "TrunkPortAssignmentsQX1000PPage"});
    QVERIFY(page != nullptr);
    QCOMPARE(s.text(page->nameId(3)), QString("TnC 015C"));
    QCOMPARE(g_trunk_name_copy[2], std::string("TnC 015C"));
    QCOMPARE(g_trunk_name[2], std::string("Trk 01O2"));
    QVERIFY(!g_page_modified.any());
    QVERIFY(s.save());
    // Comparing whole files also catches a change in any other table that showing the page might
    // have caused.
    QCOMPARE(fileBytes(s.savedFile()), saved);
  }
};

// Supplies main(), which creates the application object and runs the private slots as tests. The
// moc output is included below because a class with Q_OBJECT is declared in this source file, not
// in a header.
QTEST_MAIN(TestTrunkNumberPages)
#include "tst_trunk_number_pages.moc"
