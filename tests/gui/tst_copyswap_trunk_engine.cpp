// The trunk Copy, Swap and Default commands on a trunk field page: every program of the trunk
// option dialog with every command, offline, online with the data there and online without it;
// the option dialog itself; waiting and resuming; and the commands through the workspace.
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/rules/copyswap/trunk_copy_catalogue.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/copy_swap_state.h"
#include "gui/dialogs/copyswap/trunk_copy_dialog.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/common/item_page.h"
#include "gui/shell/workspace/workspace_state.h"
#include "tests/gui/support/app_globals.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/gui/support/workspace_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::test::clickControl;
using qx::test::ScriptedUi;

namespace {

// Programs are handled as plain int indexes from 0, which also index TrunkCopyDialog::kProgramIds;
// the cast avoids comparing signed with unsigned values in the loops.
constexpr int kPrograms = static_cast<int>(TRUNK_PROGRAM_COUNT);

// The name and its modified flag are addressed by the same c.group, so an edit marks exactly the
// trunk whose name it changes.
constexpr FieldRow kTrunkFields[] = {
    editField(1001, QX_TEXT_CELL(db.g_trunk_name[c.group]))
        .label("Name")
        .maxLength(15)
        .raises(QX_FLAG_CELL(f.g_trunk_modified[TRUNK_ROW_1001][c.group])),
};

// A trunk page showing its trunk's name (program 1001), logging what the engine asks of it (the
// page reads its controls on every load too, so reads are seen in what a store writes). It has
// the commands without an item page's navigation.
class TrunkTestPage : public ItemCommandPage {
 public:
  // PageItem::Trunk makes this a trunk page for the command code, so OnCopy, OnSwap and OnDefault
  // take a trunk number counted from 1.
  TrunkTestPage()
      : ItemCommandPage(9902, QStringLiteral("Trunk engine"), kTrunkFields, PageItem::Trunk) {}
  QStringList log;
  // When true, the store before a copy or swap reports failure and the base class is not called.
  bool refuseStore = false;

  // The call is logged before the outcome is known, so a refused store still shows as "store 5".
  // The && then skips the base class, and nothing from the page reaches the database.
  bool storeTrunkBeforeMove(TrunkCommand c, const TrunkProgramSet& t, int trunk) override {
    log << QStringLiteral("store %1").arg(trunk);
    return !refuseStore && ItemCommandPage::storeTrunkBeforeMove(c, t, trunk);
  }
  void reloadTrunkAfterCommand(TrunkCommand c, const TrunkProgramSet& t, int trunk) override {
    log << QStringLiteral("reload %1").arg(trunk);
    ItemCommandPage::reloadTrunkAfterCommand(c, t, trunk);
  }
  // Logged apart from "reload" because the two mark different endings: a finished command reloads
  // the trunk, while a cancelled range or a refused store only refreshes the controls.
  void refreshPageControls() override {
    log << "refresh";
    ItemCommandPage::refreshPageControls();
  }
  QLineEdit* nameEdit() const { return control<QLineEdit>(1001); }
};

// The page in a sheet, on a fresh database, offline, showing trunk 5.
struct EngineFixture {
  // The order of these members matters. They are destroyed in reverse, so the page goes before the
  // sheet and the sheet before the host; a parent widget destroyed first would delete children
  // that live inside this struct.
  QWidget host;
  PropertySheet sheet;
  TrunkTestPage page;

  // The globals outlive each test, so a waiting command or a requested send from an earlier one is
  // dropped first. The model precedes the database built for it, and the current trunk is set
  // before the sheet is created so that the page opens on trunk 5. Creating the page may log
  // calls, so the log is cleared last.
  explicit EngineFixture(int model = MODEL_QX2000) {
    qx::test::resetAppGlobals();
    resetCopySwapGlobals();
    CancelPendingCopySwap();
    g_session_control.withdrawSend();
    g_system_model = model;
    applyFileNewDatabase(model, REGION_US);
    g_session_control.beginOffline();
    g_current_trunk = 5;
    sheet.AddPage(&page);
    sheet.Create(&host);
    page.log.clear();
  }
};

// The three cases engine runs for every program and command. The last two differ in one received
// flag, which the test clears itself.
enum Session { OFFLINE, ONLINE_WITH_DATA, ONLINE_WITHOUT_DATA };

// Both online cases mark everything as received. ONLINE_WITHOUT_DATA is completed by the caller,
// which clears single flags with setReceived; that has to come after this call, or the fill would
// set them again.
void setSession(Session s) {
  qx::test::startSession(s == OFFLINE ? SessionMode::Offline : SessionMode::Local);
  for (std::size_t r = 0; r < g_trunk_received.rowCount(); ++r)
    g_trunk_received[r].fill(s == OFFLINE ? 0 : 1);
}

// Gives every cell of a program's share its own value, so a cell moved to the wrong place is
// noticed. stamp(p, 5, 1000) writes 1000, 1001 and so on into the numbers and "t1000.0", "t1000.1"
// into the texts. It writes through the share's pointers straight into g_database and raises no
// modified flag. Trunks count from 1, shares from 0.
void stamp(int program, int trunk, int base) {
  const ItemShare s = trunkShare(g_database, program, static_cast<std::size_t>(trunk - 1));
  for (std::size_t i = 0; i < s.ints.size(); ++i) *s.ints[i] = base + static_cast<int>(i);
  for (std::size_t i = 0; i < s.texts.size(); ++i)
    *s.texts[i] = "t" + std::to_string(base) + "." + std::to_string(i);
}

// Holds copies of the cells, so two trunks or two databases are compared by content. The pointers
// in a share would differ even where the data is equal.
struct Values {
  std::vector<Int> ints;
  std::vector<Text> texts;
  bool operator==(const Values&) const = default;
};
// Works on any database, so the same program can be read from g_database, from a snapshot or from
// the factory image.
Values values(const SystemDatabase& db, int program, int trunk) {
  Values v;
  const ConstItemShare s = trunkShare(db, program, static_cast<std::size_t>(trunk - 1));
  for (const Int* i : s.ints) v.ints.push_back(*i);
  for (const Text* t : s.texts) v.texts.push_back(*t);
  return v;
}

// Ticks the programs (none for an empty list) and presses OK.
void tickAndOk(ScriptedUi& ui, QList<int> programs) {
  // The list is captured by value because the script runs later, inside the command, when this
  // function has long returned.
  ui.onDialog([programs](QDialog& d) {
    QCOMPARE(d.windowTitle(), QString("Trunk Copy/Swap/Default Option"));
    for (int p : programs)
      QVERIFY(clickControl(&d, TrunkCopyDialog::kProgramIds[static_cast<std::size_t>(p)]));
    QVERIFY(clickControl(&d, IDOK));
  });
}

// Each pair is a control id and the number to enter. The title is checked first, so scripts queued
// in the wrong order fail at the title and not at a missing field.
void numbersAndOk(ScriptedUi& ui, const QString& title, QList<QPair<int, int>> fields) {
  ui.onDialog([title, fields](QDialog& d) {
    QCOMPARE(d.windowTitle(), title);
    for (auto [id, value] : fields) findControl<QLineEdit>(&d, id)->setText(QString::number(value));
    QVERIFY(clickControl(&d, IDOK));
  });
}

// Queue this after tickAndOk: the command opens the option dialog first and the range second, and
// scripts are used in the order they were added. The range is inclusive, from "to" through
// "through".
void copyRange(ScriptedUi& ui, int from, int to, int through) {
  numbersAndOk(ui, "Copy Trunk Data", {{5078, from}, {5079, to}, {5080, through}});
}
void swapPair(ScriptedUi& ui, int first, int second) {
  numbersAndOk(ui, "Swap Trunk Data", {{5081, first}, {5082, second}});
}

// The flag tables are arranged by row, not by program, so trunkProgramInfo supplies the row. As
// elsewhere in these helpers, the trunk counts from 1 and the table from 0.
int modifiedOf(int program, int trunk) {
  return g_trunk_modified.get(trunkProgramInfo(program)->modifiedRow, trunk - 1);
}
int receivedOf(int program, int trunk) {
  return g_trunk_received.get(trunkProgramInfo(program)->receivedRow, trunk - 1);
}
void setReceived(int program, int trunk, int value) {
  g_trunk_received.set(trunkProgramInfo(program)->receivedRow, trunk - 1, value);
}

}  // namespace

class TestTrunkCopySwapEngine : public QObject {
  Q_OBJECT
 private slots:
  // Makes nine rows for each program: three commands in three sessions. A program added to the
  // catalogue is covered without a change here.
  void engine_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("session");
    for (int p = 0; p < kPrograms; ++p)
      for (const char* command : {"copy", "swap", "default"})
        for (auto [session, name] :
             {std::pair{OFFLINE, "offline"}, std::pair{ONLINE_WITH_DATA, "online with data"},
              std::pair{ONLINE_WITHOUT_DATA, "online without data"}}) {
          const QByteArray row =
              QByteArray::number(trunkProgramInfo(p)->number) + " " + command + " " + name;
          QTest::newRow(row.constData()) << p << QString(command) << int(session);
        }
  }
  // When data is missing, the first run must change nothing and wait, and a second run completes
  // the command. Both paths then meet in the same final checks, so a resumed command must give the
  // same result as a direct one.
  void engine() {
    QFETCH(int, program);
    QFETCH(QString, command);
    QFETCH(int, session);
    EngineFixture f;
    setSession(static_cast<Session>(session));
    stamp(program, 5, 1000);
    stamp(program, 9, 2000);
    stamp(program, 10, 3000);
    // stamp wrote beneath a page that had already loaded trunk 5. Activating it again loads the
    // new values; otherwise the store before the move could write the old name back over the
    // stamped one.
    f.page.OnSetActive();
    // Default takes its values from the factory image, so it needs nothing from the system and
    // does not wait. A copy lacks its source, trunk 5; a swap lacks its second trunk, 9.
    const bool missing = session == ONLINE_WITHOUT_DATA && command != "default";
    if (missing) setReceived(program, command == "copy" ? 5 : 9, 0);
    // Taken after stamping and activation, so any later difference is the work of the command.
    auto before = std::make_unique<SystemDatabase>(g_database);
    const std::vector<int> flagsBefore = g_change_flags.values();

    // The scripts are queued in the order the command asks: programs, then numbers, then the
    // question about data that is not there.
    ScriptedUi ui;
    tickAndOk(ui, {program});
    if (command == "copy") {
      copyRange(ui, 5, 9, 10);
      if (missing) ui.answer(IDYES);
      f.page.OnCopy(5);
    } else if (command == "swap") {
      swapPair(ui, 5, 9);
      if (missing) ui.answer(IDYES);
      f.page.OnSwap(5);
    } else {
      f.page.OnDefault(5);
    }

    if (missing) {
      // Nothing moved or marked; the thread is asked for the trunk and the command waits.
      QVERIFY(g_database == *before);
      QVERIFY(f.page.log.isEmpty());
      QCOMPARE(g_change_flags.values(), flagsBefore);
      QVERIFY(g_session_control.groupWaiting(qx::core::WAITING_TRUNKS));
      QVERIFY(g_session_control.sendRequested());
      if (command == "copy") {
        // Requests carry zero-based items: 4 is trunk 5, and 8 in the swap branch is trunk 9. The
        // -1 stands for no request at all and matches neither.
        QCOMPARE(g_session_control.requestedItem().value_or(-1), 4);
        QVERIFY(g_session_control.waitingToResume(qx::session::ItemMove::Copy,
                                                  qx::session::ItemKind::Trunk));
      } else {
        QCOMPARE(g_session_control.requestedSwapItem().value_or(-1), 8);
        QVERIFY(g_session_control.waitingToResume(qx::session::ItemMove::Swap,
                                                  qx::session::ItemKind::Trunk));
      }
      // The thread fetches the trunk; the command runs again without dialogs.
      setReceived(program, command == "copy" ? 5 : 9, 1);
      // Plays the thread's part: its requests are withdrawn once the data is in. The log is
      // cleared as well, so the final checks see only the calls of the second run.
      g_session_control.withdrawItemRequests();
      g_session_control.withdrawSend();
      f.page.log.clear();
      // One answer and no dialog scripts are queued, because the waiting command remembers its
      // programs and trunks and asks only whether to go on.
      ui.answer(IDYES);
      if (command == "copy") {
        f.page.OnCopy(5);
        QCOMPARE(ui.texts().last(), QString("The data requested for trunk 5 has been received.  "
                                            "Would you like to proceed with the copy function?"));
      } else {
        f.page.OnSwap(5);
        QCOMPARE(ui.texts().last(), QString("The data requested for port(s) 5 and 9 has been "
                                            "received.  Would you like to proceed with the swap "
                                            "function?"));
      }
      // A resumed command must release its waiting state, or the next press of the button would be
      // taken for another resume.
      QVERIFY(!g_session_control.waitingToResume(qx::session::ItemMove::Copy) &&
              !g_session_control.waitingToResume(qx::session::ItemMove::Swap));
    }

    const bool online = session != OFFLINE;
    if (command == "copy") {
      QCOMPARE(values(g_database, program, 9), values(*before, program, 5));
      QCOMPARE(values(g_database, program, 10), values(*before, program, 5));
      QCOMPARE(values(g_database, program, 5), values(*before, program, 5));
      QCOMPARE(f.page.log, QStringList({"store 5", "reload 5"}));
      for (int t : {9, 10}) {
        QCOMPARE(modifiedOf(program, t), 1);  // offline too: the data is to be sent
        QCOMPARE(receivedOf(program, t), online ? 1 : 0);
      }
      // Trunk 8 lies just below the range 9 to 10, so a range that starts one too early is caught
      // here.
      QCOMPARE(modifiedOf(program, 8), 0);
      QCOMPARE(g_copy_source_trunk, 5);
      QCOMPARE(g_copy_first_trunk, 9);
      QCOMPARE(g_copy_last_trunk, 10);
    } else if (command == "swap") {
      QCOMPARE(values(g_database, program, 9), values(*before, program, 5));
      // Trunk 5 is on the page, so its expected values are trunk 9's old ones after the reload.
      // For program 1003 that means 2000 stays in ints[0] while 2001 to 2004 in ints[1] to ints[4]
      // become 0.
      Values shown = values(*before, program, 9);
      if (program == TRUNK_PROGRAM_1003) {
        // The kinds of the shown trunk's destinations follow them: none is "UND".
        for (std::size_t kind = 1; kind <= 4; ++kind) shown.ints[kind] = 0;
      }
      QCOMPARE(values(g_database, program, 5), shown);
      QCOMPARE(values(g_database, program, 10), values(*before, program, 10));
      // Trunk 9 changed as well, but only the trunk on the page is reloaded.
      QCOMPARE(f.page.log, QStringList({"store 5", "reload 5"}));
      for (int t : {5, 9}) {
        QCOMPARE(modifiedOf(program, t), 1);
        QCOMPARE(receivedOf(program, t), online ? 1 : 0);
      }
      QCOMPARE(modifiedOf(program, 10), 0);
    } else {
      // The expected values come from the model's factory image. The log holds no "store", since
      // Default replaces the trunk's data without first saving what the page shows.
      const auto factory = trunkFactoryImage(MODEL_QX2000);
      QCOMPARE(values(g_database, program, 5), values(*factory, program, 5));
      QCOMPARE(values(g_database, program, 9), values(*before, program, 9));
      QCOMPARE(f.page.log, QStringList({"reload 5"}));
      QCOMPARE(modifiedOf(program, 5), 1);
      QCOMPARE(receivedOf(program, 5), online ? 1 : 0);  // Default marks nothing received
    }
    // A command must not mark programs that were not ticked, not even for the trunks it worked on.
    for (int p = 0; p < kPrograms; ++p) {
      if (p == program) continue;
      for (int t : {5, 9, 10}) QCOMPARE(modifiedOf(p, t), 0);
    }
  }

  // Each block queues its own script and reads the globals after DoModal. The selection starts
  // with two entries set, so both keeping it on Cancel and replacing it on OK can be seen.
  void theOptionDialog() {
    EngineFixture f;
    g_trunk_copy_selection = {0, 1, 0, 1, 0, 0, 0};
    g_trunk_copy_select_none = 0;
    {
      // Cancel keeps the last choice.
      ScriptedUi ui;
      ui.onDialog([](QDialog& d) {
        QVERIFY(clickControl(&d, TrunkCopyDialog::IDC_ALL));
        QVERIFY(clickControl(&d, IDCANCEL));
      });
      TrunkCopyDialog dialog;
      QCOMPARE(dialog.DoModal(), int{IDCANCEL});
      QCOMPARE(g_trunk_copy_selection, (std::array<int, 7>{0, 1, 0, 1, 0, 0, 0}));
      QCOMPARE(g_trunk_copy_select_none, 0);
    }
    {
      // It opens with None alone; OK at once means None.
      ScriptedUi ui;
      ui.onDialog([](QDialog& d) {
        QVERIFY(findControl<QCheckBox>(&d, TrunkCopyDialog::IDC_NONE)->isChecked());
        // isVisibleTo asks whether the box would show if the dialog did, so the answer does not
        // depend on the dialog being on screen.
        QVERIFY(!findControl<QCheckBox>(&d, TrunkCopyDialog::IDC_TRUNK_GROUPS)->isVisibleTo(&d));
        QVERIFY(clickControl(&d, IDOK));
      });
      TrunkCopyDialog dialog;
      QCOMPARE(dialog.DoModal(), int{IDOK});
      QCOMPARE(g_trunk_copy_selection, (std::array<int, 7>{}));
      QCOMPARE(g_trunk_copy_select_none, 1);
    }
    {
      // The five ticked one by one tick All; All stores every entry but the never-shown 1002.
      ScriptedUi ui;
      ui.onDialog([](QDialog& d) {
        for (int id : TrunkCopyDialog::kProgramIds) QVERIFY(clickControl(&d, id));
        QVERIFY(findControl<QCheckBox>(&d, TrunkCopyDialog::IDC_ALL)->isChecked());
        QVERIFY(!findControl<QCheckBox>(&d, TrunkCopyDialog::IDC_NONE)->isChecked());
        // A second click unticks one program, which must take All down with it. The click on All
        // then ticks everything again.
        QVERIFY(clickControl(&d, TrunkCopyDialog::kProgramIds[2]));
        QVERIFY(!findControl<QCheckBox>(&d, TrunkCopyDialog::IDC_ALL)->isChecked());
        QVERIFY(clickControl(&d, TrunkCopyDialog::IDC_ALL));
        QVERIFY(clickControl(&d, IDOK));
      });
      TrunkCopyDialog dialog;
      dialog.DoModal();
      QCOMPARE(g_trunk_copy_selection, (std::array<int, 7>{1, 1, 0, 1, 1, 1, 1}));
      QCOMPARE(g_trunk_copy_select_none, 0);
    }
    // A command whose choice is None ends at once.
    ScriptedUi ui;
    // No range script is queued, because the command must end before it asks for trunks. The empty
    // log shows that the page is not even refreshed, unlike after a cancelled range.
    tickAndOk(ui, {});
    auto before = std::make_unique<SystemDatabase>(g_database);
    f.page.OnCopy(5);
    QVERIFY(g_database == *before);
    QVERIFY(f.page.log.isEmpty());
  }

  void copyRangeOffersTheModelsLastTrunk_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("through");
    QTest::newRow("QX1000") << MODEL_QX1000 << 6;
    QTest::newRow("QX2000") << MODEL_QX2000 << 64;
  }
  // The 3 left from an earlier copy must not be offered. The field shows the model's last trunk
  // instead, 6 or 64, even though the dialog remembers other choices.
  void copyRangeOffersTheModelsLastTrunk() {
    QFETCH(int, model);
    QFETCH(int, through);
    EngineFixture f(model);
    g_copy_last_trunk = 3;  // what the last copy used
    ScriptedUi ui;
    tickAndOk(ui, {TRUNK_PROGRAM_1006});
    ui.onDialog([through](QDialog& d) {
      QCOMPARE(findControl<QLineEdit>(&d, 5080)->text(), QString::number(through));
      QVERIFY(clickControl(&d, IDCANCEL));
    });
    f.page.OnCopy(5);
    QCOMPARE(f.page.log, QStringList{"refresh"});  // a cancelled range shows the page again
  }

  // The first half copies trunk 5 over 3 to 7, a range that contains the source. Trunk 5 starts at
  // 500 and is written onto itself midway, so trunks 3, 4, 6 and 7 must all end with the values
  // based on 500, and no neighbour's old data may be passed along.
  void aSourceInsideItsRangeAndSwapsOfOneTrunk() {
    EngineFixture f;
    for (int t = 3; t <= 7; ++t) stamp(TRUNK_PROGRAM_1004, t, 100 * t);
    auto before = std::make_unique<SystemDatabase>(g_database);
    ScriptedUi ui;
    tickAndOk(ui, {TRUNK_PROGRAM_1004});
    copyRange(ui, 5, 3, 7);
    f.page.OnCopy(5);
    for (int t = 3; t <= 7; ++t)
      QCOMPARE(values(g_database, TRUNK_PROGRAM_1004, t), values(*before, TRUNK_PROGRAM_1004, 5));

    for (int p = 0; p < kPrograms; ++p) {
      stamp(p, 2, 10 * p);
      stamp(p, 8, 10 * p + 5);
    }
    // Removes the marks left by the copy, so the flags checked at the end come from the swaps
    // alone.
    g_change_flags.clearAll();
    auto swapped = std::make_unique<SystemDatabase>(g_database);
    // The pairs leave out trunk 5, which the page shows, so the reload does not touch what was
    // swapped and the whole database can be compared. Swapping 2 with 8 and then 8 with 2 restores
    // both.
    for (auto [a, b] : {std::pair{2, 8}, std::pair{8, 2}, std::pair{4, 4}}) {
      ui.onDialog([](QDialog& d) {
        QVERIFY(clickControl(&d, TrunkCopyDialog::IDC_ALL));
        QVERIFY(clickControl(&d, IDOK));
      });
      swapPair(ui, a, b);
      f.page.OnSwap(5);
    }
    QVERIFY(g_database == *swapped);  // twice restores; with itself changes nothing
    // Trunk 4 was swapped with itself and is marked as modified all the same, although its data
    // did not change.
    for (int p = 0; p < kPrograms; ++p)
      for (int t : {2, 4, 8}) QCOMPARE(modifiedOf(p, t), 1);
  }

  // The page's refusal has to stop the command before the first write. Two programs are ticked, so
  // a move that handled one of them before stopping would show in the database or in the flags.
  void aRefusedStoreMovesNothing() {
    for (const QString command : {"copy", "swap"}) {
      EngineFixture f;
      f.page.refuseStore = true;
      stamp(TRUNK_PROGRAM_1001, 5, 10);
      auto before = std::make_unique<SystemDatabase>(g_database);
      ScriptedUi ui;
      tickAndOk(ui, {TRUNK_PROGRAM_1001, TRUNK_PROGRAM_1003});
      if (command == "copy") {
        copyRange(ui, 5, 6, 8);
        f.page.OnCopy(5);
      } else {
        swapPair(ui, 5, 6);
        f.page.OnSwap(5);
      }
      QVERIFY(g_database == *before);
      QCOMPARE(f.page.log, QStringList({"store 5", "refresh"}));
      QVERIFY(!g_trunk_modified.any());
    }
  }

  // An edit still sitting in the control must be stored before the copy reads trunk 5. "Typed"
  // then reaches both trunk 5, at index 4, and trunk 12, at index 11; without the store, trunk 12
  // would get "Five".
  void pageEditsTravelWithTheirTrunk() {
    EngineFixture f;
    g_trunk_name[4] = "Five";
    f.page.OnSetActive();
    ScriptedUi ui;
    f.page.nameEdit()->setFocus();
    f.page.nameEdit()->selectAll();
    // Typing emits textEdited as a user's input does; setText would not.
    QTest::keyClicks(f.page.nameEdit(), "Typed");
    tickAndOk(ui, {TRUNK_PROGRAM_1001});
    copyRange(ui, 5, 12, 12);
    f.page.OnCopy(5);
    QCOMPARE(g_trunk_name[11], std::string("Typed"));
    QCOMPARE(g_trunk_name[4], std::string("Typed"));
    QVERIFY(!f.page.hasUnstoredEdits());
  }

  // The overflow "330" must become "0" although trunk 5's entry in g_trunk_group_access[0] is 0
  // and stays 0. That entry belongs to program 1004, which is not ticked and so is neither reset
  // nor marked.
  void defaultOf1003ResetsARingGroupOverflow() {
    EngineFixture f;
    g_trunk_day_overflow_extension[4] = "330";
    g_trunk_group_access[0][4] = 0;
    ScriptedUi ui;
    tickAndOk(ui, {TRUNK_PROGRAM_1003});
    f.page.OnDefault(5);
    QCOMPARE(g_trunk_day_overflow_extension[4], std::string("0"));
    QCOMPARE(g_trunk_group_access[0][4], 0);  // 1004 was not chosen
    QCOMPARE(modifiedOf(TRUNK_PROGRAM_1003, 5), 1);
    QCOMPARE(modifiedOf(TRUNK_PROGRAM_1004, 5), 0);
  }

  // A Default while a copy waits for data does not change what the copy carries.
  void aWaitingCopyKeepsItsPrograms() {
    EngineFixture f;
    setSession(ONLINE_WITH_DATA);
    // Comes after setSession, which marks every trunk as received and would undo it.
    setReceived(TRUNK_PROGRAM_1001, 7, 0);
    stamp(TRUNK_PROGRAM_1001, 7, 500);
    stamp(TRUNK_PROGRAM_1006, 7, 700);
    auto before = std::make_unique<SystemDatabase>(g_database);
    ScriptedUi ui;
    tickAndOk(ui, {TRUNK_PROGRAM_1001});
    copyRange(ui, 7, 9, 9);
    ui.answer(IDYES);
    f.page.OnCopy(5);
    QVERIFY(g_session_control.waitingToResume(qx::session::ItemMove::Copy,
                                              qx::session::ItemKind::Trunk));
    // This Default puts 1006 into the shared selection while the copy of 1001 is still waiting.
    // The resumed copy must use the programs it was started with: trunk 9 gets trunk 7's 1001 and
    // keeps its own 1006.
    tickAndOk(ui, {TRUNK_PROGRAM_1006});
    f.page.OnDefault(5);
    setReceived(TRUNK_PROGRAM_1001, 7, 1);
    g_session_control.withdrawItemRequests();
    ui.answer(IDYES);
    // The argument is the trunk on the page, not the source. The source 7 and the target 9 come
    // from the waiting copy.
    f.page.OnCopy(5);
    QCOMPARE(values(g_database, TRUNK_PROGRAM_1001, 9), values(*before, TRUNK_PROGRAM_1001, 7));
    QCOMPARE(values(g_database, TRUNK_PROGRAM_1006, 9), values(*before, TRUNK_PROGRAM_1006, 9));
  }

  // The main dialog's buttons reach the engine through the workspace, and the thread's report of
  // arrived data runs the waiting command again.
  void workspaceButtonsAndResume_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("copy") << "copy";
    QTest::newRow("swap") << "swap";
  }
  // Both commands bring trunk 12's data to trunk 1, so they share the final checks. The first run
  // starts from a main dialog command and the second from a posted message, and no page method is
  // called directly.
  void workspaceButtonsAndResume() {
    QFETCH(QString, command);
    TrunkTestPage page;  // outlives the dialog's sheets
    qx::test::WorkspaceFixture f(MODEL_QX2000);
    resetCopySwapGlobals();
    applyFileNewDatabase(MODEL_QX2000, REGION_US);
    // The override must be in place before the Trunks command opens the sheet, since the page is
    // chosen at that moment.
    f.ws->setPageOverride("TrunkOptionsPPage", &page);
    f.command(1003);  // Trunks, on its first page
    QCOMPARE(f.ws->activePage(), &page);
    stamp(TRUNK_PROGRAM_1006, 1, 100);
    stamp(TRUNK_PROGRAM_1006, 12, 200);
    auto before = std::make_unique<SystemDatabase>(g_database);
    setSession(ONLINE_WITHOUT_DATA);
    for (int p = 0; p < kPrograms; ++p) setReceived(p, 1, 1);
    setReceived(TRUNK_PROGRAM_1006, 12, 0);  // trunk 12 has not arrived
    ScriptedUi ui;
    // Copy has its source in trunk 12 and swap its second trunk, so either way the missing trunk
    // makes the command wait.
    tickAndOk(ui, {TRUNK_PROGRAM_1006});
    if (command == "copy")
      copyRange(ui, 12, 1, 1);
    else
      swapPair(ui, 1, 12);
    ui.answer(IDYES);
    f.command(command == "copy" ? 1009 : 1010);
    QVERIFY(g_database == *before);
    QVERIFY(command == "copy" ? copyPending() : swapPending());
    setReceived(TRUNK_PROGRAM_1006, 12, 1);
    // Clears the requests as the thread would before it reports. The answer queued next is for the
    // question whether to proceed, which the posted message brings up.
    g_session_control.withdrawItemRequests();
    ui.answer(IDYES);
    if (command == "copy")
      f.post(qx::session::WM_COMM_COPY_DONE);
    else
      f.post(qx::session::WM_COMM_SWAP_DONE);
    QCOMPARE(values(g_database, TRUNK_PROGRAM_1006, 1), values(*before, TRUNK_PROGRAM_1006, 12));
    // Checks every kind of pending copy or swap, so a command that finished but stayed registered
    // fails here.
    QVERIFY(!anyCopyOrSwapPending());
    QCOMPARE(modifiedOf(TRUNK_PROGRAM_1006, 1), 1);
  }
};

QTEST_MAIN(TestTrunkCopySwapEngine)
#include "tst_copyswap_trunk_engine.moc"
