// The Utilities page against the simulated telephone system over a pseudo-terminal: the
// directory in its rows, Save, Load and Reformat, and the ways they fail.
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "core/database/comm_state.h"
#include "core/database/session_state.h"
#include "core/link/link.h"
#include "core/link/link_state.h"
#include "gui/dialogs/online/link_system_file_channel.h"
#include "gui/dialogs/online/system_file_data_name_dialog.h"
#include "gui/dialogs/online/system_file_utilities_page.h"
#include "gui/framework/property_sheet.h"
#include "sim/simulator.h"
#include "tests/gui/support/scripted_ui.h"
#include "tests/test_timing.h"

using namespace qx::gui;
using namespace qx::link;
using namespace qx::session;
using qx::test::ScriptedUi;

namespace {

using Page = SystemFileUtilitiesPPage;
using NameDialog = SystemFileUtilitiesDataNameDialog;

// Waits shrink a hundredfold, so that a silent system costs a fraction of a second.
const qx::link::ScaledClock kClock(100, qx::test::minWaitMs(200));
const std::string kCardPassword = "518846";

// A simulated system on a pty, the program's link open on it, and the page shown in a sheet.
struct Session {
  qx::sim::Simulator sim;
  qx::link::Link link{kClock};
  LinkSystemFileChannel channel{link};
  QWidget host;
  PropertySheet sheet;
  Page page;

  explicit Session(qx::sim::SimConfig config = logonFree()) : sim(std::move(config)) {
    if (!sim.start()) return;
    if (!link.open(sim.devicePath())) return;
    link.port().SetUp(9600, 'N', 8, 1);
    page.setChannel(&channel);
    sheet.AddPage(&page);
    sheet.Create(&host);
  }
  ~Session() {
    link.ReleaseSerialObjects();
    sim.stop();
  }

  static qx::sim::SimConfig logonFree() {
    qx::sim::SimConfig config;
    config.requireLogon = false;
    return config;
  }

  bool ready() const { return link.isOpen() && page.hasWindow(); }
  QLineEdit* edit(int id) const { return page.control<QLineEdit>(id); }
  void typeLocation(const QString& text) {
    edit(Page::IDC_LOCATION)->selectAll();
    QTest::keyClicks(edit(Page::IDC_LOCATION), text);
  }
  void click(int id) { qx::test::clickControl(page.window(), id); }
  QString rowName(int k) const { return edit(Page::IDC_NAME_FIRST + k)->text(); }
  QString rowTime(int k) const { return edit(Page::IDC_TIME_FIRST + k)->text(); }
  // The utility frames the system read, as it decoded them.
  QList<qx::sim::Bytes> utilityFrames() const {
    QList<qx::sim::Bytes> out;
    for (const auto& frame : sim.receivedFrames()) {
      if (frame.kind() == 0x4F) out << frame.data;
    }
    return out;
  }

  // Save at `location` under `name`, answering both questions with Yes.
  void save(ScriptedUi& ui, const QString& location, const QString& name) {
    typeLocation(location);
    ui.answer(IDYES).answer(IDYES);
    ui.onDialog([name](QDialog& d) {
      QTest::keyClicks(findControl<QLineEdit>(&d, NameDialog::IDC_DATA_NAME), name);
      qx::test::clickControl(&d, IDOK);
    });
    click(Page::IDC_SAVE);
  }
};

}  // namespace

class TestSystemFileSim : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    g_remembered_password = kCardPassword;
    g_access_level = 0;
  }

  // Save fills a location, the rows show the directory, Load brings the copy back and the
  // system restarts, Reformat empties every location.
  void saveLoadAndReformat() {
    Session s;
    QVERIFY(s.ready());
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(s.rowName(2).isEmpty());

    s.sim.store().put(101, 0xFFFF, {0x00, 0x01, 0x05});
    s.save(ui, "2", "Weekly");
    QCOMPARE(ui.texts(),
             (QStringList{NameDialog::textSaveQuestion(), NameDialog::textSaveQuestion(),
                          NameDialog::textSavingData()}));
    QCOMPARE(s.utilityFrames(), QList<qx::sim::Bytes>{cardSaveBody(0, 2, "Weekly", kCardPassword)});
    QCOMPARE(s.rowName(2), QString("Weekly"));
    QCOMPARE(s.rowTime(2).size(), 16);  // the card's date fields, three blanks and the time
    QVERIFY(s.rowName(1).isEmpty());

    // What the system holds changes; the load puts the saved copy back.
    s.sim.store().put(101, 0xFFFF, {0x00, 0x01, 0x09});
    ui.clear();
    s.typeLocation("2");
    ui.answer(IDYES);
    s.click(Page::IDC_LOAD);
    QCOMPARE(ui.texts(), (QStringList{Page::textLoadQuestion(), Page::textResetNotice()}));
    QTRY_COMPARE(s.sim.store().get(101, 0xFFFF).value_or(qx::sim::Bytes{}),
                 (qx::sim::Bytes{0x00, 0x01, 0x05}));

    ui.clear();
    ui.answer(IDYES);
    s.click(Page::IDC_REFORMAT);
    QCOMPARE(ui.texts(), QStringList{Page::textReformatQuestion()});
    QVERIFY(s.rowName(2).isEmpty());
    QVERIFY(s.rowTime(2).isEmpty());
    QCOMPARE(s.utilityFrames().back(), cardReformatBody(0, kCardPassword));
  }

  // What the system refuses, and a system that does not answer, are told; a row changes only
  // after a save that was done.
  void failures_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("requireLogon");
    QTest::addColumn<bool>("writeProtected");
    QTest::addColumn<int>("silentStep");  // -1: none
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("framesRead");
    const int none = -1;
    const int save = Page::IDC_SAVE;
    const int reformat = Page::IDC_REFORMAT;
    const int load = Page::IDC_LOAD;
    QTest::newRow("save, wrong password")
        << save << "111111" << false << false << none << "Invalid Password" << 1;
    QTest::newRow("reformat, wrong password")
        << reformat << "111111" << false << false << none << "Invalid Password" << 1;
    QTest::newRow("save, not the granted level")
        << save << kCardPassword.c_str() << true << false << none << "Incorrect Access Level" << 1;
    QTest::newRow("reformat of a write-protected card")
        << reformat << kCardPassword.c_str() << false << true << none << "Invalid Port Number" << 1;
    QTest::newRow("save to a write-protected card")
        << save << kCardPassword.c_str() << false << true << none
        << "The system refused the request (result 01)." << 1;
    QTest::newRow("save, the completion never comes")
        << save << kCardPassword.c_str() << false << false << int(qx::sim::Step::CardCompletion)
        << Page::textNoAnswer() << 1;
    QTest::newRow("reformat, no result comes")
        << reformat << kCardPassword.c_str() << false << false << int(qx::sim::Step::UtilityReply)
        << Page::textNoAnswer() << 1;
    QTest::newRow("load, the frame is not acknowledged")
        << load << kCardPassword.c_str() << false << false << int(qx::sim::Step::FrameAck)
        << Page::textNoAnswer() << 1;
  }
  void failures() {
    QFETCH(int, command);
    QFETCH(QString, password);
    QFETCH(bool, requireLogon);
    QFETCH(bool, writeProtected);
    QFETCH(int, silentStep);
    QFETCH(QString, told);
    QFETCH(int, framesRead);
    qx::sim::SimConfig config;
    config.requireLogon = requireLogon;
    config.cardWriteProtected = writeProtected;
    Session s(config);
    QVERIFY(s.ready());
    g_remembered_password = password.toStdString();
    if (silentStep >= 0) {
      s.sim.faults().silence(qx::sim::Step(silentStep), 1, 'O');
    }

    ScriptedUi ui;
    ui.answerOkBoxes();
    if (command == Page::IDC_SAVE) {
      s.save(ui, "4", "Monthly");
    } else {
      s.typeLocation("4");
      ui.answer(IDYES);
      s.click(command);
    }
    QCOMPARE(ui.texts().last(), told);
    QVERIFY(!ui.texts().contains(Page::textResetNotice()));
    QCOMPARE(s.utilityFrames().size(), framesRead);
    QVERIFY(s.rowName(4).isEmpty());
  }

  // While the communication thread transfers, the page leaves the line alone.
  void busyLineIsLeftAlone() {
    Session s;
    QVERIFY(s.ready());
    ScriptedUi ui;
    ui.answerOkBoxes();
    const std::size_t before = s.sim.bytesReceived();
    g_receive_busy = 1;
    for (int command : {Page::IDC_SAVE, Page::IDC_LOAD, Page::IDC_REFORMAT}) s.click(command);
    QVERIFY(s.page.OnSetActive());  // and reads no directory
    g_receive_busy = 0;
    QCOMPARE(ui.texts(), QStringList(3, Page::textLineBusy()));
    QCOMPARE(s.sim.bytesReceived(), before);
  }
};

QTEST_MAIN(TestSystemFileSim)
#include "tst_online_system_file_sim.moc"
