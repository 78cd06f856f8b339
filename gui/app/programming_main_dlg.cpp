#include "gui/app/programming_main_dlg.h"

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

#include "core/app/session_state.h"
#include "core/app/settings_state.h"
#include "gui/app/button_icons.h"
#include "gui/app/main_status_bar.h"
#include "gui/dialogs/common/edit_ex.h"
#include "gui/framework/content_scroll_area.h"
#include "gui/framework/property_sheet.h"
#include "gui/framework/text_fit.h"

namespace qx::gui {

QString titleNoSession() { return QStringLiteral("QX-Zadizi System Administrator"); }
QString titleOffline() { return QStringLiteral("QX-Zadizi System Administrator - Offline"); }
QString titleOnline() { return QStringLiteral("QX-Zadizi System Administrator - Online"); }
QString titleRemote() {
  return QStringLiteral("QX-Zadizi System Administrator - Remote Connection");
}

namespace {

std::vector<ShellExtension>& extensions() {
  static std::vector<ShellExtension> list;
  return list;
}

struct ButtonDef {
  int id;
  const char* text;
};

// The workspace's top row in the order it stands; the groups show what they need.
constexpr ButtonDef kTopRowButtons[] = {
    {1064, "Options"}, {1145, "COS"},       {1146, "&Spd Dial"}, {1147, "Accounts"},
    {1148, "Groups"},  {1065, "Slots"},     {1067, "Timers"},    {1066, "Caller ID"},
    {1073, "DID"},     {1068, "System"},    {1152, "Stations"},  {1069, "Trunks"},
    {1153, "SBCs"},    {1070, "DSS 1"},     {1154, "DSS 2"},     {1071, "DSS 3"},
    {1155, "DSS 4"},   {1077, "System"},    {1074, "Options"},   {1157, "Master"},
    {1075, "Routing"}, {1158, "Answer"},    {1076, "Action"},    {1021, "Init"},
    {1029, "Auto-ID"}, {1017, "Initialize"}};

constexpr ButtonDef kCommandButtons[] = {{1432, "|<"},
                                         {1428, "<"},
                                         {1427, ">"},
                                         {1429, ">>"},
                                         {1009, "Cop&y"},
                                         {1010, "S&wap"},
                                         {1011, "&Default"},
                                         {1013, "Undo"},
                                         {1012, "Send"},
                                         {1916, "&Sort"},
                                         {1917, "&Ext. Duplicate Check"}};

// Toolbar buttons, then the ones nothing shows.
constexpr int kToolbarButtons[] = {1022, 1142, 1143, 32792, 32793, 32794, 1150};
constexpr int kHiddenButtons[] = {1144, 1149, 1151, 1156, 1159, 32773, 1000,
                                  1014, 1015, 1016, 1018, 1019, IDOK,  IDCANCEL};
constexpr int kGroupButtons[] = {1001, 1004, 1002, 1003, 1005, 1006, 1007, 1008, 1020};

constexpr const char* kToolTips[][2] = {{"1022", "New"},
                                        {"1142", "Open"},
                                        {"1143", "Save"},
                                        {"32792", "Local Connection"},
                                        {"32793", "Remote Connection"},
                                        {"32794", "Close"},
                                        {"1150", "Receive All"},
                                        {"1001", "System"},
                                        {"1004", "Ports"},
                                        {"1002", "Stations"},
                                        {"1003", "Trunks"},
                                        {"1005", "Extension Numbering"},
                                        {"1006", "Toll Restriction"},
                                        {"1007", "DSS Console"},
                                        {"1008", "System Speed Dial"},
                                        {"1020", "Voice Mail"}};

QToolButton* makeIconButton(QWidget* parent, int id) {
  auto* b = makeControl<QToolButton>(parent, id);
  b->setIconSize(QSize(32, 32));
  b->setAutoRaise(false);
  for (const auto& tip : kToolTips) {
    if (QString::number(id) == QLatin1String(tip[0])) b->setToolTip(QString::fromLatin1(tip[1]));
  }
  return b;
}

}  // namespace

ShellExtensionRegistration::ShellExtensionRegistration(ShellExtension extension) {
  extensions().push_back(extension);
}

void runShellExtensions(CProgrammingMainDlg& dlg, ShellServices& services) {
  for (ShellExtension e : extensions()) e(dlg, services);
}

CProgrammingMainDlg::CProgrammingMainDlg(QWidget* parent)
    : Dialog(909, parent), m_pages(PageList::MainDialog) {
  // It grows to the largest page shown and does not jump back with every smaller one.
  setWindowFit(WindowFit::NeverShrink);
  setWindowTitle(titleNoSession());
  setWindowIcon(qx::gui::buttonIcon(128));
  g_exit_confirmed = 0;
  runShellExtensions(*this, m_services);
}

CProgrammingMainDlg::~CProgrammingMainDlg() {
  // The sheets borrow the pages: they go first, while every page still exists.
  if (m_services.destroyGroupSheets) m_services.destroyGroupSheets();
  qDeleteAll(findChildren<PropertySheet*>(QString(), Qt::FindDirectChildrenOnly));
  if (g_progress_bar_2 != nullptr && isAncestorOf(g_progress_bar_2)) g_progress_bar_2 = nullptr;
}

void CProgrammingMainDlg::buildMenu() {
  m_menuBar = new QMenuBar(this);
  auto add = [this](QMenu* menu, int id, const char* text) {
    QAction* a = menu->addAction(QString::fromLatin1(text));
    a->setObjectName(QString::number(id));
    connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    m_menuItems.insert(id, a);
  };
  QMenu* file = m_menuBar->addMenu("&File");
  add(file, 1022, "&New...");
  add(file, 1142, "&Open...");
  add(file, 32794, "&Close");
  add(file, 1143, "&Save");
  add(file, 1159, "Save &As...");
  file->addSeparator();
  add(file, 32804, "Import...");
  add(file, 32784, "Properties");
  file->addSeparator();
  add(file, 32773, "E&xit");
  QMenu* programming = m_menuBar->addMenu("&Programming");
  add(programming, 1001, "S&ystem");
  add(programming, 1004, "&Ports");
  add(programming, 1002, "&Stations");
  add(programming, 1003, "&Trunks");
  add(programming, 1005, "Extension &Numbering");
  add(programming, 1006, "Toll &Restriction");
  add(programming, 1007, "&DSS Console");
  add(programming, 1008, "System S&peed Dial");
  add(programming, 1020, "Voice Mail");
  QMenu* tools = m_menuBar->addMenu("&Tools");
  add(tools, 32819, "&Initialize Toll Restriction...");
  QMenu* utilities = tools->addMenu("Online &Utilities");
  add(utilities, 32796, "PC Card Load/Save...");
  add(utilities, 32801, "Reset Station Port...");
  add(utilities, 32813, "Initialize CID Log");
  add(utilities, 32812, "Reset System");
  add(utilities, 32814, "Initialize System");
  tools->addSeparator();
  add(tools, 32815, "&Options...");
  QMenu* connection = m_menuBar->addMenu("&Connection");
  add(connection, 32792, "&Online...");
  add(connection, 32793, "&Remote...");
  add(connection, 32821, "&Break...");
  QMenu* help = m_menuBar->addMenu("&Help");
  add(help, 32788, "&Search For Program Number...");
  add(help, 32789, "&About");
}

void CProgrammingMainDlg::CreateControls() {
  buildMenu();
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->setMenuBar(m_menuBar);

  auto* body = new QWidget(this);
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(6, 6, 6, 6);
  outer->addWidget(body, 1);

  // Toolbar along the top.
  auto* toolbar = new QHBoxLayout;
  for (int id : kToolbarButtons) {
    QToolButton* b = makeIconButton(body, id);
    connect(b, &QToolButton::clicked, this, [this, id] { OnCommand(id); });
    toolbar->addWidget(b);
  }
  for (int id : kHiddenButtons) {
    QPushButton* b = makeControl<QPushButton>(body, id, QString());
    b->setAutoDefault(false);
    b->hide();
    connect(b, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
  }
  toolbar->addSpacing(12);
  auto* version = makeControl<QLabel>(body, 1072, QString("Software Version:"));
  toolbar->addWidget(version);
  auto* edit1023 = makeControl<QLineEdit>(body, 1023);
  edit1023->setReadOnly(true);
  edit1023->setMaximumWidth(90);
  keepTextWhole(edit1023);
  toolbar->addWidget(edit1023);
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
  for (const ButtonDef& s : kTopRowButtons) {
    auto* b = makeControl<QPushButton>(body, s.id, QString::fromLatin1(s.text));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, id = s.id] { OnCommand(id); });
    top->addWidget(b);
  }
  auto* stationRadio = makeControl<QRadioButton>(body, 1912, QString("Station"));
  auto* extRadio = makeControl<QRadioButton>(body, 5215, QString("Ext"));
  auto* trunkRadio = makeControl<QRadioButton>(body, 5437, QString("Trunk"));
  trunkRadio->setAutoExclusive(false);
  top->addWidget(stationRadio);
  top->addWidget(extRadio);
  top->addWidget(trunkRadio);
  const ButtonDef labels[] = {
      {1058, "Station"}, {1059, "Trunk"}, {5086, "Ext."}, {5084, "Bin"}, {5090, "Level"}};
  for (const ButtonDef& s : labels)
    top->addWidget(makeControl<QLabel>(body, s.id, QString(s.text)));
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
  scroll->setContents(work);
  grid->addWidget(scroll, 3, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(3, 1);

  m_wndStatusBar = new MainStatusBar(this);
  outer->addWidget(m_wndStatusBar);
  g_progress_bar_2 = new QProgressBar(this);
  setControlId(g_progress_bar_2, kStatusBarId);
  g_progress_bar_2->setTextVisible(false);
  g_progress_bar_2->setRange(0, 100);
  g_progress_bar_2->setValue(0);
  // The bar lies over pane 2 with two pixels above and below.
  m_wndStatusBar->setMinimumHeight(
      std::max(m_wndStatusBar->minimumHeight(), g_progress_bar_2->sizeHint().height() + 4));
}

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
  DDX_Radio(dx, {1912, 5215}, m_nStationOrExt);
  DDX_Radio(dx, {5437}, m_nTrunkRadio);
  for (int i = 0; i < 4; ++i) {
    DDX_Text(dx, 1025 + i, m_strHeader[i]);
    DDV_MaxChars(dx, m_strHeader[i], 50);
  }
}

bool CProgrammingMainDlg::OnInitDialog() {
  UpdateMenuOffline();
  qx::core::ReadSettings(secretStore());
  for (CEditEx* e : m_editHeader) e->SetFont(-18, 0, QStringLiteral("Gotthard"));

  const std::pair<int, int> images[] = {{1022, 135},  {1142, 136},  {1143, 655},  {1144, 654},
                                        {32792, 140}, {32793, 141}, {32794, 645}, {1149, 651},
                                        {1150, 646},  {1151, 650},  {1156, 685}};
  for (auto [id, image] : images) setButtonIcon(id, image);
  if (g_session_active == 1) {
    const std::pair<int, int> active[] = {{1002, 627}, {1007, 628}, {1003, 629}, {1018, 634},
                                          {1001, 669}, {1006, 632}, {1005, 630}, {1004, 633},
                                          {1008, 631}, {1019, 170}, {1020, 656}};
    for (auto [id, image] : active) setButtonIcon(id, image);
  } else {
    const std::pair<int, int> inactive[] = {{1000, 132}, {1002, 641}, {1007, 642}, {1003, 635},
                                            {1018, 637}, {1001, 668}, {1006, 636}, {1005, 639},
                                            {1004, 640}, {1008, 644}, {1019, 657}, {1020, 658}};
    for (auto [id, image] : inactive) setButtonIcon(id, image);
  }

  g_no_group_shown = 1;
  m_strHeader[3] = titleNoSession();
  HideStartupControls();
  const std::pair<int, int> navigation[] = {{1432, 260}, {1427, 262}, {1428, 263}, {1429, 261}};
  for (auto [id, image] : navigation) {
    setButtonIcon(id, image);
    if (QAbstractButton* b = button(id)) b->setEnabled(false);
  }
  UpdateToolbarState();

  m_wndStatusBar->setPanes(frameGeometry().width());
  setPaneText(0, QStringLiteral("No Mode Selected"));
  setPaneText(1, QString());
  setPaneText(2, QString());
  setPaneText(3, QStringLiteral("No Data File"));
  layoutProgressBar();

  UpdateData(false);
  update();
  return true;
}

void CProgrammingMainDlg::HideStartupControls() {
  for (int id :
       {1021, 1029, 1017, 1077, 1074, 1157, 1075, 1158, 1076, 1023, 1024, 1072, 1025, 1026, 1027,
        1070, 1154, 1071, 1155, 1068, 1152, 1069, 1153, 1066, 1073, 1065, 1067, 1064, 1145, 1146,
        1147, 1148, 1059, 1972, 1973, 1058, 5086, 1012, 1010, 1013, 1011, 1009, 1429, 1428, 1427,
        1432, 1916, 1915, 1970, 1912, 5215, 1969, 5437, 1971, 5436, 1917, 5084, 5090}) {
    ShowControl(id, false);
  }
  ShowControl(1028, true);
}

void CProgrammingMainDlg::ShowControl(int id, bool show) {
  if (QWidget* w = GetDlgItem(id)) w->setVisible(show);
}

QAbstractButton* CProgrammingMainDlg::button(int id) const {
  return findControl<QAbstractButton>(this, id);
}

int CProgrammingMainDlg::buttonIcon(int id) const { return m_buttonIcons.value(id, 0); }

void CProgrammingMainDlg::setButtonIcon(int id, int iconId) {
  QAbstractButton* b = button(id);
  if (b == nullptr) return;
  b->setIcon(qx::gui::buttonIcon(iconId));
  m_buttonIcons.insert(id, iconId);
}

void CProgrammingMainDlg::setPaneText(int pane, const QString& text) {
  if (m_wndStatusBar != nullptr) m_wndStatusBar->setPaneText(pane, text);
}

QString CProgrammingMainDlg::paneText(int pane) const {
  return m_wndStatusBar != nullptr ? m_wndStatusBar->paneText(pane) : QString();
}

void CProgrammingMainDlg::layoutProgressBar() {
  if (g_progress_bar_2 == nullptr || !isAncestorOf(g_progress_bar_2)) return;
  // Over pane 2, from a third to two thirds of the client width.
  const int w = width();
  const QRect bar = m_wndStatusBar->geometry();
  const int left = static_cast<int>(w * 0.34);
  const int right = static_cast<int>(w * 0.67);
  g_progress_bar_2->setGeometry(left, bar.top() + 2, right - left, std::max(4, bar.height() - 4));
  g_progress_bar_2->raise();
}

void CProgrammingMainDlg::resizeEvent(QResizeEvent* event) {
  Dialog::resizeEvent(event);
  if (m_wndStatusBar == nullptr) return;
  m_wndStatusBar->setPanes(frameGeometry().width());
  layoutProgressBar();
}

void CProgrammingMainDlg::closeEvent(QCloseEvent* event) {
  // The close box and Alt+F4 run File Exit, which ends the dialog itself when it may.
  event->ignore();
  OnSysCommand(0xF060);
}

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

void CProgrammingMainDlg::OnSysCommand(int id) {
  if ((id & 0xFFF0) == IDM_ABOUTBOX) {
    OnAppAbout();
  } else if ((id & 0xFFF0) == 0xF060) {
    OnFileExit();
  }
}

void CProgrammingMainDlg::RefreshControls() {
  UpdateData(false);
  update();
}

}  // namespace qx::gui
