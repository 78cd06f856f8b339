// The station DSS Keys page in the program's work area: key clicks with the advancing entry,
// the entry check, the store's check of each key set, keys that name no station today, the
// shading by the station's type and the modified check that navigation asks.
#include <QLineEdit>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/rules/stations/station_dss_keys.h"
#include "gui/pages/stations/dss_key_page.h"
#include "gui/pages/stations/key_field_picture.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::clickControl;
using qx::test::ScriptedUi;
using Page = ExtensionDSSKeyMappingPPage;

namespace {

// Session on the DSS Keys page that the tests below share. It types a number into the entry,
// clicks a key by its number from 1 and reads the entry back, so a test follows the same path as a
// user. A prepare function, if given, is handed on to the base session.
struct Dss : qx::test::StationPageSession<Page> {
  explicit Dss(int model = MODEL_QX2000, const std::function<void()>& prepare = {})
      : StationPageSession("ExtensionDSSKeyMappingPPage", model, false, prepare) {}
  void entry(int number) { enter(Page::IDC_ENTRY, QString::number(number)); }
  void key(int k) { QVERIFY(clickControl(page->window(), stationKeyButtonId(k))); }
  QString entryText() { return s.text(Page::IDC_ENTRY); }
};

// Stations are numbered from 1 and the tables from 0, so station 5 is row 4. Keys shift the same
// way: key 3 is function[2].
std::size_t port(int station) { return static_cast<std::size_t>(station - 1); }

}  // namespace

class TestDssKeys : public QObject {
  Q_OBJECT
 private slots:
  // The click alone changes the label, the picture, the entry and the modified flag. The station's
  // table is checked after the store, where the neighbouring key 4 must still be undefined.
  void aKeyGivenAnExtensionShowsAndStoresIt() {
    Dss o;
    o.gotoStation(5);
    QCOMPARE(o.page->keyLabel(3), QString("Undefined "));
    o.entry(304);
    o.key(3);
    QCOMPARE(o.page->keyLabel(3), QString("Extension 304"));
    QCOMPARE(o.page->picture()->label(3), QString("Extension 304"));
    QCOMPARE(o.entryText(), QString("305"));
    // Read before StoreToDatabase, so it is the click that raises the flag for station 5's row.
    QCOMPARE(g_station_modified.get(STATION_ROW_1703, port(5)), 1);
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(g_station_dss_key[port(5)].function[2], 304);
    QCOMPARE(g_station_dss_key[port(5)].label[2], std::string("Extension 304"));
    QCOMPARE(g_station_dss_key[port(5)].function[3], kDssKeyUndefined);
  }

  // Each click gives the key the entry's number and moves the entry on by one. Keys 7 to 12 get
  // 305 to 310, which is 298 + k, and the entry is left at 311.
  void clicksAdvanceTheEntry() {
    Dss o;
    o.entry(305);
    for (int k = 7; k <= 12; ++k) o.key(k);
    for (int k = 7; k <= 12; ++k)
      QCOMPARE(o.page->keyLabel(k), QString("Extension %1").arg(298 + k));
    QCOMPARE(o.entryText(), QString("311"));

    // Two stations get the numbers 998 and 999 so that both pass the entry check. 999 is the
    // ceiling: the second click takes it, the entry stays there, and the third key gets 999 again.
    g_station_ext_number[port(100)] = "998";
    g_station_ext_number[port(101)] = "999";
    o.entry(998);
    for (int k = 1; k <= 3; ++k) o.key(k);
    QCOMPARE(o.page->keyValue(1), 998);
    QCOMPARE(o.page->keyValue(2), 999);
    QCOMPARE(o.page->keyValue(3), 999);
    QCOMPARE(o.entryText(), QString("999"));

    // 0 makes the key undefined without a check, also with no station numbered 0.
    ScriptedUi ui;
    o.entry(0);
    o.key(5);
    QCOMPARE(o.page->keyValue(5), kDssKeyUndefined);
    // A key cleared by a click is labelled with two trailing spaces, while an undefined key that
    // was loaded has one, so the two texts can't be swapped in a comparison.
    QCOMPARE(o.page->keyLabel(5), QString("Undefined  "));
    QCOMPARE(o.entryText(), QString("1"));
    QVERIFY(ui.boxes().isEmpty());
  }

  // 7 is no station's number, so the click shows the box and key 1 gets 300. The entry 0 on key 2
  // adds no second box, which is why a single text is expected for the two clicks.
  void anUnknownEntryBecomes300() {
    Dss o;
    g_station_ext_number[port(3)] = "UND";  // an entry never matches "UND" or an empty text
    ScriptedUi ui;
    ui.answerOkBoxes();
    o.entry(7);
    o.key(1);
    o.entry(0);
    o.key(2);
    QCOMPARE(ui.texts(), QStringList{"This value is not a valid extension and will be set to 300"});
    QCOMPARE(o.page->keyValue(1), 300);
    QCOMPARE(o.page->keyLabel(1), QString("Extension 300"));
    QCOMPARE(o.page->keyValue(2), kDssKeyUndefined);
    QCOMPARE(o.entryText(), QString("1"));
  }

  // The store checks the numbers again, because a station can be renumbered after the click. A key
  // that fails goes back to the value in the table, key 2 to 307 and key 9 to undefined, while key
  // 10 is stored as 310. The store still returns true.
  void leavingWithUnknownKeysKeepsTheirValues() {
    Dss o;
    o.gotoStation(5);
    g_station_dss_key[port(5)].function[1] = 307;
    o.reload();
    o.entry(306);
    o.key(2);
    o.entry(309);
    o.key(9);
    o.entry(310);
    o.key(10);
    // Renumbered meanwhile: keys 2 and 9 name no station now.
    g_station_ext_number[port(7)] = "406";
    g_station_ext_number[port(10)] = "409";
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(o.page->StoreToDatabase());
    QCOMPARE(ui.texts(),
             (QStringList{"The extension entered for DSS Key 2 is invalid.  This keys original "
                          "value will be restored.",
                          "The extension entered for DSS Key 9 is invalid.  This keys original "
                          "value will be restored."}));
    QCOMPARE(g_station_dss_key[port(5)].function[1], 307);
    QCOMPARE(g_station_dss_key[port(5)].function[8], kDssKeyUndefined);
    QCOMPARE(g_station_dss_key[port(5)].function[9], 310);
    QCOMPARE(o.page->keyLabel(2), QString("Extension 307"));
    QCOMPARE(o.page->keyLabel(9), QString("Undefined "));
  }

  // A number that was loaded and not touched is no reason to refuse: 555 belongs to no station,
  // yet it is shown, stored back unchanged and raises no box, even when another key of the same
  // station is edited.
  void storedValuesNoStationHasAreKept() {
    Dss o;
    g_station_dss_key[0].function[0] = 555;   // no station has it
    g_station_dss_key[0].function[1] = 4000;  // a four-digit extension
    g_station_ext_number[port(20)] = "4000";
    o.reload();
    QCOMPARE(o.page->keyLabel(1), QString("Extension 555"));
    QCOMPARE(o.page->keyLabel(2), QString("Extension 4000"));
    ScriptedUi ui;
    o.entry(305);
    o.key(3);
    QVERIFY(o.page->StoreToDatabase());
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(g_station_dss_key[0].function[0], 555);
    QCOMPARE(g_station_dss_key[0].function[1], 4000);
    QCOMPARE(g_station_dss_key[0].function[2], 305);
  }

  void loadReportsNoChange() {
    Dss o;
    // With 0 here navigation may ask about unsaved changes, which the dialog checks below depend
    // on.
    g_disable_save_dialog = 0;
    g_station_ext_number[port(2)] = "1234";  // not the factory numbering
    g_station_dss_key[0].function[4] = 1234;
    // The stored label differs from what the number 1234 gives. That difference must not make the
    // page look modified after a load.
    g_station_dss_key[0].label[4] = "Stale";
    o.reload();
    {
      // Unchanged: no question.
      ScriptedUi ui;
      o.ws().OnNext();
      QCOMPARE(o.station(), 2);
      QVERIFY(ui.boxes().isEmpty() && ui.dialogs().isEmpty());
    }
    // A click that gives a key what it held is no change either.
    o.ws().OnPrev();
    // Station 2 has the number 1234, so the entry passes the check and key 5 gets the value it
    // already holds.
    o.entry(1234);
    o.key(5);
    ScriptedUi ui;
    o.ws().OnNext();
    QVERIFY(ui.dialogs().isEmpty());
    // A real change is asked about; No leaves the table.
    o.ws().OnPrev();
    o.entry(305);
    o.key(6);
    ui.onDialog([](QDialog& d) { QVERIFY(clickControl(&d, IDCANCEL)); });
    o.ws().OnNext();
    // Fails if the question never came up, so the unchanged table below is the result of the
    // answer and not of a missed edit.
    QVERIFY(ui.allUsed());
    QCOMPARE(g_station_dss_key[0].function[5], kDssKeyUndefined);
  }

  void shadingFollowsTheStationType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("whiteRows");
    // Index is the station type, value the number of white rows of six keys. Type 1 has two, so
    // key 12 is white, (12 - 1) / 6 = 1, and key 13 is grey, (13 - 1) / 6 = 2.
    const int rows[] = {0, 2, 2, 4, 4, 0, 0, 0, 0, 0};
    for (int type = 0; type <= 9; ++type)
      QTest::newRow(qPrintable(QString::number(type))) << type << rows[type];
  }
  void shadingFollowsTheStationType() {
    QFETCH(int, type);
    QFETCH(int, whiteRows);
    Dss o;
    g_station_type[0] = type;
    o.reload();
    for (int key = 1; key <= 24; ++key) {
      const bool white = (key - 1) / 6 < whiteRows;
      QCOMPARE(o.page->picture()->fill(key), white ? KeyCellFill::White : KeyCellFill::Grey);
    }
    // Every key takes an assignment whatever the shading.
    o.entry(310);
    // Key 24 is grey for all types but 3 and 4, so most of the data rows click a grey key here.
    o.key(24);
    QCOMPARE(o.page->keyValue(24), 310);
  }
};

QTEST_MAIN(TestDssKeys)
#include "tst_dss_keys.moc"
