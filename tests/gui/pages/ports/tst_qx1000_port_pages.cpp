// The QX1000 Ports sheet through the workspace: where the Expansion ports stand, the field checks
// correcting as a field is left, a number in two cells stopping Save, a page left alone writing
// nothing, and which column's flag an edit raises.
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/rules/ports/slot_duplicates.h"
#include "gui/framework/focus_check.h"
#include "gui/pages/ports/qx1000_port_pages.h"
#include "tests/gui/support/layout_check.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

const PagePlace kDigital{GROUP_PORTS, 0, "SystemHardwareConfigQX1000Slot1PPage"};
const PagePlace kAnalog{GROUP_PORTS, 0, "SystemHardwareConfigQX1000Slot2PPage"};
const PagePlace kTrunks{GROUP_PORTS, 0, "SystemHardwareConfigQX1000Slot3PPage"};
const PagePlace kDoors{GROUP_PORTS, 0, "SystemHardwareConfigQX1000Slot4PPage"};

// Types `text` into `id` and leaves the field for `next`; the boxes its check shows.
QStringList typeAndLeave(PageSessionFixture& s, int id, const QString& text, int next) {
  ScriptedUi ui;
  ui.answerOkBoxes();
  s.type(id, text);
  runFocusedFieldCheck(s.page()->window());  // leaving the field, as a click elsewhere does
  s.control<QLineEdit>(next)->setFocus();
  return ui.texts();
}

}  // namespace

class TestQx1000PortPages : public QObject {
  Q_OBJECT
 private slots:
  // Digital Ports: each Expansion port's fields stand right under the Main port eight before it,
  // and every field is named by its port and its column.
  void expansionColumnsStandUnderTheMainOnes() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    QVERIFY(s.show(kDigital) != nullptr);
    QWidget* window = s.page()->window();
    window->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window->window()));
    qx::test::settleLayouts();
    const auto field = [window](const QString& name) -> QLineEdit* {
      for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->accessibleName() == name) return edit;
      return nullptr;
    };
    for (int port = 1; port <= 8; ++port)
      for (const char* column : {"Primary", "Sec."}) {
        QLineEdit* main = field(QStringLiteral("Port %1, %2").arg(port).arg(column));
        QLineEdit* expansion = field(QStringLiteral("Port %1, %2").arg(port + 8).arg(column));
        QVERIFY2(main != nullptr && expansion != nullptr, column);
        QCOMPARE(expansion->mapTo(window, QPoint()).x(), main->mapTo(window, QPoint()).x());
        QVERIFY(expansion->mapTo(window, QPoint()).y() > main->mapTo(window, QPoint()).y());
      }
  }

  void fieldChecksCorrectAsTheFieldIsLeft_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    const QString range = QString::fromLatin1(kPortOutOfRange);
    const struct {
      const char* name;
      const char* page;
      int id;
      int next;
    } fields[] = {{"primary", "SystemHardwareConfigQX1000Slot1PPage", 1060, 1061},
                  {"secondary", "SystemHardwareConfigQX1000Slot1PPage", 1076, 1061},
                  {"analog", "SystemHardwareConfigQX1000Slot2PPage", 1069, 1058},
                  {"door box", "SystemHardwareConfigQX1000Slot4PPage", 1066, 1058},
                  {"trunk", "SystemHardwareConfigQX1000Slot3PPage", 1068, 1058}};
    const char* defaults[] = {"3", "UND", "24", "26", "5"};
    for (int f = 0; f < 5; ++f) {
      const bool trunk = f == 4;
      for (const char* bad : {"0", "35", "200", "209", "-1", "und", ""})
        QTest::addRow("%s %s", fields[f].name, bad)
            << fields[f].page << fields[f].id << fields[f].next << bad << defaults[f] << range;
      // 1 is port 1's own number after File New: "trunk 1 used" below.
      for (const char* good : {"34", "201", "208"})
        QTest::addRow("%s %s", fields[f].name, good)
            << fields[f].page << fields[f].id << fields[f].next << good
            << QString(trunk ? defaults[f] : good) << (trunk ? range : QString());
      if (trunk)
        QTest::addRow("trunk 7") << fields[f].page << fields[f].id << fields[f].next << "7"
                                 << "5" << range;
    }
    QTest::addRow("trunk 1 used") << "SystemHardwareConfigQX1000Slot3PPage" << 1068 << 1058 << "1"
                                  << "UND" << QString::fromLatin1(kPortAlreadyUsed);
    QTest::addRow("07 used by port 7")
        << "SystemHardwareConfigQX1000Slot2PPage" << 1058 << 1059 << "07"
        << "UND" << QString::fromLatin1(kPortAlreadyUsed);
    QTest::addRow("30 free") << "SystemHardwareConfigQX1000Slot4PPage" << 1058 << 1066 << "30"
                             << "30" << QString();
  }
  void fieldChecksCorrectAsTheFieldIsLeft() {
    QFETCH(QString, page);
    QFETCH(int, id);
    QFETCH(int, next);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    QVERIFY(s.show({GROUP_PORTS, 0, page.toStdString()}) != nullptr);
    const QStringList boxes = typeAndLeave(s, id, typed, next);
    QCOMPARE(s.text(id), shown);
    QCOMPARE(boxes, message.isEmpty() ? QStringList{} : QStringList{message});
  }

  void voiceMailPortsWithTheBuiltInVoiceMail() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    g_system_options.voice_mail_type = VOICE_MAIL_BUILT_IN;
    QVERIFY(s.show(kDigital) != nullptr);
    QCOMPARE(typeAndLeave(s, 1074, "201", 1061),
             QStringList{QString::fromLatin1(kPortVoiceMailRefused)});
    QCOMPARE(s.text(1074), QString("UND"));
    g_system_options.voice_mail_type = 0;
    QVERIFY(typeAndLeave(s, 1074, "201", 1061).isEmpty());
    QCOMPARE(s.text(1074), QString("201"));
  }

  void aDuplicateStopsSave() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    QVERIFY(s.show(kDigital) != nullptr);
    QVERIFY(typeAndLeave(s, 1060, "30", 1061).isEmpty());
    g_slot_station_port[0][QX1000_SLOT_ANALOG] = 30;  // analog port 17, stored meanwhile
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(!s.workspace().commitShownGroup());
      QCOMPARE(ui.texts(), QStringList{"Duplicates have been found between Slot   1 Extension   3 "
                                       "and Slot   2 Extension   1"});
    }
    QCOMPARE(g_slot_station_port[2][QX1000_SLOT_DIGITAL], 3);  // nothing written
    QCOMPARE(g_duplicates_found.load(), 1);
    QVERIFY(typeAndLeave(s, 1060, "3", 1061).isEmpty());
    QVERIFY(s.save());
    QCOMPARE(g_duplicates_found.load(), 0);
  }

  void aPageLeftAloneWritesNothing() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    g_slot_station_port[5][QX1000_SLOT_DIGITAL] = 0;  // not a number a page may store
    ScriptedUi ui;
    for (const PagePlace& p : {kDigital, kAnalog, kDoors, kTrunks}) QVERIFY(s.show(p) != nullptr);
    QVERIFY(s.workspace().commitShownGroup());
    QVERIFY(ui.texts().isEmpty());
    QVERIFY(!g_slot_station_modified.any());
    QVERIFY(!g_slot_trunk_modified.any());
    QCOMPARE(g_slot_station_port[5][QX1000_SLOT_DIGITAL], 0);
  }

  // Stored numbers the field checks would refuse (digital port 1's number on an analog port, 0),
  // clicked into and left without a key: no word, no flag, nothing written.
  void storedNumbersPassedThroughStandAsTheyAre() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    g_slot_station_port[0][QX1000_SLOT_ANALOG] = 1;
    g_slot_station_port[1][QX1000_SLOT_ANALOG] = 0;
    QVERIFY(s.show(kAnalog) != nullptr);
    const auto before = std::make_unique<SystemDatabase>(g_database);
    ScriptedUi ui;
    for (int id : {1058, 1059}) {
      s.control<QLineEdit>(id)->setFocus();
      QVERIFY(runFocusedFieldCheck(s.page()->window()));
    }
    s.control<QLineEdit>(1060)->setFocus();
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(s.text(1058), QString("1"));
    QVERIFY(s.show(kDigital) != nullptr);
    QVERIFY(g_database == *before);
    QVERIFY(!g_slot_station_modified.any());
  }

  // A text counts by its leading number: the store writes 30 and the page then shows 30.
  void aTrailingLetterIsStoredAsTheNumber() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    QVERIFY(s.show(kDoors) != nullptr);
    QVERIFY(typeAndLeave(s, 1058, "30a", 1066).isEmpty());
    QCOMPARE(s.text(1058), QString("30a"));
    QVERIFY(s.show(kAnalog) != nullptr);  // leaving the page stores it
    QCOMPARE(g_slot_station_port[0][QX1000_SLOT_DOOR_BOX], 30);
    QCOMPARE(g_slot_station_modified.get(QX1000_SLOT_DOOR_BOX), 1);
    QVERIFY(s.show(kDoors) != nullptr);
    QCOMPARE(s.text(1058), QString("30"));
  }

  // Save with a bad text still in the focused field: its check runs first, with its message.
  void aBadTextAtSaveGetsTheFieldsMessage() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    QVERIFY(s.show(kAnalog) != nullptr);
    s.type(1059, "99");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(s.workspace().commitShownGroup());
    QCOMPARE(ui.texts(), QStringList{QString::fromLatin1(kPortOutOfRange)});
    QCOMPARE(s.text(1059), QString("18"));
    QCOMPARE(g_slot_station_port[1][QX1000_SLOT_ANALOG], 18);
  }

  void trunkEditRaisesItsColumnsFlag() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    QVERIFY(s.show(kTrunks) != nullptr);
    QVERIFY(typeAndLeave(s, 1058, "UND", 1059).isEmpty());
    QVERIFY(s.workspace().commitShownGroup());
    QCOMPARE(g_slot_trunk_port[0][QX1000_SLOT_TRUNK], SLOT_PORT_UND);
    QCOMPARE(g_slot_trunk_modified.get(QX1000_SLOT_TRUNK), 1);
  }
};

QTEST_MAIN(TestQx1000PortPages)
#include "tst_qx1000_port_pages.moc"
