// The personal speed-dial pages "Speed Dial (1-10)" and "Speed Dial (11-20)" through the
// program's own workspace: both pages over one block, bin 10 into bin 11, bin 20 refused, the
// rows' checks and change check, a station without a block, station navigation, the station
// commands' store and reload, and the proof through Save and Open and through Send.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/settings_state.h"
#include "core/rules/copyswap/station_copy_catalogue.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "gui/pages/stations/personal_speed_dial_page.h"
#include "tests/gui/support/page_session_fixture.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/gui/support/speed_dial_pages.h"

using namespace qx::gui;
using qx::core::SpeedDialBin;
using qx::test::clickControl;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;
using qx::test::speeddial::digits;
using qx::test::speeddial::packed;

namespace {

// Both places open the same PersonalSpeedDialPage class. Only the class name in the third field
// tells them apart, and lookingLeavesTheViewAsTheFileHoldsIt compares it to know which rows to
// expect.
const PagePlace kFirst{GROUP_STATIONS, 0, "SpeedDialExtNumbAndNamePPage"};
const PagePlace kSecond{GROUP_STATIONS, 0, "SpeedDialExtAndNameSecondPPage"};
// A bin's status is otherwise its count of digits, with 0 for a free bin. This value marks a bin
// taken up by the number of the bin before it, so 0 and kEmpty must not be mixed up: a free row
// can be typed in, a marked one cannot.
constexpr int kEmpty = SPEED_DIAL_EMPTY_BIN;

// Rows count from 1 and the index is not checked. Both pages use the same control ids, so row 3 is
// bin 3 on the first page and bin 13 on the second.
const SpeedDialRowIds& row(int r) { return PersonalSpeedDialPage::rowIds()[r - 1]; }

// Bin b (1-20) of a block column: the view and the block record.
struct Bin {
  // Counts from 0, one below the block number: station 5 has block 10, which is column 9. The bin
  // number b counts from 1, so each accessor takes 1 off it.
  int column;
  int b;
  // The view is indexed by bin first and column second, the reverse of the block tables below.
  // Swapped indices would still compile and read another station's bin.
  int viewStatus() const {
    std::lock_guard lock(qx::core::databaseMutex());
    return g_personal_speed_dial_status[static_cast<std::size_t>(b - 1)]
                                       [static_cast<std::size_t>(column)];
  }
  int blockStatus() const {
    std::lock_guard lock(qx::core::databaseMutex());
    return g_speed_dial_block_status[static_cast<std::size_t>(column)]
                                    [static_cast<std::size_t>(b - 1)];
  }
  std::string number() const {
    std::lock_guard lock(qx::core::databaseMutex());
    return g_speed_dial_block[static_cast<std::size_t>(column)]
        .number[static_cast<std::size_t>(b - 1)];
  }
  // Reads the bin through SpeedDialBlockRun as one value, so a test can compare number, name,
  // type, line and status in a single step.
  qx::core::SpeedDialBin block() const {
    std::lock_guard lock(qx::core::databaseMutex());
    return qx::core::SpeedDialBlockRun(g_database, column).get(b - 1);
  }
  // Writes the block tables only: the view keeps its old cells, no change flag is raised and a
  // page on show does not notice. Tests therefore call reshow() or OnSetActive() afterwards. The
  // status is passed apart from the number, which lets a test build a mark over leftover digits.
  void set(const std::string& number, int type, int line, int status) const {
    std::lock_guard lock(qx::core::databaseMutex());
    auto& block = g_speed_dial_block[static_cast<std::size_t>(column)];
    const auto i = static_cast<std::size_t>(b - 1);
    block.number[i] = number;
    block.name[i] = number.empty() ? "" : "Set";
    block.type[i] = type;
    block.line[i] = line;
    g_speed_dial_block_status[static_cast<std::size_t>(column)][i] = status;
  }
};

// A station's personal pages in a fresh offline session.
struct Session {
  PageSessionFixture s;
  // Stays null when the new file cannot be made, which is why the tests check it before anything
  // else. The pointer follows the page last shown through showPage().
  PersonalSpeedDialPage* page = nullptr;
  // The global station and the dialog's own station are both set before the page is shown, so that
  // its first load is already for the wanted station. The default, station 5, gives column 9, on
  // which many of the expected values below rest.
  explicit Session(int model = MODEL_QX2000, int station = 5) {
    if (!s.fileNew(model)) return;
    g_current_station = station;
    s.dlg().m_nStation = station;
    page = s.show<PersonalSpeedDialPage>(kFirst);
  }
  void showPage(const PagePlace& place) { page = s.show<PersonalSpeedDialPage>(place); }
  // Shows the page again from the tables (as a return to the tab does).
  void reshow() { page->OnSetActive(); }
  bool leave() { return qx::test::speeddial::leaveField(*page); }
  bool enabled(int id) const { return s.control<QWidget>(id)->isEnabled(); }
  // Leaves out Line/Group on purpose: a free row of type ICM has that field disabled while its
  // other three can be used. A false result means that at least one of the three is disabled.
  bool rowEnabled(int r) const {
    const auto& ids = row(r);
    return enabled(ids.type) && enabled(ids.number) && enabled(ids.name);
  }
  void typeLong(int r, const QString& number) {
    qx::test::speeddial::typeLong(s, *page, row(r).number, number);
  }
  int column() const { return page->blockColumn(); }
  // Row r shows nothing and is ICM with its Line/Group 0 and disabled; the row itself enabled
  // (a free row) or not (a blank row).
  void checkEmptyRow(int r, bool enabledRow) const {
    // A failing QCOMPARE returns from this helper only. The failure is recorded, but the calling
    // test goes on with its next line.
    const auto& ids = row(r);
    QCOMPARE(s.text(ids.number), QString());
    QCOMPARE(s.text(ids.name), QString());
    QCOMPARE(s.control<QComboBox>(ids.type)->currentIndex(), int{SPEED_DIAL_ICM});
    QCOMPARE(s.text(ids.line), QString("0"));
    QVERIFY(!enabled(ids.line));
    QCOMPARE(rowEnabled(r), enabledRow);
  }
};

// Bins marked as continuations that follow no long number, as a data file can bring them, of
// station 5's and 6's blocks (columns 9 and 10): bin 11 after a short bin 10, bin 14 after a
// short bin 13, bin 18 after the continuation of bin 16, and bin 3 after bin 2.
const SpeedDialBin kStale{"9999", "Set", SPEED_DIAL_LINE, 3, kEmpty};
// Bin 17 is the one proper continuation here, since bin 16 before it holds 20 digits. The other
// marks keep a number, a type and a line under them, so a page or a store that trusted those cells
// would give itself away.
void setMarkedBins(int column) {
  Bin{column, 3}.set("3333", SPEED_DIAL_LINE, 4, kEmpty);
  Bin{column, 10}.set("1234", SPEED_DIAL_LINE, 1, 4);
  Bin{column, 11}.set("7890", SPEED_DIAL_LINE, 0, kEmpty);
  Bin{column, 13}.set("55", SPEED_DIAL_LINE, 2, 2);
  Bin{column, 14}.set(kStale.number, kStale.type, kStale.line, kStale.status);
  Bin{column, 16}.set(digits(20).toStdString(), SPEED_DIAL_LINE, 1, 20);
  Bin{column, 17}.set("", SPEED_DIAL_LINE, 0, kEmpty);
  Bin{column, 18}.set(kStale.number, kStale.type, kStale.line, kStale.status);
}

// Each test builds its own session, so the order of the tests does not matter as long as init()
// resets the globals they change. The usual course is to write the tables, show the page again,
// edit, store, and then compare tables and controls.
class TstPersonalSpeedDial : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test function and each of its data rows. stationNavigation leaves
  // g_vm_ports_in_navigation changed, and the tests that count dialogs need the save question to
  // be possible.
  void init() {
    g_save_on_navigation = 0;
    g_disable_save_dialog = 0;
    g_vm_ports_in_navigation = 0;
  }

  void everyControlGetsItsMinimumSize() {
    Session t;
    QVERIFY(t.page != nullptr);
    for (const PagePlace& place : {kFirst, kSecond}) {
      t.showPage(place);
      qx::test::speeddial::checkMinimumSizes(t.s, *t.page, 40);
    }
  }

  // The lengths sit on the edges: 16 digits is the most one bin takes, 17 is the least that needs
  // a second bin, and 32 fills both. Each is tried on both pages, giving six rows.
  void bothPagesLongNumbers_data() {
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("length");
    for (bool second : {false, true})
      for (int length : {16, 17, 32})
        QTest::newRow(
            qPrintable(QStringLiteral("%1 %2").arg(second ? "11-20" : "1-10").arg(length)))
            << second << length;
  }
  void bothPagesLongNumbers() {
    QFETCH(bool, second);
    QFETCH(int, length);
    Session t;
    QVERIFY(t.page != nullptr);
    if (second) t.showPage(kSecond);
    QVERIFY(t.page != nullptr);
    QCOMPARE(t.column(), 9);  // station 5: block 10
    const int first = second ? 11 : 1;
    // Row 4 gets a number first, so that a long number in row 3 has something to push out. With 16
    // digits the 555 must survive the store with status 3; with 17 or 32 its bin ends up marked
    // and without a number.
    t.s.type(row(4).number, "555");
    if (length > 16) {
      t.typeLong(3, digits(length));
      QVERIFY(!t.rowEnabled(4));
    } else {
      t.s.type(row(3).number, digits(length));
    }
    QVERIFY(t.page->StoreToDatabase());
    const Bin third{9, first + 2}, fourth{9, first + 3};
    // The first bin holds the whole number and its full length. For 17 digits that is status 17
    // with all 17 digits in bin 3, while bin 4 holds only the mark and an empty string. The split
    // into 16 and the rest shows up in what is sent, not in these tables.
    QCOMPARE(third.blockStatus(), length);
    QCOMPARE(third.number(), digits(length).toStdString());
    QCOMPARE(fourth.blockStatus(), length > 16 ? kEmpty : 3);
    QCOMPARE(fourth.number(), length > 16 ? std::string() : std::string("555"));
    // A store raises two flags: one for the block, by column 9, and one for the station, by index
    // 4 for station 5, in the row that belongs to the page shown.
    QCOMPARE(g_speed_dial_block_modified.get(9), 1);
    const int stationRow =
        second ? qx::core::STATION_ROW_1702_BINS_11_20 : qx::core::STATION_ROW_1702_BINS_1_10;
    QCOMPARE(g_station_modified[static_cast<std::size_t>(stationRow)][4].load(), 1);
    QCOMPARE(t.s.text(row(3).number), digits(length));
    QCOMPARE(t.rowEnabled(4), length <= 16);
  }

  void binTenGoesOnInBinEleven() {
    Session t;
    QVERIFY(t.page != nullptr);
    const Bin ten{9, 10}, eleven{9, 11}, twelve{9, 12};
    // Bin 12 lies just past the continuation and shows whether the store reaches too far. Bin::set
    // wrote it to the block alone, so after the first page's store its view status is still 0
    // while the block keeps 3.
    twelve.set("333", SPEED_DIAL_LINE, 2, 3);
    t.reshow();
    t.typeLong(10, digits(20));
    QVERIFY(t.page->StoreToDatabase());
    QCOMPARE(ten.blockStatus(), 20);
    QCOMPARE(ten.number(), digits(20).toStdString());
    QCOMPARE(eleven.blockStatus(), kEmpty);
    QCOMPARE(eleven.number(), std::string());
    QCOMPARE(twelve.viewStatus(), 0);
    QCOMPARE(twelve.blockStatus(), 3);  // the block record's bin 12 untouched

    t.showPage(kSecond);
    // Bin 11 is row 1 of this page. It is locked because of a number typed on the other page, so
    // the second page has to look at bin 10 to know the state of its own first row.
    QVERIFY(!t.rowEnabled(1));
    QCOMPARE(t.s.text(row(2).number), QString("333"));

    // Shortened, bin 10 gives bin 11 back.
    t.showPage(kFirst);
    QCOMPARE(t.s.text(row(10).number), digits(20));
    t.s.type(row(10).number, "12");
    QVERIFY(t.page->StoreToDatabase());
    QCOMPARE(ten.blockStatus(), 2);
    // The freed bin gets status 0 and not the mark; with the mark left in place, row 1 of the
    // second page would stay locked.
    QCOMPARE(eleven.blockStatus(), 0);
    t.showPage(kSecond);
    QVERIFY(t.rowEnabled(1));
  }

  void binTwentyRefusesALongNumber() {
    Session t;
    QVERIFY(t.page != nullptr);
    t.showPage(kSecond);
    // Row 10 of the second page is bin 20, the last of the block, so no bin is left for a
    // continuation. 17 digits is the shortest number that needs one.
    t.typeLong(10, digits(17));
    // The copy of the whole database shows that a refused store writes nothing at all, not even
    // the other rows. The return value alone would not reveal a store that stopped halfway.
    const auto before = std::make_unique<qx::core::SystemDatabase>(g_database);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!t.page->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{"The number in bin 20 can be no greater than 16 characters.  "
                                     "Please re-enter new data for this bin."});
    QVERIFY(g_database == *before);
    // Drops the refused number before the session ends.
    t.page->UndoChanges();
  }

  // Stored rows the checks would correct (a line no trunk has, a group outside 90-98, a number
  // with a character no number holds), passed through without a key: no word, nothing marked,
  // nothing stored, not even the row below a short number.
  void storedRowsPassedThroughStandAsTheyAre() {
    Session t;
    QVERIFY(t.page != nullptr);
    const int column = t.column();
    Bin{column, 4}.set("5551234", SPEED_DIAL_LINE, 99, 7);
    Bin{column, 5}.set("5554321", SPEED_DIAL_GROUP, 120, 7);
    Bin{column, 6}.set("55A1", SPEED_DIAL_LINE, 2, 4);
    t.reshow();
    const auto before = std::make_unique<qx::core::SystemDatabase>(g_database);
    ScriptedUi ui;
    // The focus enters each field without a key being pressed and then leaves it, which is when
    // the field checks run. Each leave must succeed without a message, although the same values
    // typed by hand would be corrected.
    for (int id : {row(4).line, row(4).number, row(5).line, row(5).number, row(6).number}) {
      t.s.control<QWidget>(id)->setFocus();
      QVERIFY(t.leave());
    }
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(t.s.text(row(4).line), QString("99"));
    QCOMPARE(t.s.text(row(5).line), QString("120"));
    QCOMPARE(t.s.text(row(6).number), QString("55A1"));
    QVERIFY(!t.page->isModified());
    QVERIFY(t.page->StoreToDatabase());
    QVERIFY(g_database == *before);
    QCOMPARE(g_speed_dial_block_modified.get(column), 0);
  }

  void groupsTypesAndChecks() {
    Session t(MODEL_QX1000);
    QVERIFY(t.page != nullptr);
    const int column = t.column();
    Bin{column, 3}.set("333", SPEED_DIAL_GROUP, 3, 3);
    Bin{column, 13}.set("313", SPEED_DIAL_GROUP, 3, 3);
    t.reshow();
    // Groups are stored from 0 and shown with 90 added, so a stored 3 reads 93. The 120 in the
    // test above is outside that range and is shown as it stands.
    QCOMPARE(t.s.text(row(3).line), QString("93"));
    t.showPage(kSecond);
    QCOMPARE(t.s.text(row(3).line), QString("93"));

    // A new type brings its own first value into Line/Group: 90 for a group, 1 for a line, and 0
    // with the field disabled for ICM. The old value is not carried over.
    t.s.pick(row(1).type, SPEED_DIAL_GROUP);
    QCOMPARE(t.s.text(row(1).line), QString("90"));
    t.s.pick(row(1).type, SPEED_DIAL_LINE);
    QCOMPARE(t.s.text(row(1).line), QString("1"));
    struct Case {
      int type;
      const char* typed;
      const char* kept;
      const char* message;
    };
    const Case cases[] = {
        {SPEED_DIAL_LINE, "7", "1", "This value is invalid and will be set to 1."},
        {SPEED_DIAL_GROUP, "89", "90", "This value is invalid and will be set to 90."},
        {SPEED_DIAL_GROUP, "99", "90", "This value is invalid and will be set to 90."},
    };
    for (const Case& c : cases) {
      t.s.pick(row(1).type, c.type);
      t.s.type(row(1).line, c.typed);
      // Made anew for each case, so that texts() holds this case's message alone.
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(t.leave());
      QCOMPARE(ui.texts(), QStringList{c.message});
      QCOMPARE(t.s.text(row(1).line), QString(c.kept));
    }
    t.s.pick(row(1).type, SPEED_DIAL_ICM);
    QCOMPARE(t.s.text(row(1).line), QString("0"));
    QVERIFY(!t.enabled(row(1).line));
    t.page->UndoChanges();
  }

  void theChangeCheck_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("asks");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("Type of a row without a name") << "type of row 1" << false;
    QTest::newRow("Type of a row with number and name") << "type of row 2" << true;
    // Row 3 is stored as group 3 and shown as 93, and the test types 93 again. The change check
    // must compare like with like, or each untouched group row would count as an edit.
    QTest::newRow("an unchanged Group row") << "group left alone" << false;
    QTest::newRow("Line/Group changed") << "line of row 3" << true;
  }
  void theChangeCheck() {
    QFETCH(QString, edit);
    QFETCH(bool, asks);
    Session t;
    QVERIFY(t.page != nullptr);
    Bin{9, 2}.set("222", SPEED_DIAL_LINE, 2, 3);
    Bin{9, 3}.set("333", SPEED_DIAL_GROUP, 3, 3);
    t.reshow();
    if (edit == "type of row 1") t.s.pick(row(1).type, SPEED_DIAL_GROUP);
    if (edit == "type of row 2") t.s.pick(row(2).type, SPEED_DIAL_GROUP);
    if (edit == "group left alone") t.s.type(row(3).line, "93");
    if (edit == "line of row 3") t.s.type(row(3).line, "94");
    ScriptedUi ui;
    // Without a handler no dialog is expected, and the count below would show one. The button
    // answers No, which drops the edit but still lets Next go on, so station 6 is reached in
    // either case.
    if (asks) ui.onDialog([](QDialog& d) { QVERIFY(clickControl(&d, IDCANCEL)); });
    t.s.workspace().OnNext();
    QCOMPARE(ui.dialogs().size(), asks ? 1 : 0);
    QCOMPARE(g_current_station.load(), 6);
  }

  void aStationWithoutABlock() {
    Session t;
    QVERIFY(t.page != nullptr);
    {
      // The inner braces end the lock before reshow() runs the page's own code on the same tables.
      // Index 4 is station 5, and an entry of 0 means that it has no block.
      std::lock_guard lock(qx::core::databaseMutex());
      g_station_speed_dial_block[4] = 0;
    }
    t.reshow();
    QCOMPARE(t.column(), int{SPEED_DIAL_BLOCK_NONE});
    for (int r = 1; r <= 10; ++r) {
      QCOMPARE(t.s.text(row(r).name), QString("Unavailable"));
      QVERIFY(!t.rowEnabled(r));
      QVERIFY(!t.enabled(row(r).line));
    }
    const auto before = std::make_unique<qx::core::SystemDatabase>(g_database);
    // Marks the page as edited, so that the store cannot be passed over just because nothing was
    // typed. With no column to write to, it must still report success and leave the database as it
    // was.
    t.page->SetModified(true);
    QVERIFY(t.page->StoreToDatabase());
    QVERIFY(g_database == *before);
    // An entry above the blocks counts as none.
    {
      std::lock_guard lock(qx::core::databaseMutex());
      g_station_speed_dial_block[4] = 70;
    }
    t.reshow();
    QCOMPARE(t.column(), int{SPEED_DIAL_BLOCK_NONE});
  }

  // A file whose program-1702 view differs from the blocks (bins of both pages, of the station
  // and the next one): both pages shown, Next and Prev on each, show the blocks' bins and leave
  // the view, the blocks, every flag and the saved file as they were.
  void lookingLeavesTheViewAsTheFileHoldsIt() {
    // The bare fixture is used here because Session shows the page in its constructor, and these
    // tables must be filled before any page is shown.
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_current_station = 5;
    s.dlg().m_nStation = 5;
    for (int column : {9, 10}) {  // stations 5 and 6: blocks 10 and 11
      Bin{column, 2}.set("222", SPEED_DIAL_LINE, 2, 3);
      Bin{column, 10}.set(digits(20).toStdString(), SPEED_DIAL_LINE, 1, 20);
      Bin{column, 11}.set("", SPEED_DIAL_LINE, 0, kEmpty);
      Bin{column, 13}.set("313", SPEED_DIAL_GROUP, 3, 3);
      // Taken only after the Bin::set calls, because each of them locks the same mutex itself.
      std::lock_guard lock(qx::core::databaseMutex());
      const auto c = static_cast<std::size_t>(column);
      // First indices 3, 10 and 14 are bins 4, 11 and 15. The block has nothing to show in them,
      // so a page that read the view would put "View only" in row 4 of the first page and digits
      // in rows 1 and 5 of the second.
      g_personal_speed_dial_name[3][c] = "View only";
      g_personal_speed_dial_number[10][c] = "1111";
      g_personal_speed_dial_status[10][c] = 4;
      g_personal_speed_dial_number[14][c] = "1515";
      g_personal_speed_dial_status[14][c] = 4;
    }
    // Gives an empty array when the file cannot be opened. The check for emptiness after the first
    // save keeps two failed reads from passing as equal files.
    auto savedBytes = [&s] {
      QFile file(s.savedFile());
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QVERIFY(s.save());
    const QByteArray opened = savedBytes();
    QVERIFY(!opened.isEmpty());
    const auto before = std::make_unique<qx::core::SystemDatabase>(g_database);
    const std::vector<int> flags = g_change_flags.values();

    ScriptedUi ui;
    // The first page comes round again, so returning to a page already seen is covered too.
    for (const PagePlace& place : {kFirst, kSecond, kFirst}) {
      auto* page = s.show<PersonalSpeedDialPage>(place);
      QVERIFY(page != nullptr);
      const bool first = place.className == kFirst.className;
      // Step 0 looks at station 5 and goes on, step 1 looks at station 6 and goes back, and step 2
      // looks at station 5 again. Each page thus ends where the next one has to start.
      for (int step = 0; step < 3; ++step) {
        QCOMPARE(page->shownItem(), step == 1 ? 6 : 5);
        if (first) {
          QCOMPARE(s.text(row(2).number), QString("222"));
          QCOMPARE(s.text(row(4).name), QString());
          QCOMPARE(s.text(row(10).number), digits(20));
        } else {
          QVERIFY(!s.control<QWidget>(row(1).number)->isEnabled());
          QCOMPARE(s.text(row(3).number), QString("313"));
          QCOMPARE(s.text(row(3).line), QString("93"));
          QCOMPARE(s.text(row(5).number), QString());
        }
        if (step == 0) s.workspace().OnNext();
        if (step == 1) s.workspace().OnPrev();
      }
      QVERIFY(!page->isModified());
    }
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(ui.dialogs().size(), 0);
    QVERIFY(g_database == *before);
    QCOMPARE(g_change_flags.values(), flags);
    QVERIFY(s.save());
    QCOMPARE(savedBytes(), opened);

    // An edit is stored over the block's bins: a bin the rows leave goes back as the block held
    // it, not as the view did. Bin 10 shortened frees bin 11 of station 5's block.
    auto* page = s.show<PersonalSpeedDialPage>(kFirst);
    QVERIFY(page != nullptr);
    s.type(row(10).number, "12");
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(Bin(9, 10).blockStatus(), 2);
    QCOMPARE(Bin(9, 11).blockStatus(), 0);
    QCOMPARE(Bin(9, 11).number(), std::string());
    // The view had 1111 with status 4 in this bin. The 0 shows that the store started from the
    // block's bins and brought the view into line with them.
    QCOMPARE(Bin(9, 11).viewStatus(), 0);
    // Station 6's bin 11, the continuation of bin 10, keeps its cells when the second page stores.
    s.workspace().OnNext();
    page = s.show<PersonalSpeedDialPage>(kSecond);
    QVERIFY(page != nullptr);
    QCOMPARE(page->shownItem(), 6);
    s.type(row(3).name, "Thirteen");
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(Bin(10, 11).blockStatus(), kEmpty);
    QCOMPARE(Bin(10, 11).number(), std::string());
    QCOMPARE(Bin(10, 10).blockStatus(), 20);
    QCOMPARE(g_speed_dial_block_modified.get(9), 1);
    QCOMPARE(g_speed_dial_block_modified.get(10), 1);
    QCOMPARE(ui.texts(), QStringList{});
  }

  // The second page shows bin 11 after a short bin 10 as a free, empty row 1 (also after Next
  // and Prev), and bin 14 after a short bin 13 blank; the first page shows bin 3 blank. Looking
  // changes nothing. A store of another row's edit writes bins 11 and 14 as the empty bins they
  // show and bin 18, after a continuation, under its mark only; Save and Open keep every bin as
  // stored, the other station's too.
  void marksAfterShortBinsAreNoNumbers() {
    Session t;
    QVERIFY(t.page != nullptr);
    // Both blocks get the same marks, so Next to station 6 must show the same rows, and block
    // column 10 can later prove that a store for station 5 left it alone.
    setMarkedBins(9);
    setMarkedBins(10);
    t.reshow();
    const auto before = std::make_unique<qx::core::SystemDatabase>(g_database);
    const std::vector<int> flags = g_change_flags.values();
    ScriptedUi ui;
    t.checkEmptyRow(3, false);
    t.showPage(kSecond);
    for (int step = 0; step < 3; ++step) {
      QCOMPARE(t.page->shownItem(), step == 1 ? 6 : 5);
      // The three marks look alike in the table but not on the page: row 1 is free because the
      // short bin 10 is not its neighbour on this page, while rows 4 and 8 stay locked until a
      // store.
      t.checkEmptyRow(1, true);
      t.checkEmptyRow(4, false);
      t.checkEmptyRow(8, false);
      QCOMPARE(t.s.text(row(3).number), QString("55"));
      QCOMPARE(t.s.text(row(6).number), digits(20));
      if (step == 0) t.s.workspace().OnNext();
      if (step == 1) t.s.workspace().OnPrev();
    }
    QVERIFY(!t.page->isModified());
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(ui.dialogs().size(), 0);
    QVERIFY(g_database == *before);
    QCOMPARE(g_change_flags.values(), flags);

    // The edit is in bin 12, which has no mark, so what happens to bins 11, 14 and 18 comes from
    // the store of the page as a whole.
    t.s.type(row(2).name, "Twelve");
    QVERIFY(t.page->StoreToDatabase());
    const SpeedDialBin empty{"", "", SPEED_DIAL_ICM, 0, 0};
    QCOMPARE(Bin(9, 10).block(), (SpeedDialBin{"1234", "Set", SPEED_DIAL_LINE, 1, 4}));
    QCOMPARE(Bin(9, 11).block(), empty);
    QCOMPARE(Bin(9, 12).block().name, std::string("Twelve"));
    QCOMPARE(Bin(9, 14).block(), empty);
    QCOMPARE(Bin(9, 16).block().status, 20);
    // Bin 18 keeps even its leftover 9999, since it follows the mark of bin 17. Bins 11 and 14
    // follow numbers of 4 and 2 digits, so their marks had no ground and were cleared.
    QCOMPARE(Bin(9, 18).block(), kStale);
    QCOMPARE(g_speed_dial_block[10], before->g_speed_dial_block[10]);
    // Shown again as stored: row 4 is a free row now.
    t.checkEmptyRow(1, true);
    t.checkEmptyRow(4, true);
    t.checkEmptyRow(8, false);

    // The state after the store is what the file must bring back, so the earlier copy would be the
    // wrong one to compare with.
    const auto stored = std::make_unique<qx::core::SystemDatabase>(g_database);
    QVERIFY(t.s.save());
    QVERIFY(t.s.reopen());
    QCOMPARE(g_speed_dial_block, stored->g_speed_dial_block);
    QCOMPARE(g_speed_dial_block_status, stored->g_speed_dial_block_status);
    QCOMPARE(ui.texts(), QStringList{});
  }

  // Online, Send carries the marked bins as the rows show them: bin 11 after a short bin 10, as
  // stored empty, and the mark after a continuation with no digits.
  void marksAfterShortBinsGoOutAsShown() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    g_current_station = 5;
    s.dlg().m_nStation = 5;
    auto* page = s.show<PersonalSpeedDialPage>(kSecond);
    QVERIFY(page != nullptr);
    // The column is asked of the page instead of taken as 9, and is checked before it is used as
    // an index.
    const int column = page->blockColumn();
    QVERIFY(column >= 0 && column < 62);
    setMarkedBins(column);
    page->OnSetActive();
    QCOMPARE(s.text(row(1).number), QString());
    // setMarkedBins raises no flag, so an edit in an unmarked row is needed to have the block
    // stored and sent.
    s.type(row(2).name, "Twelve");
    QVERIFY(s.send());
    std::vector<PageSessionFixture::WriteFrame> frames;
    for (const auto& frame : s.writeFrames(1101))
      if (frame.index == column) frames.push_back(frame);
    QCOMPARE(frames.size(), std::size_t{1});
    const auto& items = frames[0].items;
    QVERIFY(items.size() >= 28 * 20);
    // Each bin takes 28 items, with the status at offset 2 and 8 items of digits from offset 4.
    // For bin 11 that puts the status at 28 * 10 + 2 = 282 and the digits at 284 to 291. The size
    // check above keeps these reads inside the frame.
    auto status = [&items](int bin) { return items[static_cast<std::size_t>(28 * (bin - 1) + 2)]; };
    auto digitsOf = [&items](int bin) {
      const auto at = items.begin() + 28 * (bin - 1) + 4;
      return std::vector<std::uint8_t>(at, at + 8);
    };
    QCOMPARE(status(10), std::uint8_t{4});
    QCOMPARE(digitsOf(10), packed("1234"));
    for (int bin : {11, 14}) {
      QCOMPARE(status(bin), std::uint8_t{0});
      QCOMPARE(digitsOf(bin), packed(""));
    }
    // The 20 digits of bin 16 are divided on the way out: the full length 20 and the first 16
    // digits go in bin 16, the last 4 digits go in bin 17 under the mark.
    QCOMPARE(status(16), std::uint8_t{20});
    QCOMPARE(digitsOf(16), packed(digits(16)));
    QCOMPARE(status(17), std::uint8_t{kEmpty});
    QCOMPARE(digitsOf(17), packed(digits(20).mid(16)));
    QCOMPARE(status(18), std::uint8_t{kEmpty});
    QCOMPARE(digitsOf(18), packed(""));
  }

  void stationNavigation() {
    {
      Session t(MODEL_QX2000, 127);
      QVERIFY(t.page != nullptr);
      t.s.workspace().OnNext();
      QCOMPARE(t.page->shownItem(), 128);
      QCOMPARE(t.column(), int{SPEED_DIAL_BLOCK_NONE});  // stations above 57 have no block
      // With the ports switched on, the station after 128 is 201; the numbers between are skipped.
      // At 208 there is nothing further, and control 1427 is disabled.
      g_vm_ports_in_navigation = 1;
      t.s.workspace().OnNext();
      QCOMPARE(t.page->shownItem(), 201);
      t.s.dlg().m_nStation = 207;
      g_current_station = 207;
      t.s.workspace().OnNext();
      QCOMPARE(t.page->shownItem(), 208);
      QVERIFY(!t.s.dlg().GetDlgItem(1427)->isEnabled());
    }
    {
      g_vm_ports_in_navigation = 1;
      Session t(MODEL_QX1000, 34);
      QVERIFY(t.page != nullptr);
      t.s.workspace().OnNext();
      QCOMPARE(t.page->shownItem(), 201);
    }
    struct Case {
      int model;
      int field;
      QString text;
      int station;
    };
    g_vm_ports_in_navigation = 0;
    // Station numbers outside the model's range are brought to its nearest end: 200 becomes 128,
    // 50 becomes 34 and 0 becomes 1. The last case goes by extension number instead.
    for (const Case& c : {Case{MODEL_QX2000, 1058, "200", 128}, Case{MODEL_QX1000, 1058, "50", 34},
                          Case{MODEL_QX2000, 1058, "0", 1}, Case{MODEL_QX2000, 1059, "", 15}}) {
      Session t(c.model);
      QVERIFY(t.page != nullptr);
      // The extension number can only be read once the session has made its file, so that case
      // leaves its text empty. Index 14 is station 15.
      const QString text =
          c.field == 1059 ? QString::fromStdString(g_station_ext_number[14]) : c.text;
      ScriptedUi ui;
      ui.onDialog([c, text](QDialog& d) {
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* field = findControl<QLineEdit>(&d, c.field);
        field->setFocus(Qt::TabFocusReason);
        field->clear();
        QTest::keyClicks(field, text);
        // Moving the focus to the other field makes the typed one be left, so its entry is handled
        // before OK is pressed. The wait for an active window above is needed for such focus
        // changes to take place.
        findControl<QLineEdit>(&d, c.field == 1058 ? 1059 : 1058)->setFocus(Qt::TabFocusReason);
        QVERIFY(clickControl(&d, IDOK));
      });
      t.s.workspace().OnGoto();
      QCOMPARE(t.page->shownItem(), c.station);
      QCOMPARE(g_current_station.load(), c.station);
    }
  }

  void copyStoresTheRowsAndReloadsTheNewBlock() {
    Session t;
    QVERIFY(t.page != nullptr);
    QCOMPARE(t.column(), 9);
    // Typed but not stored by the test, so the check after the copy shows whether OnCopy stored
    // the page first.
    t.typeLong(10, digits(20));
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) {
      QVERIFY(clickControl(&d, ExtensionCopyDialog::kProgramIds[qx::core::STATION_PROGRAM_1802]));
      QVERIFY(clickControl(&d, IDOK));
    });
    ui.onDialog([](QDialog& d) {
      findControl<QLineEdit>(&d, 1058)->setText("6");
      findControl<QLineEdit>(&d, 1059)->setText("5");
      findControl<QLineEdit>(&d, 1060)->setText("5");
      QVERIFY(clickControl(&d, IDOK));
    });
    t.s.workspace().OnCopy();
    QCOMPARE(Bin(9, 10).number(), digits(20).toStdString());  // stored before the copy
    // The copy hands over the block's number, not its contents: station 5 now points at block 11,
    // which station 6 uses. Block 10 keeps the 20 digits, and row 10 is empty because block 11 has
    // nothing there.
    QCOMPARE(g_station_speed_dial_block[4], 11);
    QCOMPARE(t.column(), 10);  // the new block is shown
    QCOMPARE(t.s.text(row(10).number), QString());
  }

  void twentyDigitsInBinTenSurviveSaveAndOpen() {
    Session t;
    QVERIFY(t.page != nullptr);
    t.typeLong(10, digits(20));
    QVERIFY(t.s.save());
    {
      // Wipes the numbers in memory, so that the digits seen after reopening can only have come
      // from the file.
      std::lock_guard lock(qx::core::databaseMutex());
      for (auto& block : g_speed_dial_block) block.number.fill(std::string());
    }
    g_current_station = 5;
    t.s.dlg().m_nStation = 5;
    QVERIFY(t.s.reopen());
    // The page is fetched again after reopening, as the old pointer need not belong to the page
    // now shown.
    t.page = dynamic_cast<PersonalSpeedDialPage*>(t.s.page());
    QVERIFY(t.page != nullptr);
    QCOMPARE(t.s.text(row(10).number), digits(20));
    t.showPage(kSecond);
    QVERIFY(!t.rowEnabled(1));
  }

  void twentyDigitsInBinTenReachTheSystemInTwoBins() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    g_current_station = 5;
    s.dlg().m_nStation = 5;
    auto* page = s.show<PersonalSpeedDialPage>(kFirst);
    QVERIFY(page != nullptr);
    const int column = page->blockColumn();
    QVERIFY(column >= 0 && column < 62);
    qx::test::speeddial::typeLong(s, *page, row(10).number, digits(20));
    QVERIFY(s.send());
    std::vector<PageSessionFixture::WriteFrame> frames;
    for (const auto& frame : s.writeFrames(1101))
      if (frame.index == column) frames.push_back(frame);
    QCOMPARE(frames.size(), std::size_t{1});
    const auto& items = frames[0].items;
    QVERIFY(items.size() >= 28 * 11);
    // The bin counts from 0 here, unlike in the test above: digitsOf(9) is bin 10, items 256 to
    // 263, with its status at 254. Eleven bins, 308 items, are enough for both halves.
    auto digitsOf = [&items](int bin) {
      return std::vector<std::uint8_t>(items.begin() + 28 * bin + 4, items.begin() + 28 * bin + 12);
    };
    QCOMPARE(items[28 * 9 + 2], std::uint8_t{20});
    QCOMPARE(digitsOf(9), packed(digits(20).left(16)));
    QCOMPARE(items[28 * 10 + 2], std::uint8_t{kEmpty});
    QCOMPARE(digitsOf(10), packed(digits(20).mid(16)));
  }
};

}  // namespace

QTEST_MAIN(TstPersonalSpeedDial)
#include "tst_personal_speed_dial.moc"
