// A card choice on the slot pages changes only the circuits it empties or adds: the numbers
// typed into the others stay on the page, and leaving the page stores them.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/database/database.h"
#include "core/rules/ports/slot_numbering.h"
#include "gui/framework/focus_check.h"
#include "gui/pages/ports/slot_page.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

PagePlace slotPlace(int slot) {
  return {GROUP_PORTS, 0, "SystemHardwareConfigSlot" + std::to_string(slot) + "PPage"};
}
std::size_t col(int slot) { return static_cast<std::size_t>(slot - 1); }
int otherSlot(int slot) { return slot == 1 ? 2 : 1; }

// Types into a field and leaves it, as a click elsewhere does; the boxes its check raised.
QStringList typeAndLeave(PageSessionFixture& s, int id, const QString& text) {
  ScriptedUi ui;
  ui.answerOkBoxes();
  s.type(id, text);
  runFocusedFieldCheck(s.page()->window());
  s.control<QComboBox>(IDC_SLOT_STATION_CARD)->setFocus();
  return ui.texts();
}

}  // namespace

class TestSlotCardChoice : public QObject {
  Q_OBJECT
 private slots:
  // A card choice keeps the numbers typed into the circuits it neither empties nor adds: the
  // page shows them and leaving the page stores them; the circuits it adds avoid them.
  void aCardChoiceKeepsTheNumbersTyped_data() {
    QTest::addColumn<int>("slot");
    QTest::newRow("slot 2") << 2;
    QTest::newRow("slot 5") << 5;
  }
  void aCardChoiceKeepsTheNumbersTyped() {
    QFETCH(int, slot);
    const std::size_t c = col(slot);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));  // slot 1: 16 DSTU on 1-16
    g_slot_station_card_type[c] = STATION_CARD_8_ASTU;
    g_slot_station_card_code[c] = CARD_8_ASTU;
    for (std::size_t r = 0; r < 8; ++r) g_slot_station_port[r][c] = static_cast<int>(17 + r);
    g_slot_trunk_card_type[c] = TRUNK_CARD_4_ATRU;
    g_slot_trunk_card_code[c] = CARD_4_ATRU;
    for (std::size_t r = 0; r < 4; ++r) g_slot_trunk_port[r][c] = static_cast<int>(1 + r);
    RewritePortUsed(g_database);
    QVERIFY(s.show(slotPlace(slot)) != nullptr);

    QVERIFY(typeAndLeave(s, trunkPortId(1), "40").isEmpty());
    s.pick(IDC_SLOT_TRUNK_CARD, TRUNK_CARD_8_ATRU);
    QCOMPARE(s.text(trunkPortId(1)), QString("40"));
    QCOMPARE(s.text(trunkPortId(0)), QString("1"));
    QCOMPARE(s.text(trunkPortId(4)), QString("5"));  // the four added: 5-8
    QCOMPARE(s.text(trunkPortId(7)), QString("8"));

    QVERIFY(typeAndLeave(s, stationFirstId(1), "40").isEmpty());
    QVERIFY(typeAndLeave(s, stationFirstId(6), "41").isEmpty());
    s.pick(IDC_SLOT_STATION_CARD, STATION_CARD_4_ASTU);  // empties circuits 5-8, 41 with them
    QCOMPARE(s.text(stationFirstId(1)), QString("40"));
    QCOMPARE(s.text(stationFirstId(6)), QString("UND"));
    s.pick(IDC_SLOT_STATION_CARD, STATION_CARD_16_ASTU);
    QCOMPARE(s.text(stationFirstId(1)), QString("40"));
    QCOMPARE(s.text(stationFirstId(0)), QString("17"));
    QCOMPARE(s.text(stationFirstId(6)), QString("23"));  // the stored number again
    QCOMPARE(s.text(stationFirstId(8)), QString("25"));  // the eight added: 25-32
    QCOMPARE(s.text(stationFirstId(15)), QString("32"));

    QVERIFY(s.show(slotPlace(otherSlot(slot))) != nullptr);
    QCOMPARE(g_slot_trunk_card_type[c], int(TRUNK_CARD_8_ATRU));
    QCOMPARE(g_slot_trunk_port[1][c], 40);
    QCOMPARE(g_slot_trunk_port[4][c], 5);
    QCOMPARE(g_slot_station_card_type[c], int(STATION_CARD_16_ASTU));
    QCOMPARE(g_slot_station_port[1][c], 40);
    QCOMPARE(g_slot_station_port[6][c], 23);
    QCOMPARE(g_slot_station_port[15][c], 32);
  }
};

QTEST_MAIN(TestSlotCardChoice)
#include "tst_slot_card_choice.moc"
