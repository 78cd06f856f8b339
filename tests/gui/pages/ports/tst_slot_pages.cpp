// The QX2000 slot pages through the workspace's Ports sheet: the status texts, the enabling by
// card and channel count, what the user's edits raise (and that showing raises nothing), and the
// slot's numbers coming in from a data file and from the simulated system.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/app/change_flags.h"
#include "core/app/database.h"
#include "core/programs/program_def.h"
#include "core/programs/system_programs.h"
#include "gui/pages/ports/slot_page.h"
#include "sim/sim_database.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

struct SlotCase {
  int slot;
  bool trunks;
};
constexpr SlotCase kSlots[] = {{1, false}, {2, true}};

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
    g_offline_session = offline ? 1 : 0;
    g_slot_status_unavailable = unavailable ? 1 : 0;
    g_slot_reported_card_code[col(slot)] = code;
    g_slot_reported_firmware[col(slot)] = firmware;
    g_slot_reported_status[col(slot)] = status;
    QVERIFY(s.show(slotPlace(slot)) != nullptr);
    QCOMPARE(QStringList({label(s, 1407), label(s, 1408), label(s, 1409)}).join('|'), texts);
    QCOMPARE(shown(s, IDC_SLOT_REFRESH), refresh);
    g_offline_session = 1;
  }

  // A code without a text keeps what the page showed; the other two texts are built anew.
  void unknownCodeKeepsTheCardText() {
    for (const SlotCase& sc : kSlots) {
      PageSessionFixture s;
      QVERIFY(s.fileNew(MODEL_QX2000));
      g_offline_session = 0;
      g_slot_reported_card_code[col(sc.slot)] = 0x94;
      QVERIFY(s.show(slotPlace(sc.slot)) != nullptr);
      QCOMPARE(label(s, 1407), QString("E1"));
      QVERIFY(s.show(slotPlace(otherSlot(sc.slot))) != nullptr);
      g_slot_reported_card_code[col(sc.slot)] = 99;
      g_slot_reported_firmware[col(sc.slot)] = 0x1A;
      QVERIFY(s.show(slotPlace(sc.slot)) != nullptr);
      QCOMPARE(label(s, 1407), QString("E1"));
      QCOMPARE(label(s, 1408), QString("1.10"));
      g_offline_session = 1;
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

      g_slot_station_card_type[col(sc.slot)] = STATION_CARD_16_DSTU;
      QVERIFY(s.show(slotPlace(otherSlot(sc.slot))) != nullptr);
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
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));  // slot 1: 16 DSTU on 1-16
    clearSlotFlags();
    QVERIFY(s.show(slotPlace(2)) != nullptr);
    s.pick(IDC_SLOT_STATION_CARD, STATION_CARD_8_ASTU);
    for (int k = 0; k < 8; ++k) QCOMPARE(s.text(stationFirstId(k)), QString::number(17 + k));
    QCOMPARE(s.text(stationFirstId(8)), QString("UND"));
    QCOMPARE(enabledRuns(s, stationFirstId, 16), QString("1-8"));
    QCOMPARE(slotFlags(), onlyFlags(2, "100"));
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
    QCOMPARE(slotFlags(), onlyFlags(2, "010"));
    s.pick(IDC_SLOT_TRUNK_CARD, TRUNK_CARD_8_ATRU);
    QVERIFY(!shown(s, IDC_T1E1_GROUP));
    QCOMPARE(enabledRuns(s, trunkPortId, 30), QString("1-8"));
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
};

QTEST_MAIN(TestSlotPages)
#include "tst_slot_pages.moc"
