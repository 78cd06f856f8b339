#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "core/database/remembered_password.h"
#include "core/database/secret_store.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/session/session_hooks.h"
#include "gui/dialogs/online/password_dialog.h"
#include "gui/framework/data_exchange.h"
#include "tests/gui/support/scripted_ui.h"

using qx::core::MemorySecretStore;
using qx::gui::IDCANCEL;
using qx::gui::IDOK;
using qx::gui::PasswordDialog;
using qx::test::ScriptedUi;

namespace {
constexpr int kEdit = 4137;
constexpr int kRemember = 1035;

QLineEdit* edit(QDialog& d) { return qx::gui::findControl<QLineEdit>(&d, kEdit); }
QCheckBox* remember(QDialog& d) { return qx::gui::findControl<QCheckBox>(&d, kRemember); }

QWidget* nextTabStop(QWidget* w) {
  do {
    w = w->nextInFocusChain();
  } while (!(w->focusPolicy() & Qt::TabFocus));
  return w;
}
}  // namespace

// One logon prompt: checks what it offers, then types, sets the box and presses OK or Cancel.
struct Prompt {
  QString offered;
  bool offeredTicked;
  QString typed;  // replaces what was offered; null keeps it
  bool tick;
  bool ok;
};

void runPrompt(ScriptedUi& ui, const Prompt& p, bool& shown) {
  ui.onDialog([p, &shown](QDialog& d) {
    shown = true;
    QCOMPARE(edit(d)->text(), p.offered);
    QCOMPARE(remember(d)->isChecked(), p.offeredTicked);
    if (!p.typed.isNull()) {
      edit(d)->clear();
      QTest::keyClicks(edit(d), p.typed);
    }
    if (remember(d)->isChecked() != p.tick) remember(d)->click();
    qx::test::clickControl(&d, p.ok ? IDOK : IDCANCEL);
  });
}

class TestPassword : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    g_remember_password = 0;
    g_remembered_password.clear();
  }

  // The connect commands hand the prompt what is remembered and take back what was typed.
  void logonPromptTakesAndGivesTheMembers_data() {
    QTest::addColumn<QString>("offered");
    QTest::addColumn<int>("remember");
    QTest::addColumn<QString>("typed");  // null: keep what is offered
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("remembered");
    QTest::newRow("nothing offered, typed and ticked")
        << "" << 0 << "Secret9" << true << true << "Secret9" << 1;
    QTest::newRow("offered and taken as it is")
        << "kept" << 1 << QString() << true << true << "kept" << 1;
    QTest::newRow("offered, box cleared")
        << "kept" << 1 << QString() << false << true << "kept" << 0;
    QTest::newRow("Cancel hands nothing back")
        << "kept" << 1 << "other" << false << false << "kept" << 1;
  }
  void logonPromptTakesAndGivesTheMembers() {
    QFETCH(QString, offered);
    QFETCH(int, remember);
    QFETCH(QString, typed);
    QFETCH(bool, tick);
    QFETCH(bool, ok);
    QFETCH(QString, password);
    QFETCH(int, remembered);
    MemorySecretStore store;
    qx::session::PasswordPrompt prompt{offered.toStdString(), remember};
    bool shown = false;
    ScriptedUi ui;
    runPrompt(ui, {offered, remember != 0, typed, tick, ok}, shown);
    QCOMPARE(qx::gui::runLogonPasswordPrompt(prompt, store), ok);
    QVERIFY(shown);
    QCOMPARE(prompt.password, password.toStdString());
    QCOMPARE(prompt.remember, remembered);
  }

  // Without a secret store the box cannot be kept: the installer is told, the box is cleared.
  void noSecretStoreIsTold() {
    MemorySecretStore store;
    store.setAvailable(false);
    qx::session::PasswordPrompt prompt;
    bool shown = false;
    ScriptedUi ui;
    ui.answerOkBoxes();
    runPrompt(ui, {"", false, "pw", true, true}, shown);
    QVERIFY(qx::gui::runLogonPasswordPrompt(prompt, store));
    QCOMPARE(ui.texts(),
             QStringList{QString::fromLatin1(qx::core::cannotRememberPasswordMessage())});
    QCOMPARE(prompt.remember, 0);
    QCOMPARE(prompt.password, std::string("pw"));
  }

  // The PC card prompt opens empty whatever is remembered, and its box changes nothing.
  void cardPromptIgnoresTheRememberedPassword() {
    g_remember_password = 1;
    g_remembered_password = "logon";
    bool shown = false;
    ScriptedUi ui;
    runPrompt(ui, {"", false, "518846", true, true}, shown);
    QCOMPARE(qx::gui::runCardPasswordPrompt(), std::optional<std::string>("518846"));
    QCOMPARE(g_remember_password, 1);
    QCOMPARE(g_remembered_password, std::string("logon"));
    ScriptedUi cancelled;
    runPrompt(cancelled, {"", false, "x", false, false}, shown);
    QCOMPARE(qx::gui::runCardPasswordPrompt(), std::optional<std::string>());
  }

  void typedAndConfirmed_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("enter");  // Enter in the edit instead of a click on OK
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("boxes");
    const QStringList none;
    QTest::newRow("empty") << "" << false << false << "" << none;
    QTest::newRow("eight, remembered") << "abcd1234" << true << false << "abcd1234" << none;
    QTest::newRow("Enter presses OK") << "pw" << false << true << "pw" << none;
    QTest::newRow("nine are taken as typed")
        << "123456789" << false << false << "123456789" << none;
    QTest::newRow("ten") << "1234567890" << true << false << "1234567890" << none;
    QTest::newRow("an eleventh keystroke is refused")
        << "1234567890X" << false << false << "1234567890" << none;
    QTest::newRow("blanks are kept") << " a b " << false << false << " a b " << none;
  }
  void typedAndConfirmed() {
    QFETCH(QString, typed);
    QFETCH(bool, tick);
    QFETCH(bool, enter);
    QFETCH(QString, kept);
    QFETCH(QStringList, boxes);
    ScriptedUi ui;
    ui.answerOkBoxes();
    PasswordDialog d;
    ui.onDialog([&](QDialog&) {
      QCOMPARE(d.windowTitle(), QString("Password"));
      QCOMPARE(edit(d)->echoMode(), QLineEdit::Password);
      QVERIFY(!remember(d)->isChecked());
      d.show();
      QVERIFY(QTest::qWaitForWindowActive(&d));
      QCOMPARE(QApplication::focusWidget(), edit(d));
      QTest::keyClicks(edit(d), typed);
      if (tick) remember(d)->click();
      if (enter) {
        QTest::keyClick(edit(d), Qt::Key_Return);
      } else {
        qx::test::clickControl(&d, IDOK);
      }
    });
    QCOMPARE(d.DoModal(), IDOK);
    QCOMPARE(d.m_password, kept);
    QCOMPARE(d.password(), kept.toStdString());
    QCOMPARE(d.m_remember_password, tick ? 1 : 0);
    QCOMPARE(ui.texts(), boxes);
  }

  // A remembered password longer than the field is shown whole and refused at OK, never cut.
  void overLongRememberedPasswordIsRefused() {
    ScriptedUi ui;
    ui.answerOkBoxes();
    PasswordDialog d;
    d.m_password = "abcdefghijkl";
    d.m_remember_password = 1;
    ui.onDialog([&](QDialog&) {
      QCOMPARE(edit(d)->text(), QString("abcdefghijkl"));
      QVERIFY(remember(d)->isChecked());
      qx::test::clickControl(&d, IDOK);
      QVERIFY(!d.hasEnded());
      QCOMPARE(ui.texts(), QStringList{qx::gui::textPleaseEnterNoMoreThan(10)});
      // Deleting works; typing back beyond what is left does not.
      edit(d)->end(false);
      QTest::keyClick(edit(d), Qt::Key_Backspace);
      QTest::keyClicks(edit(d), "x");
      QCOMPARE(edit(d)->text(), QString("abcdefghijk"));
      QTest::keyClick(edit(d), Qt::Key_Backspace);
      qx::test::clickControl(&d, IDOK);
    });
    QCOMPARE(d.DoModal(), IDOK);
    QCOMPARE(d.m_password, QString("abcdefghij"));
    QCOMPARE(ui.texts(), QStringList{qx::gui::textPleaseEnterNoMoreThan(10)});
  }

  void cancelHandsNothingBack_data() {
    QTest::addColumn<int>("closeKey");  // 0: the Cancel button
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Esc") << int(Qt::Key_Escape);
  }
  void cancelHandsNothingBack() {
    QFETCH(int, closeKey);
    ScriptedUi ui;
    PasswordDialog d;
    d.m_password = "before";
    ui.onDialog([&](QDialog&) {
      d.show();
      edit(d)->clear();
      QTest::keyClicks(edit(d), "after");
      remember(d)->click();
      if (closeKey != 0) {
        QTest::keyClick(edit(d), Qt::Key(closeKey));
      } else {
        qx::test::clickControl(&d, IDCANCEL);
      }
    });
    QCOMPARE(d.DoModal(), IDCANCEL);
    QCOMPARE(d.m_password, QString("before"));
    QCOMPARE(d.m_remember_password, 0);
  }

  void tabOrderEndsWithTheCheckBox() {
    PasswordDialog d;
    d.Create();
    QCOMPARE(nextTabStop(edit(d)), d.GetDlgItem(IDOK));
    QCOMPARE(nextTabStop(d.GetDlgItem(IDOK)), d.GetDlgItem(IDCANCEL));
    QCOMPARE(nextTabStop(d.GetDlgItem(IDCANCEL)), remember(d));
    QCOMPARE(nextTabStop(remember(d)), edit(d));
  }
};

QTEST_MAIN(TestPassword)
#include "tst_online_password.moc"
