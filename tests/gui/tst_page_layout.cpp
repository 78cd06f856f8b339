// Every page and dialog as a user sees it on a 1280x1024 desktop: nothing squeezed below its
// minimum size, no text cut, the window grown to the page it shows, whole titles. The walk
// covers whatever pages are registered, through every group, sub-group and sheet of the table.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include "gui/dialogs/comm/comm_settings_dialog.h"
#include "gui/dialogs/comm/data_break_dialogs.h"
#include "gui/dialogs/comm/dial_dialogs.h"
#include "gui/dialogs/comm/event_log_viewer.h"
#include "gui/dialogs/comm/modem_dialogs.h"
#include "gui/dialogs/comm/reset_station_port_dialog.h"
#include "gui/dialogs/common/file_header_dialog.h"
#include "gui/dialogs/common/international_market_selection_dialog.h"
#include "gui/dialogs/common/select_system_type.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "gui/dialogs/copyswap/goto_dialogs.h"
#include "gui/dialogs/copyswap/keep_changes_dialog.h"
#include "gui/dialogs/copyswap/range_number_dialogs.h"
#include "gui/dialogs/copyswap/station_extension_dialog.h"
#include "gui/dialogs/copyswap/trunk_copy_dialog.h"
#include "gui/dialogs/online/connection_notice_dialog.h"
#include "gui/dialogs/online/database_name_dialog.h"
#include "gui/dialogs/online/password_dialog.h"
#include "gui/dialogs/online/program_selection_dialog.h"
#include "gui/dialogs/online/system_file_data_name_dialog.h"
#include "gui/framework/property_sheet.h"
#include "gui/framework/window_fit.h"
#include "gui/pages/extension/station_number_pages.h"
#include "gui/shell/main/about_dialog.h"
#include "gui/shell/main/program_search_dialog.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/workspace/group_table.h"
#include "gui/shell/workspace/workspace.h"
#include "tests/gui/support/layout_check.h"
#include "tests/gui/support/main_dialog_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::test::accessibleName;
using qx::test::clickControl;
using qx::test::layoutFaults;
using qx::test::MainDialogFixture;
using qx::test::pageLookFaults;
using qx::test::ScriptedUi;
using qx::test::settleLayouts;
using qx::test::titleFault;

namespace {

// Any value but MODEL_QX2000 reads as QX1000, so a third model would be reported under the wrong
// name in every fault.
QString modelName(int model) { return model == MODEL_QX2000 ? "QX2000" : "QX1000"; }

// A shown dialog's faults: its controls and its title.
QStringList dialogFaults(QDialog& d, const QString& owner) {
  d.show();
  // Sizes mean nothing before the first layout, so a dialog that never comes up gives this one
  // fault and is not measured.
  if (!QTest::qWaitForWindowExposed(&d)) return {owner + ": never shown"};
  settleLayouts();
  QStringList faults = layoutFaults(&d, owner);
  if (QString f = titleFault(&d, owner); !f.isEmpty()) faults << f;
  return faults;
}

// File New of a model and region, answering the two dialogs as a user does (and looking at them).
void fileNew(CProgrammingMainDlg& dlg, int model, int region, QStringList& faults) {
  ScriptedUi ui;
  // Cleared so that File New asks for the region again, even when an earlier data row in this
  // process has answered it. The first handler below counts on that dialog coming before the one
  // for the model.
  g_region_preference_set = 0;
  ui.onDialog([&](QDialog& d) {
    faults << dialogFaults(d, d.windowTitle());
    findControl<QRadioButton>(&d, region == REGION_LATIN_AMERICA ? 1203 : 1084)->setChecked(true);
    // A failed QVERIFY in a handler marks the test as failed but returns only from the handler;
    // OnCommand and the caller still go on.
    QVERIFY(clickControl(&d, IDOK));
  });
  ui.onDialog([&](QDialog& d) {
    faults << dialogFaults(d, d.windowTitle());
    // The model is chosen by the button that ends the dialog: control 4 for the QX2000, IDOK for
    // the QX1000.
    QVERIFY(clickControl(&d, model == MODEL_QX2000 ? 4 : IDOK));
  });
  dlg.OnCommand(1022);
  // Checks that both answers took effect, since a walk over the wrong model would report its
  // faults under the wrong name.
  QCOMPARE(g_system_model.load(), model);
}

// The class a page object of the shown sheet was registered under.
QString classOf(Workspace& ws, const PropertyPage* page) {
  // A reverse lookup: each registered class name is turned into the workspace's page object and
  // compared by address. The name found is thus the registered one, whatever the C++ type of the
  // page.
  for (const SheetDef& sheet : sheetTable()) {
    for (const PagePlacement& p : sheet.pages) {
      if (ws.findPage(p.className()) == page) return QString::fromStdString(p.className());
    }
  }
  return QStringLiteral("unregistered page");
}

// The work area shows the whole page unless the window already fills the screen that way.
QStringList workAreaFaults(const CProgrammingMainDlg& dlg, const QString& owner) {
  const auto* scroll = dlg.findChild<QScrollArea*>(QStringLiteral("work area scroll"));
  if (scroll == nullptr) return {owner + ": no scrolling work area"};
  const QWidget* contents = scroll->widget();
  // The larger of the two hints is taken for width and height separately: a hint of 900x500 and a
  // minimum of 950x450 give 950x500.
  const QSize want = contents->sizeHint().expandedTo(contents->minimumSizeHint());
  const QSize view = scroll->viewport()->size();
  const QRect screen = dlg.screen()->availableGeometry();
  const QRect outer = dlg.frameGeometry();
  QStringList faults;
  // Scrolling is a fault only while the window could still grow. With a 1280 px screen, a view of
  // 900 px and a page that wants 960, a window 1000 px wide is a fault and one 1280 px wide is
  // not.
  if (view.width() < want.width() && outer.width() < screen.width())
    faults << QStringLiteral("%1: the work area is %2 px wide, the page wants %3")
                  .arg(owner)
                  .arg(view.width())
                  .arg(want.width());
  // Height is judged apart from width, so a window at full height may scroll down the page and
  // still be at fault for being too narrow.
  if (view.height() < want.height() && outer.height() < screen.height())
    faults << QStringLiteral("%1: the work area is %2 px high, the page wants %3")
                  .arg(owner)
                  .arg(view.height())
                  .arg(want.height());
  // The frame geometry takes in the title bar and borders, so a window whose contents fit but
  // whose frame hangs over the edge is reported.
  if (!screen.contains(outer)) faults << owner + ": the window leaves the screen";
  return faults;
}

QStringList mainDialogFaults(CProgrammingMainDlg& dlg, const QString& owner) {
  // A command that switched pages may leave layout work pending; the checks below read geometry
  // and need it done first.
  settleLayouts();
  QStringList faults = layoutFaults(&dlg, owner);
  faults << workAreaFaults(dlg, owner);
  if (QString f = titleFault(&dlg, owner); !f.isEmpty()) faults << f;
  return faults;
}

// With QX_PAGE_PICTURES naming a folder, every page walked is saved there as a picture of the
// window, with the names a screen reader gives its fields beside it, for a person to look at.
void savePicture(CProgrammingMainDlg& dlg, const QWidget* page, const QString& owner) {
  const QString folder = qEnvironmentVariable("QX_PAGE_PICTURES");
  if (folder.isEmpty()) return;
  // Counts on through all data rows of the run, which keeps the file names unique and in the order
  // of the walk.
  static int n = 0;
  QString name = QString::fromLatin1(QTest::currentDataTag()) + QLatin1Char(' ') + owner;
  // Each run of other characters becomes one underscore, so the row "QX2000 U.S., larger font"
  // begins the name as "QX2000_U_S_larger_font".
  name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
  const QString base =
      QStringLiteral("%1/%2-%3").arg(folder).arg(++n, 3, 10, QLatin1Char('0')).arg(name);
  dlg.grab().save(base + QStringLiteral(".png"));
  QFile names(base + QStringLiteral(".txt"));
  // Nothing here is added to the faults: a folder that cannot be written to loses the pictures or
  // lists but does not fail the test.
  if (!names.open(QIODevice::WriteOnly | QIODevice::Text)) return;
  for (const QWidget* w : page->findChildren<QWidget*>()) {
    if (!w->isVisible() || qobject_cast<const QLabel*>(w) != nullptr) continue;
    // Of the visible widgets only line edits, combo boxes and buttons are listed; frames,
    // containers and the like are passed over.
    if (qobject_cast<const QLineEdit*>(w) == nullptr &&
        qobject_cast<const QComboBox*>(w) == nullptr &&
        qobject_cast<const QAbstractButton*>(w) == nullptr)
      continue;
    names.write(QStringLiteral("%1 %2: %3\n")
                    .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                         accessibleName(w))
                    .toUtf8());
  }
}

// Every fault on a line of its own (a failure message of its own would be cut short).
void failOn(QStringList faults) {
  // The list is a copy, so the caller's own stays as it was, and the count in the final message is
  // of distinct lines.
  faults.removeDuplicates();
  for (const QString& f : faults) qWarning("%s", qPrintable(f));
  // On failure this returns from failOn only. A test that has more steps after the call still runs
  // them.
  QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 layout faults").arg(faults.size())));
}

// Where a label draws its text, in its parent's coordinates.
QRect textRect(const QLabel* label) {
  const QSize size = label->fontMetrics().size(Qt::TextSingleLine, label->text());
  // The label's rectangle can be much wider than its text, so the text is placed inside it by the
  // label's alignment and then moved to the parent's coordinates. A right-aligned text 20 px wide
  // in a label 60 px wide at x 100 starts at x 140.
  return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size,
                             label->contentsRect())
      .translated(label->pos());
}

// The shown label of `text` that stands over `below` (their texts overlap across), nearest it.
const QLabel* headingOver(const QWidget* box, const QString& text, const QRect& below) {
  const QLabel* best = nullptr;
  for (const QLabel* label : box->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text() != text) continue;
    const QRect r = textRect(label);
    // Passes over a text that reaches below the top of `below`, or that lies wholly to its left or
    // right.
    if (r.bottom() > below.top() || r.right() < below.left() || r.left() > below.right()) continue;
    // The lowest candidate wins: with equal headings ending at y 20 and y 180 over a list at y
    // 200, the one at 180 is taken. Null comes back when none qualifies.
    if (best == nullptr || r.bottom() > textRect(best).bottom()) best = label;
  }
  return best;
}

// Handed to the page callback while that page is the active one. The walk moves on afterwards, so
// a callback must measure at once and not keep the window for later.
struct PageVisit {
  QString owner;      // "class (model, group)"
  QString className;  // as registered
  QWidget* window;
};

// Shows every group, sub-group and page of the shown model in turn: `group` once a group or
// sub-group is shown, `page` once each of its pages is.
void forEveryPage(CProgrammingMainDlg& dlg, int model,
                  const std::function<void(const QString&)>& group,
                  const std::function<void(const PageVisit&)>& page) {
  Workspace& ws = *Workspace::of(dlg);
  for (const GroupDef& g : groupTable()) {
    // The group has to be shown before its sub-group buttons are looked at or pressed, and the
    // sheet is asked for only after both commands.
    dlg.OnCommand(g.button);
    const QString where = modelName(model) + QLatin1String(", ") + QString(g.title);
    group(where);
    std::vector<int> subgroups = g.subgroupButtons;
    // A group without sub-groups gets a single 0, which sends no command, so that its own sheet
    // goes through the same loop once.
    if (subgroups.empty()) subgroups.push_back(0);
    for (int button : subgroups) {
      if (button != 0) {
        // A user cannot press a hidden button, so its pages are left out of the walk.
        if (dlg.GetDlgItem(button)->isHidden()) continue;
        dlg.OnCommand(button);
      }
      PropertySheet* sheet = ws.shownSheet();
      if (sheet == nullptr) continue;
      for (int i = 0; i < sheet->GetPageCount(); ++i) {
        // A page that refuses to be shown ends the whole walk here, but not the calling test,
        // which goes on with the faults gathered so far.
        QVERIFY2(sheet->SetActivePage(i), qPrintable(where));
        const QString className = classOf(ws, sheet->GetPage(i));
        page({className + QLatin1String(" (") + where + QLatin1Char(')'), className,
              sheet->GetPage(i)->window()});
      }
    }
  }
}

// Holds a way to make the dialog and not the dialog itself, so each is built only when its turn
// comes, after the test has set up the main dialog and a database.
struct SmallDialog {
  const char* name;
  std::function<std::unique_ptr<Dialog>()> make;
};

// Works for any Dialog class with a default constructor; one that needs arguments gets a lambda of
// its own in the list below.
template <class T>
SmallDialog small(const char* name) {
  return {name, [] { return std::make_unique<T>(); }};
}

// The list is kept by hand: unlike the pages, which come from the group table, a new dialog is
// looked at only once it is added here.
std::vector<SmallDialog> smallDialogs() {
  return {
      small<FileHeaderDialog>("FileHeaderDialog"),
      small<InternationalMarketSelectionDialog>("InternationalMarketSelectionDialog"),
      small<SelectSystemType>("SelectSystemType"),
      small<KeepChagesMadeDialog>("KeepChagesMadeDialog"),
      small<OnlineDisclaimerDialog>("OnlineDisclaimerDialog"),
      small<RemoteDisclaimerDialog>("RemoteDisclaimerDialog"),
      small<PasswordDialog>("PasswordDialog"),
      small<OnOpenFileOnlineDialog>("OnOpenFileOnlineDialog"),
      small<SystemFileUtilitiesDataNameDialog>("SystemFileUtilitiesDataNameDialog"),
      small<SaveLoadDatabaseName>("SaveLoadDatabaseName"),
      small<CommunicationSettingsDialog>("CommunicationSettingsDialog"),
      small<LocalConnectDialog>("LocalConnectDialog"),
      small<ModemSetupDialog>("ModemSetupDialog"),
      small<ModemDefaultDialog>("ModemDefaultDialog"),
      small<DownloadDataBreakDlg>("DownloadDataBreakDlg"),
      small<UploadDataBreakDlg>("UploadDataBreakDlg"),
      {"DialRemoteSystemStoredNumbers",
       [] {
         return std::make_unique<DialRemoteSystemStoredNumbers>(QStringLiteral("Ready"), QString());
       }},
      small<UtilityResetStationPort>("UtilityResetStationPort"),
      small<CommunicationEventViewer>("CommunicationEventViewer"),
      small<T1E1EventViewer>("T1E1EventViewer"),
      small<ExtensionCopyDialog>("ExtensionCopyDialog"),
      small<TrunkCopyDialog>("TrunkCopyDialog"),
      small<CopyExtDialog2>("CopyExtDialog2"),
      small<SwapExtDialog2>("SwapExtDialog2"),
      small<ExtensionEntryNumberDialog>("ExtensionEntryNumberDialog"),
      small<EntryNumberClass>("EntryNumberClass"),
      small<EntryDialogAccountCodesQX1000>("EntryDialogAccountCodesQX1000"),
      small<CopyExtDialog>("CopyExtDialog"),
      small<CopyClassOfServiceDialog>("CopyClassOfServiceDialog"),
      small<CopyTrunkDialog>("CopyTrunkDialog"),
      small<CopySpeedDialDialog>("CopySpeedDialDialog"),
      small<CopySpeedDialBlock>("CopySpeedDialBlock"),
      small<SwapExtDialog>("SwapExtDialog"),
      small<SwapCOSDialog>("SwapCOSDialog"),
      small<SwapTrunkDialog>("SwapTrunkDialog"),
      small<SwapSpeedDialDialog>("SwapSpeedDialDialog"),
      small<SwapSpeedDialBlock>("SwapSpeedDialBlock"),
      small<SwapSlotStationDataDialog>("SwapSlotStationDataDialog"),
      small<SwapSlotTrunkDataDialog>("SwapSlotTrunkDataDialog"),
      small<ProgramSearchDialog>("ProgramSearchDialog"),
      small<CAboutDlg>("CAboutDlg"),
  };
}

}  // namespace

// Each test that walks pages or dialogs gathers faults in one list and hands it to failOn near the
// end, so a single run tells them all and does not stop at the first.
class TestPageLayout : public QObject {
  Q_OBJECT
 private slots:
  void everyPageFits_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("region");
    QTest::addColumn<double>("fontScale");
    QTest::newRow("QX1000 U.S.") << MODEL_QX1000 << REGION_US << 1.0;
    QTest::newRow("QX2000 U.S.") << MODEL_QX2000 << REGION_US << 1.0;
    QTest::newRow("QX1000 Latin America") << MODEL_QX1000 << REGION_LATIN_AMERICA << 1.0;
    QTest::newRow("QX2000 Latin America") << MODEL_QX2000 << REGION_LATIN_AMERICA << 1.0;
    // A desktop with a larger font: the windows grow with it (and scroll where the screen ends).
    QTest::newRow("QX2000 U.S., larger font") << MODEL_QX2000 << REGION_US << 1.5;
  }
  void everyPageFits() {
    QFETCH(int, model);
    QFETCH(int, region);
    QFETCH(double, fontScale);
    const QFont desktopFont = QApplication::font();
    QFont font = desktopFont;
    // A desktop font of 10 points becomes 15 at a scale of 1.5. This needs a font given in points,
    // as pointSizeF() is -1 for one given in pixels.
    font.setPointSizeF(desktopFont.pointSizeF() * fontScale);
    QApplication::setFont(font);
    // Restores the font also when a QVERIFY returns early. Being declared before the fixture, it
    // runs after the main dialog is gone.
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(desktopFont); });
    // Built after the font is set, so that the dialog is laid out with the scaled font from the
    // start.
    MainDialogFixture f(0);
    CProgrammingMainDlg& dlg = *f.dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QStringList faults = mainDialogFaults(dlg, QStringLiteral("main dialog at start"));
    fileNew(dlg, model, region, faults);
    faults << mainDialogFaults(dlg, QStringLiteral("main dialog after File New"));

    int pagesSeen = 0;
    forEveryPage(
        dlg, model, [&](const QString& where) { faults << mainDialogFaults(dlg, where); },
        [&](const PageVisit& v) {
          faults << mainDialogFaults(dlg, v.owner);
          faults << pageLookFaults(v.window, v.owner);
          savePicture(dlg, v.window, v.owner);
          ++pagesSeen;
        });
    // A walk that met no page would find no faults either and would pass without this.
    QVERIFY(pagesSeen > 0);
    failOn(faults);
  }

  // The trunk access grids of both models: every list stands right under its column's value
  // heading, its trunk's number right under "Trunk", the first row right under the headings,
  // and each list is named by its trunk and its heading.
  void accessGridsStandUnderTheirHeadings_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << MODEL_QX1000;
    QTest::newRow("QX2000") << MODEL_QX2000;
  }
  void accessGridsStandUnderTheirHeadings() {
    QFETCH(int, model);
    MainDialogFixture f(0);
    CProgrammingMainDlg& dlg = *f.dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QStringList faults;
    fileNew(dlg, model, REGION_US, faults);
    const QStringList grids = {"ExtensionTrunkLineAccessPPage", "ExtensionTrunkRingAssignPPage",
                               "TrunkLineAccess", "VMailSystemTrunkLineAccessPPage"};
    QStringList seen;
    // Splits a list's name into trunk and heading: "Trunk 17, X" gives 17 and X, which the checks
    // below look for on screen.
    const QRegularExpression named(QStringLiteral("^Trunk (\\d+), (.+)$"));
    forEveryPage(
        dlg, model, [](const QString&) {},
        [&](const PageVisit& v) {
          if (!grids.contains(v.className)) return;
          seen << v.className;
          settleLayouts();
          int lists = 0;
          for (const QComboBox* list : v.window->findChildren<QComboBox*>()) {
            if (!list->isVisible()) continue;
            // Counted before the checks, so a list that fails one and is skipped still counts
            // towards the total.
            ++lists;
            const QString where = v.owner + QStringLiteral(": list ") + list->objectName();
            const QRegularExpressionMatch m = named.match(accessibleName(list));
            if (!m.hasMatch()) {
              faults << where + QStringLiteral(" is named \"%1\"").arg(accessibleName(list));
              continue;
            }
            const QWidget* box = list->parentWidget();
            // The number is found by its buddy link and not by its position, so a label that
            // merely stands beside the list does not pass for it.
            const QLabel* number = nullptr;
            for (const QLabel* label : box->findChildren<QLabel*>())
              if (label->buddy() == list) number = label;
            if (number == nullptr || number->text() != m.captured(1)) {
              faults << where + QStringLiteral(" is not labelled by its trunk's number");
              continue;
            }
            // The value heading is sought above the list, the "Trunk" heading above the drawn text
            // of the number, since they head different columns.
            const QLabel* valueHeading = headingOver(box, m.captured(2), list->geometry());
            const QLabel* trunkHeading =
                headingOver(box, QStringLiteral("Trunk"), textRect(number));
            if (valueHeading == nullptr || trunkHeading == nullptr) {
              faults << where + QStringLiteral(" stands under no heading");
              continue;
            }
            // Left edges are compared, from the heading's drawn text and not its label; 4 px apart
            // passes, 5 does not.
            if (std::abs(textRect(valueHeading).left() - list->geometry().left()) > 4)
              faults << where + QStringLiteral(" stands %1 px beside its heading")
                                    .arg(textRect(valueHeading).left() - list->geometry().left());
            // Here the right edges are compared, so numbers of one and two digits can line up
            // under the same heading.
            if (std::abs(textRect(trunkHeading).right() - textRect(number).right()) > 2)
              faults << where + QStringLiteral(": its number stands %1 px beside \"Trunk\"")
                                    .arg(textRect(trunkHeading).right() - textRect(number).right());
            // Only the first row of each block of 16 must be close to the heading: trunks 1, 17,
            // 33 and 49 leave no remainder, while 18 leaves 1 and is not measured.
            if ((m.captured(1).toInt() - 1) % 16 == 0 &&
                list->geometry().top() - textRect(valueHeading).bottom() > 8)
              faults << where + QStringLiteral(" stands %1 px below its heading")
                                    .arg(list->geometry().top() - textRect(valueHeading).bottom());
          }
          if (lists != (model == MODEL_QX2000 ? 64 : 6))
            faults << v.owner + QStringLiteral(": %1 lists shown").arg(lists);
        });
    // Catches a grid page that was never reached or was walked twice, either of which the loop
    // above would not notice.
    QCOMPARE(seen.size(), grids.size());
    failOn(faults);
  }

  // The station page of a QX2000 on a 1280x1024 desktop: all 48 numbers on screen at once,
  // whole, and editable.
  void stationNumbersReadableAndEditable() {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The available size leaves out panels and taskbars, so a 1280x1024 screen with a panel is
    // skipped as well.
    if (screen.width() < 1280 || screen.height() < 1024) QSKIP("needs a 1280x1024 desktop");
    MainDialogFixture f(0);
    CProgrammingMainDlg& dlg = *f.dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QStringList faults;
    fileNew(dlg, MODEL_QX2000, REGION_US, faults);
    dlg.OnCommand(1005);
    dlg.OnCommand(1152);
    settleLayouts();
    // The two commands must have led to this very page; the cast gives null for any other.
    auto* page = dynamic_cast<ExtensionPortAssignmentsPPage1*>(Workspace::of(dlg)->activePage());
    QVERIFY(page != nullptr);
    const auto* scroll = dlg.findChild<QScrollArea*>(QStringLiteral("work area scroll"));
    const QRect view = scroll->viewport()->rect();
    QVERIFY(QRect(QPoint(), QGuiApplication::primaryScreen()->availableGeometry().size())
                .contains(dlg.frameGeometry()));
    for (int row = 1; row <= 48; ++row) {
      auto* edit = page->control<QLineEdit>(extStationNumberEditId(row));
      QVERIFY(edit != nullptr);
      // Mapped into the viewport's coordinates, the same as `view`, so that a field scrolled even
      // partly out of sight fails.
      const QRect shown(edit->mapTo(scroll->viewport(), QPoint()), edit->size());
      QVERIFY2(view.contains(shown), qPrintable(QStringLiteral("station %1 off view").arg(row)));
      QVERIFY(edit->isEnabled() && !edit->isReadOnly());
      // The default numbers run on from 300: row 1 shows 300 and row 48 shows 347.
      QCOMPARE(edit->text(), QString::number(299 + row));
    }
    faults << mainDialogFaults(dlg, QStringLiteral("ExtensionPortAssignmentsPPage1"));
    failOn(faults);
    auto* last = page->control<QLineEdit>(extStationNumberEditId(48));
    last->setFocus();
    // The typed keys replace a selection; without it they would go in beside the 347 already
    // there.
    last->selectAll();
    QTest::keyClicks(last, QStringLiteral("399"));
    QCOMPARE(last->text(), QString("399"));
  }

  void smallDialogsShowEverything() {
    MainDialogFixture f(0);
    CProgrammingMainDlg& dlg = *f.dlg;
    dlg.show();
    QStringList faults;
    fileNew(dlg, MODEL_QX2000, REGION_US, faults);
    ScriptedUi ui;
    // Covers message boxes that come up while the dialogs are made and shown, as no handler here
    // answers them.
    ui.answerOkBoxes();
    for (const SmallDialog& s : smallDialogs()) {
      std::unique_ptr<Dialog> d = s.make();
      d->Create();
      faults << dialogFaults(*d, QString::fromLatin1(s.name));
      d->hide();
    }
    // Must be set before the command below, because the options sheet is opened and looked at
    // inside that call.
    ui.onDialog([&](QDialog& d) {
      // The cast is unchecked: the handler relies on command 32815 opening a PropertySheet and
      // nothing else before it.
      auto& sheet = static_cast<PropertySheet&>(d);
      for (int i = 0; i < sheet.GetPageCount(); ++i) {
        QVERIFY(sheet.SetActivePage(i));
        faults << dialogFaults(
            d, QStringLiteral("Application Options, ") + sheet.GetPage(i)->caption());
      }
      // Ends the sheet, which lets the OnCommand call return.
      sheet.pressCancel();
    });
    dlg.OnCommand(32815);
    failOn(faults);
  }

  // A short message under the program's long caption: the box widens for its title.
  void messageBoxesKeepTheirTitle() {
    QMessageBox box;
    box.setWindowTitle(applicationCaption());
    box.setText(QStringLiteral("Invalid entry."));
    box.setIcon(QMessageBox::Warning);
    box.addButton(QMessageBox::Ok);
    // Comes after the title is set, since that is what the width is reckoned from, and before the
    // box is shown and measured.
    makeRoomForTitle(box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    settleLayouts();
    const QString fault = titleFault(&box, QStringLiteral("message box"));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }
};

// The widget tests run offscreen; this one on a screen of the size a user has.
int main(int argc, char** argv) {
  // Declared before the application and so removed after it, which keeps the screen file there for
  // as long as the platform plugin may want it.
  QTemporaryDir dir;
  // Only the plain value is replaced; a real desktop, or an offscreen setting with options of its
  // own, is left as it is.
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    const QString path = dir.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
      file.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1280,
                   "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
      file.close();
      // The platform is chosen when QApplication is constructed, so the variable must be set, and
      // the file closed, before that.
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    }
  }
  // QTEST_MAIN would construct the application first thing and leave no place for the screen
  // setup, so its steps are written out here.
  QApplication app(argc, argv);
  TestPageLayout test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "tst_page_layout.moc"
