/*
 * Drives the flash card dialog through opening, save, load, reformat and OK, with a fake link in
 * place of the telephone system and scripted answers in place of a user. A test fills the fake
 * with its replies before Create(), because Create() already reads the directory. It then queues
 * the answers to the prompts and clicks a button. The click returns only when the conversation is
 * over, so the checks on message texts, link calls, sent frames and row fields follow at once.
 * Link, dialog and script are local to a test; the global session and settings state is reset
 * between runs.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/session/flash_card.h"
#include "gui/dialogs/comm/flash_save_load_dialog.h"
#include "gui/dialogs/online/link_system_file_channel.h"
#include "tests/gui/support/fake_card_link.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using namespace qx::link;
using namespace qx::session;
using qx::test::FakeCardLink;
using qx::test::ScriptedUi;

// Callers dereference the result unchecked, so the id has to exist in the dialog with exactly the
// widget type T.
template <class T>
T* control(const QWidget* owner, int id) {
  return findControl<T>(owner, id);
}

namespace {

// Builds one directory item as number, length, payload: item(0, bytes({0, 1})) gives 00 02 00 01.
// The length is a single byte, so a payload must stay within 255 bytes.
QByteArray item(int number, const QByteArray& bytes) {
  QByteArray out;
  out += static_cast<char>(number);
  out += static_cast<char>(bytes.size());
  return out + bytes;
}

// Builds the 23-byte payload for one location: state, name cut or zero-padded to ten bytes, two 7F
// bytes, then five two-digit ASCII fields. Minute comes before hour here although the dialog shows
// them the other way round: minute "05" and hour "09" with the default date fields appear as
// 12\25\04   09:05.
QByteArray bin(std::uint8_t state, const QByteArray& name, const char* minute = "30",
               const char* hour = "14", const char* d1 = "12", const char* d2 = "25",
               const char* d3 = "04") {
  QByteArray b(1, static_cast<char>(state));
  b += name.left(10).leftJustified(10, '\0');
  b += QByteArray(2, '\x7f');
  b += QByteArray(minute) + hour + d1 + d2 + d3;
  return b;
}

// Six bytes precede the items. They are zero in a good reply; the "refused" row below puts an F in
// the first of them.
QByteArray directory(const QByteArray& items) { return QByteArray(6, '\0') + items; }

// Takes ints so that values such as 0xFF can be listed without a cast; each one is cut to a single
// byte.
QByteArray bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// Answers the Password prompt (Cancel when `typed` is null).
void answerPassword(ScriptedUi& ui, const QString& typed) {
  // The handler runs later, when the prompt opens, so the text is captured by value. Null and
  // empty differ: QString() cancels, while "" would press OK with nothing typed.
  ui.onDialog([typed](QDialog& d) {
    if (typed.isNull()) {
      qx::test::clickControl(&d, IDCANCEL);
      return;
    }
    QTest::keyClicks(findControl<QLineEdit>(&d, 4137), typed);
    qx::test::clickControl(&d, IDOK);
  });
}

// Answers the Database Name prompt (Cancel when `typed` is null).
void answerName(ScriptedUi& ui, const QString& typed) {
  ui.onDialog([typed](QDialog& d) {
    if (typed.isNull()) {
      qx::test::clickControl(&d, IDCANCEL);
      return;
    }
    // setText puts the name in without key events, so the control character of one save row
    // reaches the field as it is.
    findControl<QLineEdit>(&d, 1058)->setText(typed);
    qx::test::clickControl(&d, IDOK);
  });
}

// Compared with the box text character for character, so the double space between the sentences
// counts.
const QString kSaveStarted =
    "Start of Data Save is Successful.  This may take several minutes to complete, Please Wait!";
const QString kReformatStarted =
    "Start of Re-Format is Successful.  Please wait, this will only take a moment.";

// The calls of a save or reformat after its frame, when every wait is answered.
QStringList twoStage(int completion_timeout) {
  // Two rounds of enquiry, acknowledge, block, acknowledge, parted by the wait for end of
  // transmission. The first round brings the start reply and the second the completion, and only
  // the second enquiry has a timeout that depends on the operation. Callers put the "frame ..."
  // entry in front.
  return {"enq 20000", "ack",       "block",
          "ack",       "eot 20000", QString("enq %1").arg(completion_timeout),
          "ack",       "block",     "ack"};
}

}  // namespace

// Qt Test runs the private slots in order of declaration and calls a test once for each row of the
// function with the same name plus _data.
class TestCommPcCard : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls this before every test and every data row. Without it a load that was sent would
  // leave g_card_load_sent at 1 for the next row.
  void init() {
    g_settings_state = qx::core::SettingsState{};
    qx::core::resetSessionState(g_session_state);
    g_card_load_sent = 0;
  }

  void openingReadsTheDirectory_data() {
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("status");
    // Item 0 carries the card's state and item n + 1 describes row n, so item 1 fills the row with
    // index 0.
    QTest::newRow("read") << 0 << directory(item(0, bytes({0, 1})) + item(1, bin(4, "A")))
                          << QStringList{} << "OK";
    QTest::newRow("exchange failed")
        << 1 << QByteArray()
        << QStringList{"Acknowledge Never Received for Enquiry.  Aborting Download."} << "";
    // The explicit length keeps the zero bytes; without it the array would end after the F.
    QTest::newRow("refused") << 0 << QByteArray("F\0\0\0\0\0", 6)
                             << QStringList{"Read request failed."} << "";
  }
  void openingReadsTheDirectory() {
    QFETCH(int, result);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, messages);
    QFETCH(QString, status);
    ScriptedUi boxes;
    boxes.answerOkBoxes();
    FakeCardLink link;
    link.read_result = result;
    link.directory = reply;
    // Set beforehand so that the later check for 0 proves that opening clears the flag, also when
    // the read fails.
    g_card_load_sent = 1;
    FlashSaveLoadDialog d(link);
    d.Create();
    QCOMPARE(link.calls, QStringList{"read 9906"});
    QCOMPARE(boxes.texts(), messages);
    QCOMPARE(g_card_load_sent.load(), 0);
    QCOMPARE(control<QLineEdit>(&d, 1084)->text(), status);
    QCOMPARE(control<QLineEdit>(&d, FlashSaveLoadDialog::nameId(0))->text(),
             QString(result == 0 && status == "OK" ? "A" : ""));
    // The controls stay usable after a failed or refused read as well; it takes a card state such
    // as the one in the next test to disable them.
    for (int id : {1078, 1211, 1142}) QVERIFY(control<QPushButton>(&d, id)->isEnabled());
    QVERIFY(control<QLineEdit>(&d, 1069)->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
  }

  void controlsFollowTheCard() {
    FakeCardLink link;
    // A lone FF in item 0 disables the controls, where the pair 0, 1 in the other directories
    // leaves them enabled.
    link.directory = directory(item(0, bytes({0xFF})));
    FlashSaveLoadDialog d(link);
    d.Create();
    for (int id : {1078, 1211, 1142}) QVERIFY(!control<QPushButton>(&d, id)->isEnabled());
    QVERIFY(!control<QLineEdit>(&d, 1069)->isEnabled());
  }

  // The ids do not run on evenly from row to row: names jump from 1065 to 1091 after row 7, and
  // types from 1068 to 1079 after row 2, since 1069 is the location field. An id therefore cannot
  // be had by adding the row to a base.
  void resourceNumbersOfTheRows() {
    QCOMPARE(FlashSaveLoadDialog::nameId(7), 1065);
    QCOMPARE(FlashSaveLoadDialog::nameId(8), 1091);
    QCOMPARE(FlashSaveLoadDialog::typeId(2), 1068);
    QCOMPARE(FlashSaveLoadDialog::typeId(3), 1079);
    QCOMPARE(FlashSaveLoadDialog::typeId(15), 1114);
    QCOMPARE(FlashSaveLoadDialog::timeId(15), 1106);
  }

  // `sent` says whether a frame left the program, `rowSaved` whether the row took the new name.
  // They differ in every row where the conversation fails after the frame has gone out.
  void saveConversation_data() {
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("nameGiven");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("acknowledged");
    QTest::addColumn<int>("startResult");
    QTest::addColumn<QList<bool>>("enq");  // frame answer, completion announcement
    QTest::addColumn<bool>("eot");
    QTest::addColumn<int>("completion");  // -1: no completion reply
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("rowSaved");
    const QList<bool> both = {true, true};
    QTest::newRow("saved") << "3" << true << "FIFTEEN CHARS 1"
                           << "518846" << true << 0xFF << both << true << 0x00
                           << QStringList{kSaveStarted, "Data Save Completed Successfully"} << true
                           << true;
    QTest::newRow("alternative start code")
        << "3" << true << "X"
        << "518846" << true << 0xF0 << both << true << 0x01
        << QStringList{kSaveStarted, "Data Save Completed Successfully"} << true << true;
    QTest::newRow("completion reports failure")
        << "3" << true << "X"
        << "518846" << true << 0xFF << both << true << 0x0F
        << QStringList{kSaveStarted, "Data Save Failed"} << true << false;
    // The completion code is 0x00, which means success in the first row, yet the save counts as
    // failed: a refused start outweighs the completion.
    QTest::newRow("bin out of range, still waits for the completion")
        << "3" << true << "X"
        << "518846" << true << 0x05 << both << true << 0x00
        << QStringList{"Bin Number Out of Range", "Data Save Failed"} << true << false;
    QTest::newRow("card write protected")
        << "3" << true << "X"
        << "518846" << true << 0x01 << both << true << 0x00
        << QStringList{"Flash Card Write Protected", "Data Save Failed"} << true << false;
    QTest::newRow("missing end of transmission is reported and passed")
        << "3" << true << "X"
        << "518846" << true << 0xFF << both << false << 0x00
        << QStringList{kSaveStarted, kCardEotNeverReceived, "Data Save Completed Successfully"}
        << true << true;
    // Without the second enquiry the save ends on that message alone, with no "Data Save Failed"
    // after it, unlike the next row, where the enquiry comes but its reply does not.
    QTest::newRow("no completion announcement")
        << "3" << true << "X"
        << "518846" << true << 0xFF << QList<bool>{true, false} << true << 0
        << QStringList{kSaveStarted, kCardEnqNeverReceived} << true << false;
    QTest::newRow("no completion reply")
        << "3" << true << "X"
        << "518846" << true << 0xFF << both << true << -1
        << QStringList{kSaveStarted, "Data Save Failed"} << true << false;
    // One answer is enough, because the conversation stops at the first enquiry and never asks for
    // a second.
    QTest::newRow("no answer to the frame")
        << "3" << true << "X"
        << "518846" << true << 0xFF << QList<bool>{false} << true << 0
        << QStringList{kCardEnqNeverReceived} << true << false;
    QTest::newRow("frame not acknowledged")
        << "3" << true << "X"
        << "518846" << false << 0xFF << both << true << 0 << QStringList{kCardFrameNotAcknowledged}
        << true << false;
    // Cancelling the name ends the save silently, before the password prompt and before any frame.
    QTest::newRow("name dialog cancelled")
        << "3" << false << ""
        << "518846" << true << 0xFF << both << true << 0 << QStringList{} << false << false;
    QTest::newRow("wrong password") << "3" << true << "X"
                                    << "518847" << true << 0xFF << both << true << 0
                                    << QStringList{kCardWrongPassword} << false << false;
    QTest::newRow("location 16") << "16" << true << "X"
                                 << "518846" << true << 0xFF << both << true << 0
                                 << QStringList{"Please enter an integer between 0 and 15."}
                                 << false << false;
    QTest::newRow("location not a number")
        << "two" << true << "X"
        << "518846" << true << 0xFF << both << true << 0 << QStringList{"Please enter an integer."}
        << false << false;
    // The literal is split because a hex escape takes every hex digit that follows: "\x10B" would
    // be read as one escape.
    QTest::newRow("name with a control character")
        << "3" << true
        << "A\x10"
           "B"
        << "518846" << true << 0xFF << both << true << 0 << QStringList{kCardNameRefused} << false
        << false;
  }
  void saveConversation() {
    QFETCH(QString, location);
    QFETCH(bool, nameGiven);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, acknowledged);
    QFETCH(int, startResult);
    QFETCH(QList<bool>, enq);
    QFETCH(bool, eot);
    QFETCH(int, completion);
    QFETCH(QStringList, messages);
    QFETCH(bool, sent);
    QFETCH(bool, rowSaved);
    FakeCardLink link;
    // Item 4 is row 3, the location being saved to, so a failed save must leave "OLD" in place.
    link.directory = directory(item(0, bytes({0, 1})) + item(4, bin(4, "OLD", "05", "09")));
    link.frame_acknowledged = acknowledged;
    link.enq.assign(enq.begin(), enq.end());
    link.eot = {eot};
    link.replies = {FakeCardLink::startReply(1, static_cast<std::uint8_t>(startResult))};
    // With -1 the reply queue holds only the start reply, so the wait for the completion block
    // finds nothing.
    if (completion >= 0) link.replies.push_back(FakeCardLink::completion(std::uint8_t(completion)));
    FlashSaveLoadDialog d(link);
    d.Create();
    // Drops the directory read from the call list. The hold count is not reset, which is why 2 is
    // expected below.
    link.calls.clear();

    ScriptedUi ui;
    ui.answerOkBoxes();
    // Only prompts that will open are scripted. The dialog checks the location first, then asks
    // for the name, and asks for the password only once the name is accepted.
    const bool location_good = location == "3";
    if (location_good) answerName(ui, nameGiven ? name : QString());
    if (location_good && nameGiven && !name.contains('\x10')) answerPassword(ui, password);
    control<QLineEdit>(&d, 1069)->setText(location);
    control<QPushButton>(&d, 1211)->click();

    QCOMPARE(ui.texts(), messages);
    QCOMPARE(link.frames.size(), sent ? 1u : 0u);
    if (sent) {
      const Bytes body = cardSaveBody(3, 3, name.toStdString(), "518846");
      // The frame is 28 bytes long whatever the length of the name; "X" and "FIFTEEN CHARS 1" give
      // the same size.
      QCOMPARE(link.frames[0], QByteArray(reinterpret_cast<const char*>(body.data()), 28));
      // The full call list applies only where every wait is answered. That includes the rows with
      // a refused start, which proves that the completion is still awaited there.
      if (acknowledged && !enq.contains(false) && eot && completion >= 0)
        QCOMPARE(link.calls, QStringList{"frame " + QString::fromLatin1(link.frames[0].toHex())} +
                                 twoStage(CARD_SAVE_COMPLETION_TIMEOUT_MS));
      QCOMPARE(link.holds, 2);  // the directory read, then the save
    }
    // The row shows the name as typed, all fifteen characters in the first case, though a
    // directory entry holds only ten.
    QCOMPARE(control<QLineEdit>(&d, FlashSaveLoadDialog::nameId(3))->text(),
             rowSaved ? name : QString("OLD"));
    // State 4 from the directory also reads DBv3, so the text is the same whether or not the save
    // succeeded.
    QCOMPARE(control<QLineEdit>(&d, FlashSaveLoadDialog::typeId(3))->text(), QString("DBv3"));
    // The row's time is the directory's; a save does not read it again.
    QCOMPARE(control<QLineEdit>(&d, FlashSaveLoadDialog::timeId(3))->text(),
             QString("12\\25\\04   09:05"));
    QVERIFY(d.isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(g_card_load_sent.load(), 0);
    QVERIFY(!d.hasEnded());
  }

  void loadConversation_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("acknowledged");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("loadSent");
    QTest::newRow("sent") << "518846" << true << QStringList{kCardLoadSent} << 1;
    QTest::newRow("wrong password") << "000000" << true << QStringList{kCardWrongPassword} << 0;
    QTest::newRow("cancelled") << QString() << true << QStringList{} << 0;
    // The flag is set even though the frame was not acknowledged; only a load that never leaves
    // the program keeps it at 0.
    QTest::newRow("not acknowledged")
        << "518846" << false << QStringList{kCardFrameNotAcknowledged} << 1;
  }
  void loadConversation() {
    QFETCH(QString, password);
    QFETCH(bool, acknowledged);
    QFETCH(QStringList, messages);
    QFETCH(int, loadSent);
    FakeCardLink link;
    link.level = 2;
    link.frame_acknowledged = acknowledged;
    FlashSaveLoadDialog d(link);
    d.Create();
    link.calls.clear();
    ScriptedUi ui;
    ui.answerOkBoxes();
    answerPassword(ui, password);
    control<QLineEdit>(&d, 1069)->setText("12");
    control<QPushButton>(&d, 1142)->click();

    QCOMPARE(ui.texts(), messages);
    QCOMPARE(g_card_load_sent.load(), loadSent);
    if (password == "518846") {
      // The frame only: no reply is read after a load.
      QCOMPARE(link.calls, QStringList{"frame 4f0200020c3531383834360000"});
    } else {
      QVERIFY(link.calls.isEmpty());
    }
    QVERIFY(!d.hasEnded());
  }

  void cardPasswordIsTheSetting() {
    g_card_utility_password = "77123";
    FakeCardLink link;
    FlashSaveLoadDialog d(link);
    d.Create();
    ScriptedUi ui;
    ui.answerOkBoxes();
    answerPassword(ui, "77123");
    control<QPushButton>(&d, 1142)->click();
    QCOMPARE(ui.texts(), QStringList{kCardLoadSent});
    // The password field starts after five bytes. "77123" takes five of its eight, and the rest
    // are zeros, hence the explicit length.
    QCOMPARE(link.frames.at(0).mid(5, 8), QByteArray("77123\0\0\0", 8));

    answerPassword(ui, "518846");  // the shipped default no longer opens it
    control<QPushButton>(&d, 1142)->click();
    QCOMPARE(ui.texts().last(), QString(kCardWrongPassword));
    // Still the one frame from the first load: a wrong password is turned down in the dialog and
    // nothing is sent.
    QCOMPARE(link.frames.size(), 1u);
  }

  void reformatConversation_data() {
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("startResult");
    QTest::addColumn<int>("completion");
    QTest::addColumn<QStringList>("messages");  // after the confirmation
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("emptied");
    QTest::newRow("reformatted") << true << 0xFF << 0x00
                                 << QStringList{kReformatStarted,
                                                "Card Format Completed Successfully"}
                                 << true << true;
    QTest::newRow("not confirmed") << false << 0xFF << 0 << QStringList{} << false << false;
    QTest::newRow("completion failed")
        << true << 0xFF << 0x0F << QStringList{kReformatStarted, "Card Format Failed"} << true
        << false;
    // As with a save, a completion of 0x00 does not rescue a refused start.
    QTest::newRow("invalid password at the system")
        << true << 0x0E << 0x00 << QStringList{"Invalid Password", "Card Format Failed"} << true
        << false;
    // Code 0x05 has a text of its own for a save but none for a reformat, so only the final
    // failure is told.
    QTest::newRow("start code without a message")
        << true << 0x05 << 0x00 << QStringList{"Card Format Failed"} << true << false;
  }
  void reformatConversation() {
    QFETCH(bool, confirmed);
    QFETCH(int, startResult);
    QFETCH(int, completion);
    QFETCH(QStringList, messages);
    QFETCH(bool, sent);
    QFETCH(bool, emptied);
    FakeCardLink link;
    link.directory = directory(item(0, bytes({0, 1})) + item(1, bin(4, "KEEP")));
    link.replies = {FakeCardLink::startReply(3, static_cast<std::uint8_t>(startResult)),
                    FakeCardLink::completion(static_cast<std::uint8_t>(completion))};
    FlashSaveLoadDialog d(link);
    d.Create();
    link.calls.clear();
    ScriptedUi ui;
    ui.answerOkBoxes();
    // The yes/no question comes before the password prompt, and after No that prompt never opens,
    // so no answer is queued for it.
    ui.answer(confirmed ? IDYES : IDNO);
    if (confirmed) answerPassword(ui, "518846");
    control<QPushButton>(&d, 1078)->click();

    QCOMPARE(ui.texts(), QStringList{kCardReformatConfirm} + messages);
    // The mask leaves only the button set, so icon and default-button flags do not affect the
    // comparison.
    QCOMPARE(ui.boxes().first().type & MB_TYPEMASK, MB_YESNO);
    QCOMPARE(ui.dialogs().size(), confirmed ? 1 : 0);
    QCOMPARE(link.frames.size(), sent ? 1u : 0u);
    if (sent) {
      // A reformat concerns the whole card: its frame has no location byte, and the password
      // starts one byte earlier than in a load.
      QCOMPARE(link.calls, QStringList{"frame 4f0300033531383834360000"} +
                               twoStage(CARD_REFORMAT_COMPLETION_TIMEOUT_MS));
    }
    // Name, type and time are cleared together after success; after a failure or a No, all three
    // keep what the directory gave.
    for (int id : {FlashSaveLoadDialog::nameId(0), FlashSaveLoadDialog::typeId(0),
                   FlashSaveLoadDialog::timeId(0)})
      QCOMPARE(control<QLineEdit>(&d, id)->text().isEmpty(), emptied);
    QCOMPARE(control<QLineEdit>(&d, 1084)->text(), QString("OK"));
  }

  void okValidatesTheLocation() {
    FakeCardLink link;
    FlashSaveLoadDialog d(link);
    d.Create();
    ScriptedUi ui;
    ui.answerOkBoxes();
    // A location outside the range shows the message and keeps the dialog open, so the same dialog
    // can be corrected and accepted below.
    control<QLineEdit>(&d, 1069)->setText("-1");
    control<QPushButton>(&d, IDOK)->click();
    QVERIFY(!d.hasEnded());
    QCOMPARE(ui.texts(), QStringList{"Please enter an integer between 0 and 15."});
    control<QLineEdit>(&d, 1069)->setText("15");
    control<QPushButton>(&d, IDOK)->click();
    QVERIFY(d.hasEnded());
    // 15 is the highest location accepted, and the caller finds it in m_location after the dialog
    // has ended.
    QCOMPARE(d.m_location, 15);
  }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestCommPcCard)
#include "tst_comm_pc_card.moc"
