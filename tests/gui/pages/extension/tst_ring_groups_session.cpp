// The ring group page end to end: a name typed on screen survives Save and Open of a data file,
// and online reaches the simulated system in program 0511's write frame of its group; a name's
// Latin-1 character travels as its one byte.
#include <QFile>
#include <QTest>

#include "core/app/database.h"
#include "gui/pages/extension/ring_group_page.h"
#include "tests/gui/support/page_session_fixture.h"

using namespace qx::gui;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;

namespace {

const PagePlace kRingGroups{GROUP_EXT_NUMBERING, EXT_NUM_SYSTEM, "ExtensionRingGroupsPPage"};

int nameEdit(int group) {
  return ExtensionRingGroupsPPage::groupNameEditId(static_cast<std::size_t>(group - 1));
}

}  // namespace

class TestRingGroupsSession : public QObject {
  Q_OBJECT
 private slots:
  void aTypedNameSurvivesSaveAndOpen_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("QX1000") << int{MODEL_QX1000};
    QTest::newRow("QX2000") << int{MODEL_QX2000};
  }
  void aTypedNameSurvivesSaveAndOpen() {
    QFETCH(int, model);
    PageSessionFixture s;
    QVERIFY(s.fileNew(model));
    QVERIFY(s.show<ExtensionRingGroupsPPage>(kRingGroups) != nullptr);
    s.type(nameEdit(1), QString::fromUtf8("Caf\xC3\xA9"));
    s.type(nameEdit(8), "Night");
    QVERIFY(s.save());
    QCOMPARE(g_ring_group_name[0], std::string("Caf\xE9"));

    g_ring_group_name[0].clear();  // the file, not the tables, brings it back
    g_ring_group_name[7].clear();
    QVERIFY(s.reopen());
    QCOMPARE(s.text(nameEdit(1)), QString::fromUtf8("Caf\xC3\xA9"));
    QCOMPARE(s.text(nameEdit(8)), QString("Night"));
    QCOMPARE(g_system_model.load(), model);
  }

  void aTypedNameIsSentInItsGroupsWriteFrame() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.writeFrames(511).empty());
    QVERIFY(s.show<ExtensionRingGroupsPPage>(kRingGroups) != nullptr);
    s.type(nameEdit(2), "Sales");
    s.type(nameEdit(3), QString::fromUtf8("Caf\xC3\xA9"));
    QVERIFY(s.send());
    const auto frames = s.writeFrames(511);
    QCOMPARE(frames.size(), std::size_t{8});
    QCOMPARE(frames[1].index, 1);
    QVERIFY(PageSessionFixture::carries(frames[1].items, "Sales"));
    QVERIFY(PageSessionFixture::carries(frames[2].items, "Caf\xE9"));
    QVERIFY(!PageSessionFixture::carries(frames[0].items, "Sales"));
    QCOMPARE(g_page_modified.get(qx::core::EXT_PM_RING_GROUPS), 0);  // sent
  }
};

QTEST_MAIN(TestRingGroupsSession)
#include "tst_ring_groups_session.moc"
