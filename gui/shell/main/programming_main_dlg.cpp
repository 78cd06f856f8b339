/*
 * Builds the main window and keeps its parts in step. Controls are known by number: CreateControls
 * gives the ids, DoDataExchange ties some of them to members, and clicks on buttons and menu
 * entries alike end in OnCommand with the id. The constructor runs the registered extensions
 * before a control exists; CreateControls has to come next, because OnInitDialog uses the status
 * bar and header fields without testing for null. A change of size goes to the status panes first
 * and then to the progress bar, which is placed by the pane edges. That bar is held in a global
 * pointer, so the destructor has to clear it.
 */
#include "gui/shell/main/programming_main_dlg.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/session/session_control.h"
#include "gui/dialogs/common/edit_ex.h"
#include "gui/framework/content_scroll_area.h"
#include "gui/framework/property_sheet.h"
#include "gui/framework/text_fit.h"
#include "gui/shell/main/button_icons.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/main/main_status_bar.h"

namespace qx::gui {

using qx::session::g_session_control;

// Serves as the window title and, through m_strHeader[3], as the header text at start-up.
QString titleNoSession() { return QStringLiteral("QX-Zadizi System Administrator"); }
QString titleOffline() { return QStringLiteral("QX-Zadizi System Administrator - Offline"); }

namespace {

// The list is made at the first call, so a registration object of static lifetime in another
// source file can add to it whatever the order in which the files are initialised. A plain global
// vector might not be constructed yet at that moment.
std::vector<ShellExtension>& extensions() {
  static std::vector<ShellExtension> list;
  return list;
}

// An id with its caption. CreateControls uses the same pair for push buttons and for the plain
// labels of the top row.
struct ButtonDef {
  int id;
  const char* text;
};

// The workspace's top row in the order it stands; the groups show what they need.
constexpr ButtonDef kTopRowButtons[] = {{ID_SYSTEM_OPTIONS, "Options"},
                                        {ID_SYSTEM_COS, "COS"},
                                        {ID_SYSTEM_SPEED_DIAL, "&Spd Dial"},
                                        {ID_SYSTEM_ACCOUNTS, "Accounts"},
                                        {ID_SYSTEM_GROUPS, "Groups"},
                                        {ID_SYSTEM_SLOTS, "Slots"},
                                        {ID_SYSTEM_TIMERS, "Timers"},
                                        {ID_SYSTEM_CALLER_ID, "Caller ID"},
                                        {ID_SYSTEM_DID, "DID"},
                                        {ID_EXT_NUMBERING_SYSTEM, "System"},
                                        {ID_EXT_NUMBERING_STATIONS, "Stations"},
                                        {ID_EXT_NUMBERING_TRUNKS, "Trunks"},
                                        {ID_EXT_NUMBERING_SBCS, "SBCs"},
                                        {ID_DSS_CONSOLE_1, "DSS 1"},
                                        {ID_DSS_CONSOLE_2, "DSS 2"},
                                        {ID_DSS_CONSOLE_3, "DSS 3"},
                                        {ID_DSS_CONSOLE_4, "DSS 4"},
                                        {ID_VOICE_MAIL_SYSTEM, "System"},
                                        {ID_VOICE_MAIL_OPTIONS, "Options"},
                                        {ID_VOICE_MAIL_MASTER, "Master"},
                                        {ID_VOICE_MAIL_ROUTING, "Routing"},
                                        {ID_VOICE_MAIL_ANSWER, "Answer"},
                                        {ID_VOICE_MAIL_ACTION, "Action"},
                                        {ID_PORTS_INIT, "Init"},
                                        {ID_PORTS_AUTO_ID, "Auto-ID"},
                                        {ID_TOLL_INITIALIZE, "Initialize"}};

// Stand in the top row behind the number fields, in this order. OnInitDialog later gives the four
// navigation buttons an icon as well and disables them.
constexpr ButtonDef kCommandButtons[] = {{ID_NAV_FIRST, "|<"},
                                         {ID_NAV_PREV, "<"},
                                         {ID_NAV_NEXT, ">"},
                                         {ID_NAV_GOTO, ">>"},
                                         {ID_COPY, "Cop&y"},
                                         {ID_SWAP, "S&wap"},
                                         {ID_DEFAULT, "&Default"},
                                         {ID_UNDO, "Undo"},
                                         {ID_SEND, "Send"},
                                         {ID_SORT, "&Sort"},
                                         {ID_EXT_DUPLICATE_CHECK, "&Ext. Duplicate Check"}};

// Toolbar buttons, then the ones nothing shows.
constexpr int kToolbarButtons[] = {ID_FILE_NEW,          ID_FILE_OPEN,         ID_FILE_SAVE,
                                   ID_CONNECTION_ONLINE, ID_CONNECTION_REMOTE, ID_FILE_CLOSE,
                                   ID_RECEIVE_ALL};
// Made and connected like the others but hidden and in no layout. They have to exist because icons
// and enabled states are set on some of them by id, and button() would find nothing otherwise.
constexpr int kHiddenButtons[] = {
    ID_HIDDEN_1144, ID_HIDDEN_1149, ID_STOP,        ID_OPEN_MANUAL, ID_FILE_SAVE_AS,
    ID_APP_EXIT,    ID_HIDDEN_1000, ID_HIDDEN_1014, ID_HIDDEN_1015, ID_HIDDEN_1016,
    ID_HIDDEN_1018, ID_HIDDEN_1019, IDOK,           IDCANCEL};
// From top to bottom on the left side. The Programming menu carries the same nine ids, so a button
// and its menu entry run the same command.
constexpr int kGroupButtons[] = {ID_GROUP_SYSTEM,        ID_GROUP_PORTS,
                                 ID_GROUP_STATIONS,      ID_GROUP_TRUNKS,
                                 ID_GROUP_EXT_NUMBERING, ID_GROUP_TOLL_RESTRICTION,
                                 ID_GROUP_DSS_CONSOLE,   ID_GROUP_SYSTEM_SPEED_DIAL,
                                 ID_GROUP_VOICE_MAIL};

struct ToolTip {
  int id;
  const char* text;
};
// Covers the ids of kToolbarButtons and kGroupButtons. Buttons of both kinds show an icon without
// a caption, so a new one needs a row here to be named at all.
constexpr ToolTip kToolTips[] = {{ID_FILE_NEW, "New"},
                                 {ID_FILE_OPEN, "Open"},
                                 {ID_FILE_SAVE, "Save"},
                                 {ID_CONNECTION_ONLINE, "Local Connection"},
                                 {ID_CONNECTION_REMOTE, "Remote Connection"},
                                 {ID_FILE_CLOSE, "Close"},
                                 {ID_RECEIVE_ALL, "Receive All"},
                                 {ID_GROUP_SYSTEM, "System"},
                                 {ID_GROUP_PORTS, "Ports"},
                                 {ID_GROUP_STATIONS, "Stations"},
                                 {ID_GROUP_TRUNKS, "Trunks"},
                                 {ID_GROUP_EXT_NUMBERING, "Extension Numbering"},
                                 {ID_GROUP_TOLL_RESTRICTION, "Toll Restriction"},
                                 {ID_GROUP_DSS_CONSOLE, "DSS Console"},
                                 {ID_GROUP_SYSTEM_SPEED_DIAL, "System Speed Dial"},
                                 {ID_GROUP_VOICE_MAIL, "Voice Mail"}};

// Makes the button and its tip, no more: the caller connects it and puts it in a layout, and the
// icon comes later from setButtonIcon. An id without a row in kToolTips simply has no tip.
QToolButton* makeIconButton(QWidget* parent, int id) {
  auto* b = makeControl<QToolButton>(parent, id);
  b->setIconSize(QSize(32, 32));
  b->setAutoRaise(false);
  for (const auto& tip : kToolTips) {
    if (id == tip.id) b->setToolTip(QString::fromLatin1(tip.text));
  }
  return b;
}

}  // namespace

// Constructing the object is the whole registration; nothing takes an extension out again. It
// counts for dialogs constructed afterwards.
ShellExtensionRegistration::ShellExtensionRegistration(ShellExtension extension) {
  extensions().push_back(extension);
}

// Calls the extensions in the order they were registered. Across source files that order depends
// on static initialisation, so one extension should not count on another having run. Nor may one
// register a further extension from inside this loop, since growing the vector can invalidate the
// iteration.
void runShellExtensions(CProgrammingMainDlg& dlg, ShellServices& services) {
  for (ShellExtension e : extensions()) e(dlg, services);
}

CProgrammingMainDlg::CProgrammingMainDlg(QWidget* parent)
    : Dialog(909, parent), m_pages(PageList::MainDialog) {
  // It grows to the largest page shown and does not jump back with every smaller one.
  setWindowFit(WindowFit::NeverShrink);
  setWindowTitle(titleNoSession());
  // The full qualification is needed: the member function buttonIcon(int) would hide the free
  // function of that name.
  setWindowIcon(qx::gui::buttonIcon(128));
  // The flag is global and outlives a dialog, so a value left by an earlier one is cleared here.
  g_exit_confirmed = 0;
  // Extensions get the services by reference and can fill them in, as the destructor expects of
  // destroyGroupSheets. No control has been made yet, so they cannot look one up by id here.
  runShellExtensions(*this, m_services);
}

CProgrammingMainDlg::~CProgrammingMainDlg() {
  // The sheets borrow the pages: they go first, while every page still exists.
  if (m_services.destroyGroupSheets) m_services.destroyGroupSheets();
  // Takes the sheets that are direct children of the dialog. Deleting a child removes it from its
  // parent, so the base class does not delete it a second time; left to the base class, the sheets
  // would go after the members of this class.
  qDeleteAll(findChildren<PropertySheet*>(QString(), Qt::FindDirectChildrenOnly));
  // The bar dies with the dialog's other children, and the global pointer would be left dangling.
  // A bar that belongs to another window is not touched.
  if (g_progress_bar_2 != nullptr && isAncestorOf(g_progress_bar_2)) g_progress_bar_2 = nullptr;
}

// Fills m_menuItems along with the visible menu. The UpdateMenu functions reach entries through
// that map alone, so this has to run before OnInitDialog calls UpdateMenuOffline.
void CProgrammingMainDlg::buildMenu() {
  m_menuBar = new QMenuBar(this);
  // An id may be added once: a second insert would replace the first action in the map, and the
  // first would then no longer follow the menu states.
  auto add = [this](QMenu* menu, int id, const char* text) {
    QAction* a = menu->addAction(QString::fromLatin1(text));
    a->setObjectName(QString::number(id));
    connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    m_menuItems.insert(id, a);
  };
  QMenu* file = m_menuBar->addMenu("&File");
  add(file, ID_FILE_NEW, "&New...");
  add(file, ID_FILE_OPEN, "&Open...");
  add(file, ID_FILE_CLOSE, "&Close");
  add(file, ID_FILE_SAVE, "&Save");
  add(file, ID_FILE_SAVE_AS, "Save &As...");
  file->addSeparator();
  add(file, ID_FILE_IMPORT, "Import...");
  add(file, ID_FILE_PROPERTIES, "Properties");
  file->addSeparator();
  add(file, ID_APP_EXIT, "E&xit");
  QMenu* programming = m_menuBar->addMenu("&Programming");
  add(programming, ID_GROUP_SYSTEM, "S&ystem");
  add(programming, ID_GROUP_PORTS, "&Ports");
  add(programming, ID_GROUP_STATIONS, "&Stations");
  add(programming, ID_GROUP_TRUNKS, "&Trunks");
  add(programming, ID_GROUP_EXT_NUMBERING, "Extension &Numbering");
  add(programming, ID_GROUP_TOLL_RESTRICTION, "Toll &Restriction");
  add(programming, ID_GROUP_DSS_CONSOLE, "&DSS Console");
  add(programming, ID_GROUP_SYSTEM_SPEED_DIAL, "System S&peed Dial");
  add(programming, ID_GROUP_VOICE_MAIL, "Voice Mail");
  QMenu* tools = m_menuBar->addMenu("&Tools");
  add(tools, ID_TOOLS_INITIALIZE_TOLL_RESTRICTION, "&Initialize Toll Restriction...");
  // Holds the five commands of kUtilityItems, which UpdateMenuOnline enables and the other two
  // states disable.
  QMenu* utilities = tools->addMenu("Online &Utilities");
  add(utilities, ID_UTILITIES_PC_CARD, "PC Card Load/Save...");
  add(utilities, ID_UTILITIES_RESET_STATION_PORT, "Reset Station Port...");
  add(utilities, ID_UTILITIES_INITIALIZE_CID_LOG, "Initialize CID Log");
  add(utilities, ID_UTILITIES_RESET_SYSTEM, "Reset System");
  add(utilities, ID_UTILITIES_INITIALIZE_SYSTEM, "Initialize System");
  tools->addSeparator();
  // Options and the two Help entries are in none of the menu state lists, so they keep the enabled
  // state an action starts with.
  add(tools, ID_TOOLS_OPTIONS, "&Options...");
  QMenu* connection = m_menuBar->addMenu("&Connection");
  add(connection, ID_CONNECTION_ONLINE, "&Online...");
  add(connection, ID_CONNECTION_REMOTE, "&Remote...");
  add(connection, ID_CONNECTION_BREAK, "&Break...");
  QMenu* help = m_menuBar->addMenu("&Help");
  add(help, ID_HELP_SEARCH_PROGRAM, "&Search For Program Number...");
  add(help, ID_HELP_ABOUT, "&About");
}

// The body is a grid of two columns. Row 0 is the toolbar across both, the group buttons fill the
// left column from row 1 to 3, and the right column holds the header titles, the top row and the
// work area.
void CProgrammingMainDlg::CreateControls() {
  buildMenu();
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  // Needs the menu bar from buildMenu, which is why that call comes first. The layout keeps it
  // above its contents and outside the margins.
  outer->setMenuBar(m_menuBar);

  auto* body = new QWidget(this);
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(6, 6, 6, 6);
  outer->addWidget(body, 1);

  // Toolbar along the top.
  auto* toolbar = new QHBoxLayout;
  for (int id : kToolbarButtons) {
    QToolButton* b = makeIconButton(body, id);
    // The id is captured by value, since the loop variable is gone by the time of a click.
    connect(b, &QToolButton::clicked, this, [this, id] { OnCommand(id); });
    toolbar->addWidget(b);
  }
  for (int id : kHiddenButtons) {
    QPushButton* b = makeControl<QPushButton>(body, id, QString());
    // Auto-default is switched off so that the button does not take Enter for itself;
    // keyPressEvent maps that key to OnOK.
    b->setAutoDefault(false);
    b->hide();
    connect(b, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
  }
  toolbar->addSpacing(12);
  auto* version = makeControl<QLabel>(body, 1072, QString("Software Version:"));
  toolbar->addWidget(version);
  // No pointer is kept: DoDataExchange reaches this field by its id 1023.
  auto* edit1023 = makeControl<QLineEdit>(body, 1023);
  edit1023->setReadOnly(true);
  edit1023->setMaximumWidth(90);
  keepTextWhole(edit1023);
  toolbar->addWidget(edit1023);
  // Slot 4 is the field bound to m_strSystemModel, not one of the header titles. OnInitDialog sets
  // the font on the whole array, so this slot must be filled too.
  m_editHeader[4] = makeControl<CEditEx>(body, 1024);
  m_editHeader[4]->setReadOnly(true);
  m_editHeader[4]->setMaximumWidth(90);
  keepTextWhole(m_editHeader[4]);
  toolbar->addWidget(m_editHeader[4]);
  toolbar->addStretch(1);
  grid->addLayout(toolbar, 0, 0, 1, 2);

  // Group buttons down the left side.
  auto* groups = new QVBoxLayout;
  for (int id : kGroupButtons) {
    QToolButton* b = makeIconButton(body, id);
    connect(b, &QToolButton::clicked, this, [this, id] { OnCommand(id); });
    groups->addWidget(b);
  }
  groups->addStretch(1);
  grid->addLayout(groups, 1, 0, 3, 1);

  // The header titles share one place; a group shows one of them.
  auto* header = new QHBoxLayout;
  const int headerWidths[] = {106, 168, 157, 334};
  for (int i = 0; i < 4; ++i) {
    // Slots 0 to 3 get the ids 1025 to 1028, the same rule as in DoDataExchange. Slot 3 is thus
    // 1028, the one title shown at start-up.
    m_editHeader[i] = makeControl<CEditEx>(body, 1025 + i);
    m_editHeader[i]->setReadOnly(true);
    m_editHeader[i]->setMinimumWidth(headerWidths[i]);
    keepTextWhole(m_editHeader[i]);
    header->addWidget(m_editHeader[i]);
  }
  header->addStretch(1);
  grid->addLayout(header, 1, 1);

  // Sub-group buttons, navigation fields and commands.
  auto* top = new QHBoxLayout;
  // Makes the buttons of all groups side by side in one row. HideStartupControls hides the whole
  // set at first, so a button added to the table needs its id there as well.
  for (const ButtonDef& s : kTopRowButtons) {
    auto* b = makeControl<QPushButton>(body, s.id, QString::fromLatin1(s.text));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, id = s.id] { OnCommand(id); });
    top->addWidget(b);
  }
  auto* stationRadio = makeControl<QRadioButton>(body, 1912, QString("Station"));
  auto* extRadio = makeControl<QRadioButton>(body, 5215, QString("Ext"));
  auto* trunkRadio = makeControl<QRadioButton>(body, 5437, QString("Trunk"));
  // Station and Ext share a parent and exclude each other. Without this line Trunk would join
  // them, and choosing it would clear the other two, though it has a member of its own in
  // DoDataExchange.
  trunkRadio->setAutoExclusive(false);
  top->addWidget(stationRadio);
  top->addWidget(extRadio);
  top->addWidget(trunkRadio);
  const ButtonDef labels[] = {
      {1058, "Station"}, {1059, "Trunk"}, {5086, "Ext."}, {5084, "Bin"}, {5090, "Level"}};
  for (const ButtonDef& s : labels)
    top->addWidget(makeControl<QLabel>(body, s.id, QString(s.text)));
  // Going by DoDataExchange, the fields from left to right are station, trunk, bin, system bin,
  // level and extension; the ids do not follow that order.
  for (int id : {1969, 1971, 1972, 1973, 1970, 5436}) {
    auto* e = makeControl<QLineEdit>(body, id);
    e->setMaximumWidth(48);
    keepTextWhole(e);
    top->addWidget(e);
  }
  top->addWidget(makeControl<QCheckBox>(body, 1915, QString()));
  for (const ButtonDef& s : kCommandButtons) {
    auto* b = makeControl<QPushButton>(body, s.id, QString::fromLatin1(s.text));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, id = s.id] { OnCommand(id); });
    top->addWidget(b);
  }
  top->addStretch(1);
  grid->addLayout(top, 2, 1);

  // The work area: the picture until a group is opened; the group sheets go here. The dialog
  // grows to the sheet's largest page shown; a page larger than the screen scrolls.
  auto* work = makeControl<QFrame>(body, 5718);
  work->setFrameShape(QFrame::StyledPanel);
  auto* scroll = new ContentScrollArea(body);
  scroll->setObjectName(QStringLiteral("work area scroll"));
  scroll->setLeastSize(QSize(480, 300));
  // The frame goes into the scroll area and not straight into the grid, so a large page can scroll
  // while the toolbar and the status bar stay in place.
  scroll->setContents(work);
  grid->addWidget(scroll, 3, 1);
  // Column 1 and row 3 take the spare room, so enlarging the window enlarges the work area and
  // leaves the button rows at their size.
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(3, 1);

  m_wndStatusBar = new MainStatusBar(this);
  outer->addWidget(m_wndStatusBar);
  // Pane edges can move without a resize, when a long text in pane 1 needs room, and the progress
  // bar has to follow. The connection is made before the bar exists; layoutProgressBar returns
  // early until then.
  connect(m_wndStatusBar, &MainStatusBar::panesLaidOut, this,
          &CProgrammingMainDlg::layoutProgressBar);
  // A child of the dialog and not of the status bar, so layoutProgressBar has to work in the
  // dialog's coordinates.
  g_progress_bar_2 = new QProgressBar(this);
  setControlId(g_progress_bar_2, kStatusBarId);
  g_progress_bar_2->setTextVisible(false);
  g_progress_bar_2->setRange(0, 100);
  g_progress_bar_2->setValue(0);
  // The bar lies over pane 2 with two pixels above and below.
  m_wndStatusBar->setMinimumHeight(
      std::max(m_wndStatusBar->minimumHeight(), g_progress_bar_2->sizeHint().height() + 4));
}

// The one place where ids and members meet, for both directions of UpdateData. Each length check
// comes right after the transfer of the member it tests.
void CProgrammingMainDlg::DoDataExchange(DataExchange& dx) {
  DDX_Text(dx, 1023, m_strSoftwareVersion);
  DDV_MaxChars(dx, m_strSoftwareVersion, 20);
  DDX_Text(dx, 1024, m_strSystemModel);
  DDV_MaxChars(dx, m_strSystemModel, 10);
  DDX_Text(dx, 1971, m_nTrunk);
  DDX_Text(dx, 1973, m_nSystemBin);
  DDX_Text(dx, 1972, m_nBin);
  DDX_Text(dx, 5436, m_strExtension);
  DDV_MaxChars(dx, m_strExtension, 4);
  DDX_Text(dx, 1969, m_nStation);
  DDX_Text(dx, 1970, m_strLevel);
  // Station and Ext are two choices for one member, while Trunk below is a group of one; this
  // mirrors the exclusive setting made in CreateControls.
  DDX_Radio(dx, {1912, 5215}, m_nStationOrExt);
  DDX_Radio(dx, {5437}, m_nTrunkRadio);
  for (int i = 0; i < 4; ++i) {
    DDX_Text(dx, 1025 + i, m_strHeader[i]);
    DDV_MaxChars(dx, m_strHeader[i], 50);
  }
}

// Brings menu, icons, header and panes to the state without an open group. The order matters in
// two places: UpdateToolbarState comes after the icon loops, and UpdateData(false) after the
// members it shows are set.
bool CProgrammingMainDlg::OnInitDialog() {
  UpdateMenuOffline();
  qx::core::ReadSettings(secretStore());
  for (CEditEx* e : m_editHeader) e->SetFont(-18, 0, QStringLiteral("Gotthard"));

  const std::pair<int, int> images[] = {
      {ID_FILE_NEW, 135},    {ID_FILE_OPEN, 136},         {ID_FILE_SAVE, 655},
      {ID_HIDDEN_1144, 654}, {ID_CONNECTION_ONLINE, 140}, {ID_CONNECTION_REMOTE, 141},
      {ID_FILE_CLOSE, 645},  {ID_HIDDEN_1149, 651},       {ID_RECEIVE_ALL, 646},
      {ID_STOP, 650},        {ID_OPEN_MANUAL, 685}};
  // For the buttons in its own table UpdateToolbarState replaces these icons below: without a
  // session ID_FILE_NEW goes from 135 to 256. ID_HIDDEN_1149, ID_STOP and ID_OPEN_MANUAL are not
  // in that table and keep what they get here.
  for (auto [id, image] : images) setButtonIcon(id, image);
  // The group buttons get their final icon from UpdateToolbarState as well. The choice made here
  // lasts for the hidden buttons 1018 and 1019, and for 1000, which gets an icon in the inactive
  // case alone.
  if (g_session_control.active()) {
    const std::pair<int, int> active[] = {{ID_GROUP_STATIONS, 627},
                                          {ID_GROUP_DSS_CONSOLE, 628},
                                          {ID_GROUP_TRUNKS, 629},
                                          {ID_HIDDEN_1018, 634},
                                          {ID_GROUP_SYSTEM, 669},
                                          {ID_GROUP_TOLL_RESTRICTION, 632},
                                          {ID_GROUP_EXT_NUMBERING, 630},
                                          {ID_GROUP_PORTS, 633},
                                          {ID_GROUP_SYSTEM_SPEED_DIAL, 631},
                                          {ID_HIDDEN_1019, 170},
                                          {ID_GROUP_VOICE_MAIL, 656}};
    for (auto [id, image] : active) setButtonIcon(id, image);
  } else {
    const std::pair<int, int> inactive[] = {{ID_HIDDEN_1000, 132},
                                            {ID_GROUP_STATIONS, 641},
                                            {ID_GROUP_DSS_CONSOLE, 642},
                                            {ID_GROUP_TRUNKS, 635},
                                            {ID_HIDDEN_1018, 637},
                                            {ID_GROUP_SYSTEM, 668},
                                            {ID_GROUP_TOLL_RESTRICTION, 636},
                                            {ID_GROUP_EXT_NUMBERING, 639},
                                            {ID_GROUP_PORTS, 640},
                                            {ID_GROUP_SYSTEM_SPEED_DIAL, 644},
                                            {ID_HIDDEN_1019, 657},
                                            {ID_GROUP_VOICE_MAIL, 658}};
    for (auto [id, image] : inactive) setButtonIcon(id, image);
  }

  g_no_group_shown = 1;
  // Only the member changes here; the text appears in field 1028 with UpdateData(false) at the
  // end.
  m_strHeader[3] = titleNoSession();
  HideStartupControls();
  const std::pair<int, int> navigation[] = {
      {ID_NAV_FIRST, 260}, {ID_NAV_NEXT, 262}, {ID_NAV_PREV, 263}, {ID_NAV_GOTO, 261}};
  for (auto [id, image] : navigation) {
    setButtonIcon(id, image);
    if (QAbstractButton* b = button(id)) b->setEnabled(false);
  }
  // Has to follow the loops above, or their icons would cover the ones that match the session.
  UpdateToolbarState();

  // Gives the outer width, frame included, because the pane edges are worked out from that.
  // resizeEvent repeats it for later sizes.
  m_wndStatusBar->setPanes(frameGeometry().width());
  setPaneText(0, QStringLiteral("No Mode Selected"));
  setPaneText(1, QString());
  // Pane 2 has to stay empty: MainStatusBar lends its room to a long text in pane 1 only while it
  // holds no text.
  setPaneText(2, QString());
  setPaneText(3, QStringLiteral("No Data File"));
  layoutProgressBar();

  UpdateData(false);
  update();
  return true;
}

// Hides the version fields, three of the header titles and all of the top row, leaving field 1028
// with the program title. A control added to the top row in CreateControls must be listed here
// too, or it shows before a group is open.
void CProgrammingMainDlg::HideStartupControls() {
  for (int id : std::initializer_list<int>{ID_PORTS_INIT,
                                           ID_PORTS_AUTO_ID,
                                           ID_TOLL_INITIALIZE,
                                           ID_VOICE_MAIL_SYSTEM,
                                           ID_VOICE_MAIL_OPTIONS,
                                           ID_VOICE_MAIL_MASTER,
                                           ID_VOICE_MAIL_ROUTING,
                                           ID_VOICE_MAIL_ANSWER,
                                           ID_VOICE_MAIL_ACTION,
                                           1023,
                                           1024,
                                           1072,
                                           1025,
                                           1026,
                                           1027,
                                           ID_DSS_CONSOLE_1,
                                           ID_DSS_CONSOLE_2,
                                           ID_DSS_CONSOLE_3,
                                           ID_DSS_CONSOLE_4,
                                           ID_EXT_NUMBERING_SYSTEM,
                                           ID_EXT_NUMBERING_STATIONS,
                                           ID_EXT_NUMBERING_TRUNKS,
                                           ID_EXT_NUMBERING_SBCS,
                                           ID_SYSTEM_CALLER_ID,
                                           ID_SYSTEM_DID,
                                           ID_SYSTEM_SLOTS,
                                           ID_SYSTEM_TIMERS,
                                           ID_SYSTEM_OPTIONS,
                                           ID_SYSTEM_COS,
                                           ID_SYSTEM_SPEED_DIAL,
                                           ID_SYSTEM_ACCOUNTS,
                                           ID_SYSTEM_GROUPS,
                                           1059,
                                           1972,
                                           1973,
                                           1058,
                                           5086,
                                           ID_SEND,
                                           ID_SWAP,
                                           ID_UNDO,
                                           ID_DEFAULT,
                                           ID_COPY,
                                           ID_NAV_GOTO,
                                           ID_NAV_PREV,
                                           ID_NAV_NEXT,
                                           ID_NAV_FIRST,
                                           ID_SORT,
                                           1915,
                                           1970,
                                           1912,
                                           5215,
                                           1969,
                                           5437,
                                           1971,
                                           5436,
                                           ID_EXT_DUPLICATE_CHECK,
                                           5084,
                                           5090}) {
    ShowControl(id, false);
  }
  ShowControl(1028, true);
}

// An id without a control is passed over, so the caller need not know whether it was made.
void CProgrammingMainDlg::ShowControl(int id, bool show) {
  if (QWidget* w = GetDlgItem(id)) w->setVisible(show);
}

// Finds any kind of button by id, tool buttons and push buttons alike. It gives null when there is
// none, and callers test for that.
QAbstractButton* CProgrammingMainDlg::button(int id) const {
  return findControl<QAbstractButton>(this, id);
}

// Gives the icon number last set through setButtonIcon, or 0 if none was set for this id.
int CProgrammingMainDlg::buttonIcon(int id) const { return m_buttonIcons.value(id, 0); }

// The number is noted after the button has been found, so the map holds no entry for a button that
// does not exist. An icon set directly on the button would bypass the map and make buttonIcon(id)
// report the old one.
void CProgrammingMainDlg::setButtonIcon(int id, int iconId) {
  QAbstractButton* b = button(id);
  if (b == nullptr) return;
  b->setIcon(qx::gui::buttonIcon(iconId));
  m_buttonIcons.insert(id, iconId);
}

// The status bar is made in CreateControls. A text set earlier, for instance by an extension run
// from the constructor, is dropped and not kept for later.
void CProgrammingMainDlg::setPaneText(int pane, const QString& text) {
  if (m_wndStatusBar != nullptr) m_wndStatusBar->setPaneText(pane, text);
}

QString CProgrammingMainDlg::paneText(int pane) const {
  return m_wndStatusBar != nullptr ? m_wndStatusBar->paneText(pane) : QString();
}

// Runs on panesLaidOut, on a resize and at the end of OnInitDialog. The guard also covers the
// status bar pointer: a progress bar inside this dialog was made after the status bar.
void CProgrammingMainDlg::layoutProgressBar() {
  if (g_progress_bar_2 == nullptr || !isAncestorOf(g_progress_bar_2)) return;
  // Over pane 2, from a third to two thirds of the client width; when a long text of pane 1
  // took pane 2's room, over what is left of pane 2.
  const int w = width();
  const QRect bar = m_wndStatusBar->geometry();
  // With a client width of 1000 the bar runs from 340 to 670.
  int left = static_cast<int>(w * 0.34);
  int right = static_cast<int>(w * 0.67);
  const auto edges = m_wndStatusBar->paneEdges();
  // An edge beyond the plain share means that pane 1 has grown. The pane edges count from the
  // status bar's left, so its position is added. With that position at 0, edges at 400 and 670 and
  // a width of 1000, the bar shrinks from 340-670 to 400-670.
  if (edges[1] > statusPaneEdges(frameGeometry().width())[1]) {
    left = std::max(left, bar.left() + edges[1]);
    right = std::max(right, bar.left() + edges[2]);
  }
  g_progress_bar_2->setGeometry(left, bar.top() + 2, right - left, std::max(4, bar.height() - 4));
  // The two bars are siblings that overlap, so the progress bar has to be on top to be seen.
  g_progress_bar_2->raise();
}

void CProgrammingMainDlg::resizeEvent(QResizeEvent* event) {
  Dialog::resizeEvent(event);
  // A resize can arrive before CreateControls has made the bar.
  if (m_wndStatusBar == nullptr) return;
  // MainStatusBar remembers the outer width it was last given and reuses it in its own
  // resizeEvent, so the new width has to be passed in from here.
  m_wndStatusBar->setPanes(frameGeometry().width());
  layoutProgressBar();
}

void CProgrammingMainDlg::closeEvent(QCloseEvent* event) {
  // The close box and Alt+F4 run File Exit, which ends the dialog itself when it may.
  event->ignore();
  // OnSysCommand turns this value into ID_APP_EXIT, so closing the window takes the same path as
  // the menu entry.
  OnSysCommand(0xF060);
}

// Both cases return without the base class, so Enter and Escape do just what OnOK and OnCancel
// decide. Other keys go on to Dialog.
void CProgrammingMainDlg::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      OnOK();
      return;
    case Qt::Key_Escape:
      OnCancel();
      return;
    default:
      Dialog::keyPressEvent(event);
  }
}

// The low four bits are masked off before comparing, so 0xF063 counts as 0xF060. IDM_ABOUTBOX must
// have those bits clear to be matched at all. Other ids are ignored.
void CProgrammingMainDlg::OnSysCommand(int id) {
  if ((id & 0xFFF0) == IDM_ABOUTBOX) {
    OnAppAbout();
  } else if ((id & 0xFFF0) == 0xF060) {
    OnCommand(ID_APP_EXIT);
  }
}

// Copies the members into the controls, so text typed but not yet taken over with UpdateData(true)
// is overwritten. The repaint is scheduled and does not happen inside this call.
void CProgrammingMainDlg::RefreshControls() {
  UpdateData(false);
  update();
}

}  // namespace qx::gui
