// Texts from outside (a data file's name, what a file or the system holds) are shown as they
// stand, however much they look like markup: in the status bar, in message boxes, in labels.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <memory>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_session.h"
#include "core/session/session_control.h"
#include "gui/framework/control_id.h"
#include "gui/framework/data_exchange.h"
#include "gui/framework/ui_seam.h"
#include "gui/shell/main/main_status_bar.h"
#include "gui/shell/main/programming_main_dlg.h"
#include "tests/gui/support/app_globals.h"
#include "tests/gui/support/data_files.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::core;
using qx::gui::IDNO;
using qx::session::g_session_control;
using qx::test::chooseFile;
using qx::test::dataFolder;
using qx::test::inData;
using qx::test::ScriptedUi;
using qx::test::writeFile;

namespace {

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
    QCOMPARE(pane->text(), title);
    QCOMPARE(pane->textFormat(), Qt::PlainText);

    // Save As over the file asks first, naming it; No keeps it.
    ui.onDialog(chooseFile(path)).answer(IDNO);
    m_dlg->OnCommand(1159);
    QCOMPARE(ui.boxes().size(), 1);
    QCOMPARE(ui.boxes()[0].text, title + ".qxx already exists.\nDo you want to replace it?");

    // A refused file names itself, line breaks and all; the session stays on its own file.
    const QString refused = writeRefusedFile(title + "y.qxx");
    ui.answerOkBoxes();
    ui.onDialog(chooseFile(refused));
    m_dlg->OnCommand(1142);
    QCOMPARE(ui.boxes().size(), 2);
    const QString& text = ui.boxes()[1].text;
    QVERIFY2(text.startsWith("The data file \"" + refused + "\" cannot be read.\nLine "),
             qPrintable(text));
    QCOMPARE(pane->text(), title);

    for (const ScriptedUi::Box& box : ui.boxes()) {
      checkRealBox(box);
      if (QTest::currentTestFailed()) return;
    }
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
  std::unique_ptr<qx::gui::CProgrammingMainDlg> m_dlg;
};

QTEST_MAIN(TestPlainTexts)
#include "tst_plain_texts.moc"
