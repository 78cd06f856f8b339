#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <optional>

#include "core/database/session_state.h"
#include "core/session/system_file_requests.h"
#include "gui/dialogs/online/system_file_data_name_dialog.h"
#include "gui/dialogs/online/system_file_utilities_page.h"
#include "gui/framework/data_exchange.h"
#include "gui/framework/property_sheet.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using namespace qx::link;
using namespace qx::session;
using qx::test::ScriptedUi;

namespace {

using Page = SystemFileUtilitiesPPage;
using NameDialog = SystemFileUtilitiesDataNameDialog;

// The session's line as the page sees it: what was sent, and the system's scripted answers.
class FakeChannel : public SystemFileChannel {
 public:
  LineState state = LineState::Idle;
  int level = 3;
  bool answers = true;
  int result = 0xFF;
  int completion = 0xFF;
  std::optional<SystemFileDirectory> directory;
  QList<Bytes> sent;
  QList<UtilityReply> replies;

  LineState lineState() override { return state; }
  int accessLevel() override { return level; }
  UtilityAnswer request(const Bytes& body, UtilityReply reply) override {
    if (state != LineState::Idle) return {state};
    sent << body;
    replies << reply;
    if (!answers) return {};
    if (reply == UtilityReply::None) return {LineState::Idle, true};
    return {LineState::Idle, true, result, completion};
  }
  std::optional<SystemFileDirectory> readDirectory() override { return directory; }
};

// The page shown in a sheet of its own, as a group sheet would show it.
struct ShownPage {
  QWidget host;
  PropertySheet sheet;
  Page page;
  FakeChannel channel;

  explicit ShownPage(bool withChannel = true) {
    if (withChannel) page.setChannel(&channel);
    sheet.AddPage(&page);
    sheet.Create(&host);
  }
  QLineEdit* edit(int id) const { return page.control<QLineEdit>(id); }
  void typeLocation(const QString& text) {
    edit(Page::IDC_LOCATION)->selectAll();
    QTest::keyClicks(edit(Page::IDC_LOCATION), text);
  }
  void click(int id) { qx::test::clickControl(page.window(), id); }
};

QString enterBetween() { return textPleaseEnterIntegerBetween(0, 7); }

}  // namespace

Q_DECLARE_METATYPE(Bytes)

class TestSystemFile : public QObject {
  Q_OBJECT
 private slots:
  void init() { g_remembered_password.clear(); }

  void firstActivationShowsEmptyRows() {
    ShownPage shown(false);
    QCOMPARE(shown.sheet.tabBar()->tabText(0), QString("Utilities"));
    QCOMPARE(shown.edit(Page::IDC_LOCATION)->text(), QString("0"));
    for (int k = 0; k < SYSTEM_FILE_LOCATIONS; ++k) {
      for (int id : {Page::IDC_NAME_FIRST + k, Page::IDC_TIME_FIRST + k}) {
        QVERIFY(shown.edit(id)->text().isEmpty());
        QVERIFY(shown.edit(id)->isReadOnly());
      }
    }
  }

  void directoryFillsTheRows() {
    ShownPage shown(false);
    SystemFileDirectory directory;
    directory[0] = {"Monday", "12\\25\\04 14:30"};
    directory[7] = {"LAST", "01\\02\\03 04:05"};
    shown.channel.directory = directory;
    shown.page.setChannel(&shown.channel);
    QVERIFY(shown.page.OnSetActive());
    QCOMPARE(shown.edit(Page::IDC_NAME_FIRST)->text(), QString("Monday"));
    QCOMPARE(shown.edit(Page::IDC_TIME_FIRST)->text(), QString("12\\25\\04 14:30"));
    QCOMPARE(shown.edit(Page::IDC_NAME_FIRST + 7)->text(), QString("LAST"));
    QVERIFY(shown.edit(Page::IDC_NAME_FIRST + 3)->text().isEmpty());
  }

  void locationFollowsTheField_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("location");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("5") << "5" << 5 << QStringList{};
    QTest::newRow("7") << "7" << 7 << QStringList{};
    QTest::newRow("8 is reported as soon as it is typed")
        << "8" << 8 << QStringList{enterBetween()};
    QTest::newRow("a letter leaves the value") << "x" << 0 << QStringList{textPleaseEnterInteger()};
    QTest::newRow("a lone minus sign") << "-" << 0 << QStringList{textPleaseEnterInteger()};
  }
  void locationFollowsTheField() {
    QFETCH(QString, typed);
    QFETCH(int, location);
    QFETCH(QStringList, boxes);
    ScriptedUi ui;
    ui.answerOkBoxes();
    ShownPage shown;
    shown.typeLocation(typed);
    QCOMPARE(shown.page.m_location, location);
    QCOMPARE(ui.texts(), boxes);
  }

  void load_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("systemAnswers");
    QTest::addColumn<QList<int>>("answers");  // to the questions asked
    QTest::addColumn<int>("sentLocation");    // -1: nothing sent
    QTest::addColumn<QStringList>("boxes");
    const int idle = int(LineState::Idle);
    const QString question = Page::textLoadQuestion();
    QTest::newRow("Yes loads location 5") << "5" << idle << true << QList<int>{IDYES} << 5
                                          << QStringList{question, Page::textResetNotice()};
    QTest::newRow("No sends nothing")
        << "5" << idle << true << QList<int>{IDNO} << -1 << QStringList{question};
    QTest::newRow("no answer is a failure, not a reset")
        << "2" << idle << false << QList<int>{IDYES} << 2
        << QStringList{question, Page::textNoAnswer()};
    QTest::newRow("an out-of-range location is refused")
        << "8" << idle << true << QList<int>{} << -1 << QStringList{enterBetween(), enterBetween()};
    QTest::newRow("the line is busy with a transfer")
        << "1" << int(LineState::Busy) << true << QList<int>{} << -1
        << QStringList{Page::textLineBusy()};
    QTest::newRow("no session") << "1" << int(LineState::NoSession) << true << QList<int>{} << -1
                                << QStringList{Page::textNoSession()};
  }
  void load() {
    QFETCH(QString, typed);
    QFETCH(int, state);
    QFETCH(bool, systemAnswers);
    QFETCH(QList<int>, answers);
    QFETCH(int, sentLocation);
    QFETCH(QStringList, boxes);
    ScriptedUi ui;
    ui.answerOkBoxes();
    g_remembered_password = "pass1234xy";
    ShownPage shown;
    shown.typeLocation(typed);
    shown.channel.state = LineState(state);
    shown.channel.answers = systemAnswers;
    for (int a : answers) ui.answer(a);
    shown.click(Page::IDC_LOAD);
    QCOMPARE(ui.texts(), boxes);
    if (sentLocation < 0) {
      QVERIFY(shown.channel.sent.isEmpty());
    } else {
      QCOMPARE(shown.channel.sent, QList<Bytes>{cardLoadBody(3, sentLocation, "pass1234")});
      QCOMPARE(shown.channel.replies, QList<UtilityReply>{UtilityReply::None});
    }
  }

  void reformat_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("answer");  // to the confirmation
    QTest::addColumn<bool>("systemAnswers");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QStringList>("boxes");
    const int idle = int(LineState::Idle);
    const QString question = Page::textReformatQuestion();
    QTest::newRow("done") << idle << IDYES << true << 0xFF << true << QStringList{question};
    QTest::newRow("started in the other way, done")
        << idle << IDYES << true << 0xF0 << true << QStringList{question};
    QTest::newRow("started, then failed on the card")
        << idle << IDYES << true << -0x0F << true << QStringList{question, "Card Format Failed"};
    QTest::newRow("Incorrect Access Level")
        << idle << IDYES << true << 0x20 << true << QStringList{question, "Incorrect Access Level"};
    QTest::newRow("Invalid Password")
        << idle << IDYES << true << 0x0E << true << QStringList{question, "Invalid Password"};
    QTest::newRow("Invalid Port Number")
        << idle << IDYES << true << 0x0F << true << QStringList{question, "Invalid Port Number"};
    QTest::newRow("another result is a failure too")
        << idle << IDYES << true << 0x05 << true
        << QStringList{question, "The system refused the request (result 05)."};
    QTest::newRow("no answer is a failure")
        << idle << IDYES << false << 0 << true << QStringList{question, Page::textNoAnswer()};
    QTest::newRow("No sends nothing")
        << idle << IDNO << true << 0 << false << QStringList{question};
    QTest::newRow("the line is busy with a transfer")
        << int(LineState::Busy) << 0 << true << 0 << false << QStringList{Page::textLineBusy()};
  }
  void reformat() {
    QFETCH(int, state);
    QFETCH(int, answer);
    QFETCH(bool, systemAnswers);
    QFETCH(int, result);
    QFETCH(bool, sent);
    QFETCH(QStringList, boxes);
    ScriptedUi ui;
    ui.answerOkBoxes();
    g_remembered_password = "abc";
    ShownPage shown;
    shown.page.m_location_name[4] = "old";
    shown.page.UpdateData(false);
    shown.channel.state = LineState(state);
    shown.channel.answers = systemAnswers;
    // A negative result stands for a start that succeeded and a completion with that failure.
    shown.channel.result = result < 0 ? 0xFF : result;
    shown.channel.completion = result < 0 ? -result : 0xFF;
    if (answer != 0) ui.answer(answer);
    shown.click(Page::IDC_REFORMAT);
    QCOMPARE(ui.texts(), boxes);
    QCOMPARE(shown.channel.sent, sent ? QList<Bytes>{cardReformatBody(3, "abc")} : QList<Bytes>{});
    // Only a reformat that was done empties the rows.
    const bool done = sent && systemAnswers && (result == 0xFF || result == 0xF0);
    QCOMPARE(shown.edit(Page::IDC_NAME_FIRST + 4)->text(), done ? QString() : QString("old"));
  }

  void save_data() {
    QTest::addColumn<QList<int>>("answers");  // to the first and second questions
    QTest::addColumn<bool>("nameOk");         // false: Cancel in "Saved Data Name"
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QStringList>("boxes");
    const QString question = NameDialog::textSaveQuestion();
    const QString saving = NameDialog::textSavingData();
    QTest::newRow("saved") << QList<int>{IDYES, IDYES} << true << 0xFF << true
                           << QStringList{question, question, saving};
    QTest::newRow("No at the second question keeps the dialog open")
        << QList<int>{IDYES, IDNO, IDYES} << true << 0xFF << true
        << QStringList{question, question, question, saving};
    QTest::newRow("refused") << QList<int>{IDYES, IDYES} << true << 0x0E << true
                             << QStringList{question, question, saving, "Invalid Password"};
    QTest::newRow("failed on the card")
        << QList<int>{IDYES, IDYES} << true << -0x0F << true
        << QStringList{question, question, saving, "Data Save Failed"};
    QTest::newRow("No at the first question")
        << QList<int>{IDNO} << true << 0xFF << false << QStringList{question};
    QTest::newRow("name dialog cancelled")
        << QList<int>{IDYES} << false << 0xFF << false << QStringList{question};
  }
  void save() {
    QFETCH(QList<int>, answers);
    QFETCH(bool, nameOk);
    QFETCH(int, result);
    QFETCH(bool, sent);
    QFETCH(QStringList, boxes);
    ScriptedUi ui;
    ui.answerOkBoxes();
    ShownPage shown;
    shown.typeLocation("6");
    shown.channel.result = result < 0 ? 0xFF : result;
    shown.channel.completion = result < 0 ? -result : 0xFF;
    for (int a : answers) ui.answer(a);
    bool stayedOpen = false;
    if (answers.size() > 1 || !nameOk) {
      ui.onDialog([&](QDialog& d) {
        QCOMPARE(d.windowTitle(), QString("Saved Data Name"));
        auto* edit = findControl<QLineEdit>(&d, NameDialog::IDC_DATA_NAME);
        QTest::keyClicks(edit, "Weekly-bak-X");  // an eleventh character is refused
        QCOMPARE(edit->text(), QString("Weekly-bak"));
        if (!nameOk) {
          qx::test::clickControl(&d, IDCANCEL);
          return;
        }
        qx::test::clickControl(&d, IDOK);
        if (answers.size() == 3) {
          stayedOpen = d.result() == 0 && edit->text() == "Weekly-bak";
          qx::test::clickControl(&d, IDOK);
        }
      });
    }
    shown.click(Page::IDC_SAVE);
    QCOMPARE(ui.texts(), boxes);
    QCOMPARE(stayedOpen, answers.size() == 3);
    QCOMPARE(shown.channel.sent,
             sent ? QList<Bytes>{cardSaveBody(3, 6, "Weekly-bak", "")} : QList<Bytes>{});
    if (sent) QCOMPARE(shown.channel.replies, QList<UtilityReply>{UtilityReply::CardSave});
    const bool saved = sent && result == 0xFF;
    QCOMPARE(shown.edit(Page::IDC_NAME_FIRST + 6)->text(),
             saved ? QString("Weekly-bak") : QString());
  }

  // Enter at once presses OK, the default button: the second question comes with no name.
  void enterAtOnceInTheNameDialog() {
    ScriptedUi ui;
    ui.answerOkBoxes();
    ui.answer(IDYES);
    NameDialog d;
    ui.onDialog([&](QDialog&) {
      d.show();
      QVERIFY(QTest::qWaitForWindowActive(&d));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(d.DoModal(), IDOK);
    QVERIFY(d.m_data_name.isEmpty());
    QCOMPARE(ui.texts(),
             (QStringList{NameDialog::textSaveQuestion(), NameDialog::textSavingData()}));
  }
};

QTEST_MAIN(TestSystemFile)
#include "tst_online_system_file.moc"
