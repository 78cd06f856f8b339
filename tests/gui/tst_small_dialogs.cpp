/*
 * Drives the file properties, system selection, region, options and about dialogs, the edit
 * control and the manual command, with ScriptedUi standing in for the user. Handlers and replies
 * are queued before DoModal or OnCommand, since a modal call returns only once its dialog has
 * ended. What a dialog stored is then read back from application globals such as g_file_properties
 * and g_system_model. Those outlive a test, so tests that compare them first build a
 * MainDialogFixture or call resetAppGlobals.
 */
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "core/database/database.h"
#include "gui/dialogs/common/edit_ex.h"
#include "gui/dialogs/common/file_header_dialog.h"
#include "gui/dialogs/common/international_market_selection_dialog.h"
#include "gui/dialogs/common/select_system_type.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "tests/gui/support/isolated_text.h"
#include "tests/gui/support/main_dialog_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::test::clickControl;
using qx::test::isolated;
using qx::test::ScriptedUi;

namespace {

// Refuses digits for editExLookFontAndCheck. QChar::isDigit holds for the decimal digits of every
// script, not just 0 to 9.
class NoDigits : public CharCheck {
 public:
  bool IsValidChar(QChar ch) const override { return !ch.isDigit(); }
};

}  // namespace

class TestSmallDialogs : public QObject {
  Q_OBJECT
 private slots:
  void fileProperties_data() {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("stored");
    QTest::newRow("OK") << true << "Acme Ltd."
                        << "Acme Ltd.";
    // A line break would shift every later line of the data file.
    QTest::newRow("OK strips line breaks") << true << "Acme\r\nLtd."
                                           << "AcmeLtd.";
    // The expected text is the one the dialog opens with, so the typed name has to be dropped.
    QTest::newRow("Cancel") << false << "Acme Ltd."
                            << "Big Corp.";
  }
  void fileProperties() {
    QFETCH(bool, ok);
    QFETCH(QString, company);
    QFETCH(QString, stored);
    qx::test::MainDialogFixture f;
    // A copy, not a reference, so the loop below can compare the other entries with their values
    // before the command.
    const auto before = g_file_properties;
    ScriptedUi ui;
    ui.onDialog([&](QDialog& d) {
      QCOMPARE(d.windowTitle(), QString("File Properties"));
      auto* edit = findControl<QLineEdit>(&d, 2348);
      QCOMPARE(edit->text(), QString("Big Corp."));
      edit->setMaxLength(100);  // pasted text can be longer than typing allows
      edit->setText(company);
      clickControl(&d, ok ? IDOK : IDCANCEL);
    });
    f.dlg->OnCommand(32784);
    QCOMPARE(QString::fromStdString(g_file_properties[4]), stored);
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (i != 4) QCOMPARE(g_file_properties[i], before[i]);
    }
    // File properties belong to no page, so even OK must leave every page flag clear.
    QVERIFY(!g_page_modified.any());
  }

  void filePropertiesLimits() {
    FileHeaderDialog dlg;
    ScriptedUi ui;
    // Answers the message box that the first OK brings up; it has to be queued before DoModal
    // starts.
    ui.answer(IDOK);
    ui.onDialog([](QDialog& d) {
      // 2348 stands at index 4 and 2351 at index 6, the same indexes at which g_file_properties
      // and m_text are checked for these two edits.
      const QList<QPair<int, int>> limits = {{2355, 20}, {2350, 40}, {2354, 20},
                                             {2356, 40}, {2348, 24}, {2349, 24},
                                             {2351, 10}, {2352, 24}, {2353, 40}};
      for (auto [id, max] : limits) QCOMPARE(findControl<QLineEdit>(&d, id)->maxLength(), max);
      auto* last = findControl<QLineEdit>(&d, 2351);
      // QLineEdit cuts text at its maximum length, so with the limit of 10 left in place the 11
      // characters would never reach the check made on OK.
      last->setMaxLength(50);
      last->setText("12345678901");
      clickControl(&d, IDOK);  // refused: too long
      QVERIFY(!static_cast<Dialog&>(d).hasEnded());
      // Exactly 10 characters, the longest text that is accepted; this second OK is the one that
      // ends DoModal.
      last->setText("1234567890");
      clickControl(&d, IDOK);
    });
    QCOMPARE(dlg.DoModal(), IDOK);
    QCOMPARE(ui.texts(), QStringList{"Please enter no more than 10 characters."});
    QCOMPARE(dlg.m_text[6], QString("1234567890"));
  }

  void systemSelection_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("press");  // button id, or 0 for Enter
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("model");
    // Button 4 is a choice of its own, yet DoModal must return IDOK: from model 0 it leads to
    // model 1.
    QTest::newRow("QX2000 ends with OK") << 0 << 4 << IDOK << 1;
    QTest::newRow("QX1000") << 1 << int(IDOK) << IDOK << 0;
    QTest::newRow("Enter chooses QX1000") << 1 << 0 << IDOK << 0;
    QTest::newRow("Cancel keeps the model") << 1 << int(IDCANCEL) << IDCANCEL << 1;
  }
  void systemSelection() {
    QFETCH(int, before);
    QFETCH(int, press);
    QFETCH(int, result);
    QFETCH(int, model);
    qx::test::resetAppGlobals();
    g_system_model = before;
    // Both globals start alike and both are compared at the end, so Cancel has to leave the two at
    // 1 and a choice has to change them together.
    g_system_model_selected = before;
    SelectSystemType dlg;
    ScriptedUi ui;
    ui.onDialog([&](QDialog& d) {
      // The hidden radio follows the model in force.
      QCOMPARE(findControl<QRadioButton>(&d, before ? 5680 : 1084)->isChecked(), true);
      if (press == 0) {
        d.show();
        // The key goes to the dialog, not to the button, so the dialog's own handling of Enter is
        // what gets tested; it needs a visible dialog with the focus on OK.
        findControl<QWidget>(&d, IDOK)->setFocus();
        QTest::keyClick(&d, Qt::Key_Return);
      } else {
        clickControl(&d, press);
      }
    });
    QCOMPARE(dlg.DoModal(), result);
    QCOMPARE(g_system_model.load(), model);
    QCOMPARE(g_system_model_selected.load(), model);
  }

  // The member and the session's region differ on purpose: the stored values show which of them
  // the dialog used. Latin America must reach both the preference and the toll region, and the
  // preference must be marked as set.
  void regionOkStoresTheShownRegion() {
    qx::test::resetAppGlobals();
    g_region = REGION_LATIN_AMERICA;
    InternationalMarketSelectionDialog dlg;
    dlg.m_region = REGION_US;  // the dialog shows the session's region all the same
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) { clickControl(&d, IDOK); });
    QCOMPARE(dlg.DoModal(), IDOK);
    QCOMPARE(g_region_preference_set.load(), 1);
    QCOMPARE(g_region_preference.load(), REGION_LATIN_AMERICA);
    QCOMPARE(static_cast<int>(g_toll_region), REGION_LATIN_AMERICA);
  }

  void editExLookFontAndCheck() {
    CEditEx edit;
    QCOMPARE(edit.textColor(), QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(edit.backgroundColor(), QApplication::palette().color(QPalette::Button));
    const QColor before = edit.backgroundColor();
    // The setter returns the colour it replaces: first the button colour, then yellow when red is
    // set. The colour goes to the Base role, which QLineEdit paints its background with.
    QCOMPARE(edit.SetBackgroundColor(Qt::yellow), before);
    QCOMPARE(edit.palette().color(QPalette::Base), QColor(Qt::yellow));
    QCOMPARE(edit.SetBackgroundColor(Qt::red), QColor(Qt::yellow));
    // The header face is rarely installed: a face that draws takes its place.
    edit.SetFont(-18, 0, "Gotthard");
    // Repeating the call must leave a usable font of the control's own. The height of -18 comes
    // out as 18 pixels.
    edit.SetFont(-18, 0, "Gotthard");
    QVERIFY(edit.hasOwnFont());
    QCOMPARE(edit.font().pixelSize(), 18);
    QVERIFY(!edit.fontFamilyInUse().isEmpty());
    QTest::keyClicks(&edit, "a1");
    QCOMPARE(edit.text(), QString("a1"));
    edit.clear();
    // The control takes ownership of the check. Without one "a1" was accepted whole; now the 1 is
    // dropped by itself and typing goes on, so "a1b" gives "ab".
    edit.SetCharCheck(std::make_unique<NoDigits>());
    QTest::keyClicks(&edit, "a1b");
    QCOMPARE(edit.text(), QString("ab"));
  }

  void optionsSheetRunsModally() {
    qx::test::MainDialogFixture f;
    ScriptedUi ui;
    ui.onDialog([](QDialog& d) {
      QCOMPARE(d.windowTitle(), QString("Application Options"));
      clickControl(&d, IDCANCEL);
    });
    f.dlg->OnCommand(32815);
    QCOMPARE(ui.dialogs(), QStringList{"Application Options"});
  }

  void aboutBoxes() {
    qx::test::MainDialogFixture f;
    ScriptedUi ui;
    // One handler for each of the two boxes: the first is opened by the menu command, the second
    // by the system menu.
    ui.onDialog([](QDialog& d) { clickControl(&d, IDOK); });
    ui.onDialog([](QDialog& d) { clickControl(&d, IDOK); });
    f.dlg->OnCommand(32789);
    f.dlg->OnSysCommand(IDM_ABOUTBOX);
    QCOMPARE(ui.dialogs(), QStringList(2, "About QX-Zadizi System Administrator"));
  }

  void manualMissingIsSaid() {
    qx::test::MainDialogFixture f;
    // The path must be set before OnOpenManual runs, and it must not exist, so that the message
    // appears and no viewer is started.
    qputenv("QX_MANUAL", "/nonexistent/manual.pdf");
    ScriptedUi ui;
    ui.answer(IDOK);
    f.dlg->OnOpenManual();
    QCOMPARE(ui.texts(), QStringList{"The programming manual was not found:\n" +
                                     isolated("/nonexistent/manual.pdf")});
    qunsetenv("QX_MANUAL");
  }
};

QTEST_MAIN(TestSmallDialogs)
#include "tst_small_dialogs.moc"
