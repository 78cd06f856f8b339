// The station Mailbox page in the program's work area: the Next Call Routing Mailbox both ways,
// the three field checks, what its store writes, the voice-mail rule, its part in Copy and Swap,
// and that a page never shown stores nothing. Also the voice-mail port setup page, which no sheet
// shows, through its Copy and Swap store.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/rules/copyswap/station_copy_catalogue.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/stations/mailbox_page.h"
#include "gui/pages/stations/vm_port_setup_page.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::clickControl;
using qx::test::ScriptedUi;

namespace {

constexpr int kNextCall = 1376, kMaxMessages = 1372, kRetention = 1375, kDirectory = 1377,
              kTimeStamp = 1366, kPlayback = 1373;

// The page on screen for a new QX2000 file. The voice-mail type is handed to the base as a setup
// step, not set afterwards, so that the first load already sees it; the external voice-mail test
// relies on this and checks the fields without a reload.
struct Mailbox : qx::test::StationPageSession<ExtensionMailboxOptionsPPage> {
  explicit Mailbox(int vmType = VM_TYPE_BUILT_IN)
      : StationPageSession("ExtensionMailboxOptionsPPage", MODEL_QX2000, false,
                           [vmType] { g_vm_type = vmType; }) {}
  // Moving the focus to another control makes the edit lose it, and that is what runs a field's
  // check.
  void leaveField() { focus(kTimeStamp); }
};

}  // namespace

// Most tests follow one path: write a table entry, reload the page so that it reads the entry,
// type into a field, leave it, store, and compare the table. Station n sits at index n - 1, so
// index 0 is the station first shown. Tests that expect message boxes or dialogs script the
// answers before the step that opens them.
class TestStationMailbox : public QObject {
  Q_OBJECT
 private slots:
  // A routing mailbox is stored as 344 plus its number and shown as the number alone: 347 reads as
  // 3, and 7 is stored as 351. UND is the exception and is stored as that text.
  void routingMailboxBothWays() {
    Mailbox o;
    g_mailbox_next_call_rte_mbox[0] = "347";
    // The page loaded its fields when it was built, so a table changed afterwards is seen only
    // after a reload.
    o.reload();
    QCOMPARE(o.s.text(kNextCall), QString("3"));
    o.s.type(kNextCall, "7");
    o.leaveField();
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_mailbox_next_call_rte_mbox[0], std::string("351"));
    QCOMPARE(g_station_modified.get(STATION_ROW_1808, 0), 1);
    o.reload();
    QCOMPARE(o.s.text(kNextCall), QString("7"));
    o.s.type(kNextCall, "UND");
    o.leaveField();
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_mailbox_next_call_rte_mbox[0], std::string("UND"));
  }

  // 400 would be mailbox 56, beyond the 15 the field accepts, so nothing is shown. An empty field
  // is refused when typed, but here nobody typed it, and the store must not turn the 400 into UND.
  void aForeignRoutingCodeShowsEmptyAndStays() {
    Mailbox o;
    g_mailbox_next_call_rte_mbox[0] = "400";
    o.reload();
    QCOMPARE(o.s.text(kNextCall), QString());
    // Changes another field, so that the store has an edit to write while the routing code stays
    // unedited.
    o.s.click(kTimeStamp);
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_mailbox_next_call_rte_mbox[0], std::string("400"));
  }

  // The rows sit on the edges of each range: mailbox 15 passes and 16 does not, 99 messages pass
  // and 100 become 20, 90 days pass while 91 and -1 become 0. "03" is refused although 3 is a
  // mailbox, so the text itself counts and not only its number. An empty message means that no box
  // may appear.
  void fieldChecks_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    const QString mailbox = "This value is invalid and will be set to UND.";
    const QString messages =
        "The Number of Messages is out of range and will be set to a default value.";
    const QString retention =
        "The Message Retention Time is out of range and will be set to a default value.";
    QTest::newRow("mailbox empty") << kNextCall << ""
                                   << "UND" << mailbox;
    QTest::newRow("mailbox 16") << kNextCall << "16"
                                << "UND" << mailbox;
    QTest::newRow("mailbox 03") << kNextCall << "03"
                                << "UND" << mailbox;
    QTest::newRow("mailbox 15") << kNextCall << "15"
                                << "15"
                                << "";
    QTest::newRow("100 messages") << kMaxMessages << "100"
                                  << "20" << messages;
    QTest::newRow("99 messages") << kMaxMessages << "99"
                                 << "99"
                                 << "";
    QTest::newRow("91 days") << kRetention << "91"
                             << "0" << retention;
    QTest::newRow("-1 days") << kRetention << "-1"
                             << "0" << retention;
    QTest::newRow("90 days") << kRetention << "90"
                             << "90"
                             << "";
  }
  void fieldChecks() {
    QFETCH(int, field);
    QFETCH(QString, entered);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    Mailbox o;
    ScriptedUi ui;
    // Has to be in place before the focus moves, since the check opens its message box during that
    // move.
    ui.answerOkBoxes();
    o.s.type(field, entered);
    o.leaveField();
    QCOMPARE(ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(o.s.text(field), shown);
    QVERIFY(o.page->StoreToDatabase());
    // The corrected value is what reaches the table: 100 messages typed are stored as 20. The
    // stored form of the mailbox is covered by routingMailboxBothWays.
    if (field == kMaxMessages) QCOMPARE(g_mailbox_max_messages[0], shown.toInt());
    if (field == kRetention) QCOMPARE(g_mailbox_retention_days[0], shown.toInt());
  }

  // The list position is stored as it is: entry 9, which reads "All", becomes 9 in the table.
  void directoryAllStoresNine() {
    Mailbox o;
    o.s.pick(kDirectory, 9);
    QCOMPARE(o.s.text(kDirectory), QString("All"));
    o.s.pick(kPlayback, 1);
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_mailbox_directory[0], 9);
    QCOMPARE(g_mailbox_playback_order[0], 1);
  }

  void onlyTheBuiltInVoiceMailIsEditable() {
    Mailbox other(VM_TYPE_EXTERNAL);
    QVERIFY(!other.page->control<QLineEdit>(kNextCall)->isEnabled());
    QVERIFY(!other.page->control<QCheckBox>(kTimeStamp)->isEnabled());
    // The type is looked at again on each load, so a reload is enough to open the fields on the
    // same page.
    g_vm_type = VM_TYPE_BUILT_IN;
    other.reload();
    QVERIFY(other.page->control<QLineEdit>(kNextCall)->isEnabled());
    QVERIFY(other.page->control<QComboBox>(kDirectory)->isEnabled());
  }

  // The page object exists in the sheet's collection before it has a window. Storing it then must
  // succeed without touching the tables, because it has no fields to read from.
  void aPageNeverShownStoresNothing() {
    qx::test::PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.dlg().pages().find<ExtensionMailboxOptionsPPage>();
    QVERIFY(page != nullptr && !page->hasWindow());
    // Even a station already marked as changed must not lead the page to store.
    g_station_modified.set(STATION_ROW_1808, 0, 1);
    const int before = g_mailbox_max_messages[0];
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(g_mailbox_max_messages[0], before);
  }

  // The entries for station 5 are never stored by the test itself. Copy has to store the page
  // first and copy afterwards, or station 6 would receive the old values.
  void copyCarriesTheShownMailbox() {
    Mailbox o;
    o.gotoStation(5);
    o.enter(kNextCall, "9");
    o.enter(kMaxMessages, "42");
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) {
      QVERIFY(clickControl(&d, ExtensionCopyDialog::kProgramIds[STATION_PROGRAM_1808]));
      QVERIFY(clickControl(&d, IDOK));
    });
    // The range dialog comes second: from station 5 to stations 6 through 6.
    ui.onDialog([](QDialog& d) {
      findControl<QLineEdit>(&d, 1058)->setText("5");
      findControl<QLineEdit>(&d, 1059)->setText("6");
      findControl<QLineEdit>(&d, 1060)->setText("6");
      QVERIFY(clickControl(&d, IDOK));
    });
    o.s.dlg().OnCommand(1009);
    QVERIFY(ui.allUsed());
    // Ports 4 and 5 are stations 5 and 6. The source is checked too, which shows that the page was
    // stored; mailbox 9 gives 344 + 9 = 353.
    for (std::size_t p : {4u, 5u}) {
      QCOMPARE(g_mailbox_next_call_rte_mbox[p], std::string("353"));
      QCOMPARE(g_mailbox_max_messages[p], 42);
    }
    QCOMPARE(o.s.text(kNextCall), QString("9"));
  }

  // Number of Messages typed, the focus left in it: a command that does not go ahead keeps it
  // on the page, still to be stored for the station.
  void aCommandNotDoneKeepsWhatWasTyped_data() {
    // 1009 is the Copy command and 1010 is Swap. The rows cancel at either of the two dialogs, and
    // once with a program, 1701, that is not this page's own.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("program");  // -1: the option dialog cancelled
    QTest::newRow("Swap of 1808, swap dialog cancelled") << 1010 << int{STATION_PROGRAM_1808};
    QTest::newRow("Swap of 1701, swap dialog cancelled") << 1010 << int{STATION_PROGRAM_1701};
    QTest::newRow("Swap, option dialog cancelled") << 1010 << -1;
    QTest::newRow("Copy of 1808, range dialog cancelled") << 1009 << int{STATION_PROGRAM_1808};
  }
  void aCommandNotDoneKeepsWhatWasTyped() {
    QFETCH(int, command);
    QFETCH(int, program);
    Mailbox o;
    o.gotoStation(5);
    QCOMPARE(o.s.text(kMaxMessages), QString("20"));
    o.s.type(kMaxMessages, "42");
    ScriptedUi ui;
    ui.onDialog([program](QDialog& d) {
      // The lambda must return nothing, because a failing QVERIFY leaves it with a bare return;
      // the cast drops the click's result.
      if (program < 0) return void(clickControl(&d, IDCANCEL));
      QVERIFY(
          clickControl(&d, ExtensionCopyDialog::kProgramIds[static_cast<std::size_t>(program)]));
      QVERIFY(clickControl(&d, IDOK));
    });
    // Cancelling the option dialog ends the command, so a second answer would stay unused and fail
    // allUsed.
    if (program >= 0) ui.onDialog([](QDialog& d) { QVERIFY(clickControl(&d, IDCANCEL)); });
    o.s.dlg().OnCommand(command);
    QVERIFY(ui.allUsed());
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(o.s.text(kMaxMessages), QString("42"));
    // Still the old 20: the command must not store the entry before it is certain to go ahead.
    QCOMPARE(g_mailbox_max_messages[4], 20);
    // The entry is still pending as an edit, not merely visible, so an ordinary store now writes
    // the 42.
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_mailbox_max_messages[4], 42);
  }

  // ---- The voice-mail port setup page -------------------------------------------------

  void voiceMailPortSetupStore() {
    // Station 201 is index 200 in the tables. The page turns codes into extensions as the Options
    // page does: port 5 reads as 305, and extension 600 is stored as 328.
    qx::test::PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.dlg().pages().find<ExtensionVoiceMailPortSetup>();
    QVERIFY(page != nullptr);
    QCOMPARE(page->templateId(), 794);
    // Shown in a sheet of its own for port 201, as the station pages would.
    g_current_station = 201;
    g_station_hunt_destination[200] = "5";
    // Kept to show later that storing for station 201 does not spill into the next entry.
    const std::string neighbour = g_station_hunt_destination[201];
    // Declared before the sheet so that it outlives it: locals are destroyed in reverse order,
    // also when a failed check returns early.
    QWidget host;
    auto sheet = std::make_unique<PropertySheet>();
    sheet->AddPage(page);
    sheet->Create(&host);
    QCOMPARE(page->shownItem(), 201);
    auto* destination = page->control<QLineEdit>(5601);
    QCOMPARE(destination->text(), QString("305"));

    // QLineEdit emits textEdited only for the user's own typing, not for setText, so the signal is
    // sent by hand to make the page take the text as an edit.
    const auto enter = [&](const QString& text) {
      destination->setText(text);
      emit destination->textEdited(text);
    };
    {
      // Not a number: said, set to UND, and the command ends before any station is marked.
      ScriptedUi ui;
      ui.answerOkBoxes();
      enter("12a");
      // False tells the caller to stop the command. The field already shows UND, but the table
      // keeps its 5.
      QVERIFY(!page->storeBeforeMove(StationCommand::Swap, {}, 201));
      QCOMPARE(ui.texts(), QStringList{"The Data entered for the Hunt Destination Master is "
                                       "invalid and will be set to UND"});
      QCOMPARE(destination->text(), QString("UND"));
      QCOMPARE(g_station_hunt_destination[200], std::string("5"));
    }
    enter("600");
    QVERIFY(page->storeBeforeMove(StationCommand::Copy, {}, 201));
    QCOMPARE(g_station_hunt_destination[200], std::string("328"));
    QCOMPARE(g_station_hunt_destination[201], neighbour);  // only the port it loaded
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      // A proper number that no destination has is treated more mildly than "12a": the store
      // succeeds, and the field goes back to 600, read from the stored 328.
      enter("999");
      QVERIFY(page->StoreToDatabase());
      QCOMPARE(ui.texts(), QStringList{"The extension entered for the overflow destination is "
                                       "invalid.  This items original value will be restored."});
      QCOMPARE(destination->text(), QString("600"));
      QCOMPARE(g_station_hunt_destination[200], std::string("328"));
    }
    // The sheet goes first, while its host and the session that supplied the page still exist. The
    // current station is global and would otherwise carry over into whatever runs next.
    sheet.reset();
    g_current_station = 1;
  }
};

QTEST_MAIN(TestStationMailbox)
#include "tst_station_mailbox.moc"
