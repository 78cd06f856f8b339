/*
 * Checks the search that tells an installer where a program number is found, at two levels. The
 * lookup function is called directly with numbers and its text compared in full, then the dialog
 * is driven through scripted input to see which boxes it shows and whether it closes. Answers and
 * dialog handlers are queued before the dialog opens, because they run while it is up.
 */
#include <QLineEdit>
#include <QTest>

#include "gui/shell/main/program_search_dialog.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "tests/gui/support/main_dialog_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::test::clickControl;
using qx::test::ScriptedUi;

namespace {

const QString kPrefix = "This program is located under the ";
const QString kInvalid = "Please enter a valid program number.";

}  // namespace

class TestProgramSearch : public QObject {
  Q_OBJECT
 private slots:
  void table_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<QString>("message");
    // The number is written 101 because the literal 0101 would be octal, that is 65; the leading
    // zero belongs to the row name only.
    QTest::newRow("0101") << 101
                          << kPrefix +
                                 "SYSTEM icon (or menu item under the Programming menu category), "
                                 "click the COS button at the top of the page and all the tabs "
                                 "will contain information for this program.";
    QTest::newRow("0501 double blank")
        << 501
        << kPrefix +
               "EXTENSION NUMBERING icon (or menu item under the Programming menu category), in "
               "the First tab labeled Numbering Plan.  Click the Options button at the top of the "
               "page if in another System Numbering sub-category.";
    QTest::newRow("9907 onlone") << 9907
                                 << kPrefix +
                                        "Utilities menu category as the Database Save/Load option. "
                                        " The Dialog will download data from the system when this "
                                        "item is selected in the onlone mode, so opening this item "
                                        "may take a minute or two.";
    // An empty message is how the lookup reports a number it has no location for.
    QTest::newRow("not a program") << 1705 << "";
    QTest::newRow("9900") << 9900 << "";
  }
  void table() {
    QFETCH(int, program);
    QFETCH(QString, message);
    QCOMPARE(programLocationMessage(program), message);
  }

  void sharedMessages_data() {
    QTest::addColumn<QList<int>>("programs");
    QTest::newRow("options tab") << QList<int>{1802, 1806, 1807};
    QTest::newRow("caller ID options") << QList<int>{1301, 1302};
    QTest::newRow("hardware") << QList<int>{9902, 9903, 9904};
    QTest::newRow("ring over page") << QList<int>{202, 203};
  }
  void sharedMessages() {
    QFETCH(QList<int>, programs);
    const QString first = programLocationMessage(programs.front());
    // Without this check a group whose numbers all gave an empty message would pass, since the
    // loop only compares them with the first.
    QVERIFY(first.startsWith(kPrefix));
    for (int p : programs) QCOMPARE(programLocationMessage(p), first);
  }

  void dialog_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("closes");
    // Typed text with a leading zero must reach the entry for 101. The expected text comes from
    // the lookup itself, so this row checks the dialog's handling and not the wording.
    QTest::newRow("found, leading zero")
        << "0101" << QStringList{programLocationMessage(101)} << true;
    QTest::newRow("not in the table") << "1403" << QStringList{kInvalid} << false;
    QTest::newRow("zero") << "0" << QStringList() << false;
    QTest::newRow("empty first try") << "" << QStringList{"Please enter an integer."} << false;
    // Two boxes are expected in this order: the range message does not end the handling of OK, and
    // the invalid number message follows it.
    QTest::newRow("five digits") << "12345"
                                 << QStringList{"Please enter an integer between 0 and 9999.",
                                                kInvalid}
                                 << false;
  }
  void dialog() {
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    QFETCH(bool, closes);
    qx::test::MainDialogFixture f;
    ScriptedUi ui;
    ui.answerOkBoxes();
    bool stayedOpen = false;
    // Runs while the dialog is open. A failed check in here returns from the lambda only, not from
    // the test function.
    ui.onDialog([&](QDialog& d) {
      QCOMPARE(d.windowTitle(), QString("Program Search"));
      auto* edit = findControl<QLineEdit>(&d, 1058);
      QCOMPARE(edit->text(), QString("0"));
      edit->setText(typed);
      clickControl(&d, IDOK);
      stayedOpen = !static_cast<Dialog&>(d).hasEnded();
      // Ended directly rather than by its Cancel button, which would ask a question and add its
      // text to the messages compared below.
      if (stayedOpen) static_cast<Dialog&>(d).EndDialog(IDCANCEL);
    });
    f.dlg->OnCommand(32788);
    QCOMPARE(ui.texts(), messages);
    QCOMPARE(stayedOpen, !closes);
  }

  void cancelAsksFirst() {
    ProgramSearchDialog dlg;
    ScriptedUi ui;
    // Answers are used in order: the first click on Cancel gets IDCANCEL, the second IDOK.
    ui.answer(IDCANCEL).answer(IDOK);
    ui.onDialog([](QDialog& d) {
      findControl<QLineEdit>(&d, 1058)->setText("1801");
      clickControl(&d, IDCANCEL);  // Cancel in the question: the search stays open
      QVERIFY(!static_cast<Dialog&>(d).hasEnded());
      QCOMPARE(findControl<QLineEdit>(&d, 1058)->text(), QString("1801"));
      clickControl(&d, IDCANCEL);
    });
    QCOMPARE(dlg.DoModal(), IDCANCEL);
    QCOMPARE(ui.texts(), QStringList(2, "Are you sure you want to cancel your search?"));
    QCOMPARE(ui.boxes()[0].type, MB_OKCANCEL);
  }
};

QTEST_MAIN(TestProgramSearch)
#include "tst_program_search.moc"
