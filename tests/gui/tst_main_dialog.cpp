/*
 * Drives the main window and its status bar through start-up, session changes, resizing, command
 * dispatch and closing, and compares what they then show with fixed tables of ids, icons and pixel
 * edges. Nearly all the tests build their own MainDialogFixture, so each starts from a new dialog;
 * the one on long pane texts puts a bare status bar in a plain window instead. Menu expectations
 * are sums of the id sets below, read back through one helper, so a item wrongly left enabled
 * fails a test just as one wrongly disabled does.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include "core/session/session_control.h"
#include "gui/framework/focus_check.h"
#include "gui/shell/main/main_status_bar.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "tests/gui/support/main_dialog_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::session::SessionMode;
using qx::test::MainDialogFixture;
using qx::test::ScriptedUi;

namespace {

// The sets below and the ids 1022, 32792 and 32793 together make up this list: 5 + 16 + 5 + 3 =
// 29. An id added to a set but not here fails every comparison that expects it, and an id missing
// from both goes unchecked.
const QList<int> kMenuIds = {1022,  1142,  32794, 1143,  1159,  32804, 32784, 32773, 1001,  1004,
                             1002,  1003,  1005,  1006,  1007,  1008,  1020,  32819, 32796, 32801,
                             32813, 32812, 32814, 32815, 32792, 32793, 32821, 32788, 32789};

QSet<int> enabledItems(const CProgrammingMainDlg& dlg) {
  QSet<int> out;
  for (int id : kMenuIds) {
    if (dlg.isMenuItemEnabled(id)) out.insert(id);
  }
  return out;
}

// Enabled in each state tested: at start, with a file open, connected, and after going back to no
// session.
const QSet<int> kAlways = {1142, 32815, 32773, 32788, 32789};
const QSet<int> kSession = {32794, 32821, 32784, 32804, 1159, 1143, 1001, 1004,
                            1002,  1003,  1005,  1006,  1007, 1008, 1020, 32819};
// Enabled only by UpdateMenuOnline; a session on a file alone leaves these disabled.
const QSet<int> kUtilities = {32814, 32813, 32812, 32796, 32801};

}  // namespace

class TestMainDialog : public QObject {
  Q_OBJECT
 private slots:
  void startUpState() {
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    // isVisible is false for any child of a hidden window, so without this the checks for hidden
    // controls below would pass whatever the dialog did.
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QString("QX-Zadizi System Administrator"));
    QCOMPARE(dlg.control<QLineEdit>(1028)->text(), QString("QX-Zadizi System Administrator"));
    QVERIFY(dlg.control<QLineEdit>(1028)->isVisible());
    QVERIFY(!dlg.control<QLineEdit>(1023)->isVisible());
    QCOMPARE(dlg.control<QLineEdit>(1023)->text(), QString("UNKNOWN"));
    QCOMPARE(dlg.paneText(0), QString("No Mode Selected"));
    QCOMPARE(dlg.paneText(1), QString());
    QCOMPARE(dlg.paneText(2), QString());
    QCOMPARE(dlg.paneText(3), QString("No Data File"));
    for (int id : {1432, 1427, 1428, 1429}) QVERIFY(!dlg.button(id)->isEnabled());
    for (int id : {1064, 1145, 1146, 1147, 1148, 1065, 1067, 1066, 1073, 1068, 1152,
                   1069, 1153, 1070, 1154, 1071, 1155, 1077, 1074, 1157, 1075, 1158,
                   1076, 1021, 1029, 1017, 1009, 1010, 1011, 1012, 1013, 1916}) {
      QVERIFY2(!dlg.GetDlgItem(id)->isVisible(), qPrintable(QString::number(id)));
    }
    // Group buttons: usable, with their inactive look; the toolbar with its no-session look.
    const QList<QPair<int, int>> icons = {{1001, 32520}, {1002, 267},   {1003, 32519}, {1004, 269},
                                          {1005, 270},   {1006, 32517}, {1007, 266},   {1008, 264},
                                          {1020, 32518}, {1022, 256},   {1143, 32526}, {32792, 252},
                                          {32793, 255},  {32794, 265},  {1150, 32521}};
    // A button and the menu item of the same id are enabled separately: button 1001 is usable
    // here, while menu item 1001 is not among the eight enabled at start.
    for (auto [id, icon] : icons) {
      QCOMPARE(dlg.buttonIcon(id), icon);
      QVERIFY(dlg.button(id)->isEnabled());
    }
    const QSet<int> atStart = kAlways + QSet<int>{1022, 32792, 32793};
    QCOMPARE(enabledItems(dlg), atStart);
  }

  void menuStates_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QSet<int>>("enabled");
    QTest::newRow("offline session") << 1 << (kAlways + kSession + QSet<int>{1022});
    QTest::newRow("connected") << 2 << (kAlways + kSession + kUtilities);
    // State 3 goes online first and then offline, so this row proves that UpdateMenuOffline takes
    // back what UpdateMenuOnline enabled and restores the start-up set.
    QTest::newRow("back to no session") << 3 << (kAlways + QSet<int>{1022, 32792, 32793});
  }
  void menuStates() {
    QFETCH(int, state);
    QFETCH(QSet<int>, enabled);
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    if (state == 1) dlg.UpdateMenuFileOpen();
    if (state >= 2) dlg.UpdateMenuOnline();
    if (state == 3) dlg.UpdateMenuOffline();
    QCOMPARE(enabledItems(dlg), enabled);
  }

  void tollMenuFollowsReceivedTollPrograms_data() {
    QTest::addColumn<int>("received");
    QTest::addColumn<bool>("enabled");
    // A received value of -1 marks no program at all; the test then leaves g_program_received
    // alone.
    QTest::newRow("none") << -1 << false;
    QTest::newRow("0601") << static_cast<int>(qx::core::RECEIVED_0601) << true;
    // The toll tables' flags follow one another from RECEIVED_0601, so adding 5 gives 0606.
    QTest::newRow("0606") << static_cast<int>(qx::core::RECEIVED_0601) + 5 << true;
    QTest::newRow("0610 is no toll table") << static_cast<int>(qx::core::RECEIVED_0610) << false;
  }
  void tollMenuFollowsReceivedTollPrograms() {
    QFETCH(int, received);
    QFETCH(bool, enabled);
    MainDialogFixture f;
    // Going online enables 32819 by itself, so the rows expecting false show that OnCommTollMenu
    // disables it again.
    f.dlg->UpdateMenuOnline();
    if (received >= 0) g_program_received[received] = 1;
    f.dlg->OnCommTollMenu();
    QCOMPARE(f.dlg->isMenuItemEnabled(32819), enabled);
  }

  void toolbarLooks_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("icons");  // 1022, 1143, 32792, 1150, 1001
    QTest::newRow("offline") << int(SessionMode::Offline)
                             << QList<int>{256, 259, 268, 32521, 32516};
    QTest::newRow("online") << int(SessionMode::Local) << QList<int>{32523, 259, 268, 254, 32516};
    // These are the icons startUpState expects for the same five buttons.
    QTest::newRow("none") << int(SessionMode::None) << QList<int>{256, 32526, 252, 32521, 32520};
  }
  void toolbarLooks() {
    QFETCH(int, mode);
    QFETCH(QList<int>, icons);
    MainDialogFixture f;
    qx::test::startSession(SessionMode(mode));
    f.dlg->UpdateToolbarState();
    const QList<int> ids = {1022, 1143, 32792, 1150, 1001};
    for (int i = 0; i < ids.size(); ++i) QCOMPARE(f.dlg->buttonIcon(ids[i]), icons[i]);
  }

  void paneEdges_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("edges");
    QTest::newRow("800") << 800 << QList<int>{150, 268, 536, 800};
    QTest::newRow("1000") << 1000 << QList<int>{187, 335, 670, 1000};
    // 803 / 4 gives 200 in whole numbers, and the last edge is four times that, 800, so the edges
    // equal those of width 800 and the last 3 pixels lie beyond them.
    QTest::newRow("803 rounds the quarter down") << 803 << QList<int>{150, 268, 536, 800};
  }
  void paneEdges() {
    QFETCH(int, width);
    QFETCH(QList<int>, edges);
    const auto computed = statusPaneEdges(width);
    QCOMPARE(QList<int>(computed.begin(), computed.end()), edges);
    MainDialogFixture f(width);
    f.dlg->show();
    // The frame's width can be measured only once the window system has put the window up.
    QVERIFY(QTest::qWaitForWindowExposed(f.dlg.get()));
    // The panes follow the outer width, frame included.
    const int frame = f.dlg->frameGeometry().width() - f.dlg->width();
    // setFixedSize takes the size without the frame, so the frame is subtracted to make the outer
    // width come to exactly the row's value.
    f.dlg->setFixedSize(width - frame, 600);  // its size is fixed: only code sets it
    QCOMPARE(f.dlg->frameGeometry().width(), width);
    const auto shown = f.dlg->statusBar()->paneEdges();
    QCOMPARE(QList<int>(shown.begin(), shown.end()), edges);
  }

  // A pane text too long for its pane makes the bar ask its window's layout for more room,
  // after any number of texts that fitted.
  void aPaneTextTooLongForItsPaneAsksForRoom() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new MainStatusBar(&window);
    layout->addWidget(bar);
    window.show();
    bar->setPaneText(1, QStringLiteral("Receiving 1 of 1800"));
    bar->setPaneText(1, QStringLiteral("Receiving 2 of 1800"));
    QCoreApplication::processEvents();
    const int before = layout->sizeHint().width();
    // Enough letters to pass twice the present width: with a hint of 400 and 7 pixels a letter,
    // 800 / 7 + 1 = 115 letters take 805 pixels.
    const QString wide(2 * before / bar->fontMetrics().horizontalAdvance('x') + 1, QChar('x'));
    bar->setPaneText(1, wide);
    // A layout keeps its size hint until a child reports a change, so the hint grows only if the
    // bar tells the layout.
    QVERIFY(layout->sizeHint().width() > before);
    bar->setPaneText(1, QStringLiteral("Receiving 3 of 1800"));
    // The room asked for must be given up again once a short text replaces the long one.
    QCOMPARE(layout->sizeHint().width(), before);
  }

  void commandsCheckTheFocusedFieldFirst() {
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    auto* field = new QLineEdit(dlg.workArea());
    bool accept = false;
    // The check reads accept by reference, so changing the variable later changes its answer
    // without installing it again.
    installFocusCheck(field, [&] { return accept; });
    field->setFocus();
    int saves = 0;
    // Replaces the handler of 1143 with a counter, so that a command stopped by the field's check
    // shows as a count still at 0.
    dlg.services().commands[1143] = [&] { ++saves; };
    dlg.OnCommand(1143);
    QCOMPARE(saves, 0);
    accept = true;
    dlg.OnCommand(1143);
    QCOMPARE(saves, 1);
  }

  void closeBoxEnterAndEsc() {
    MainDialogFixture f;
    CProgrammingMainDlg& dlg = *f.dlg;
    dlg.show();
    // A plain QDialog may accept on Enter and rejects on Esc; here neither key may end or hide the
    // window.
    QTest::keyClick(&dlg, Qt::Key_Return);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(!dlg.hasEnded());
    QVERIFY(dlg.isVisible());
    dlg.close();  // the close box runs File Exit: nothing to ask, so it ends
    QVERIFY(dlg.hasEnded());
    QCOMPARE(dlg.result(), IDOK);
  }
};

// Supplies the application object that widgets need before any can be built.
QTEST_MAIN(TestMainDialog)
#include "tst_main_dialog.moc"
