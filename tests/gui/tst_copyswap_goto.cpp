// The Goto dialogs with the pages' protocol around them, and the keep-changes prompt.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/database/settings_state.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/copy_swap_state.h"
#include "gui/dialogs/copyswap/goto_dialogs.h"
#include "gui/dialogs/copyswap/keep_changes_dialog.h"
#include "tests/gui/support/app_globals.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::test::clickControl;
using qx::test::ScriptedUi;

namespace {

// Order matters here: the resets come first, then the model, because applyFileNewDatabase fills
// the database for a given model, and the two extensions go in last so that the fill cannot
// overwrite them. Indexes are zero-based, so "555" belongs to station 7 and "640" to station 40.
// stationGoto relies on both: station 40 lies above the 34 stations that the QX1000 rows clamp to.
void fresh(int model) {
  qx::test::resetAppGlobals();
  resetCopySwapGlobals();
  g_system_model = model;
  qx::core::applyFileNewDatabase(model, REGION_US);
  g_station_ext_number[6] = "555";
  g_station_ext_number[39] = "640";
}

// Callers use the result without a null check, so the id must belong to a line edit of the dialog
// passed in.
QLineEdit* edit(QWidget* d, int id) { return findControl<QLineEdit>(d, id); }

// Keyboard focus and key clicks need an active window, so tests that type or press Escape call
// this first. A failing QVERIFY leaves only this helper: the test is marked as failed, but the
// caller carries on with its next line.
void showActive(QDialog& d) {
  d.show();
  QVERIFY(QTest::qWaitForWindowActive(&d));
}

// Every label the generic dialog can show.
const QList<int> kAllLabels = {5084, 5085, 5087, 5090, 5096, 5098, 5103, 5086, 5088,
                               5089, 5101, 5110, 5113, 5083, 5091, 5092, 5094, 5095,
                               5097, 5099, 5100, 5102, 5112, 5114, 5115, 5093};

}  // namespace

// Lets QList<GotoMode> be stored in a QVariant, which the "modes" column of modeTable needs. The
// macro specializes a Qt template, so it has to stay outside the anonymous namespace.
Q_DECLARE_METATYPE(GotoMode)

class TestCopySwapGoto : public QObject {
  Q_OBJECT
 private slots:
  // The "shown" column lists the labels expected to be visible; modeTable requires every other id
  // in kAllLabels to be hidden. A label added to the dialog is therefore checked only once it is
  // in that list too.
  void modeTable_data() {
    QTest::addColumn<QList<GotoMode>>("modes");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<int>>("shown");
    using M = GotoMode;
    QTest::newRow("station QX2000")
        << QList<M>{M::Station} << MODEL_QX2000 << 0 << "Goto Station" << QList<int>{5085, 5091};
    QTest::newRow("station QX1000")
        << QList<M>{M::Station} << MODEL_QX1000 << 0 << "Goto Station" << QList<int>{5085, 5097};
    QTest::newRow("trunk QX2000") << QList<M>{M::Trunk} << MODEL_QX2000 << 0 << "Goto Trunk"
                                  << QList<int>{5098, 5094};
    QTest::newRow("trunk QX1000") << QList<M>{M::Trunk} << MODEL_QX1000 << 0 << "Goto Trunk"
                                  << QList<int>{5098, 5099};
    QTest::newRow("entry") << QList<M>{M::Entry} << MODEL_QX2000 << 0 << "Goto Entry"
                           << QList<int>{5084, 5083};
    QTest::newRow("toll level") << QList<M>{M::Level} << MODEL_QX2000 << 0 << "Goto Level"
                                << QList<int>{5087, 5100};
    QTest::newRow("access level") << QList<M>{M::AccessLevel} << MODEL_QX2000 << 0
                                  << "Goto Access Level" << QList<int>{5090, 5102};
    QTest::newRow("class of service shows Level") << QList<M>{M::CosNumber} << MODEL_QX2000 << 0
                                                  << "Goto COS Number" << QList<int>{5087, 5095};
    QTest::newRow("speed-dial bin, three digits")
        << QList<M>{M::SpeedDialBin} << MODEL_QX2000 << 1 << "Goto Speed Dial Bin"
        << QList<int>{5096, 5114};
    QTest::newRow("speed-dial bin, four digits") << QList<M>{M::SpeedDialBin} << MODEL_QX2000 << 2
                                                 << "Goto Speed Dial Bin" << QList<int>{5096, 5115};
    // With digits at 0 the caption label 5096 stands alone. The values 1 and 2 in the rows above
    // add 5114 and 5115 to it.
    QTest::newRow("speed-dial bin, two digits: no count")
        << QList<M>{M::SpeedDialBin} << MODEL_QX2000 << 0 << "Goto Speed Dial Bin"
        << QList<int>{5096};
    QTest::newRow("account code") << QList<M>{M::AccountCode} << MODEL_QX2000 << 0
                                  << "Goto Account Code Entry" << QList<int>{5084, 5112};
    QTest::newRow("speed-dial block") << QList<M>{M::SpeedDialBlock} << MODEL_QX2000 << 0
                                      << "Goto Speed Dial Block" << QList<int>{5103, 5092};
    QTest::newRow("no flag") << QList<M>{M::None} << MODEL_QX2000 << 0 << "Goto Entry"
                             << QList<int>{};
    // The winning mode is listed second on purpose. setGotoMode receives Trunk and the Station
    // flag is raised afterwards, so a dialog that followed the mode set first would show "Goto
    // Trunk" and fail.
    QTest::newRow("station and trunk: station wins")
        << QList<M>{M::Trunk, M::Station} << MODEL_QX2000 << 0 << "Goto Station"
        << QList<int>{5085, 5091};
    QTest::newRow("toll level before class of service")
        << QList<M>{M::CosNumber, M::Level} << MODEL_QX2000 << 0 << "Goto Level"
        << QList<int>{5087, 5100};
  }
  // All globals are set before Create, since the caption and the labels are chosen from them while
  // the dialog is built. Visibility is read with isHidden, which reports whether the label itself
  // was hidden and does not depend on the dialog being on screen.
  void modeTable() {
    QFETCH(QList<GotoMode>, modes);
    QFETCH(int, model);
    QFETCH(int, digits);
    QFETCH(QString, caption);
    QFETCH(QList<int>, shown);
    fresh(model);
    g_database.g_system_options_1.speed_dial_digits = digits;
    setGotoMode(modes.first());
    // A second flag set as well: the dialog's order of tests decides.
    if (modes.size() > 1) {
      // setGotoMode clears the other flags, so calling it twice could not leave two set; the
      // second one is written directly. Only Station and Level are handled here, so a new two-mode
      // row with another second mode needs its own line.
      if (modes[1] == GotoMode::Station) g_entry_dialog_mode = 1;
      if (modes[1] == GotoMode::Level) g_entry_dialog_flags[4] = 1;
    }
    EntryNumberClass d;
    d.Create();
    QCOMPARE(d.windowTitle(), caption);
    for (int id : kAllLabels) {
      auto* label = findControl<QLabel>(&d, id);
      QVERIFY2(label != nullptr, qPrintable(QString::number(id)));
      QCOMPARE(label->isHidden(), !shown.contains(id));
    }
  }

  // Every flag starts at 1 so that a leftover would show. SpeedDialBin must leave slot 5 alone
  // set; Station is kept in g_entry_dialog_mode instead of the array, so choosing it must also
  // clear slot 5.
  void modeFlagsAreSetTogether() {
    resetCopySwapGlobals();
    g_entry_dialog_flags.fill(1);
    setGotoMode(GotoMode::SpeedDialBin);
    QCOMPARE(g_entry_dialog_mode.load(), 0);
    // The extra parentheses around the array keep the macro from splitting its arguments at the
    // commas inside the braces.
    QCOMPARE(g_entry_dialog_flags, (std::array<int, 8>{0, 0, 0, 0, 0, 1, 0, 0}));
    setGotoMode(GotoMode::Station);
    QCOMPARE(g_entry_dialog_mode.load(), 1);
    QCOMPARE(g_entry_dialog_flags, (std::array<int, 8>{}));
  }

  // OK and Cancel of the generic dialog, through the pages' protocol.
  void entryDialog_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("presses");  // "ok" / "cancel" on the dialog, in turn
    QTest::addColumn<QList<int>>("answers");   // to the questions they ask
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<int>("entry");
    const QString exitText = "Exit Dialog and Use New Entry?";
    const QString discard = "Discard This Entry?";
    QTest::newRow("OK unchanged") << "" << QStringList{"ok"} << QList<int>{} << QStringList{}
                                  << true << 5;
    QTest::newRow("OK changed, confirmed")
        << "12" << QStringList{"ok"} << QList<int>{IDOK} << QStringList{exitText} << true << 12;
    // Traced: OK asks exitText and the answer IDCANCEL keeps the dialog open; Cancel then asks
    // discard and IDOK confirms it. The typed 12 is dropped and the entry stays 5.
    QTest::newRow("OK changed, then kept open and cancelled")
        << "12" << QStringList{"ok", "cancel"} << QList<int>{IDCANCEL, IDOK}
        << QStringList{exitText, discard} << false << 5;
    QTest::newRow("Cancel unchanged")
        << "" << QStringList{"cancel"} << QList<int>{} << QStringList{} << false << 5;
    QTest::newRow("Cancel changed, kept open, then OK")
        << "12" << QStringList{"cancel", "ok"} << QList<int>{IDCANCEL, IDOK}
        << QStringList{discard, exitText} << true << 12;
    // The test passes the range 1 to 64, so 70 comes back as 64. The question is asked once, and
    // no message tells the user of the clamping.
    QTest::newRow("clamped to the page's range")
        << "70" << QStringList{"ok"} << QList<int>{IDOK} << QStringList{exitText} << true << 64;
  }
  // Answers and the dialog script are queued before runGotoEntry, because that call does not
  // return until the dialog has closed. Comparing ui.texts() with the whole list also catches a
  // question that should not have been asked.
  void entryDialog() {
    QFETCH(QString, typed);
    QFETCH(QStringList, presses);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, questions);
    QFETCH(bool, moves);
    QFETCH(int, entry);
    fresh(MODEL_QX2000);
    ScriptedUi ui;
    for (int a : answers) ui.answer(a);
    ui.onDialog([&](QDialog& d) {
      QCOMPARE(edit(&d, 1058)->text(), QString("5"));
      // An empty "typed" leaves the field alone, so the dialog sees no change and must close
      // without a question.
      if (!typed.isEmpty()) edit(&d, 1058)->setText(typed);
      for (const QString& press : presses)
        QVERIFY(clickControl(&d, press == "ok" ? IDOK : IDCANCEL));
    });
    QCOMPARE(runGotoEntry(GotoMode::Trunk, 5, 1, 64), moves);
    QCOMPARE(ui.texts(), questions);
    QCOMPARE(g_goto_dialog_ok, moves ? 1 : 0);
    // Checked on refusal too: a cancelled dialog leaves g_goto_entry at the starting entry 5, not
    // at the number typed.
    QCOMPARE(g_goto_entry, entry);
  }

  // Entry 0 goes in with the range 200 to 299 and the field shows 200. Typing 215 returns 215 in
  // g_goto_entry, the number as shown and not an offset of 15, so callers must expect the system's
  // numbering.
  void speedDialBinsAreShownAsTheSystemNumbersThem() {
    fresh(MODEL_QX2000);
    g_database.g_system_options_1.speed_dial_digits = 1;
    ScriptedUi ui;
    ui.answer(IDOK);
    ui.onDialog([](QDialog& d) {
      QCOMPARE(edit(&d, 1058)->text(), QString("200"));
      edit(&d, 1058)->setText("215");
      QVERIFY(clickControl(&d, IDOK));
    });
    QVERIFY(runGotoEntry(GotoMode::SpeedDialBin, 0, 200, 299));
    QCOMPARE(g_goto_entry, 215);
  }

  // m_entry is set before Create because m_startEntry takes its value while the dialog is built.
  // OK then finds the entry unchanged at 17 and ends without a question, which is why no
  // ScriptedUi is needed.
  void accountCodesQx1000() {
    fresh(MODEL_QX1000);
    EntryDialogAccountCodesQX1000 d;
    d.m_entry = 17;
    d.Create();
    QCOMPARE(d.windowTitle(), QString("Goto Entry"));
    QCOMPARE(findControl<QLabel>(&d, 5083)->text(), QString("of 500"));
    QCOMPARE(d.m_startEntry, 17);
    QVERIFY(clickControl(&d, IDOK));
    QCOMPARE(d.result(), IDOK);
    QCOMPARE(g_goto_dialog_ok, 1);
  }

  // The station pages' Goto: by station number or by extension.
  void stationGoto_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("field");  // 1058 station, 1059 extension
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<int>("station");  // g_goto_station afterwards
    const QString invalid = "The extension entered is invalid.  Please enter a new value.";
    QTest::newRow("a station") << MODEL_QX2000 << 1058 << "41"
                               << ""
                               << "ok" << true << 41;
    QTest::newRow("QX2000: 200 passes and is clamped") << MODEL_QX2000 << 1058 << "200"
                                                       << ""
                                                       << "ok" << true << 128;
    QTest::newRow("QX1000: 200 passes and is clamped") << MODEL_QX1000 << 1058 << "200"
                                                       << ""
                                                       << "ok" << true << 34;
    QTest::newRow("QX1000: station 40 shows its extension, then is clamped")
        << MODEL_QX1000 << 1058 << "40"
        << ""
        << "ok" << true << 34;
    QTest::newRow("an extension") << MODEL_QX2000 << 1059 << "555"
                                  << ""
                                  << "ok" << true << 7;
    // The extension is refused with the same message as an unknown one, and g_goto_station keeps
    // its 5. The dialog stays open after OK, so the test has to end it with Cancel.
    QTest::newRow("UND names no station")
        << MODEL_QX2000 << 1059 << "UND" << invalid << "ok" << false << 5;
    // The Goto looks through all 128 stations on both models; the page clamps what it finds.
    QTest::newRow("QX1000: an extension above its stations is found, then clamped")
        << MODEL_QX1000 << 1059 << "640"
        << ""
        << "ok" << true << 34;
    // The message is expected although only Cancel is pressed, so it cannot depend on OK: it
    // belongs to leaving the extension field.
    QTest::newRow("unknown extension, then Cancel")
        << MODEL_QX2000 << 1059 << "999" << invalid << "cancel" << false << 5;
    // Escape drops the typed 41 without a message or a question, and the station stays 5.
    QTest::newRow("Escape") << MODEL_QX2000 << 1058 << "41"
                            << ""
                            << "escape" << false << 5;
  }
  // Each row starts at station 5, whose extension is 304 in the new database. The script types
  // into one field, moves focus to the other and then ends the dialog; afterwards g_goto_station
  // must hold the clamped target, or still 5 if nothing moved.
  void stationGoto() {
    QFETCH(int, model);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, press);
    QFETCH(bool, moves);
    QFETCH(int, station);
    fresh(model);
    g_goto_station = 5;
    ScriptedUi ui;
    ui.answerOkBoxes();
    bool endedOnOk = false;
    ui.onDialog([&](QDialog& d) {
      QCOMPARE(d.windowTitle(), QString("Goto Station"));
      QVERIFY(!findControl<QLabel>(&d, 5085)->isHidden());
      // The ids mean different things here than in the generic dialog of modeTable, where a QX1000
      // station shows 5097 and 5092 goes with the speed-dial block.
      QCOMPARE(findControl<QLabel>(&d, 5091)->isHidden(), model != MODEL_QX2000);
      QCOMPARE(findControl<QLabel>(&d, 5092)->isHidden(), model == MODEL_QX2000);
      showActive(d);
      QCOMPARE(edit(&d, 1059)->text(), QString("304"));
      // Real focus changes are used because the dialog reacts when a field is left: a station then
      // shows its extension, and an extension is looked up. Without the move to the other field
      // below, the check of field 1059 would still find 304.
      edit(&d, field)->setFocus(Qt::TabFocusReason);
      edit(&d, field)->clear();
      QTest::keyClicks(edit(&d, field), text);
      edit(&d, field == 1058 ? 1059 : 1058)->setFocus(Qt::TabFocusReason);
      if (field == 1058) {
        // Any station 1 to 128 shows its extension, on both models; 200 leaves it.
        const QString shown = text == "41" ? QString("340") : text == "40" ? "640" : "304";
        QCOMPARE(edit(&d, 1059)->text(), shown);
      }
      // Escape has already ended the dialog, so the script must not go on to press a button.
      if (press == "escape") {
        QTest::keyClick(&d, Qt::Key_Escape);
        return;
      }
      QVERIFY(clickControl(&d, press == "ok" ? IDOK : IDCANCEL));
      // hasEnded belongs to the framework's Dialog, not to QDialog, hence the cast. If OK was
      // refused the dialog is still running, and without the Cancel that follows runStationGoto
      // would not return.
      endedOnOk = static_cast<Dialog&>(d).hasEnded();
      if (!endedOnOk) QVERIFY(clickControl(&d, IDCANCEL));  // OK refused: the installer gives up
    });
    QCOMPARE(runStationGoto(5), moves);
    QCOMPARE(ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(g_goto_station, station);
    QCOMPARE(g_entry_dialog_mode.load(), 1);
  }

  void keepChanges_data() {
    // "saveBefore" and "disableBefore" are the two globals before the call, "save" and "disable"
    // the same two after it, and "store" is the value returned.
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("saveBefore");
    QTest::addColumn<int>("disableBefore");
    QTest::addColumn<QString>("action");  // "" when no prompt may appear
    QTest::addColumn<bool>("store");
    QTest::addColumn<int>("save");
    QTest::addColumn<int>("disable");
    QTest::newRow("no edits: no prompt") << false << 0 << 0 << "" << false << 0 << 0;
    QTest::newRow("Yes") << true << 0 << 0 << "yes" << true << 1 << 0;
    QTest::newRow("Enter is Yes") << true << 0 << 0 << "enter" << true << 1 << 0;
    // Saving starts at 1 in this row and in the two below it, so the expected 0 proves that
    // declining clears the flag.
    QTest::newRow("No") << true << 1 << 0 << "no" << false << 0 << 0;
    QTest::newRow("Escape is No") << true << 1 << 0 << "escape" << false << 0 << 0;
    QTest::newRow("the close box is No") << true << 1 << 0 << "close" << false << 0 << 0;
    QTest::newRow("a click on the check box closes as Yes")
        << true << 0 << 0 << "check" << true << 1 << 1;
    QTest::newRow("switched off: stored without a question")
        << true << 1 << 1 << "" << true << 1 << 1;
    // Once the prompt is switched off, g_disable_save_dialog alone decides: the edits are stored
    // although g_save_on_navigation is 0, and that 0 is left as it was.
    QTest::newRow("switched off with save cleared: still stored")
        << true << 0 << 1 << "" << true << 0 << 1;
  }
  // When no prompt may appear, no dialog script is queued and the count of dialogs must be 0.
  void keepChanges() {
    QFETCH(bool, modified);
    QFETCH(int, saveBefore);
    QFETCH(int, disableBefore);
    QFETCH(QString, action);
    QFETCH(bool, store);
    QFETCH(int, save);
    QFETCH(int, disable);
    fresh(MODEL_QX2000);
    g_save_on_navigation = saveBefore;
    g_disable_save_dialog = disableBefore;
    ScriptedUi ui;
    if (!action.isEmpty()) {
      ui.onDialog([action](QDialog& d) {
        QCOMPARE(d.windowTitle(), QString("QX-Zadizi PC Programming Note"));
        QVERIFY(findControl<QCheckBox>(&d, 1035)->text().startsWith("Do not show this dialog"));
        showActive(d);
        if (action == "yes") QVERIFY(clickControl(&d, IDOK));
        if (action == "no") QVERIFY(clickControl(&d, IDCANCEL));
        if (action == "check") QVERIFY(clickControl(&d, 1035));
        if (action == "enter") QTest::keyClick(&d, Qt::Key_Return);
        if (action == "escape") QTest::keyClick(&d, Qt::Key_Escape);
        if (action == "close") d.close();
      });
    }
    QCOMPARE(keepChangesOnNavigation(modified), store);
    QCOMPARE(ui.dialogs().size(), action.isEmpty() ? 0 : 1);
    QCOMPARE(g_save_on_navigation, save);
    QCOMPARE(g_disable_save_dialog, disable);
    // The flag follows the argument and not the answer: after No it is still 1.
    QCOMPARE(g_current_item_modified.load(), modified ? 1 : 0);
  }
};

// The test class is declared in a .cpp file, so the moc output has to be included below it, under
// this file's own name.
QTEST_MAIN(TestCopySwapGoto)
#include "tst_copyswap_goto.moc"
