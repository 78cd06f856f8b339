#pragma once
// The end-to-end proof of a page: the program's own main dialog on a session a user starts (File
// New of a model, or Connection > Online against the simulated telephone system with the
// communication thread), one page shown through its group, sub-group and tab, edits made as a
// user makes them (key clicks into the real widgets), then Save and Open of a data file, or Send
// and the write frames the simulated system received.
//
//   PageSessionFixture s;
//   QVERIFY(s.fileNew(MODEL_QX2000));
//   const PagePlace ringGroups{GROUP_EXT_NUMBERING, EXT_NUM_SYSTEM, "ExtensionRingGroupsPPage"};
//   QVERIFY(s.show(ringGroups));
//   s.type(1060, "Sales");
//   QVERIFY(s.save());
//   QVERIFY(s.reopen());                  // File Open of the saved file, the page shown again
//   QCOMPARE(s.text(1060), QString("Sales"));
//
//   QVERIFY(s.goOnline(MODEL_QX2000));    // a fixture of its own: one session each
//   QVERIFY(s.show(ringGroups));
//   s.type(1060, "Sales");
//   QVERIFY(s.send());
//   const auto frames = s.writeFrames(511);  // one per group: index 0 carries "Sales"
//
// Every box or dialog the fixture's own steps meet is answered by the fixture (file dialogs,
// the password) and anything else fails the test; boxes of the page under test go through the
// test's own ScriptedUi, installed around the step that raises them.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/database/comm_state.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/programs/wire_values.h"
#include "core/session/comm_thread.h"
#include "gui/framework/property_sheet.h"
#include "gui/shell/bridge/comm_bridge.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "gui/shell/workspace/workspace.h"
#include "tests/gui/support/connection_fixture.h"
#include "tests/gui/support/data_files.h"
#include "tests/gui/support/main_dialog_fixture.h"
#include "tests/gui/support/scripted_ui.h"

namespace qx::test {

// How long a whole logon download or send pass may take. A bound, not a pause: a sanitizer
// build on a busy machine takes minutes where a plain build takes seconds.
inline constexpr int kTransferBoundMs = 180000;

// Where a page is shown: its group, its sub-group (the group's first for a group without them)
// and its class.
struct PagePlace {
  qx::gui::GroupId group;
  int subgroup;
  std::string className;
};

class PageSessionFixture {
 public:
  static constexpr int kFileNew = 1022, kFileOpen = 1142, kFileSave = 1143, kSend = 1012;
  static constexpr int kOnline = 32792;

  struct WriteFrame {
    int index;                        // the frame's index (a group, a station, ...)
    std::vector<std::uint8_t> items;  // after the six-byte head, later blocks appended
  };

  PageSessionFixture() {
    QVERIFY(m_dir.isValid());
    m_file = m_dir.filePath(QStringLiteral("page.qxx"));
  }
  ~PageSessionFixture() {
    // The dialog stops the communication thread before the simulated system goes.
    m_main.dlg.reset();
    m_system.reset();
    qx::gui::g_workspace = qx::gui::WorkspaceState{};
  }
  PageSessionFixture(const PageSessionFixture&) = delete;
  PageSessionFixture& operator=(const PageSessionFixture&) = delete;

  qx::gui::CProgrammingMainDlg& dlg() { return *m_main.dlg; }
  qx::gui::Workspace& workspace() { return *qx::gui::Workspace::of(*m_main.dlg); }
  qx::sim::Simulator* simulator() const { return m_system ? m_system->sim.get() : nullptr; }
  const QString& savedFile() const { return m_file; }

  // File > New, answering "System Selection" with the model's button (region U.S. known).
  bool fileNew(int model) {
    g_region_preference_set = 1;
    ScriptedUi ui;
    ui.onDialog([model](QDialog& d) { QVERIFY(clickControl(&d, model == MODEL_QX1000 ? 1 : 4)); });
    dlg().OnCommand(kFileNew);
    return ui.allUsed() && qx::session::g_session_control.active() &&
           qx::session::g_session_control.offline() && g_system_model.load() == model;
  }

  // Connection > Online to a simulated system of `model` on COM1, with the communication
  // thread; true once the logon download and the whole reception are over. `prepare` fills the
  // simulated system's store before the logon.
  bool goOnline(int model, const std::function<void(qx::sim::ProgramStore&)>& prepare = {}) {
    qx::sim::SimConfig config = connection::directSystem();
    config.model = model == MODEL_QX1000 ? "QX1000" : "QX2000";
    m_system = std::make_unique<connection::SimulatedSystem>(config, connection::consoleLink());
    if (!m_system->started) return false;
    if (prepare) prepare(m_system->sim->store());
    g_hide_online_note = 1;
    auto* bridge = qx::gui::CommBridge::of(dlg());
    if (bridge == nullptr) return false;
    bridge->setTiming({5, 0, 5});
    {
      ScriptedUi ui;
      ui.onDialog(connection::typePassword(connection::kSystemPassword));
      dlg().OnCommand(kOnline);
      if (!ui.allUsed() || !bridge->threadRunning()) return false;
    }
    return QTest::qWaitFor(
        [] { return g_all_ports_received.load() == 1 && g_receive_busy.load() == 0; },
        kTransferBoundMs);
  }

  // Opens the group, its sub-group and the page's tab, as the buttons and a tab click do.
  qx::gui::PropertyPage* show(const PagePlace& place) {
    m_place = place;
    m_page = nullptr;
    auto& ws = workspace();
    ws.openGroup(place.group);
    const qx::gui::SheetDef* def = ws.shownSheetDef();
    if (def != nullptr && def->subgroup != place.subgroup)
      ws.switchSubgroup(place.group, place.subgroup);
    qx::gui::PropertySheet* sheet = ws.shownSheet();
    qx::gui::PropertyPage* page = ws.findPage(place.className);
    if (sheet == nullptr || page == nullptr) return nullptr;
    const int index = sheet->GetPageIndex(page);
    if (index < 0) return nullptr;
    sheet->tabBar()->setCurrentIndex(index);
    if (ws.activePage() != page) return nullptr;
    m_page = page;
    return page;
  }
  template <class T>
  T* show(const PagePlace& place) {
    return dynamic_cast<T*>(show(place));
  }
  qx::gui::PropertyPage* page() const { return m_page; }

  template <class T = QWidget>
  T* control(int id) const {
    return m_page != nullptr ? m_page->control<T>(id) : nullptr;
  }

  // A line edit: selects all and types `text` (Delete for an empty one).
  void type(int id, const QString& text) {
    auto* edit = control<QLineEdit>(id);
    QVERIFY2(edit != nullptr, qPrintable(QStringLiteral("no edit %1").arg(id)));
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
      QTest::keyClick(edit, Qt::Key_Delete);
    else
      typeKeys(edit, text);
    QCOMPARE(edit->text(), text);
  }
  // Key clicks of every character of `text`, beyond ASCII too (keyClicks takes ASCII only).
  static void typeKeys(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i];
      if (c.unicode() < 0x80) {
        QTest::keyClick(widget, static_cast<char>(c.unicode()));
        continue;
      }
      const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      const auto key =
          c.unicode() <= 0xFF ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_unknown;
      QTest::sendKeyEvent(QTest::Click, widget, key, text.mid(i, length), Qt::NoModifier);
      i += length - 1;
    }
  }
  // A combo box: moves to item `index` with the arrow keys, as a user choosing from the keyboard.
  void pick(int id, int index) {
    auto* combo = control<QComboBox>(id);
    QVERIFY2(combo != nullptr, qPrintable(QStringLiteral("no combo box %1").arg(id)));
    combo->setFocus();
    while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
    QCOMPARE(combo->currentIndex(), index);
  }
  // A check box or radio button: the space bar, as a click does.
  void click(int id) {
    auto* button = control<QAbstractButton>(id);
    QVERIFY2(button != nullptr, qPrintable(QStringLiteral("no button %1").arg(id)));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
  }

  QString text(int id) const {
    if (auto* edit = control<QLineEdit>(id)) return edit->text();
    if (auto* combo = control<QComboBox>(id)) return combo->currentText();
    return {};
  }
  int currentIndex(int id) const {
    auto* combo = control<QComboBox>(id);
    return combo != nullptr ? combo->currentIndex() : -2;
  }
  bool isChecked(int id) const {
    auto* button = control<QAbstractButton>(id);
    return button != nullptr && button->isChecked();
  }

  // File > Save into the fixture's folder (the save dialog answered with its file); true once
  // the file is written and the changes count as saved.
  bool save() {
    QFile::remove(m_file);
    ScriptedUi ui;
    const bool named = !g_status_no_data_file.empty() && g_status_no_data_file != "No Data File";
    if (!named) ui.onDialog(chooseFile(m_file));
    dlg().OnCommand(kFileSave);
    return ui.allUsed() && ui.boxes().isEmpty() && QFile::exists(m_file) && !g_page_modified.any();
  }

  // File > Open of the saved file; the page of the last show() is shown again.
  bool reopen() {
    ScriptedUi ui;
    ui.onDialog(chooseFile(m_file));
    dlg().OnCommand(kFileOpen);
    if (!ui.allUsed() || !ui.boxes().isEmpty()) return false;
    if (QString::fromStdString(g_status_no_data_file) != m_file) return false;
    return show(m_place) != nullptr;
  }

  // Send (the page is committed first); true once the send pass has run and ended.
  bool send() {
    const std::size_t before = m_system ? m_system->sim->receivedFrames().size() : 0;
    dlg().OnCommand(kSend);
    return QTest::qWaitFor(
        [&] {
          return !qx::session::g_session_control.sendOutstanding() && m_system != nullptr &&
                 m_system->sim->receivedFrames().size() > before;
        },
        kTransferBoundMs);
  }

  // The write frames of `program` (e.g. 511) the simulated system read, in order.
  std::vector<WriteFrame> writeFrames(int program) const {
    std::vector<WriteFrame> out;
    if (!m_system) return out;
    const qx::programs::ProgramCode code{program};
    bool inside = false;
    for (const auto& frame : m_system->sim->receivedFrames()) {
      if (frame.continuation) {
        if (inside)
          out.back().items.insert(out.back().items.end(), frame.data.begin(), frame.data.end());
        continue;
      }
      inside = frame.kind() == 'W' && frame.crcOk && frame.data.size() >= 6 &&
               frame.data[2] == code.high() && frame.data[3] == code.low();
      if (inside)
        out.push_back(
            WriteFrame{(frame.data[4] << 8) | frame.data[5],
                       std::vector<std::uint8_t>(frame.data.begin() + 6, frame.data.end())});
    }
    return out;
  }

  // True when `bytes` occur in `items`.
  static bool carries(const std::vector<std::uint8_t>& items, const QByteArray& bytes) {
    return std::search(items.begin(), items.end(), bytes.begin(), bytes.end(),
                       [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }) !=
           items.end();
  }

 private:
  QTemporaryDir m_dir;
  QString m_file;
  MainDialogFixture m_main;
  std::unique_ptr<connection::SimulatedSystem> m_system;
  PagePlace m_place{qx::gui::GROUP_SYSTEM, 0, {}};
  qx::gui::PropertyPage* m_page = nullptr;
};

}  // namespace qx::test
