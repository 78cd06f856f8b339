// The option dialog and the range copy and swap dialogs: their field checks, the lookup of
// extension numbers, and what OK accepts.
#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <memory>

#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "gui/dialogs/copyswap/range_number_dialogs.h"
#include "gui/dialogs/copyswap/station_extension_dialog.h"
#include "tests/gui/support/app_globals.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::clickControl;
using qx::test::ScriptedUi;

namespace {

// Gives a test the factory database of one model, then plants four station numbers. The resets
// come first so that nothing from an earlier row survives, and the planted numbers come last
// because the defaults would overwrite them. The expected values in the tables rest on the
// defaults for the other stations, numbered 299 plus the station: station 1 shows 300, station 34
// shows 333 and station 128 shows 427.
void freshDatabase(int model) {
  qx::test::resetAppGlobals();
  resetCopySwapGlobals();
  g_system_model = model;
  applyFileNewDatabase(model, REGION_US);
  // Two stations share a number; one has none; the QX1000 table holds a number above its model.
  g_station_ext_number[6] = "555";
  // The array counts from 0 and the dialogs from 1, so entries 6 and 7 are stations 7 and 8. A
  // lookup of 555 therefore has two candidates.
  g_station_ext_number[7] = "555";
  // UND marks station 12 as having no number. It is a stored text like the others, so a plain
  // search would find it; the lookup has to refuse it.
  g_station_ext_number[11] = "UND";
  // Entry 39 is station 40: within the 128 stations of a QX2000 but above the 34 of a QX1000.
  g_station_ext_number[39] = "640";
}

// The dialog keeps ownership of the field. The helpers use the result at once, so the id must be
// that of a line edit in this dialog.
QLineEdit* edit(QWidget* d, int id) { return findControl<QLineEdit>(d, id); }

// The dialog made and shown, so that focus moves between its fields as the installer's would.
void show(Dialog& d) {
  // Values the dialog is to open with must be set before this call, because its fields are filled
  // from them here. The wait matters too: in a window that is not active, setFocus() moves no real
  // focus, and the checks made on leaving a field would not run.
  d.Create();
  d.show();
  QVERIFY(QTest::qWaitForWindowActive(&d));
}

// Types into a field and leaves it for another.
void typeAndLeave(QWidget* d, int id, const QString& text, int next) {
  // The field needs the focus first, or there would be nothing to leave. Moving the focus on at
  // the end is what sets off the field check, and the callers read its outcome straight
  // afterwards. The dialog must already be active, as show() leaves it.
  edit(d, id)->setFocus(Qt::TabFocusReason);
  edit(d, id)->clear();
  QTest::keyClicks(edit(d, id), text);
  edit(d, next)->setFocus(Qt::TabFocusReason);
}

}  // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data adds, so a new
// case is normally just a new row. Rows share the program's globals, which is why the slots set up
// their own state at the start instead of relying on the order of the tests.
class TestCopySwapDialogs : public QObject {
  Q_OBJECT
 private slots:
  // Each row gives the boxes to click, in order, and the state expected afterwards: whether All
  // (1035) and None (1045) are ticked, and which program boxes are.
  void optionDialog_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("all");
    QTest::addColumn<int>("none");
    QTest::addColumn<QList<int>>("ticked");  // check box numbers
    // This is just an order of clicking. The checks ask whether a number is in the list, so its
    // order need not match kProgramIds, but it must name the same boxes.
    const QList<int> every = {1036, 1038, 1037, 1039, 1040, 1041, 1042, 1043, 1046, 1044, 1047};
    QTest::newRow("OK at once is None") << QList<int>{} << 0 << 1 << QList<int>{};
    QTest::newRow("one ticked") << QList<int>{1043} << 0 << 0 << QList<int>{1043};
    // A program box toggles, and unticking the last one brings None back by itself.
    QTest::newRow("ticked and unticked") << QList<int>{1043, 1043} << 0 << 1 << QList<int>{};
    // No click on All is made here: ticking the eleventh program box must tick it.
    QTest::newRow("every one by one is All") << every << 1 << 0 << every;
    QList<int> oneOff = every;
    // The twelfth click falls on a box that is already ticked, so it unticks 1040. That must clear
    // All without setting None, since ten programs are still chosen.
    oneOff << 1040;
    QList<int> rest = every;
    rest.removeOne(1040);
    QTest::newRow("then one off") << oneOff << 0 << 0 << rest;
    QTest::newRow("All, then None") << QList<int>{1035, 1045} << 0 << 1 << QList<int>{};
    // All and None do not toggle like the program boxes: a second click leaves them ticked.
    // Otherwise the dialog could show neither of them with nothing chosen.
    QTest::newRow("All twice stays All") << QList<int>{1035, 1035} << 1 << 0 << every;
    QTest::newRow("None twice stays None") << QList<int>{1045, 1045} << 0 << 1 << QList<int>{};
  }
  void optionDialog() {
    QFETCH(QList<int>, clicks);
    QFETCH(int, all);
    QFETCH(int, none);
    QFETCH(QList<int>, ticked);
    resetCopySwapGlobals();
    // The globals are set to the opposite of the opening state, so a dialog that read them would
    // open with None unticked and fail the check below.
    g_copy_selection.fill(1);  // an earlier choice: the dialog opens afresh all the same
    g_copy_select_none = 0;
    ExtensionCopyDialog d;
    d.Create();
    QVERIFY(findControl<QCheckBox>(&d, 1045)->isChecked());
    for (int id : clicks) QVERIFY(clickControl(&d, id));
    for (int id : ExtensionCopyDialog::kProgramIds)
      QCOMPARE(findControl<QCheckBox>(&d, id)->isChecked(), ticked.contains(id));
    QCOMPARE(findControl<QCheckBox>(&d, 1035)->isChecked(), all == 1);
    QCOMPARE(findControl<QCheckBox>(&d, 1045)->isChecked(), none == 1);
    QVERIFY(clickControl(&d, IDOK));
    QCOMPARE(d.result(), IDOK);
    // Entry 0 of the selection stands for All, and the programs follow from entry 1. With All
    // chosen, the program entries are set to 1 as well.
    QCOMPARE(g_copy_selection[0], all);
    QCOMPARE(g_copy_select_none, none);
    // The selection follows the dialog's order, not the program numbers.
    for (std::size_t p = 0; p < ExtensionCopyDialog::kProgramIds.size(); ++p)
      QCOMPARE(g_copy_selection[p + 1],
               ticked.contains(ExtensionCopyDialog::kProgramIds[p]) ? 1 : 0);
  }

  void optionDialogOrderAndCancel() {
    resetCopySwapGlobals();
    ExtensionCopyDialog d;
    d.Create();
    for (int id : {1037, 1044, 1046}) QVERIFY(clickControl(&d, id));  // 1705, 1807, 1806
    QVERIFY(clickControl(&d, IDOK));
    // This is a copy of the array, so it keeps the accepted choice for comparison after the second
    // dialog.
    const auto chosen = g_copy_selection;
    // The three ticked boxes fill entries 2, 9 and 10. Entry 0 stays 0 because not all programs
    // are chosen.
    QCOMPARE(chosen, (std::array<int, 12>{0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
    ExtensionCopyDialog again;
    again.Create();
    // The second dialog opens with None ticked and is then switched to All, so it differs from the
    // accepted choice in both globals. Cancel must write neither.
    QVERIFY(clickControl(&again, 1035));
    QVERIFY(clickControl(&again, IDCANCEL));
    QCOMPARE(again.result(), IDCANCEL);
    QCOMPARE(g_copy_selection, chosen);
    QCOMPARE(g_copy_select_none, 0);
  }

  // Leaving a field of the station copy and swap dialogs.
  void stationFields_data() {
    // The text is typed into one field, but the result is read from stationField and the extension
    // field beside it. The two differ when an extension is typed, as the lookup then changes the
    // station. The last column is the flag that blocks OK.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("stationField");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("invalid");
    const QString copyFrom =
        "The port entered for this copy from port number is invalid.  The "
        "default value will be restored.";
    const QString copyThru =
        "The port entered for this copy thru port number is invalid.  The "
        "default value will be restored.";
    const QString copyFromExt =
        "The copy from extension entered is invalid.  Please enter a new value.";
    const QString swapTo =
        "The port entered for this swap to port number is invalid.  The "
        "default value will be restored.";
    const QString swapFrom =
        "The port entered for this swap from port number is invalid.  The "
        "default value will be restored.";
    const QString swapFromExt =
        "The swap from extension entered is invalid.  Please enter a new value.";
    QTest::newRow("copy: QX1000 from 35")
        << "copy" << MODEL_QX1000 << 1058 << "35" << copyFrom << 1058 << "1"
        << "300" << 0;
    // The through field falls back to the last station of the model, not to the value it held: the
    // dialog opened with 3, yet 34 is expected.
    QTest::newRow("copy: QX1000 through 0")
        << "copy" << MODEL_QX1000 << 1060 << "0" << copyThru << 1060 << "34"
        << "333" << 0;
    QTest::newRow("copy: QX2000 through 129")
        << "copy" << MODEL_QX2000 << 1060 << "129" << copyThru << 1060 << "128"
        << "427" << 0;
    QTest::newRow("copy: a station shows its extension") << "copy" << MODEL_QX2000 << 1060 << "100"
                                                         << "" << 1060 << "100"
                                                         << "399" << 0;
    QTest::newRow("copy: not a number") << "copy" << MODEL_QX2000 << 1059 << "4x"
                                        << "Please enter an integer." << 1059 << "2"
                                        << "301" << 0;
    // Stations 7 and 8 both hold 555, and the lookup settles on the lower one.
    QTest::newRow("copy: shared extension, lower station")
        << "copy" << MODEL_QX2000 << 1061 << "555"
        << "" << 1058 << "7"
        << "555" << 0;
    // Station 12 holds this very text, but it must not match. The station stays at 1 and its
    // extension is shown again as 300, while the flag stays set and still blocks OK.
    QTest::newRow("copy: UND names no station")
        << "copy" << MODEL_QX2000 << 1061 << "UND" << copyFromExt << 1058 << "1"
        << "300" << 1;
    QTest::newRow("copy: QX2000 finds station 40") << "copy" << MODEL_QX2000 << 1061 << "640"
                                                   << "" << 1058 << "40"
                                                   << "640" << 0;
    QTest::newRow("copy: unknown extension")
        << "copy" << MODEL_QX2000 << 1061 << "9999" << copyFromExt << 1058 << "1"
        << "300" << 1;
    QTest::newRow("swap: second 0")
        << "swap" << MODEL_QX2000 << 5073 << "0" << swapTo << 5073 << "2"
        << "301" << 0;
    QTest::newRow("swap: QX1000 first 35")
        << "swap" << MODEL_QX1000 << 5072 << "35" << swapFrom << 5072 << "1"
        << "300" << 0;
    QTest::newRow("swap: extension") << "swap" << MODEL_QX2000 << 5075 << "555"
                                     << "" << 5073 << "7"
                                     << "555" << 0;
    // Station 40 does hold 640, but the swap dialog stops its search at station 34 on this model.
    QTest::newRow("swap: QX1000 extension above its stations")
        << "swap" << MODEL_QX1000 << 5074 << "640" << swapFromExt << 5072 << "1"
        << "300" << 1;
  }
  void stationFields() {
    QFETCH(QString, dialog);
    QFETCH(int, model);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, stationField);
    QFETCH(QString, station);
    QFETCH(QString, extension);
    QFETCH(int, invalid);
    freshDatabase(model);
    ScriptedUi ui;
    ui.answerOkBoxes();
    std::unique_ptr<StationExtensionDialog> d;
    if (dialog == "copy") {
      auto copy = std::make_unique<CopyExtDialog2>();
      // The three ports differ and lie within both models, so OK can only be held back by what the
      // row types.
      copy->m_fromPort = 1;
      copy->m_toPort = 2;
      copy->m_throughPort = 3;
      // From here on the test works through the base class, which holds the flag and the end state
      // that both dialogs share.
      d = std::move(copy);
    } else {
      auto swap = std::make_unique<SwapExtDialog2>();
      swap->m_firstPort = 1;
      swap->m_secondPort = 2;
      d = std::move(swap);
    }
    // Leaves for a station field: an extension field taking the focus would be looked up again
    // when it is left.
    const int first = dialog == "copy" ? 1058 : 5072;
    const int second = dialog == "copy" ? 1059 : 5073;
    // Pairs each station field with the field that shows its extension, so a row needs to name the
    // station field only.
    const QMap<int, int> extensionOf = {
        {1058, 1061}, {1059, 1062}, {1060, 1063}, {5072, 5074}, {5073, 5075}};
    show(*d);
    typeAndLeave(d.get(), field, text, field == first ? second : first);
    QCOMPARE(ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(edit(d.get(), stationField)->text(), station);
    QCOMPARE(edit(d.get(), extensionOf.value(stationField))->text(), extension);
    QCOMPARE(d->m_invalidExtension, invalid);
    // While the last lookup failed, OK does nothing.
    const int boxes = static_cast<int>(ui.boxes().size());
    QVERIFY(clickControl(d.get(), IDOK));
    QCOMPARE(d->hasEnded(), invalid == 0);
    QCOMPARE(static_cast<int>(ui.boxes().size()), boxes);
  }

  // The copy dialog looks an extension up among all 128 stations on both models; on a QX1000
  // a station found above 34 is then corrected by OK like any station the model lacks. The swap
  // dialog looks only through the model's stations (stationFields).
  void copyDialogFindsExtensionsBeyondTheModel() {
    freshDatabase(MODEL_QX1000);
    ScriptedUi ui;
    ui.answerOkBoxes();
    CopyExtDialog2 d;
    d.m_fromPort = 1;
    d.m_toPort = 2;
    d.m_throughPort = 3;
    show(d);
    typeAndLeave(&d, 1061, "640", 1059);
    QVERIFY(ui.texts().isEmpty());
    QCOMPARE(edit(&d, 1058)->text(), QString("40"));
    QCOMPARE(d.m_invalidExtension, 0);
    // The first OK finds 40 above the limit of 34, reports it, puts 1 in its place and keeps the
    // dialog open, so the installer sees the corrected number. Only the second OK accepts it.
    QVERIFY(clickControl(&d, IDOK));
    QVERIFY(!d.hasEnded());
    QCOMPARE(ui.texts(), QStringList{"The port entered for this copy from port number is invalid.  "
                                     "The default value will be restored."});
    QCOMPARE(edit(&d, 1058)->text(), QString("1"));
    QVERIFY(clickControl(&d, IDOK));
    QVERIFY(d.hasEnded());
    QCOMPARE(d.m_fromPort, 1);
  }

  // Enter works as OK here. A row with an empty text presses it without touching the field, and
  // the numbers expected are those in the dialog's members after that first Enter.
  void copyDialogAccepts_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QList<int>>("preset");  // from, to, through
    QTest::addColumn<int>("enterIn");        // the field holding the focus when Enter is pressed
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<int>>("shown");  // the numbers after the first Enter
    QTest::newRow("a good range") << MODEL_QX2000 << QList<int>{5, 1, 10} << 1059 << ""
                                  << "" << QList<int>{5, 1, 10};
    // The to and through stations may be equal, and the source may be the same station: 5 copied
    // to 5 through 5 is accepted.
    QTest::newRow("source inside the range") << MODEL_QX2000 << QList<int>{5, 5, 5} << 1058 << ""
                                             << "" << QList<int>{5, 5, 5};
    QTest::newRow("Enter in a field holding 0")
        << MODEL_QX2000 << QList<int>{5, 1, 10} << 1058 << "0"
        << "The port entered for this copy from port number is invalid.  The default value will "
           "be restored."
        << QList<int>{1, 1, 10};
    QTest::newRow("a preset of the other model")
        << MODEL_QX1000 << QList<int>{100, 2, 34} << 1058 << ""
        << "The port entered for this copy from port number is invalid.  The default value will "
           "be restored."
        << QList<int>{1, 2, 34};
    // 10 is above 5, but neither number is wrong alone, so both are left as they are for the
    // installer to change.
    QTest::newRow("reversed range")
        << MODEL_QX2000 << QList<int>{1, 10, 5} << 1059 << ""
        << "The copy to port number is greater than the copy thru port number.  Please enter a "
           "new range."
        << QList<int>{1, 10, 5};
    // Station 8 shows 555, and a lookup of that number would give station 7. The 8 must survive,
    // so an extension that was only shown, not edited, is not looked up on Enter.
    QTest::newRow("Enter on a shown extension two stations share")
        << MODEL_QX2000 << QList<int>{1, 8, 10} << 1062 << ""
        << "" << QList<int>{1, 8, 10};
    // Here the text was edited, so Enter has to look it up before it checks the range: the to
    // station goes from 2 to 7, and 7 through 10 is accepted.
    QTest::newRow("Enter after typing an extension")
        << MODEL_QX2000 << QList<int>{1, 2, 10} << 1062 << "555"
        << "" << QList<int>{1, 7, 10};
  }
  void copyDialogAccepts() {
    QFETCH(int, model);
    QFETCH(QList<int>, preset);
    QFETCH(int, enterIn);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QList<int>, shown);
    freshDatabase(model);
    ScriptedUi ui;
    ui.answerOkBoxes();
    CopyExtDialog2 d;
    d.m_fromPort = preset[0];
    d.m_toPort = preset[1];
    d.m_throughPort = preset[2];
    show(d);
    // On a QX1000 station 100 has no number. Opening with such a preset raises no message; the
    // only one expected comes from Enter.
    if (model == MODEL_QX1000 && preset[0] == 100)
      QCOMPARE(edit(&d, 1061)->text(), QString("UND"));  // shown, never looked up
    edit(&d, enterIn)->setFocus(Qt::TabFocusReason);
    // With no text to type, the field must be left untouched, since clearing it would count as an
    // edit and change what Enter does.
    if (!typed.isEmpty()) {
      edit(&d, enterIn)->clear();
      QTest::keyClicks(edit(&d, enterIn), typed);
    }
    QTest::keyClick(edit(&d, enterIn), Qt::Key_Return);
    QCOMPARE(ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // The members are compared even when the dialog stays open, because a refused Enter still
    // carries the corrected numbers into them.
    QCOMPARE(QList<int>({d.m_fromPort, d.m_toPort, d.m_throughPort}), shown);
    QCOMPARE(d.hasEnded(), message.isEmpty());
    QCOMPARE(g_copy_dialog_ok, message.isEmpty() ? 1 : 0);
    // A restored default makes the next Enter succeed. A reversed range is left out because
    // nothing was corrected, and a second Enter would be refused again.
    if (!message.isEmpty() && !message.contains("greater")) {
      QTest::keyClick(edit(&d, 1059), Qt::Key_Return);  // the corrected numbers are accepted
      QVERIFY(d.hasEnded());
      QCOMPARE(g_copy_dialog_ok, 1);
    }
  }

  void stationDialogsCancel() {
    freshDatabase(MODEL_QX2000);
    // Set to 1 beforehand, so the 0 after Cancel proves that the dialog cleared it and did not
    // merely leave it alone.
    g_copy_dialog_ok = 1;
    CopyExtDialog2 copy;
    copy.Create();
    QVERIFY(clickControl(&copy, IDCANCEL));
    QCOMPARE(copy.result(), IDCANCEL);
    QCOMPARE(g_copy_dialog_ok, 0);
    g_swap_dialog_ok = 0;
    SwapExtDialog2 swap;
    swap.m_firstPort = 4;
    swap.m_secondPort = 4;  // the same station twice is a swap the dialog accepts
    swap.Create();
    // The extension is filled in by Create() alone, without showing the dialog: station 4 gives
    // 299 + 4 = 303.
    QCOMPARE(edit(&swap, 5074)->text(), QString("303"));
    QVERIFY(clickControl(&swap, IDOK));
    QCOMPARE(g_swap_dialog_ok, 1);
    g_swap_dialog_ok = 0;
    SwapExtDialog2 cancelled;
    cancelled.Create();
    // Escape must end the dialog with the same result as the Cancel button.
    QTest::keyClick(&cancelled, Qt::Key_Escape);
    QCOMPARE(cancelled.result(), IDCANCEL);
    QCOMPARE(g_swap_dialog_ok, 0);
  }

  // A field check runs inside a dialog run through the seam, not only in one shown by hand.
  void fieldChecksRunInsideAModalDialog() {
    freshDatabase(MODEL_QX2000);
    ScriptedUi ui;
    ui.answerOkBoxes();
    // The handler must be in place before DoModal(), which returns only when the dialog ends. The
    // handler therefore also has to close it, here with Cancel.
    ui.onDialog([](QDialog& dlg) {
      dlg.show();
      QVERIFY(QTest::qWaitForWindowActive(&dlg));
      // 999 is replaced by the default 1, not by the 3 the dialog opened with.
      typeAndLeave(&dlg, 5072, "999", 5073);
      QCOMPARE(edit(&dlg, 5072)->text(), QString("1"));
      QVERIFY(clickControl(&dlg, IDCANCEL));
    });
    SwapExtDialog2 d;
    d.m_firstPort = 3;
    d.m_secondPort = 4;
    QCOMPARE(d.DoModal(), IDCANCEL);
    QCOMPARE(ui.texts(), QStringList{"The port entered for this swap from port number is invalid.  "
                                     "The default value will be restored."});
  }

  // The dialogs of the other pages: plain numbers, with a field range or corrections of their
  // own, and OK checking them again.
  void numberDialogs_data() {
    // A row either leaves the field or presses Enter in it, as the two can give different
    // messages. The dialog is expected to close only on Enter with a number it accepts; a
    // corrected number keeps it open.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("leave");  // else Enter in the field
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("value");  // the field's number afterwards
    QTest::addColumn<bool>("closed");
    const QString trunk1000 =
        "The maximum number of trunks supported for a QX1000 is 6.  This "
        "value will be set to the maximum value.";
    const QString trunkMin =
        "The minimum number of trunks supported for a QX1000 is 1.  This "
        "value will be set to the minimum value.";
    QTest::newRow("copy trunk: QX1000 7 left")
        << "copy trunk" << MODEL_QX1000 << 5079 << "7" << true << trunk1000 << 6 << false;
    QTest::newRow("copy trunk: QX2000 65 left")
        << "copy trunk" << MODEL_QX2000 << 5080 << "65" << true
        << "The maximum number of trunks supported for a QX2000 is 64.  This value will be set "
           "to the maximum value."
        << 64 << false;
    QTest::newRow("copy trunk: Enter on 0")
        << "copy trunk" << MODEL_QX2000 << 5078 << "0" << false << trunkMin << 1 << false;
    QTest::newRow("copy trunk: Enter on 9 of a QX1000")
        << "copy trunk" << MODEL_QX1000 << 5080 << "9" << false << trunk1000 << 6 << false;
    QTest::newRow("copy trunk: a good range")
        << "copy trunk" << MODEL_QX2000 << 5080 << "40" << false << "" << 40 << true;
    // The other fields hold 2 and 3, so a through value of 1 lies below the to value of 3. The
    // number is in range by itself and is therefore not corrected.
    QTest::newRow("copy trunk: reversed") << "copy trunk" << MODEL_QX2000 << 5080 << "1" << false
                                          << "The To value is greater than the through value.  "
                                             "Please enter a new range."
                                          << 1 << false;
    // On a QX1000 this dialog words the same limit differently for Enter and for leaving the
    // field, as the next row shows; both set 6.
    QTest::newRow("swap trunk: QX1000 Enter on 7")
        << "swap trunk" << MODEL_QX1000 << 5082 << "7" << false
        << "You can only enter a value from 1-6 for a QX1000.  The value shall be set to the "
           "maximum value allowed."
        << 6 << false;
    QTest::newRow("swap trunk: QX1000 7 left")
        << "swap trunk" << MODEL_QX1000 << 5082 << "7" << true << trunk1000 << 6 << false;
    QTest::newRow("swap trunk: QX2000 Enter on 70")
        << "swap trunk" << MODEL_QX2000 << 5082 << "70" << false
        << "The maximum number of trunks supported for a QX2000 is 64.  This value will be set "
           "to the maximum value."
        << 64 << false;
    QTest::newRow("swap station: QX1000 Enter on 35")
        << "swap station" << MODEL_QX1000 << 5073 << "35" << false
        << "The maximum number of stations supported for a QX1000 is 34.  This value will be "
           "set to the maximum value."
        << 34 << false;
    QTest::newRow("swap station: 0 left")
        << "swap station" << MODEL_QX2000 << 5073 << "0" << true
        << "The minimum number of stations supported for a QX1000 is 1.  This value will be set "
           "to the minimum value."
        << 1 << false;
    // The two ends are treated differently: 200 is brought down to 128, while the 0 of the next
    // row gets the range message and stays in the field.
    QTest::newRow("copy extension: 200")
        << "copy extension" << MODEL_QX2000 << 1060 << "200" << false
        << "Physical Extensions may only have a value from 1-128" << 128 << false;
    QTest::newRow("copy extension: 0") << "copy extension" << MODEL_QX2000 << 1058 << "0" << false
                                       << textPleaseEnterIntegerBetween(1, 128) << 0 << false;
    // A plain range check reports the number but does not change it, so 16 is still there
    // afterwards.
    QTest::newRow("copy class of service: 16")
        << "copy cos" << MODEL_QX2000 << 5076 << "16" << false
        << textPleaseEnterIntegerBetween(1, 15) << 16 << false;
    QTest::newRow("swap speed-dial block: 62")
        << "swap block" << MODEL_QX2000 << 5082 << "62" << false << "" << 62 << true;
    QTest::newRow("swap slot trunks: slot 1")
        << "swap slot trunks" << MODEL_QX2000 << 5073 << "1" << false
        << textPleaseEnterIntegerBetween(2, 8) << 1 << false;
  }
  void numberDialogs() {
    QFETCH(QString, dialog);
    QFETCH(int, model);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, leave);
    QFETCH(QString, message);
    QFETCH(int, value);
    QFETCH(bool, closed);
    freshDatabase(model);
    // The swap dialogs for stations and trunks take their first number from these globals when
    // they open, so they are set before a dialog is made.
    g_current_trunk = 2;
    g_current_station = 3;
    std::unique_ptr<NumberRangeDialog> d;
    // Each kind of dialog reports acceptance through a global, and the pointer lets one check at
    // the end serve them all. The station swap and the slot swap share the same one.
    int* flag = nullptr;
    if (dialog == "copy trunk") {
      d = std::make_unique<CopyTrunkDialog>();
      flag = &g_copy_trunk_dialog_ok;
    } else if (dialog == "swap trunk") {
      d = std::make_unique<SwapTrunkDialog>();
      flag = &g_swap_trunk_dialog_ok;
    } else if (dialog == "swap station") {
      d = std::make_unique<SwapExtDialog>();
      flag = &g_swap_dialog_ok;
    } else if (dialog == "copy extension") {
      d = std::make_unique<CopyExtDialog>();
      flag = &g_copy_dialog_ok;
    } else if (dialog == "copy cos") {
      d = std::make_unique<CopyClassOfServiceDialog>();
      flag = &g_copy_cos_dialog_ok;
    } else if (dialog == "swap block") {
      d = std::make_unique<SwapSpeedDialBlock>();
      flag = &g_swap_speed_dial_block_dialog_ok;
    } else {
      d = std::make_unique<SwapSlotTrunkDataDialog>();
      flag = &g_swap_dialog_ok;
    }
    // From, to and through, in that order; a swap uses the first two. The numbers are valid in
    // each of these dialogs, so only the text of the row can cause a message.
    d->m_value = {2, 3, 5};
    ScriptedUi ui;
    ui.answerOkBoxes();
    show(*d);
    QLineEdit* e = edit(d.get(), field);
    QVERIFY(e != nullptr);
    // Another enabled field to leave to.
    QLineEdit* other = nullptr;
    // A disabled field cannot take the focus, and moving to one would leave the check unrun. Which
    // of the enabled fields is found does not matter.
    for (QLineEdit* candidate : d->findChildren<QLineEdit*>())
      if (candidate != e && candidate->isEnabled()) other = candidate;
    e->setFocus(Qt::TabFocusReason);
    e->setText(text);
    if (leave) {
      other->setFocus(Qt::TabFocusReason);
    } else {
      QTest::keyClick(e, Qt::Key_Return);
    }
    QCOMPARE(ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(e->text().toInt(), value);
    QCOMPARE(d->hasEnded(), closed);
    QCOMPARE(*flag, closed ? 1 : 0);
  }

  // The dialogs are given 7 and 9. The first number always gives way to the current station or
  // trunk. The second is kept on a QX2000 but becomes the model's highest number on a QX1000, and
  // not only when it is too large: 9 is a valid station there, yet 34 is expected.
  void numberDialogsOpen_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("model");
    QTest::addColumn<QList<int>>("shown");
    QTest::newRow("swap station QX2000: the shown station and the preset")
        << "station" << MODEL_QX2000 << QList<int>{3, 9};
    QTest::newRow("swap station QX1000: the shown station and 34")
        << "station" << MODEL_QX1000 << QList<int>{3, 34};
    QTest::newRow("swap trunk QX2000") << "trunk" << MODEL_QX2000 << QList<int>{2, 9};
    QTest::newRow("swap trunk QX1000") << "trunk" << MODEL_QX1000 << QList<int>{2, 6};
  }
  void numberDialogsOpen() {
    QFETCH(QString, dialog);
    QFETCH(int, model);
    QFETCH(QList<int>, shown);
    freshDatabase(model);
    g_current_station = 3;
    g_current_trunk = 2;
    std::unique_ptr<NumberRangeDialog> d;
    if (dialog == "station") {
      d = std::make_unique<SwapExtDialog>();
    } else {
      d = std::make_unique<SwapTrunkDialog>();
    }
    d->m_value = {7, 9, 0};
    d->Create();
    // The members are read, not the fields, so Create() itself must have replaced the presets.
    QCOMPARE(QList<int>({d->m_value[0], d->m_value[1]}), shown);
  }

  void slotSwapDialog() {
    freshDatabase(MODEL_QX2000);
    SwapSlotStationDataDialog d;
    // Neither kind of data is chosen at first. The sum is enough for this as long as the two are
    // never negative.
    QCOMPARE(d.m_stations + d.m_trunks, 0);
    d.m_value = {3, 5, 0};
    d.Create();
    QVERIFY(!edit(&d, 5072)->isEnabled());  // the page's own slot
    QCOMPARE(d.windowTitle(), QString("Swap Slot Data"));
    edit(&d, 5073)->setText("8");
    // Clicking 1036 chooses the trunks. The choice, like the new slot number, is read from the
    // dialog's members after OK.
    QVERIFY(clickControl(&d, 1036));
    QVERIFY(clickControl(&d, IDOK));
    QCOMPARE(g_swap_dialog_ok, 1);
    QCOMPARE(d.m_value[1], 8);
    QCOMPARE(d.m_trunks, 1);
    QCOMPARE(d.m_stations, 0);
  }
};

// Supplies main() with the application object that widgets need. The moc file has to be included
// after it because the test class is declared in a source file, not in a header.
QTEST_MAIN(TestCopySwapDialogs)
#include "tst_copyswap_dialogs.moc"
