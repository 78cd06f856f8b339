// The QX1000 Ports sheet through the workspace: where the Expansion ports stand, the field checks
// correcting as a field is left, a number in two cells stopping Save, a page left alone writing
// nothing but reporting the numbers the data holds in two cells, Save reporting them once, and
// which column's flag an edit raises.
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <vector>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/rules/ports/slot_duplicates.h"
#include "gui/framework/focus_check.h"
#include "gui/pages/ports/qx1000_port_pages.h"
#include "gui/shell/main/command_ids.h"
#include "tests/gui/support/data_files.h"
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

PagePlace placeOf(const QString& className) { return {GROUP_PORTS, 0, className.toStdString()}; }

// What a file or the system may bring after File New (every port on its own number): numbers in
// two cells or more.
struct Data {
  const char* name;
  void (*bring)();
};
const Data kData[] = {
    {"no pair", [] {}},
    {"analog port 17 holds digital port 3's number",
     [] { g_slot_station_port[0][QX1000_SLOT_ANALOG] = 3; }},
    {"digital port 3, analog port 17 and door box 25 hold 3",
     [] {
       g_slot_station_port[0][QX1000_SLOT_ANALOG] = 3;
       g_slot_station_port[0][QX1000_SLOT_DOOR_BOX] = 3;
     }},
    {"analog port 18 holds door box 25's number",
     [] { g_slot_station_port[1][QX1000_SLOT_ANALOG] = 25; }},
    {"trunk ports 1, 3 and 6 hold trunk 1",
     [] {
       g_slot_trunk_port[2][QX1000_SLOT_TRUNK] = 1;
       g_slot_trunk_port[5][QX1000_SLOT_TRUNK] = 1;
     }},
    {"three station cells and three trunk ports",
     [] {
       g_slot_station_port[0][QX1000_SLOT_ANALOG] = 3;
       g_slot_station_port[0][QX1000_SLOT_DOOR_BOX] = 3;
       g_slot_trunk_port[2][QX1000_SLOT_TRUNK] = 1;
       g_slot_trunk_port[5][QX1000_SLOT_TRUNK] = 1;
     }},
};
enum DataRow { NoPair, Analog17, ThreeCells, Analog18, ThreeTrunks, Both };

QString pairText(const char* pair) {
  return QStringLiteral("Duplicates have been found between ") + QString::fromLatin1(pair);
}
const QString kDigital3Analog17 = pairText("Slot   1 Extension   3 and Slot   2 Extension   1");
const QString kDigital3Door25 = pairText("Slot   1 Extension   3 and Slot   4 Extension   1");
const QString kAnalog17Door25 = pairText("Slot   2 Extension   1 and Slot   4 Extension   1");
const QString kAnalog18Door25 = pairText("Slot   2 Extension   2 and Slot   4 Extension   1");
const QStringList kTrunkPairs{pairText("Slot   1 Trunk   1 and Slot   1 Trunk   3"),
                              pairText("Slot   1 Trunk   1 and Slot   1 Trunk   6"),
                              pairText("Slot   1 Trunk   3 and Slot   1 Trunk   6")};

// File New of a QX1000, the data brought, and the pages shown in order; the boxes of the way
// answered and forgotten. g_duplicates_found then stands at 2, which no scan leaves.
bool prepare(PageSessionFixture& s, int data, const QStringList& shown) {
  if (!s.fileNew(MODEL_QX1000)) return false;
  kData[data].bring();
  ScriptedUi ui;
  ui.answerOkBoxes();
  for (const QString& page : shown)
    if (s.show(placeOf(page)) == nullptr) return false;
  g_duplicates_found = 2;
  return true;
}

// File > Save or Save As into the fixture's file; the boxes it showed.
QStringList saveBy(PageSessionFixture& s, int command) {
  QFile::remove(s.savedFile());
  ScriptedUi ui;
  ui.answerOkBoxes();
  const bool named = !g_status_no_data_file.empty() && g_status_no_data_file != "No Data File";
  if (command == ID_FILE_SAVE_AS || !named) ui.onDialog(qx::test::chooseFile(s.savedFile()));
  s.dlg().OnCommand(command);
  if (!ui.allUsed() || !QFile::exists(s.savedFile())) return {"(no file written)"};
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
  // clicked into and left without a key: no word, no flag, nothing written. Leaving the page
  // then reports the number in two cells, and writes nothing either.
  void storedNumbersPassedThroughStandAsTheyAre() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    g_slot_station_port[0][QX1000_SLOT_ANALOG] = 1;
    g_slot_station_port[1][QX1000_SLOT_ANALOG] = 0;
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(s.show(kAnalog) != nullptr);  // Digital Ports, left on the way, reports the pair
    ui.clear();
    const auto before = std::make_unique<SystemDatabase>(g_database);
    for (int id : {1058, 1059}) {
      s.control<QLineEdit>(id)->setFocus();
      QVERIFY(runFocusedFieldCheck(s.page()->window()));
    }
    s.control<QLineEdit>(1060)->setFocus();
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(s.text(1058), QString("1"));
    QVERIFY(s.show(kDigital) != nullptr);
    QCOMPARE(ui.texts(), QStringList{"Duplicates have been found between Slot   1 Extension   1 "
                                     "and Slot   2 Extension   1"});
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

  // Leaving a page without an edit writes nothing, raises no flag and leaves no edit held; it
  // reports what the tables hold in two cells as the page's own scan goes: Digital and Analog
  // Ports the first pair of the station table, Trunk Ports every pair of the trunk ports, Door
  // Boxes nothing. g_duplicates_found tells what the scan found.
  void aPageLeftUneditedReportsWhatTheDataHolds_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("data");
    QTest::addColumn<bool>("byGroup");  // left for the System group, else for another tab
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("found");
    const QString digital = "SystemHardwareConfigQX1000Slot1PPage";
    const QString analog = "SystemHardwareConfigQX1000Slot2PPage";
    const QString trunks = "SystemHardwareConfigQX1000Slot3PPage";
    const QString doors = "SystemHardwareConfigQX1000Slot4PPage";
    const struct {
      const char* name;
      QString page;
      int data;
      bool byGroup;
      QStringList boxes;
      int found;
    } rows[] = {
        {"digital, no pair", digital, NoPair, false, {}, 0},
        {"analog, no pair", analog, NoPair, false, {}, 0},
        {"trunks, no pair", trunks, NoPair, false, {}, 0},
        {"digital, analog 17 holds 3", digital, Analog17, false, {kDigital3Analog17}, 1},
        {"analog, analog 17 holds 3", analog, Analog17, false, {kDigital3Analog17}, 1},
        {"digital, left for another group", digital, Analog17, true, {kDigital3Analog17}, 1},
        {"digital, three cells: the first pair",
         digital,
         ThreeCells,
         false,
         {kDigital3Analog17},
         1},
        {"digital, a pair of other pages' cells", digital, Analog18, false, {kAnalog18Door25}, 1},
        {"digital, a trunk pair is not its own", digital, ThreeTrunks, false, {}, 0},
        {"trunks, every pair", trunks, ThreeTrunks, false, kTrunkPairs, 1},
        {"trunks, left for another group", trunks, ThreeTrunks, true, kTrunkPairs, 1},
        {"trunks, a station pair is not its own", trunks, ThreeCells, false, {}, 0},
        {"door boxes scan nothing", doors, ThreeCells, false, {}, 2},
    };
    for (const auto& r : rows)
      QTest::addRow("%s: %s", r.name, kData[r.data].name)
          << r.page << r.data << r.byGroup << r.boxes << r.found;
  }
  void aPageLeftUneditedReportsWhatTheDataHolds() {
    QFETCH(QString, page);
    QFETCH(int, data);
    QFETCH(bool, byGroup);
    QFETCH(QStringList, boxes);
    QFETCH(int, found);
    PageSessionFixture s;
    QVERIFY(prepare(s, data, {page}));
    const auto before = std::make_unique<SystemDatabase>(g_database);
    const std::vector<int> flags = g_change_flags.values();
    ScriptedUi ui;
    ui.answerOkBoxes();
    if (byGroup)
      s.dlg().OnCommand(ID_GROUP_SYSTEM);
    else
      QVERIFY(s.show(page.toStdString() == kDigital.className ? kAnalog : kDigital) != nullptr);
    QCOMPARE(ui.texts(), boxes);
    QCOMPARE(g_duplicates_found.load(), found);
    QVERIFY(g_database == *before);
    QVERIFY(g_change_flags.values() == flags);
    QVERIFY(!s.dlg().anyUnsavedChange());
    auto* left = dynamic_cast<Qx1000PortPage*>(s.workspace().findPage(page.toStdString()));
    QVERIFY(left != nullptr && !left->holdsEdits());
  }

  // The installer's case end to end: a file holding analog port 17 with digital port 3's number
  // is opened, Digital Ports shown and left without an edit. The pair is reported; nothing is
  // written, no flag raised, nothing counts as changed.
  void aPairThatCameWithTheFileIsReportedOnLeaving() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX1000));
    g_slot_station_port[0][QX1000_SLOT_ANALOG] = 3;
    QVERIFY(s.save());
    QVERIFY(s.fileNew(MODEL_QX1000));
    {
      ScriptedUi ui;
      ui.onDialog(qx::test::chooseFile(s.savedFile()));
      s.dlg().OnCommand(PageSessionFixture::kFileOpen);
      QVERIFY(ui.allUsed());
      QCOMPARE(ui.texts(), QStringList{});
    }
    QCOMPARE(g_slot_station_port[0][QX1000_SLOT_ANALOG], 3);
    QVERIFY(s.show(kDigital) != nullptr);
    const auto before = std::make_unique<SystemDatabase>(g_database);
    const std::vector<int> flags = g_change_flags.values();
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(s.show(kAnalog) != nullptr);
    QCOMPARE(ui.texts(), QStringList{kDigital3Analog17});
    QCOMPARE(g_duplicates_found.load(), 1);
    QVERIFY(g_database == *before);
    QVERIFY(g_change_flags.values() == flags);
    QVERIFY(!s.dlg().anyUnsavedChange());
  }

  // Save and Save As with the Ports sheet open report every pair of the station table, then
  // every pair of the trunk ports, each once however many of the sheet's pages were shown (and
  // though Save stores the shown pages more than once); no number written, no port flag raised.
  void saveReportsEveryPairOnce_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("data");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("boxes");
    const QStringList digital{"SystemHardwareConfigQX1000Slot1PPage"};
    const QStringList all{
        "SystemHardwareConfigQX1000Slot1PPage", "SystemHardwareConfigQX1000Slot2PPage",
        "SystemHardwareConfigQX1000Slot4PPage", "SystemHardwareConfigQX1000Slot3PPage"};
    const QStringList every =
        QStringList{kDigital3Analog17, kDigital3Door25, kAnalog17Door25} + kTrunkPairs;
    QTest::addRow("Save, Digital Ports shown")
        << int(ID_FILE_SAVE) << int(Both) << digital << every;
    QTest::addRow("Save, every page shown") << int(ID_FILE_SAVE) << int(Both) << all << every;
    QTest::addRow("Save As, every page shown") << int(ID_FILE_SAVE_AS) << int(Both) << all << every;
    QTest::addRow("Save, Door Boxes shown")
        << int(ID_FILE_SAVE) << int(Analog17) << QStringList{"SystemHardwareConfigQX1000Slot4PPage"}
        << QStringList{kDigital3Analog17};
    QTest::addRow("Save, no pair") << int(ID_FILE_SAVE) << int(NoPair) << all << QStringList{};
  }
  void saveReportsEveryPairOnce() {
    QFETCH(int, command);
    QFETCH(int, data);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, boxes);
    PageSessionFixture s;
    QVERIFY(prepare(s, data, shown));
    const auto before = std::make_unique<SystemDatabase>(g_database);
    QCOMPARE(saveBy(s, command), boxes);
    // The trunk ports are scanned last: the flag tells what their scan found.
    QCOMPARE(g_duplicates_found.load(), boxes.endsWith(kTrunkPairs.back()) ? 1 : 0);
    QVERIFY(g_slot_station_port == before->g_slot_station_port);
    QVERIFY(g_slot_trunk_port == before->g_slot_trunk_port);
    QVERIFY(!g_slot_station_modified.any());
    QVERIFY(!g_slot_trunk_modified.any());
  }

  // An edit on Door Boxes while the data holds a pair of two other pages' cells: the page is
  // stored with its flag, and the pair reported, as before, on leaving the page and at Save; the
  // store's report at Save is not repeated by the Save's own, and the next Save reports again.
  void anEditedPageReportsAPairOfOtherPagesOnce_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("left for another tab") << false;
    QTest::newRow("Save, then Save again") << true;
  }
  void anEditedPageReportsAPairOfOtherPagesOnce() {
    QFETCH(bool, save);
    PageSessionFixture s;
    QVERIFY(prepare(s, Analog17, {"SystemHardwareConfigQX1000Slot4PPage"}));
    QVERIFY(typeAndLeave(s, 1066, "30", 1058).isEmpty());
    if (save) {
      QCOMPARE(saveBy(s, ID_FILE_SAVE), QStringList{kDigital3Analog17});
    } else {
      ScriptedUi ui;
      ui.answerOkBoxes();
      QVERIFY(s.show(kDigital) != nullptr);
      QCOMPARE(ui.texts(), QStringList{kDigital3Analog17});
      QCOMPARE(g_duplicates_found.load(), 1);
      QCOMPARE(g_slot_station_modified.get(QX1000_SLOT_DOOR_BOX), 1);
    }
    QCOMPARE(g_slot_station_port[1][QX1000_SLOT_DOOR_BOX], 30);
    if (save) QCOMPARE(saveBy(s, ID_FILE_SAVE), QStringList{kDigital3Analog17});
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
