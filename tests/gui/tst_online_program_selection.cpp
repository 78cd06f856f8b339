#include <QCheckBox>
#include <QTest>

#include "core/database/program_selection.h"
#include "core/database/session_state.h"
#include "gui/dialogs/online/program_selection_dialog.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::core;
using qx::gui::IDCANCEL;
using qx::gui::IDOK;
using qx::gui::OnOpenFileOnlineDialog;
using qx::test::ScriptedUi;

namespace {

constexpr int kQx1000 = MODEL_QX1000;
constexpr int kQx2000 = MODEL_QX2000;

int indexOf(const char* program) {
  for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
    if (QByteArray(programSelectTable()[static_cast<size_t>(i)].text).startsWith(program)) {
      return i;
    }
  }
  qFatal("no program %s", program);
}

QCheckBox* box(QDialog& d, int id) { return qx::gui::findControl<QCheckBox>(&d, id); }

// Steps of a script: "ALL", "NONE", "OK", "CANCEL", "EVERY" (every visible box once, as far as
// it is enabled) or a program number whose box is clicked.
void click(OnOpenFileOnlineDialog& d, const QStringList& steps) {
  for (const QString& step : steps) {
    if (step == "ALL") {
      box(d, 5503)->click();
    } else if (step == "NONE") {
      box(d, 5504)->click();
    } else if (step == "OK") {
      qx::test::clickControl(&d, IDOK);
    } else if (step == "CANCEL") {
      qx::test::clickControl(&d, IDCANCEL);
    } else if (step == "EVERY") {
      for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
        if (i != PROGRAM_SELECT_HIDDEN_INDEX) d.programBox(i)->click();
      }
    } else {
      d.programBox(indexOf(step.toLatin1().constData()))->click();
    }
  }
}

// Runs the dialog modally through the seam; `inside` sees it while it is up.
int runDialog(OnOpenFileOnlineDialog& d, const QStringList& steps,
              const std::function<void(OnOpenFileOnlineDialog&)>& inside = {}) {
  ScriptedUi ui;
  ui.onDialog([&](QDialog&) {
    if (inside) inside(d);
    click(d, steps);
  });
  return d.DoModal();
}

ProgramSelectFlags allBut(std::initializer_list<const char*> others, int value = 1) {
  ProgramSelectFlags f;
  f.fill(value);
  for (const char* p : others) f[static_cast<size_t>(indexOf(p))] = 1 - value;
  return f;
}

void compareBoxes(OnOpenFileOnlineDialog& d, const ProgramSelectFlags& flags, int all, int none) {
  for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
    QCOMPARE(d.programBox(i)->isChecked(), flags[static_cast<size_t>(i)] != 0);
  }
  QCOMPARE(box(d, 5503)->isChecked(), all != 0);
  QCOMPARE(box(d, 5504)->isChecked(), none != 0);
}

}  // namespace

Q_DECLARE_METATYPE(ProgramSelectFlags)

class TestProgramSelection : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    resetProgramSelection();
    g_system_model = kQx2000;
  }

  void firstOpeningShowsNothingChosen() {
    OnOpenFileOnlineDialog d;
    const int result = runDialog(d, {"CANCEL"}, [](OnOpenFileOnlineDialog& shown) {
      QCOMPARE(shown.windowTitle(), QString("Programs (Upload/Download)"));
      compareBoxes(shown, allBut({}, 0), 0, 1);
      QVERIFY(shown.programBox(PROGRAM_SELECT_HIDDEN_INDEX)->isHidden());
      QCOMPARE(shown.programBox(indexOf("9803"))->objectName(), QString("1035"));
      // Tab order runs down a column before the next one.
      QCOMPARE(shown.programBox(indexOf("0604"))->nextInFocusChain(),
               shown.programBox(indexOf("0605")));
    });
    QCOMPARE(result, IDCANCEL);
  }

  void clicksAndOk_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<ProgramSelectFlags>("chosen");
    QTest::addColumn<int>("all");
    QTest::addColumn<int>("none");
    QTest::newRow("ALL, untick one, OK")
        << QStringList{"ALL", "0101", "OK"} << allBut({"0101"}) << 0 << 0;
    QTest::newRow("ALL, OK") << QStringList{"ALL", "OK"} << allBut({}) << 1 << 0;
    QTest::newRow("untick then tick again rechecks ALL")
        << QStringList{"ALL", "1802", "1802", "OK"} << allBut({}) << 1 << 0;
    QTest::newRow("ALL clicked while checked keeps every box")
        << QStringList{"ALL", "ALL", "OK"} << allBut({}) << 1 << 0;
    QTest::newRow("NONE after ALL") << QStringList{"ALL", "NONE", "OK"} << allBut({}, 0) << 0 << 1;
    QTest::newRow("NONE clicked while checked stays checked")
        << QStringList{"NONE", "OK"} << allBut({}, 0) << 0 << 1;
    QTest::newRow("unticking the last box checks NONE")
        << QStringList{"0101", "0101", "OK"} << allBut({}, 0) << 0 << 1;
    QTest::newRow("one box") << QStringList{"9905", "OK"} << allBut({"9905"}, 0) << 0 << 0;
    // The hidden 0504 entry stays clear and does not keep ALL from being checked.
    QTest::newRow("every visible box one by one")
        << QStringList{"EVERY", "OK"} << allBut({"0504"}) << 1 << 0;
  }
  void clicksAndOk() {
    QFETCH(QStringList, steps);
    QFETCH(ProgramSelectFlags, chosen);
    QFETCH(int, all);
    QFETCH(int, none);
    OnOpenFileOnlineDialog d;
    QCOMPARE(runDialog(d, steps), IDOK);
    QCOMPARE(d.selectedFlags(), chosen);
    QCOMPARE(g_program_select_import, chosen);
    QCOMPARE(g_program_select_import_all, all);
    QCOMPARE(g_program_select_download_all.load(), all);
    QCOMPARE(g_program_select_import_none, none);
    QCOMPARE(g_program_select_download_none, none);

    // Receive-all hands the flags on; the next opening shows the confirmed choice.
    storeDownloadSelection(d.selectedFlags());
    QCOMPARE(g_program_select_download, chosen);
    OnOpenFileOnlineDialog again;
    runDialog(again, {"CANCEL"},
              [&](OnOpenFileOnlineDialog& shown) { compareBoxes(shown, chosen, all, none); });
  }

  // Cancel, Escape or the close box clears the choice, whatever was confirmed before and
  // clicked since: nothing is chosen, NONE holds, ALL does not, and the next opening shows that.
  void cancelClearsTheChoice_data() {
    QTest::addColumn<QStringList>("confirm");
    QTest::addColumn<QStringList>("thenCancel");
    QTest::newRow("ALL confirmed, NONE cancelled")
        << QStringList{"ALL", "OK"} << QStringList{"NONE", "CANCEL"};
    QTest::newRow("ALL less one confirmed, ALL cancelled")
        << QStringList{"ALL", "0402", "OK"} << QStringList{"ALL", "CANCEL"};
    QTest::newRow("two boxes confirmed, more clicks cancelled")
        << QStringList{"0101", "8008", "OK"} << QStringList{"1701", "0101", "CANCEL"};
    QTest::newRow("ALL confirmed, cancelled at once")
        << QStringList{"ALL", "OK"} << QStringList{"CANCEL"};
    QTest::newRow("nothing confirmed, ALL cancelled")
        << QStringList{} << QStringList{"ALL", "CANCEL"};
  }
  void cancelClearsTheChoice() {
    QFETCH(QStringList, confirm);
    QFETCH(QStringList, thenCancel);
    if (!confirm.isEmpty()) {
      OnOpenFileOnlineDialog first;
      QCOMPARE(runDialog(first, confirm), IDOK);
    }
    storeDownloadSelection(allBut({"9905"}));

    OnOpenFileOnlineDialog second;
    QCOMPARE(runDialog(second, thenCancel), IDCANCEL);
    QCOMPARE(g_program_select_import, allBut({}, 0));
    QCOMPARE(g_program_select_import_all, 0);
    QCOMPARE(g_program_select_download_all.load(), 0);
    QCOMPARE(g_program_select_import_none, 1);
    QCOMPARE(g_program_select_download_none, 1);
    // The download set is the receive-all command's: a cancelled dialog leaves it.
    QCOMPARE(g_program_select_download, allBut({"9905"}));

    OnOpenFileOnlineDialog third;
    runDialog(third, {"CANCEL"},
              [&](OnOpenFileOnlineDialog& shown) { compareBoxes(shown, allBut({}, 0), 0, 1); });
  }

  void qx1000DisablesItsMissingPrograms_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << kQx1000;
    QTest::newRow("QX2000") << kQx2000;
  }
  void qx1000DisablesItsMissingPrograms() {
    QFETCH(int, model);
    const char* missing[] = {"0405", "0406", "0407", "0408", "1403", "1705", "9904"};
    g_system_model = model;
    OnOpenFileOnlineDialog d;
    runDialog(d, {}, [&](OnOpenFileOnlineDialog& shown) {
      for (const char* p : missing) {
        QCOMPARE(shown.programBox(indexOf(p))->isEnabled(), model == kQx2000);
      }
      QVERIFY(shown.programBox(indexOf("0101"))->isEnabled());
      // ALL reaches the disabled boxes too.
      click(shown, {"ALL"});
      for (const char* p : missing) QVERIFY(shown.programBox(indexOf(p))->isChecked());
      // Clicking every box the installer can reach leaves ALL unchecked on a QX1000 only.
      click(shown, {"NONE", "EVERY"});
      QCOMPARE(box(shown, 5503)->isChecked(), model == kQx2000);
      click(shown, {"ALL", "OK"});
    });
    for (const char* p : missing) QCOMPARE(g_program_select_import[size_t(indexOf(p))], 1);
  }
};

QTEST_MAIN(TestProgramSelection)
#include "tst_online_program_selection.moc"
