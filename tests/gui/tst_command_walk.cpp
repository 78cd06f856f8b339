// Copy, Swap and Default keep what was typed. On a File New of each model (with the built-in
// voice mail), every page of every group and sub-group on which the main dialog offers Copy,
// Swap or Default gets one edit, typed as the installer types it (the focus left in the field);
// then each command offered runs through the main dialog's button, its dialogs answered: confirmed
// with the page's own program and with another, cancelled in each of its dialogs, confirmed with
// None. Afterwards the edit is stored (where the command stores the page first; a Copy or Swap
// then carries it to the other item) or still shown on the page, never silently gone; a command
// that did not go ahead wrote nothing. A failure names the model, the page, the field and the
// case.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/rules/copyswap/station_copy_catalogue.h"
#include "core/rules/copyswap/trunk_copy_catalogue.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "gui/dialogs/copyswap/trunk_copy_dialog.h"
#include "gui/framework/property_sheet.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/field_page.h"
#include "gui/pages/common/key_picture.h"
#include "gui/pages/stations/dss_key_page.h"
#include "gui/shell/main/command_ids.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/workspace/group_table.h"
#include "gui/shell/workspace/workspace.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using namespace qx::core;
using qx::test::PageSessionFixture;

namespace {

QString modelName(int model) { return model == MODEL_QX2000 ? "QX2000" : "QX1000"; }

// How the command's dialogs are answered.
enum class Answer { OwnProgram, OtherProgram, None, CancelOptions, CancelItems };

struct Case {
  int command;  // ID_COPY, ID_SWAP, ID_DEFAULT
  Answer answer;
  const char* name;
};
constexpr Case kCases[] = {
    {ID_COPY, Answer::OwnProgram, "Copy confirmed with the page's program"},
    {ID_COPY, Answer::OtherProgram, "Copy confirmed with another program"},
    {ID_COPY, Answer::CancelOptions, "Copy cancelled in its option dialog"},
    {ID_COPY, Answer::CancelItems, "Copy cancelled in its range dialog"},
    {ID_COPY, Answer::None, "Copy confirmed with None"},
    {ID_SWAP, Answer::OwnProgram, "Swap confirmed with the page's program"},
    {ID_SWAP, Answer::OtherProgram, "Swap confirmed with another program"},
    {ID_SWAP, Answer::CancelOptions, "Swap cancelled in its option dialog"},
    {ID_SWAP, Answer::CancelItems, "Swap cancelled in its swap dialog"},
    {ID_SWAP, Answer::None, "Swap confirmed with None"},
    {ID_DEFAULT, Answer::OwnProgram, "Default of the page's program"},
    {ID_DEFAULT, Answer::OtherProgram, "Default of another program"},
    {ID_DEFAULT, Answer::CancelOptions, "Default cancelled in its option dialog"},
    {ID_DEFAULT, Answer::None, "Default confirmed with None"},
};

// The dialogs of one kind of item: stations or trunks. The walk's commands run on item 1 and
// move data to or from item 2.
struct Axis {
  const char* options;
  std::vector<int> programIds;
  const char* copy;
  std::vector<int> copyIds;  // from, to, through
  const char* swap;
  std::vector<int> swapIds;  // first, second
  // The change flag of program p for item 1.
  Flag& (*modified)(int p);
};

const Axis kStations{
    "Station Copy/Swap/Default Option",
    {ExtensionCopyDialog::kProgramIds.begin(), ExtensionCopyDialog::kProgramIds.end()},
    "Copy Extension Data",
    {1058, 1059, 1060},
    "Swap Extension Data",
    {5072, 5073},
    [](int p) -> Flag& {
      return g_change_flags
          .g_station_modified[static_cast<std::size_t>(stationProgramInfo(p)->modifiedRow)][0];
    }};
const Axis kTrunks{
    "Trunk Copy/Swap/Default Option",
    {TrunkCopyDialog::kProgramIds.begin(), TrunkCopyDialog::kProgramIds.end()},
    "Copy Trunk Data",
    {5078, 5079, 5080},
    "Swap Trunk Data",
    {5081, 5082},
    [](int p) -> Flag& {
      return g_change_flags
          .g_trunk_modified[static_cast<std::size_t>(trunkProgramInfo(p)->modifiedRow)][0];
    }};

// Answers the dialogs as the case says and records every box or dialog nobody expected.
class Answers : public UiAnswerer {
 public:
  Answers() : m_previous(installedUiAnswerer()) { installUiAnswerer(this); }
  ~Answers() override { installUiAnswerer(m_previous); }
  Answers(const Answers&) = delete;
  Answers& operator=(const Answers&) = delete;

  QString where;
  QStringList faults;
  QList<std::function<void(QDialog&)>> acts;

  int message(const MessageRequest& request) override {
    faults << QStringLiteral("%1: a box came up: \"%2\"").arg(where, request.text);
    return request.buttons() == MB_YESNO ? IDNO : request.buttons() == MB_OK ? IDOK : IDCANCEL;
  }
  int dialog(QDialog& dialog) override {
    if (acts.isEmpty()) {
      faults << QStringLiteral("%1: dialog \"%2\" came up").arg(where, dialog.windowTitle());
      dialog.reject();
      return dialog.result();
    }
    acts.takeFirst()(dialog);
    return dialog.result();
  }

 private:
  UiAnswerer* m_previous;
};

// The key pages take an edit as the installer makes it: an entry composed (an extension typed,
// or the entry as the page offers it), then a key clicked.
struct KeyPageEdit {
  const char* page;  // the class
  int entry;         // the edit the extension of station 2 is typed into; 0: none
  int key;           // the key's button; 0: key 1 of the page's key picture
};
constexpr KeyPageEdit kKeyPages[] = {
    {"qx::gui::ExtensionDSSKeyMappingPPage", ExtensionDSSKeyMappingPPage::IDC_ENTRY, 0},
    {"qx::gui::ExtensionFunctionKeyMappingPPage", 0, 0},
    {"qx::gui::ExtensionSoftKeyAssignPPage", 0, 1027},
};

void click(QDialog& d, int id) {
  if (auto* b = findControl<QAbstractButton>(&d, id)) b->click();
}

// One field of a page and the edit the walk makes in it.
struct Edit {
  QWidget* control = nullptr;
  QString field;               // for the messages
  std::function<void()> make;  // types, chooses or clicks, as the installer does
  std::optional<int> program;  // the option dialog's program the field belongs to
};

// What a control shows.
QString shownBy(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(w))
    return QStringLiteral("%1 \"%2\"").arg(c->currentIndex()).arg(c->currentText());
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->isChecked() ? "ticked" : "clear";
  return {};
}

class Walk {
 public:
  Walk(PageSessionFixture& s, int model) : m_s(s), m_model(model) {}
  Answers ui;

  void run() {
    CProgrammingMainDlg& dlg = m_s.dlg();
    for (const GroupDef& group : groupTable()) {
      dlg.OnCommand(group.button);
      std::vector<int> subgroups = group.subgroupButtons;
      if (subgroups.empty()) subgroups.push_back(0);
      for (int button : subgroups) {
        if (button != 0) {
          QWidget* b = dlg.GetDlgItem(button);
          if (b == nullptr || b->isHidden()) continue;
          dlg.OnCommand(button);
        }
        walkSheet(group);
      }
    }
  }
  int pagesWalked = 0;

 private:
  bool offered(int command) const {
    QWidget* b = m_s.dlg().GetDlgItem(command);
    return b != nullptr && b->isVisible() && b->isEnabled();
  }

  void walkSheet(const GroupDef& group) {
    Workspace& ws = m_s.workspace();
    PropertySheet* sheet = ws.shownSheet();
    if (sheet == nullptr) return;
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
      sheet->tabBar()->setCurrentIndex(i);
      QCoreApplication::processEvents();
      auto* page = dynamic_cast<FieldPage*>(ws.activePage());
      if (page == nullptr || page != sheet->GetPage(i)) continue;
      const QString name = QStringLiteral("%1 %2 %3")
                               .arg(modelName(m_model), QString::fromLatin1(group.title),
                                    QString::fromLatin1(page->metaObject()->className()));
      const bool any = offered(ID_COPY) || offered(ID_SWAP) || offered(ID_DEFAULT);
      if (!any) continue;
      const Axis* axis = group.group == GROUP_STATIONS ? &kStations
                         : group.group == GROUP_TRUNKS ? &kTrunks
                                                       : nullptr;
      if (axis != nullptr) {
        ++pagesWalked;
        walkPage(*page, *axis, name);
      } else if (group.group == GROUP_PORTS && !offered(ID_COPY) && !offered(ID_DEFAULT)) {
        ++pagesWalked;
        walkSlotPage(*sheet, i, name);
      } else {
        ui.faults << name + QStringLiteral(": Copy, Swap or Default offered, not walked");
      }
    }
  }

  // The first field the installer can change, in the page's order: a text, a list, a check box,
  // else a key of the page's key picture.
  std::optional<Edit> chooseEdit(FieldPage& page, const Axis& axis) {
    const auto programOf = [&](const FieldRow& f, int element) -> std::optional<int> {
      if (f.flag == nullptr) return std::nullopt;
      const Cell cell = page.fieldCell(f.controlId(element), element);
      Flag* raised = &f.flag(g_change_flags, cell);
      for (std::size_t p = 0; p < axis.programIds.size(); ++p)
        if (&axis.modified(static_cast<int>(p)) == raised) return static_cast<int>(p);
      return std::nullopt;
    };
    const auto usable = [&](QWidget* w) {
      return w != nullptr && w->isVisibleTo(page.window()) && w->isEnabled();
    };
    for (FieldKind kind : {FieldKind::Edit, FieldKind::Combo, FieldKind::Check}) {
      for (const FieldRow& f : page.fields()) {
        if (f.kind != kind || f.displayOnly) continue;
        for (int i = 0; i < f.count; ++i) {
          QWidget* w = page.GetDlgItem(f.controlId(i));
          if (!usable(w)) continue;
          Edit e{w, w->objectName(), {}, programOf(f, i)};
          if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (!f.hasTextCell() || f.form != nullptr || f.validRule != nullptr) continue;
            const QString text = QStringLiteral("Wk").left(f.maxChars > 0 ? f.maxChars : 2);
            e.make = [edit, text] {
              edit->setFocus();
              edit->selectAll();
              QTest::keyClicks(edit, text);
            };
          } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->count() < 2) continue;
            e.make = [combo] {
              combo->setFocus();
              QTest::keyClick(
                  combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
            };
          } else if (auto* box = qobject_cast<QAbstractButton*>(w)) {
            e.make = [box] {
              box->setFocus();
              QTest::keyClick(box, Qt::Key_Space);
            };
          } else {
            continue;
          }
          return e;
        }
      }
    }
    // A key page: the entry composed, then a key clicked; the key's row shows what it took.
    for (const KeyPageEdit& k : kKeyPages) {
      if (QString::fromLatin1(page.metaObject()->className()) != QString::fromLatin1(k.page))
        continue;
      QPushButton* key = nullptr;
      if (k.key != 0) key = page.control<QPushButton>(k.key);
      for (KeyPicture* picture : page.window()->findChildren<KeyPicture*>())
        if (key == nullptr) key = picture->keyButton(1);
      auto* entry = k.entry != 0 ? page.control<QLineEdit>(k.entry) : nullptr;
      if (!usable(key)) break;
      const QString station2 = QString::fromStdString(g_station_ext_number[1]);
      const auto make = [key, entry, station2] {
        if (entry != nullptr) {
          entry->setFocus();
          entry->selectAll();
          QTest::keyClicks(entry, station2);
        }
        QTest::mouseClick(key, Qt::LeftButton);
      };
      std::vector<std::pair<QLineEdit*, QString>> rows;
      for (const FieldRow& f : page.fields())
        for (int i = 0; i < f.count; ++i)
          if (auto* edit = page.control<QLineEdit>(f.controlId(i)))
            rows.emplace_back(edit, edit->text());
      make();
      for (const auto& [edit, before] : rows) {
        if (edit->text() == before) continue;
        for (const FieldRow& f : page.fields())
          for (int i = 0; i < f.count; ++i)
            if (f.controlId(i) == edit->objectName().toInt())
              return Edit{edit, QStringLiteral("%1 (a key)").arg(edit->objectName()), make,
                          programOf(f, i)};
      }
    }
    return std::nullopt;
  }

  // The tables and flags as the walk finds them on coming to a page: startOver gives them back.
  void keepAsFound() {
    {
      std::lock_guard lock(databaseMutex());
      *m_tables = g_database;
    }
    m_flags = g_change_flags.values();
  }

  // The tables and flags as the walk found them, and the page showing item 1 as they hold it.
  void startOver(FieldPage& page) {
    if (m_s.dlg().m_nStation != 1 || m_s.dlg().m_nTrunk != 1) {
      ui.where = QStringLiteral("back to item 1");
      m_s.dlg().OnCommand(ID_NAV_FIRST);
    }
    {
      std::lock_guard lock(databaseMutex());
      g_database = *m_tables;
    }
    const std::vector<Flag*> cells = g_change_flags.cells();
    for (std::size_t k = 0; k < cells.size(); ++k) cells[k]->store(m_flags[k]);
    page.UndoChanges();
  }

  void walkPage(FieldPage& page, const Axis& axis, const QString& name) {
    keepAsFound();
    ui.where = name;
    const std::optional<Edit> edit = chooseEdit(page, axis);
    if (!edit) {
      ui.faults << name + QStringLiteral(": no field to type into");
      return;
    }
    startOver(page);
    const int own = edit->program.value_or(-1);
    const int other = own == 0 ? 1 : 0;
    for (const Case& c : kCases) {
      if (!offered(c.command)) continue;
      if (c.answer == Answer::OwnProgram && own < 0) continue;
      const QString where =
          QStringLiteral("%1, field %2, %3").arg(name, edit->field, QString::fromLatin1(c.name));
      ui.where = where;
      const QString before = shownBy(edit->control);
      edit->make();
      const QString typed = shownBy(edit->control);
      if (typed == before) {
        ui.faults << where + QStringLiteral(": the edit changed nothing on the page");
        startOver(page);
        continue;
      }
      script(axis, c, c.answer == Answer::OwnProgram ? own : other);
      m_s.dlg().OnCommand(c.command);
      if (!ui.acts.isEmpty()) ui.faults << where + QStringLiteral(": a dialog did not come up");
      ui.acts.clear();
      judge(c, *edit, before, typed, where);
      startOver(page);
    }
  }

  // A slot page's Swap: with the next slot (its stations), or cancelled. The edit stays on the
  // page, or goes with the stations to the other slot's page.
  void walkSlotPage(PropertySheet& sheet, int index, const QString& name) {
    auto& page = dynamic_cast<FieldPage&>(*sheet.GetPage(index));
    keepAsFound();
    ui.where = name;
    const std::optional<Edit> edit = chooseEdit(page, kStations);
    if (!edit) {
      ui.faults << name + QStringLiteral(": no field to type into");
      return;
    }
    startOver(page);
    const int partner = (index + 1) % sheet.GetPageCount();
    for (const bool confirmed : {true, false}) {
      const QString where = QStringLiteral("%1, field %2, %3")
                                .arg(name, edit->field,
                                     confirmed ? QStringLiteral("Swap of its stations confirmed")
                                               : QStringLiteral("Swap cancelled"));
      ui.where = where;
      const QString before = shownBy(edit->control);
      edit->make();
      const QString typed = shownBy(edit->control);
      ui.acts << [confirmed, partner](QDialog& d) {
        if (!confirmed) return click(d, IDCANCEL);
        findControl<QLineEdit>(&d, 5073)->setText(QString::number(partner + 1));
        // Stations ticked (the dialog remembers the last choice).
        if (auto* stations = findControl<QAbstractButton>(&d, 1035); !stations->isChecked())
          stations->click();
        click(d, IDOK);
      };
      m_s.dlg().OnCommand(ID_SWAP);
      if (!ui.acts.isEmpty()) ui.faults << where + QStringLiteral(": a dialog did not come up");
      ui.acts.clear();
      QString now = shownBy(edit->control);
      QString on = QStringLiteral("the page");
      if (confirmed) {
        sheet.tabBar()->setCurrentIndex(partner);
        QWidget* there =
            sheet.GetPage(partner)->window() != nullptr
                ? sheet.GetPage(partner)->window()->findChild<QWidget*>(edit->control->objectName())
                : nullptr;
        now = there != nullptr ? shownBy(there) : QString();
        on = QStringLiteral("the other slot's page");
        sheet.tabBar()->setCurrentIndex(index);
      }
      if (now != typed)
        ui.faults << QStringLiteral("%1: %2 shows \"%3\", not \"%4\" (before the edit \"%5\")")
                         .arg(where, on, now, typed, before);
      startOver(page);
    }
  }

  void script(const Axis& axis, const Case& c, int program) {
    const bool cancelOptions = c.answer == Answer::CancelOptions;
    ui.acts << [&axis, c, program, cancelOptions](QDialog& d) {
      if (d.windowTitle() != QString::fromLatin1(axis.options)) return d.reject();
      if (cancelOptions) return click(d, IDCANCEL);
      if (c.answer != Answer::None) click(d, axis.programIds[static_cast<std::size_t>(program)]);
      click(d, IDOK);
    };
    if (cancelOptions || c.answer == Answer::None || c.command == ID_DEFAULT) return;
    const bool copy = c.command == ID_COPY;
    const char* title = copy ? axis.copy : axis.swap;
    const std::vector<int> ids = copy ? axis.copyIds : axis.swapIds;
    const bool cancel = c.answer == Answer::CancelItems;
    ui.acts << [title, ids, cancel](QDialog& d) {
      if (d.windowTitle() != QString::fromLatin1(title)) return d.reject();
      if (cancel) return click(d, IDCANCEL);
      // Item 1 with item 2 (a copy: from 1 to 2 through 2).
      for (std::size_t k = 0; k < ids.size(); ++k)
        findControl<QLineEdit>(&d, ids[k])->setText(k == 0 ? "1" : "2");
      click(d, IDOK);
    };
  }

  // What the page shows, or item 2 shows after a move, against what was typed.
  void judge(const Case& c, const Edit& e, const QString& before, const QString& typed,
             const QString& where) {
    const QString now = shownBy(e.control);
    const bool moved = c.answer == Answer::OwnProgram || c.answer == Answer::OtherProgram;
    const auto expect = [&](const QString& shows, const QString& what, const QString& on) {
      if (shows != what)
        ui.faults << QStringLiteral("%1: %2 shows \"%3\", not \"%4\" (before the edit \"%5\")")
                         .arg(where, on, shows, what, before);
    };
    if (!moved) {
      expect(now, typed, QStringLiteral("the page"));
      std::lock_guard lock(databaseMutex());
      if (!(g_database == *m_tables))
        ui.faults << where + QStringLiteral(": a command that did not go ahead wrote the tables");
      return;
    }
    if (c.command == ID_DEFAULT) {
      // The page's own program takes its factory value; another program's leaves the edit.
      expect(now, c.answer == Answer::OwnProgram ? before : typed, QStringLiteral("the page"));
      return;
    }
    if (!(c.command == ID_SWAP && c.answer == Answer::OwnProgram))
      expect(now, typed, QStringLiteral("the page"));
    if (c.answer != Answer::OwnProgram) return;
    // Stored first and carried to item 2 with its program.
    ui.where = where + QStringLiteral(", looking at item 2");
    m_s.dlg().OnCommand(ID_NAV_NEXT);
    expect(shownBy(e.control), typed, QStringLiteral("item 2"));
  }

  PageSessionFixture& m_s;
  int m_model;
  std::unique_ptr<SystemDatabase> m_tables = std::make_unique<SystemDatabase>();
  std::vector<int> m_flags;
};

}  // namespace

class TestCommandWalk : public QObject {
  Q_OBJECT
 private slots:
  void everyEditStoredOrShown_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << int(MODEL_QX1000);
    QTest::newRow("QX2000") << int(MODEL_QX2000);
  }
  void everyEditStoredOrShown() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    g_vm_type = VM_TYPE_BUILT_IN;  // the Mailbox page takes edits only then
    // Station 1's soft keys take edits on a display telephone with soft keys.
    g_station_type[0] = STATION_TYPE_34_BTN_SUPER_DISPLAY;
    g_disable_save_dialog = 1;  // looking at item 2 moves without the question
    g_save_on_navigation = 1;
    s.dlg().show();
    QVERIFY(QTest::qWaitForWindowActive(&s.dlg()));
    Walk walk(s, model);
    walk.run();
    QVERIFY2(walk.pagesWalked > 0, "no page offered Copy, Swap or Default");
    QVERIFY2(walk.ui.faults.isEmpty(), qPrintable(walk.ui.faults.join(QLatin1Char('\n'))));
  }
};

QTEST_MAIN(TestCommandWalk)
#include "tst_command_walk.moc"
