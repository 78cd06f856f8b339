// The display language and the station Copy, Swap and Default commands, page by page: the
// Options, Trunk Access and Ring Assign pages carry it with "Station Options Part 2 (1807)",
// every other station page leaves it where it is. Station 3 speaks Spanish, station 5 English.
#include <QLineEdit>
#include <QTest>

#include "core/database/database.h"
#include "core/rules/copyswap/station_copy_catalogue.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::clickControl;
using qx::test::gotoStation;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

// The language values compared below; Default on a page that carries the language puts back 0,
// English.
constexpr int kEnglish = 0;
constexpr int kSpanish = 1;
constexpr std::size_t kThree = 2;  // port of station 3
constexpr std::size_t kFive = 4;

enum Command { COPY, SWAP, DEFAULT };

// Queues the answer to the option dialog, which each of the three commands opens first. Call it
// before queueing a command's own dialog, because the answers are used in the order they were
// queued.
void tick1807(ScriptedUi& ui) {
  ui.onDialog([](QDialog& d) {
    QCOMPARE(d.windowTitle(), QString("Station Copy/Swap/Default Option"));
    QVERIFY(clickControl(&d, ExtensionCopyDialog::kProgramIds[STATION_PROGRAM_1807]));
    QVERIFY(clickControl(&d, IDOK));
  });
}

}  // namespace

// Each row sets up stations 3 and 5 with opposite values, shows one page, runs one command with
// 1807 ticked and reads the tables back. The headset shows that 1807 really went through, so a
// language left in place is the page's doing and not a command that did nothing.
class TestStationLanguageCommands : public QObject {
  Q_OBJECT
 private slots:
  void languageGoesWhereThePageCarriesIt_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("carried");
    const struct {
      const char* page;
      bool carried;
    } pages[] = {
        {"ExtensionPortSetupPPage", false},      {"ExtensionFunctionKeyMappingPPage", false},
        {"ExtensionMailboxOptionsPPage", false}, {"ExtensionSoftKeyAssignPPage", false},
        {"ExtensionOptionsPPage", true},         {"ExtensionTrunkLineAccessPPage", true},
        {"ExtensionTrunkRingAssignPPage", true},
    };
    const struct {
      const char* name;
      Command command;
    } commands[] = {{"Copy", COPY}, {"Swap", SWAP}, {"Default", DEFAULT}};
    // Seven pages by three commands gives 21 rows. The enum goes in as an int because the column
    // is declared as int, and Qt Test insists that the types match.
    for (const auto& p : pages)
      for (const auto& c : commands)
        QTest::addRow("%s, %s", p.page, c.name) << QString(p.page) << int{c.command} << p.carried;
  }
  void languageGoesWhereThePageCarriesIt() {
    QFETCH(QString, page);
    QFETCH(int, command);
    QFETCH(bool, carried);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_station_language[kThree] = kSpanish;
    g_station_language[kFive] = kEnglish;
    g_station_headset[kThree] = 1;  // another option of 1807, which goes on every page
    g_station_headset[kFive] = 0;
    const std::string className = page.toStdString();
    QVERIFY(s.show(PagePlace{GROUP_STATIONS, 0, className.c_str()}) != nullptr);
    // Default asks for no station and works on the one on screen, so station 3 has to be shown
    // before the command runs.
    gotoStation(s, 3);
    QCOMPARE(s.dlg().m_nStation, 3);

    ScriptedUi ui;
    tick1807(ui);
    switch (command) {
      case COPY:
        ui.onDialog([](QDialog& d) {
          QCOMPARE(d.windowTitle(), QString("Copy Extension Data"));
          // Source 3, then a target range from 5 to 5, so exactly one station receives the copy.
          findControl<QLineEdit>(&d, 1058)->setText("3");
          findControl<QLineEdit>(&d, 1059)->setText("5");
          findControl<QLineEdit>(&d, 1060)->setText("5");
          QVERIFY(clickControl(&d, IDOK));
        });
        s.workspace().OnCopy();
        break;
      case SWAP:
        ui.onDialog([](QDialog& d) {
          QCOMPARE(d.windowTitle(), QString("Swap Extension Data"));
          findControl<QLineEdit>(&d, 5072)->setText("3");
          findControl<QLineEdit>(&d, 5073)->setText("5");
          QVERIFY(clickControl(&d, IDOK));
        });
        s.workspace().OnSwap();
        break;
      case DEFAULT:
        // No second dialog is queued here: after the option dialog Default goes straight ahead.
        s.workspace().OnDefault();
        break;
    }
    // A queued answer left over would mean that a dialog never opened, and the table checks below
    // would then be judging a command that stopped early.
    QVERIFY(ui.allUsed());
    QVERIFY2(ui.boxes().isEmpty(), qPrintable(ui.texts().join('\n')));
    switch (command) {
      case COPY:
        QCOMPARE(g_station_headset[kFive], 1);
        QCOMPARE(g_station_language[kFive], carried ? kSpanish : kEnglish);
        // A copy leaves its source alone, whether or not the page carries the language.
        QCOMPARE(g_station_language[kThree], kSpanish);
        break;
      case SWAP:
        QCOMPARE(g_station_headset[kFive], 1);
        QCOMPARE(g_station_headset[kThree], 0);
        QCOMPARE(g_station_language[kFive], carried ? kSpanish : kEnglish);
        // On a page that does not carry it, the headsets change places while both languages stay:
        // station 3 Spanish, station 5 English.
        QCOMPARE(g_station_language[kThree], carried ? kEnglish : kSpanish);
        break;
      case DEFAULT:
        QCOMPARE(g_station_headset[kThree], 0);
        QCOMPARE(g_station_language[kThree], carried ? kEnglish : kSpanish);
        // Station 5 was English from the start, so this holds on every page.
        QCOMPARE(g_station_language[kFive], kEnglish);
        break;
    }
  }
};

QTEST_MAIN(TestStationLanguageCommands)
#include "tst_station_language_commands.moc"
