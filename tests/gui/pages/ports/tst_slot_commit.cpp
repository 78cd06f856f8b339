// The slot page's checks through the workspace: each port field as it is left, the commit that
// Save, Send and leaving run (refusals write nothing), the duplicate report, and a slot's numbers
// surviving Save and Open and reaching the simulated system in the 9902 frame.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "core/database/database.h"
#include "core/rules/ports/slot_commit.h"
#include "core/rules/ports/slot_duplicates.h"
#include "core/rules/ports/slot_numbering.h"
#include "gui/framework/focus_check.h"
#include "gui/pages/ports/slot_page.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::chooseFile;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

const PagePlace kSlot2{GROUP_PORTS, 0, "SystemHardwareConfigSlot2PPage"};

// Slot numbers here count from 1 and go straight into the page name, so slotPlace(2) gives the
// same place as kSlot2.
PagePlace slotPlace(int slot) {
  return {GROUP_PORTS, 0, "SystemHardwareConfigSlot" + std::to_string(slot) + "PPage"};
}

// Types into a field and leaves it, as a click elsewhere does; the boxes it raised.
QStringList typeAndLeave(PageSessionFixture& s, int id, const QString& text) {
  // The script has to be in place before the typing, so that a box raised by the edit itself is
  // answered and collected too.
  ScriptedUi ui;
  ui.answerOkBoxes();
  s.type(id, text);
  // The check runs while the typed field still has the focus; moving the focus to the card list
  // comes after it.
  runFocusedFieldCheck(s.page()->window());
  s.control<QComboBox>(IDC_SLOT_STATION_CARD)->setFocus();
  return ui.texts();
}

// A card chosen from the list; the boxes it raised.
QStringList pickCard(PageSessionFixture& s, int list, int index) {
  ScriptedUi ui;
  ui.answerOkBoxes();
  s.pick(list, index);
  return ui.texts();
}

// The two results are separate: a commit can raise a box and still store, so callers compare the
// texts and `stored` on their own.
QStringList commit(PageSessionFixture& s, bool& stored) {
  ScriptedUi ui;
  ui.answerOkBoxes();
  stored = s.workspace().commitShownGroup();
  return ui.texts();
}

// Reads the stored table, not the page's text. Rows count from 0 and slots from 1, so cell(0, 2)
// is g_slot_station_port[0][1].
int cell(int row, int slot) {
  return g_slot_station_port[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot - 1)];
}

// Slot 2 with a 16 DSTU: its fields take entries; slot 1 keeps 1-16 (factory).
void slotTwoWithADstu(PageSessionFixture& s) {
  QVERIFY(s.fileNew(MODEL_QX2000));
  QVERIFY(s.show(kSlot2) != nullptr);
  // The choice stays in the page until a commit: the table still says unassigned for slot 2, which
  // the malformed-number test relies on.
  QVERIFY(pickCard(s, IDC_SLOT_STATION_CARD, STATION_CARD_16_DSTU).isEmpty());
}

}  // namespace

class TestSlotCommit : public QObject {
  Q_OBJECT
 private slots:
  // An empty message stands for no box. The numbers sit around the edges of what a station field
  // takes: 0, 129, 200 and 209 are refused, 40 and 201 pass.
  void stationFieldOutcomes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    const QString range = QString::fromLatin1(kPortOutOfRange);
    // Typing the word itself is no quiet way to empty a field: it ends as UND, but with the range
    // message.
    QTest::newRow("und") << "und"
                         << "UND" << range;
    QTest::newRow("0") << "0"
                       << "UND" << range;
    QTest::newRow("129") << "129"
                         << "UND" << range;
    QTest::newRow("200") << "200"
                         << "UND" << range;
    QTest::newRow("209") << "209"
                         << "UND" << range;
    QTest::newRow("-5") << "-5"
                        << "UND" << range;
    QTest::newRow("free 40") << "40"
                             << "40"
                             << "";
    // 5 is within the range, but slot 1 holds 1-16, so the other message is due.
    QTest::newRow("slot 1's 5") << "5"
                                << "UND" << QString::fromLatin1(kPortAlreadyUsed);
    QTest::newRow("201") << "201"
                         << "201"
                         << "";
  }
  void stationFieldOutcomes() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    PageSessionFixture s;
    slotTwoWithADstu(s);
    // No message must become an empty list; a list holding one empty string would not equal it.
    QCOMPARE(typeAndLeave(s, stationFirstId(0), typed),
             message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(s.text(stationFirstId(0)), shown);
  }

  void duplicatesByTextOnThePageAndByValueElsewhere() {
    PageSessionFixture s;
    slotTwoWithADstu(s);
    QVERIFY(typeAndLeave(s, stationFirstId(0), "70").isEmpty());
    // Within the page the texts are compared, and "070" differs from "70" although both mean 70.
    QVERIFY2(typeAndLeave(s, stationFirstId(1), "070").isEmpty(), "070 against 70 passes");
    g_slot_station_port[3][4] = 99;  // slot 5
    // Against other slots the value counts: "099" is read as 99, which row 3 of slot 5 holds, so
    // it is refused despite the different text.
    QCOMPARE(typeAndLeave(s, stationFirstId(2), "099"),
             QStringList{QString::fromLatin1(kPortAlreadyUsed)});
    QCOMPARE(s.text(stationFirstId(2)), QString("UND"));
  }

  // A voice-mail card in another of slots 2 to 8 takes the ports; one in slot 1 does not.
  void voiceMailPortsRefusedByOtherCardsAndTheBuiltInVoiceMail() {
    const QStringList refused{QString::fromLatin1(kPortVoiceMailRefused)};
    for (int holder : {1, 4, 8}) {
      PageSessionFixture s;
      slotTwoWithADstu(s);
      // Just the card type is set and no cell of that slot holds 201, so the refusal rests on the
      // card being there, not on a number in use.
      g_slot_station_card_type[static_cast<std::size_t>(holder - 1)] =
          STATION_CARD_VANDRELUX_8_PORT;
      const bool takes = holder != 1;
      QCOMPARE(typeAndLeave(s, stationFirstId(0), "201"), takes ? refused : QStringList{});
      QCOMPARE(s.text(stationFirstId(0)), takes ? QString("UND") : QString("201"));
    }
    PageSessionFixture s;
    slotTwoWithADstu(s);
    g_system_options.voice_mail_type = VOICE_MAIL_BUILT_IN;
    QCOMPARE(typeAndLeave(s, stationFirstId(0), "201"), refused);
    // The option is a global and not part of the fixture, so the test puts it back by hand.
    g_system_options.voice_mail_type = 0;
  }

  void trunkFieldsOutsideOneToSixtyFour() {
    PageSessionFixture s;
    slotTwoWithADstu(s);
    // The trunk fields need a card before they take entries; the 8 ATRU opens the first eight.
    QVERIFY(pickCard(s, IDC_SLOT_TRUNK_CARD, TRUNK_CARD_8_ATRU).isEmpty());
    const QStringList refused{QString::fromLatin1(kPortVoiceMailRefused)};
    QCOMPARE(typeAndLeave(s, trunkPortId(0), "-5"), refused);
    QCOMPARE(typeAndLeave(s, trunkPortId(1), "65"), refused);
    // 064 counts as 64, the upper end of the range, and the field keeps the leading zero as typed.
    QVERIFY(typeAndLeave(s, trunkPortId(2), "064").isEmpty());
    QCOMPARE(s.text(trunkPortId(2)), QString("064"));
  }

  void malformedNumbersRefuseTheCommitOneAtATime() {
    PageSessionFixture s;
    slotTwoWithADstu(s);
    QVERIFY(pickCard(s, IDC_SLOT_TRUNK_CARD, TRUNK_CARD_8_ATRU).isEmpty());
    // Both entries get past the check on leaving the field: "050" has a usable value but a leading
    // zero, and "5a" is no number. It is the commit that looks at their form.
    QVERIFY(typeAndLeave(s, stationFirstId(2), "050").isEmpty());
    QVERIFY(typeAndLeave(s, trunkPortId(7), "5a").isEmpty());
    const int before = cell(0, 2);
    bool stored = true;
    // The commit stops at the first malformed field, so Trunk 8 is not mentioned yet. Field index
    // 2 is named Station 3.
    QCOMPARE(commit(s, stored),
             QStringList{"The Data entered for Station 3 is invalid and will be set to UND"});
    QVERIFY(!stored);
    QCOMPARE(s.text(stationFirstId(2)), QString("UND"));
    QCOMPARE(cell(0, 2), before);
    // A refusal holds back the whole slot, so even the valid card choice has not reached the
    // tables.
    QCOMPARE(g_slot_station_card_type[1], STATION_CARD_UNASSIGNED);
    // Station 3 now reads UND, which the commit accepts, so this second run gets as far as the
    // trunk fields.
    QCOMPARE(commit(s, stored),
             QStringList{"The Data entered for Trunk 8 is invalid and will be set to UND"});
    QVERIFY(!stored);
    QCOMPARE(g_slot_trunk_card_type[1], TRUNK_CARD_UNASSIGNED);
    // Both bad fields were set to UND by the refusals, so the third run has nothing left to object
    // to and stores cards and numbers together.
    QVERIFY(commit(s, stored).isEmpty());
    QVERIFY(stored);
    QCOMPARE(g_slot_station_card_type[1], STATION_CARD_16_DSTU);
    QCOMPARE(g_slot_station_card_code[1], CARD_16_DSTU);
    QCOMPARE(g_slot_trunk_card_code[1], CARD_8_ATRU);
  }

  void aRefusedStoreStopsSave() {
    PageSessionFixture s;
    slotTwoWithADstu(s);
    // "+50" passes the field check and fails at the commit that Save runs first, so the file must
    // not appear.
    QVERIFY(typeAndLeave(s, stationFirstId(4), "+50").isEmpty());
    ScriptedUi ui;
    ui.answerOkBoxes();
    s.dlg().OnCommand(PageSessionFixture::kFileSave);
    QCOMPARE(ui.texts(),
             QStringList{"The Data entered for Station 5 is invalid and will be set to UND"});
    QVERIFY(!QFile::exists(s.savedFile()));
  }

  void circuitsBeyondTheCardAreEmptiedSilently() {
    PageSessionFixture s;
    slotTwoWithADstu(s);
    QVERIFY(typeAndLeave(s, stationFirstId(8), "90").isEmpty());
    // The second numbers occupy rows 16 to 31 of the slot's column, so this entry belongs to row
    // 16, as 90 belongs to row 8.
    QVERIFY(typeAndLeave(s, stationSecondId(0), "91").isEmpty());
    QVERIFY(pickCard(s, IDC_SLOT_STATION_CARD, STATION_CARD_4_ASTU).isEmpty());
    bool stored = false;
    QVERIFY(commit(s, stored).isEmpty());
    QVERIFY(stored);
    // A 4 ASTU uses rows 0 to 3; everything below, second numbers included, must be UND once
    // stored.
    for (int row = 4; row < 32; ++row) QCOMPARE(cell(row, 2), SLOT_PORT_UND);
    // The used table is indexed by number less one, so entry 89 is number 90, which must be free
    // again.
    QCOMPARE(g_station_port_used[89], 0);
  }

  void duplicatesInThePageRefuseThoseElsewhereAreOnlyReported() {
    PageSessionFixture s;
    slotTwoWithADstu(s);
    g_slot_station_port[0][4] = 100;  // slots 5 and 7 share 100, stored earlier
    g_slot_station_port[3][6] = 100;
    bool stored = false;
    // Column 4 is slot 5 and column 6 is slot 7; rows 0 and 3 are named Extension 1 and 4. Neither
    // cell is on the shown page, so the commit still stores.
    QCOMPARE(commit(s, stored), QStringList{"Duplicates have been found between Slot   5 "
                                            "Extension   1 and Slot   7 Extension   4"});
    QVERIFY(stored);
    QCOMPARE(g_duplicates_found.load(), 1);

    // Breaking up the first pair leaves the next commit just one duplicate to name.
    g_slot_station_port[3][6] = SLOT_PORT_UND;
    QVERIFY(typeAndLeave(s, stationFirstId(0), "110").isEmpty());
    // 110 was free when the field was left, so the field check let it through; the clash arises
    // afterwards and is left for the commit to find.
    g_slot_station_port[1][4] = 110;  // slot 5 takes it meanwhile
    const int stored0 = cell(0, 2);
    QCOMPARE(commit(s, stored), QStringList{"Duplicates have been found between Slot   2 "
                                            "Extension   1 and Slot   5 Extension   2"});
    QVERIFY(!stored);
    QCOMPARE(cell(0, 2), stored0);
  }

  // Slot 1's voice-mail card and one beside it in slots 2 to 8 both hold the ports from 201:
  // the pair is reported, the page is let go with the card stored, and Save writes the file.
  void aVoiceMailCardBesideSlotOnesIsStored_data() {
    QTest::addColumn<int>("slot");
    for (int slot = 2; slot <= 8; ++slot) QTest::addRow("slot %d", slot) << slot;
  }
  void aVoiceMailCardBesideSlotOnesIsStored() {
    QFETCH(int, slot);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_slot_station_card_type[0] = STATION_CARD_VANDRELUX_4_PORT;
    g_slot_station_card_code[0] = CARD_VANDRELUX_4_PORT;
    for (std::size_t r = 0; r < STATION_SLOT_ROWS; ++r)
      g_slot_station_port[r][0] = r < 4 ? 201 + static_cast<int>(r) : SLOT_PORT_UND;
    // The used-port tables are derived from the slot tables, so they are rebuilt after the direct
    // writes above and before a card choice numbers its circuits from them.
    RewritePortUsed(g_database);
    // Four numbers clash, 201 to 204, yet one box is expected, naming the first pair. Slot numbers
    // are padded to three places, hence the two blanks before a single digit.
    const QStringList reported{
        QStringLiteral("Duplicates have been found between Slot   1 Extension   1 and Slot "
                       "  %1 Extension   1")
            .arg(slot)};

    QVERIFY(s.show(slotPlace(slot)) != nullptr);
    QVERIFY(pickCard(s, IDC_SLOT_STATION_CARD, STATION_CARD_VANDRELUX_8_PORT).isEmpty());
    QCOMPARE(s.text(stationFirstId(0)), QString("201"));
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      // Going to another slot's page runs the commit. Slot 8 has no next page, so it goes to slot
      // 2.
      QVERIFY2(s.show(slotPlace(slot == 8 ? 2 : slot + 1)) != nullptr, "the page is let go");
      QCOMPARE(ui.texts(), reported);
    }
    QCOMPARE(g_slot_station_card_type[static_cast<std::size_t>(slot - 1)],
             STATION_CARD_VANDRELUX_8_PORT);
    QCOMPARE(g_slot_station_card_code[static_cast<std::size_t>(slot - 1)], CARD_VANDRELUX_8_PORT);
    for (int k = 0; k < 8; ++k) QCOMPARE(cell(k, slot), 201 + k);
    QCOMPARE(cell(0, 1), 201);

    // Still editable: the smaller card, and File > Save while the page is shown.
    QVERIFY(s.show(slotPlace(slot)) != nullptr);
    QVERIFY(pickCard(s, IDC_SLOT_STATION_CARD, STATION_CARD_VANDRELUX_4_PORT).isEmpty());
    // With any earlier file gone, the existence check below can be met by this Save alone.
    QFile::remove(s.savedFile());
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      ui.onDialog(chooseFile(s.savedFile()));
      s.dlg().OnCommand(PageSessionFixture::kFileSave);
      // The smaller card still holds 201 to 204 beside slot 1, so the same pair is reported again,
      // and Save goes on.
      QCOMPARE(ui.texts(), reported);
      // Shows that the file chooser really opened; an answer left over would mean Save had stopped
      // before it.
      QVERIFY(ui.allUsed());
    }
    QVERIFY(QFile::exists(s.savedFile()));
    QVERIFY(s.reopen());
    QCOMPARE(s.currentIndex(IDC_SLOT_STATION_CARD), int(STATION_CARD_VANDRELUX_4_PORT));
    QCOMPARE(s.text(stationFirstId(3)), QString("204"));
    QCOMPARE(s.text(stationFirstId(4)), QString("UND"));
    QCOMPARE(cell(0, 1), 201);
  }

  void aSlotSurvivesSaveAndOpen() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(kSlot2) != nullptr);
    QVERIFY(pickCard(s, IDC_SLOT_STATION_CARD, STATION_CARD_8_ASTU).isEmpty());
    QVERIFY(typeAndLeave(s, stationFirstId(0), "40").isEmpty());
    QVERIFY(s.save());
    QCOMPARE(cell(0, 2), 40);
    QVERIFY(s.reopen());
    QCOMPARE(s.currentIndex(IDC_SLOT_STATION_CARD), int(STATION_CARD_8_ASTU));
    QCOMPARE(s.text(stationFirstId(0)), QString("40"));
    // With 1-16 held by slot 1, the card choice gave this slot 17 to 24. Typing 40 replaced 17
    // alone, so the second circuit keeps 18.
    QCOMPARE(s.text(stationFirstId(1)), QString("18"));
  }

  void aSlotReachesTheSystemInThe9902Frame() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.show(kSlot2) != nullptr);
    QVERIFY(pickCard(s, IDC_SLOT_STATION_CARD, STATION_CARD_8_ASTU).isEmpty());
    QVERIFY(typeAndLeave(s, stationFirstId(0), "40").isEmpty());
    QVERIFY(s.send());
    bool found = false;
    for (const auto& f : s.writeFrames(9902))
      if (f.index == 1) {
        found = true;  // station numbers travel less one
        // 40 less one is 39, hex 27, sent as two bytes with the high one first. The explicit
        // length is needed because the text starts with a zero byte, which would otherwise end it.
        QVERIFY(PageSessionFixture::carries(f.items, QByteArray("\x00\x27", 2)));
        QVERIFY(PageSessionFixture::carries(f.items, QByteArray(1, char(CARD_8_ASTU))));
      }
    // Without a frame for slot 2 the checks in the loop would never run and the test would pass on
    // nothing.
    QVERIFY(found);
  }
};

QTEST_MAIN(TestSlotCommit)
#include "tst_slot_commit.moc"
