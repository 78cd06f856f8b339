// The master mailbox pages UCD 1 to RG 8 (program 8005): defaults, the family's parameters, the
// enabling by mailbox type and voice-mail type, loading (pilot, next mailboxes, held edits),
// change tracking, and end to end: Save and Open, and online the 8005 write frame.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/app/change_flags.h"
#include "core/app/database.h"
#include "core/app/enums.h"
#include "core/app/vm_mailboxes.h"
#include "gui/pages/voice_mail/master_mailbox_pages.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::gui::mailbox_ids;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

PagePlace masterPlace(int column) {
  return {GROUP_VOICE_MAIL, VM_MASTER, "VoiceMailMaster" + std::to_string(column + 1) + "PPage"};
}

int& masterValue(int row, int column) {
  return g_vm_master_mailbox.value[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}
std::string& masterText(int row, int column) {
  return g_vm_master_mailbox.text[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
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
  if (!s.fileNew(MODEL_QX2000)) return nullptr;
  g_vm_type = VM_TYPE_BUILT_IN;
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

  // Each page: its dialog, caption, pilot and flag entry.
  void theFamilyHasItsParameters() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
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
      QCOMPARE(masterText(qx::core::MMB_MASTER_EXTENSION, c), pilot);
      s.click(1041);
      for (int other = 0; other < 16; ++other) QCOMPARE(masterFlag(other), other <= c ? 1 : 0);
    }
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
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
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
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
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
    QCOMPARE(masterText(qx::core::MMB_MASTER_EXTENSION, 10), std::string("777"));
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
    QVERIFY(s.goOnline(MODEL_QX2000));
    g_vm_type = VM_TYPE_BUILT_IN;
    QVERIFY(s.show(masterPlace(2)) != nullptr);
    QVERIFY(QTest::qWaitFor([] { return g_program_received.get(qx::core::RECEIVED_8001 + 4) == 1; },
                            30000));
    g_vm_type = VM_TYPE_BUILT_IN;
    s.workspace().switchSubgroup(GROUP_VOICE_MAIL, VM_OPTIONS);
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
};

QTEST_MAIN(TestVmMailboxPages)
#include "tst_vm_mailbox_pages.moc"
