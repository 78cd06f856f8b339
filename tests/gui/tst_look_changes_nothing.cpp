// Looking changes nothing: a data file with values other than the factory's in every page family
// is opened through File Open, every page of every group, sub-group and tab is shown and every
// field of it clicked into and left without a key pressed, and Save As must write the very same
// lines, with no box, no flag raised, no control the data exchange looks for in vain and no page
// that would not be left. The one box looking brings is the report of a number the file itself
// holds in two cells of the QX1000's station table, as Digital and Analog Ports are left. A
// failure names each changed line, what it holds and the page (and field) that changed it.
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_session.h"
#include "core/datafile/layout_engine.h"
#include "core/rules/ports/slot_duplicates.h"
#include "gui/framework/property_sheet.h"
#include "gui/framework/ui_seam.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/workspace/group_table.h"
#include "gui/shell/workspace/workspace.h"
#include "gui/shell/workspace/workspace_state.h"
#include "tests/gui/support/changed_data_file.h"
#include "tests/gui/support/exchange_warnings.h"
#include "tests/gui/support/field_table_values.h"
#include "tests/gui/support/main_dialog_fixture.h"

using namespace qx::gui;
using qx::core::SystemDatabase;

Q_DECLARE_METATYPE(qx::test::FieldValues)

namespace {

QString modelName(int model) { return model == MODEL_QX2000 ? "QX2000" : "QX1000"; }

QStringList fileLines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
}

// The lines Save As would write of a database as it stands (a copy: the writer's resets must
// not touch the tables under the pages).
QStringList databaseLines(const SystemDatabase& db) {
  auto copy = std::make_unique<SystemDatabase>(db);
  std::string out;
  qx::datafile::Fault fault;
  if (!qx::datafile::dataFileBytes(*copy, qx::datafile::currentFileSession(), "FILE", out, fault))
    return {QStringLiteral("(unwritable: line %1, %2)")
                .arg(fault.line)
                .arg(QString::fromStdString(fault.reason))};
  return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()))
      .split(QStringLiteral("\r\n"));
}

// Answers every box and dialog as a cautious user would (OK, No, Cancel) and records it with the
// page shown at the time; the file dialogs the test itself opens are answered with their path.
class Recorder : public UiAnswerer {
 public:
  Recorder() : m_previous(installedUiAnswerer()) { installUiAnswerer(this); }
  ~Recorder() override { installUiAnswerer(m_previous); }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // A box the file's own data brings: its text, once, as the page of class `leaving` is left.
  struct Expected {
    QString leaving;
    QString text;
  };

  QString where;             // the page or command under way
  QString fileToChoose;      // the next file dialog's answer
  QStringList faults;        // every fault of the run, in the order met
  QList<Expected> expected;  // the boxes still to come

  int message(const MessageRequest& request) override {
    for (qsizetype i = 0; i < expected.size(); ++i) {
      const Expected& e = expected[i];
      if (where.contains(QStringLiteral(", leaving ")) &&
          where.endsWith(QStringLiteral("(%1)").arg(e.leaving)) && request.text == e.text) {
        expected.removeAt(i);
        return IDOK;
      }
    }
    faults << QStringLiteral("%1: a box came up: \"%2\"").arg(where, request.text);
    switch (request.buttons()) {
      case MB_OK:
        return IDOK;
      case MB_YESNO:
        return IDNO;
      default:
        return IDCANCEL;
    }
  }
  int dialog(QDialog& dialog) override {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !fileToChoose.isEmpty()) {
      files->selectFile(fileToChoose);
      fileToChoose.clear();
      static_cast<QDialog*>(files)->accept();
      return dialog.result();
    }
    faults << QStringLiteral("%1: a dialog came up: \"%2\"").arg(where, dialog.windowTitle());
    dialog.reject();
    return dialog.result();
  }

 private:
  UiAnswerer* m_previous;
};

struct FlagMember {
  const char* name;
  const qx::core::Flag* first;
  std::size_t count;
};
template <class T>
FlagMember flagMember(const char* name, const T& member) {
  return {name, reinterpret_cast<const qx::core::Flag*>(&member),
          sizeof(T) / sizeof(qx::core::Flag)};
}

// A flag's name and place among g_change_flags, for the messages.
QString flagName(const qx::core::Flag* flag) {
#define QX_MEMBER(m) flagMember(#m, g_change_flags.m)
  const FlagMember members[] = {
      QX_MEMBER(g_page_modified),
      QX_MEMBER(g_station_modified),
      QX_MEMBER(g_trunk_modified),
      QX_MEMBER(g_toll_level_modified),
      QX_MEMBER(g_mailbox_modified),
      QX_MEMBER(g_speed_dial_block_modified),
      QX_MEMBER(g_station_program_modified),
      QX_MEMBER(g_trunk_program_modified),
      QX_MEMBER(g_toll_table_modified),
      QX_MEMBER(g_vm_setup_modified),
      QX_MEMBER(g_vm_port_options_modified),
      QX_MEMBER(g_vm_trunk_line_access_modified),
      QX_MEMBER(g_vm_options_modified),
      QX_MEMBER(g_vm_master_mailbox_modified),
      QX_MEMBER(g_vm_routing_mailbox_modified),
      QX_MEMBER(g_vm_answer_schedule_modified),
      QX_MEMBER(g_vm_dial_action_modified),
      QX_MEMBER(g_program_changed),
      QX_MEMBER(g_station_changed),
      QX_MEMBER(g_trunk_changed),
      QX_MEMBER(g_toll_level_changed),
      QX_MEMBER(g_mailbox_changed),
      QX_MEMBER(g_slot_station_modified),
      QX_MEMBER(g_slot_trunk_modified),
      QX_MEMBER(g_slot_t1e1_modified),
      QX_MEMBER(g_ring_tones_modified),
      QX_MEMBER(g_ring_sets_modified),
      QX_MEMBER(g_passwords_modified),
      QX_MEMBER(g_current_item_modified),
      QX_MEMBER(g_file_data_unsent),
      QX_MEMBER(g_program_received),
      QX_MEMBER(g_station_received),
      QX_MEMBER(g_trunk_received),
      QX_MEMBER(g_toll_level_received),
      QX_MEMBER(g_import_selected),
  };
#undef QX_MEMBER
  for (const FlagMember& m : members) {
    if (flag >= m.first && flag < m.first + m.count)
      return m.count == 1 ? QString::fromLatin1(m.name)
                          : QStringLiteral("%1 cell %2").arg(m.name).arg(flag - m.first);
  }
  return QStringLiteral("a flag");
}

// The database as it stood after a step of the walk, kept only where the step changed it.
struct Stage {
  QString where;
  QStringList lines;
};

// Where a page of the shown sheet is registered, for the messages.
QString pageName(Workspace& ws, const PropertyPage* page, const QString& place) {
  for (const SheetDef& sheet : sheetTable()) {
    for (const PagePlacement& p : sheet.pages) {
      if (ws.findPage(p.className()) == page)
        return QStringLiteral("%1 > %2 (%3)")
            .arg(place, page->caption(), QString::fromStdString(p.className()));
    }
  }
  return place + QStringLiteral(" > unregistered page");
}

// Which line of the file holds what: the layout's name of the value and its repetition.
QStringList lineMeanings() {
  QStringList out;
  for (const qx::datafile::Step& step : qx::datafile::dataFileLayout()) {
    if (step.block == nullptr) continue;
    for (int rep = 0; rep < step.block->repeat; ++rep) {
      for (const qx::datafile::Field& f : step.block->fields) {
        for (int i = 0; i < f.count; ++i) {
          QString name = QString::fromLatin1(f.what);
          if (step.block->repeat > 1) name += QStringLiteral(" #%1").arg(rep);
          if (f.count > 1) name += QStringLiteral(" [%1]").arg(i);
          out << name;
        }
      }
    }
  }
  return out;
}

class Walk {
 public:
  Walk(CProgrammingMainDlg& dlg, Recorder& ui)
      : faults(ui.faults), m_dlg(dlg), m_ws(*Workspace::of(dlg)), m_ui(ui) {}

  // Every page of every group, sub-group and tab, as the buttons and tab clicks show them.
  void showEveryPage() {
    for (const GroupDef& group : groupTable()) {
      const QString title = QString::fromLatin1(group.title);
      m_ui.where = title;
      m_dlg.OnCommand(group.button);
      std::vector<int> subgroups = group.subgroupButtons;
      if (subgroups.empty()) subgroups.push_back(0);
      for (std::size_t s = 0; s < subgroups.size(); ++s) {
        const int button = subgroups[s];
        QString place = title;
        if (button != 0) {
          QWidget* b = m_dlg.GetDlgItem(button);
          if (b == nullptr || b->isHidden()) {
            hiddenSubgroups.insert({group.group, static_cast<int>(s)});
            continue;
          }
          place += QStringLiteral(" > sub-group %1").arg(s + 1);
          m_ui.where = place;
          m_dlg.OnCommand(button);
        }
        const SheetDef* def = m_ws.shownSheetDef();
        PropertySheet* sheet = m_ws.shownSheet();
        if (sheet == nullptr || def == nullptr || def->group != group.group ||
            (button != 0 && def->subgroup != static_cast<int>(s))) {
          faults << place + QStringLiteral(": no page of it came up");
          checkpoint(place);
          continue;
        }
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
          PropertyPage* page = sheet->GetPage(i);
          const QString name = pageName(m_ws, page, place);
          const PropertyPage* before = m_ws.activePage();
          m_ui.where =
              before == nullptr || before == page
                  ? name
                  : QStringLiteral("%1, leaving %2").arg(name, pageName(m_ws, before, place));
          sheet->tabBar()->setCurrentIndex(i);
          // A page's window first comes up through the event loop, as the installer sees it
          // before clicking into it: only a shown field takes the focus.
          QCoreApplication::processEvents();
          if (m_ws.activePage() != page)
            faults << QStringLiteral("%1: not shown; the page before it (%2) was not left")
                          .arg(name, before ? pageName(m_ws, before, place) : QString("none"));
          checkpoint(name);
          if (m_ws.activePage() != page) continue;
          shown.insert(page);
          passThroughFields(*page, *sheet, name);
        }
      }
    }
  }

  // The installer clicks into every field of the page and leaves it again, typing nothing, and
  // goes back to the tabs.
  void passThroughFields(PropertyPage& page, PropertySheet& sheet, const QString& name) {
    if (page.window() == nullptr || !page.window()->isVisible()) {
      faults << name + QStringLiteral(": its window is not shown, no field of it was passed");
      return;
    }
    for (QWidget* w : page.window()->findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus) continue;
      if (qobject_cast<QLineEdit*>(w) == nullptr && qobject_cast<QComboBox*>(w) == nullptr)
        continue;
      const QString field =
          QStringLiteral("%1, passing through field %2").arg(name, w->objectName());
      m_ui.where = field;
      w->setFocus(Qt::MouseFocusReason);
      checkpoint(field);
    }
    const QString last = name + QStringLiteral(", leaving its last field");
    m_ui.where = last;
    sheet.tabBar()->setFocus(Qt::MouseFocusReason);
    checkpoint(last);
  }

  // Every registered page of the model's sheets that the walk did not show.
  QStringList pagesNeverShown(int model) const {
    QStringList out;
    for (const SheetDef& sheet : sheetTable()) {
      if (!modelMatches(sheet.model, model) ||
          hiddenSubgroups.count({sheet.group, sheet.subgroup}) != 0)
        continue;
      for (const PagePlacement* p : sheetPages(sheet, model, tollRegionIsLatinAmerica())) {
        const PropertyPage* page = m_ws.findPage(p->className());
        if (page != nullptr && shown.count(page) == 0)
          out << QStringLiteral("%1 (%2) was never shown")
                     .arg(page->caption(), QString::fromStdString(p->className()));
      }
    }
    return out;
  }

  // What the step just ended changed: flags and tables.
  void checkpoint(const QString& where) {
    m_last = where;
    const std::vector<int> flags = g_change_flags.values();
    if (flags != m_flags) {
      QStringList moved;
      const std::vector<qx::core::Flag*> cells = g_change_flags.cells();
      for (std::size_t k = 0; k < flags.size() && k < cells.size(); ++k)
        if (flags[k] != m_flags[k])
          moved << QStringLiteral("%1 %2 -> %3")
                       .arg(flagName(cells[k]))
                       .arg(m_flags[k])
                       .arg(flags[k]);
      faults << QStringLiteral("%1: flags moved: %2").arg(where, moved.join(QStringLiteral(", ")));
      m_flags = flags;
    }
    std::lock_guard<std::recursive_mutex> lock(qx::core::databaseMutex());
    const qx::datafile::FileSession session = qx::datafile::currentFileSession();
    if (!(g_database == *m_tables) || !(session == m_session)) {
      *m_tables = g_database;
      m_session = session;
      stages.push_back({where, databaseLines(g_database)});
    }
  }
  // The state the walk is judged against: the file just opened.
  void start(const QString& where) {
    m_flags = g_change_flags.values();
    *m_tables = g_database;
    m_session = qx::datafile::currentFileSession();
    stages.push_back({where, databaseLines(g_database)});
    m_last = where;
  }
  const QString& lastShown() const { return m_last; }

  // The first stage at which line n no longer held what the file held.
  QString changedBy(int n, const QString& original) const {
    for (const Stage& s : stages) {
      if (n < s.lines.size() ? s.lines[n] != original : true) return s.where;
    }
    return QStringLiteral("Save As, after %1").arg(m_last);
  }

  QStringList& faults;
  std::vector<Stage> stages;
  std::set<const PropertyPage*> shown;
  std::set<std::pair<GroupId, int>> hiddenSubgroups;  // the model has no button for them

 private:
  CProgrammingMainDlg& m_dlg;
  Workspace& m_ws;
  Recorder& m_ui;
  std::vector<int> m_flags;
  std::unique_ptr<SystemDatabase> m_tables = std::make_unique<SystemDatabase>();
  qx::datafile::FileSession m_session;
  QString m_last;
};

void failOn(const QStringList& faults) {
  for (const QString& f : faults) qWarning("%s", qPrintable(f));
  QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults of looking").arg(faults.size())));
}

}  // namespace

class TestLookChangesNothing : public QObject {
  Q_OBJECT
 private slots:
  void everyPageShownFileUnchanged_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("region");
    QTest::addColumn<qx::test::FieldValues>("values");
    using qx::test::FieldValues;
    for (const auto& [values, name] :
         {std::pair{FieldValues::Edges, "edge values"},
          std::pair{FieldValues::Beyond, "values beyond the pages"},
          std::pair{FieldValues::Held,
                    "codes the system sent, kept apart from the pages' values"}}) {
      for (int region : {REGION_US, REGION_LATIN_AMERICA}) {
        for (int model : {MODEL_QX1000, MODEL_QX2000}) {
          const QString row =
              QStringLiteral("%1 %2, %3")
                  .arg(modelName(model), region == REGION_US ? "U.S." : "Latin America", name);
          QTest::newRow(qPrintable(row)) << model << region << values;
        }
      }
    }
  }
  void everyPageShownFileUnchanged() {
    QFETCH(int, model);
    QFETCH(int, region);
    QFETCH(qx::test::FieldValues, values);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString opened = dir.filePath(QStringLiteral("site.qxx"));
    const QString saved = dir.filePath(QStringLiteral("site after.qxx"));
    qx::test::MainDialogFixture f(0);
    CProgrammingMainDlg& dlg = *f.dlg;
    QString why;
    QVERIFY2(qx::test::writeChangedDataFile(opened, model, region, dlg.pages(), values, &why),
             qPrintable(why));
    dlg.show();
    // Focus moves, and the fields' leave checks run, in the active window only.
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    Recorder ui;
    // A row whose control is missing is a fault of the page under way.
    qx::test::ExchangeWarnings missing(
        [&ui](const QString& text) { ui.faults << QStringLiteral("%1: %2").arg(ui.where, text); });
    Walk walk(dlg, ui);
    ui.where = QStringLiteral("File Open");
    ui.fileToChoose = opened;
    dlg.OnCommand(ID_FILE_OPEN);
    QCOMPARE(QString::fromStdString(g_status_no_data_file), opened);
    QCOMPARE(g_system_model.load(), model);
    walk.start(QStringLiteral("File Open"));
    // A number the file holds in two cells of the station table: leaving Digital and Analog
    // Ports reports its first pair, and writes nothing.
    if (model == MODEL_QX1000) {
      const auto pairs = qx::core::slotDuplicatePairs(qx::core::stationSlotCells(g_database));
      if (!pairs.empty())
        for (const char* page :
             {"SystemHardwareConfigQX1000Slot1PPage", "SystemHardwareConfigQX1000Slot2PPage"})
          ui.expected << Recorder::Expected{
              QString::fromLatin1(page),
              QString::fromStdString(qx::core::stationDuplicateMessage(pairs.front()))};
    }

    walk.showEveryPage();
    QVERIFY(!walk.shown.empty());
    ui.faults << walk.pagesNeverShown(model);

    ui.where = QStringLiteral("Save As, after ") + walk.lastShown();
    ui.fileToChoose = saved;
    dlg.OnCommand(ID_FILE_SAVE_AS);
    QStringList& faults = ui.faults;
    if (!QFile::exists(saved)) faults << QStringLiteral("Save As wrote no file");
    for (const Recorder::Expected& e : ui.expected)
      faults << QStringLiteral("leaving %1: no box said \"%2\"").arg(e.leaving, e.text);

    const QStringList before = fileLines(opened);
    const QStringList after = fileLines(saved);
    const QStringList meaning = lineMeanings();
    if (QFile::exists(saved) && before.size() != after.size())
      faults << QStringLiteral("the file had %1 lines and has %2")
                    .arg(before.size())
                    .arg(after.size());
    for (int n = 0; n < std::min(before.size(), after.size()); ++n) {
      if (before[n] == after[n]) continue;
      faults << QStringLiteral("%1 line %2 (%3): \"%4\" saved as \"%5\"; changed by %6")
                    .arg(modelName(model))
                    .arg(n + 1)
                    .arg(n < meaning.size() ? meaning[n] : QString("?"), before[n], after[n],
                         walk.changedBy(n, before[n]));
    }
    failOn(faults);
  }
};

QTEST_MAIN(TestLookChangesNothing)
#include "tst_look_changes_nothing.moc"
