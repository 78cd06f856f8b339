/*
 * Answers the question on which page a program number is edited. The dialog takes a number from
 * its one field, OnSearch hands it to programLocationMessage, and that function scans a fixed
 * table of numbers and texts. The lookup uses nothing of the dialog, so it can be called without
 * one. An empty result is the sign for an unknown number, and it decides whether the dialog closes
 * after its message or stays open for another try.
 */
#include "gui/shell/main/program_search_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "gui/shell/main/command_ids.h"

namespace qx::gui {
namespace {

// One text can serve several program numbers. The list does not own its numbers: it points to an
// array that lives as long as the table entry initialised with it, so a Location must not be
// copied out of a temporary and kept. Some rows give their numbers through ID_GROUP_ constants;
// changing the value of such a constant also changes which program number finds the row.
struct Location {
  std::initializer_list<int> programs;
  // Read as Latin-1 and put behind a fixed opening phrase, so a new text has to go on from
  // "located under the " and keep to Latin-1 characters.
  const char* text;
};

// Texts as the installers know them, double blanks and spellings included.
const Location kLocations[] = {
    {{101},
     "SYSTEM icon (or menu item under the Programming menu category), click the COS button at the "
     "top of the page and all the tabs will contain information for this program."},
    {{201},
     "SYSTEM icon (or menu item under the Programming menu category) in the Second tab labeled "
     "Tenant, click the Options button at the top of the page if in another System sub-category."},
    {{202, 203},
     "SYSTEM icon (or menu item under the Programming menu category) in the Seventh tab labeled "
     "Ring Over Page, click the Options button at the top of the page if in another System "
     "sub-category."},
    {{301, 302},
     "SYSTEM icon (or menu item under the Programming menu category) in the First tab labeled "
     "Options, click the Options button at the top of the page if in another System sub-category."},
    {{401},
     "SYSTEM icon (or menu item under the Programming menu category), click the TIMERS button at "
     "the top of the page and the First tab labeled System Timers will contain all information for "
     "this program."},
    {{402},
     "SYSTEM icon (or menu item under the Programming menu category), click the TIMERS button at "
     "the top of the page and the Second tab labeled Trunk Timers will contain all information for "
     "this program."},
    {{403, 404},
     "SYSTEM icon (or menu item under the Programming menu category), click the TIMERS button at "
     "the top of the page and the Third tab labeled Station Timers will contain all information "
     "for this program."},
    {{405},
     "SYSTEM icon (or menu item under the Programming menu category), click the TIMERS button at "
     "the top of the page and the Fourth tab labeled T1/E1 Timers will contain all information for "
     "this program."},
    {{406},
     "SYSTEM icon (or menu item under the Programming menu category), click the TIMERS button at "
     "the top of the page and the Fifth tab labeled T1 Timers will contain all information for "
     "this program."},
    {{407, 408},
     "SYSTEM icon (or menu item under the Programming menu category), click the TIMERS button at "
     "the top of the page and the Sixth tab labeled E1 Timers will contain all information for "
     "this program."},
    {{501},
     "EXTENSION NUMBERING icon (or menu item under the Programming menu category), in the First "
     "tab labeled Numbering Plan.  Click the Options button at the top of the page if in another "
     "System Numbering sub-category."},
    {{502},
     "EXTENSION NUMBERING icon (or menu item under the Programming menu category), click the "
     "Station button at the top of the page and all the tabs will contain information for this "
     "program."},
    {{503},
     "EXTENSION NUMBERING icon (or menu item under the Programming menu category), click the Trunk "
     "button at the top of the page and all the tabs will contain information for this program."},
    {{510},
     "EXTENSION NUMBERING icon (or menu item under the Programming menu category), in the Second "
     "tab labeled ACD.  Click the Options button at the top of the page if in another System "
     "Numbering sub-category."},
    {{511},
     "EXTENSION NUMBERING icon (or menu item under the Programming menu category), in the Third "
     "tab labeled Ring Groups.  Click the Options button at the top of the page if in another "
     "System Numbering sub-category."},
    {{601},
     "TOLL RESTRICTION icon (or menu item under the Programming menu category) in the First tab "
     "labeled Options."},
    {{602},
     "TOLL RESTRICTION icon (or menu item under the Programming menu category) in the Second tab "
     "labeled Equal Access."},
    {{603},
     "TOLL RESTRICTION icon (or menu item under the Programming menu category) in the Third tab "
     "labeled 1 + NPA."},
    {{604},
     "TOLL RESTRICTION icon (or menu item under the Programming menu category) in the Fourth tab "
     "labeled 1 + Six Digit."},
    {{605},
     "TOLL RESTRICTION icon (or menu item under the Programming menu category) in the Fifth tab "
     "labeled NPA/NXX."},
    {{606},
     "TOLL RESTRICTION icon (or menu item under the Programming menu category) in the Sixth tab "
     "labeled Six Digit."},
    {{610},
     "SYSTEM icon (or menu item under the Programming menu category) in the last tab labeled PBX "
     "Codes, click the Options button at the top of the page if in another System sub-category."},
    {{801},
     "SYSTEM icon (or menu item under the Programming menu category) in the Third tab labeled "
     "Messages, click the Options button at the top of the page if in another System "
     "sub-category."},
    {{ID_GROUP_SYSTEM, ID_GROUP_PORTS},
     "TRUNK icon (or menu item under the Programming menu category) in the First tab."},
    {{ID_GROUP_TRUNKS, ID_GROUP_EXT_NUMBERING},
     "TRUNK icon (or menu item under the Programming menu category) in the Second tab."},
    {{ID_GROUP_STATIONS},
     "SYSTEM icon (or menu item under the Programming menu category), click the TRK GRPS button at "
     "the top of the page and all the tabs will contain information for this program."},
    {{ID_GROUP_TOLL_RESTRICTION},
     "TRUNK icon (or menu item under the Programming menu category) in the Third tab."},
    {{1101}, "SPEED DIAL icon (or menu item under the Programming menu category)."},
    {{1201},
     "SYSTEM icon (or menu item under the Programming menu category), click the Accounts button at "
     "the top of the page and the First tab labeled Acct Codes will contain all information for "
     "this program."},
    {{1301, 1302},
     "SYSTEM icon (or menu item under the Programming menu category), click the Caller ID button "
     "at the top of the page and the First tab labeled Options will contain all information for "
     "this program."},
    {{1303},
     "SYSTEM icon (or menu item under the Programming menu category), click the Caller ID button "
     "at the top of the page and the Second tab labeled HNPA will contain all information for this "
     "program."},
    {{1304},
     "SYSTEM icon (or menu item under the Programming menu category), click the Caller ID button "
     "at the top of the page and the Third tab labeled HNPA Exceptions will contain all "
     "information for this program."},
    {{1305},
     "SYSTEM icon (or menu item under the Programming menu category), click the Caller ID button "
     "at the top of the page and the Fourth tab labeled FNPA Exceptions will contain all "
     "information for this program."},
    {{1401},
     "SYSTEM icon (or menu item under the Programming menu category), click the DID button at the "
     "top of the page and all the First tab will contain information for this program."},
    {{1402},
     "SYSTEM icon (or menu item under the Programming menu category), click the DID button at the "
     "top of the page and all the tabs will contain information for this program."},
    {{1701},
     "EXTENSION icon (or menu item under the Programming menu category) in the Fifth tab labeled "
     "Fcn Keys."},
    {{1702},
     "EXTENSION icon (or menu item under the Programming menu category) in the Seventh and Eighth "
     "tabs labeled Speed Dial (1-10) and Speed Dial (11-20)."},
    {{1703},
     "EXTENSION icon (or menu item under the Programming menu category) in the Sixth tab labeled "
     "DSS Keys."},
    {{1704},
     "DSS icon (or menu item under the Programming menu category).  Select the Proper DSS 1-4 by "
     "clicking the buttons at the top of the page labeled DSS1 - DSS 4.  Then program the DSS keys "
     "for that DSS in the two tabs displayed labeled Keys 1-60 and 61-110."},
    {{1801, 1804},
     "EXTENSION icon (or menu item under the Programming menu category) in the First tab labeled "
     "Setup."},
    {{1802, 1806, 1807},
     "EXTENSION icon (or menu item under the Programming menu category) in the Second tab labeled "
     "Options."},
    {{1803},
     "EXTENSION icon (or menu item under the Programming menu category) in the Third tab labeled "
     "Trunk Access."},
    {{1805},
     "EXTENSION icon (or menu item under the Programming menu category) in the Fourth tab labeled "
     "Ring Assign."},
    {{1808},
     "EXTENSION icon (or menu item under the Programming menu category) in the Ninth tab labeled "
     "Mailbox."},
    {{8001, 8002},
     "VOICE MAIL icon (or menu item under the Programming menu category), First Option button "
     "(across the top of the screen) labelled System, in the First tab labeled Setup."},
    {{8003},
     "VOICE MAIL icon (or menu item under the Programming menu category), First Option button "
     "(across the top of the screen) labelled System, in the Second tab labeled Trunk Access."},
    {{8004},
     "VOICE MAIL icon (or menu item under the Programming menu category), Second Option button "
     "(across the top of the screen) labelled Config, in the First tab labeled VM Config."},
    {{8005},
     "VOICE MAIL icon (or menu item under the Programming menu category), Third Option button "
     "(across the top of the screen) labelled Master, in the First-Sixteenth tabs labeled "
     "Mst1-16."},
    {{8006},
     "VOICE MAIL icon (or menu item under the Programming menu category), Fourth Option button "
     "(across the top of the screen) labelled Routing, in the First-Sixteenth tabs labeled "
     "Rte1-16."},
    {{8007},
     "VOICE MAIL icon (or menu item under the Programming menu category), Fifth Option button "
     "(across the top of the screen) labelled Schedule, in the First-Eighth tabs labeled "
     "Sch1-Sch8."},
    {{8008},
     "VOICE MAIL icon (or menu item under the Programming menu category), Sixth Option button "
     "(across the top of the screen) labelled Dial Act, in the First-Eighth tabs labeled DA "
     "Tables."},
    {{9902, 9903, 9904},
     "HARDWARE icon (or menu item under the Programming menu category). Each of the eight tabs for "
     "QX2000 represent the slot for which the ports will be programmed.  The four tabs in QX1000 "
     "represent the type of ports assigned.  Note the program 9904 is only shown if the port is of "
     "type T1 or E1."},
    {{9803},
     "SYSTEM icon (or menu item under the Programming menu category) in the Fifth tab labeled "
     "Distinctive Ringing, click the Options button at the top of the page if in another System "
     "sub-category."},
    {{9805},
     "SYSTEM icon (or menu item under the Programming menu category) in the Sixth tab labeled Ring "
     "Sets, click the Options button at the top of the page if in another System sub-category."},
    {{9905},
     "SYSTEM icon (or menu item under the Programming menu category) in the Fourth tab labeled "
     "Passwords, click the Options button at the top of the page if in another System "
     "sub-category."},
    {{9906, 9907},
     "Utilities menu category as the Database Save/Load option.  The Dialog will download data "
     "from the system when this item is selected in the onlone mode, so opening this item may take "
     "a minute or two."},
};

}  // namespace

// Scans the rows from the top and stops at the first that lists the number, so a number entered in
// two rows would show just the upper text. For 203 the scan passes {101} and {201}, finds it as
// the second entry of {202, 203} and returns the Ring Over Page text.
QString programLocationMessage(int program) {
  for (const Location& l : kLocations) {
    for (int p : l.programs) {
      if (p == program) {
        return QStringLiteral("This program is located under the ") + QString::fromLatin1(l.text);
      }
    }
  }
  // The empty string means "not in the table"; OnSearch relies on it, so a row with a number must
  // not be given up for an empty text here.
  return {};
}

// Sets the title alone. The field and the buttons come from CreateControls, an override that a
// base class constructor could not reach.
ProgramSearchDialog::ProgramSearchDialog(QWidget* parent) : Dialog(688, parent) {
  setWindowTitle(QStringLiteral("Program Search"));
}

// Builds the field in its group box and the two buttons below. The ids given here are the link to
// the rest of the class: DoDataExchange finds the field by its id, not through a stored pointer.
void ProgramSearchDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(this);
  auto* row = new QHBoxLayout(group);
  row->addWidget(new QLabel(QStringLiteral("Program Number"), group));
  // The id 1058 has to match the one in DoDataExchange, or the typed number does not reach
  // m_nProgramNumber.
  row->addWidget(makeControl<QLineEdit>(group, 1058));
  layout->addWidget(group);
  // Made without a parent; addLayout below hands it to the outer layout, which then owns it. The
  // buttons themselves are children of the dialog.
  auto* buttons = new QHBoxLayout;
  auto* ok = makeControl<QPushButton>(this, IDOK, QStringLiteral("OK"));
  auto* cancel = makeControl<QPushButton>(this, IDCANCEL, QStringLiteral("Cancel"));
  // OK is the default button. The OnOK override also calls OnSearch, so a confirmation that comes
  // through the base class does the same as a click.
  ok->setDefault(true);
  // The stretch stands before the buttons and takes the spare width, which pushes both to the
  // right.
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // Goes to OnSearch and does not end the dialog by itself: whether it closes depends on the
  // result of the search.
  connect(ok, &QPushButton::clicked, this, [this] { OnSearch(); });
  // Goes through OnCancel, so a click gets the same question as any other way of cancelling.
  connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

// Ties the field with id 1058 to m_nProgramNumber. The range check follows the transfer because it
// tests the member just filled.
void ProgramSearchDialog::DoDataExchange(DataExchange& dx) {
  DDX_Text(dx, 1058, m_nProgramNumber);
  // The limits let 0 through, which OnSearch treats as nothing to look up, and leave room for the
  // highest number written out in the table, 9907.
  DDV_MinMaxInt(dx, m_nProgramNumber, 0, 9999);
}

// Has three outcomes. A number in the table, such as 602, shows its text and closes the dialog
// with IDOK. Another number, such as 700, gets the request for a valid one, and 0 gets no message;
// in both cases the dialog stays open.
void ProgramSearchDialog::OnSearch() {
  // A refused entry has said why; the number then is the one last taken.
  UpdateData(true);
  // One lookup serves both as the test and as the text to show, so the number is not checked
  // against the table separately.
  const QString message = programLocationMessage(m_nProgramNumber);
  if (!message.isEmpty()) {
    // The box comes before EndDialog, so the user has read and dismissed the text by the time the
    // search dialog goes away.
    AfxMessageBox(message);
    EndDialog(IDOK);
  } else if (m_nProgramNumber != 0) {
    // No EndDialog here: the field keeps its place and the user can correct the number at once.
    AfxMessageBox(QStringLiteral("Please enter a valid program number."));
  }
}

// Asks before giving up the search. The IDOK compared here is the answer to the question, while
// the IDCANCEL passed on is the result of the dialog; any other answer leaves the dialog open with
// its number untouched.
void ProgramSearchDialog::OnCancel() {
  if (AfxMessageBox(QStringLiteral("Are you sure you want to cancel your search?"), MB_OKCANCEL) ==
      IDOK) {
    EndDialog(IDCANCEL);
  }
}

}  // namespace qx::gui
