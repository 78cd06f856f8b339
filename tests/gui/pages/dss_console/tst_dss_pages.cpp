// The eight DSS console key pages through the program's own main dialog: the key map and the
// hidden sixth row, a click marking only its page, a store writing only its own console's half,
// the drawn console's geometry, loading, the texts of a page of its own, and the end-to-end
// proofs (Save and Open; Send to the simulated system).
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/programs/system_programs.h"
#include "core/session/session_control.h"
#include "gui/pages/dss_console/dss_console_picture.h"
#include "gui/pages/dss_console/dss_key_page.h"
#include "gui/pages/extension/station_number_pages.h"
#include "sim/sim_database.h"
#include "tests/gui/support/page_session_fixture.h"
#include "tests/gui/support/scripted_ui.h"

using namespace qx::gui;
using qx::session::SessionMode;
using qx::test::PagePlace;
using qx::test::PageSessionFixture;
using qx::test::ScriptedUi;

namespace {

const char* const kClasses[8] = {"DSSFKeyProgrammingPPage1", "DSSFKeyProgrammingPPage2",
                                 "DSSFKeyProgrammingPPage3", "DSSFKeyProgrammingPPage4",
                                 "DSSFKeyProgrammingPPage5", "DSSFKeyProgrammingPPage6a",
                                 "DSSFKeyProgrammingPPage7", "DSSFKeyProgrammingPPage8"};

PagePlace placeOf(int page) {
  return PagePlace{GROUP_DSS_CONSOLE, (page - 1) / 2, kClasses[page - 1]};
}

using Page = DssKeyPage;

const PagePlace kStationNumbers{GROUP_EXT_NUMBERING, EXT_NUM_STATIONS,
                                "ExtensionPortAssignmentsPPage1"};

// Chooses `function`, types `value` (when the field takes one) and clicks page key `key`.
void program(PageSessionFixture& s, int function, int value, int key) {
  s.pick(Page::IDC_FUNCTION, function);
  auto* edit = s.control<QLineEdit>(Page::IDC_VALUE);
  QVERIFY(edit != nullptr);
  if (edit->isEnabled()) s.type(Page::IDC_VALUE, QString::number(value));
  s.click(Page::keyButtonId(key));
}

std::unique_ptr<qx::core::SystemDatabase> snapshot() {
  std::lock_guard lock(qx::core::databaseMutex());
  return std::make_unique<qx::core::SystemDatabase>(g_database);
}

void addPages() {
  QTest::addColumn<int>("page");
  for (int p = 1; p <= 8; ++p) QTest::newRow(kClasses[p - 1]) << p;
}

}  // namespace

class TestDssPages : public QObject {
  Q_OBJECT
 private slots:
  void init() { g_dss_selected_function = 0; }

  void keyMapAndItsOwnSlots_data() { addPages(); }
  void keyMapAndItsOwnSlots() {
    QFETCH(int, page);
    const DssPageTraits& t = dssPageTraits(page);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* p = s.show<Page>(placeOf(page));
    QVERIFY(p != nullptr);
    QCOMPARE(p->caption(), QString::fromLatin1(t.caption));
    // Console 3's pictures alone put one row's labels at the second set of places.
    const int secondLabelRow[8] = {0, 0, 0, 0, 4, 5, 0, 0};
    QCOMPARE(p->picture()->secondLabelRow(), secondLabelRow[page - 1]);
    for (int key = 51; key <= 60; ++key) {
      auto* b = s.control<QPushButton>(Page::keyButtonId(key));
      QVERIFY(b != nullptr);
      QCOMPARE(b->isHidden(), t.keyCount == 50);
    }
    const auto before = snapshot();
    // Buttons 1064, 1097 and 1108: page keys 9, 41 and 50.
    QCOMPARE(Page::keyButtonId(9), 1064);
    QCOMPARE(Page::keyButtonId(41), 1097);
    QCOMPARE(Page::keyButtonId(50), 1108);
    program(s, KEY_PARK_ORBIT, 3, 9);
    s.click(1097);
    s.click(1108);
    QCOMPARE(p->key(9).label, std::string("Park 3"));
    QCOMPARE(p->key(41).label, std::string("Park 4"));
    QCOMPARE(p->key(50).label, std::string("Park 5"));
    QCOMPARE(p->picture()->label(41), QString("Park 4"));
    for (int entry = 57; entry <= 64; ++entry)
      QCOMPARE(g_page_modified.get(entry), entry == t.pageModifiedEntry ? 1 : 0);
    QVERIFY(s.save());
    const auto after = snapshot();
    const auto console = static_cast<std::size_t>(t.console - 1);
    for (std::size_t c = 0; c < 4; ++c) {
      if (c == console) continue;
      QVERIFY(after->g_dss_console[c] == before->g_dss_console[c]);
    }
    const auto& rec = after->g_dss_console[console];
    for (int slot = 0; slot < 110; ++slot) {
      const auto s0 = static_cast<std::size_t>(slot);
      const int key = slot - t.firstSlot + 1;
      if (key == 9 || key == 41 || key == 50) {
        QCOMPARE(rec.function[s0], int{KEY_PARK_ORBIT});
        QCOMPARE(rec.data[s0], key == 9 ? 3 : key == 41 ? 4 : 5);
        continue;
      }
      QCOMPARE(rec.function[s0], before->g_dss_console[console].function[s0]);
      QCOMPARE(rec.data[s0], before->g_dss_console[console].data[s0]);
      // The page's own keys take the labels a load rebuilt; the other half stays whole.
      if (key < 1 || key > t.keyCount)
        QCOMPARE(rec.label[s0], before->g_dss_console[console].label[s0]);
    }
  }

  // Each key's function code and label in the hidden edits the template gives it: keys 1 to 3
  // out of step (1075/1138, 1076/1130, 1077/1131), key 23 at 1106/1152, key 60 at 1189/1221.
  void hiddenEditsHoldEachKeysCodeAndLabel() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show<Page>(placeOf(1)) != nullptr);
    program(s, KEY_PARK_ORBIT, 4, 2);
    program(s, KEY_SPLIT, 0, 3);
    program(s, KEY_HEADSET, 0, 1);
    program(s, KEY_PAGE_ZONE, 6, 23);
    program(s, KEY_ACD_LOG_ON, 0, 60);
    const struct {
      int codeEdit, labelEdit, code;
      const char* label;
    } keys[] = {{1075, 1138, KEY_HEADSET, "Headset"},
                {1076, 1130, KEY_PARK_ORBIT, "Park 4"},
                {1077, 1131, KEY_SPLIT, "Split  "},
                {1106, 1152, KEY_PAGE_ZONE, "Page 6"},
                {1189, 1221, KEY_ACD_LOG_ON, "ACD Log On "}};
    for (const auto& k : keys) {
      QCOMPARE(s.text(k.codeEdit), QString::number(k.code));
      QCOMPARE(s.text(k.labelEdit), QString(k.label));
    }
  }

  // What a key cannot show is kept whole through a store of its page: a function the combo
  // lacks (as the system may hold it) with its data and label, and a voice-mail record key
  // without a destination, which shows "VMRec " and keeps the label its slot has.
  void slotsNoKeyShowsAreKeptWhole() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto& con = g_dss_console[0];
    con.function[4] = 35;
    con.data[4] = 7;
    con.label[4] = "raw";
    con.function[5] = KEY_VOICE_MAIL_RECORD;
    con.data[5] = 0;
    con.label[5] = "Mail";
    auto* p = s.show<Page>(placeOf(1));
    QVERIFY(p != nullptr);
    QCOMPARE(p->picture()->label(5), QString("raw"));
    QCOMPARE(p->picture()->label(6), QString("VMRec "));
    program(s, KEY_SPLIT, 0, 7);
    QVERIFY(p->StoreToDatabase());
    QCOMPARE(con.function[6], int{KEY_SPLIT});
    QCOMPARE(con.function[4], 35);
    QCOMPARE(con.data[4], 7);
    QCOMPARE(con.label[4], std::string("raw"));
    QCOMPARE(con.function[5], int{KEY_VOICE_MAIL_RECORD});
    QCOMPARE(con.data[5], 0);
    QCOMPARE(con.label[5], std::string("Mail"));
    QCOMPARE(p->picture()->label(6), QString("VMRec "));
  }

  void reverseVoiceOverTakesStationsOnly_data() { addPages(); }
  void reverseVoiceOverTakesStationsOnly() {
    QFETCH(int, page);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_acd_master_ext[0] = "450";
    auto* p = s.show<Page>(placeOf(page));
    QVERIFY(p != nullptr);
    ScriptedUi ui;
    ui.answerOkBoxes();
    program(s, KEY_REVERSE_VOICE_OVER, 450, 1);
    QCOMPARE(ui.boxes().size(), 1);
    QCOMPARE(ui.boxes()[0].text,
             QString("This value is not a valid extension and will be set to 300"));
    QCOMPARE(s.text(Page::IDC_VALUE), QString("301"));
    QCOMPARE(p->key(1).value, 300);
  }

  // Station ports 1 and 4 hold the same number (as a download may give them): a voice-mail
  // record key and a hotline key on port 4 stay there when the page is looked at and left, when
  // it is saved unchanged, and when another of its keys is clicked and saved; nothing is raised
  // by the looking.
  void keysOnAPortSharingItsNumberStayOnIt_data() { addPages(); }
  void keysOnAPortSharingItsNumberStayOnIt() {
    QFETCH(int, page);
    const DssPageTraits& t = dssPageTraits(page);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_station_ext_number[1] = g_station_ext_number[4];
    auto& con = g_dss_console[static_cast<std::size_t>(t.console - 1)];
    const auto slot = [&t](int key) { return static_cast<std::size_t>(t.firstSlot + key - 1); };
    con.function[slot(2)] = KEY_VOICE_MAIL_RECORD;
    con.data[slot(2)] = 5;  // port index 4, one up
    con.function[slot(3)] = KEY_HOTLINE;
    con.data[slot(3)] = 4;
    ScriptedUi ui;
    ui.answerOkBoxes();
    QVERIFY(s.show(placeOf(page)) != nullptr);
    QVERIFY(s.show(placeOf(page % 2 == 1 ? page + 1 : page - 1)) != nullptr);
    QCOMPARE(con.data[slot(2)], 5);
    for (int entry = 57; entry <= 64; ++entry) QCOMPARE(g_page_modified.get(entry), 0);
    QVERIFY(s.show(placeOf(page)) != nullptr);
    QVERIFY(s.save());
    QCOMPARE(con.data[slot(2)], 5);
    program(s, KEY_SPLIT, 0, 9);
    QVERIFY(s.save());
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QCOMPARE(con.function[slot(9)], int{KEY_SPLIT});
    QCOMPARE(con.data[slot(2)], 5);
    QCOMPARE(con.data[slot(3)], 4);
  }

  // A data key (function 19, which the combo offers as "<reserved>") as the system may hold it:
  // looked at, it shows as an undefined key; a store after a click on another key keeps its
  // function, data and label.
  void aHeldDataKeyStaysADataKey_data() { addPages(); }
  void aHeldDataKeyStaysADataKey() {
    QFETCH(int, page);
    const DssPageTraits& t = dssPageTraits(page);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto& con = g_dss_console[static_cast<std::size_t>(t.console - 1)];
    const auto slot = static_cast<std::size_t>(t.firstSlot + 4);
    con.function[slot] = KEY_DATA;
    con.data[slot] = 3;
    con.label[slot] = "Data 303";
    ScriptedUi ui;
    ui.answerOkBoxes();
    auto* p = s.show<Page>(placeOf(page));
    QVERIFY(p != nullptr);
    QCOMPARE(p->picture()->label(5), QString("Undefined  "));
    QVERIFY(s.show(placeOf(page % 2 == 1 ? page + 1 : page - 1)) != nullptr);
    for (int entry = 57; entry <= 64; ++entry) QCOMPARE(g_page_modified.get(entry), 0);
    QVERIFY(s.show(placeOf(page)) != nullptr);
    program(s, KEY_SPLIT, 0, 9);
    QVERIFY(s.save());
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QCOMPARE(con.function[slot], int{KEY_DATA});
    QCOMPARE(con.data[slot], 3);
    QCOMPARE(con.label[slot], std::string("Data 303"));
  }

  void undoPutsTheKeysBack() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* p = s.show<Page>(placeOf(4));
    QVERIFY(p != nullptr);
    const std::string label = p->key(7).label;
    program(s, KEY_SPLIT, 0, 7);
    QCOMPARE(p->key(7).label, std::string("Split  "));
    QCOMPARE(g_page_modified.get(qx::core::PAGE_MODIFIED_DSS2_KEYS_61_110), 1);
    s.workspace().OnUndo();
    QCOMPARE(p->key(7).label, label);
    QCOMPARE(g_page_modified.get(qx::core::PAGE_MODIFIED_DSS2_KEYS_61_110), 0);
    QCOMPARE(g_dss_console[1].function[66], int{KEY_HOTLINE});
  }

  void pictureGeometryOfTheWorkedExamples() {
    const QSize strip(671, 29);
    const auto g = DssConsolePicture::stripGeometry(2, strip, false);
    QCOMPARE(g.lines.size(), std::size_t{2});
    QCOMPARE(g.lines[0], QLine(6, 2, 660, 2));
    QCOMPARE(g.lines[1], QLine(6, 4, 660, 4));
    QCOMPARE(g.rect.topLeft(), QPoint(6, 4));
    QCOMPARE(g.rect.bottomRight(), QPoint(660, 30));
    const int labelX[10] = {10, 75, 140, 206, 272, 337, 403, 468, 534, 597};
    const int numberX[10] = {58, 122, 188, 253, 319, 385, 450, 516, 579, 645};
    for (std::size_t c = 0; c < 10; ++c) {
      QCOMPARE(g.labels[c], QPoint(labelX[c], 10));
      QCOMPARE(g.numbers[c], QPoint(numberX[c], 31));
    }
    // The second set of label places: labels only, the lines and numbers as the first.
    const int secondLabelX[10] = {8, 75, 139, 204, 269, 334, 399, 465, 530, 596};
    for (const bool shortRows : {false, true}) {
      const int row = shortRows ? 5 : 4;
      const auto first = DssConsolePicture::stripGeometry(row, strip, shortRows);
      const auto second = DssConsolePicture::stripGeometry(row, strip, shortRows, true);
      for (std::size_t c = 0; c < 10; ++c) {
        QCOMPARE(second.labels[c], QPoint(secondLabelX[c], 10));
        QCOMPARE(second.numbers[c], first.numbers[c]);
      }
      QCOMPARE(second.lines, first.lines);
      QCOMPARE(second.rect, first.rect);
    }
    const auto row1 = DssConsolePicture::stripGeometry(1, strip, false);
    QCOMPARE(row1.lines.size(), std::size_t{1});
    QCOMPARE(row1.lines[0], QLine(6, 0, 660, 0));
    QCOMPARE(row1.rect.top(), 2);
    // The five-row picture: lines from x 7, "100" and row 5 further left.
    const auto r4 = DssConsolePicture::stripGeometry(4, strip, true);
    QCOMPARE(r4.lines[0].x1(), 7);
    QCOMPARE(r4.rect.left(), 6);
    QCOMPARE(r4.numbers[9].x(), 639);
    QCOMPARE(r4.numbers[8].x(), 579);
    const int row5X[10] = {52, 116, 182, 247, 313, 379, 444, 510, 573, 639};
    const auto r5 = DssConsolePicture::stripGeometry(5, strip, true);
    for (std::size_t c = 0; c < 10; ++c) QCOMPARE(r5.numbers[c].x(), row5X[c]);
    QCOMPARE(DssConsolePicture::bottomEdge(strip, true), QLine(6, 2, 660, 2));
    QCOMPARE(DssConsolePicture::bottomEdge(QSize(671, 13), false), QLine(6, 0, 660, 0));
    QCOMPARE(DssConsolePicture::columnLine(1, QSize(12, 310), false), QLine(1, 0, 1, 299));
    QCOMPARE(DssConsolePicture::columnLine(2, QSize(12, 310), false), QLine(2, 0, 2, 299));
    QCOMPARE(DssConsolePicture::columnLine(11, QSize(12, 310), true), QLine(2, 0, 2, 251));

    const DssConsolePicture low(6, 1);
    QCOMPARE(low.keyNumberText(1), QString("  1"));
    QCOMPARE(low.keyNumberText(60), QString("60"));
    const DssConsolePicture high(5, 61);
    QCOMPARE(high.keyNumberText(1), QString("61"));
    QCOMPARE(high.keyNumberText(40), QString("100"));
    QCOMPARE(high.keyNumberText(50), QString("110"));
  }

  // At the desktop's font and at a larger one: every label and key number stands whole between
  // its key's column lines, clear of its button and of the next strip, in the picture's font.
  void pictureTextsStandClearOfTheLines_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("firstKey");
    QTest::addColumn<double>("fontScale");
    QTest::addColumn<int>("secondLabelRow");
    QTest::newRow("keys 1-60") << 6 << 1 << 1.0 << 0;
    QTest::newRow("keys 61-110") << 5 << 61 << 1.0 << 0;
    QTest::newRow("keys 1-60, larger font") << 6 << 1 << 1.5 << 0;
    QTest::newRow("keys 61-110, larger font") << 5 << 61 << 1.5 << 0;
    QTest::newRow("keys 1-60, row 4 at the second places") << 6 << 1 << 1.0 << 4;
    QTest::newRow("keys 61-110, row 5 at the second places") << 5 << 61 << 1.0 << 5;
    QTest::newRow("keys 1-60, row 4 at the second places, larger font") << 6 << 1 << 1.5 << 4;
    QTest::newRow("keys 61-110, row 5 at the second places, larger font") << 5 << 61 << 1.5 << 5;
  }
  void pictureTextsStandClearOfTheLines() {
    QFETCH(int, rows);
    QFETCH(int, firstKey);
    QFETCH(double, fontScale);
    QFETCH(int, secondLabelRow);
    DssConsolePicture picture(rows, firstKey, nullptr, secondLabelRow);
    QFont font = picture.font();
    font.setPointSizeF(font.pointSizeF() * fontScale);
    picture.setFont(font);
    std::vector<std::unique_ptr<DssKeyButton>> buttons;
    for (int key = 1; key <= rows * DssConsolePicture::kColumns; ++key) {
      buttons.push_back(std::make_unique<DssKeyButton>(&picture));
      picture.setKeyButton(key, buttons.back().get());
      // The longest label the pages build: a hotline to a four-digit extension.
      picture.setLabel(key, QStringLiteral("Hotline %1").arg(1000 + key));
    }
    picture.resize(picture.sizeHint());
    const int height = QFontMetrics(font).height();
    for (int key = 1; key <= rows * DssConsolePicture::kColumns; ++key) {
      const int row = (key - 1) / DssConsolePicture::kColumns + 1;
      const int column = (key - 1) % DssConsolePicture::kColumns + 1;
      const int left = picture.columnLineX(column), right = picture.columnLineX(column + 1);
      const QRect nextStrip = row < rows ? picture.stripRect(row + 1) : picture.bottomRect();
      const DssKeyText label = picture.labelText(key);
      const DssKeyText number = picture.numberText(key);
      const QString where = QStringLiteral("key %1").arg(key);
      const QRect area = picture.stripRect(row);
      const auto places =
          DssConsolePicture::stripGeometry(row, area.size(), rows < 6, row == secondLabelRow);
      QCOMPARE(label.rect.topLeft(),
               area.topLeft() + places.labels[static_cast<std::size_t>(column - 1)]);
      // The second set stands further left: in columns 7 and 9 its labels start on their
      // column line or a pixel before it, as the console is drawn. Every label ends clear.
      const int slack = row == secondLabelRow ? 2 : 0;
      QVERIFY2(label.rect.left() > left - slack && label.rect.right() < right, qPrintable(where));
      QVERIFY2(label.rect.bottom() <= picture.stripRect(row).bottom(), qPrintable(where));
      QVERIFY2(QFontMetrics(label.font).height() == height, qPrintable(where + " label shrunk"));
      QVERIFY2(
          number.rect.left() > buttons[static_cast<std::size_t>(key - 1)]->geometry().right() &&
              number.rect.right() < right,
          qPrintable(where));
      const int nextLine =
          nextStrip.top() +
          (row < rows ? DssConsolePicture::stripGeometry(row + 1, nextStrip.size(), rows < 6)
                            .lines.front()
                            .y1()
                      : DssConsolePicture::bottomEdge(nextStrip.size(), rows < 6).y1());
      QVERIFY2(number.rect.bottom() < nextLine, qPrintable(where));
      QCOMPARE(number.text, QString::number(firstKey - 1 + key));
    }
  }

  // A key is three digits of its font wide, also once its font has changed.
  void aKeyButtonFollowsItsFont() {
    DssKeyButton button;
    QFont font = button.font();
    font.setPixelSize(10);
    button.setFont(font);
    const int narrow = button.sizeHint().width();
    font.setPixelSize(24);
    button.setFont(font);
    QCOMPARE(button.sizeHint().width(), QFontMetrics(font).horizontalAdvance("000") + 4);
    QVERIFY(button.sizeHint().width() > narrow);
  }

  void leavingAnUnchangedPageSaysNothing() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QVERIFY(s.show(placeOf(1)) != nullptr);
    const auto before = snapshot();
    ScriptedUi ui;
    QVERIFY(s.show(placeOf(2)) != nullptr);
    QVERIFY(s.show(placeOf(3)) != nullptr);
    QVERIFY(ui.boxes().isEmpty());
    QVERIFY(*snapshot() == *before);
    for (int entry = 57; entry <= 64; ++entry) QCOMPARE(g_page_modified.get(entry), 0);
  }

  // Key 3 is a voice-mail record key on station port 4, and the number of its port changes
  // while the page is shown (as a download may change it): the number is gone, or it moved to
  // the other of ports 4 and 9. Leaving the page unchanged, for its other tab or for another
  // group, says nothing, writes nothing and raises no flag. The store of Save and Send still
  // passes over the unchanged page's voice-mail record key, and a leave after a click stores the
  // page whole: the key follows its number, or gets the message and keeps its slot when the
  // number is gone.
  void leavingAnUnchangedPageLeavesItsVoiceMailKeys_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("moved");
    for (int p = 1; p <= 8; ++p)
      for (const bool moved : {false, true})
        QTest::newRow(qPrintable(
            QStringLiteral("%1, number %2").arg(kClasses[p - 1], moved ? "moved" : "gone")))
            << p << moved;
  }
  void leavingAnUnchangedPageLeavesItsVoiceMailKeys() {
    QFETCH(int, page);
    QFETCH(bool, moved);
    const DssPageTraits& t = dssPageTraits(page);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto& con = g_dss_console[static_cast<std::size_t>(t.console - 1)];
    const auto slot = [&t](int key) { return static_cast<std::size_t>(t.firstSlot + key - 1); };
    for (int key = 1; key <= t.keyCount; ++key) {
      con.function[slot(key)] = KEY_UNDEFINED;
      con.data[slot(key)] = 0xFFFF;
    }
    con.function[slot(3)] = KEY_VOICE_MAIL_RECORD;
    con.data[slot(3)] = 5;  // port index 4, one up
    int next = 2901;
    const auto renumber = [&] {
      std::lock_guard lock(qx::core::databaseMutex());
      const auto on = static_cast<std::size_t>(con.data[slot(3)] - 1);
      if (moved) g_station_ext_number[on == 4 ? 9 : 4] = g_station_ext_number[on];
      g_station_ext_number[on] = std::to_string(next++);
    };
    const QStringList voiceMailMessage{QString::fromLatin1(qx::core::kDssRefusedVoiceMailKey)};
    const PagePlace other = placeOf(page % 2 == 1 ? page + 1 : page - 1);
    ScriptedUi ui;
    ui.answerOkBoxes();
    for (const PagePlace& leaveFor : {other, kStationNumbers}) {
      QVERIFY(s.show(placeOf(page)) != nullptr);
      renumber();
      const auto before = snapshot();
      QVERIFY(s.show(leaveFor) != nullptr);
      QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
      QVERIFY(*snapshot() == *before);
      for (int entry = 57; entry <= 64; ++entry) QCOMPARE(g_page_modified.get(entry), 0);
    }

    QVERIFY(s.show(placeOf(page)) != nullptr);
    renumber();
    QVERIFY(s.workspace().commitShownGroup());  // the store of Save, Save As and Send
    QCOMPARE(ui.texts(), moved ? QStringList{} : voiceMailMessage);
    QCOMPARE(con.data[slot(3)], moved ? 10 : 5);
    ui.clear();

    QVERIFY(s.show(placeOf(page)) != nullptr);
    renumber();
    program(s, KEY_SPLIT, 0, 9);
    QVERIFY(s.show(other) != nullptr);
    QCOMPARE(ui.texts(), moved ? QStringList{} : voiceMailMessage);
    QCOMPARE(con.function[slot(9)], int{KEY_SPLIT});
    QCOMPARE(con.data[slot(3)], 5);  // moved back to port 4, or kept
    QCOMPARE(g_page_modified.get(t.pageModifiedEntry), 1);
  }

  void largeFactoryKeys61To96AreHotlines() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    auto* p = s.show<Page>(placeOf(2));
    QVERIFY(p != nullptr);
    for (int key = 1; key <= 36; ++key) {
      QCOMPARE(p->key(key).function, int{KEY_HOTLINE});
      QCOMPARE(p->key(key).value, 359 + key);
      QCOMPARE(p->key(key).label, "Hotline " + std::to_string(359 + key));
    }
    QCOMPARE(p->key(37).function, int{KEY_PAGE_ZONE});
    QCOMPARE(p->key(50).function, int{KEY_NIGHT});
    QCOMPARE(p->key(50).value, 0xFFFF);
  }

  void aHotlineOnPilot320IsKeptAsItIs() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_dss_console[2].function[64] = KEY_HOTLINE;
    g_dss_console[2].data[64] = 320;
    g_dss_console[2].label[64] = "Hotline 999";
    auto* p = s.show<Page>(placeOf(6));
    QVERIFY(p != nullptr);
    QCOMPARE(p->key(5).value, 0xFFFF);
    QCOMPARE(p->key(5).label, std::string("Hotline 999"));
    program(s, KEY_SPLIT, 0, 6);
    QVERIFY(s.save());
    QCOMPARE(g_dss_console[2].data[64], 320);
    QCOMPARE(g_dss_console[2].label[64], std::string("Hotline 999"));
    QCOMPARE(g_dss_console[2].function[65], int{KEY_SPLIT});
  }

  void page8KeepsItsOwnTexts() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_dss_console[3].function[60] = KEY_CALL_COVERAGE_DELAY;
    g_dss_console[3].data[60] = 0;
    const std::string first = g_station_ext_number[0];
    auto* p = s.show<Page>(placeOf(8));
    QVERIFY(p != nullptr);
    QCOMPARE(p->key(1).label, "CCK Dly " + first);
    program(s, KEY_CALL_COVERAGE_DELAY, std::stoi(first), 2);
    QCOMPARE(p->key(2).label, "CCK DLY " + first);
    s.pick(Page::IDC_FUNCTION, KEY_GROUP_PICKUP_IMMEDIATE);
    QCOMPARE(s.text(Page::IDC_VALUE_CAPTION), QString("Pickup Grp (1-8)"));
    QVERIFY(s.show(placeOf(7)) != nullptr);
    QCOMPARE(g_dss_selected_function, int{KEY_GROUP_PICKUP_IMMEDIATE});
    QVERIFY(s.show(placeOf(8)) != nullptr);
    QCOMPARE(s.text(Page::IDC_VALUE_CAPTION), QString("Pickup Group (1-8)"));
  }

  void onlineBefore1704EverythingIsDisabled() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_dss_selected_function = KEY_LINE;
    auto* p = s.show<Page>(placeOf(1));
    QVERIFY(p != nullptr);
    qx::test::startSession(SessionMode::Local);
    g_change_flags.g_program_received.set(qx::core::RECEIVED_1704, 0);
    p->OnSetActive();
    QVERIFY(!s.control(Page::IDC_FUNCTION)->isEnabled());
    QVERIFY(!s.control(Page::IDC_VALUE)->isEnabled());
    QVERIFY(!s.control(Page::keyButtonId(1))->isEnabled());
    QVERIFY(!s.control(Page::keyButtonId(60))->isEnabled());
    const auto before = snapshot();
    QVERIFY(p->StoreToDatabase());
    QVERIFY(*snapshot() == *before);
    g_change_flags.g_program_received.set(qx::core::RECEIVED_1704, 1);
    p->OnSetActive();
    QVERIFY(s.control(Page::IDC_FUNCTION)->isEnabled());
    QVERIFY(s.control(Page::IDC_VALUE)->isEnabled());
    qx::test::startSession(SessionMode::Offline);
  }

  // End to end: keys clicked on both pages of console 1 come back after Save and Open.
  void console1KeysSurviveSaveAndOpen() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    const std::string ext = g_station_ext_number[3];
    QVERIFY(s.show(placeOf(1)) != nullptr);
    program(s, KEY_HOTLINE, std::stoi(ext), 3);
    QVERIFY(s.show(placeOf(2)) != nullptr);
    program(s, KEY_LINE, 64, 50);
    QVERIFY(s.save());
    QCOMPARE(g_dss_console[0].data[2], 3);
    QCOMPARE(g_dss_console[0].data[109], 279);
    g_dss_console[0].label[2] = "x";
    QVERIFY(s.reopen());
    auto* high = s.show<Page>(placeOf(2));
    QVERIFY(high != nullptr);
    QCOMPARE(high->key(50).value, 64);
    QCOMPARE(high->key(50).label, std::string("Line 64"));
    auto* low = s.show<Page>(placeOf(1));
    QVERIFY(low != nullptr);
    QCOMPARE(low->key(3).value, std::stoi(ext));
    QCOMPARE(low->key(3).label, "Hotline " + ext);
    QCOMPARE(low->picture()->label(3), QString::fromStdString("Hotline " + ext));
  }

  // End to end: a key of console 3's "Keys 61-110" comes back after Save and Open; the other
  // consoles stay as they were.
  void console3KeySurvivesSaveAndOpen() {
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    const auto before = snapshot();
    QVERIFY(s.show(placeOf(6)) != nullptr);
    program(s, KEY_GROUP_PICKUP_DELAY, 7, 12);
    QVERIFY(s.save());
    QVERIFY(s.reopen());
    auto* p = s.show<Page>(placeOf(6));
    QVERIFY(p != nullptr);
    QCOMPARE(p->key(12).label, std::string("GPU Dly 7"));
    QCOMPARE(g_dss_console[2].data[71], 7);
    const auto after = snapshot();
    for (std::size_t c : {0u, 1u, 3u}) QVERIFY(after->g_dss_console[c] == before->g_dss_console[c]);
  }

  void sendWritesTheEditedConsoleAlone_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("console 1 keys 1-60") << 1;
    QTest::newRow("console 3 keys 61-110") << 6;
  }
  void sendWritesTheEditedConsoleAlone() {
    QFETCH(int, page);
    const DssPageTraits& t = dssPageTraits(page);
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000));
    QVERIFY(s.show(placeOf(page)) != nullptr);
    QVERIFY(QTest::qWaitFor(
        [] { return g_change_flags.g_program_received.get(qx::core::RECEIVED_1704) != 0; }, 30000));
    auto* p = s.show<Page>(placeOf(page));
    QVERIFY(p != nullptr);
    QVERIFY(QTest::qWaitFor([&] { return s.control(Page::keyButtonId(1))->isEnabled(); }, 10000));
    program(s, KEY_LINE, 2, 4);
    QVERIFY(s.send());
    const auto frames = s.writeFrames(1704);
    QCOMPARE(frames.size(), std::size_t{1});
    QCOMPARE(frames[0].index, t.console - 1);
    QCOMPARE(g_dss_console[static_cast<std::size_t>(t.console - 1)]
                 .data[static_cast<std::size_t>(t.firstSlot + 3)],
             217);
    // The Line key's code and trunk 2's port index as a big-endian word.
    QVERIFY(PageSessionFixture::carries(frames[0].items, QByteArray("\x82\x00\xD9", 3)));
  }

  // Station 2 (301, reached by key 2 of console 1) is renumbered on the Extension Numbering
  // page: back on the console, key 2 names the new number, four or five digits too.
  void aRenumberedStationShowsOnItsKey_data() {
    QTest::addColumn<QString>("number");
    QTest::newRow("four digits") << "2901";
    QTest::newRow("three digits") << "999";
    QTest::newRow("five digits") << "12345";
  }
  void aRenumberedStationShowsOnItsKey() {
    QFETCH(QString, number);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    QCOMPARE(g_dss_console[0].data[1], 1);
    QVERIFY(s.show(kStationNumbers) != nullptr);
    s.type(extStationNumberEditId(2), number);
    ScriptedUi ui;
    auto* p = s.show<Page>(placeOf(1));
    QVERIFY(p != nullptr);
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QCOMPARE(g_station_ext_number[1], number.toStdString());
    const QString label = QStringLiteral("Hotline ") + number;
    QCOMPARE(QString::fromStdString(p->key(2).label), label);
    QCOMPARE(p->key(2).value, number.toInt());
    QCOMPARE(p->picture()->label(2), label);
    QCOMPARE(s.text(1130), label);
    // Looking wrote nothing; a store of the page writes the label it shows.
    QCOMPARE(g_dss_console[0].label[1], std::string("Hotline 1"));
    program(s, KEY_SPLIT, 0, 10);
    QVERIFY(s.save());
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QCOMPARE(g_dss_console[0].data[1], 1);
    QCOMPARE(QString::fromStdString(g_dss_console[0].label[1]), label);
  }

  // The same online, the system holding its factory numbers: the page says nothing, key 2
  // names 2901, and Send writes console 1 with key 2 still on station port 1.
  void aRenumberedStationShowsOnItsKeyOnline() {
    PageSessionFixture s;
    QVERIFY(s.goOnline(MODEL_QX2000, [](qx::sim::ProgramStore& store) {
      const auto factory = qx::sim::factoryDatabase(MODEL_QX2000, REGION_US);
      const auto* def = qx::programs::systemProgramDef(502, MODEL_QX2000);
      store.put(502, 0xFFFF, qx::programs::buildWriteCall(*def, *factory).frames[0].items);
    }));
    QCOMPARE(g_dss_console[0].data[1], 1);
    QVERIFY(s.show(kStationNumbers) != nullptr);
    QCOMPARE(s.text(extStationNumberEditId(2)), QString("301"));
    s.type(extStationNumberEditId(2), "2901");

    ScriptedUi ui;
    for (int page : {1, 2}) {
      auto* p = s.show<Page>(placeOf(page));
      QVERIFY(p != nullptr);
      QVERIFY(s.control(Page::keyButtonId(1))->isEnabled());
    }
    auto* p = s.show<Page>(placeOf(1));
    QVERIFY(p != nullptr);
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QCOMPARE(g_station_ext_number[1], std::string("2901"));
    QCOMPARE(p->key(2).label, std::string("Hotline 2901"));
    QCOMPARE(p->picture()->label(2), QString("Hotline 2901"));
    QCOMPARE(p->key(2).value, 2901);

    program(s, KEY_SPLIT, 0, 10);
    QVERIFY(s.send());
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QCOMPARE(g_dss_console[0].function[9], int{KEY_SPLIT});
    QCOMPARE(g_dss_console[0].function[1], int{KEY_HOTLINE});
    QCOMPARE(g_dss_console[0].data[1], 1);
    QCOMPARE(g_dss_console[0].label[1], std::string("Hotline 2901"));
    QCOMPARE(s.writeFrames(1704).size(), std::size_t{1});
  }

  // Station 5's number held as "0105" (as a file may hold it) is 105: its key names 105, and
  // 105 typed for another key reaches station port 4 without a word, on every page.
  void aNumberHeldWithALeadingZeroIsItsNumber_data() { addPages(); }
  void aNumberHeldWithALeadingZeroIsItsNumber() {
    QFETCH(int, page);
    const DssPageTraits& t = dssPageTraits(page);
    PageSessionFixture s;
    QVERIFY(s.fileNew(MODEL_QX2000));
    g_station_ext_number[4] = "0105";
    auto& con = g_dss_console[static_cast<std::size_t>(t.console - 1)];
    const auto slot = [&t](int key) { return static_cast<std::size_t>(t.firstSlot + key - 1); };
    con.function[slot(5)] = KEY_HOTLINE;
    con.data[slot(5)] = 4;
    ScriptedUi ui;
    ui.answerOkBoxes();
    auto* p = s.show<Page>(placeOf(page));
    QVERIFY(p != nullptr);
    QCOMPARE(p->key(5).label, std::string("Hotline 105"));
    QCOMPARE(p->key(5).value, 105);
    program(s, KEY_HOTLINE, 105, 7);
    QCOMPARE(p->key(7).value, 105);
    QCOMPARE(p->key(7).label, std::string("Hotline 105"));
    QCOMPARE(s.text(Page::IDC_VALUE), QString("106"));
    QVERIFY(s.save());
    QVERIFY2(ui.texts().isEmpty(), qPrintable(ui.texts().join(" | ")));
    QCOMPARE(con.function[slot(7)], int{KEY_HOTLINE});
    QCOMPARE(con.data[slot(7)], 4);
    QCOMPARE(con.data[slot(5)], 4);
    QCOMPARE(g_station_ext_number[4], std::string("0105"));
  }
};

QTEST_MAIN(TestDssPages)
#include "tst_dss_pages.moc"
