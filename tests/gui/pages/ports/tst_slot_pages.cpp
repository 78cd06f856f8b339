// The QX2000 slot pages through the workspace's Ports sheet: the status texts, the enabling by
// card and channel count, what the user's edits raise (and that showing raises nothing), and the
// slot's numbers coming in from a data file and from the simulated system.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <memory>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/programs/program_def.h"
#include "core/programs/system_programs.h"
#include "core/rules/ports/slot_commit.h"
#include "core/rules/ports/slot_duplicates.h"
#include "core/session/session_control.h"
#include "gui/framework/focus_check.h"
#include "gui/pages/ports/slot_page.h"
#include "sim/sim_database.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::session::SessionMode;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

struct SlotCase {
  int slot;
  bool trunks;
};
constexpr SlotCase kSlots[] = {{1, false}, {2, true}, {3, true}, {4, true},
                               {5, true},  {6, true}, {7, true}, {8, true}};

PagePlace slotPlace(int slot) {
  return {GROUP_PORTS, 0, "SystemHardwareConfigSlot" + std::to_string(slot) + "PPage"};
}
std::size_t col(int slot) { return static_cast<std::size_t>(slot - 1); }

// Any slot page other than `slot`'s, to leave it and come back.
int otherSlot(int slot) { return slot == 1 ? 2 : 1; }

void clearSlotFlags() {
  g_slot_station_modified.fill(0);
  g_slot_trunk_modified.fill(0);
  g_slot_t1e1_modified.fill(0);
}

// Slot s's three flags as "station trunk t1e1", the others as "-" when all clear.
QString slotFlags() {
  QStringList out;
  for (std::size_t c = 0; c < SLOT_COUNT; ++c)
    out << QStringLiteral("%1%2%3")
               .arg(g_slot_station_modified[c].load())
               .arg(g_slot_trunk_modified[c].load())
               .arg(g_slot_t1e1_modified[c].load());
  return out.join(' ');
}
QString onlyFlags(int slot, const char* flags) {
  QStringList out;
  for (int s = 1; s <= static_cast<int>(SLOT_COUNT); ++s)
    out << (s == slot ? QString::fromLatin1(flags) : QStringLiteral("000"));
  return out.join(' ');
}

QString label(PageSessionFixture& s, int id) {
  auto* l = s.control<QLabel>(id);
  return l != nullptr ? l->text() : QStringLiteral("<none>");
}
bool shown(PageSessionFixture& s, int id) {
  QWidget* w = s.control(id);
  return w != nullptr && w->isVisibleTo(s.page()->window());
}
bool enabled(PageSessionFixture& s, int id) {
  QWidget* w = s.control(id);
  return w != nullptr && w->isEnabled();
}

// "1-16" style lists of the enabled edits among `count` of `idOf`.
QString enabledRuns(PageSessionFixture& s, int (*idOf)(int), int count) {
  QStringList runs;
  int start = -1;
  for (int k = 0; k <= count; ++k) {
    const bool on = k < count && enabled(s, idOf(k));
    if (on && start < 0) start = k;
    if (!on && start >= 0) {
      runs << (start == k - 1 ? QString::number(k) : QStringLiteral("%1-%2").arg(start + 1).arg(k));
      start = -1;
    }
  }
  return runs.isEmpty() ? QStringLiteral("none") : runs.join(',');
}

constexpr int kSwap = 1010;

// Types into a field and leaves it, as a click elsewhere does; the boxes its check raised.
QStringList typeAndLeave(PageSessionFixture& s, int id, const QString& text) {
  ScriptedUi ui;
  ui.answerOkBoxes();
  s.type(id, text);
  runFocusedFieldCheck(s.page()->window());
  s.control<QComboBox>(IDC_SLOT_STATION_CARD)->setFocus();
  return ui.texts();
}

// The commit Save and Send run; the boxes it raised.
QStringList commit(PageSessionFixture& s, bool& stored) {
  ScriptedUi ui;
  ui.answerOkBoxes();
  stored = s.workspace().commitShownGroup();
  return ui.texts();
}

// Swap of the shown slot with `partner`, through the Swap button and dialog 802.
QStringList swapWith(PageSessionFixture& s, int partner, bool stations, bool trunks) {
  ScriptedUi ui;
  ui.answerOkBoxes();
  ui.onDialog([=](QDialog& d) {
    findControl<QLineEdit>(&d, 5073)->setText(QString::number(partner));
    findControl<QCheckBox>(&d, 1035)->setChecked(stations);
    findControl<QCheckBox>(&d, 1036)->setChecked(trunks);
    QVERIFY(qx::test::clickControl(&d, IDOK));
  });
  s.dlg().OnCommand(kSwap);
  return ui.texts();
}

// Every slot a 4 ASTU on numbers 10s + 1 to 10s + 4 and, from slot 2 on, an E1 on trunks
// 8s - 7 to 8s (stored).
// everySlotFilled()'s T1/E1 values of slot n (1-8): channels, clock, loopback, line build-out,
// ESF/CRC-4, B8ZS/HDB3; no two slots share a value where the setting has room for eight.
std::array<int, 6> t1e1Of(int n) {
  return {20 + n,     n % 2 == 0 ? T1E1_CLOCK_MASTER : T1E1_CLOCK_SLAVE, (n - 1) % 6, n - 1, n % 2,
          (n + 1) % 2};
}

void everySlotFilled() {
  for (std::size_t c = 0; c < SLOT_COUNT; ++c) {
    const int n = static_cast<int>(c) + 1;
    g_slot_station_card_type[c] = STATION_CARD_4_ASTU;
    g_slot_station_card_code[c] = CARD_4_ASTU;
    for (std::size_t r = 0; r < STATION_SLOT_ROWS; ++r)
      g_slot_station_port[r][c] = r < 4 ? 10 * n + static_cast<int>(r) + 1 : SLOT_PORT_UND;
    const bool trunks = c > 0;
    g_slot_trunk_card_type[c] = trunks ? TRUNK_CARD_E1 : TRUNK_CARD_UNASSIGNED;
    g_slot_trunk_card_code[c] = trunks ? CARD_E1 : CARD_NONE;
    for (std::size_t r = 0; r < TRUNK_SLOT_ROWS; ++r)
      g_slot_trunk_port[r][c] = trunks && r < 8 ? 8 * n - 7 + static_cast<int>(r) : SLOT_PORT_UND;
    // Each slot's T1/E1 values differ from every other slot's in all six settings.
    const std::array<int, 6> t1e1 = t1e1Of(n);
    g_slot_t1e1_channels[c] = t1e1[0];
    g_slot_t1e1_clock[c] = t1e1[1];
    g_slot_t1e1_loopback[c] = t1e1[2];
    g_slot_t1e1_line_build_out[c] = t1e1[3];
    g_slot_t1e1_esf_crc4[c] = t1e1[4];
    g_slot_t1e1_b8zs_hdb3[c] = t1e1[5];
  }
  RewritePortUsed(g_database);
}

// The six T1/E1 values of a slot as the tables hold them.
std::array<int, 6> t1e1Held(int slot) {
  const auto c = col(slot);
  return {g_slot_t1e1_channels[c],       g_slot_t1e1_clock[c],    g_slot_t1e1_loopback[c],
          g_slot_t1e1_line_build_out[c], g_slot_t1e1_esf_crc4[c], g_slot_t1e1_b8zs_hdb3[c]};
}

// Rows "slot" and `second` for every ordered pair of two different slots.
void everyPairOfSlots(const char* second) {
  QTest::addColumn<int>("slot");
  QTest::addColumn<int>(second);
  for (int slot = 1; slot <= 8; ++slot)
    for (int other = 1; other <= 8; ++other)
      if (other != slot) QTest::addRow("%d and %d", slot, other) << slot << other;
}

}  // namespace

class TestSlotPages : public QObject {
  Q_OBJECT
 private slots:
  void statusTexts_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("offline");
    QTest::addColumn<bool>("unavailable");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("firmware");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("texts");  // card | firmware | status
    QTest::addColumn<bool>("refresh");
    for (const SlotCase& sc : kSlots) {
      const int s = sc.slot;
      QTest::addRow("slot %d offline", s)
          << s << true << false << 0x94 << 0x35 << 0 << "||Offline" << false;
      QTest::addRow("slot %d unavailable with a card", s)
          << s << false << true << 0x94 << 0x35 << 0 << "||Unavailable" << false;
      QTest::addRow("slot %d E1", s)
          << s << false << false << 0x94 << 0x35 << 0 << "E1|3.5|Installed" << true;
      QTest::addRow("slot %d none", s) << s << false << false << 0 << 0x35 << 0 << "None||" << true;
      QTest::addRow("slot %d 1.10 not installed", s)
          << s << false << false << 0x24 << 0x1A << 255 << "16 ASTU|1.10|Not Installed" << true;
      QTest::addRow("slot %d 10.5, status without text", s)
          << s << false << false << 0xB4 << 0xA5 << 7 << "Vandrelux 8 Port|10.5|" << true;
      QTest::addRow("slot %d code 99 before any text", s)
          << s << false << false << 99 << 0x00 << 0 << "|0.0|Installed" << true;
    }
  }
  void statusTexts() {
    QFETCH(int, slot);
    QFETCH(bool, offline);
    QFETCH(bool, unavailable);
    QFETCH(int, code);
    QFETCH(int, firmware);
    QFETCH(int, status);
    QFETCH(QString, texts);
    QFETCH(bool, refresh);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    qx::test::startSession(offline ? SessionMode::Offline : SessionMode::Local);
    g_slot_status_unavailable = unavailable ? 1 : 0;
    g_slot_reported_card_code[col(slot)] = code;
    g_slot_reported_firmware[col(slot)] = firmware;
    g_slot_reported_status[col(slot)] = status;
    QVERIFY(s.show(slotPlace(slot)) != nullptr);
    QCOMPARE(QStringList({label(s, 1407), label(s, 1408), label(s, 1409)}).join('|'), texts);
    QCOMPARE(shown(s, IDC_SLOT_REFRESH), refresh);
    qx::test::startSession(SessionMode::Offline);
  }

  // A code without a text keeps what the page showed; the other two texts are built anew.
  void unknownCodeKeepsTheCardText() {
    for (const SlotCase& sc : kSlots) {
      PageSessionFixture s;
      QVERIFY(s.fileNew(MODEL_QX2000));
      qx::test::startSession(SessionMode::Local);
      g_slot_reported_card_code[col(sc.slot)] = 0x94;
      QVERIFY(s.show(slotPlace(sc.slot)) != nullptr);
      QCOMPARE(label(s, 1407), QString("E1"));
      QVERIFY(s.show(slotPlace(otherSlot(sc.slot))) != nullptr);
      g_slot_reported_card_code[col(sc.slot)] = 99;
      g_slot_reported_firmware[col(sc.slot)] = 0x1A;
      QVERIFY(s.show(slotPlace(sc.slot)) != nullptr);
      QCOMPARE(label(s, 1407), QString("E1"));
      QCOMPARE(label(s, 1408), QString("1.10"));
      qx::test::startSession(SessionMode::Offline);
    }
  }

  void enablingByCard_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("stationCard");
    QTest::addColumn<int>("trunkCard");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("trunks");
    QTest::addColumn<bool>("t1e1");
    for (const SlotCase& sc : kSlots) {
      const int s = sc.slot;
      const char* none = "none";
      QTest::addRow("slot %d unassigned", s) << s << 0 << 0 << 0 << none << none << none << false;
      QTest::addRow("slot %d 16 DSTU", s) << s << 1 << 0 << 0 << "1-16"
                                          << "1-16" << none << false;
      QTest::addRow("slot %d 4 ASTU", s) << s << 2 << 0 << 0 << "1-4" << none << none << false;
      QTest::addRow("slot %d 16 ASTU", s) << s << 4 << 0 << 0 << "1-16" << none << none << false;
      QTest::addRow("slot %d Vandrelux 8 Port", s)
          << s << 6 << 0 << 0 << "1-8" << none << none << false;
      // Slot 1's trunk side stays disabled and hidden whatever its table holds.
      const char* t = sc.trunks ? "1-8" : none;
      QTest::addRow("slot %d 8 ATRU", s) << s << 0 << 2 << 0 << none << none << t << false;
      const struct {
        int card;
        int channels;
        const char* runs;
      } lines[] = {{3, 0, "1-24"}, {3, 10, "1-10"}, {3, 28, "1-24"}, {3, 23, "1-23"},
                   {4, 0, "1-30"}, {4, 29, "1-29"}, {4, 30, "1-30"}, {4, 1, "1"}};
      for (const auto& l : lines)
        QTest::addRow("slot %d %s channels %d", s, l.card == 3 ? "T1" : "E1", l.channels)
            << s << 0 << l.card << l.channels << none << none << (sc.trunks ? l.runs : none)
            << sc.trunks;
    }
  }
  void enablingByCard() {
    QFETCH(int, slot);
    QFETCH(int, stationCard);
    QFETCH(int, trunkCard);
    QFETCH(int, channels);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, trunks);
    QFETCH(bool, t1e1);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_slot_station_card_type[col(slot)] = stationCard;
    g_slot_trunk_card_type[col(slot)] = trunkCard;
    g_slot_t1e1_channels[col(slot)] = channels;
    QVERIFY(s.show(slotPlace(slot)) != nullptr);
    QCOMPARE(enabledRuns(s, stationFirstId, 16), first);
    QCOMPARE(enabledRuns(s, stationSecondId, 16), second);
    QCOMPARE(enabledRuns(s, trunkPortId, 30), trunks);
    for (int id :
         {IDC_T1E1_GROUP, IDC_T1E1_CHANNELS, IDC_T1E1_CLOCK, IDC_T1E1_LOOPBACK,
          IDC_T1E1_LINE_BUILD_OUT, IDC_T1E1_ESF_CRC4, IDC_T1E1_B8ZS_HDB3, IDC_T1E1_CHANNELS_LABEL,
          IDC_T1E1_CLOCK_LABEL, IDC_T1E1_LOOPBACK_LABEL, IDC_T1E1_LINE_BUILD_OUT_LABEL})
      QVERIFY2(shown(s, id) == t1e1, qPrintable(QString::number(id)));
    QCOMPARE(enabled(s, IDC_T1E1_CHANNELS), t1e1);
    QCOMPARE(enabled(s, IDC_T1E1_CLOCK), t1e1);
    QCOMPARE(s.page()->window()->window()->focusWidget(), s.control(IDC_SLOT_STATION_CARD));
  }

  // Slot 1 holds station cards only: no trunk control shows, whatever the tables say.
  void slotOneShowsNoTrunkSide() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_slot_trunk_card_type[0] = TRUNK_CARD_E1;
    g_slot_trunk_port[0][0] = 5;
    QVERIFY(s.show(slotPlace(1)) != nullptr);
    for (int k = 0; k < 30; ++k) QVERIFY(!shown(s, trunkPortId(k)) && !enabled(s, trunkPortId(k)));
    for (int id : {IDC_SLOT_TRUNK_CARD, IDC_SLOT_TRUNK_SWAP, IDC_SLOT_STATION_SWAP, IDC_T1E1_GROUP,
                   IDC_T1E1_CHANNELS, IDC_T1E1_CLOCK})
      QVERIFY2(!shown(s, id), qPrintable(QString::number(id)));
  }

  // Showing the pages raises nothing; a user's edit raises its own program's flag of its slot.
  void onlyUserEditsRaiseTheSlotFlags() {
    for (const SlotCase& sc : kSlots) {
      PageSessionFixture s;
      QVERIFY(s.fileNew(MODEL_QX2000));
      clearSlotFlags();
      g_slot_trunk_card_type[col(sc.slot)] = TRUNK_CARD_E1;
      QVERIFY(s.show(slotPlace(otherSlot(sc.slot))) != nullptr);
      auto* page = s.show<SlotPageBase>(slotPlace(sc.slot));
      QVERIFY(page != nullptr);
      QCOMPARE(slotFlags(), onlyFlags(sc.slot, "000"));

      QVERIFY(s.show(slotPlace(otherSlot(sc.slot))) != nullptr);
      g_slot_station_card_type[col(sc.slot)] = STATION_CARD_16_DSTU;
      QVERIFY(s.show(slotPlace(sc.slot)) != nullptr);
      QCOMPARE(slotFlags(), onlyFlags(sc.slot, "000"));
      s.type(stationFirstId(9), "40");  // circuit 10 is edit 1068
      page->UpdateData(true);
      QCOMPARE(page->workingCopy().station[9], std::string("40"));
      QCOMPARE(page->workingCopy().station[10],
               PortText::of(g_slot_station_port[10][col(sc.slot)]));
      QCOMPARE(slotFlags(), onlyFlags(sc.slot, "100"));
      if (!sc.trunks) continue;

      clearSlotFlags();
      s.type(trunkPortId(16), "7");  // edit 1124
      QCOMPARE(slotFlags(), onlyFlags(sc.slot, "010"));
      clearSlotFlags();
      s.pick(IDC_T1E1_CLOCK, 1);
      QCOMPARE(slotFlags(), onlyFlags(sc.slot, "001"));
      clearSlotFlags();
      s.click(IDC_T1E1_ESF_CRC4);
      QCOMPARE(slotFlags(), onlyFlags(sc.slot, "001"));
      clearSlotFlags();
      s.type(IDC_T1E1_CHANNELS, "12");
      QCOMPARE(slotFlags(), onlyFlags(sc.slot, "111"));
      QCOMPARE(enabledRuns(s, trunkPortId, 30), QString("1-12"));
    }
  }

  // Undo drops what the edits raised and shows the tables again; stored flags stay.
  void undoTakesBackTheEditsAndTheirFlags() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    clearSlotFlags();
    g_slot_trunk_modified[2] = 1;  // stored earlier, waiting to be sent
    g_slot_trunk_card_type[2] = TRUNK_CARD_E1;
    QVERIFY(s.show(slotPlace(3)) != nullptr);
    s.type(trunkPortId(0), "9");
    s.type(IDC_T1E1_CHANNELS, "4");
    QCOMPARE(slotFlags(), onlyFlags(3, "111"));
    s.workspace().OnUndo();
    QCOMPARE(slotFlags(), onlyFlags(3, "010"));
    QCOMPARE(s.text(trunkPortId(0)), QString("UND"));
    QCOMPARE(s.text(IDC_T1E1_CHANNELS), QString("0"));
    QCOMPARE(enabledRuns(s, trunkPortId, 30), QString("1-30"));
  }

  // Channels out of range or no integer: the exchange says so, the rule follows the member.
  void channelsMessages() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_slot_trunk_card_type[1] = TRUNK_CARD_E1;
    g_slot_t1e1_channels[1] = 12;
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    QCOMPARE(enabledRuns(s, trunkPortId, 30), QString("1-12"));
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      auto* edit = s.control<QLineEdit>(IDC_T1E1_CHANNELS);
      edit->setFocus();
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
      QCOMPARE(ui.texts(), QStringList{"Please enter an integer."});
      QCOMPARE(enabledRuns(s, trunkPortId, 30), QString("1-12"));
      ui.clear();
      PageSessionFixture::typeKeys(edit, "31");
      QCOMPARE(ui.texts(), QStringList{"Please enter an integer between 0 and 30."});
      QCOMPARE(enabledRuns(s, trunkPortId, 30), QString("1-30"));
    }
    QCOMPARE(slotFlags(), onlyFlags(2, "111"));
  }

  // A Channels count outside 0 to 30 stops Swap's OK with its message: nothing is exchanged.
  void channelsOutOfRangeStopTheSwapWithTheirMessage() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    everySlotFilled();
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      s.type(IDC_T1E1_CHANNELS, "31");
    }
    const SystemDatabase before = g_database;
    QCOMPARE(swapWith(s, 3, true, true), QStringList{"Please enter an integer between 0 and 30."});
    QVERIFY(g_database == before);
    QCOMPARE(s.text(stationFirstId(0)), QString("21"));
    QCOMPARE(s.page()->window()->focusWidget(), s.control(IDC_T1E1_CHANNELS));
  }

  // After a swap or Init under a set 9904 flag the page shows the tables, not stale settings.
  void t1e1ReloadedUnderASetFlag() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_slot_trunk_card_type[1] = TRUNK_CARD_T1;
    g_slot_t1e1_channels[1] = 12;
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    s.pick(IDC_T1E1_LOOPBACK, 3);
    QCOMPARE(g_slot_t1e1_modified[1].load(), 1);
    g_slot_t1e1_channels[1] = 20;
    g_slot_t1e1_loopback[1] = T1E1_LOOPBACK_PCM;
    g_slot_t1e1_esf_crc4[1] = 0;
    dynamic_cast<SlotPageBase*>(s.page())->OnSetActive();
    QCOMPARE(s.text(IDC_T1E1_CHANNELS), QString("20"));
    QCOMPARE(s.currentIndex(IDC_T1E1_LOOPBACK), int(T1E1_LOOPBACK_PCM));
    QVERIFY(!s.isChecked(IDC_T1E1_ESF_CRC4));
    QCOMPARE(enabledRuns(s, trunkPortId, 30), QString("1-20"));
  }

  // Inbound proof: a data file's slot 2 shows on the page.
  void aDataFilesSlotShows() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_slot_station_card_type[1] = STATION_CARD_8_ASTU;
    for (std::size_t r = 0; r < 8; ++r) g_slot_station_port[r][1] = static_cast<int>(17 + r);
    g_slot_trunk_card_type[1] = TRUNK_CARD_4_ATRU;
    for (std::size_t r = 0; r < 4; ++r) g_slot_trunk_port[r][1] = static_cast<int>(33 + r);
    QVERIFY(s.show(slotPlace(1)) != nullptr);
    QVERIFY(s.save());
    g_slot_station_card_type[1] = STATION_CARD_UNASSIGNED;
    for (std::size_t r = 0; r < 8; ++r) g_slot_station_port[r][1] = SLOT_PORT_UND;
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    QVERIFY(s.reopen());
    QCOMPARE(s.currentIndex(IDC_SLOT_STATION_CARD), int(STATION_CARD_8_ASTU));
    for (int k = 0; k < 8; ++k) QCOMPARE(s.text(stationFirstId(k)), QString::number(17 + k));
    QCOMPARE(s.text(stationFirstId(8)), QString("UND"));
    QCOMPARE(enabledRuns(s, stationFirstId, 16), QString("1-8"));
    QCOMPARE(s.text(IDC_SLOT_TRUNK_CARD), QString("4 ATRU/Loop"));
    QCOMPARE(s.text(trunkPortId(3)), QString("36"));
    QCOMPARE(label(s, 1409), QString("Offline"));
  }

  // A card chosen numbers its circuits at once from what no other circuit holds; the first
  // numbers the page shows count too.
  void aCardChoiceRenumbersAtOnce() {
    for (const SlotCase& sc : kSlots) {
      if (!sc.trunks) continue;
      PageSessionFixture s;
      QVERIFY(s.fileNew(MODEL_QX2000));  // slot 1: 16 DSTU on 1-16
      clearSlotFlags();
      QVERIFY(s.show(slotPlace(sc.slot)) != nullptr);
      s.pick(IDC_SLOT_STATION_CARD, STATION_CARD_8_ASTU);
      for (int k = 0; k < 8; ++k) QCOMPARE(s.text(stationFirstId(k)), QString::number(17 + k));
      QCOMPARE(s.text(stationFirstId(8)), QString("UND"));
      QCOMPARE(enabledRuns(s, stationFirstId, 16), QString("1-8"));
      QCOMPARE(slotFlags(), onlyFlags(sc.slot, "100"));
      s.pick(IDC_SLOT_STATION_CARD, STATION_CARD_16_DSTU);
      for (int k = 0; k < 16; ++k) QCOMPARE(s.text(stationFirstId(k)), QString::number(17 + k));
      QCOMPARE(enabledRuns(s, stationSecondId, 16), QString("1-16"));

      clearSlotFlags();
      s.pick(IDC_SLOT_TRUNK_CARD, TRUNK_CARD_T1);
      QCOMPARE(s.text(trunkPortId(0)), QString("1"));
      QCOMPARE(s.text(trunkPortId(23)), QString("24"));
      QCOMPARE(s.text(trunkPortId(24)), QString("UND"));
      QVERIFY(shown(s, IDC_T1E1_GROUP));
      QCOMPARE(s.text(IDC_T1E1_CHANNELS), QString("0"));
      QCOMPARE(enabledRuns(s, trunkPortId, 30), QString("1-24"));
      QCOMPARE(slotFlags(), onlyFlags(sc.slot, "010"));
      s.pick(IDC_SLOT_TRUNK_CARD, TRUNK_CARD_8_ATRU);
      QVERIFY(!shown(s, IDC_T1E1_GROUP));
      QCOMPARE(enabledRuns(s, trunkPortId, 30), QString("1-8"));
    }
  }

  // Every window of sixteen holds one used number: a 16-port card takes two runs of eight.
  void sixteenPortsInTwoRunsOfEight() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    for (std::size_t r = 0; r < 32; ++r) g_slot_station_port[r][0] = SLOT_PORT_UND;
    for (std::size_t r = 0; r < 8; ++r) g_slot_station_port[r][0] = static_cast<int>(1 + 16 * r);
    g_slot_station_card_type[0] = STATION_CARD_8_ASTU;
    QVERIFY(s.show(slotPlace(3)) != nullptr);
    s.pick(IDC_SLOT_STATION_CARD, STATION_CARD_16_DSTU);
    for (int k = 0; k < 8; ++k) QCOMPARE(s.text(stationFirstId(k)), QString::number(9 + k));
    for (int k = 8; k < 16; ++k) QCOMPARE(s.text(stationFirstId(k)), QString::number(17 + k));
  }

  // The pool is derived: showing a slot frees nothing, also when the numbers the page showed
  // last have gone to another slot meanwhile (a swap, Init or Auto-ID).
  void showingFreesNothing() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_slot_station_card_type[3] = STATION_CARD_16_DSTU;
    for (std::size_t r = 0; r < 16; ++r) g_slot_station_port[r][3] = static_cast<int>(40 + r);
    RewritePortUsed(g_database);
    QVERIFY(s.show(slotPlace(4)) != nullptr);
    QCOMPARE(s.text(stationFirstId(15)), QString("55"));
    QVERIFY(s.show(slotPlace(1)) != nullptr);
    g_slot_station_card_type[3] = STATION_CARD_4_ASTU;
    g_slot_station_card_type[4] = STATION_CARD_16_ASTU;
    for (std::size_t r = 4; r < 16; ++r) {
      g_slot_station_port[r - 4][4] = static_cast<int>(40 + r);
      g_slot_station_port[r][3] = SLOT_PORT_UND;
    }
    RewritePortUsed(g_database);
    const auto stations = g_station_port_used;
    const auto trunks = g_trunk_port_used;
    for (const SlotCase& sc : kSlots) QVERIFY(s.show(slotPlace(sc.slot)) != nullptr);
    QVERIFY(s.show(slotPlace(4)) != nullptr);
    QCOMPARE(s.text(stationFirstId(4)), QString("UND"));
    QVERIFY(g_station_port_used == stations);
    QVERIFY(g_trunk_port_used == trunks);
  }

  // One voice-mail card in the system: a second is refused and the slot goes back to none.
  void aSecondVoiceMailCardIsRefused() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_slot_station_card_type[1] = STATION_CARD_VANDRELUX_8_PORT;
    QVERIFY(s.show(slotPlace(1)) != nullptr);
    ScriptedUi ui;
    ui.answerOkBoxes();
    auto* list = s.control<QComboBox>(IDC_SLOT_STATION_CARD);
    list->setCurrentIndex(STATION_CARD_16_ASTU);  // the next key chooses the voice-mail card
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(ui.texts(), QStringList{QString::fromLatin1(kVoiceMailCardTaken)});
    QCOMPARE(s.currentIndex(IDC_SLOT_STATION_CARD), int(STATION_CARD_UNASSIGNED));
    QCOMPARE(enabledRuns(s, stationFirstId, 16), QString("none"));
  }

  // Inbound proof online: what the simulated system holds and reports for slot 2 shows.
  void theSystemsSlotShowsOnline() {
    PageSessionFixture s;
    const auto prepare = [](qx::sim::ProgramStore& store) {
      auto db = qx::sim::factoryDatabase(MODEL_QX2000, REGION_US);
      db->g_slot_station_card_type[1] = STATION_CARD_8_ASTU;
      for (std::size_t r = 0; r < 8; ++r) db->g_slot_station_port[r][1] = static_cast<int>(17 + r);
      db->g_slot_trunk_card_type[1] = TRUNK_CARD_E1;
      for (std::size_t r = 0; r < 30; ++r) db->g_slot_trunk_port[r][1] = static_cast<int>(1 + r);
      db->g_slot_t1e1_channels[1] = 20;
      qx::sim::storeDatabase(*db, MODEL_QX2000, store);
      db->g_slot_reported_card_code[1] = CARD_E1;
      db->g_slot_reported_firmware[1] = 0x35;
      db->g_slot_reported_status[1] = SLOT_STATUS_INSTALLED;
      const auto* def = qx::programs::systemProgramDef(9900, MODEL_QX2000);
      QVERIFY(def != nullptr);
      const auto call = qx::programs::buildWriteCall(*def, *db, qx::programs::allGroups(8));
      for (const auto& frame : call.frames) store.put(9900, frame.index, frame.items);
    };
    QVERIFY(s.goOnline(MODEL_QX2000, prepare));
    clearSlotFlags();
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    QCOMPARE(QStringList({label(s, 1407), label(s, 1408), label(s, 1409)}).join('|'),
             QString("E1|3.5|Installed"));
    QVERIFY(shown(s, IDC_SLOT_REFRESH));
    QCOMPARE(s.text(IDC_SLOT_STATION_CARD), QString("8 ASTU"));
    for (int k = 0; k < 8; ++k) QCOMPARE(s.text(stationFirstId(k)), QString::number(17 + k));
    QCOMPARE(s.text(IDC_SLOT_TRUNK_CARD), QString("E1"));
    QCOMPARE(s.text(trunkPortId(29)), QString("30"));
    QCOMPARE(enabledRuns(s, trunkPortId, 30), QString("1-20"));
    QCOMPARE(slotFlags(), onlyFlags(2, "000"));
  }

  // Each slot's field check looks at every other column.
  void theFieldCheckLooksAtEveryOtherColumn_data() { everyPairOfSlots("other"); }
  void theFieldCheckLooksAtEveryOtherColumn() {
    QFETCH(int, slot);
    QFETCH(int, other);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    everySlotFilled();
    QVERIFY(s.show(slotPlace(slot)) != nullptr);
    const QString held = QString::number(10 * other + 3);
    QCOMPARE(typeAndLeave(s, stationFirstId(0), held),
             QStringList{QString::fromLatin1(kPortAlreadyUsed)});
    QCOMPARE(s.text(stationFirstId(0)), QString("UND"));
    QVERIFY(typeAndLeave(s, stationFirstId(1), "99").isEmpty());
  }

  // Stored numbers the field check would refuse (one slot 1 holds too, one outside the range),
  // passed through without a key: no word, no flag, and leaving the slot writes nothing.
  void storedNumbersPassedThroughStandAsTheyAre() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    everySlotFilled();
    g_slot_station_port[0][col(2)] = g_slot_station_port[0][col(1)];
    g_slot_station_port[1][col(2)] = 0;
    g_slot_trunk_port[0][col(2)] = 0;
    RewritePortUsed(g_database);
    clearSlotFlags();
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    const auto before = std::make_unique<SystemDatabase>(g_database);
    ScriptedUi ui;
    for (int id : {stationFirstId(0), stationFirstId(1), trunkPortId(0)}) {
      s.control(id)->setFocus();
      QVERIFY(runFocusedFieldCheck(s.page()->window()));
    }
    s.control<QComboBox>(IDC_SLOT_STATION_CARD)->setFocus();
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(s.text(stationFirstId(0)), QString("11"));
    QCOMPARE(s.text(stationFirstId(1)), QString("0"));
    QCOMPARE(slotFlags(), onlyFlags(2, "000"));
    QVERIFY(s.show(slotPlace(3)) != nullptr);
    QVERIFY(g_database == *before);
  }

  // A pair between two other slots is reported and does not block the shown slot's commit;
  // the message names the cells by row, a second number as "Sec. Extension".
  void aDuplicateElsewhereIsReportedWithoutBlocking_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("firstCell");  // positions from 1: column * 32 + row + 1
    QTest::addColumn<int>("secondCell");
    QTest::addColumn<QString>("message");
    const QString head = QStringLiteral("Duplicates have been found between ");
    for (int slot = 1; slot <= 8; ++slot) {
      if (slot != 1 && slot != 6)
        QTest::addRow("slot %d, 3 and 181", slot)
            << slot << 3 << 181 << head + "Slot   1 Extension   3 and Slot   6 Sec. Extension   5";
      if (slot != 6)
        QTest::addRow("slot %d, 161 and 177", slot)
            << slot << 161 << 177
            << head + "Slot   6 Extension   1 and Slot   6 Sec. Extension   1";
    }
  }
  void aDuplicateElsewhereIsReportedWithoutBlocking() {
    QFETCH(int, slot);
    QFETCH(int, firstCell);
    QFETCH(int, secondCell);
    QFETCH(QString, message);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    everySlotFilled();
    for (int cell : {firstCell, secondCell})
      g_slot_station_port[static_cast<std::size_t>((cell - 1) % 32)]
                         [static_cast<std::size_t>((cell - 1) / 32)] = 120;
    QVERIFY(s.show(slotPlace(slot)) != nullptr);
    QVERIFY(typeAndLeave(s, stationFirstId(1), "99").isEmpty());
    bool stored = false;
    QCOMPARE(commit(s, stored), QStringList{message});
    QVERIFY(stored);
    QCOMPARE(g_slot_station_port[1][col(slot)], 99);
  }

  // A station swap with each partner exchanges the two columns and marks those two slots only.
  void aSwapWithEachPartner_data() { everyPairOfSlots("partner"); }
  void aSwapWithEachPartner() {
    QFETCH(int, slot);
    QFETCH(int, partner);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    everySlotFilled();
    QVERIFY(s.show(slotPlace(slot)) != nullptr);
    clearSlotFlags();
    QVERIFY(swapWith(s, partner, true, false).isEmpty());
    QCOMPARE(g_slot_station_port[0][col(slot)], 10 * partner + 1);
    QCOMPARE(g_slot_station_port[3][col(partner)], 10 * slot + 4);
    QCOMPARE(s.text(stationFirstId(0)), QString::number(10 * partner + 1));
    for (int other = 1; other <= 8; ++other) {
      const bool swapped = other == slot || other == partner;
      QVERIFY2(swapped == (g_slot_station_modified[col(other)].load() == 1),
               qPrintable(QString::number(other)));
      if (!swapped) QCOMPARE(g_slot_station_port[0][col(other)], 10 * other + 1);
    }
  }

  // A swap of the trunks takes the six T1/E1 values along; after it the Channels field still
  // raises its own slot's flags only.
  void channelsRaiseOnlyTheirSlotAfterASwap_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("partner");
    QTest::addRow("3 with 5") << 3 << 5;
    QTest::addRow("8 with 3") << 8 << 3;
    QTest::addRow("7 with 2") << 7 << 2;
    QTest::addRow("4 with 7") << 4 << 7;
  }
  void channelsRaiseOnlyTheirSlotAfterASwap() {
    QFETCH(int, slot);
    QFETCH(int, partner);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    everySlotFilled();
    QVERIFY(s.show(slotPlace(slot)) != nullptr);
    QVERIFY(swapWith(s, partner, true, true).isEmpty());
    QCOMPARE(t1e1Held(slot), t1e1Of(partner));
    QCOMPARE(t1e1Held(partner), t1e1Of(slot));
    QCOMPARE(s.text(IDC_T1E1_CHANNELS), QString::number(t1e1Of(partner)[0]));
    clearSlotFlags();
    s.type(IDC_T1E1_CHANNELS, "6");
    QCOMPARE(slotFlags(), onlyFlags(slot, "111"));
    QCOMPARE(enabledRuns(s, trunkPortId, 30), QString("1-6"));
  }

  // Slots 3 to 8: a trunk number typed on screen survives Save and Open.
  void aTrunkNumberSurvivesSaveAndOpen() {
    for (int slot = 3; slot <= 8; ++slot) {
      PageSessionFixture s;
      QVERIFY(s.fileNew(MODEL_QX2000));
      g_slot_trunk_card_type[col(slot)] = TRUNK_CARD_E1;
      QVERIFY(s.show(slotPlace(slot)) != nullptr);
      QVERIFY(typeAndLeave(s, trunkPortId(0), "40").isEmpty());
      QVERIFY(s.save());
      QCOMPARE(g_slot_trunk_port[0][col(slot)], 40);
      QVERIFY(s.show(slotPlace(1)) != nullptr);
      g_slot_trunk_port[0][col(slot)] = SLOT_PORT_UND;  // the file brings it back
      QVERIFY(s.reopen());
      QVERIFY(s.show(slotPlace(slot)) != nullptr);
      QCOMPARE(s.text(IDC_SLOT_TRUNK_CARD), QString("E1"));
      QCOMPARE(s.text(trunkPortId(0)), QString("40"));
    }
  }

  // Slots 3 to 8 online: one Send puts each slot's typed trunk number into its group of 9903.
  void aTrunkNumberReachesTheSystemIn9903() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.show(slotPlace(1)) != nullptr);
    for (int slot = 3; slot <= 8; ++slot) g_slot_trunk_card_type[col(slot)] = TRUNK_CARD_E1;
    for (int slot = 3; slot <= 8; ++slot) {
      QVERIFY(s.show(slotPlace(slot)) != nullptr);
      QVERIFY(typeAndLeave(s, trunkPortId(0), QString::number(30 + slot)).isEmpty());
    }
    QVERIFY(s.send());
    const auto frames = s.writeFrames(9903);
    const auto held = qx::sim::storedDatabase(s.simulator()->store(), MODEL_QX2000, REGION_US);
    for (int slot = 3; slot <= 8; ++slot) {
      const bool sent = std::any_of(frames.begin(), frames.end(), [slot](const auto& f) {
        return f.index == slot - 1 &&
               PageSessionFixture::carries(f.items, QByteArray(1, char(CARD_E1)));
      });
      QVERIFY2(sent, qPrintable(QString::number(slot)));
      QCOMPARE(held->g_slot_trunk_port[0][col(slot)], 30 + slot);
      QCOMPARE(held->g_slot_trunk_card_type[col(slot)], int(TRUNK_CARD_E1));
      QCOMPARE(g_slot_trunk_modified[col(slot)].load(), 0);  // sent
    }
  }
};

QTEST_MAIN(TestSlotPages)
#include "tst_slot_pages.moc"
