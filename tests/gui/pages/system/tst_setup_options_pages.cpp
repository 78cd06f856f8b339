// The Setup and Options pages of the System Options sheet: operators through the destination
// lookup, the phone number's characters, one edit flag per program, the relays by model and the
// voice-mail fields derived from the slot cards.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include "core/database/database.h"
#include "core/rules/system/system_option_pages.h"
#include "gui/pages/system/options_page.h"
#include "gui/pages/system/pbx_codes_page.h"
#include "gui/pages/system/setup_page.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/gui/support/system_pages_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using namespace qx::test::syspages;
using qx::test::ScriptedUi;

namespace {

using Setup = SystemOptionsPPage;
using Options = SystemTenantOptionsPPage;

// Operators count from 1, as on the page, while the id table counts from 0: operatorEdit(1) reads
// kOperatorIds[0]. An op of 0 would read before its start.
int operatorEdit(int op) { return Setup::kOperatorIds[op - 1]; }

// Returns a reference to the live table, so a call made after a store sees the new ports, while
// text(page, ...) tells what the edit shows.
const Array<Text, OPERATOR_COUNT>& operators() { return g_system_options_1.operator_ext; }

// Turns the std::string messages of the core rules into the list type that ScriptedUi::texts() is
// compared with, keeping their order.
QStringList texts(std::initializer_list<std::string> messages) {
  QStringList out;
  for (const std::string& m : messages) out << QString::fromStdString(m);
  return out;
}

// Four operators at ports 1..4 (extensions 301..304 on a fresh database).
void fourOperators() {
  // The count goes with the ports because it decides which operator edits are enabled. Call this
  // before the page is hosted, so that loading sees both.
  g_system_options_1.operator_count = 4;
  g_system_options_1.operator_ext = {"1", "2", "3", "4"};
}

}  // namespace

// Each test seeds the global tables, hosts the page so that it loads them, edits through the
// controls, calls StoreToDatabase or leaves the page, and compares the tables again. Values set
// after hosting reach the controls only through another OnSetActive.
class TestSetupOptionsPages : public QObject {
  Q_OBJECT
 private slots:
  // QtTest runs init before each test function and again for each data row, so changes to the
  // globals do not carry over. Tests that need another model call freshDatabase a second time.
  void init() { freshDatabase(MODEL_QX2000); }

  // ---- Setup ---------------------------------------------------------------------------

  void loadingShowsExtensionsAndMarksNothing() {
    fourOperators();
    // Operator 4 is undefined but still within the count of 4, so its edit must be enabled: the
    // count decides that, not the text.
    g_system_options_1.operator_ext[3] = "UND";
    Setup page;
    SheetHost host({&page});
    // The table holds port "1" and the edit shows the extension of that port, 301.
    QCOMPARE(text(page, operatorEdit(1)), QString("301"));
    QCOMPARE(text(page, operatorEdit(3)), QString("303"));
    QCOMPARE(text(page, operatorEdit(4)), QString("UND"));
    for (int op = 1; op <= 4; ++op) QVERIFY(enabled(page, operatorEdit(op)));
    QVERIFY(!page.isModified());
    // Filling the controls must not pass for an edit. A flag raised here would make a page that
    // was merely looked at store its values.
    QVERIFY(!g_page_modified.any());
  }

  void zeroOperatorsStoresUndFourTimes() {
    Setup page;
    SheetHost host({&page});
    QCOMPARE(text(page, operatorEdit(1)), QString("300"));  // the factory operator: port 0
    // The pick alone, without a store, must set the four edits to UND and disable them.
    pick(page, Setup::IDC_OPERATOR_COUNT, 0);
    for (int op = 1; op <= 4; ++op) {
      QCOMPARE(text(page, operatorEdit(op)), QString("UND"));
      QVERIFY(!enabled(page, operatorEdit(op)));
    }
    QCOMPARE(operators()[0], std::string("0"));  // the page only, until stored
    QVERIFY(page.StoreToDatabase());
    // With a count of 0 the four entries are still written, so no old port is left behind the
    // count.
    QCOMPARE(operators(), (Array<Text, OPERATOR_COUNT>{"UND", "UND", "UND", "UND"}));
    QCOMPARE(g_system_options_1.operator_count, 0);
    // The count and the operators share the 0301 flag. The name and the phone number belong to
    // 0302, which stays clear.
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0301), 1);
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0302), 0);
  }

  void twoAfterFourClearsThreeAndFourOnThePage() {
    fourOperators();
    Setup page;
    SheetHost host({&page});
    pick(page, Setup::IDC_OPERATOR_COUNT, 2);
    // An operator inside the new count keeps its extension; those above it are cleared.
    QCOMPARE(text(page, operatorEdit(2)), QString("302"));
    QVERIFY(enabled(page, operatorEdit(2)));
    QCOMPARE(text(page, operatorEdit(3)), QString("UND"));
    QVERIFY(!enabled(page, operatorEdit(3)) && !enabled(page, operatorEdit(4)));
    // The cleared edits have not reached the table yet: port "3" stays there until
    // StoreToDatabase.
    QCOMPARE(operators()[2], std::string("3"));
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(operators(), (Array<Text, OPERATOR_COUNT>{"1", "2", "UND", "UND"}));
  }

  // Each row gives the text typed into operator 1, the port text the table must then hold, and the
  // messages expected on the way.
  void anEnteredOperatorStoresItsPort_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    const QStringList form = texts({operatorFormMessage(1)});
    QTest::newRow("a station") << "305"
                               << "5" << none;
    // Ports 4 and 9 both get extension 100 in the test body, and the lookup must settle on 4.
    QTest::newRow("shared: the lower port") << "100"
                                            << "4" << none;
    // The lookup goes past the stations: extension 501 belongs to voice-mail port 201.
    QTest::newRow("a voice-mail port") << "501"
                                       << "201" << none;
    QTest::newRow("UND") << "UND"
                         << "UND" << none;
    QTest::newRow("leading zero") << "07"
                                  << "UND" << form;
    QTest::newRow("negative") << "-5"
                              << "UND" << form;
    QTest::newRow("letters") << "1a"
                             << "UND" << form;
    // Well formed but unknown, so this is not treated like the malformed rows: the operator held
    // before, port 0, comes back instead of UND, with a message of its own.
    QTest::newRow("no port has it") << "999"
                                    << "0" << texts({operatorRestoreMessage(1)});
  }
  void anEnteredOperatorStoresItsPort() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QStringList, messages);
    g_station_ext_number[4] = "100";
    g_station_ext_number[9] = "100";
    Setup page;
    SheetHost host({&page});
    type(page, operatorEdit(1), typed);
    ScriptedUi ui;
    ui.answerOkBoxes();
    // The store succeeds even for a malformed entry, because the entry is replaced and reported
    // rather than refused.
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(ui.texts(), messages);
    QCOMPARE(QString::fromStdString(operators()[0]), stored);
    // The page shows what the table now holds.
    const QString shown = stored == "UND" ? stored : stored == "0" ? QString("300") : typed;
    // Typed 305 stays 305, typed 07 turns into UND, and typed 999 turns into 300, the extension of
    // the restored port 0.
    QCOMPARE(text(page, operatorEdit(1)), shown);
  }

  // Two ways of storing are compared: leaving the page handles one malformed operator per attempt
  // and stays, while a direct StoreToDatabase handles them all in one call.
  void aStoreReportsEveryMalformedOperatorLeavingStopsAtTheFirst() {
    fourOperators();
    Setup page;
    SystemPBXCodes other;
    SheetHost host({&page, &other});
    type(page, operatorEdit(2), "07");
    type(page, operatorEdit(3), "x");
    page.control<QComboBox>(1096)->setFocus();  // no field check of an operator
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      // The first attempt corrects operator 2 on the page and refuses to leave. It does not get as
      // far as operator 3, whose "x" still stands.
      QVERIFY(!host.sheet->SetActivePage(1));
      QCOMPARE(ui.texts(), texts({operatorFormMessage(2)}));
      QCOMPARE(text(page, operatorEdit(2)), QString("UND"));
      QCOMPARE(text(page, operatorEdit(3)), QString("x"));
      QCOMPARE(operators()[1], std::string("2"));  // nothing stored
    }
    {
      ScriptedUi ui;
      ui.answerOkBoxes();
      // Operator 2 now reads UND, which is accepted, so the second attempt gets as far as operator
      // 3.
      QVERIFY(!host.sheet->SetActivePage(1));
      QCOMPARE(ui.texts(), texts({operatorFormMessage(3)}));
      QCOMPARE(operators()[1], std::string("2"));
    }
    {
      ScriptedUi ui;
      // Nothing malformed is left, so the page lets go without a message and stores the
      // corrections of both earlier attempts together.
      QVERIFY(host.sheet->SetActivePage(1));
      QVERIFY(ui.boxes().isEmpty());
      QCOMPARE(operators(), (Array<Text, OPERATOR_COUNT>{"1", "UND", "UND", "4"}));
    }
    // A store (Save, Send) corrects and stores them all at once.
    host.sheet->SetActivePage(0);
    type(page, operatorEdit(1), "0x");
    type(page, operatorEdit(4), "-4");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(page.StoreToDatabase());
    // Both messages come from one call, in operator order. Operators 2 and 3 were already UND, so
    // the whole table ends up undefined.
    QCOMPARE(ui.texts(), texts({operatorFormMessage(1), operatorFormMessage(4)}));
    QCOMPARE(operators(), (Array<Text, OPERATOR_COUNT>{"UND", "UND", "UND", "UND"}));
  }

  // A stored operator shows the entry of the station table it names, whatever the model: one
  // between the stations and the voice-mail ports shows the empty text it holds, one beyond the
  // table "UND". Storing the page keeps both.
  void aStoredOperatorNoPortHasShowsItsEntryAndIsKept() {
    // Replaces the QX2000 database made by init; it must come before the operators are seeded.
    freshDatabase(MODEL_QX1000);
    g_system_options_1.operator_count = 3;
    g_system_options_1.operator_ext[1] = "150";  // no QX1000 port
    g_system_options_1.operator_ext[2] = "250";  // beyond the station table
    const SystemOptions1Record before = g_system_options_1;
    Setup page;
    SheetHost host({&page});
    QCOMPARE(text(page, operatorEdit(2)), QString(""));
    QCOMPARE(text(page, operatorEdit(3)), QString("UND"));
    // An edit of an unrelated field, the modem string, gets the page to store, which puts the
    // untouched operators through the same store.
    type(page, 5408, "ATZ");
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_system_options_1.modem_init_string, std::string("ATZ"));
    // "150" and "250" survive although the edits show an empty text and UND. Writing back the
    // shown texts would lose both.
    QCOMPARE(operators(), before.operator_ext);
  }

  void editingOnlyTheNameStoresOnly0302() {
    g_system_options_1.operator_ext[0] = "junk";  // would be rewritten by a 0301 store
    const SystemOptions1Record before = g_system_options_1;
    Setup page;
    SheetHost host({&page});
    type(page, Setup::IDC_NAME, "Main Office");
    // Typing alone raises the flag, before anything is stored.
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0302), 1);
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_system_identification.name, std::string("Main Office"));
    // Comparing the whole record shows that "junk" was not corrected in passing, nor any other
    // 0301 value touched.
    QVERIFY(g_system_options_1 == before);
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0301), 0);
    for (int e = 0; e < static_cast<int>(PAGE_MODIFIED_COUNT); ++e)
      if (e != PAGE_MODIFIED_0302) QCOMPARE(g_page_modified.get(e), 0);
  }

  // Rows where typed and kept are equal must pass silently; the others must lose the unwanted
  // characters and give a message.
  void thePhoneKeepsItsDialCharacters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("dial characters") << "9W*70#"
                                     << "9W*70#";
    QTest::newRow("a hyphen") << "555-7890"
                              << "5557890";
    // Case matters: the upper-case W of the first row is kept, while a lower-case f is dropped, so
    // 9f1 becomes 91.
    QTest::newRow("lower case f") << "9f1"
                                  << "91";
    QTest::newRow("empty") << ""
                           << "";
  }
  void thePhoneKeepsItsDialCharacters() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Setup page;
    SheetHost host({&page});
    type(page, Setup::IDC_PHONE, typed);
    ScriptedUi ui;
    ui.answerOkBoxes();
    // Leaving the field succeeds only if nothing had to be removed. Otherwise the cleaned text is
    // put in the edit, and the store below accepts that.
    QCOMPARE(leaveField(page, Setup::IDC_PHONE), typed == kept);
    QCOMPARE(ui.texts().isEmpty(), typed == kept);
    if (typed != kept)
      QCOMPARE(ui.texts(), QStringList{QString::fromLatin1(kPhoneCharactersMessage.data())});
    QCOMPARE(text(page, Setup::IDC_PHONE), kept);
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(QString::fromStdString(g_system_identification.phone), kept);
  }

  // A stored phone number with characters no dial string holds, passed through without a key:
  // no word, nothing marked or stored.
  void aStoredPhonePassedThroughStandsAsItIs() {
    g_system_identification.phone = "555-12 34";
    Setup page;
    SheetHost host({&page});
    ScriptedUi ui;
    // The hyphen and the blank would be removed from a typed number. Without a key press the check
    // must not run, or looking at received data would change it.
    QVERIFY(leaveField(page, Setup::IDC_PHONE));
    QVERIFY(leaveField(page, operatorEdit(1)));
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(text(page, Setup::IDC_PHONE), QString("555-12 34"));
    QVERIFY(!page.isModified());
    // Storing an unmodified page reports success and writes nothing.
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_system_identification.phone, std::string("555-12 34"));
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0302), 0);
  }

  // A received name longer than the field shows whole and stays whole when another field is
  // stored; typed into, it must fit the field.
  void aLongReceivedNameIsShownAndKeptUntilTypedInto() {
    g_system_identification.name = "A Very Long System Name";
    Setup page;
    SheetHost host({&page});
    QCOMPARE(text(page, Setup::IDC_NAME), QString("A Very Long System Name"));
    // Another field is edited so that the page really stores; the untouched name of 23 characters
    // must not be held to the limit of 15.
    type(page, 5408, "ATZ");
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(g_system_options_1.modem_init_string, std::string("ATZ"));
    QCOMPARE(g_system_identification.name, std::string("A Very Long System Name"));
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0302), 0);

    type(page, Setup::IDC_NAME, "A Very Long System Nam");
    // A name that is typed and too long makes the store fail, unlike a malformed operator, which
    // is replaced. Even a text shorter than the received one is refused: 22 characters are still
    // over 15.
    QVERIFY(!page.StoreToDatabase());
    QCOMPARE(ui.texts(), QStringList{"Please enter no more than 15 characters."});
    QCOMPARE(g_system_identification.name, std::string("A Very Long System Name"));
    type(page, Setup::IDC_NAME, "Short");
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_system_identification.name, std::string("Short"));
  }

  // ---- Options -------------------------------------------------------------------------

  void relaysFollowTheModel_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << int{MODEL_QX1000};
    QTest::newRow("QX2000") << int{MODEL_QX2000};
  }
  void relaysFollowTheModel() {
    QFETCH(int, model);
    // The relay values are set after this call, which sets up a new database for the row's model.
    freshDatabase(model);
    g_system_options.relay1_type = RELAY_PAGE_CONTROL;
    g_system_options.relay2_type = RELAY_PAGE_CONTROL;
    g_system_options.relay2_page_zone = 3;
    Options page;
    SheetHost host({&page});
    const bool qx1000 = model == MODEL_QX1000;
    // isVisibleTo tells whether the control would show if its window did, so the answer does not
    // depend on the window being on screen.
    const auto shown = [&](int id) { return page.GetDlgItem(id)->isVisibleTo(page.window()); };
    QCOMPARE(shown(Options::IDC_DOOR1_BOX), qx1000);
    QCOMPARE(shown(Options::IDC_CPU_RELAY_BOX), !qx1000);
    QCOMPARE(shown(Options::IDC_DOOR2_BOX), qx1000);
    QVERIFY(shown(Options::IDC_RELAY1_TYPE) && shown(Options::IDC_RELAY1_ZONE));
    // Relay 1 has one pair of controls for both models, and they must sit in the box that the
    // model shows. The box is two levels up, past an inner container.
    QCOMPARE(page.GetDlgItem(Options::IDC_RELAY1_TYPE)->parentWidget()->parentWidget(),
             page.GetDlgItem(qx1000 ? Options::IDC_DOOR1_BOX : Options::IDC_CPU_RELAY_BOX));
    QVERIFY(enabled(page, Options::IDC_RELAY1_ZONE));
    // Relay 2 can be edited on the QX1000 only, although its stored values are the same for both
    // rows.
    QCOMPARE(enabled(page, Options::IDC_RELAY2_TYPE), qx1000);
    QCOMPARE(enabled(page, Options::IDC_RELAY2_ZONE), qx1000);

    // Door Box disables the zone, which keeps its value.
    g_system_options.relay1_page_zone = 4;
    // The zone was changed in the table after the page had loaded, so the page has to load again
    // before the pick.
    page.OnSetActive();
    pick(page, Options::IDC_RELAY1_TYPE, RELAY_DOOR_BOX);
    QVERIFY(!enabled(page, Options::IDC_RELAY1_ZONE));
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_system_options.relay1_type, int{RELAY_DOOR_BOX});
    QCOMPARE(g_system_options.relay1_page_zone, 4);
    // On the QX2000 the relay 2 controls are disabled, yet storing relay 1 must leave the type and
    // zone of relay 2 as they were.
    QCOMPARE(g_system_options.relay2_type, int{RELAY_PAGE_CONTROL});
    QCOMPARE(g_system_options.relay2_page_zone, 3);
    QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0201), 1);
  }

  // storedType is what the database holds beforehand; type and master are what a store must derive
  // from it and from the card.
  void voiceMailFollowsTheCards_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("storedType");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("master");
    QTest::newRow("card and group 1's master")
        << int{STATION_CARD_VANDRELUX_8_PORT} << int{VOICE_MAIL_NONE} << int{VOICE_MAIL_CARD}
        << "312";
    QTest::newRow("type 3 without a card")
        << 0 << int{VOICE_MAIL_CARD} << int{VOICE_MAIL_NONE} << "UND";
    // The external type needs no card, so it is kept, and its master is still taken from group 1.
    QTest::newRow("external") << 0 << int{VOICE_MAIL_EXTERNAL} << int{VOICE_MAIL_EXTERNAL} << "312";
  }
  void voiceMailFollowsTheCards() {
    QFETCH(int, card);
    QFETCH(int, storedType);
    QFETCH(int, type);
    QFETCH(QString, master);
    // Clearing the slots first leaves the card at index 2 as the only one that can decide the
    // result.
    g_slot_station_card_type.fill(0);
    g_slot_station_card_type[2] = card;
    g_system_options.voice_mail_type = storedType;
    // No row expects "205", so finding it after the second store would mean that the master was
    // not derived again.
    g_system_options.voice_mail_master = "205";
    Options page;
    SheetHost host({&page});
    // Shown and left without an edit: nothing is stored.
    QVERIFY(page.StoreToDatabase());
    QCOMPARE(g_system_options.voice_mail_type, storedType);
    // Toggling an unrelated option is enough: once the page stores, the voice-mail type and master
    // are worked out anew.
    click(page, Options::IDC_CALL_WAITING_TONE);
    ScriptedUi ui;
    QVERIFY(page.StoreToDatabase());
    QVERIFY(ui.boxes().isEmpty());
    QCOMPARE(g_system_options.call_waiting_tone, 0);
    QCOMPARE(g_system_options.voice_mail_type, type);
    QCOMPARE(QString::fromStdString(g_system_options.voice_mail_master), master);
  }

  void aMalformedMasterIsUndAndTheRestIsStored() {
    g_system_options.voice_mail_type = VOICE_MAIL_EXTERNAL;
    // The leading zero makes this master malformed, by the same form that refuses "07" for an
    // operator.
    g_acd_master_ext[0] = "0700";
    Options page;
    Setup other;
    SheetHost host({&page, &other});
    click(page, 1102);  // "# Key to Enter Account Codes"
    pick(page, 1449, 1);
    ScriptedUi ui;
    ui.answerOkBoxes();
    // False here does not mean that nothing was stored: the master became UND and both edits
    // reached the table. The page stays once so that the result can be seen.
    QVERIFY(!host.sheet->SetActivePage(1));  // shown once more, everything stored
    QCOMPARE(ui.texts(), QStringList{QString::fromLatin1(kHuntMasterFormMessage.data())});
    QCOMPARE(g_system_options.voice_mail_master, std::string("UND"));
    QCOMPARE(g_system_options.pound_key_account_code, 1);
    QCOMPARE(g_system_options.name_format, 1);
    // The second attempt leaves without repeating the message, so the count of texts stays at 1.
    QVERIFY(host.sheet->SetActivePage(1));
    QCOMPARE(ui.texts().size(), 1);
  }

  void aMasterThatIsAlsoAStationStoresThePort() {
    g_system_options.voice_mail_type = VOICE_MAIL_EXTERNAL;
    g_station_ext_number[5] = "700";  // group 1's master too: the ports come first
    Options page;
    SheetHost host({&page});
    click(page, 1117);
    ScriptedUi ui;
    QVERIFY(page.StoreToDatabase());
    QVERIFY(ui.boxes().isEmpty());
    // Station port 5 wins over "312", which the external row of the voice-mail test gets from the
    // same group.
    QCOMPARE(g_system_options.voice_mail_master, std::string("5"));
    QCOMPARE(g_system_options.auto_handsfree, 0);
  }
};

// The class is declared in this source file, so its moc output has to be included after it for the
// slots to be found.
QTEST_MAIN(TestSetupOptionsPages)
#include "tst_setup_options_pages.moc"
