// Messages, Passwords, Ring Tones and Ring Sets of the System group's Options sheet, each in a
// sheet of its own and in the workspace's, and the tone information reference sheet their hidden
// button opens.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "core/database/database.h"
#include "core/database/settings_state.h"
#include "gui/framework/property_sheet.h"
#include "gui/pages/system/caller_id_options_page.h"
#include "gui/pages/system/ring_tone_pages.h"
#include "gui/pages/system/system_messages_page.h"
#include "gui/pages/system/system_passwords_page.h"
#include "gui/pages/system/tone_reference_sheet.h"
#include "tests/gui/support/extension_pages_fixture.h"
#include "tests/gui/support/page_host.h"
#include "tests/gui/support/page_session_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::pick;
using qx::test::ScriptedUi;
using qx::test::showActive;
using qx::test::typeAndLeave;
using qx::test::extpages::freshDatabase;
using qx::test::extpages::SheetHost;
using qx::test::extpages::type;

namespace {

// The ids below are used both as literal numbers and through the pages' id functions, which ties
// those functions to fixed controls.
QLineEdit* edit(const PropertyPage& page, int id) { return page.control<QLineEdit>(id); }
QComboBox* combo(const PropertyPage& page, int id) { return page.control<QComboBox>(id); }

// Compares the whole text, padding included: "  2" finds a label that "2" would not. The first
// match is returned, or nullptr if there is none.
QLabel* labelWithText(QWidget* root, const QString& text) {
  for (QLabel* label : root->findChildren<QLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

}  // namespace

// The tests work on global tables and flags: they seed them, host a page, act on its controls and
// read the tables back. SheetHost gives a page a sheet by itself, while PageSessionFixture goes
// through the workspace.
class TestSystemOptionsPages : public QObject {
  Q_OBJECT
 private slots:
  // Runs before each test and each data row, so passwords, tones and modified flags start afresh;
  // values seeded in a test body come on top.
  void init() { freshDatabase(MODEL_QX2000); }

  // ---- Messages -------------------------------------------------------------------------

  void messagesShowTheFactoryTextsByNumber() {
    SystemMessagesPPage page;
    SheetHost host({&page});
    QCOMPARE(edit(page, 1434)->text(), QString("CALL"));
    QCOMPARE(edit(page, SystemMessagesPPage::messageEditId(2))->text(), QString("BACK BY"));
    QCOMPARE(edit(page, SystemMessagesPPage::messageEditId(8))->text(), QString("IN A MEETING"));
    QCOMPARE(edit(page, SystemMessagesPPage::messageEditId(9))->text(), QString("OUT UNTIL"));
    QCOMPARE(edit(page, 1446)->text(), QString("<BLANK MESSAGE>"));  // message 16
    QVERIFY(labelWithText(page.window(), "  2") != nullptr);
    QVERIFY(labelWithText(page.window(), "16") != nullptr);
    // Asking the window for its focus widget works without an active window, which
    // QApplication::focusWidget() would need.
    QCOMPARE(page.window()->focusWidget(), edit(page, 1434));
  }

  // The table is not in the order of the numbers on screen: message 1 is entry 0, message 9 is
  // entry 1, message 16 is entry 8 and message 2 is entry 9.
  void aMessageIsStoredInTheEntryOfItsNumber() {
    SystemMessagesPPage page;
    SheetHost host({&page});
    type(edit(page, SystemMessagesPPage::messageEditId(2)), "LUNCH");
    type(edit(page, SystemMessagesPPage::messageEditId(9)), "nine");
    // An empty message is a valid value and must be stored as such, not skipped.
    type(edit(page, SystemMessagesPPage::messageEditId(1)), "");
    QLineEdit* sixteen = edit(page, SystemMessagesPPage::messageEditId(16));
    type(sixteen, "ABCDEFGHIJKLMNOPQRST");
    // Real key clicks are used because they go through the edit's own length limit: the text stays
    // at 20 characters.
    QTest::keyClicks(sixteen, "U");  // a 21st character cannot be typed
    QCOMPARE(sixteen->text().size(), 20);
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_display_message[9], std::string("LUNCH"));
    QCOMPARE(g_display_message[1], std::string("nine"));
    QCOMPARE(g_display_message[0], std::string());
    QCOMPARE(g_display_message[8], std::string("ABCDEFGHIJKLMNOPQRST"));
    // The flag is 1 after four edits: it marks the table as changed and does not count.
    QCOMPARE(g_page_modified.get(SYS_PM_DISPLAY_MESSAGES), 1);
  }

  void showingAndLeavingWithoutTypingStoresNothing() {
    SystemMessagesPPage page;
    SheetHost host({&page});
    // Changed after the page has loaded, so the edit holds the older text. If leaving wrote all
    // edits back, this value would be lost.
    g_display_message[3] = "set meanwhile";
    QVERIFY(page.OnKillActive());
    QCOMPARE(g_display_message[3], std::string("set meanwhile"));
    QCOMPARE(g_page_modified.get(SYS_PM_DISPLAY_MESSAGES), 0);
  }

  // ---- Passwords ------------------------------------------------------------------------

  void passwordsAreCheckedWhenTheirEditIsLeft_data() {
    // Each row types one text into one level's edit. An empty message means that the text is
    // accepted.
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty: accepted
    const QString number = "Please enter a valid number for the %1 Password.";
    const QString unique = "Please enter a unique password for the %1 Password.";
    QTest::newRow("leading zero") << 3 << "0123" << number.arg("Installer");
    QTest::newRow("plus") << 2 << "+5" << number.arg("System Administrator 2");
    QTest::newRow("blank") << 1 << " 5" << number.arg("System Administrator 1");
    QTest::newRow("letter") << 3 << "12a" << number.arg("Installer");
    // An empty password gets the message about uniqueness, not the one about a valid number.
    QTest::newRow("empty") << 2 << "" << unique.arg("System Administrator 2");
    // A well-formed number that another level already holds in the fresh database is refused as
    // not unique.
    QTest::newRow("another level's") << 1 << "8647" << unique.arg("System Administrator 1");
    QTest::newRow("a number") << 1 << "4711" << QString();
  }
  void passwordsAreCheckedWhenTheirEditIsLeft() {
    QFETCH(int, level);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // Distinct factory values, each 1111 times its level, let the check below tell which default
    // was put in.
    g_level_password_defaults.level1 = "1111";
    g_level_password_defaults.level2 = "2222";
    g_level_password_defaults.level3 = "3333";
    SystemPasswordsPPage page;
    SheetHost host({&page});
    // Focus changes drive the check and QApplication::focusWidget() is read later, so the window
    // has to be active.
    showActive(host);
    QLineEdit* e = edit(page, SystemPasswordsPPage::passwordEditId(level));
    QCOMPARE(e->echoMode(), QLineEdit::Password);
    QCOMPARE(e->maxLength(), 8);
    // The focus needs somewhere else to go: level 1 moves on to level 3, the others to level 1.
    QLineEdit* other = edit(page, SystemPasswordsPPage::passwordEditId(level == 1 ? 3 : 1));
    ScriptedUi ui;
    ui.answerOkBoxes();
    typeAndLeave(e, typed, other);
    if (message.isEmpty()) {
      QVERIFY(ui.boxes().isEmpty());
      QCOMPARE(e->text(), typed);
    } else {
      QCOMPARE(ui.texts(), QStringList{message});
      // A refused entry is replaced, not merely reported: level 3 gets 1111 * 3 = 3333.
      QCOMPARE(e->text(), QString::number(1111 * level));  // the level's factory password
      // The focus comes back to the refused edit although typeAndLeave had moved it on.
      QCOMPARE(QApplication::focusWidget(), e);
    }
    // The flag is set for refused entries too.
    QCOMPARE(g_passwords_modified.load(), 1);
  }

  // "000" is exempt from two rules at once: it may begin with a zero, and two levels may share it.
  // The ids do not follow the levels: 1059 is level 1 and 1058 is level 2.
  void zerosAlonePassTwice() {
    SystemPasswordsPPage page;
    SheetHost host({&page});
    showActive(host);
    ScriptedUi ui;
    typeAndLeave(edit(page, 1059), "000", edit(page, 1058));
    typeAndLeave(edit(page, 1058), "000", edit(page, 1060));
    QVERIFY(ui.boxes().isEmpty());
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_level1_password, std::string("000"));
    QCOMPARE(g_level2_password, std::string("000"));
  }

  void aPasswordStillInItsEditIsCheckedAndStored() {
    SystemPasswordsPPage page;
    SheetHost host({&page});
    showActive(host);
    QLineEdit* installer = edit(page, 1060);
    installer->setFocus();
    type(installer, "4711");
    // The focus has not left the edit, so no check has run yet; the store has to run it itself, or
    // the typed text would be passed over.
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_level3_password, std::string("4711"));

    // Refused at the store as when left: reported and replaced by the factory password.
    type(installer, "47a");
    ScriptedUi ui;
    ui.answerOkBoxes();
    // A refused password does not make the store fail: the factory value takes its place and is
    // stored.
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{"Please enter a valid number for the Installer Password."});
    QCOMPARE(g_level3_password, g_level_password_defaults.level3);
  }

  // Stored passwords the check would refuse are kept while only looked at or passed over;
  // a typed one is judged alone, against what the others hold.
  void onlyTypedPasswordsAreChecked() {
    // Both values break the number rule, one by its letters and one by its leading zero, so a
    // check of untyped edits would show up as a message.
    g_level2_password = "12ab";
    g_level3_password = "0123";
    SystemPasswordsPPage page;
    SheetHost host({&page});
    showActive(host);
    QLineEdit* admin1 = edit(page, 1059);
    QLineEdit* admin2 = edit(page, 1058);
    QLineEdit* installer = edit(page, 1060);
    QCOMPARE(QApplication::focusWidget(), admin2);
    ScriptedUi ui;
    ui.answerOkBoxes();
    // The focus passes over all three edits without a key press, which must neither report nor
    // mark anything.
    installer->setFocus();
    admin1->setFocus();
    admin2->setFocus();
    QVERIFY(page.OnKillActive());
    QVERIFY(page.StoreToDatabase());
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(g_passwords_modified.load(), 0);
    QCOMPARE(g_level2_password, std::string("12ab"));
    QCOMPARE(g_level3_password, std::string("0123"));

    typeAndLeave(admin1, "4711", installer);
    admin2->setFocus();
    // Only level 1 was typed, so the stored "12ab" and "0123" come through this store unchanged.
    QVERIFY(page.StoreToDatabase());
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(g_level1_password, std::string("4711"));
    QCOMPARE(g_level2_password, std::string("12ab"));
    QCOMPARE(g_level3_password, std::string("0123"));

    // Once typed, the installer password falls under the rule that its stored "0123" escaped: the
    // leading zero is now refused.
    typeAndLeave(installer, "0124", admin1);
    QCOMPARE(ui.texts(), QStringList{"Please enter a valid number for the Installer Password."});
  }

  void thePlaceholdersDisableAllThree() {
    g_level1_password = "8195";
    g_level2_password = "7061";
    g_level3_password = "5839";
    {
      // The inner scope ends this page and its sheet before the table changes and a second page
      // loads it.
      SystemPasswordsPPage page;
      SheetHost host({&page});
      for (int level = 1; level <= 3; ++level)
        QVERIFY(!edit(page, SystemPasswordsPPage::passwordEditId(level))->isEnabled());
    }
    // One differing value is enough to enable all three edits: the page looks for the complete
    // set, not for each level by itself.
    g_level2_password = "7062";
    SystemPasswordsPPage page;
    SheetHost host({&page});
    for (int level = 1; level <= 3; ++level)
      QVERIFY(edit(page, SystemPasswordsPPage::passwordEditId(level))->isEnabled());
  }

  // ---- Ring tones -----------------------------------------------------------------------

  void toneCodesShowTheirFrequencies() {
    // Codes from both ends of the lists are seeded, because the combos run against the codes:
    // frequency code 97 is the first item, 301 Hz, and code 1 the last, 3200 Hz.
    g_ring_tone_frequency[0][0] = 1;
    g_ring_tone_frequency[1][0] = 97;
    g_ring_tone_modulation[0] = 1;
    g_ring_tone_modulation[1] = 19;
    g_ring_tone_modulation[2] = 20;
    g_ring_tone_modulation[3] = 255;
    DistinctiveRingToneAssignmentsPPage page;
    SheetHost host({&page});
    QComboBox* f1 = combo(page, DistinctiveRingToneAssignmentsPPage::frequency1ComboId(0));
    QCOMPARE(f1->count(), 97);
    QCOMPARE(f1->itemText(0), QString("301 Hz"));
    QCOMPARE(f1->currentText(), QString("3200 Hz"));
    QCOMPARE(combo(page, 1068)->currentText(), QString("301 Hz"));
    // Modulation has 255 codes, from 1 at 1000 Hz down to 255 at 7.81 Hz.
    QCOMPARE(combo(page, 1078)->count(), 255);
    QCOMPARE(combo(page, 1078)->currentText(), QString("1000 Hz"));
    QCOMPARE(combo(page, 1079)->currentText(), QString("100 Hz"));
    QCOMPARE(combo(page, 1080)->currentText(), QString("95.23 Hz"));
    QCOMPARE(combo(page, 1081)->currentText(), QString("7.81 Hz"));
    QCOMPARE(combo(page, 1082)->currentText(), QString("11.97 Hz"));  // factory tone 4
    QCOMPARE(page.window()->focusWidget(), f1);
    QVERIFY(!page.GetDlgItem(1141)->isVisible());
    QCOMPARE(g_ring_tones_modified.load(), 0);
  }

  void aPickedToneIsStoredAsItsCode() {
    DistinctiveRingToneAssignmentsPPage page;
    SheetHost host({&page});
    // Index and frequency code add up to 97, so index 94 gives code 3. Combo 1060 belongs to the
    // third tone, entry 2.
    pick(combo(page, 1060), 94);  // code 3
    // For modulation the sum is 255, so index 0 gives code 255. Combo 1087 is nine after 1078 and
    // stores entry 9.
    pick(combo(page, 1087), 0);   // code 255
    QCOMPARE(g_ring_tones_modified.load(), 1);
    // Leaving the page stores the picks here, without a call of StoreToDatabase.
    QVERIFY(page.OnKillActive());
    QCOMPARE(g_ring_tone_frequency[0][2], 3);
    QCOMPARE(g_ring_tone_modulation[9], 255);
    // The other frequency of the same tone was not picked and keeps its factory code.
    QCOMPARE(g_ring_tone_frequency[1][2], 68);
  }

  void aCodeOutsideTheListIsKept() {
    // The codes run from 1 to 97 and from 1 to 255, so 98 lies just above one list and 0 just
    // below the other.
    g_ring_tone_frequency[0][4] = 98;
    g_ring_tone_modulation[4] = 0;
    DistinctiveRingToneAssignmentsPPage page;
    SheetHost host({&page});
    // A code without an item leaves the combo with no selection instead of showing a neighbouring
    // value.
    QCOMPARE(combo(page, 1062)->currentIndex(), -1);
    // Another combo is changed so that the page really stores; the entries without a selection
    // must then be left alone.
    pick(combo(page, 1058), 0);
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_ring_tone_frequency[0][4], 98);
    QCOMPARE(g_ring_tone_modulation[4], 0);
    QCOMPARE(g_ring_tone_frequency[0][0], 97);
  }

  void defaultAsksAndWritesTheFactoryTonesAtOnce() {
    g_ring_tone_frequency[0][0] = 5;
    g_ring_tone_modulation[9] = 7;
    DistinctiveRingToneAssignmentsPPage page;
    SheetHost host({&page});
    const QString question =
        "This will return all tones to factory default settings.  Do you wish to continue?";
    {
      ScriptedUi ui;
      ui.answer(IDNO);
      // The handler is called directly for the refusal; the acceptance below goes through the
      // button, so the button's connection is covered too.
      page.OnDefaultTones();
      QCOMPARE(ui.texts(), QStringList{question});
    }
    QCOMPARE(g_ring_tone_frequency[0][0], 5);
    QCOMPARE(g_ring_tones_modified.load(), 0);
    // This pick is still only on the page. It has to be overwritten, or a later store would bring
    // it back over the factory tone.
    pick(combo(page, 1070), 3);  // typed before: the factory values win
    {
      ScriptedUi ui;
      ui.answer(IDYES);
      QVERIFY(qx::test::clickControl(page.window(), 1008));
    }
    // No store is called after the click: the factory codes are in the table as soon as the
    // question is answered with yes.
    QCOMPARE(g_ring_tone_frequency[0][0], 27);
    QCOMPARE(g_ring_tone_modulation[9], 249);
    QCOMPARE(g_ring_tone_frequency[1][2], 68);
    QCOMPARE(g_ring_tones_modified.load(), 1);
    QCOMPARE(combo(page, 1058)->currentText(), QString("888 Hz"));
    // The combo shows the factory code 68 as 415 Hz again, so the page was reloaded along with the
    // table.
    QCOMPARE(combo(page, 1070)->currentText(), QString("415 Hz"));
  }

  // ---- Ring sets ------------------------------------------------------------------------

  void ringSetsShowToneAndCadence() {
    g_ring_set_cadence[2][5] = 1;
    // The combo for this entry finds no item for the tone and shows no selection; the stored 12
    // must still be there after the other picks are stored.
    g_ring_set_tone[1][3] = 12;  // outside the list
    DistinctiveRingTypeSetupAssignmentsPPage page;
    SheetHost host({&page});
    QComboBox* cadence =
        combo(page, DistinctiveRingTypeSetupAssignmentsPPage::cadenceComboId(2, 5));
    QCOMPARE(cadence->currentText(), QString("Single  Med."));
    QCOMPARE(cadence->count(), 10);
    QCOMPARE(combo(page, 1058)->currentText(), QString("2"));
    QCOMPARE(combo(page, 1078 + 3)->currentIndex(), -1);
    // Here the index is stored as the code itself, unlike in the ring tone lists: picking 9 stores
    // 9, for the tone as for the cadence below.
    pick(combo(page, DistinctiveRingTypeSetupAssignmentsPPage::toneComboId(0, 1)), 9);
    pick(cadence, 9);
    QCOMPARE(g_ring_sets_modified.load(), 1);
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_ring_set_tone[0][1], 9);
    QCOMPARE(g_ring_set_cadence[2][5], 9);
    QCOMPARE(g_ring_set_tone[1][3], 12);
  }

  void everyControlGetsItsSizeAndNoTextIsCut() {
    SystemMessagesPPage messages;
    SystemPasswordsPPage passwords;
    DistinctiveRingToneAssignmentsPPage tones;
    DistinctiveRingTypeSetupAssignmentsPPage sets;
    SystemIDOptionsPPage callerId;
    RingToneFrequencyPPage frequencies;
    RingToneModulationPPage2 modulations;
    RingToneCadencePPage cadences;
    // The list is written out by hand, so a new page is checked only once it is added here.
    for (PropertyPage* page :
         std::initializer_list<PropertyPage*>{&messages, &passwords, &tones, &sets, &callerId,
                                              &frequencies, &modulations, &cadences})
      qx::test::verifyPageLayout(*page);
  }

  // ---- Tone information sheet -----------------------------------------------------------

  void theReferenceSheetShowsFiveTablesAndChangesNothing() {
    // A copy of the whole database, compared at the end to show that opening and browsing the
    // tables changes nothing.
    const auto before = g_database;
    ScriptedUi ui;
    // The handler has to be in place before the click further down, because that click opens the
    // sheet.
    ui.onDialog([](QDialog& d) {
      // The cast is unchecked and relies on this button opening a PropertySheet and no other
      // dialog.
      auto& sheet = static_cast<PropertySheet&>(d);
      QCOMPARE(sheet.windowTitle(), QString("Tone Information Tables"));
      QCOMPARE(sheet.GetPageCount(), 5);
      // The captions are compared exactly, including the trailing blank of the fourth.
      const QString captions[] = {"Frequency (1-97)", "Modulations (1-110)",
                                  "Modulations (111-220)", "Modulations (221-255) ", "Cadences"};
      for (int i = 0; i < 5; ++i) QCOMPARE(sheet.GetPage(i)->caption(), captions[i]);
      QWidget* frequency = sheet.GetPage(0)->window();
      QVERIFY(labelWithText(frequency, "3200") != nullptr);
      QVERIFY(labelWithText(frequency, "302") != nullptr);
      // Selects the tab first and then returns the page's window, so that the labels are looked up
      // in a page that has been brought up.
      const auto showTab = [&](int i) {
        sheet.tabBar()->setCurrentIndex(i);
        return sheet.GetPage(i)->window();
      };
      QWidget* low = showTab(1);
      QVERIFY(labelWithText(low, "31.3") != nullptr);
      QVERIFY(labelWithText(low, "18.0") != nullptr);
      QVERIFY(labelWithText(showTab(3), "7.81") != nullptr);
      QVERIFY(labelWithText(showTab(4), "Quad") != nullptr);
      // Closes the sheet from inside the handler, leaving no dialog open behind the test.
      sheet.pressCancel();
    });
    DistinctiveRingToneAssignmentsPPage page;
    SheetHost host({&page});
    // The button is hidden from the user, but clickControl still reaches it by its id.
    QVERIFY(qx::test::clickControl(page.window(), 1141));
    // Shows that the dialog handler ran. Without this, a click that opened nothing would skip all
    // its checks and still pass.
    QVERIFY(ui.allUsed());
    QVERIFY(g_database == before);
    QCOMPARE(g_ring_tones_modified.load(), 0);
  }

  // In the workspace: the System group's Options sheet, and Caller ID's own.
  void thePagesSitInTheirSheets_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << int{MODEL_QX1000};
    QTest::newRow("QX2000") << int{MODEL_QX2000};
  }
  void thePagesSitInTheirSheets() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    for (const char* page :
         {"SystemMessagesPPage", "SystemPasswordsPPage", "DistinctiveRingToneAssignmentsPPage",
          "DistinctiveRingTypeSetupAssignmentsPPage"})
      QVERIFY2(s.show(PagePlace{GROUP_SYSTEM, SYSTEM_OPTIONS, page}) != nullptr, page);
    QVERIFY(s.show(PagePlace{GROUP_SYSTEM, SYSTEM_CALLER_ID, "SystemIDOptionsPPage"}) != nullptr);
    // page() and shownSheet() refer to the page shown last, so this must follow the Caller ID
    // call: that page is the first one of its own sheet.
    QCOMPARE(s.workspace().shownSheet()->GetPageIndex(s.page()), 0);
  }
};

// As the class with its slots is declared here and not in a header, the moc output is included
// after it.
QTEST_MAIN(TestSystemOptionsPages)
#include "tst_system_options_pages.moc"
