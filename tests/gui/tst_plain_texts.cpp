// Texts from outside (a data file's name, what a file or the system holds) are shown as they
// stand, however much they look like markup: in the status bar, in message boxes, in labels. A
// name quoted into the program's own sentence stands between the Unicode isolates, so that the
// direction marks it may hold cannot turn the program's words around.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/database/database.h"
#include "core/database/paths.h"
#include "core/database/program_selection.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_session.h"
#include "core/link/comm_log.h"
#include "core/session/session_control.h"
#include "gui/dialogs/comm/event_log_viewer.h"
#include "gui/framework/control_id.h"
#include "gui/framework/data_exchange.h"
#include "gui/framework/ui_seam.h"
#include "gui/shell/main/main_status_bar.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "tests/gui/support/app_globals.h"
#include "tests/gui/support/data_files.h"
#include "tests/gui/support/isolated_text.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::core;
using qx::gui::IDNO;
using qx::gui::IDOK;
using qx::session::g_session_control;
using qx::test::chooseFile;
using qx::test::dataFolder;
using qx::test::inData;
using qx::test::isolated;
using qx::test::ScriptedUi;
using qx::test::writeFile;

namespace {

constexpr QChar kPdi(0x2069);  // POP DIRECTIONAL ISOLATE

// A data file the program refuses at a line of its own: its system name holds a carriage
// return. The message names the file on its first line.
QString writeRefusedFile(const QString& file) {
  const QString path = writeFile(file, "FrontXDesk");
  QFile f(path);
  if (!f.open(QIODevice::ReadWrite)) qFatal("no file");
  QByteArray bytes = f.readAll();
  bytes.replace("FrontXDesk", "Front\rDesk");
  f.seek(0);
  f.write(bytes);
  return path;
}

// The box the real answerer would show for what the seam was given, built as it builds it.
void checkRealBox(const ScriptedUi::Box& given) {
  QMessageBox box;
  qx::gui::prepareMessageBox(box, qx::gui::MessageRequest{given.text, given.caption, given.type});
  QCOMPARE(box.textFormat(), Qt::PlainText);
  QCOMPARE(box.text(), given.text);
  QCOMPARE(box.windowTitle(), given.caption);
}

// The x of the first glyph of each character of `line` as Qt lays it out in a paragraph of its
// own, its direction taken from the text as a label takes it; nothing for the invisible marks.
std::vector<std::optional<qreal>> glyphXs(const QString& line) {
  QTextLayout layout(line);
  QTextOption option;
  option.setTextDirection(Qt::LayoutDirectionAuto);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine l = layout.createLine();
  l.setLineWidth(1e6);
  layout.endLayout();
  std::vector<std::optional<qreal>> xs(static_cast<std::size_t>(line.size()));
  for (qsizetype i = 0; i < line.size(); ++i) {
    for (const QGlyphRun& run : l.glyphRuns(static_cast<int>(i), 1)) {
      if (!run.positions().isEmpty()) xs[static_cast<std::size_t>(i)] = run.positions().first().x();
    }
  }
  return xs;
}

// Empty when, in every line of `text`, the program's own words (all that stands outside an
// isolate) are laid out left to right, each isolated name between the words beside it; else
// the line that is not. Glyphs may share a place (a ligature: "fi"), never go back.
QString wordsOutOfPlace(const QString& text) {
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const auto xs = glyphXs(line);
    std::optional<qreal> lastOutside;  // of the program's words so far
    std::optional<qreal> nameRight;    // the rightmost glyph of the names since them
    int depth = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
      const QChar::Direction d = line.at(i).direction();
      if (d == QChar::DirLRI || d == QChar::DirRLI || d == QChar::DirFSI) {
        ++depth;
        continue;
      }
      if (d == QChar::DirPDI) {
        if (depth > 0) --depth;
        continue;
      }
      const auto x = xs[static_cast<std::size_t>(i)];
      if (!x) continue;
      if (depth > 0) {
        if (lastOutside && *x < *lastOutside) return line;
        nameRight = nameRight ? std::max(*nameRight, *x) : *x;
        continue;
      }
      if ((lastOutside && *x < *lastOutside) || (nameRight && *x < *nameRight)) return line;
      lastOutside = x;
      nameRight.reset();
    }
  }
  return {};
}

enum Place { OpenPane, AlreadyExists, RefusedFile, NotSaved, ImportPane, Port, Manual, LogFile };

// What a place of the program that quotes a name shows, and what it must show.
struct Quoted {
  QString text;
  QString expected;
};

}  // namespace

class TestPlainTexts : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    qx::test::resetAppGlobals();
    QDir(dataFolder()).removeRecursively();
    m_dlg = std::make_unique<qx::gui::CProgrammingMainDlg>();
    m_dlg->Create();
  }
  void cleanup() { m_dlg.reset(); }

  // A data file whose name looks like markup: opened, saved over, and a refused one beside it.
  // The status bar, the boxes and the window show the name as it stands.
  void aFileNameIsShownAsItStands_data() {
    QTest::addColumn<QString>("title");
    QTest::newRow("bold tags") << "<b>B<b>x";
    QTest::newRow("entities") << "a&lt;b&gt;c&amp;d";
    QTest::newRow("italic and an ampersand") << "<i>tilt & co";
    QTest::newRow("a line break tag") << "one<br>two";
  }
  void aFileNameIsShownAsItStands() {
    QFETCH(QString, title);
    ScriptedUi ui;
    const QString path = writeFile(title + ".qxx", "Site");
    ui.onDialog(chooseFile(path));
    m_dlg->OnCommand(1142);  // File > Open
    QVERIFY(g_session_control.offline());
    QCOMPARE(m_dlg->windowTitle(), QString("QX-Zadizi System Administrator - Offline"));
    auto* pane = m_dlg->statusBar()->findChild<QLabel*>("pane3");
    QVERIFY(pane != nullptr);
    QCOMPARE(pane->text(), isolated(title));
    QCOMPARE(pane->textFormat(), Qt::PlainText);

    // Save As over the file asks first, naming it; No keeps it.
    ui.onDialog(chooseFile(path)).answer(IDNO);
    m_dlg->OnCommand(1159);
    QCOMPARE(ui.boxes().size(), 1);
    QCOMPARE(ui.boxes()[0].text,
             isolated(title + ".qxx") + " already exists.\nDo you want to replace it?");

    // A refused file names itself, line breaks and all; the session stays on its own file.
    const QString refused = writeRefusedFile(title + "y.qxx");
    ui.answerOkBoxes();
    ui.onDialog(chooseFile(refused));
    m_dlg->OnCommand(1142);
    QCOMPARE(ui.boxes().size(), 2);
    const QString& text = ui.boxes()[1].text;
    QVERIFY2(text.startsWith("The data file \"" + isolated(refused) + "\" cannot be read.\nLine "),
             qPrintable(text));
    QCOMPARE(pane->text(), isolated(title));

    for (const ScriptedUi::Box& box : ui.boxes()) {
      checkRealBox(box);
      if (QTest::currentTestFailed()) return;
    }
  }

  // A name holding a direction mark, in each place that quotes one: what is shown holds the name
  // between the isolates and the program's words as they are, and Qt lays those words out left
  // to right around it.
  void aQuotedNameCannotTurnTheWordsAround_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("mark");
    const std::pair<Place, const char*> places[] = {
        {OpenPane, "the open file's pane"},       {AlreadyExists, "already exists"},
        {RefusedFile, "a refused file"},          {NotSaved, "was not saved"},
        {ImportPane, "the pane after an import"}, {Port, "a port that does not exist"},
        {Manual, "the manual not found"},         {LogFile, "a log that cannot be read"},
    };
    const std::pair<QChar, const char*> marks[] = {
        {QChar(0x202E), "an override"},
        {QChar(0x202B), "an embedding left open"},
        {QChar(0x2067), "an isolate left open"},
        {QChar(0x05D0), "a right-to-left letter"},
    };
    for (const auto& [place, where] : places) {
      for (const auto& [mark, what] : marks)
        QTest::addRow("%s, %s", where, what) << int(place) << QString(mark);
    }
  }
  void aQuotedNameCannotTurnTheWordsAround() {
    QFETCH(int, place);
    QFETCH(QString, mark);
    const QString name = "ab" + mark + "cd";
    // An isolate the name leaves open is closed inside the name's own.
    const QString closing = mark == QChar(0x2067) ? QString(kPdi) : QString();
    auto shown = [&](const QString& s) { return isolated(s + closing); };
    const Quoted q = quote(Place(place), name, shown);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(q.text, q.expected);
    QCOMPARE(wordsOutOfPlace(q.text), QString());
  }

  // The layout check sees a name that turns the words around: the same texts without the
  // isolates fail it.
  void theLayoutCheckSeesTheWordsTurned_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("an override") << QString("ab\u202Ecd.qxx already exists.");
    QTest::newRow("an embedding") << QString("The data file \"ab\u202Bcd\" was not saved.");
    QTest::newRow("a right-to-left name") << QString("\u05D0\u05D1.qxx already exists.");
  }
  void theLayoutCheckSeesTheWordsTurned() {
    QFETCH(QString, text);
    QCOMPARE(wordsOutOfPlace(text), text);
  }

  // A label a dialog fills from its members shows the member as it stands.
  void aLabelFilledFromAMemberIsPlain() {
    QWidget window;
    auto* label = qx::gui::makeControl<QLabel>(&window, 1001);
    QString name = QStringLiteral("<b>B<b>x");
    qx::gui::DataExchange dx(&window, false);
    qx::gui::DDX_Text(dx, 1001, name);
    QCOMPARE(label->text(), name);
    QCOMPARE(label->textFormat(), Qt::PlainText);
  }

 private:
  QString paneText() const {
    auto* pane = m_dlg->statusBar()->findChild<QLabel*>("pane3");
    return pane != nullptr ? pane->text() : QString("(no pane)");
  }

  // Opens the data file `file` of the data folder: an offline session on it.
  void openFile(ScriptedUi& ui, const QString& file) {
    const QString path = writeFile(file, "Site");
    ui.onDialog(chooseFile(path));
    m_dlg->OnCommand(1142);  // File > Open
    QVERIFY(g_session_control.offline());
  }

  // Brings about the text of `place` that quotes `name`, or a path holding it; `shown` gives a
  // name as it must stand there.
  template <typename Shown>
  Quoted quote(Place place, const QString& name, const Shown& shown) {
    ScriptedUi ui;
    ui.answerOkBoxes();
    QTemporaryDir dir;
    const QString outside = dir.filePath(name);  // a path from the environment
    auto box = [&ui] {
      return ui.boxes().isEmpty() ? QString("(no box)") : ui.boxes().last().text;
    };
    switch (place) {
      case OpenPane:
        openFile(ui, name + ".qxx");
        return {paneText(), shown(name)};
      case AlreadyExists:
        openFile(ui, name + ".qxx");
        ui.onDialog(chooseFile(inData(name + ".qxx"))).answer(IDNO);
        m_dlg->OnCommand(1159);  // File > Save As
        return {box(), shown(name + ".qxx") + " already exists.\nDo you want to replace it?"};
      case RefusedFile: {
        const QString refused = writeRefusedFile(name + ".qxx");
        ui.onDialog(chooseFile(refused));
        m_dlg->OnCommand(1142);
        // The line and its reason follow; they quote no name.
        const QString head = "The data file \"" + shown(refused) + "\" cannot be read.\nLine ";
        const QString text = box();
        return {text, head + text.mid(head.size())};
      }
      case NotSaved: {
        openFile(ui, "Site.qxx");
        const QString folder = inData(name);
        const QString file = folder + "/made.qxx";
        ui.onDialog(chooseFile(file));
        m_dlg->OnCommand(1159);
        return {box(), "The data file \"" + shown(file) + "\" was not saved.\nThe file \"" +
                           shown(file) + "\" could not be written (the folder \"" + shown(folder) +
                           "\" does not exist).\nAny earlier file of that name is unchanged."};
      }
      case ImportPane:
        openFile(ui, name + ".qxx");
        resetProgramSelection();
        ui.onDialog([](QDialog& d) {
          qx::gui::findControl<QCheckBox>(&d, 5410)->click();  // 0302
          qx::test::clickControl(&d, IDOK);
        });
        ui.onDialog(chooseFile(inData(name + ".qxx")));
        m_dlg->OnCommand(32804);  // File > Import
        return {paneText(), shown(inData(name + ".qxx"))};
      case Port:
        qputenv("QX_COM1", QFile::encodeName(outside));
        g_hide_online_note = 0;
        g_com_port = 0;
        m_dlg->OnCommand(32792);  // Connection > Online
        qunsetenv("QX_COM1");
        return {box(), "The selected communications port COM1 (" + shown(outside) +
                           ") does not exist on this computer."};
      case Manual:
        qputenv("QX_MANUAL", QFile::encodeName(outside + "/manual.pdf"));
        m_dlg->OnOpenManual();
        qunsetenv("QX_MANUAL");
        return {box(), "The programming manual was not found:\n" + shown(outside + "/manual.pdf")};
      case LogFile: {
        // The log's folder follows QX_HOME, which may hold anything.
        const QByteArray home = qgetenv("QX_HOME");
        qputenv("QX_HOME", QFile::encodeName(outside));
        const QString log = QString::fromStdString(commLogFilePath().string());
        std::filesystem::create_directories(commLogFilePath());
        g_comm_log.reset();
        {
          qx::gui::CommunicationEventViewer viewer;
          viewer.Create();
        }
        qputenv("QX_HOME", home);
        return {box(), "The file \"" + shown(log) + "\" is not a regular file and was not read."};
      }
    }
    return {};
  }

  std::unique_ptr<qx::gui::CProgrammingMainDlg> m_dlg;
};

QTEST_MAIN(TestPlainTexts)
#include "tst_plain_texts.moc"
