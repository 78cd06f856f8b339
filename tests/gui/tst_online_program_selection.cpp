#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "core/app/program_selection.h"
#include "gui/dialogs/online/program_selection_dialog.h"

using namespace qx::core;
using qx::gui::OnOpenFileOnlineDialog;

namespace {

constexpr int kQx1000 = 0;
constexpr int kQx2000 = 1;

int indexOf(const char* program) {
  for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
    if (QByteArray(g_program_select_table[static_cast<size_t>(i)].text).startsWith(program)) {
      return i;
    }
  }
  qFatal("no program %s", program);
}

QCheckBox* box(QDialog& d, const char* id) { return d.findChild<QCheckBox*>(id); }
QPushButton* button(QDialog& d, const char* id) { return d.findChild<QPushButton*>(id); }

// Steps of a script: "ALL", "NONE", "OK", "CANCEL", "EVERY" (every enabled visible box once)
// or a program number whose box is clicked.
void run(OnOpenFileOnlineDialog& d, const QStringList& steps) {
  for (const QString& step : steps) {
    if (step == "ALL") {
      box(d, "5503")->click();
    } else if (step == "NONE") {
      box(d, "5504")->click();
    } else if (step == "OK") {
      button(d, "1")->click();
    } else if (step == "CANCEL") {
      button(d, "2")->click();
    } else if (step == "EVERY") {
      for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
        if (i != PROGRAM_SELECT_HIDDEN_INDEX) d.programBox(i)->click();
      }
    } else {
      d.programBox(indexOf(step.toLatin1().constData()))->click();
    }
  }
}

ProgramSelectFlags allBut(std::initializer_list<const char*> cleared, int value = 1) {
  ProgramSelectFlags f;
  f.fill(value);
  for (const char* p : cleared) f[static_cast<size_t>(indexOf(p))] = 1 - value;
  return f;
}

}  // namespace

Q_DECLARE_METATYPE(ProgramSelectFlags)

class TestProgramSelection : public QObject {
  Q_OBJECT
 private slots:
  void init() { resetProgramSelection(); }

  void firstOpeningShowsNothingChosen() {
    OnOpenFileOnlineDialog d(kQx2000);
    d.show();
    QCOMPARE(d.windowTitle(), QString("Programs (Upload/Download)"));
    for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) QVERIFY(!d.programBox(i)->isChecked());
    QVERIFY(box(d, "5504")->isChecked());
    QVERIFY(!box(d, "5503")->isChecked());
    QVERIFY(d.programBox(PROGRAM_SELECT_HIDDEN_INDEX)->isHidden());
    QCOMPARE(d.programBox(indexOf("9803"))->objectName(), QString("1035"));
    // Tab order runs down a column before the next one.
    QCOMPARE(d.programBox(indexOf("0604"))->nextInFocusChain(), d.programBox(indexOf("0605")));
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
    OnOpenFileOnlineDialog d(kQx2000);
    d.show();
    run(d, steps);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.selectedFlags(), chosen);
    QCOMPARE(g_program_select_import, chosen);
    QCOMPARE(g_program_select_import_all, all);
    QCOMPARE(g_program_select_download_all.load(), all);
    QCOMPARE(g_program_select_import_none, none);
    QCOMPARE(g_program_select_download_none, none);

    // Receive-all hands the flags on; the next opening shows the confirmed choice.
    storeDownloadSelection(d.selectedFlags());
    QCOMPARE(g_program_select_download, chosen);
    OnOpenFileOnlineDialog again(kQx2000);
    again.show();
    for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
      QCOMPARE(again.programBox(i)->isChecked(), chosen[static_cast<size_t>(i)] != 0);
    }
    QCOMPARE(box(again, "5503")->isChecked(), all != 0);
    QCOMPARE(box(again, "5504")->isChecked(), none != 0);
  }

  void cancelKeepsTheConfirmedChoice_data() {
    QTest::addColumn<QStringList>("confirm");
    QTest::addColumn<QStringList>("thenCancel");
    QTest::newRow("ALL confirmed, NONE cancelled")
        << QStringList{"ALL", "OK"} << QStringList{"NONE", "CANCEL"};
    QTest::newRow("ALL less one confirmed, ALL cancelled")
        << QStringList{"ALL", "0402", "OK"} << QStringList{"ALL", "CANCEL"};
    QTest::newRow("two boxes confirmed, one more ticked and cancelled")
        << QStringList{"0101", "8008", "OK"} << QStringList{"1701", "0101", "CANCEL"};
    QTest::newRow("nothing confirmed, ALL cancelled")
        << QStringList{} << QStringList{"ALL", "CANCEL"};
  }
  void cancelKeepsTheConfirmedChoice() {
    QFETCH(QStringList, confirm);
    QFETCH(QStringList, thenCancel);
    if (!confirm.isEmpty()) {
      OnOpenFileOnlineDialog first(kQx2000);
      first.show();
      run(first, confirm);
    }
    const ProgramSelectFlags chosen = g_program_select_import;
    const int all = g_program_select_import_all;
    const int none = g_program_select_import_none;
    const int downloadAll = g_program_select_download_all.load();

    OnOpenFileOnlineDialog second(kQx2000);
    second.show();
    run(second, thenCancel);
    QCOMPARE(second.result(), int(QDialog::Rejected));
    QCOMPARE(g_program_select_import, chosen);
    QCOMPARE(g_program_select_import_all, all);
    QCOMPARE(g_program_select_import_none, none);
    QCOMPARE(g_program_select_download_none, none);
    QCOMPARE(g_program_select_download_all.load(), downloadAll);

    OnOpenFileOnlineDialog third(kQx2000);
    third.show();
    for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
      QCOMPARE(third.programBox(i)->isChecked(), chosen[static_cast<size_t>(i)] != 0);
    }
  }

  void qx1000DisablesItsMissingPrograms() {
    const char* missing[] = {"0405", "0406", "0407", "0408", "1403", "1705", "9904"};
    for (int model : {kQx1000, kQx2000}) {
      resetProgramSelection();
      OnOpenFileOnlineDialog d(model);
      d.show();
      for (const char* p : missing)
        QCOMPARE(d.programBox(indexOf(p))->isEnabled(), model == kQx2000);
      QVERIFY(d.programBox(indexOf("0101"))->isEnabled());
      // ALL reaches the disabled boxes too, and OK stores them.
      run(d, {"ALL"});
      for (const char* p : missing) QVERIFY(d.programBox(indexOf(p))->isChecked());
      // Clicking every box the installer can reach leaves ALL unchecked on a QX1000 only.
      run(d, {"NONE", "EVERY"});
      QCOMPARE(box(d, "5503")->isChecked(), model == kQx2000);
      run(d, {"ALL", "OK"});
      for (const char* p : missing) QCOMPARE(g_program_select_import[size_t(indexOf(p))], 1);
    }
  }
};

QTEST_MAIN(TestProgramSelection)
#include "tst_online_program_selection.moc"
