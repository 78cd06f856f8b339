/*
 * Exercises the page, sheet and dialog framework by acting as its user: tests put text into
 * fields, switch tabs and press keys, then compare page members, call logs and shown messages. The
 * helper pages and the small dialog supply controls and one exchange function each, and the
 * framework runs that function to load the controls or to store and check them. Message boxes and
 * modal dialogs get their answers from a ScriptedUi, which must be filled before the call that
 * opens them, since that call does not return until it is answered. A slot whose name ends in
 * _data supplies the rows for the slot of the same name without it. The program also starts itself
 * as a child process to see how a box without a scripted answer ends.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>
#include <cstring>
#include <memory>
#include <set>

#include "gui/framework/dialog.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_registry.h"
#include "gui/framework/property_sheet.h"
#include "gui/shell/workspace/group_table.h"
#include "gui/shell/workspace/page_groups.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::test::ScriptedUi;

namespace {

// A page with one number field (1001, 0..99), one text field (1002, 5 characters), a check box,
// a combo and a radio pair; it logs what the sheet calls.
class LoggingPage : public PropertyPage {
 public:
  explicit LoggingPage(QString name = "A", int id = 500) : PropertyPage(id, name) {}
  // These starting values are what the tests expect to find in the controls after the first load.
  // They must pass the checks in DoDataExchange, and m_combo = 2 needs the third combo item.
  int m_number = 7;
  QString m_text = "abc";
  int m_check = 1;
  int m_combo = 2;
  int m_radio = 1;
  QStringList log;
  // When set, OnKillActive logs the call and returns before the base class version runs, so the
  // page refuses to be left whatever its fields hold.
  bool refuseKill = false;

  // The name is logged before the base class runs, so the log shows the order in which the calls
  // begin.
  bool OnInitDialog() override {
    log << "init";
    return PropertyPage::OnInitDialog();
  }
  bool OnSetActive() override {
    log << "set";
    return PropertyPage::OnSetActive();
  }
  bool OnKillActive() override {
    log << "kill";
    if (refuseKill) return false;
    return PropertyPage::OnKillActive();
  }
  void OnOK() override { log << "ok"; }
  void OnCancel() override { log << "cancel"; }

 protected:
  // The ids must match those in DoDataExchange. The combo gets its items here, before the first
  // load, because an index can only be selected once its item exists.
  void CreateControls(QWidget* w) override {
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(makeControl<QLineEdit>(w, 1001));
    layout->addWidget(makeControl<QLineEdit>(w, 1002));
    layout->addWidget(makeControl<QCheckBox>(w, 1003, QString("Check")));
    auto* combo = makeControl<QComboBox>(w, 1004);
    combo->addItems({"zero", "one", "two"});
    layout->addWidget(combo);
    layout->addWidget(makeControl<QRadioButton>(w, 1005, QString("R0")));
    layout->addWidget(makeControl<QRadioButton>(w, 1006, QString("R1")));
  }
  // The same function serves both directions. Each check follows the transfer of its own field, so
  // on saving the member is already changed when the check fails: "-1" leaves m_number at -1,
  // whereas "4x" cannot be converted and leaves the old number.
  void DoDataExchange(DataExchange& dx) override {
    DDX_Text(dx, 1001, m_number);
    DDV_MinMaxInt(dx, m_number, 0, 99);
    DDX_Text(dx, 1002, m_text);
    DDV_MaxChars(dx, m_text, 5);
    DDX_Check(dx, 1003, m_check);
    DDX_CBIndex(dx, 1004, m_combo);
    // The value is the position in this list, so 1005 gives 0 and 1006 gives 1; -1 means that
    // neither is checked.
    DDX_Radio(dx, {1005, 1006}, m_radio);
  }
};

// Registration passes just the class, without constructor arguments, so caption and id are fixed
// here. A separate class is needed because the registry tells pages apart by type.
class RegisteredPageA : public LoggingPage {
 public:
  RegisteredPageA() : LoggingPage("RA", 601) {}
};
class RegisteredPageB : public LoggingPage {
 public:
  RegisteredPageB() : LoggingPage("RB", 602) {}
};

// Its id 948 is above the 946 of OptionsSecond and it is registered later, so neither id order nor
// registration order would put it first; its order number 1 does.
class OptionsFirst : public LoggingPage {
 public:
  OptionsFirst() : LoggingPage("General", 948) {}
};
class OptionsSecond : public LoggingPage {
 public:
  OptionsSecond() : LoggingPage("Local Connect", 946) {}
};

// The value starts at 5 within its range 1 to 9, so the dialog can be confirmed unchanged and a
// test can provoke a refusal with 12.
class SmallDialog : public Dialog {
 public:
  // The title is also what ScriptedUi::dialogs() reports for this dialog.
  SmallDialog() : Dialog(251) { setWindowTitle("Small"); }
  int m_value = 5;

 protected:
  void CreateControls() override {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeControl<QLineEdit>(this, 2000));
    auto* ok = makeControl<QPushButton>(this, IDOK, QString("OK"));
    auto* cancel = makeControl<QPushButton>(this, IDCANCEL, QString("Cancel"));
    layout->addWidget(ok);
    layout->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &Dialog::OnOK);
    connect(cancel, &QPushButton::clicked, this, &Dialog::OnCancel);
  }
  void DoDataExchange(DataExchange& dx) override {
    DDX_Text(dx, 2000, m_value);
    DDV_MinMaxInt(dx, m_value, 1, 9);
  }
};

// The fields exist once the page's CreateControls has run, so a page whose tab was not yet shown
// has none to return.
QLineEdit* edit(PropertyPage& p, int id) { return p.control<QLineEdit>(id); }

}  // namespace

class TestFramework : public QObject {
  Q_OBJECT
 private slots:
  void pageWindowsLiveWithTheirSheetAndPagesOutliveIt() {
    LoggingPage a("A", 501), b("B", 502);
    // Held by pointer so that it can be destroyed in the middle of the test while the pages and
    // the host live on.
    auto sheet = std::make_unique<PropertySheet>("Group");
    sheet->AddPage(&a);
    sheet->AddPage(&b);
    QVERIFY(!a.hasWindow());
    QWidget host;
    sheet->Create(&host);
    // Only the first page is made at once, and it loads before it is activated.
    QVERIFY(a.hasWindow());
    QVERIFY(!b.hasWindow());
    QCOMPARE(a.log, QStringList({"init", "set"}));
    QCOMPARE(edit(a, 1001)->text(), QString("7"));

    sheet->tabBar()->setCurrentIndex(1);
    QCOMPARE(sheet->GetActiveIndex(), 1);
    QCOMPARE(a.log, QStringList({"init", "set", "kill"}));
    QCOMPARE(b.log, QStringList({"init", "set"}));

    // Back again: the window is kept, so no second init; the page reloads its members.
    edit(a, 1001)->setText("42");
    sheet->tabBar()->setCurrentIndex(0);
    QCOMPARE(a.log, QStringList({"init", "set", "kill", "set"}));
    // The 42 was entered while page a was not the active one, so no leaving had stored it;
    // m_number was still 7 and showing the page wrote that back.
    QCOMPARE(edit(a, 1001)->text(), QString("7"));

    // The user's entry reaches the member when the page is left.
    edit(a, 1001)->setText("42");
    QVERIFY(sheet->SetActivePage(1));
    QCOMPARE(a.m_number, 42);

    // A QPointer turns null when its widget is deleted, so this proves that the window is really
    // gone and not merely forgotten by the page.
    QPointer<QWidget> aWindow = a.window();
    sheet.reset();
    QVERIFY(aWindow.isNull());
    QVERIFY(!a.hasWindow() && !b.hasWindow());
    QCOMPARE(a.sheet(), nullptr);
    QCOMPARE(a.m_number, 42);

    // A new sheet makes a new window with a fresh first showing.
    a.log.clear();
    PropertySheet again;
    again.AddPage(&a);
    again.Create(&host);
    QCOMPARE(a.log, QStringList({"init", "set"}));
    // The 42 stored when the page was left survives in the member and fills the new window.
    QCOMPARE(edit(a, 1001)->text(), QString("42"));
  }

  void pageDestroyedBeforeItsSheetLeavesTheSheetSound() {
    QWidget host;  // declared first: it must outlive the sheet made its child
    PropertySheet sheet;
    auto a = std::make_unique<LoggingPage>("A", 501);
    // Like the other page, b is declared after the sheet and is destroyed before it, so the end of
    // the test takes the same path with the last page.
    LoggingPage b("B", 502);
    sheet.AddPage(a.get());
    sheet.AddPage(&b);
    sheet.Create(&host);
    // Page a is the active one here, so the sheet loses the very page it is showing.
    a.reset();
    QCOMPARE(sheet.GetPageCount(), 1);
    QCOMPARE(sheet.GetPage(0), &b);
    QCOMPARE(sheet.tabBar()->count(), 1);
  }

  void refusedPageStaysShown_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << "4x" << false << "Please enter an integer.";
    QTest::newRow("out of range") << "100" << false << "Please enter an integer between 0 and 99.";
    // The number 5 is valid, so the refusal can come from nothing but the page itself; the empty
    // message means that no box is expected.
    QTest::newRow("page refuses") << "5" << true << "";
  }
  void refusedPageStaysShown() {
    QFETCH(QString, number);
    QFETCH(bool, refuse);
    QFETCH(QString, message);
    ScriptedUi ui;
    // An answer is queued just for rows that expect a box. In the other row an unexpected box
    // would find no answer and end the run.
    if (!message.isEmpty()) ui.answer(IDOK);
    LoggingPage a("A", 501), b("B", 502);
    a.refuseKill = refuse;
    QWidget host;  // declared first: it must outlive the sheet made its child
    PropertySheet sheet;
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.Create(&host);
    edit(a, 1001)->setText(number);
    // The tab bar has already moved to 1 when it signals the change, so a refusal has to move it
    // back. Both indexes are compared to show that sheet and tab bar agree again.
    sheet.tabBar()->setCurrentIndex(1);
    QCOMPARE(sheet.GetActiveIndex(), 0);
    QCOMPARE(sheet.tabBar()->currentIndex(), 0);
    // The refusal comes before the next page is built, so b never got a window.
    QVERIFY(!b.hasWindow());
    QCOMPARE(ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
  }

  // A group's sheet inside the main dialog: Esc, Enter and Return on a field or on the sheet
  // itself end nothing and confirm or cancel nothing; a modal sheet still ends on Esc.
  void enterAndEscDoNothingOnAGroupsSheet() {
    ScriptedUi ui;
    LoggingPage a("A", 501), b("B", 502);
    QWidget host;
    PropertySheet sheet;
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.Create(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Drops the "init" and "set" of the first showing, so that an empty log later proves that no
    // key caused a kill, ok or cancel.
    a.log.clear();
    edit(a, 1001)->setFocus();
    // Two targets with three keys each give six presses. The sheet itself is included because a
    // plain QDialog closes on Esc, which would leave an empty area in the host.
    for (QWidget* target : {static_cast<QWidget*>(edit(a, 1001)), static_cast<QWidget*>(&sheet)}) {
      for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(target, key);
    }
    QVERIFY(sheet.isVisible());
    QVERIFY(a.hasWindow() && a.window()->isVisible());
    QCOMPARE(sheet.GetActiveIndex(), 0);
    QVERIFY(a.log.isEmpty());
    QVERIFY(ui.boxes().isEmpty());
    // The tabs still switch pages.
    sheet.tabBar()->setCurrentIndex(1);
    QCOMPARE(sheet.GetActiveIndex(), 1);

    LoggingPage c("C", 503);
    // Queued before DoModal, which blocks until the dialog ends.
    ui.onDialog([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    PropertySheet modal("Application Options");
    modal.AddPage(&c);
    QCOMPARE(modal.DoModal(), IDCANCEL);
  }

  // A value of 0 in the focused column means that the row expects no particular field to have the
  // focus.
  void exchangeChecksAndTexts_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("number_after");
    QTest::addColumn<QString>("text_after");
    // The blanks are ignored and -0 becomes 0, which is the lowest number allowed.
    QTest::newRow("good") << " -0 "
                          << "hello" << QStringList() << 0 << 0 << "hello";
    // The upper bound 99 is itself allowed, and an empty text passes because just its greatest
    // length is checked.
    QTest::newRow("bounds") << "99"
                            << "" << QStringList() << 0 << 99 << "";
    QTest::newRow("empty number") << ""
                                  << "x" << QStringList{"Please enter an integer."} << 1001 << 7
                                  << "abc";
    // The number does not fit an int, so it fails in conversion like any other non-number: the
    // range message does not appear and the member keeps 7.
    QTest::newRow("overflow") << "99999999999"
                              << "x" << QStringList{"Please enter an integer."} << 1001 << 7
                              << "abc";
    // -1 converts, so it is stored before the range check refuses it; the text comes later in the
    // exchange and keeps "abc".
    QTest::newRow("below") << "-1"
                           << "x" << QStringList{"Please enter an integer between 0 and 99."}
                           << 1001 << -1 << "abc";
    // Stops at the first bad field: the text is neither checked nor stored.
    QTest::newRow("two bad") << "abc"
                             << "toolong" << QStringList{"Please enter an integer."} << 1001 << 7
                             << "abc";
    // The number 3 is already stored when the text fails, and the six characters reach the member
    // before the length check sees them.
    QTest::newRow("text too long")
        << "3"
        << "123456" << QStringList{"Please enter no more than 5 characters."} << 1002 << 3
        << "123456";
  }
  void exchangeChecksAndTexts() {
    QFETCH(QString, number);
    QFETCH(QString, text);
    QFETCH(QStringList, messages);
    QFETCH(int, focused);
    QFETCH(int, number_after);
    QFETCH(QString, text_after);
    ScriptedUi ui;
    for (int i = 0; i < messages.size(); ++i) ui.answer(IDOK);
    LoggingPage a;
    QWidget host;  // declared first: it must outlive the sheet made its child
    PropertySheet sheet;
    sheet.AddPage(&a);
    sheet.Create(&host);
    edit(a, 1001)->setText(number);
    // Typing is limited when loaded; a program may still put a longer text there.
    QCOMPARE(edit(a, 1002)->maxLength(), 5);
    // QLineEdit cuts text set by a program to its maximum length as well. Without this line
    // "123456" would become "12345" and the length check would have nothing to refuse.
    edit(a, 1002)->setMaxLength(100);
    edit(a, 1002)->setText(text);
    QCOMPARE(a.UpdateData(true), messages.isEmpty());
    QCOMPARE(ui.texts(), messages);
    for (const auto& box : ui.boxes()) {
      QCOMPARE(box.type, MB_ICONEXCLAMATION);
      QCOMPARE(box.caption, QString("QX-Zadizi System Administrator"));
    }
    // The host is never shown, so no field has the keyboard focus; the window's own focusWidget
    // still tells which field was chosen.
    if (focused != 0) QCOMPARE(a.window()->focusWidget(), a.GetDlgItem(focused));
    QCOMPARE(a.m_number, number_after);
    QCOMPARE(a.m_text, text_after);
  }

  void fillingAnEditLeavesOneThatShowsItAlone_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("cursor_after");
    QTest::newRow("same text, untouched") << "abc" << false << 1;
    // A typed edit is filled even with its own text: the fill clears what typing marked.
    QTest::newRow("same text, typed into") << "abc" << true << 3;
    // The cursor starts at 1, and replacing "xy" by "abc" moves it to the end, position 3.
    QTest::newRow("other text") << "xy" << false << 3;
  }
  // The window is filled again many times a second during a download: an edit that already
  // shows its value keeps the user's cursor.
  void fillingAnEditLeavesOneThatShowsItAlone() {
    QFETCH(QString, shown);
    QFETCH(bool, typed);
    QFETCH(int, cursor_after);
    LoggingPage a;
    QWidget host;  // declared first: it must outlive the sheet made its child
    PropertySheet sheet;
    sheet.AddPage(&a);
    sheet.Create(&host);
    QLineEdit* e = edit(a, 1002);
    e->setText(shown);
    // This and the cursor position must come after setText, which clears the modified mark and
    // moves the cursor to the end.
    e->setModified(typed);
    e->setCursorPosition(1);
    a.m_text = "abc";
    QVERIFY(a.UpdateData(false));
    QCOMPARE(e->text(), QString("abc"));
    QVERIFY(!e->isModified());
    QCOMPARE(e->cursorPosition(), cursor_after);
  }

  void exchangeOfButtonsAndCombos() {
    LoggingPage a;
    QWidget host;  // declared first: it must outlive the sheet made its child
    PropertySheet sheet;
    sheet.AddPage(&a);
    sheet.Create(&host);
    QVERIFY(a.control<QCheckBox>(1003)->isChecked());
    QCOMPARE(a.control<QComboBox>(1004)->currentIndex(), 2);
    QVERIFY(a.control<QRadioButton>(1006)->isChecked());
    a.control<QCheckBox>(1003)->setChecked(false);
    a.control<QComboBox>(1004)->setCurrentIndex(0);
    // Radio buttons with the same parent exclude each other, so checking 1005 also unchecks 1006.
    a.control<QRadioButton>(1005)->setChecked(true);
    QVERIFY(a.UpdateData(true));
    QCOMPARE(a.m_check, 0);
    QCOMPARE(a.m_combo, 0);
    QCOMPARE(a.m_radio, 0);
    // -1 leaves no radio button of the group checked.
    a.m_radio = -1;
    // Qt does not let the checked button of an exclusive group be unchecked by setChecked(false)
    // alone, so an empty group is a case of its own for the load.
    QVERIFY(a.UpdateData(false));
    QVERIFY(!a.control<QRadioButton>(1005)->isChecked());
    QVERIFY(!a.control<QRadioButton>(1006)->isChecked());
    QVERIFY(a.UpdateData(true));
    // Reading back an empty group must give -1 again and not 0, which would mean the first button.
    QCOMPARE(a.m_radio, -1);
  }

  void modalSheetConfirmsOrCancelsShownPages_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
  }
  void modalSheetConfirmsOrCancelsShownPages() {
    QFETCH(bool, ok);
    ScriptedUi ui;
    LoggingPage a("A", 501), b("B", 502), c("C", 503);
    ui.onDialog([&](QDialog& d) {
      // The cast holds because the sheet is the one dialog this test opens.
      auto& sheet = static_cast<PropertySheet&>(d);
      QCOMPARE(d.windowTitle(), QString("Application Options"));
      // Leaves a and shows b for the first time, while c stays unshown. That gives one page that
      // was left, one active page and one never seen.
      sheet.SetActivePage(1);
      qx::test::clickControl(&d, ok ? IDOK : IDCANCEL);
    });
    int result = 0;
    {
      // The inner block destroys the sheet before the logs and a.hasWindow() are examined.
      PropertySheet sheet("Application Options");
      sheet.AddPage(&a);
      sheet.AddPage(&b);
      sheet.AddPage(&c);
      result = sheet.DoModal();
    }
    QCOMPARE(result, ok ? IDOK : IDCANCEL);
    const QString last = ok ? "ok" : "cancel";
    QCOMPARE(a.log, QStringList({"init", "set", "kill", last}));
    // OK first asks the active page to be left, which stores and checks its fields, and then
    // confirms it. Cancel skips the "kill", so a bad entry cannot hold the dialog open.
    QCOMPARE(b.log, ok ? QStringList({"init", "set", "kill", "ok"})
                       : QStringList({"init", "set", "cancel"}));
    QVERIFY(c.log.isEmpty());  // never shown, never confirmed
    QVERIFY(!a.hasWindow());
  }

  void dialogSeamRunsScriptAndKeepsRefusedDialogOpen() {
    ScriptedUi ui;
    SmallDialog dlg;
    // The answer is for the message box that the value 12 raises while the dialog script is still
    // running.
    ui.answer(IDOK).onDialog([](QDialog& d) {
      auto* e = qx::gui::findControl<QLineEdit>(&d, 2000);
      QCOMPARE(e->text(), QString("5"));
      e->setText("12");
      qx::test::clickControl(&d, IDOK);  // refused: stays open with its message
      QVERIFY(!static_cast<Dialog&>(d).hasEnded());
      e->setText("8");
      qx::test::clickControl(&d, IDOK);
    });
    QCOMPARE(dlg.DoModal(), IDOK);
    QCOMPARE(dlg.m_value, 8);
    QCOMPARE(ui.texts(), QStringList{"Please enter an integer between 1 and 9."});
    QCOMPARE(ui.dialogs(), QStringList{"Small"});

    // Esc reaches OnCancel.
    ui.onDialog([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    // The same object runs a second time, so having ended once must not prevent another DoModal.
    QCOMPARE(dlg.DoModal(), IDCANCEL);
  }

  void messageSeamAnswersInOrderAndRecords() {
    ScriptedUi ui;
    ui.answer(IDYES).answer(IDCANCEL);
    QCOMPARE(AfxMessageBox("first", MB_YESNOCANCEL | MB_ICONQUESTION), IDYES);
    // Both functions draw on the same queue of answers, so this call gets the second one although
    // the first went to AfxMessageBox.
    QCOMPARE(MessageBox("second", "Caption", MB_OKCANCEL), IDCANCEL);
    QCOMPARE(ui.boxes().size(), 2);
    QCOMPARE(ui.boxes()[0].type, MB_YESNOCANCEL | MB_ICONQUESTION);
    QCOMPARE(ui.boxes()[1].caption, QString("Caption"));
    QCOMPARE(ui.boxes()[1].answer, IDCANCEL);
  }

  void focusedFieldCheckRunsBeforeLeavingAndNotWhileABoxIsUp() {
    ScriptedUi ui;
    LoggingPage a("A", 501), b("B", 502);
    QWidget host;  // declared first: it must outlive the sheet made its child
    PropertySheet sheet;
    sheet.AddPage(&a);
    sheet.AddPage(&b);
    sheet.Create(&host);
    int runs = 0;
    bool accept = false;
    QLineEdit* field = edit(a, 1002);
    bool reentered = false;
    // The check returns true to let the user leave the field and false to hold them there.
    installFocusCheck(field, [&]() -> bool {
      ++runs;
      if (accept) return true;
      // The check's own box must not run the check again.
      AfxMessageBox("Invalid entry");
      // The box has been answered, but the check is still running. A nested call at this point
      // must leave the count as it was.
      const int before = runs;
      runFocusedFieldCheck(a.window());
      // QVERIFY returns without a value on failure and so cannot stand in a function that returns
      // bool; the flag carries the result out and stays set once it is true.
      reentered = reentered || runs != before;
      return false;
    });
    field->setFocus();
    // One answer is enough, because the second attempt is accepted without a box.
    ui.answer(IDOK);
    sheet.tabBar()->setCurrentIndex(1);  // a tab click moves no focus
    QCOMPARE(runs, 1);
    QCOMPARE(sheet.GetActiveIndex(), 0);
    QVERIFY(!a.log.contains("kill"));  // the page itself was not asked
    accept = true;
    sheet.tabBar()->setCurrentIndex(1);
    QCOMPARE(runs, 2);
    QCOMPARE(sheet.GetActiveIndex(), 1);
    QCOMPARE(ui.texts(), QStringList{"Invalid entry"});
    QVERIFY(!reentered);
  }

  void focusLossRunsTheCheck() {
    ScriptedUi ui;
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* first = makeControl<QLineEdit>(&w, 1);
    auto* second = makeControl<QLineEdit>(&w, 2);
    layout->addWidget(first);
    layout->addWidget(second);
    int runs = 0;
    installFocusCheck(first, [&] { return ++runs > 0; });
    w.show();
    // Focus events reach a widget just while its window is active, so moving the focus earlier
    // would prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    first->setFocus(Qt::MouseFocusReason);
    second->setFocus(Qt::MouseFocusReason);
    // Of the two moves, gaining the focus adds nothing and losing it adds one.
    QCOMPARE(runs, 1);
  }

  // The window of a page goes with the focus in a checked field: the check does not run on it.
  void aGoingWindowRunsNoCheck() {
    LoggingPage a("A", 503);
    QWidget host;
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    int runs = 0;
    {
      PropertySheet sheet;
      sheet.AddPage(&a);
      sheet.Create(&host);
      QLineEdit* field = edit(a, 1001);
      // The check would read the page's controls, which are being destroyed when the block ends.
      installFocusCheck(field, [&] {
        ++runs;
        return a.UpdateData(true);
      });
      field->setFocus(Qt::MouseFocusReason);
      // Makes sure that the field really has the focus; otherwise a count of 0 would show nothing
      // about the closing window.
      QVERIFY(field->hasFocus());
    }
    QCOMPARE(runs, 0);
    QVERIFY(!a.hasWindow());
  }

  void registryBuildsOneObjectOfEachClass() {
    // The program's own pages register in the same lists: the test's pages are found among
    // them, each class once, in their order.
    registerPageGroups();
    registerPage<RegisteredPageB>(PageList::MainDialog);
    registerPage<RegisteredPageA>(PageList::MainDialog);
    // The repeated registration must not add a second entry. B was also registered before A, so
    // finding A first later shows that the names decide the order.
    registerPage<RegisteredPageA>(PageList::MainDialog);
    registerPage<OptionsSecond>(PageList::ApplicationOptions, 2);
    registerPage<OptionsFirst>(PageList::ApplicationOptions, 1);
    registerPageGroups();
    std::set<std::string> names;
    // insert reports false for a name already in the set, so a class listed twice fails and its
    // name is printed.
    for (const PageEntry& e : registeredPages(PageList::MainDialog))
      QVERIFY2(names.insert(e.className).second, e.className.c_str());
    PageSet main(PageList::MainDialog);
    QCOMPARE(main.size(), registeredPages(PageList::MainDialog).size());
    QCOMPARE(main.find("RegisteredPageA")->templateId(), 601);
    QVERIFY(main.find<RegisteredPageB>() != nullptr);
    QCOMPARE(main.find<RegisteredPageB>(), main.find("RegisteredPageB"));
    // LoggingPage is the base class of registered pages, but the search matches the exact class
    // and not a base.
    QCOMPARE(main.find<LoggingPage>(), nullptr);  // only registered classes
    // Built in the order of their names, among the program's own pages.
    int a = -1, b = -1;
    for (std::size_t i = 0; i < main.size(); ++i) {
      if (main.at(i) == main.find<RegisteredPageA>()) a = static_cast<int>(i);
      if (main.at(i) == main.find<RegisteredPageB>()) b = static_cast<int>(i);
    }
    // Both start at -1 for not found; with a at least 0, b > a also proves that b was found.
    QVERIFY(a >= 0 && b > a);
    QCOMPARE(main.find<RegisteredPageA>()->caption(), QString("RA"));
    // Each owner has its own objects.
    PageSet other(PageList::MainDialog);
    QVERIFY(other.find<RegisteredPageA>() != main.find<RegisteredPageA>());
    // The two lists are separate: a page registered for the options is absent from the main
    // dialog.
    QCOMPARE(main.find<OptionsFirst>(), nullptr);
    PageSet options(PageList::ApplicationOptions);
    QCOMPARE(options.size(), registeredPages(PageList::ApplicationOptions).size());
    int first = -1, second = -1;
    for (std::size_t i = 0; i < options.size(); ++i) {
      if (options.at(i) == options.find<OptionsFirst>()) first = static_cast<int>(i);
      if (options.at(i) == options.find<OptionsSecond>()) second = static_cast<int>(i);
    }
    QVERIFY(first >= 0 && second > first);
    QCOMPARE(options.at(static_cast<std::size_t>(first))->caption(), QString("General"));
    QCOMPARE(options.at(static_cast<std::size_t>(second))->caption(), QString("Local Connect"));
  }

  // Each group places its sheets once, named by their types; a catalog holds only the groups
  // asked for.
  void groupsPlaceTheirSheetsOnce() {
    // A catalog of its own starts without sheets, so exact counts can be compared here, unlike in
    // the shared page lists.
    PageCatalog catalog;
    registerPageGroups({GROUP_VOICE_MAIL}, catalog);
    const std::size_t sheets = catalog.sheets().size();
    QCOMPARE(sheets, std::size_t{6});
    registerPageGroups({GROUP_VOICE_MAIL}, catalog);
    QCOMPARE(catalog.sheets().size(), sheets);
    QVERIFY(catalog.hasGroup(GROUP_VOICE_MAIL));
    QVERIFY(!catalog.hasGroup(GROUP_STATIONS));
    const SheetDef& master = catalog.sheets()[2];
    QCOMPARE(master.subgroup, int(VM_MASTER));
    QCOMPARE(master.pages.size(), std::size_t{16});
    QCOMPARE(master.pages.front().className(), std::string("VoiceMailMaster1PPage"));
    QCOMPARE(master.pages.back().className(), std::string("VoiceMailMaster16PPage"));
    // Without a list of groups all of them are placed. The 28 sheets include the 6 already there,
    // so this call adds 22.
    registerPageGroups(catalog);
    QCOMPARE(catalog.sheets().size(), std::size_t{28});  // the voice mail sheets not twice
    // The class sits in an unnamed namespace, which must not appear in its name.
    QCOMPARE(pageClassName(typeid(RegisteredPageA)), std::string("RegisteredPageA"));
  }

  void unscriptedBoxEndsTheRunInsteadOfBlocking() {
    // The box ends the whole process, so it has to be tried in a child and not in the test run
    // itself.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--unscripted-box"});
    // The time limit turns a box that waits for a user into a failed test after 30 seconds instead
    // of a hanging one.
    QVERIFY(child.waitForFinished(30000));
    // Ending by a crash or with an error code both count; exit code 0 would mean that the box
    // returned normally.
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    QVERIFY(child.readAllStandardError().contains("without a scripted answer"));
  }

  void integerParsing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "123" << true << 123;
    QTest::newRow("blanks and sign") << "  +12 " << true << 12;
    // The smallest int is written as a difference because 2147483648 itself does not fit an int.
    QTest::newRow("negative") << "-2147483648" << true << -2147483647 - 1;
    QTest::newRow("too big") << "2147483648" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("inner blank") << "1 2" << false << 0;
    // Numbers are read as decimal only, so a prefix does not switch the base.
    QTest::newRow("hex") << "0x10" << false << 0;
  }
  void integerParsing() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    int v = 0;
    QCOMPARE(parseInteger(text, v), ok);
    // For refused texts the value column is just a filler, and v is not examined.
    if (ok) QCOMPARE(v, value);
  }
};

// A child run that shows a box nobody scripted: it must end at once instead of waiting.
int main(int argc, char** argv) {
  // Tested before qExec sees the arguments, because Qt Test would reject an option it does not
  // know.
  if (argc > 1 && std::strcmp(argv[1], "--unscripted-box") == 0) {
    QApplication app(argc, argv);
    // No ScriptedUi exists in this run, so there is nothing to answer the box.
    AfxMessageBox("nobody answers this");
    return 0;
  }
  QApplication app(argc, argv);
  TestFramework test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "tst_framework.moc"
