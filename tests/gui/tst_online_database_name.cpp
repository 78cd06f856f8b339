#include <QLineEdit>
#include <QTest>

#include "core/database/session_state.h"
#include "gui/dialogs/online/database_name_dialog.h"
#include "tests/gui/support/scripted_ui.h"

using qx::gui::IDCANCEL;
using qx::gui::IDOK;
using qx::gui::SaveLoadDatabaseName;
using qx::test::ScriptedUi;

namespace {
QLineEdit* edit(QDialog& d) {
  return qx::gui::findControl<QLineEdit>(&d, SaveLoadDatabaseName::IDC_DATABASE_NAME);
}
}  // namespace

class TestDatabaseName : public QObject {
  Q_OBJECT
 private slots:
  void init() { g_pc_card_database_name = "earlier"; }

  void typedAndConfirmed_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");  // false: Cancel
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("global");
    QTest::newRow("empty") << "" << true << ""
                           << "";
    QTest::newRow("blanks are kept") << "  Main DB " << true << "  Main DB "
                                     << "  Main DB ";
    QTest::newRow("fifteen") << "ABCDEFGHIJKLMNO" << true << "ABCDEFGHIJKLMNO"
                             << "ABCDEFGHIJKLMNO";
    QTest::newRow("a sixteenth keystroke is refused")
        << "ABCDEFGHIJKLMNOP" << true << "ABCDEFGHIJKLMNO"
        << "ABCDEFGHIJKLMNO";
    QTest::newRow("Cancel hands nothing over") << "typed" << false << ""
                                               << "earlier";
  }
  void typedAndConfirmed() {
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QString, name);
    QFETCH(QString, global);
    ScriptedUi ui;
    SaveLoadDatabaseName d;
    ui.onDialog([&](QDialog&) {
      QCOMPARE(d.windowTitle(), QString("Communications Setup"));
      QVERIFY(edit(d)->text().isEmpty());
      QTest::keyClicks(edit(d), typed);
      qx::test::clickControl(&d, ok ? IDOK : IDCANCEL);
    });
    QCOMPARE(d.DoModal(), ok ? IDOK : IDCANCEL);
    QCOMPARE(d.m_database_name, name);
    QCOMPARE(QString::fromStdString(g_pc_card_database_name), global);
    QVERIFY(ui.boxes().isEmpty());
  }

  // The edit holds the focus when the dialog opens: what is typed at once is the name, and
  // Enter confirms it (an empty one too).
  void typedAtOnceThenEnter_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("Enter alone") << "";
    QTest::newRow("a name") << "Weekly 1";
  }
  void typedAtOnceThenEnter() {
    QFETCH(QString, typed);
    ScriptedUi ui;
    SaveLoadDatabaseName d;
    ui.onDialog([&](QDialog&) {
      d.show();
      QVERIFY(QTest::qWaitForWindowActive(&d));
      QCOMPARE(QApplication::focusWidget(), edit(d));
      QTest::keyClicks(QApplication::focusWidget(), typed);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(d.DoModal(), IDOK);
    QCOMPARE(QString::fromStdString(g_pc_card_database_name), typed);
  }
};

QTEST_MAIN(TestDatabaseName)
#include "tst_online_database_name.moc"
