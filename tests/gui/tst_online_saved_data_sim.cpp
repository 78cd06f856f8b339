// What a session with the simulated telephone system leaves in the program's tables and files:
// a data file saved while online opens again, and a download leaves the used-number tables
// agreeing with the slots it brought.
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_session.h"
#include "core/rules/ports/slot_numbering.h"
#include "core/session/session_control.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/extension/station_number_pages.h"
#include "gui/pages/ports/slot_page.h"
#include "gui/pages/stations/port_setup_page.h"
#include "sim/sim_database.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"
#include "tests/gui/support/isolated_text.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::session::g_session_control;
using qx::test::isolated;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

constexpr int kFileOpen = 1142, kFileSave = 1143, kFileSaveAs = 1159, kReceiveAll = 1150;
constexpr int kTollDay = 2160;  // Port Setup's day toll level
constexpr int kAllPrograms = 5503;
const QString kSendBeforeReceiving =
    "Changes have been made to the data.  Do you wish to send these to the system before "
    "receiving the system database";
const QString kSendFileNow =
    "Would you like to send the file data to the system now?\n(If NO, you may send the data later "
    "by clicking the SEND button.)";

// Line 3 of a data file.
QByteArray versionLine(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  file.readLine();
  file.readLine();
  return file.readLine().trimmed();
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first line where two data files differ, as "line n: a | b"; empty when they are equal.
QString firstDifference(const QByteArray& a, const QByteArray& b) {
  const QList<QByteArray> left = a.split('\n');
  const QList<QByteArray> right = b.split('\n');
  for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
    const QByteArray l = i < left.size() ? left[i].trimmed() : QByteArray("<end>");
    const QByteArray r = i < right.size() ? right[i].trimmed() : QByteArray("<end>");
    if (l != r) return QStringLiteral("line %1: %2 | %3").arg(i + 1).arg(l).arg(r);
  }
  return {};
}

// The database as a data file written now, with this version text.
QByteArray rewritten(const QString& version) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("again.qxx"));
  std::lock_guard lock(qx::core::databaseMutex());
  auto session = qx::datafile::currentFileSession();
  const auto status =
      qx::datafile::writeDataFile(path.toStdString(), g_database, session, version.toStdString());
  return status.ok() ? contents(path) : QByteArray();
}

// The factory data of the model: slot 1 holds a 16 DSTU on stations 1-16, slot 2 nothing.
void factoryData(qx::sim::ProgramStore& store) {
  qx::sim::storeDatabase(*qx::sim::factoryDatabase(MODEL_QX2000, REGION_US), MODEL_QX2000, store);
}

// The used-number tables as the slot tables give them.
bool usedTablesFollowTheSlots() {
  std::lock_guard lock(qx::core::databaseMutex());
  const auto pool = qx::core::NumberPool::fromTables(g_database);
  return std::equal(pool.stations().begin(), pool.stations().end(),
                    g_database.g_station_port_used.begin()) &&
         std::equal(pool.trunks().begin(), pool.trunks().end(),
                    g_database.g_trunk_port_used.begin());
}

}  // namespace

class TestOnlineSavedData : public QObject {
  Q_OBJECT

 private slots:
  // Saved while connected, the file carries the system's version in a form the readers take:
  // Open reads it whole.
  void aFileSavedOnlineOpensAgain_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX2000") << int(MODEL_QX2000);
    QTest::newRow("QX1000") << int(MODEL_QX1000);
  }
  void aFileSavedOnlineOpensAgain() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.goOnline(model));
    QVERIFY(s.save());
    const QByteArray saved = contents(s.savedFile());

    ScriptedUi ui;
    ui.onDialog(qx::test::chooseFile(s.savedFile()));
    ui.answer(IDNO);
    s.dlg().OnCommand(kFileOpen);
    QCOMPARE(ui.texts(), QStringList{kSendFileNow});
    QCOMPARE(QString::fromStdString(g_status_no_data_file), s.savedFile());
    // What was read is what was saved: written again, the file is the same.
    QCOMPARE(rewritten(s.dlg().m_strSoftwareVersion), saved);
    QCOMPARE(versionLine(s.savedFile()), QByteArray("Version 3.00.00 U"));
  }

  // A name the system holds with a carriage return: Save and Save As each write a blank in the
  // file and say so once, the session keeps the name, and a Send gives it back as it came.
  void aNameWithALineBreakIsSavedWithABlankAndSentAsItCame() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000, [](qx::sim::ProgramStore& store) {
      auto db = qx::sim::factoryDatabase(MODEL_QX2000, REGION_US);
      db->g_station_name[0] = "ST\rX";
      qx::sim::storeDatabase(*db, MODEL_QX2000, store);
    }));
    QCOMPARE(g_station_name[0], std::string("ST\rX"));
    const QString said =
        "The station name of station 1 (\"ST<CR>X\") holds a line break, which a line of "
        "the file cannot hold: the file has a blank in its place. The text itself is kept as it "
        "is.";
    for (const int command : {kFileSave, kFileSaveAs, kFileSave}) {
      QFile::remove(s.savedFile());
      ScriptedUi ui;
      ui.answerOkBoxes();
      if (command == kFileSaveAs || g_status_no_data_file == "No Data File")
        ui.onDialog(qx::test::chooseFile(s.savedFile()));
      s.dlg().OnCommand(command);
      QVERIFY(ui.allUsed());
      QCOMPARE(ui.texts(), QStringList{"The data file \"" + isolated(s.savedFile()) +
                                       "\" was saved.\n" + said});
      const QList<QByteArray> lines = contents(s.savedFile()).split('\n');
      QCOMPARE(lines.size(), 108778);  // the last line end leaves an empty piece
      QCOMPARE(lines[1042 + STATION_PORT_COUNT], QByteArray("ST X\r"));  // 0502
      QCOMPARE(lines[48946], QByteArray("ST X\r"));                      // 1801
      QCOMPARE(g_station_name[0], std::string("ST\rX"));
    }

    // Another value of the station's 1801 changed: the name goes back with it as it came.
    QVERIFY(s.show({GROUP_STATIONS, 0, "ExtensionPortSetupPPage"}) != nullptr);
    s.pick(kTollDay, 2);
    ScriptedUi ui;
    QVERIFY(s.send());
    QVERIFY(ui.boxes().isEmpty());
    const auto frames = s.writeFrames(1801);
    QCOMPARE(frames.size(), std::size_t{1});
    QVERIFY(PageSessionFixture::carries(frames[0].items, QByteArray("ST\rX")));
    QCOMPARE(g_station_name[0], std::string("ST\rX"));
  }

  // A card chosen for slot 2 numbers stations 17-32. Receive All with the change not sent
  // brings back the system's empty slot 2, and those numbers are free again; with the change
  // sent, the system holds the card and its numbers stay taken.
  void receiveAllLeavesTheUsedNumbersOfTheSlotsReceived_data() {
    QTest::addColumn<int>("sendFirst");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("used17");
    QTest::newRow("not sent") << int(IDNO) << int(STATION_CARD_UNASSIGNED) << 0;
    QTest::newRow("sent") << int(IDYES) << int(STATION_CARD_16_DSTU) << 1;
  }
  void receiveAllLeavesTheUsedNumbersOfTheSlotsReceived() {
    QFETCH(int, sendFirst);
    QFETCH(int, card);
    QFETCH(int, used17);
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000, factoryData));
    QVERIFY(usedTablesFollowTheSlots());
    QVERIFY(s.show({GROUP_PORTS, 0, "SystemHardwareConfigSlot2PPage"}) != nullptr);
    ScriptedUi ui;
    ui.answerOkBoxes();
    s.pick(IDC_SLOT_STATION_CARD, STATION_CARD_16_DSTU);
    QCOMPARE(s.text(stationFirstId(0)), QString("17"));
    ui.answer(sendFirst);
    ui.onDialog([](QDialog& d) {
      auto* all = findControl<QCheckBox>(&d, kAllPrograms);
      QVERIFY(all != nullptr);
      all->click();
      QVERIFY(qx::test::clickControl(&d, IDOK));
    });
    s.dlg().OnCommand(kReceiveAll);
    QVERIFY(ui.allUsed());
    QVERIFY(QTest::qWaitFor(
        [] {
          return g_program_received[qx::core::RECEIVED_9902].load() == 1 &&
                 !g_session_control.reReceiveRequested() && g_receive_busy.load() == 0;
        },
        qx::test::kTransferBoundMs));
    QCOMPARE(ui.texts(), QStringList{kSendBeforeReceiving});
    QCOMPARE(ui.dialogs(), QStringList{"Programs (Upload/Download)"});
    QCOMPARE(g_slot_station_card_type[1], card);
    QCOMPARE(g_station_port_used[16], used17);
    QVERIFY(usedTablesFollowTheSlots());
  }

  // The system that holds the database File New gives reports the cards that database
  // programs: a Send asks no "Slot Conflict!" and goes out.
  void aSendToTheFactorySystemFindsItsCards() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000, factoryData));
    QVERIFY(s.show({GROUP_STATIONS, 0, "ExtensionPortSetupPPage"}) != nullptr);
    s.type(ExtensionPortSetupPPage::IDC_NAME, "Reception");
    ScriptedUi ui;
    QVERIFY(s.send());
    QVERIFY(ui.dialogs().isEmpty());
    QVERIFY(ui.boxes().isEmpty());
    const auto frames = s.writeFrames(1801);
    QCOMPARE(frames.size(), std::size_t{1});
    QVERIFY(PageSessionFixture::carries(frames[0].items, "Reception"));
    QCOMPARE(g_slot_reported_card_code[0], int(CARD_16_DSTU));
    QCOMPARE(g_slot_reported_status[0], int(SLOT_STATUS_INSTALLED));
    QCOMPARE(g_slot_reported_status[1], int(SLOT_STATUS_NOT_INSTALLED));
  }

  // A name typed for station 3 and sent, on either page that edits names, is in the data file
  // the simulated system saves, and that file is the program's own offline save of the
  // session's database.
  void theSystemsSavedFileHoldsWhatWasSent_data() {
    QTest::addColumn<bool>("setupPage");
    QTest::newRow("station Setup") << true;
    QTest::newRow("Extension Numbering") << false;
  }
  void theSystemsSavedFileHoldsWhatWasSent() {
    QFETCH(bool, setupPage);
    PageSessionFixture s;
    {
      // The program's tables start where the system's do: what no program carries (ports
      // neither model has) is alike on both sides.
      std::lock_guard lock(qx::core::databaseMutex());
      g_database = *qx::sim::factoryDatabase(MODEL_QX2000, REGION_US);
    }
    QVERIFY(s.goOnline(MODEL_QX2000, factoryData));
    if (setupPage) {
      QVERIFY(s.show({GROUP_STATIONS, 0, "ExtensionPortSetupPPage"}) != nullptr);
      qx::test::gotoStation(s, 3);
      s.type(ExtensionPortSetupPPage::IDC_NAME, "Front Desk");
    } else {
      QVERIFY(s.show({GROUP_EXT_NUMBERING, EXT_NUM_STATIONS, "ExtensionPortAssignmentsPPage1"}) !=
              nullptr);
      s.type(extStationNameEditId(3), "Front Desk");
    }
    QVERIFY(s.send());
    QCOMPARE(g_station_name[2], std::string("Front Desk"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("system.qxx"));
    const auto saved =
        qx::sim::saveDataFile(path.toStdString(), s.simulator()->store(), MODEL_QX2000, REGION_US);
    QVERIFY2(saved.ok(), saved.message.c_str());
    const auto held = qx::sim::loadDataFile(path.toStdString(), REGION_US);
    QVERIFY(held.status.ok());
    QCOMPARE(held.db->g_station_name[2], std::string("Front Desk"));
    QCOMPARE(firstDifference(contents(path), rewritten(QStringLiteral("FILE"))), QString());
  }
};

QTEST_MAIN(TestOnlineSavedData)
#include "tst_online_saved_data_sim.moc"
