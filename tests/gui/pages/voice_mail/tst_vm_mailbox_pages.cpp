// The master mailbox pages UCD 1 to RG 8 (program 8005): defaults, the family's parameters, the
// enabling by mailbox type and voice-mail type, loading (pilot, next mailboxes, held edits),
// change tracking, end to end Save and Open and online the 8005 write frame, and the checks and
// write-back of their fields. Where the routing mailboxes follow the same rules (the fields'
// names, the order the store judges in, a page left without an edit), a routing page is a case
// of the same test; the routing pages' own tests stand in tst_vm_routing_mailbox_pages.cpp.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/rules/voice_mail/vm_mailboxes.h"
#include "core/session/session_control.h"
#include "gui/pages/voice_mail/master_mailbox_pages.h"
#include "gui/pages/voice_mail/routing_mailbox_pages.h"
#include "tests/gui/pages/voice_mail/mailbox_pages_support.h"
#include "tests/gui/support/layout_check.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::gui::mailbox_ids;
using namespace qx::test::mailbox_pages;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

// Both tables' columns, to see that nothing was written.
template <class Table>
std::pair<std::vector<int>, std::vector<std::string>> columnOf(const Table& t, int column) {
  std::pair<std::vector<int>, std::vector<std::string>> out;
  for (std::size_t r = 0; r < Table::kFields; ++r) {
    out.first.push_back(t.value[r][static_cast<std::size_t>(column)]);
    out.second.push_back(t.text[r][static_cast<std::size_t>(column)]);
  }
  return out;
}

void typeAndLeave(PageSessionFixture& s, int id, const QString& text) {
  s.type(id, text);
  QTest::keyClick(s.control<QLineEdit>(id), Qt::Key_Tab);
}

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int masterFlag(int column) {
  return g_mailbox_modified.mailbox.get(qx::core::MAILBOX_ROW_8005, column);
}

// The 28 controls of the four boxes.
constexpr int kTypeControls[] = {1060, 1035, 1061, 1062, 1064, 1065, 1036, 1069, 1067, 1068,
                                 1097, 1098, 1377, 1037, 1038, 1039, 1040, 1041, 1042, 1043,
                                 1072, 1045, 1070, 1075, 1071, 1073, 1074, 1076};

int enabledTypeControls(PageSessionFixture& s) {
  int n = 0;
  for (int id : kTypeControls) n += s.control(id)->isEnabled() ? 1 : 0;
  return n;
}

// File New with the built-in voice mail and a page of the Master sheet shown.
MasterMailboxPage* showMaster(PageSessionFixture& s, int column) {
  if (!fileNewBuiltIn(s)) return nullptr;
  return s.show<MasterMailboxPage>(masterPlace(column));
}

}  // namespace

class TestVmMailboxPages : public QObject {
  Q_OBJECT
 private slots:
  void theDefaultsAreShown() {
    PageSessionFixture s;
    QVERIFY(showMaster(s, 0) != nullptr);
    QCOMPARE(s.text(IDC_TYPE), QString("Subscriber"));
    QCOMPARE(s.text(IDC_PLAYBACK), QString("FIFO"));
    QCOMPARE(s.text(IDC_SAVE_ERASE), QString("Save"));
    QCOMPARE(s.text(IDC_MAX_MESSAGES), QString("20"));
    QCOMPARE(s.text(IDC_RETENTION), QString("0"));
    QCOMPARE(s.text(IDC_SUB_NEXT), QString("0"));
    QCOMPARE(s.text(IDC_ANN_NEXT), QString("UND"));
    QCOMPARE(s.text(IDC_DIR_NEXT), QString("UND"));
    QCOMPARE(s.text(IDC_NAME_MATCH), QString("Last"));
    QCOMPARE(s.text(IDC_DIAL_ACTION), QString("  1"));
    QCOMPARE(s.text(IDC_CR_STRF), QString("15"));
    QCOMPARE(s.text(IDC_DIR_DIALING), QString("5"));
    QVERIFY(s.isChecked(IDC_ENABLED));
    QVERIFY(s.isChecked(1037));
    QVERIFY(s.isChecked(1038));
    QVERIFY(s.control(IDC_TYPE)->isEnabled());
    QVERIFY(s.control(IDC_ENABLED)->isEnabled());
    QCOMPARE(enabledTypeControls(s), 13);
    QVERIFY(s.control(IDC_MAX_MESSAGES)->isEnabled());
    QVERIFY(!s.control(IDC_DIR_NEXT)->isEnabled());
  }

  // A screen reader tells the fields apart on the masters (UCD 1 to RG 8) and on a routing
  // mailbox: the fields that several boxes have are named for their box, as a grid's cells are
  // for their row, and no two fields share a name.
  void everyFieldHasANameOfItsOwn_data() {
    QTest::addColumn<bool>("routing");
    QTest::addColumn<int>("column");
    QTest::newRow("UCD 1") << false << 0;
    QTest::newRow("RG 8") << false << 15;
    QTest::newRow("routing mailbox 1") << true << 0;
  }
  void everyFieldHasANameOfItsOwn() {
    QFETCH(bool, routing);
    QFETCH(int, column);
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    PropertyPage* page = routing ? static_cast<PropertyPage*>(s.show(routingPlace(column)))
                                 : s.show<MasterMailboxPage>(masterPlace(column));
    QVERIFY(page != nullptr);
    std::vector<std::pair<int, QString>> named{
        {IDC_ANN_NEXT, "Announcement Mailbox, Next Call Routing Mailbox"},
        {IDC_DIR_NEXT, "Directory Mailbox, Next Call Routing Mailbox"},
        {IDC_CR_FAX, "Call Routing Mailbox, Fax Detection"},
        {IDC_DIR_FAX, "Directory Mailbox, Fax Detection"},
        {IDC_CR_STRF, "Call Routing Mailbox, STRF Timeout"},
        {IDC_DIR_STRF, "Directory Mailbox, STRF Timeout"},
        {IDC_CR_DIALING, "Call Routing Mailbox, Dialing Timeout"},
        {IDC_DIR_DIALING, "Directory Mailbox, Dialing Timeout"}};
    if (!routing) named.emplace_back(IDC_SUB_NEXT, "Subscriber Mailbox, Next Call Routing Mailbox");
    for (const auto& [id, name] : named) {
      QVERIFY2(page->GetDlgItem(id) != nullptr, qPrintable(QString::number(id)));
      QCOMPARE(qx::test::accessibleName(page->GetDlgItem(id)), name);
    }
    const QStringList shared = qx::test::sharedNames(page->window());
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join('\n')));
  }

  // Each page: its dialog, caption, pilot and flag entry.
  void theFamilyHasItsParameters() {
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    for (int c = 0; c < 8; ++c) {
      g_acd_master_ext[static_cast<std::size_t>(c)] = std::to_string(300 + c);
      g_ring_group_master_ext[static_cast<std::size_t>(c)] = std::to_string(700 + c);
    }
    for (int c = 0; c < 16; ++c) {
      auto* page = s.show<MasterMailboxPage>(masterPlace(c));
      QVERIFY2(page != nullptr, qPrintable(QString::number(c)));
      QCOMPARE(page->templateId(), 828 + c);
      QCOMPARE(page->caption(),
               c < 8 ? QStringLiteral("UCD %1").arg(c + 1) : QStringLiteral("RG %1").arg(c - 7));
      const std::string pilot = std::to_string(c < 8 ? 300 + c : 700 + c - 8);
      QCOMPARE(s.text(IDC_MAILBOX), QString::fromStdString(pilot));
      s.click(1041);
      for (int other = 0; other < 16; ++other) QCOMPARE(masterFlag(other), other <= c ? 1 : 0);
      // The write-back of the edit puts the pilot into the column's own row 13.
      QVERIFY(page->StoreToDatabase());
      QCOMPARE(masterText(qx::core::MMB_MASTER_EXTENSION, c), pilot);
    }
  }

  // Looking at the master pages writes nothing: each shows its pilot, a pilot longer than a
  // mailbox text holds (a file from elsewhere) too, and the file saves as it was read.
  void lookingAtTheMastersWritesNothing() {
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    g_ring_group_master_ext[0] = "1234567890";
    g_acd_master_ext[2] = "4711";
    QVERIFY(s.save());
    const QByteArray saved = fileBytes(s.savedFile());
    const auto table = g_vm_master_mailbox;
    for (int c = 0; c < 16; ++c) {
      QVERIFY(s.show(masterPlace(c)) != nullptr);
      if (c == 2) QCOMPARE(s.text(IDC_MAILBOX), QString("4711"));
      if (c == 8) QCOMPARE(s.text(IDC_MAILBOX), QString("1234567890"));
    }
    QVERIFY(g_vm_master_mailbox == table);
    for (int c = 0; c < 16; ++c) QCOMPARE(masterFlag(c), 0);
    QVERIFY(s.save());
    QCOMPARE(fileBytes(s.savedFile()), saved);
  }

  // Written back with the installer's edits, the column takes its pilot where it fits; one
  // longer than a mailbox text holds leaves the row as it is.
  void theWriteBackTakesThePilotWhereItFits() {
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    g_acd_master_ext[2] = "4711";
    g_ring_group_master_ext[0] = "1234567890";
    const std::string ringGroupRow = masterText(qx::core::MMB_MASTER_EXTENSION, 8);
    for (int c : {2, 8}) {
      auto* page = s.show<MasterMailboxPage>(masterPlace(c));
      QVERIFY(page != nullptr);
      s.type(IDC_MAX_MESSAGES, "33");
      QVERIFY(page->StoreToDatabase());
      QCOMPARE(masterFlag(c), 1);
    }
    QCOMPARE(masterText(qx::core::MMB_MASTER_EXTENSION, 2), std::string("4711"));
    QCOMPARE(masterText(qx::core::MMB_MASTER_EXTENSION, 8), ringGroupRow);
    QVERIFY(s.save());
  }

  // Online, showing the master pages leaves the tables as the system gave them: no pilot is
  // copied, no flag raised.
  void onlineShowingTheMastersChangesNothing() {
    PageSessionFixture s;
    QVERIFY(onlineWithMailboxes(s, {{masterPlace(0), qx::core::RECEIVED_8001 + 4}}));
    for (int c = 0; c < 16; ++c) masterText(qx::core::MMB_MASTER_EXTENSION, c) = "UND";
    const auto table = g_vm_master_mailbox;
    for (int c = 0; c < 16; ++c) QVERIFY(s.show(masterPlace(c)) != nullptr);
    QCOMPARE(s.text(IDC_MAILBOX), QString::fromStdString(g_ring_group_master_ext[7]));
    QVERIFY(g_vm_master_mailbox == table);
    for (int c = 0; c < 16; ++c) QCOMPARE(masterFlag(c), 0);
    QVERIFY(!g_mailbox_modified.mailbox.any());
  }

  void theTypeEnablesItsBox_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("enabled");
    QTest::addColumn<int>("sample");  // a control of the type's box
    QTest::newRow("undefined") << 0 << 0 << 0;
    QTest::newRow("call routing") << 1 << 4 << IDC_CR_STRF;
    QTest::newRow("announcement") << 2 << 3 << IDC_ANN_NEXT;
    QTest::newRow("subscriber") << 3 << 13 << IDC_INCLUDE_IN_DIRECTORY;
    QTest::newRow("directory") << 4 << 8 << IDC_DIR_NEXT;
  }
  void theTypeEnablesItsBox() {
    QFETCH(int, type);
    QFETCH(int, enabled);
    QFETCH(int, sample);
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    masterValue(qx::core::MMB_TYPE, 4) = type;
    QVERIFY(s.show(masterPlace(4)) != nullptr);
    QCOMPARE(enabledTypeControls(s), enabled);
    if (sample != 0) QVERIFY(s.control(sample)->isEnabled());
    QCOMPARE(masterFlag(4), 0);
    // Choosing another type marks the page and enables that type's box.
    s.pick(IDC_TYPE, type == 4 ? 1 : 4);
    QCOMPARE(enabledTypeControls(s), type == 4 ? 4 : 8);
    QCOMPARE(masterFlag(4), 1);
  }

  // A type the list does not have leaves the boxes as they were; another voice mail disables
  // every input, never the "Mailbox".
  void anUnknownTypeAndAnotherVoiceMail() {
    PageSessionFixture s;
    auto* page = showMaster(s, 2);
    QVERIFY(page != nullptr);
    QCOMPARE(enabledTypeControls(s), 13);
    masterValue(qx::core::MMB_TYPE, 2) = 7;
    page->UndoChanges();
    QCOMPARE(s.currentIndex(IDC_TYPE), -1);
    QCOMPARE(enabledTypeControls(s), 13);
    QVERIFY(s.control(IDC_TYPE)->isEnabled());

    g_vm_type = VM_TYPE_EXTERNAL;
    page->UndoChanges();
    QCOMPARE(enabledTypeControls(s), 0);
    QVERIFY(!s.control(IDC_TYPE)->isEnabled());
    QVERIFY(!s.control(IDC_ENABLED)->isEnabled());
    QVERIFY(s.control(IDC_MAILBOX)->isEnabled());
    QCOMPARE(s.text(IDC_MAX_MESSAGES), QString("20"));
  }

  void loadingConvertsAndCarries() {
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    masterText(qx::core::MMB_SUB_NEXT_CALL_RTE_MBOX, 1) = "351";
    masterText(qx::core::MMB_ANN_NEXT_CALL_RTE_MBOX, 1) = "359";
    masterText(qx::core::MMB_DIR_NEXT_CALL_RTE_MBOX, 1) = "12";
    masterText(qx::core::MMB_CR_EXTENSION, 1) = "60000";
    masterValue(qx::core::MMB_DIAL_ACTION_TABLE, 1) = 16;
    auto* page = s.show<MasterMailboxPage>(masterPlace(1));
    QVERIFY(page != nullptr);
    QCOMPARE(s.text(IDC_SUB_NEXT), QString("7"));
    QCOMPARE(s.text(IDC_ANN_NEXT), QString("15"));
    QCOMPARE(s.text(IDC_DIR_NEXT), QString("UND"));
    QCOMPARE(s.text(IDC_DIAL_ACTION), QString("16"));
    QCOMPARE(masterFlag(1), 0);
    // A write-back that leaves those fields alone keeps what they hold.
    s.type(IDC_MAX_MESSAGES, "33");
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(masterValue(qx::core::MMB_MAX_MESSAGES, 1), 33);
    QCOMPARE(masterText(qx::core::MMB_DIR_NEXT_CALL_RTE_MBOX, 1), std::string("12"));
    QCOMPARE(masterText(qx::core::MMB_SUB_NEXT_CALL_RTE_MBOX, 1), std::string("351"));
    QCOMPARE(masterText(qx::core::MMB_CR_EXTENSION, 1), std::string("60000"));
    QCOMPARE(masterValue(qx::core::MMB_DIAL_ACTION_TABLE, 1), 16);
  }

  // Edits held by the page survive a reload; Undo shows the tables again, a changed pilot too.
  void heldEditsAndAChangedPilot() {
    PageSessionFixture s;
    auto* page = showMaster(s, 10);
    QVERIFY(page != nullptr);
    QCOMPARE(s.text(IDC_MAILBOX), QString("602"));
    s.type(IDC_MAX_MESSAGES, "33");
    g_ring_group_master_ext[2] = "777";
    QVERIFY(page->OnSetActive());
    QCOMPARE(s.text(IDC_MAX_MESSAGES), QString("33"));
    QCOMPARE(s.text(IDC_MAILBOX), QString("602"));
    QCOMPARE(masterFlag(10), 1);
    s.workspace().OnUndo();
    QCOMPARE(masterFlag(10), 0);
    QCOMPARE(s.text(IDC_MAX_MESSAGES), QString("20"));
    QCOMPARE(s.text(IDC_MAILBOX), QString("777"));
    // Shown only: the row keeps what it held until edits are written back.
    QCOMPARE(masterText(qx::core::MMB_MASTER_EXTENSION, 10), std::string("602"));
    QCOMPARE(masterValue(qx::core::MMB_MAX_MESSAGES, 10), 20);
  }

  // Showing and leaving marks nothing; an edit marks its own column only and is kept across a
  // tab change.
  void onlyEditsMarkTheirColumn() {
    PageSessionFixture s;
    QVERIFY(showMaster(s, 1) != nullptr);
    QVERIFY(s.show(masterPlace(9)) != nullptr);
    QVERIFY(s.show(masterPlace(1)) != nullptr);
    for (int c = 0; c < 16; ++c) QCOMPARE(masterFlag(c), 0);
    s.pick(IDC_PLAYBACK, 0);
    s.type(IDC_SUB_NEXT, "4");
    QVERIFY(s.show(masterPlace(9)) != nullptr);
    for (int c = 0; c < 16; ++c) QCOMPARE(masterFlag(c), c == 1 ? 1 : 0);
    QCOMPARE(masterValue(qx::core::MMB_PLAYBACK_ORDER, 1), 0);
    QCOMPARE(masterText(qx::core::MMB_SUB_NEXT_CALL_RTE_MBOX, 1), std::string("348"));
    QVERIFY(s.show(masterPlace(1)) != nullptr);
    QCOMPARE(s.text(IDC_PLAYBACK), QString("LIFO"));
    QCOMPARE(s.text(IDC_SUB_NEXT), QString("4"));
  }

  void editsSurviveSaveAndOpen() {
    PageSessionFixture s;
    QVERIFY(showMaster(s, 2) != nullptr);
    s.type(IDC_RETENTION, "45");
    s.pick(IDC_TYPE, 2);
    QVERIFY(s.save());
    QCOMPARE(masterValue(qx::core::MMB_TYPE, 2), 2);
    QCOMPARE(masterValue(qx::core::MMB_RETENTION_DAYS, 2), 45);
    masterValue(qx::core::MMB_TYPE, 2) = 3;
    masterValue(qx::core::MMB_RETENTION_DAYS, 2) = 0;
    QVERIFY(s.reopen());
    QCOMPARE(s.text(IDC_TYPE), QString("Announcement"));
    QCOMPARE(s.text(IDC_RETENTION), QString("45"));
  }

  void onlineSendWritesTheMailboxFrame() {
    PageSessionFixture s;
    QVERIFY(onlineWithMailboxes(s, {{masterPlace(2), qx::core::RECEIVED_8001 + 4}}));
    QVERIFY(s.show(masterPlace(2)) != nullptr);
    QVERIFY(s.control(IDC_RETENTION)->isEnabled());
    s.type(IDC_RETENTION, "45");
    s.pick(IDC_TYPE, 2);
    QVERIFY(s.send());
    const auto frames = s.writeFrames(8005);
    QCOMPARE(frames.size(), std::size_t{16});
    const auto& ucd3 = frames[2];
    QCOMPARE(ucd3.index, 314);
    QVERIFY(PageSessionFixture::carries(ucd3.items, QByteArray("\x00\x01\x02", 3)));
    QVERIFY(PageSessionFixture::carries(ucd3.items, QByteArray("\x0b\x01\x2d", 3)));
    QCOMPARE(masterFlag(2), 0);
  }

  // Online Save As answered Yes to sending: the edits of the shown master page reach the system.
  void saveAsAnsweredYesSendsTheEdits() {
    PageSessionFixture s;
    QVERIFY(onlineWithMailboxes(s, {{masterPlace(2), qx::core::RECEIVED_8001 + 4}}));
    QVERIFY(s.show(masterPlace(2)) != nullptr);
    s.type(IDC_MAX_MESSAGES, "44");
    const std::size_t before = s.simulator()->receivedFrames().size();
    {
      ScriptedUi ui;
      ui.answer(IDYES);
      ui.onDialog([](QDialog& d) { d.reject(); });  // no file besides
      s.dlg().OnCommand(1159);
      QCOMPARE(ui.texts(), QStringList{"Changes have been made to the program data.\nWould you "
                                       "like to send those changes to the system?"});
    }
    QVERIFY(QTest::qWaitFor(
        [&] {
          return !qx::session::g_session_control.sendOutstanding() &&
                 s.simulator()->receivedFrames().size() > before;
        },
        30000));
    const auto frames = s.writeFrames(8005);
    QCOMPARE(frames.size(), std::size_t{16});
    QVERIFY(PageSessionFixture::carries(frames[2].items, QByteArray("\x08\x01\x2c", 3)));
    QCOMPARE(masterValue(qx::core::MMB_MAX_MESSAGES, 2), 44);
  }

  // ---- Checks and write-back ----------------------------------------------------------------

  void fieldsAreCheckedAsTheyAreLeft_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    const QString none;
    const QString strf =
        "The Screened Transfer Timeout is out of range and will be set to a default value.";
    const QString und = "This value is invalid and will be set to UND.";
    QTest::newRow("strf 0") << 1 << 1061 << "0"
                            << "0" << none;
    QTest::newRow("strf 255") << 1 << 1061 << "255"
                              << "255" << none;
    QTest::newRow("strf 256") << 1 << 1061 << "256"
                              << "15" << strf;
    QTest::newRow("strf -1") << 1 << 1061 << "-1"
                             << "15" << strf;
    QTest::newRow("dial 100")
        << 1 << 1062 << "100"
        << "5"
        << "The Dial Timeout is out of range and will be set to a default value.";
    QTest::newRow("dial 007") << 1 << 1062 << "007"
                              << "7" << none;
    QTest::newRow("retention 90") << 3 << 1068 << "90"
                                  << "90" << none;
    QTest::newRow("retention 91")
        << 3 << 1068 << "91"
        << "0"
        << "The Message Retention Time is out of range and will be set to a default value.";
    QTest::newRow("messages 100")
        << 3 << 1067 << "100"
        << "20"
        << "The Number of Messages is out of range and will be set to a default value.";
    QTest::newRow("dir strf 256")
        << 4 << 1070 << "256"
        << "15"
        << "The value entered is out of range and will be set to the default value of 15.";
    QTest::newRow("dir strf 007 as typed") << 4 << 1070 << "007"
                                           << "007" << none;
    QTest::newRow("dir dial -1")
        << 4 << 1075 << "-1"
        << "5"
        << "The value entered is out of range and will be set to the default value of 5.";
    for (const char* ok : {"UND", "0", "15"})
      QTest::newRow(qPrintable(QStringLiteral("sub next %1").arg(ok)))
          << 3 << 1069 << ok << ok << none;
    for (const char* bad : {"16", "00", "07", "und", " 1", "-1", ""})
      QTest::newRow(qPrintable(QStringLiteral("sub next '%1'").arg(bad)))
          << 3 << 1069 << bad << "UND" << und;
    QTest::newRow("ann next 16") << 2 << 1064 << "16"
                                 << "UND" << und;
    QTest::newRow("dir next 07") << 4 << 1076 << "07"
                                 << "UND" << und;
    QTest::newRow("dir next 9") << 4 << 1076 << "9"
                                << "9" << none;
  }
  void fieldsAreCheckedAsTheyAreLeft() {
    QFETCH(int, type);
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    masterValue(qx::core::MMB_TYPE, 0) = type;
    QVERIFY(s.show(masterPlace(0)) != nullptr);
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(s, id, typed);
    QCOMPARE(s.text(id), shown);
    QCOMPARE(ui.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
  }

  // A number held out of its range (as a download may give it), only passed through: no box,
  // shown and kept as it is, also when the page stores another edit. Letters typed give the
  // integer prompt and the field's number again.
  void aHeldNumberOnlyPassedThroughStays() {
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    masterValue(qx::core::MMB_TYPE, 2) = 1;
    masterValue(qx::core::MMB_CR_STRF_TIMEOUT, 2) = 300;
    masterValue(qx::core::MMB_CR_DIALING_TIMEOUT, 2) = 7;
    auto* page = s.show<MasterMailboxPage>(masterPlace(2));
    QVERIFY(page != nullptr);
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    ScriptedUi ui;
    ui.answerOkBoxes();
    s.control(IDC_CR_STRF)->setFocus();
    QTest::keyClick(s.control(IDC_CR_STRF), Qt::Key_Tab);
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QCOMPARE(s.text(IDC_CR_STRF), QString("300"));
    QCOMPARE(masterFlag(2), 0);
    typeAndLeave(s, IDC_CR_DIALING, "ab");
    QCOMPARE(ui.texts(), QStringList{"Please enter an integer."});
    QCOMPARE(s.text(IDC_CR_DIALING), QString("7"));
    ui.clear();
    s.click(IDC_CR_FAX);
    QVERIFY(page->StoreToDatabase());
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QCOMPARE(masterValue(qx::core::MMB_CR_STRF_TIMEOUT, 2), 300);
    QCOMPARE(masterValue(qx::core::MMB_CR_DIALING_TIMEOUT, 2), 7);
  }

  void theWriteBackConvertsAndRestores() {
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    masterValue(qx::core::MMB_DIAL_ACTION_TABLE, 1) = 0;
    masterText(qx::core::MMB_ANN_NEXT_CALL_RTE_MBOX, 1) = "345";
    auto* page = s.show<MasterMailboxPage>(masterPlace(1));
    QVERIFY(page != nullptr);
    QCOMPARE(s.currentIndex(IDC_DIAL_ACTION), -1);
    s.type(IDC_SUB_NEXT, "7");
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(masterText(qx::core::MMB_SUB_NEXT_CALL_RTE_MBOX, 1), std::string("351"));
    QCOMPARE(masterValue(qx::core::MMB_DIAL_ACTION_TABLE, 1), 0);  // no selection writes nothing
    // An entry naming no mailbox gets back what was shown; the rest is written.
    masterValue(qx::core::MMB_TYPE, 1) = 2;
    page->UndoChanges();
    QCOMPARE(s.text(IDC_ANN_NEXT), QString("1"));
    s.type(IDC_ANN_NEXT, "16");
    s.pick(IDC_REPEAT, 4);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(page->OnKillActive());
    QCOMPARE(ui.texts(),
             QStringList{"The extension entered for Next Announce Call Route Mailbox is "
                         "invalid.  This items original value will be restored."});
    QCOMPARE(masterText(qx::core::MMB_ANN_NEXT_CALL_RTE_MBOX, 1), std::string("345"));
    QCOMPARE(s.text(IDC_ANN_NEXT), QString("1"));
    QCOMPARE(masterValue(qx::core::MMB_REPEAT_ANNOUNCEMENT, 1), 4);
    // The next write-back has nothing more to say about it.
    s.pick(IDC_REPEAT, 5);
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(ui.boxes().size(), 1);
    // The last dial action table is table 16.
    masterValue(qx::core::MMB_TYPE, 1) = 1;
    page->UndoChanges();
    s.pick(IDC_DIAL_ACTION, 15);
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(masterValue(qx::core::MMB_DIAL_ACTION_TABLE, 1), 16);
  }

  // Leaving with a malformed entry keeps the page and writes nothing; a commit stores UND.
  void aMalformedEntryStopsTheLeaveOnly() {
    PageSessionFixture s;
    auto* page = showMaster(s, 3);
    QVERIFY(page != nullptr);
    s.type(IDC_MAX_MESSAGES, "33");
    s.type(IDC_SUB_NEXT, "ab");
    const auto before = columnOf(g_vm_master_mailbox, 3);
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(!page->OnKillActive());
    QCOMPARE(ui.texts(), QStringList{"The Data entered for Next Call Route Mailbox Number is "
                                     "invalid and will be set to UND"});
    QCOMPARE(s.text(IDC_SUB_NEXT), QString("UND"));
    QVERIFY(columnOf(g_vm_master_mailbox, 3) == before);
    s.type(IDC_SUB_NEXT, "5x");
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(ui.boxes().size(), 2);
    QCOMPARE(masterText(qx::core::MMB_SUB_NEXT_CALL_RTE_MBOX, 3), std::string("UND"));
    QCOMPARE(masterValue(qx::core::MMB_MAX_MESSAGES, 3), 33);
    QCOMPARE(s.text(IDC_SUB_NEXT), QString("UND"));
  }

  // The store judges the edited numbers in the family's order, which is not the layout's (the
  // "Number of Messages" stands before the retention), nor one box after the other as shown:
  // the first malformed one is refused and takes the focus, and nothing is written. Typed in
  // order: `before` under the page's type, then the type `then` chosen, then `after`; typed
  // without the focus moving, so that no field's own check has corrected them.
  void theStoreJudgesInTheFamilysOrder_data() {
    QTest::addColumn<bool>("master");
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("then");  // -1: the type stays
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<int>("refused");
    const QList<int> none;
    QTest::newRow("retention before messages")
        << true << 3 << QList<int>{IDC_MAX_MESSAGES, IDC_RETENTION} << -1 << none << IDC_RETENTION;
    QTest::newRow("master strf before dialing")
        << true << 1 << QList<int>{IDC_CR_DIALING, IDC_CR_STRF} << -1 << none << IDC_CR_STRF;
    QTest::newRow("master directory strf before dialing")
        << true << 4 << QList<int>{IDC_DIR_DIALING, IDC_DIR_STRF} << -1 << none << IDC_DIR_STRF;
    QTest::newRow("subscriber before call routing")
        << true << 1 << QList<int>{IDC_CR_STRF} << 3 << QList<int>{IDC_RETENTION} << IDC_RETENTION;
    QTest::newRow("master call routing before directory")
        << true << 4 << QList<int>{IDC_DIR_STRF} << 1 << QList<int>{IDC_CR_DIALING}
        << IDC_CR_DIALING;
    QTest::newRow("routing strf before dialing")
        << false << 1 << QList<int>{IDC_CR_DIALING, IDC_CR_STRF} << -1 << none << IDC_CR_STRF;
    QTest::newRow("routing call routing before directory")
        << false << 3 << QList<int>{IDC_DIR_STRF} << 1 << QList<int>{IDC_CR_DIALING}
        << IDC_CR_DIALING;
  }
  void theStoreJudgesInTheFamilysOrder() {
    QFETCH(bool, master);
    QFETCH(int, type);
    QFETCH(QList<int>, before);
    QFETCH(int, then);
    QFETCH(QList<int>, after);
    QFETCH(int, refused);
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    const int column = 6;
    (master ? masterValue(qx::core::MMB_TYPE, column) : routingValue(qx::core::RMB_TYPE, column)) =
        type;
    auto* page = s.show<MailboxOptionsPage>(master ? masterPlace(column) : routingPlace(column));
    QVERIFY(page != nullptr);
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    ScriptedUi ui;
    ui.answerOkBoxes();
    const auto typeUnseen = [&s](int id) {
      auto* edit = s.control<QLineEdit>(id);
      edit->setText("x");
      emit edit->textEdited(edit->text());
    };
    for (int id : before) typeUnseen(id);
    if (then >= 0) s.pick(IDC_TYPE, then);
    for (int id : after) typeUnseen(id);
    s.control(IDC_TYPE)->setFocus();
    const auto masters = g_vm_master_mailbox;
    const auto routing = g_vm_routing_mailbox;
    QVERIFY(!page->StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{"Please enter an integer."});
    QVERIFY(QTest::qWaitFor([&] { return s.control(refused)->hasFocus(); }, 5000));
    QVERIFY(g_vm_master_mailbox == masters);
    QVERIFY(g_vm_routing_mailbox == routing);
  }

  void directoryLettersAreRestored() {
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    masterValue(qx::core::MMB_TYPE, 5) = 4;
    masterText(qx::core::MMB_DIR_NEXT_CALL_RTE_MBOX, 5) = "348";
    auto* page = s.show<MasterMailboxPage>(masterPlace(5));
    QVERIFY(page != nullptr);
    s.type(IDC_DIR_NEXT, "ab");
    s.type(IDC_DIR_STRF, "20");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(page->OnKillActive());
    QCOMPARE(ui.texts(), QStringList{"The extension entered for Next Directory Call Route Mailbox "
                                     "is invalid.  This items original value will be restored."});
    QCOMPARE(s.text(IDC_DIR_NEXT), QString("4"));
    QCOMPARE(masterText(qx::core::MMB_DIR_NEXT_CALL_RTE_MBOX, 5), std::string("348"));
    QCOMPARE(masterValue(qx::core::MMB_DIR_STRF_TIMEOUT, 5), 20);
  }

  // A page shown and left without an edit converts, writes and says nothing.
  void unmodifiedPagesWriteNothing() {
    PageSessionFixture s;
    QVERIFY(fileNewBuiltIn(s));
    for (int c : {1, 8}) {
      masterText(qx::core::MMB_SUB_NEXT_CALL_RTE_MBOX, c) = "12";
      masterValue(qx::core::MMB_DIAL_ACTION_TABLE, c) = 0;
      masterValue(qx::core::MMB_MAX_MESSAGES, c) = 150;
    }
    routingText(qx::core::RMB_ANNOUNCE_NEXT_MAILBOX, 12) = "05";
    routingValue(qx::core::RMB_STRF_TIMEOUT, 12) = 300;
    ScriptedUi ui;
    ui.answerOkBoxes();
    for (int c : {1, 8}) {
      QVERIFY(s.show(masterPlace(c)) != nullptr);
      const auto before = columnOf(g_vm_master_mailbox, c);
      QVERIFY(s.show(masterPlace(c == 1 ? 8 : 1)) != nullptr);
      QVERIFY(s.show(masterPlace(c)) != nullptr);
      QVERIFY(s.save());
      QVERIFY(columnOf(g_vm_master_mailbox, c) == before);
    }
    QVERIFY(s.show(routingPlace(12)) != nullptr);
    const auto before = columnOf(g_vm_routing_mailbox, 12);
    QVERIFY(s.show(routingPlace(0)) != nullptr);
    QVERIFY(s.show(routingPlace(12)) != nullptr);
    QVERIFY(s.save());
    QVERIFY(columnOf(g_vm_routing_mailbox, 12) == before);
    QCOMPARE(ui.boxes().size(), 0);
    QCOMPARE(g_mailbox_modified.mailbox.get(qx::core::MAILBOX_ROW_8006, 12), 0);
  }
};

QTEST_MAIN(TestVmMailboxPages)
#include "tst_vm_mailbox_pages.moc"
