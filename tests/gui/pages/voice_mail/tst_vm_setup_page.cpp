// The voice mail Setup page: the card rule and the type choice, the master extension and the
// operator typed as extensions and kept as codes (focus loss, leave, commit), the per-port
// copies into ports 201 to 208, the enabling online, and end to end: Save and Open, and the
// write frames of 8001, 8002 and 1801 online.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/session/session_control.h"
#include "gui/pages/common/table_text.h"
#include "gui/pages/voice_mail/vm_setup_page.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::session::SessionMode;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;
using Page = VMailSystemSetupPPage;

namespace {

const PagePlace kSetup{GROUP_VOICE_MAIL, VM_SYSTEM, "VMailSystemSetupPPage"};
// Station arrays count from 0, so ports 201 to 208 are the entries 200 to 207.
constexpr int kPort201 = 200;

// File New, the page shown in an active window (focus checks run).
Page* showActive(PageSessionFixture& s, int model = MODEL_QX2000) {
  if (!s.fileNew(model)) return nullptr;
  auto* page = s.show<Page>(kSetup);
  s.dlg().show();
  // Focus changes reach the fields only in an active window, so a test that tabs between them
  // cannot go on without one.
  if (!QTest::qWaitForWindowActive(&s.dlg())) return nullptr;
  return page;
}

// File New with an External voice mail whose master extension is group 3's, "702".
Page* showExternal(PageSessionFixture& s) {
  if (!s.fileNew(MODEL_QX2000)) return nullptr;
  // Both globals are set before the page is shown, because it fills its fields from them at that
  // moment. Master codes run from 312 for group 1, so "314" is group 3.
  g_vm_type = VM_TYPE_EXTERNAL;
  g_vm_master_extension = "314";
  return s.show<Page>(kSetup);
}

// Tabs out as a user would, so that the field's focus-loss handling runs. The tests that call this
// make the dialog the active window first.
void leaveField(PageSessionFixture& s, int id) { QTest::keyClick(s.control(id), Qt::Key_Tab); }

// For the fields that are checked, or copied into the ports, when they lose the focus; typing
// alone does not set that off.
void typeAndLeave(PageSessionFixture& s, int id, const QString& text) {
  s.type(id, text);
  leaveField(s, id);
}

// The eighteen controls the user can edit.
QList<int> editableControls() {
  QList<int> ids{Page::IDC_TYPE,     Page::IDC_MASTER, Page::IDC_NAME,
                 Page::IDC_COS,      Page::IDC_DAY,    Page::IDC_NIGHT,
                 Page::IDC_OPERATOR, Page::IDC_DIAL9,  Page::IDC_RETAIN};
  for (int k = 0; k < 9; ++k) ids << Page::trunkGroupId(k);
  return ids;
}

}  // namespace

// The tests drive the page at the three moments when it acts on an edit. Focus loss checks a field
// and copies it into the ports, OnKillActive may refuse to let the page go, and StoreToDatabase
// commits the record. They compare the fields with three separate places: the page's own record,
// the station entries of the ports, and the change flags. Extensions are typed as dialled numbers
// but kept as codes, so master "701" is stored as "313" and station "300" as "0".
class TestVmSetupPage : public QObject {
  Q_OBJECT
 private slots:
  // The master shows the stored pilot, read as the number it is sent as; group 1's without one.
  void aVandreluxCardDecidesTheType_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << "UND"
                          << "700";
    // 250 is a number but not the code of a group's master, so the page falls back to group 1's
    // "700", just as it does for "UND".
    QTest::newRow("no pilot") << "250"
                              << "700";
    QTest::newRow("group 2") << "313"
                             << "701";
    QTest::newRow("group 2 after a blank") << " 313"
                                           << "701";
  }
  void aVandreluxCardDecidesTheType() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    // The card has to be in place before the page is shown. It then overrides the stored External
    // type and locks the choice.
    g_database.g_slot_station_card_type[2] = STATION_CARD_VANDRELUX_8_PORT;
    g_vm_type = VM_TYPE_EXTERNAL;
    g_vm_master_extension = stored.toStdString();
    QVERIFY(s.show(kSetup) != nullptr);
    QCOMPARE(s.text(Page::IDC_TYPE), QString("Vandrelux"));
    QVERIFY(!s.control(Page::IDC_TYPE)->isEnabled());
    QCOMPARE(s.text(Page::IDC_MASTER), shown);
    // Shown, not stored: nothing was edited.
    QVERIFY(asProgrammingPage(s.page())->OnKillActive());
    QCOMPARE(g_vm_type, VM_TYPE_EXTERNAL);
    QCOMPARE(g_vm_setup_modified.load(), 0);
  }

  void theCardTypeNeedsItsCard() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    // The stored type asks for a card that is not installed, so the page shows None and no master,
    // yet leaves the choice open, unlike the case with a card.
    g_vm_type = VM_TYPE_CARD;
    g_vm_master_extension = "313";
    QVERIFY(s.show(kSetup) != nullptr);
    QCOMPARE(s.text(Page::IDC_TYPE), QString("None"));
    QCOMPARE(s.text(Page::IDC_MASTER), QString("UND"));
    QVERIFY(s.control(Page::IDC_TYPE)->isEnabled());
    ScriptedUi ui;
    ui.answerOkBoxes();
    // Picking the built-in type fills in group 1's master by itself, which the refusal below has
    // to take away again.
    s.pick(Page::IDC_TYPE, VM_TYPE_BUILT_IN);
    QCOMPARE(s.text(Page::IDC_MASTER), QString("700"));
    QTest::keyClick(s.control(Page::IDC_TYPE), Qt::Key_Down);  // Vandrelux, refused
    QCOMPARE(ui.texts(), QStringList{"You cannot assign an Vandrelux Type here without having an "
                                     "Vandrelux card installed in program 9902."});
    // A refused choice falls back to None, not to the built-in type picked before it.
    QCOMPARE(s.text(Page::IDC_TYPE), QString("None"));
    QCOMPARE(s.text(Page::IDC_MASTER), QString("UND"));
    // The page counts as modified although it shows None again, so the store below replaces the
    // stored card type and its master "313".
    QCOMPARE(g_vm_setup_modified.load(), 1);
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    QCOMPARE(g_vm_type, VM_TYPE_NONE);
    QCOMPARE(g_vm_master_extension, std::string("UND"));
  }

  void theOperatorIsLookedUpAsItIsLeft() {
    PageSessionFixture s;
    QVERIFY(showActive(s) != nullptr);
    // Two stations share the extension "42". The lookup takes the lower entry, so the ports get
    // "4" and not "9".
    g_database.g_station_ext_number[9] = "42";
    g_database.g_station_ext_number[4] = "42";
    ScriptedUi ui;
    ui.answerOkBoxes();
    // "012" is malformed: the field turns to UND, but the ports keep the operator they had.
    typeAndLeave(s, Page::IDC_OPERATOR, "012");
    QCOMPARE(ui.texts(), QStringList{"The Data entered for the operator extension is invalid and "
                                     "will be set to UND"});
    QCOMPARE(s.text(Page::IDC_OPERATOR), QString("UND"));
    QCOMPARE(g_database.g_station_operator[kPort201], std::string("0"));  // ports unchanged
    typeAndLeave(s, Page::IDC_OPERATOR, "42");
    QCOMPARE(ui.boxes().size(), 1);
    for (int p = 200; p < 208; ++p) QCOMPARE(g_database.g_station_operator[p], std::string("4"));
    QCOMPARE(g_station_modified.get(qx::core::STATION_ROW_1802, 207), 1);
    // "999" is well formed but belongs to no station, so the field goes back to the old operator
    // instead of UND.
    typeAndLeave(s, Page::IDC_OPERATOR, "999");
    QCOMPARE(ui.texts().last(), QString("The extension entered for the operator extension is "
                                        "invalid.  This items original value will be restored."));
    QCOMPARE(s.text(Page::IDC_OPERATOR), QString("42"));  // port 201's operator
    // The field shows port 201's operator now, and the store takes it.
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    // The page's own record takes the operator at the store, while the ports already had it on
    // focus loss.
    QCOMPARE(g_vm_port_options.operator_extension, std::string("4"));
  }

  void aBadMasterExtensionKeepsThePage() {
    PageSessionFixture s;
    auto* page = showExternal(s);
    QVERIFY(page != nullptr);
    QCOMPARE(s.text(Page::IDC_MASTER), QString("702"));
    ScriptedUi ui;
    ui.answerOkBoxes();
    s.type(Page::IDC_MASTER, "");
    // Malformed input, here an empty field, holds the page: the field is set to UND so that the
    // user sees it, and the stored "314" is not touched.
    QVERIFY(!page->OnKillActive());
    QCOMPARE(ui.texts(), QStringList{"The Data entered for the Hunt Destination Master is invalid "
                                     "and will be set to UND"});
    QCOMPARE(s.text(Page::IDC_MASTER), QString("UND"));
    QCOMPARE(g_vm_master_extension, std::string("314"));
    // A well-formed number that is no group's master does not hold the page. The old value is put
    // back and the page may be left.
    s.type(Page::IDC_MASTER, "555");
    QVERIFY(page->OnKillActive());
    QCOMPARE(ui.texts().last(), QString("The extension entered for the Master Extension is "
                                        "invalid.  This items original value will be restored."));
    QCOMPARE(s.text(Page::IDC_MASTER), QString("702"));
    QCOMPARE(g_vm_master_extension, std::string("314"));
    QCOMPARE(page->OnSetActive(), true);
    s.type(Page::IDC_MASTER, "705");
    QVERIFY(page->OnKillActive());
    // 705 is the sixth group's master, so its code is 312 + 5 = 317.
    QCOMPARE(g_vm_master_extension, std::string("317"));
  }

  // The two extensions are judged after every other field's own check, the master first; a
  // station typed as the master extension names no group's master.
  void theExtensionsAreJudgedLastInTheirOrder() {
    PageSessionFixture s;
    auto* page = showExternal(s);
    QVERIFY(page != nullptr);
    // Three bad fields at once: a station's extension as the master, a malformed operator, and a
    // name with a character that cannot be stored, at position 3 counted from 0.
    s.type(Page::IDC_MASTER, "305");
    s.type(Page::IDC_OPERATOR, "x1");
    const QString name = QStringLiteral("VM \u20ac");
    s.type(Page::IDC_NAME, name);
    ScriptedUi ui;
    QStringList shown;
    // Notes what the master field shows as each box comes up, which reveals the order of the
    // checks and not just their messages.
    ui.answerOkBoxes().onMessage([&] { shown << s.text(Page::IDC_MASTER); });
    QVERIFY(!page->StoreToDatabase());
    // The name's check stops the store first, so neither extension has been judged and the master
    // still reads "305".
    QCOMPARE(ui.texts(), QStringList{textCharacterNotStorable(name, 3)});
    QCOMPARE(s.text(Page::IDC_MASTER), QString("305"));
    s.type(Page::IDC_NAME, "VM #");
    // With the name valid the store succeeds, because a bad extension is replaced, not refused.
    QVERIFY(page->StoreToDatabase());
    QCOMPARE(ui.texts().mid(1),
             (QStringList{"The extension entered for the Master Extension is invalid.  This items "
                          "original value will be restored.",
                          "The Data entered for the operator extension is invalid and will be set "
                          "to UND"}));
    // The master still reads "305" at its own box and is back to "702" by the operator's, so it
    // was judged and restored first. The first entry, from the name's box, is skipped.
    QCOMPARE(shown.mid(1), (QStringList{"305", "702"}));
    QCOMPARE(s.text(Page::IDC_MASTER), QString("702"));
    QCOMPARE(g_vm_master_extension, std::string("314"));
    QCOMPARE(g_vm_port_options.operator_extension, std::string("UND"));
    QCOMPARE(g_vm_port_options.name, std::string("VM #"));
  }

  // A stored operator shows the port that the number it is sent as names ("abc" goes as port 0,
  // "07" as port 7), "UND" for one that names none.
  void storedOperatorsShowThePortTheyAreSentAs_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // The number 250 names no station port and neither does -1, so both are shown as UND.
    QTest::newRow("250") << "250"
                         << "UND";
    QTest::newRow("-1") << "-1"
                        << "UND";
    QTest::newRow("abc") << "abc"
                         << "300";
    QTest::newRow("07") << "07"
                        << "307";
  }
  void storedOperatorsShowThePortTheyAreSentAs() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_vm_port_options.operator_extension = stored.toStdString();
    QVERIFY(s.show(kSetup) != nullptr);
    QCOMPARE(s.text(Page::IDC_OPERATOR), shown);
    // Another edit is stored; the operator, not edited, stays as it is.
    s.type(Page::IDC_NAME, "VM #");
    QVERIFY(asProgrammingPage(s.page())->StoreToDatabase());
    // The text is kept exactly as it was, so "07" does not become "7" through an edit of another
    // field.
    QCOMPARE(g_vm_port_options.operator_extension, stored.toStdString());
    QCOMPARE(g_vm_port_options.name, std::string("VM #"));
  }

  // A commit meeting a malformed operator stores UND, and the trunk groups with it.
  void aCommitStoresAMalformedOperatorAsUnd() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.show<Page>(kSetup);
    QVERIFY(page != nullptr);
    s.click(Page::trunkGroupId(2));
    s.type(Page::IDC_OPERATOR, "012");
    ScriptedUi ui;
    ui.answerOkBoxes();
    // Leaving is refused, and nothing is stored: the trunk group keeps its 1 and the operator its
    // "0", although the box was already clicked.
    QVERIFY(!page->OnKillActive());
    QCOMPARE(g_vm_port_options.trunk_group_access[2], 1);
    QCOMPARE(g_vm_port_options.operator_extension, std::string("0"));
    // Typed again because the refused leave has replaced the field's text. Unlike leaving, the
    // commit goes through and stores UND.
    s.type(Page::IDC_OPERATOR, "012");
    QVERIFY(page->StoreToDatabase());
    // The same message twice, once from the refused leave and once from the commit.
    QCOMPARE(ui.texts(), (QStringList{2,
                                      "The Data entered for the operator extension is invalid "
                                      "and will be set to UND"}));
    QCOMPARE(g_vm_port_options.operator_extension, std::string("UND"));
    QCOMPARE(g_vm_port_options.trunk_group_access[2], 0);
    QCOMPARE(g_vm_port_options_modified.load(), 1);
  }

  void aTrunkGroupReachesThePortsAtOnce() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(kSetup) != nullptr);
    // Control 5530 is the box of trunk group entry 6, which is labelled Group 96.
    QCOMPARE(s.control(5530)->property("text").toString(), QString("Group 96"));
    s.click(5530);
    for (int p = 200; p < 208; ++p) {
      // A click turns the access off for the eight ports straight away, without waiting for focus
      // loss as the other fields do.
      QCOMPARE(g_database.g_station_trunk_group_access[6][p], 0);
      QCOMPARE(g_station_modified.get(qx::core::STATION_ROW_1804, p), 1);
    }
    // The neighbours show the limits of the copy: station 199 lies just below the ports, and entry
    // 5 is another trunk group.
    QCOMPARE(g_database.g_station_trunk_group_access[6][199], 1);
    QCOMPARE(g_database.g_station_trunk_group_access[5][200], 1);
    QCOMPARE(g_vm_port_options.trunk_group_access[6], 1);  // the record waits for the store
    QCOMPARE(g_vm_port_options_modified.load(), 1);
  }

  void aComboReachesThePortsAsItIsLeft() {
    PageSessionFixture s;
    QVERIFY(showActive(s) != nullptr);
    s.pick(Page::IDC_COS, 6);
    // The pick marks the page as modified, but port 201 keeps its old class until the field is
    // left.
    QCOMPARE(g_database.g_station_cos[kPort201], 1);
    QCOMPARE(g_vm_port_options_modified.load(), 1);
    leaveField(s, Page::IDC_COS);
    for (int p = 200; p < 208; ++p) QCOMPARE(g_database.g_station_cos[p], 6);
    QCOMPARE(g_station_modified.get(qx::core::STATION_ROW_1801, 203), 1);
    // Station 5 lies outside the ports, so its flag must stay clear.
    QCOMPARE(g_station_modified.get(qx::core::STATION_ROW_1801, 5), 0);
  }

  // Ports whose entries differ from the page's (a file from another installation): fields only
  // passed through with the Tab key copy nothing into the ports and raise no flag.
  void fieldsPassedThroughCopyNothingToThePorts() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    for (int p = kPort201; p < kPort201 + 8; ++p) {
      // The values vary from port to port, for example the class runs 0, 1, 2, 3, 4, 0, 1, 2 over
      // the eight ports. No single value from the page could match them all, so any copy would
      // show up as a difference.
      g_database.g_station_name[static_cast<std::size_t>(p)] = "Port " + std::to_string(p);
      g_database.g_station_cos[static_cast<std::size_t>(p)] = p % 5;
      g_database.g_station_toll_level_day[static_cast<std::size_t>(p)] = p % 3;
      g_database.g_station_toll_level_night[static_cast<std::size_t>(p)] = p % 4;
      g_database.g_station_dial9_group[static_cast<std::size_t>(p)] = p % 2;
      g_database.g_station_operator[static_cast<std::size_t>(p)] = std::to_string(p % 3);
    }
    auto* page = s.show<Page>(kSetup);
    QVERIFY(page != nullptr);
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    // Taken after the page is shown, so that a difference found later can come only from passing
    // through the fields.
    const auto before = std::make_unique<qx::core::SystemDatabase>(g_database);
    ScriptedUi ui;
    for (int id : {Page::IDC_NAME, Page::IDC_COS, Page::IDC_DAY, Page::IDC_NIGHT,
                   Page::IDC_OPERATOR, Page::IDC_DIAL9}) {
      // The focus is set on each field by hand, so the test does not depend on the tab order.
      s.control(id)->setFocus();
      leaveField(s, id);
    }
    QCOMPARE(ui.texts(), QStringList{});
    QVERIFY(g_database == *before);
    for (int p = kPort201; p < kPort201 + 8; ++p)
      for (int row : {qx::core::STATION_ROW_1801, qx::core::STATION_ROW_1802})
        QCOMPARE(g_station_modified.get(row, p), 0);
    QVERIFY(!page->isModified());
  }

  // Online, nothing is editable before programs 8001 and 8002 have come.
  void onlineTheControlsWaitForTheirPrograms() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* page = s.show<Page>(kSetup);
    QVERIFY(page != nullptr);
    qx::test::startSession(SessionMode::Local);
    // Clears the voice mail stage and the flags of eight programs, 8001 to 8008, so that nothing
    // counts as received.
    g_stage_done.set(qx::core::RECEIVE_STAGE_VOICE_MAIL, 0);
    for (int p = 0; p < 8; ++p) g_program_received.set(qx::core::RECEIVED_8001 + p, 0);
    g_program_received.set(qx::core::RECEIVED_8001 + 3, 1);  // another program's
    // The page works out anew which controls are enabled each time it becomes active, so every
    // change of a flag is followed by this call.
    page->OnSetActive();
    for (int id : editableControls())
      QVERIFY2(!s.control(id)->isEnabled(), qPrintable(QString::number(id)));
    g_program_received.set(qx::core::RECEIVED_8001, 1);
    page->OnSetActive();
    // Program 8001 alone is not enough: the name stays disabled until 8002 has come as well.
    QVERIFY(!s.control(Page::IDC_NAME)->isEnabled());
    g_program_received.set(qx::core::RECEIVED_8001 + 1, 1);
    page->OnSetActive();
    for (int id : editableControls())
      QVERIFY2(s.control(id)->isEnabled(), qPrintable(QString::number(id)));
    // The session is shared by the whole process, so it is put back offline for the tests that
    // follow.
    qx::test::startSession(SessionMode::Offline);
  }

  void editsSurviveSaveAndOpen() {
    PageSessionFixture s;
    QVERIFY(showActive(s) != nullptr);
    ScriptedUi ui;
    ui.answerOkBoxes();
    s.pick(Page::IDC_TYPE, VM_TYPE_BUILT_IN);
    typeAndLeave(s, Page::IDC_MASTER, "703");
    typeAndLeave(s, Page::IDC_NAME, "Mailbox #");
    QVERIFY(s.save());
    QCOMPARE(ui.boxes().size(), 0);
    QCOMPARE(g_vm_master_extension, std::string("315"));
    s.control(Page::IDC_TYPE)->setFocus();  // no check of its own runs as the window goes
    // Wipes the values in memory, so that what is read after the reopen has to come from the file.
    g_vm_type = VM_TYPE_NONE;
    g_vm_master_extension = "UND";
    g_vm_port_options.name.clear();
    for (int p = 200; p < 208; ++p) g_database.g_station_name[p].clear();
    // The ports' station flags outlive a save (they are to be sent); Open would ask about them.
    QCOMPARE(g_station_modified.get(qx::core::STATION_ROW_1801, 207), 1);
    for (int p = 200; p < 208; ++p) g_station_modified.set(qx::core::STATION_ROW_1801, p, 0);
    QVERIFY(s.reopen());
    QCOMPARE(s.text(Page::IDC_TYPE), QString("Pellatone"));
    QCOMPARE(s.text(Page::IDC_MASTER), QString("703"));
    QCOMPARE(s.text(Page::IDC_NAME), QString("Mailbox #"));
    // Each port gets the name with "#" replaced by its own number, from "Mailbox 1" at entry 200
    // to "Mailbox 8" at entry 207.
    for (int k = 0; k < 8; ++k)
      QCOMPARE(g_database.g_station_name[200 + k], "Mailbox " + std::to_string(k + 1));
  }

  void onlineSendCarriesTheSetupAndThePortNames() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.show(kSetup) != nullptr);
    // The name field is enabled once 8001 and 8002 have been received, so waiting for it, for up
    // to 30 seconds, means waiting for both programs. The control is tested for null first, since
    // it is looked up on each try.
    QVERIFY(QTest::qWaitFor(
        [&] { return s.control(Page::IDC_NAME) && s.control(Page::IDC_NAME)->isEnabled(); },
        30000));
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    ScriptedUi ui;
    ui.answerOkBoxes();
    s.pick(Page::IDC_TYPE, VM_TYPE_EXTERNAL);
    typeAndLeave(s, Page::IDC_MASTER, "701");
    // The name is entered twice before sending, and the frames below must carry the second one.
    typeAndLeave(s, Page::IDC_NAME, "Voice Mail #");
    s.type(Page::IDC_NAME, "VMail #");
    leaveField(s, Page::IDC_NAME);
    QVERIFY(s.send());
    QCOMPARE(ui.boxes().size(), 0);
    const auto setup = s.writeFrames(8001);
    QCOMPARE(setup.size(), std::size_t{1});
    // Items: number, length, value.
    QVERIFY(PageSessionFixture::carries(setup[0].items, QByteArray("\x00\x01\x01", 3)));
    // Item 1 holds the master's code in two bytes, the high one first: 0x0139 = 313, the code of
    // "701". Item 0 above is the type in one byte.
    QVERIFY(PageSessionFixture::carries(setup[0].items, QByteArray("\x01\x02\x01\x39", 4)));
    const auto options = s.writeFrames(8002);
    QCOMPARE(options.size(), std::size_t{1});
    // The page's own record sends the name with its "#", while the station frames below carry it
    // with the port numbers filled in.
    QVERIFY(PageSessionFixture::carries(options[0].items, "VMail #"));
    const auto names = s.writeFrames(1801);
    QStringList sent;
    // Collects the port numbers in the order in which their names are found. The comparison then
    // fails for a missing name, one sent twice, or one out of order.
    for (const auto& f : names)
      for (int k = 0; k < 8; ++k)
        if (PageSessionFixture::carries(f.items, QByteArray("VMail ") + char('1' + k)))
          sent << QString::number(k + 1);
    QCOMPARE(sent, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
  }
};

QTEST_MAIN(TestVmSetupPage)
#include "tst_vm_setup_page.moc"
