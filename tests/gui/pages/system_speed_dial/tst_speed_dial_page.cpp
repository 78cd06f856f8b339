// The System Speed Dial page through the program's own workspace: plans, long numbers over two
// bins, the field checks, navigation in tens with the keep-changes question, and the proof
// through Save and Open and through Send to the simulated telephone system.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/settings_state.h"
#include "core/session/session_control.h"
#include "gui/pages/system_speed_dial/speed_dial_host.h"
#include "gui/pages/system_speed_dial/speed_dial_page.h"
#include "tests/gui/support/page_session_fixture.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/gui/support/speed_dial_pages.h"

using namespace qx::gui;
using qx::session::SessionMode;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;
using qx::test::speeddial::digits;
using qx::test::speeddial::packed;

namespace {

const PagePlace kPlace{GROUP_SPEED_DIAL, 0, "SpeedDialOptionsPPage"};
// Status of a bin that holds the second half of a long number. Other bins carry their digit count,
// 0 when blank. Because it is constexpr, it can stand in the braces of a byte vector in the frame
// test, where a plain int would be a narrowing error.
constexpr int kEmpty = SPEED_DIAL_EMPTY_BIN;

// Rows count from 1 here and in the tests, as on the screen, while rowIds() counts from 0. Row r
// of a page shows bin firstBin() + r - 1.
const SpeedDialRowIds& row(int r) { return SpeedDialOptionsPPage::rowIds()[r - 1]; }

// Lines of the data file (1-based): the system bins (four lines a bin, then the statuses) and
// the speed-dial blocks (the same).
constexpr int kSystemBinNameLine = 13577;
constexpr int kSystemBinStatusLine = 17576;
constexpr int kBlockBinNameLine = 98712;

// Splits at '\n' only, so a '\r' stays at the end of its line and joining the list again gives the
// same bytes. An unreadable file gives an empty list, which the caller's size check turns into a
// failure.
QList<QByteArray> fileLines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().split('\n');
}

// Opened without the Text flag, so no line ending is translated and the bytes land exactly as
// fileLines split them. A replaced line must therefore bring its own '\r'.
void writeLines(const QString& path, const QList<QByteArray>& lines) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(lines.join('\n'));
}

// Plans 0, 1 and 2 mean bin numbers of two, three and four digits. A page already shown is not
// told of the change, so set the plan before showing it.
void setPlan(int plan) {
  std::lock_guard lock(qx::core::databaseMutex());
  g_system_options_1.speed_dial_digits = plan;
}

// Takes the bin's index from 0, not the number on the screen: bin 242 of the three-digit plan is
// index 42.
int status(int bin) {
  std::lock_guard lock(qx::core::databaseMutex());
  return g_system_speed_dial_status[static_cast<std::size_t>(bin)];
}

// The blocks hold 20 bins each: bin 59 is entry 19 of block 2, and bin 60 is entry 0 of block 3.
std::string blockNumber(int bin) {
  std::lock_guard lock(qx::core::databaseMutex());
  return g_speed_dial_block[static_cast<std::size_t>(bin / 20)]
      .number[static_cast<std::size_t>(bin % 20)];
}

// The page of a fresh offline session under `plan`.
struct Session {
  PageSessionFixture s;
  // Stays null when the new file or the page could not be had, so each test checks it first. Tests
  // fetch it again after reopening a file or leaving the group.
  SpeedDialOptionsPPage* page = nullptr;
  // The plan goes in after the new file and before the page is shown, so that the page is built
  // with this plan's bin numbers.
  explicit Session(int plan, int model = MODEL_QX2000) {
    if (!s.fileNew(model)) return;
    setPlan(plan);
    page = s.show<SpeedDialOptionsPPage>(kPlace);
  }
  // Leaves the field that has the focus, as moving to another field does.
  bool leave() { return qx::test::speeddial::leaveField(*page); }
  bool enabled(int id) const { return s.control<QWidget>(id)->isEnabled(); }
  // Leaves out the Line/Group field, which is disabled on a usable ICM row too. A false result
  // means at least one of the three controls is off.
  bool rowEnabled(int r) const {
    const auto& ids = row(r);
    return enabled(ids.type) && enabled(ids.number) && enabled(ids.name);
  }
  QString bin(int r) const { return s.text(SpeedDialOptionsPPage::binEditId(r - 1)); }
  // The workspace's bin field: the bin number of row 1.
  int field() { return s.dlg().m_nSystemBin; }
  // Goto through the workspace, answering the dialog with `entry`.
  void gotoBin(int entry) {
    // The answers are queued before OnGoto because its dialogs run inside that call. No
    // keep-changes question is scripted, so call this only when the page has no unsaved edits. The
    // entry is the number on the screen, such as 240, not the index 40.
    ScriptedUi ui;
    ui.onDialog([entry](QDialog& d) {
      findControl<QLineEdit>(&d, 1058)->setText(QString::number(entry));
      QVERIFY(qx::test::clickControl(&d, IDOK));
    });
    ui.answer(IDOK);  // "Exit Dialog and Use New Entry?"
    s.workspace().OnGoto();
  }
  // Types a long number into row r and confirms the question.
  void typeLong(int r, const QString& number) {
    qx::test::speeddial::typeLong(s, *page, row(r).number, number);
  }
};

// Qt Test runs each private slot as a test, once per row when a slot of the same name ending in
// _data supplies rows. Every test builds its own session, but the tables, flags and settings are
// globals shared by the whole process.
class TstSpeedDialPage : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each test and each data row. The answer to the keep-changes question is remembered
  // in a global, so without this reset one test's Yes or No would still be set in the next.
  void init() {
    g_save_on_navigation = 0;
    g_disable_save_dialog = 0;
  }

  void plansGiveLabelsFirstBinsAndNavigation_data() {
    QTest::addColumn<int>("plan");
    QTest::addColumn<int>("base");
    QTest::newRow("2 digits") << 0 << 20;
    QTest::newRow("3 digits") << 1 << 200;
    QTest::newRow("4 digits") << 2 << 2000;
  }
  void plansGiveLabelsFirstBinsAndNavigation() {
    QFETCH(int, plan);
    QFETCH(int, base);
    Session t(plan);
    QVERIFY(t.page != nullptr);
    // firstBin() is the index from 0, whereas the row labels and the workspace's bin field add the
    // plan's base: index 0 reads 20, 200 or 2000.
    QCOMPARE(t.page->firstBin(), 0);
    for (int r = 1; r <= 10; ++r) QCOMPARE(t.bin(r), QString::number(base + r - 1));
    QCOMPARE(t.field(), base);
    // With two digits the bins 20 to 29 fill a single page, so there is nothing to move on to.
    QCOMPARE(t.s.dlg().GetDlgItem(1427)->isEnabled(), plan != 0);  // ">"
    QVERIFY(!t.s.dlg().GetDlgItem(1428)->isEnabled());             // "<" on the first page
    // A factory bin: empty, ICM, its Line/Group disabled at 0.
    QCOMPARE(t.s.currentIndex(row(1).type), int{SPEED_DIAL_ICM});
    QCOMPARE(t.s.text(row(1).line), QString("0"));
    QVERIFY(!t.enabled(row(1).line));
    QVERIFY(t.rowEnabled(1));

    // An edit marks the page and the shown block; Save stores the rows.
    t.s.type(row(2).name, "Front desk");
    QCOMPARE(g_page_modified.get(SpeedDialOptionsPPage::kPageModifiedEntry), 1);
    QCOMPARE(g_speed_dial_block_modified.get(0), 1);
    QVERIFY(t.s.save());
    std::lock_guard lock(qx::core::databaseMutex());
    // Save must put the name in both tables: the blocks, which program 1101 sends, and the system
    // bins. Row 2 is bin 1, thus entry 1 of block 0.
    QCOMPARE(g_speed_dial_block[0].name[1], std::string("Front desk"));
    QCOMPARE(g_system_speed_dial_name[1], std::string("Front desk"));
  }

  void everyControlGetsItsMinimumSize() {
    Session t(2);
    QVERIFY(t.page != nullptr);
    qx::test::speeddial::checkMinimumSizes(t.s, *t.page, 50);
  }

  void connectedBeforeTheBinsCameShowsNothing() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    setPlan(2);
    // The received flag is cleared after the session starts, so that the page is built as
    // connected but still without program 1101.
    qx::test::startSession(SessionMode::Local);
    g_program_received.set(qx::core::RECEIVED_1101, 0);
    {
      SystemSpeedDialPPage host;  // the page in a sheet of its own
      host.Create();
      SpeedDialOptionsPPage& page = host.page();
      QVERIFY(page.hasWindow());
      for (int r = 1; r <= 10; ++r) {
        const auto& ids = row(r);
        for (int id : {ids.type, ids.line, ids.number, ids.name, 1023 + r})
          QVERIFY2(!page.GetDlgItem(id)->isEnabled(), qPrintable(QString::number(id)));
        // The rows read 200 to 209 although the plan set above is the four-digit one: until the
        // program is in, the page does not use the plan.
        QCOMPARE(page.control<QLineEdit>(1023 + r)->text(), QString::number(199 + r));
        QCOMPARE(page.control<QComboBox>(ids.type)->currentIndex(), int{SPEED_DIAL_ICM});
      }
      // Marks the page by hand, since its disabled fields take no typing. The store then has a
      // reason to write, and must return true, which lets the page be left, while the statuses
      // stay equal to the copy taken before.
      page.SetModified(true);
      const auto before = g_database.g_system_speed_dial_status;
      QVERIFY(page.StoreToDatabase());
      QVERIFY2(g_database.g_system_speed_dial_status == before, "nothing stored");
    }
    // The session mode is global. It goes back to offline once the first host is gone and before
    // the second is built, which then shows the plan's own numbers from 2000.
    qx::test::startSession(SessionMode::Offline);

    // Offline the host shows the bins; OK leaves the page and closes.
    SystemSpeedDialPPage host;
    ScriptedUi ui;
    // The handler runs inside DoModal and has to click OK, as that is what ends the modal loop.
    // The cast holds because the host is the dialog being shown.
    ui.onDialog([](QDialog& d) {
      auto& dialog = static_cast<SystemSpeedDialPPage&>(d);
      QCOMPARE(dialog.page().control<QLineEdit>(1024)->text(), QString("2000"));
      QVERIFY(dialog.page().GetDlgItem(row(1).number)->isEnabled());
      QVERIFY(qx::test::clickControl(&d, IDOK));
    });
    QCOMPARE(host.DoModal(), IDOK);
  }

  // 16 digits are the most one bin holds, 17 the fewest that need a second bin, and 32 fill both.
  void longNumbersTakeTheNextBin_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("16") << 16;
    QTest::newRow("17") << 17;
    QTest::newRow("32") << 32;
  }
  void longNumbersTakeTheNextBin() {
    QFETCH(int, length);
    Session t(1);
    QVERIFY(t.page != nullptr);
    t.gotoBin(240);
    QCOMPARE(t.page->firstBin(), 40);
    QCOMPARE(t.bin(1), QString("240"));
    // Index 40 is row 1, so rows 3 and 4 are bins 42 and 43. Row 4 gets a number first, to show
    // that a long number in row 3 wipes it and that one of 16 digits leaves it alone.
    t.s.type(row(4).number, "555");
    if (length > 16) {
      t.typeLong(3, digits(length));
      QVERIFY(!t.rowEnabled(4));
    } else {
      t.s.type(row(3).number, digits(length));
      // No answer is scripted, as 16 digits must bring no question.
      ScriptedUi quiet;
      QVERIFY(t.leave());
    }
    QVERIFY(t.page->StoreToDatabase());
    // The first bin's status counts all the digits, and its block entry keeps the number whole.
    // With 17 digits bin 42 has status 17, and bin 43 is blank with kEmpty; with 16, bin 43 keeps
    // "555" and status 3.
    QCOMPARE(status(42), length);
    QCOMPARE(blockNumber(42), digits(length).toStdString());
    QCOMPARE(status(43), length > 16 ? kEmpty : 3);
    QCOMPARE(blockNumber(43), length > 16 ? std::string() : std::string("555"));
    // Shown as stored: the number whole in its row, the next row blank and disabled.
    QCOMPARE(t.s.text(row(3).number), digits(length));
    QCOMPARE(t.rowEnabled(4), length <= 16);
  }

  void rowTenContinuesInTheNextBlockAndComesBack() {
    Session t(2);
    QVERIFY(t.page != nullptr);
    t.gotoBin(2050);
    // Cleared after the move, so that the marks checked below come from the typing and the store.
    // Row 10 is bin 59, the last of block 2, and its continuation is bin 60, the first of block 3,
    // so both blocks must be marked.
    g_speed_dial_block_modified.fill(0);
    t.typeLong(10, digits(20));
    QVERIFY(t.page->StoreToDatabase());
    QCOMPARE(status(59), 20);
    QCOMPARE(blockNumber(59), digits(20).toStdString());
    QCOMPARE(status(60), kEmpty);
    QCOMPARE(g_speed_dial_block_modified.get(2), 1);
    QCOMPARE(g_speed_dial_block_modified.get(3), 1);
    t.s.workspace().OnNext();
    QCOMPARE(t.bin(1), QString("2060"));
    QVERIFY(!t.rowEnabled(1));

    // Shortened, the number gives the next page's first row back.
    t.s.workspace().OnPrev();
    QCOMPARE(t.s.text(row(10).number), digits(20));
    // Two digits need no second bin: bin 60 must go from kEmpty to 0, an ordinary blank bin. The
    // store comes before OnNext so that no unsaved edit raises the keep-changes question.
    t.s.type(row(10).number, "12");
    {
      ScriptedUi quiet;
      QVERIFY(t.leave());
    }
    QVERIFY(t.page->StoreToDatabase());
    QCOMPARE(status(59), 2);
    QCOMPARE(status(60), 0);
    t.s.workspace().OnNext();
    QVERIFY(t.rowEnabled(1));

    // The plan's last bin cannot start a long number: the store is refused, nothing written.
    t.gotoBin(2990);
    // Row 10 is now bin 999, with no bin after it. The typing and its question still pass; it is
    // the store that refuses, and status and number must both stay blank.
    t.typeLong(10, digits(17));
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!t.page->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{"This data cannot be greater than 16 digits for the Speed "
                                     "Dial Number"});
    QCOMPARE(status(999), 0);
    QCOMPARE(blockNumber(999), std::string());
    // Drops the refused number, so that no edit the store would turn down is pending when the
    // session ends.
    t.page->UndoChanges();
  }

  void lineGroupChecks_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");
    const QString one = "This value is invalid and will be set to 1.";
    const QString ninety = "This value is invalid and will be set to 90.";
    QTest::newRow("QX1000 line 0") << MODEL_QX1000 << 0 << "0"
                                   << "1" << one;
    QTest::newRow("QX1000 line 7") << MODEL_QX1000 << 0 << "7"
                                   << "1" << one;
    QTest::newRow("QX2000 line 7") << MODEL_QX2000 << 0 << "7"
                                   << "7" << QString();
    QTest::newRow("QX2000 line 65") << MODEL_QX2000 << 0 << "65"
                                    << "1" << one;
    QTest::newRow("group 99") << MODEL_QX2000 << 1 << "99"
                              << "90" << ninety;
    QTest::newRow("group 98") << MODEL_QX2000 << 1 << "98"
                              << "98" << QString();
  }
  void lineGroupChecks() {
    QFETCH(int, model);
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, message);
    Session t(1, model);
    QVERIFY(t.page != nullptr);
    t.s.pick(row(1).type, type);
    // Choosing a type fills in its first value, 1 for a line and 90 for a group, which is also
    // what a refused entry falls back to.
    QCOMPARE(t.s.text(row(1).line), type == 0 ? QString("1") : QString("90"));
    QVERIFY(t.enabled(row(1).line));
    t.s.type(row(1).line, typed);
    ScriptedUi ui;
    ui.answerOkBoxes();
    // Leaving succeeds even when the value was refused, because the field has already been
    // corrected. A bad speed-dial number, by contrast, keeps the focus.
    QVERIFY(t.leave());
    QCOMPARE(ui.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(t.s.text(row(1).line), kept);
    // ICM: no check, the field disabled at 0.
    t.s.pick(row(1).type, SPEED_DIAL_ICM);
    QCOMPARE(t.s.text(row(1).line), QString("0"));
    QVERIFY(!t.enabled(row(1).line));
  }

  void numberChecks() {
    Session t(1);
    QVERIFY(t.page != nullptr);
    const QString invalid =
        "There were invalid characters entered for this Speed Dial.  Valid characters are 0-9, "
        "F, W, P, #, and *.  All other characters have been removed.";
    // The lower-case w is taken out, leaving 955, while the upper-case W in row 2 stands. The
    // second leave passes because the cleaned text has nothing left to report.
    t.s.type(row(1).number, "9w55");
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(!t.leave());  // the focus stays
      QCOMPARE(ui.texts(), QStringList{invalid});
      QCOMPARE(t.s.text(row(1).number), QString("955"));
      QVERIFY(t.leave());  // no second message
      QCOMPARE(ui.texts().size(), 1);
    }
    t.s.type(row(2).number, "9W55");
    {
      ScriptedUi ui;
      QVERIFY(t.leave());
      QCOMPARE(t.s.text(row(2).number), QString("9W55"));
    }

    // 17 characters in row 4: Cancel keeps row 5 and the focus, OK disables it.
    t.s.pick(row(5).type, SPEED_DIAL_LINE);
    t.s.type(row(4).number, digits(17));
    {
      ScriptedUi ui;
      ui.answer(IDCANCEL);
      QVERIFY(!t.leave());
      QVERIFY(t.rowEnabled(5));
      // The window's own focus widget is asked for, since it is known even while the window is not
      // the active one, when the application has no focus widget in it.
      QCOMPARE(t.page->window()->focusWidget(), t.s.control<QWidget>(row(4).number));
    }
    t.typeLong(4, digits(17));
    QVERIFY(!t.rowEnabled(5));
    QCOMPARE(t.s.currentIndex(row(5).type), int{SPEED_DIAL_ICM});
    QCOMPARE(t.s.text(row(5).line), QString("0"));
    {
      ScriptedUi quiet;
      QVERIFY2(t.leave(), "a confirmed number asks nothing again");
    }
  }

  void navigationInTens() {
    Session t(1);
    QVERIFY(t.page != nullptr);
    t.gotoBin(280);
    t.s.workspace().OnNext();
    QCOMPARE(t.bin(1), QString("290"));
    QVERIFY(!t.s.dlg().GetDlgItem(1427)->isEnabled());
    // Calls the page directly, as the disabled ">" button would not. A move past the end still
    // reports success and leaves the page at index 90.
    QVERIFY(t.page->OnNext(90));
    QCOMPARE(t.page->firstBin(), 90);  // the last page stays
    QCOMPARE(t.bin(10), QString("299"));

    struct Case {
      int entry;
      int first;
    };
    // An entry goes down to the start of its ten, and one outside the plan goes to the nearest
    // end: 257 is index 57 and shows 50, 199 shows 0, and 300 and 999 show the last page, 90.
    for (const Case& c :
         {Case{257, 50}, Case{199, 0}, Case{300, 90}, Case{999, 90}, Case{295, 90}}) {
      t.gotoBin(c.entry);
      QCOMPARE(t.page->firstBin(), c.first);
      QCOMPARE(t.field(), 200 + c.first);
    }
    setPlan(2);
    // Leaving the group and showing the page again makes it take up the new plan. 2567 then gives
    // index 567 and page 560, and 7000 ends at the last page, 990.
    t.s.workspace().openGroup(GROUP_SYSTEM);
    t.page = t.s.show<SpeedDialOptionsPPage>(kPlace);
    for (const Case& c : {Case{2567, 560}, Case{7000, 990}}) {
      t.gotoBin(c.entry);
      QCOMPARE(t.page->firstBin(), c.first);
      QCOMPARE(t.field(), 2000 + c.first);
    }
  }

  void keepChangesComesFirst() {
    Session t(1);
    QVERIFY(t.page != nullptr);
    t.gotoBin(230);
    // Yes, then Goto cancelled: stored, and the page stays.
    t.s.type(row(1).name, "Kept");
    {
      ScriptedUi ui;
      // The handlers are used in the order given: the keep-changes question first, then the Goto
      // dialog. Swapped, the first would look for the entry field in the wrong dialog.
      ui.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDOK)); });  // Yes
      ui.onDialog([](QDialog& d) {
        findControl<QLineEdit>(&d, 1058)->setText("250");
        QVERIFY(qx::test::clickControl(&d, IDCANCEL));
      });
      ui.answer(IDOK);  // "Discard This Entry?"
      t.s.workspace().OnGoto();
      QCOMPARE(ui.dialogs().size(), 2);
    }
    QCOMPARE(t.page->firstBin(), 30);
    QCOMPARE(t.field(), 230);
    {
      std::lock_guard lock(qx::core::databaseMutex());
      // Row 1 at 230 is bin 30, entry 10 of block 1. The name is there although Goto was cancelled
      // afterwards.
      QCOMPARE(g_speed_dial_block[1].name[10], std::string("Kept"));
    }
    // The last answer is remembered: 1 after Yes here, 0 after No below.
    QCOMPARE(g_save_on_navigation, 1);

    // No drops the edits: they do not come back.
    t.s.type(row(1).name, "Dropped");
    {
      ScriptedUi ui;
      ui.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDCANCEL)); });  // No
      t.s.workspace().OnNext();
    }
    QCOMPARE(t.bin(1), QString("240"));
    // Going back raises no question, which shows that No also cleared the page's modified state,
    // and the row shows the name stored earlier.
    t.s.workspace().OnPrev();
    QCOMPARE(t.s.text(row(1).name), QString("Kept"));
    QCOMPARE(g_save_on_navigation, 0);

    // A bin entry out of range is told, and the changes are still asked about.
    t.s.type(row(2).name, "Asked");
    t.s.control<QLineEdit>(SpeedDialOptionsPPage::IDC_BIN_ENTRY)->setText("995");
    ScriptedUi ui;
    ui.answer(IDOK);
    ui.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDOK)); });
    t.s.workspace().OnNext();
    QCOMPARE(ui.texts(), QStringList{"Please Enter a value between 1 and 991"});
    std::lock_guard lock(qx::core::databaseMutex());
    // Row 2 is bin 31, entry 11 of block 1. Yes stored the edit even though the bin entry itself
    // was turned down.
    QCOMPARE(g_speed_dial_block[1].name[11], std::string("Asked"));
  }

  void twentyDigitsSurviveSaveAndOpen() {
    Session t(1);
    QVERIFY(t.page != nullptr);
    t.typeLong(6, digits(20));  // bin 205
    QVERIFY(t.s.save());
    {
      std::lock_guard lock(qx::core::databaseMutex());
      // Both tables are emptied after the save, so the digits can come back only from the file.
      // The inner block releases the lock before the reopen.
      g_system_speed_dial_number.fill(std::string());
      for (auto& block : g_speed_dial_block) block.number.fill(std::string());
    }
    QVERIFY(t.s.reopen());
    auto* page = dynamic_cast<SpeedDialOptionsPPage*>(t.s.page());
    QVERIFY(page != nullptr);
    QCOMPARE(t.s.text(row(6).number), digits(20));
    QCOMPARE(t.bin(6), QString("205"));
    QVERIFY(!page->GetDlgItem(row(7).number)->isEnabled());
  }

  // Looking writes nothing. The program's own file, whose system bins and blocks agree, and a
  // file from elsewhere whose system bins hold other numbers than its blocks: the page shows the
  // blocks (what program 1101 sends), and shown, moved through and left, it changes no line.
  void lookingWritesNothing_data() {
    QTest::addColumn<bool>("disagree");
    QTest::newRow("the tables agree") << false;
    QTest::newRow("the tables disagree") << true;
  }
  void lookingWritesNothing() {
    QFETCH(bool, disagree);
    Session t(1);
    QVERIFY(t.page != nullptr);
    t.gotoBin(260);
    t.typeLong(3, digits(20));  // bin 62
    t.s.type(row(5).name, "Desk");
    QVERIFY(t.s.save());
    QList<QByteArray> lines = fileLines(t.s.savedFile());
    // The edits below index into the list by line number, so a short or unreadable file has to
    // fail here first.
    QVERIFY(lines.size() > kBlockBinNameLine + 4960);
    // Takes a line number from 1 and puts back the '\r' that each line of the file ends with.
    auto set = [&lines](int line, const char* text) { lines[line - 1] = QByteArray(text) + '\r'; };
    if (disagree) {
      // The system bins: another long number in bins 76 and 77, another name in bin 64; the
      // blocks keep what the page stored.
      set(kSystemBinNameLine + 4 * 76, "Elsewhere");
      set(kSystemBinNameLine + 4 * 76 + 1, "9876543210987654");
      set(kSystemBinNameLine + 4 * 77 + 1, "3210");
      set(kSystemBinStatusLine + 76, "20");
      set(kSystemBinStatusLine + 77, "255");
      set(kSystemBinNameLine + 4 * 64, "Other desk");
      // The altered lines are also what the final comparison expects, so the disagreement must
      // outlast the session: the page may not bring the system bins into line with the blocks.
      writeLines(t.s.savedFile(), lines);
    }
    QVERIFY(t.s.reopen());
    t.page = dynamic_cast<SpeedDialOptionsPPage*>(t.s.page());
    QVERIFY(t.page != nullptr);
    t.gotoBin(260);
    QCOMPARE(t.s.text(row(3).number), digits(20));
    QVERIFY(!t.rowEnabled(4));
    QCOMPARE(t.s.text(row(4).number), QString());
    QCOMPARE(t.s.text(row(5).name), QString("Desk"));
    for (int r : {1, 2, 6, 7, 8, 9, 10}) {
      QVERIFY(t.rowEnabled(r));
      QCOMPARE(t.s.text(row(r).number), QString());
    }
    // Bins 76 and 77 are rows 7 and 8 here. A page reading the system bins would show the planted
    // long number in row 7 and disable row 8.
    t.s.workspace().OnNext();
    for (int r = 1; r <= 10; ++r) {
      QVERIFY(t.rowEnabled(r));
      QCOMPARE(t.s.text(row(r).number), QString());  // bins 70 to 79 as the blocks hold them
    }
    t.s.workspace().OnFirst();
    // Leaving the page is a moment at which it could store its rows, so it comes before the save
    // whose file is compared line by line.
    t.s.workspace().openGroup(GROUP_SYSTEM);
    QVERIFY(t.s.save());
    const QList<QByteArray> after = fileLines(t.s.savedFile());
    QCOMPARE(after.size(), lines.size());
    for (int n = 0; n < lines.size(); ++n)
      QVERIFY2(after[n] == lines[n], qPrintable(QStringLiteral("line %1: %2 became %3")
                                                    .arg(n + 1)
                                                    .arg(QString::fromLatin1(lines[n].trimmed()),
                                                         QString::fromLatin1(after[n].trimmed()))));
  }

  void twentyDigitsReachTheSystemInTwoBins() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    setPlan(1);
    auto* page = s.show<SpeedDialOptionsPPage>(kPlace);
    QVERIFY(page != nullptr);
    qx::test::speeddial::typeLong(s, *page, row(6).number, digits(20));
    QVERIFY(s.send());
    const auto frames = s.writeFrames(1101);
    QCOMPARE(frames.size(), std::size_t{1});
    QCOMPARE(frames[0].index, 0);
    const auto& items = frames[0].items;
    // A record takes 28 bytes, so bins 0 to 6 need at least 196. Only the first 12 bytes of a
    // record are compared: four leading bytes, then eight of packed digits.
    QVERIFY(items.size() >= 28 * 7);
    auto record = [&items](int bin) {
      return std::vector<std::uint8_t>(items.begin() + 28 * bin, items.begin() + 28 * bin + 12);
    };
    // Row 6 is bin 5. Its third byte is the status, 20 for the whole number, although only the
    // first 16 digits travel in this record; the last four follow in bin 6 under kEmpty.
    std::vector<std::uint8_t> bin5 = {5, 26, 20, 0};
    const auto head = packed(digits(20).left(16));
    bin5.insert(bin5.end(), head.begin(), head.end());
    std::vector<std::uint8_t> bin6 = {6, 26, kEmpty, 0};
    const auto tail = packed(digits(20).mid(16));
    bin6.insert(bin6.end(), tail.begin(), tail.end());
    QCOMPARE(record(5), bin5);
    QCOMPARE(record(6), bin6);
  }
};

}  // namespace

// Supplies main() with an application object and runs the class. The moc file is included after it
// because a Q_OBJECT class defined in a .cpp needs its generated code in the same file.
QTEST_MAIN(TstSpeedDialPage)
#include "tst_speed_dial_page.moc"
