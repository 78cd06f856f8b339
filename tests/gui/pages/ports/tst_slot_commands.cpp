// The Ports group's slot commands through the workspace: Swap between slots (twice restores,
// with itself only commits, trunks refused with slot 1), the "Slot Conflict!" dialog's cells and
// answers, Refresh while a transfer runs, and an online Init against the simulated system.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/programs/program_def.h"
#include "core/programs/system_programs.h"
#include "core/rules/ports/slot_commit.h"
#include "core/rules/ports/slot_numbering.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/framework/focus_check.h"
#include "gui/pages/ports/slot_conflict_dialog.h"
#include "gui/pages/ports/slot_page.h"
#include "sim/sim_database.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

constexpr int kSwap = 1010, kInit = 1021, kAutoId = 1029;

PagePlace slotPlace(int slot) {
  return {GROUP_PORTS, 0, "SystemHardwareConfigSlot" + std::to_string(slot) + "PPage"};
}

int stationCell(int row, int slot) {
  return g_slot_station_port[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot - 1)];
}

// The simulated system's slot status (9900) as `db` reports it.
void storeSlotStatus(qx::sim::ProgramStore& store, qx::core::SystemDatabase& db) {
  const auto* def = qx::programs::systemProgramDef(9900, MODEL_QX2000);
  QVERIFY(def != nullptr);
  const auto call = qx::programs::buildWriteCall(*def, db, qx::programs::allGroups(8));
  for (const auto& frame : call.frames) store.put(9900, frame.index, frame.items);
}

// The simulated system's factory QX2000 database reporting these cards in slots 1 onward (no card
// in the rest), every slot installed.
std::function<void(qx::sim::ProgramStore&)> reportingCards(std::initializer_list<int> cards) {
  const std::vector<int> codes(cards);
  return [codes](qx::sim::ProgramStore& store) {
    auto db = qx::sim::factoryDatabase(MODEL_QX2000, REGION_US);
    qx::sim::storeDatabase(*db, MODEL_QX2000, store);
    db->g_slot_reported_card_code.fill(0);
    for (std::size_t slot = 0; slot < codes.size(); ++slot)
      db->g_slot_reported_card_code[slot] = codes[slot];
    db->g_slot_reported_status.fill(SLOT_STATUS_INSTALLED);
    storeSlotStatus(store, *db);
  };
}

// Answers "Swap Slot Data" with the partner and the sides, or with Cancel.
std::function<void(QDialog&)> swapWith(int partner, bool stations, bool trunks, bool ok = true) {
  return [=](QDialog& d) {
    auto* with = findControl<QLineEdit>(&d, 5073);
    QVERIFY(with != nullptr);
    with->setText(QString::number(partner));
    findControl<QCheckBox>(&d, 1035)->setChecked(stations);
    findControl<QCheckBox>(&d, 1036)->setChecked(trunks);
    QVERIFY(qx::test::clickControl(&d, ok ? IDOK : IDCANCEL));
  };
}

QStringList swap(PageSessionFixture& s, std::function<void(QDialog&)> act) {
  ScriptedUi ui;
  ui.answerOkBoxes();
  ui.onDialog(std::move(act));
  s.dlg().OnCommand(kSwap);
  return ui.texts();
}

void clearSlotFlags() {
  g_slot_station_modified.fill(0);
  g_slot_trunk_modified.fill(0);
  g_slot_t1e1_modified.fill(0);
}
QString flagsOf(int slot) {
  const auto c = static_cast<std::size_t>(slot - 1);
  return QStringLiteral("%1%2%3")
      .arg(g_slot_station_modified[c].load())
      .arg(g_slot_trunk_modified[c].load())
      .arg(g_slot_t1e1_modified[c].load());
}

// Init on the shown page, its one question answered Yes.
bool initAnsweredYes(PageSessionFixture& s) {
  ScriptedUi ui;
  ui.answer(IDYES);
  s.dlg().OnCommand(kInit);
  return ui.texts() == QStringList{"Are You Sure?"};
}

// Slot 2 an 8 ASTU on 17-24 and a 4 ATRU on 1-4, slot 3 a 4 ASTU on 60-63 (stored).
void twoSlots() {
  g_slot_station_card_type[1] = STATION_CARD_8_ASTU;
  g_slot_station_card_code[1] = CARD_8_ASTU;
  for (int r = 0; r < 8; ++r) g_slot_station_port[static_cast<std::size_t>(r)][1] = 17 + r;
  g_slot_trunk_card_type[1] = TRUNK_CARD_4_ATRU;
  g_slot_trunk_card_code[1] = CARD_4_ATRU;
  for (int r = 0; r < 4; ++r) g_slot_trunk_port[static_cast<std::size_t>(r)][1] = 1 + r;
  g_slot_station_card_type[2] = STATION_CARD_4_ASTU;
  g_slot_station_card_code[2] = CARD_4_ASTU;
  for (int r = 0; r < 4; ++r) g_slot_station_port[static_cast<std::size_t>(r)][2] = 60 + r;
  g_slot_t1e1_clock[1] = T1E1_CLOCK_MASTER;  // a clock the list shows
  RewritePortUsed(g_database);
}

// The six T1/E1 values of a slot, in table order.
std::array<int, 6> t1e1Of(int slot) {
  const auto c = static_cast<std::size_t>(slot - 1);
  return {g_slot_t1e1_channels[c],       g_slot_t1e1_clock[c],    g_slot_t1e1_loopback[c],
          g_slot_t1e1_line_build_out[c], g_slot_t1e1_esf_crc4[c], g_slot_t1e1_b8zs_hdb3[c]};
}

// twoSlots(), slot 3 also a T1 on trunks 5-28, every T1/E1 value differing between the slots.
constexpr std::array<int, 6> kSlot2T1E1 = {
    10, T1E1_CLOCK_SLAVE, T1E1_LOOPBACK_DIGITAL, T1E1_LBO_399_533_FT, 0, 0};
constexpr std::array<int, 6> kSlot3T1E1 = {
    24, T1E1_CLOCK_MASTER, T1E1_LOOPBACK_PCM, T1E1_LBO_MINUS_15_DB, 1, 1};
void twoTrunkSlots() {
  twoSlots();
  g_slot_trunk_card_type[2] = TRUNK_CARD_T1;
  g_slot_trunk_card_code[2] = CARD_T1;
  for (int r = 0; r < 24; ++r) g_slot_trunk_port[static_cast<std::size_t>(r)][2] = 5 + r;
  for (int slot : {2, 3}) {
    const auto& v = slot == 2 ? kSlot2T1E1 : kSlot3T1E1;
    const auto c = static_cast<std::size_t>(slot - 1);
    g_slot_t1e1_channels[c] = v[0];
    g_slot_t1e1_clock[c] = v[1];
    g_slot_t1e1_loopback[c] = v[2];
    g_slot_t1e1_line_build_out[c] = v[3];
    g_slot_t1e1_esf_crc4[c] = v[4];
    g_slot_t1e1_b8zs_hdb3[c] = v[5];
  }
  RewritePortUsed(g_database);
}

// The simulated system reports `code` with `firmware` and `status` in slot 2, no card elsewhere.
void reportSlotTwo(qx::sim::ProgramStore& store, int code, int firmware, int status) {
  auto db = qx::sim::factoryDatabase(MODEL_QX2000, REGION_US);
  db->g_slot_reported_card_code.fill(0);
  db->g_slot_reported_status.fill(SLOT_STATUS_INSTALLED);
  db->g_slot_reported_card_code[1] = code;
  db->g_slot_reported_firmware[1] = firmware;
  db->g_slot_reported_status[1] = status;
  storeSlotStatus(store, *db);
}

// The three texts of "Slot Status (9900)".
QString statusTexts(PageSessionFixture& s) {
  QStringList texts;
  for (int id : {IDC_SLOT_CARD_TYPE_TEXT, IDC_SLOT_FIRMWARE_TEXT, IDC_SLOT_STATUS_TEXT}) {
    auto* label = s.control<QLabel>(id);
    texts << (label != nullptr ? label->text() : QStringLiteral("<none>"));
  }
  return texts.join('|');
}

}  // namespace

class TestSlotCommands : public QObject {
  Q_OBJECT
 private slots:
  void aSwapTwiceRestoresAndMarksBothSlots() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    twoSlots();
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    const SystemDatabase before = g_database;
    clearSlotFlags();
    QVERIFY(swap(s, swapWith(3, true, false)).isEmpty());
    QCOMPARE(g_slot_station_card_type[2], STATION_CARD_8_ASTU);
    QCOMPARE(stationCell(0, 3), 17);
    QCOMPARE(stationCell(0, 2), 60);
    QCOMPARE(g_slot_trunk_card_type[1], TRUNK_CARD_4_ATRU);
    QCOMPARE(s.text(IDC_SLOT_STATION_CARD), QString("4 ASTU"));
    QCOMPARE(s.text(stationFirstId(0)), QString("60"));
    QCOMPARE(flagsOf(2) + flagsOf(3), QString("111111"));
    QVERIFY(swap(s, swapWith(3, true, false)).isEmpty());
    QVERIFY(g_database == before);
  }

  void aSwapWithItselfOnlyCommitsAndCancelChangesNothing() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    twoSlots();
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    const SystemDatabase before = g_database;
    clearSlotFlags();
    QVERIFY(swap(s, swapWith(3, true, true, false)).isEmpty());
    QVERIFY(g_database == before);
    QCOMPARE(flagsOf(2) + flagsOf(3), QString("000000"));
    QVERIFY(swap(s, swapWith(2, true, true)).isEmpty());
    QVERIFY(g_database == before);
    QCOMPARE(flagsOf(2) + flagsOf(3), QString("111000"));
  }

  // The Ports group's Swap takes the T1/E1 values along with the trunk cards; the page's hidden
  // trunk Swap button (1142) exchanges the cards and their numbers only.
  void t1e1ValuesMoveWithTheSwapAndStayWithTheHiddenTrunkSwap_data() {
    QTest::addColumn<bool>("hidden");
    QTest::newRow("Swap, trunks") << false;
    QTest::newRow("hidden trunk Swap") << true;
  }
  void t1e1ValuesMoveWithTheSwapAndStayWithTheHiddenTrunkSwap() {
    QFETCH(bool, hidden);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    twoTrunkSlots();
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    const auto used = g_trunk_port_used;
    clearSlotFlags();
    if (hidden) {
      ScriptedUi ui;
      ui.onDialog([](QDialog& d) {
        QCOMPARE(d.windowTitle(), QString("Swap Slot Trunk Data"));
        findControl<QLineEdit>(&d, 5073)->setText("3");
        QVERIFY(qx::test::clickControl(&d, IDOK));
      });
      auto* button = s.control<QPushButton>(IDC_SLOT_TRUNK_SWAP);
      QVERIFY(button != nullptr);
      QVERIFY(!button->isVisible());
      button->click();
      QVERIFY(ui.allUsed());
      QVERIFY(ui.boxes().isEmpty());
    } else {
      QVERIFY(swap(s, swapWith(3, false, true)).isEmpty());
    }
    QCOMPARE(g_slot_trunk_card_type[1], TRUNK_CARD_T1);
    QCOMPARE(g_slot_trunk_card_type[2], TRUNK_CARD_4_ATRU);
    QCOMPARE(g_slot_trunk_port[0][1], 5);
    QCOMPARE(g_slot_trunk_port[23][1], 28);
    QCOMPARE(g_slot_trunk_port[0][2], 1);
    QCOMPARE(g_slot_station_port[0][1], 17);  // the stations stay
    QCOMPARE(s.text(IDC_SLOT_TRUNK_CARD), QString("T1"));
    QCOMPARE(s.text(trunkPortId(0)), QString("5"));
    QCOMPARE(t1e1Of(2), hidden ? kSlot2T1E1 : kSlot3T1E1);
    QCOMPARE(t1e1Of(3), hidden ? kSlot3T1E1 : kSlot2T1E1);
    QCOMPARE(s.text(IDC_T1E1_CHANNELS), QString::number(t1e1Of(2)[0]));
    QVERIFY(g_trunk_port_used == used);
    QCOMPARE(flagsOf(2) + flagsOf(3), QString("111111"));
  }

  // A swap checks, writes and shows again only the sides it exchanges: a trunk entry the page
  // still holds stays on the page for its own commit.
  void aStationSwapLeavesTheTrunkSideAsThePageHoldsIt() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    twoSlots();
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      s.type(trunkPortId(1), "07");
      runFocusedFieldCheck(s.page()->window());
      QVERIFY(ui.texts().isEmpty());
    }
    QVERIFY(swap(s, swapWith(3, true, false)).isEmpty());
    QCOMPARE(stationCell(0, 2), 60);
    QCOMPARE(stationCell(0, 3), 17);
    QCOMPARE(s.text(stationFirstId(0)), QString("60"));
    QCOMPARE(s.text(trunkPortId(1)), QString("07"));
    QCOMPARE(g_slot_trunk_port[1][1], 2);
    QVERIFY(swap(s, swapWith(3, false, false)).isEmpty());
    QCOMPARE(s.text(trunkPortId(1)), QString("07"));
    QCOMPARE(stationCell(0, 2), 60);
    // The page's own commit still takes the entry.
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!s.workspace().commitShownGroup());
    QCOMPARE(ui.texts(),
             QStringList{"The Data entered for Trunk 2 is invalid and will be set to UND"});
    s.type(trunkPortId(1), "9");
    QVERIFY(s.workspace().commitShownGroup());
    QCOMPARE(g_slot_trunk_port[1][1], 9);
  }

  // Trunks asked for with slot 1 are refused with a word, from either side; the stations are
  // exchanged all the same, and with Trunks alone nothing is.
  void trunksAreNotSwappedWithSlotOne_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("partner");
    QTest::addColumn<bool>("stations");
    QTest::addRow("2 with 1, both") << 2 << 1 << true;
    QTest::addRow("1 with 2, both") << 1 << 2 << true;
    QTest::addRow("2 with 1, trunks") << 2 << 1 << false;
    QTest::addRow("1 with 1, both") << 1 << 1 << true;
  }
  void trunksAreNotSwappedWithSlotOne() {
    QFETCH(int, slot);
    QFETCH(int, partner);
    QFETCH(bool, stations);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    twoSlots();
    g_slot_trunk_card_type[0] = TRUNK_CARD_UNASSIGNED;
    QVERIFY(s.show(slotPlace(slot)) != nullptr);
    const SystemDatabase before = g_database;
    QCOMPARE(swap(s, swapWith(partner, stations, true)),
             QStringList{"Trunks cannot be swapped with this slot, only Stations."});
    QVERIFY(g_database.g_slot_trunk_card_type == before.g_slot_trunk_card_type);
    QVERIFY(g_database.g_slot_trunk_port == before.g_slot_trunk_port);
    QVERIFY(g_database.g_slot_t1e1_clock == before.g_slot_t1e1_clock);
    const bool exchanged = stations && slot != partner;
    QCOMPARE(g_slot_station_card_type[0],
             exchanged ? STATION_CARD_8_ASTU : before.g_slot_station_card_type[0]);
    QCOMPARE(stationCell(0, 2), exchanged ? 1 : 17);
  }

  void aSwapSurvivesSaveAndOpenAndReachesTheSystem() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    twoSlots();
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    QVERIFY(swap(s, swapWith(3, true, false)).isEmpty());
    QVERIFY(s.save());
    g_slot_station_port[0][2] = 99;  // the file brings the swap back
    QVERIFY(s.reopen());
    QCOMPARE(stationCell(0, 3), 17);
    QCOMPARE(s.text(stationFirstId(0)), QString("60"));

    PageSessionFixture online;
    QVERIFY(online.goOnline(MODEL_QX2000));
    twoSlots();
    QVERIFY(online.show(slotPlace(2)) != nullptr);
    QVERIFY(swap(online, swapWith(3, true, false)).isEmpty());
    ScriptedUi program;  // the simulated system reports other cards: the program's count
    program.onDialog([](QDialog& d) { QVERIFY(qx::test::clickControl(&d, IDCANCEL)); });
    QVERIFY(online.send());
    QCOMPARE(program.dialogs(), QStringList{"Slot Conflict!"});
    bool found = false;
    for (const auto& f : online.writeFrames(9902))
      if (f.index == 2) {
        found = true;  // slot 2's old 17 travels as 16
        QVERIFY(PageSessionFixture::carries(f.items, QByteArray("\x00\x10\x00\x11", 4)));
      }
    QVERIFY(found);
  }

  void theConflictDialogShowsBothSidesAndAnswers() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_slot_reported_card_code.fill(0);
    g_slot_station_card_code.fill(0);
    g_slot_trunk_card_code.fill(0);
    g_slot_reported_card_code[3] = CARD_16_ASTU;
    g_slot_station_card_code[3] = CARD_16_DSTU;
    g_slot_trunk_card_code[4] = CARD_T1;  // T1 alone
    g_slot_station_card_code[5] = CARD_8_ASTU;
    g_slot_trunk_card_code[5] = CARD_4_ATRU;  // both: the cell stays empty
    g_slot_reported_card_code[6] = 5;         // no card text
    struct Answer {
      int button;
      int result;
      int choice;
    } answers[] = {{IDOK, IDOK, 0},
                   {IDCANCEL, IDCANCEL, 1},
                   {SlotConflictDialog::IDC_SLOT_CANCEL, IDCANCEL, 2}};
    for (const Answer& a : answers) {
      SlotConflictDialog dialog;
      ScriptedUi ui;
      ui.onDialog([&](QDialog& d) {
        auto cell = [&d](int id) { return findControl<QLineEdit>(&d, id)->text(); };
        QCOMPARE(d.windowTitle(), QString("Slot Conflict!"));
        QCOMPARE(cell(SlotConflictDialog::systemCellId(3)), QString("16 ASTU"));
        QCOMPARE(cell(SlotConflictDialog::programCellId(3)), QString("16 DSTU"));
        QCOMPARE(cell(SlotConflictDialog::programCellId(4)), QString("T1"));
        QCOMPARE(cell(SlotConflictDialog::programCellId(5)), QString());
        QCOMPARE(cell(SlotConflictDialog::systemCellId(6)), QString());
        QCOMPARE(cell(SlotConflictDialog::systemCellId(0)), QString("None"));
        QCOMPARE(cell(SlotConflictDialog::programCellId(0)), QString("None"));
        QVERIFY(qx::test::clickControl(&d, a.button));
      });
      QCOMPARE(dialog.DoModal(), a.result);
      QCOMPARE(g_slot_conflict_choice, a.choice);
    }
  }

  // Tab goes from the two answers down the System column, then down the Program column, to
  // "&Cancel" and round again.
  void theConflictDialogsTabOrder() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QList<int> expected{IDCANCEL};
    for (int slot = 0; slot < 8; ++slot) expected << SlotConflictDialog::systemCellId(slot);
    for (int slot = 0; slot < 8; ++slot) expected << SlotConflictDialog::programCellId(slot);
    expected << SlotConflictDialog::IDC_SLOT_CANCEL << IDOK;
    SlotConflictDialog dialog;
    ScriptedUi ui;
    ui.onDialog([&](QDialog& d) {
      d.show();
      d.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&d));
      findControl<QPushButton>(&d, IDOK)->setFocus(Qt::TabFocusReason);
      QList<int> reached;
      for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName().toInt();
      }
      QCOMPARE(reached, expected);
      QVERIFY(qx::test::clickControl(&d, IDOK));
    });
    QCOMPARE(dialog.DoModal(), IDOK);
  }

  void refreshWhileATransferRunsSaysSo() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    // A send in progress: the idle thread leaves that flag alone (its download flag it sets
    // again on every pass).
    g_sending = 1;
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(qx::test::clickControl(s.page()->window(), IDC_SLOT_REFRESH));
      QCOMPARE(ui.texts(), QStringList{"Unable to perform slot data refresh, please try again "
                                       "when the data transfer is finished."});
    }
    g_sending = 0;
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(qx::test::clickControl(s.page()->window(), IDC_SLOT_REFRESH));
    QVERIFY(ui.texts().isEmpty());
  }

  // Refresh reads the slot status from the system again and shows what it now reports.
  void refreshShowsWhatTheSystemNowReports() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000, [](qx::sim::ProgramStore& store) {
      qx::sim::storeDatabase(*qx::sim::factoryDatabase(MODEL_QX2000, REGION_US), MODEL_QX2000,
                             store);
      reportSlotTwo(store, CARD_8_ASTU, 0x12, SLOT_STATUS_INSTALLED);
    }));
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    QCOMPARE(statusTexts(s), QString("8 ASTU|1.2|Installed"));

    reportSlotTwo(s.simulator()->store(), CARD_E1, 0x35, SLOT_STATUS_NOT_INSTALLED);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(qx::test::clickControl(s.page()->window(), IDC_SLOT_REFRESH));
    QVERIFY(ui.texts().isEmpty());
    QCOMPARE(g_slot_reported_card_code[1], CARD_E1);
    QCOMPARE(statusTexts(s), QString("E1|3.5|Not Installed"));
    QCOMPARE(g_slot_station_card_type[1], STATION_CARD_UNASSIGNED);  // the programmed cards stay

    // A refused request: the texts the tables still hold, Refresh stays; the next showing says
    // "Unavailable" and hides it.
    s.simulator()->faults().refuseReads(1);
    ui.clear();
    QVERIFY(qx::test::clickControl(s.page()->window(), IDC_SLOT_REFRESH));
    QVERIFY(ui.texts().isEmpty());
    QCOMPARE(int(g_slot_status_unavailable), 1);
    QCOMPARE(statusTexts(s), QString("E1|3.5|Not Installed"));
    QVERIFY(!s.control(IDC_SLOT_REFRESH)->isHidden());
    QVERIFY(s.show(slotPlace(3)) != nullptr);
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    QCOMPARE(statusTexts(s), QString("||Unavailable"));
    QVERIFY(s.control(IDC_SLOT_REFRESH)->isHidden());
  }

  // Refresh, and an Auto-ID answered "&Cancel" or "&Program" (which sends the tables as they
  // are), show the status over the page as the installer left it: the T1/E1 choices, the channel
  // count and a typed trunk number stay, and leaving the page stores them.
  void refreshAndAnAutoIdThatKeepsTheTablesKeepThePagesChoices_data() {
    QTest::addColumn<int>("answer");  // the conflict dialog's button; 0 for Refresh
    QTest::newRow("Refresh") << 0;
    QTest::newRow("Auto-ID, Cancel") << int(SlotConflictDialog::IDC_SLOT_CANCEL);
    QTest::newRow("Auto-ID, Program") << int(IDCANCEL);
  }
  void refreshAndAnAutoIdThatKeepsTheTablesKeepThePagesChoices() {
    QFETCH(int, answer);
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000, [](qx::sim::ProgramStore& store) {
      auto db = qx::sim::factoryDatabase(MODEL_QX2000, REGION_US);
      db->g_slot_station_card_type[1] = STATION_CARD_8_ASTU;  // the system reports a 16 ASTU
      db->g_slot_station_card_code[1] = CARD_8_ASTU;
      for (std::size_t r = 0; r < 8; ++r) db->g_slot_station_port[r][1] = static_cast<int>(17 + r);
      db->g_slot_trunk_card_type[2] = TRUNK_CARD_T1;
      db->g_slot_trunk_card_code[2] = CARD_T1;
      for (std::size_t r = 0; r < 24; ++r) db->g_slot_trunk_port[r][2] = static_cast<int>(1 + r);
      qx::sim::storeDatabase(*db, MODEL_QX2000, store);
      db->g_slot_reported_card_code.fill(0);
      db->g_slot_reported_status.fill(SLOT_STATUS_INSTALLED);
      db->g_slot_reported_card_code[1] = CARD_16_ASTU;
      db->g_slot_reported_card_code[2] = CARD_T1;
      storeSlotStatus(store, *db);
    }));
    QVERIFY(s.show(slotPlace(3)) != nullptr);
    QCOMPARE(s.currentIndex(IDC_T1E1_CLOCK), -1);  // the factory's clock: none chosen
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      s.type(IDC_T1E1_CHANNELS, "12");  // first: its handler reads the page's controls
      s.pick(IDC_T1E1_CLOCK, T1E1_CLOCK_MASTER);
      s.pick(IDC_T1E1_LOOPBACK, T1E1_LOOPBACK_REMOTE);
      s.pick(IDC_T1E1_LINE_BUILD_OUT, T1E1_LBO_266_399_FT);
      s.click(IDC_T1E1_ESF_CRC4);
      s.click(IDC_T1E1_B8ZS_HDB3);
      s.type(trunkPortId(1), "40");
      runFocusedFieldCheck(s.page()->window());
      QVERIFY(ui.texts().isEmpty());
    }
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      if (answer != 0) {
        ui.onDialog([answer](QDialog& d) {
          QCOMPARE(d.windowTitle(), QString("Slot Conflict!"));
          QVERIFY(qx::test::clickControl(&d, answer));
        });
        s.dlg().OnCommand(kAutoId);
        QCOMPARE(ui.dialogs(), QStringList{"Slot Conflict!"});
      } else {
        QVERIFY(qx::test::clickControl(s.page()->window(), IDC_SLOT_REFRESH));
      }
      QVERIFY(ui.texts().isEmpty());
    }
    QCOMPARE(statusTexts(s), QString("T1|0.0|Installed"));
    QCOMPARE(s.currentIndex(IDC_T1E1_CLOCK), int(T1E1_CLOCK_MASTER));
    QCOMPARE(s.currentIndex(IDC_T1E1_LOOPBACK), int(T1E1_LOOPBACK_REMOTE));
    QCOMPARE(s.currentIndex(IDC_T1E1_LINE_BUILD_OUT), int(T1E1_LBO_266_399_FT));
    QVERIFY(!s.isChecked(IDC_T1E1_ESF_CRC4));
    QVERIFY(!s.isChecked(IDC_T1E1_B8ZS_HDB3));
    QCOMPARE(s.text(IDC_T1E1_CHANNELS), QString("12"));
    QCOMPARE(s.text(trunkPortId(1)), QString("40"));
    QCOMPARE(g_slot_station_card_type[1], int(STATION_CARD_8_ASTU));  // nothing taken over
    QCOMPARE(s.writeFrames(9902).size(), answer == IDCANCEL ? std::size_t{8} : std::size_t{0});

    QVERIFY(s.show(slotPlace(2)) != nullptr);
    QCOMPARE(t1e1Of(3), (std::array<int, 6>{12, T1E1_CLOCK_MASTER, T1E1_LOOPBACK_REMOTE,
                                            T1E1_LBO_266_399_FT, 0, 0}));
    QCOMPARE(g_slot_trunk_port[1][2], 40);
    QCOMPARE(flagsOf(3), QString("111"));
  }

  void anOnlineInitNumbersTheReportedCardsAndSendsEverySlot() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000, reportingCards({0, CARD_8_ASTU, CARD_T1})));
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    QVERIFY(initAnsweredYes(s));
    QCOMPARE(g_slot_station_card_type[0], STATION_CARD_16_DSTU);
    QCOMPARE(stationCell(0, 1), 1);
    QCOMPARE(g_slot_station_card_type[1], STATION_CARD_8_ASTU);
    QCOMPARE(stationCell(0, 2), 17);
    QCOMPARE(g_slot_trunk_card_type[2], TRUNK_CARD_T1);
    QCOMPARE(g_slot_trunk_port[23][2], 24);
    QCOMPARE(s.text(stationFirstId(7)), QString("24"));
    QCOMPARE(s.writeFrames(9902).size(), std::size_t{8});
    QCOMPARE(s.writeFrames(9903).size(), std::size_t{8});
    QCOMPARE(s.writeFrames(9904).size(), std::size_t{8});
    QCOMPARE(flagsOf(2), QString("111"));
  }

  // A trunk card reported in slot 1 leaves slot 1 without a station card: the first station
  // card after it is numbered from 1, and the system is told slot 1 holds no station card.
  void anOnlineInitGivesSlotOneNoStationCardWhenItReportsATrunkCard() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000, reportingCards({CARD_T1, CARD_8_ASTU})));
    QVERIFY(s.show(slotPlace(1)) != nullptr);
    QVERIFY(initAnsweredYes(s));
    QCOMPARE(g_slot_station_card_type[0], STATION_CARD_UNASSIGNED);
    QCOMPARE(stationCell(0, 1), SLOT_PORT_UND);
    QCOMPARE(g_slot_station_card_type[1], STATION_CARD_8_ASTU);
    QCOMPARE(stationCell(0, 2), 1);
    QCOMPARE(stationCell(7, 2), 8);
    QCOMPARE(s.text(IDC_SLOT_STATION_CARD), QString("Unassigned"));
    QCOMPARE(s.text(stationFirstId(0)), QString("UND"));
    const auto held = qx::sim::storedDatabase(s.simulator()->store(), MODEL_QX2000, REGION_US);
    QCOMPARE(held->g_slot_station_card_type[0], STATION_CARD_UNASSIGNED);
    QCOMPARE(held->g_slot_station_port[0][0], SLOT_PORT_UND);
    QCOMPARE(held->g_slot_station_card_type[1], STATION_CARD_8_ASTU);
    QCOMPARE(held->g_slot_station_port[0][1], 1);
  }

  // Voice-mail cards reported in slots 1 and 3: Init gives both the ports from 201, and each
  // page is then edited and stored, the ports they share reported, and sent.
  void voiceMailCardsInSlotsOneAndThreeStayStorableAfterAnOnlineInit() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000,
                       reportingCards({CARD_VANDRELUX_8_PORT, 0, CARD_VANDRELUX_4_PORT})));
    QVERIFY(s.show(slotPlace(1)) != nullptr);
    QVERIFY(initAnsweredYes(s));
    QCOMPARE(stationCell(7, 1), 208);
    QCOMPARE(stationCell(0, 3), 201);
    const QStringList reported{
        "Duplicates have been found between Slot   1 Extension   1 and Slot   3 Extension   1"};
    const auto takeOut = [&s](int circuit) {
      ScriptedUi ui;
      s.type(stationFirstId(circuit - 1), "UND");
      QVERIFY(runFocusedFieldCheck(s.page()->window()));
      QCOMPARE(ui.texts(), QStringList{});
    };

    takeOut(8);  // slot 1's port 208
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY2(s.show(slotPlace(3)) != nullptr, "slot 1's page is let go");
      QCOMPARE(ui.texts(), reported);
    }
    QCOMPARE(stationCell(7, 1), SLOT_PORT_UND);
    QCOMPARE(stationCell(6, 1), 207);

    takeOut(4);  // slot 3's port 204
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(s.send());
      QCOMPARE(ui.texts(), reported);
    }
    QCOMPARE(stationCell(3, 3), SLOT_PORT_UND);
    const auto held = qx::sim::storedDatabase(s.simulator()->store(), MODEL_QX2000, REGION_US);
    QCOMPARE(held->g_slot_station_card_type[0], STATION_CARD_VANDRELUX_8_PORT);
    QCOMPARE(held->g_slot_station_port[6][0], 207);
    QCOMPARE(held->g_slot_station_port[7][0], SLOT_PORT_UND);
    QCOMPARE(held->g_slot_station_card_type[2], STATION_CARD_VANDRELUX_4_PORT);
    QCOMPARE(held->g_slot_station_port[2][2], 203);
    QCOMPARE(held->g_slot_station_port[3][2], SLOT_PORT_UND);
  }

  // Offline, Init lays out the factory slots and marks the page's own slot: its station side,
  // and its trunk side where the slot has one.
  void anOfflineInitMarksThePagesSlot_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("flags");
    QTest::addRow("slot 1") << 1 << "100";
    QTest::addRow("slot 3") << 3 << "110";
  }
  void anOfflineInitMarksThePagesSlot() {
    QFETCH(int, slot);
    QFETCH(QString, flags);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(slotPlace(slot)) != nullptr);
    clearSlotFlags();
    QVERIFY(initAnsweredYes(s));
    QCOMPARE(g_slot_station_card_type[0], STATION_CARD_16_DSTU);
    QCOMPARE(stationCell(15, 1), 16);
    for (int other = 1; other <= 8; ++other)
      QCOMPARE(flagsOf(other), other == slot ? flags : QString("000"));
  }
};

QTEST_MAIN(TestSlotCommands)
#include "tst_slot_commands.moc"
