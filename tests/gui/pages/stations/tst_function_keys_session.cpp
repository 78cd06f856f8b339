// The Function Keys page end to end: key 1 of station 5 set to Line 2 on screen survives Save
// and Open of a data file, and online reaches the simulated system in station 5's write frame of
// program 1701.
#include <QFile>
#include <QTest>
#include <mutex>

#include "core/app/change_flags.h"
#include "core/app/database.h"
#include "gui/pages/stations/function_key_page.h"
#include "gui/pages/stations/key_field_picture.h"
#include "sim/sim_database.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"

using namespace qx::gui;
using qx::test::gotoStation;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

const PagePlace kKeys{GROUP_STATIONS, 0, "ExtensionFunctionKeyMappingPPage"};
using Page = ExtensionFunctionKeyMappingPPage;

void setLine2OnKey1(PageSessionFixture& s) {
  s.pick(Page::IDC_FUNCTION, KEY_LINE);
  s.type(Page::IDC_DATA, "2");
  s.click(Page::keyButtonId(1));
}

}  // namespace

class TestFunctionKeysSession : public QObject {
  Q_OBJECT
 private slots:
  void line2SurvivesSaveAndOpen() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_station_function_key[4].function[0] = KEY_UNDEFINED;
    g_station_function_key[4].label[0] = "Undefined  ";
    auto* page = s.show<Page>(kKeys);
    QVERIFY(page != nullptr);
    gotoStation(s, 5);
    QCOMPARE(page->shownItem(), 5);
    setLine2OnKey1(s);
    QCOMPARE(page->keyLabel(1), QString("Line 2"));
    QCOMPARE(page->picture()->label(1), QString("Line 2"));
    QVERIFY(s.save());
    QCOMPARE(g_station_function_key[4].function[0], KEY_LINE);
    QCOMPARE(g_station_function_key[4].data[0], 217);

    g_station_function_key[4].label[0] =
        std::string(1, 'x');  // the file, not the tables, brings it back
    QVERIFY(s.reopen());
    gotoStation(s, 5);
    auto* again = s.show<Page>(kKeys);
    QVERIFY(again != nullptr);
    QCOMPARE(again->keyLabel(1), QString("Line 2"));
    QCOMPARE(again->keyData(1), 2);
    QCOMPARE(g_station_function_key[4].data[0], 217);
  }

  void line2IsSentInStation5sFrame() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    auto* page = s.show<Page>(kKeys);
    QVERIFY(page != nullptr);
    gotoStation(s, 5);
    QCOMPARE(page->shownItem(), 5);
    QVERIFY(!page->awaitingData());
    setLine2OnKey1(s);
    QVERIFY(s.send());
    const auto frames = s.writeFrames(1701);
    QCOMPARE(frames.size(), std::size_t{1});
    QCOMPARE(frames[0].index, 4);
    QCOMPARE(g_station_function_key[4].data[0], 217);
    QCOMPARE(g_station_modified.get(qx::core::STATION_ROW_1701, 4), 0);  // sent
    // Key 1: the Line key's code, then trunk 2's port index as a big-endian word.
    QVERIFY(PageSessionFixture::carries(frames[0].items, QByteArray("\x82\x00\xD9", 3)));
  }

  // The system's reply for station 1 names trunks no label takes (ten Line keys past trunk 64,
  // a good frame): the page shows the keys as received, at the first showing and the next, and
  // says nothing; Send afterwards writes no 1701 frame.
  void receivedTrunksNoLabelTakesShowAsReceived() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000, [](qx::sim::ProgramStore& store) {
      auto db = qx::sim::factoryDatabase(MODEL_QX2000, REGION_US);
      for (std::size_t key = 0; key < 10; ++key) {
        db->g_station_function_key[0].function[key] = KEY_LINE;
        db->g_station_function_key[0].data[key] = static_cast<int>(300 + key);
      }
      qx::sim::storeDatabase(*db, MODEL_QX2000, store);
    }));
    auto received = g_station_function_key[0].label;
    {
      std::lock_guard lock(qx::core::databaseMutex());
      QCOMPARE(g_station_function_key[0].data[9], 309);
      received = g_station_function_key[0].label;
    }
    ScriptedUi ui;
    auto* page = s.show<Page>(kKeys);
    QVERIFY(page != nullptr);
    QVERIFY(!page->awaitingData());
    for (int key = 1; key <= 10; ++key)
      QCOMPARE(page->keyLabel(key), QString::fromStdString(received[key - 1]));
    const PagePlace options{GROUP_STATIONS, 0, "ExtensionOptionsPPage"};
    QVERIFY(s.show(options) != nullptr);
    QVERIFY(s.show<Page>(kKeys) != nullptr);
    QCOMPARE(page->keyLabel(10), QString::fromStdString(received[9]));
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QCOMPARE(g_station_modified.get(qx::core::STATION_ROW_1701, 0), 0);
  }

  // A data file whose numbers have four digits, with function keys and console keys naming
  // them: Function Keys shows, the DSS Console group opens on both pages of console 1, and Save
  // writes the file as it was opened, with no box on the way.
  void fourDigitNumbersAreLookedAtWithoutAWord() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    {
      std::lock_guard lock(qx::core::databaseMutex());
      for (std::size_t p = 0; p < 128; ++p) g_station_ext_number[p] = std::to_string(2000 + p);
      g_station_ext_number_check = g_station_ext_number;
      for (std::size_t g = 0; g < 8; ++g) {
        g_acd_master_ext[g] = std::to_string(7000 + g);
        g_ring_group_master_ext[g] = std::to_string(4400 + g);
      }
      const int functions[] = {KEY_HOTLINE, KEY_CALL_COVERAGE_DELAY, KEY_MESSAGE_CENTER,
                               KEY_REVERSE_VOICE_OVER, KEY_VOICE_MAIL_RECORD};
      const int data[] = {1, 312, 329, 5, 3};
      for (std::size_t k = 0; k < 5; ++k) {
        g_station_function_key[0].function[12 + k] = functions[k];
        g_station_function_key[0].data[12 + k] = data[k];
        g_dss_console[0].function[k] = functions[k];
        g_dss_console[0].data[k] = data[k];
      }
    }
    ScriptedUi ui;
    QVERIFY(s.show<Page>(kKeys) != nullptr);
    QVERIFY(s.save());
    QFile file(s.savedFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray opened = file.readAll();
    file.close();

    QVERIFY(s.reopen());
    for (const char* console : {"DSSFKeyProgrammingPPage1", "DSSFKeyProgrammingPPage2"})
      QVERIFY(s.show(PagePlace{GROUP_DSS_CONSOLE, 0, console}) != nullptr);
    QVERIFY(s.show<Page>(kKeys) != nullptr);
    QVERIFY(s.save());
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), opened);
  }
};

QTEST_MAIN(TestFunctionKeysSession)
#include "tst_function_keys_session.moc"
