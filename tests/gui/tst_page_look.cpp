// How a page looks once its window is made: fields as wide as their longest text at the
// desktop's font, labels beside their fields and naming them, rows together at the top left
// whatever room the page has, grid fields named by row and column; and the layout rules that
// the walk of every page holds each page to find what a person would find wrong.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "gui/framework/page_look.h"
#include "gui/framework/property_page.h"
#include "gui/framework/property_sheet.h"
#include "gui/framework/text_fit.h"
#include "tests/gui/support/layout_check.h"

using namespace qx::gui;
using qx::test::accessibleName;
using qx::test::pageLookFaults;
using qx::test::settleLayouts;

namespace {

constexpr int kName = 1001, kType = 1002, kCount = 1003, kOption = 1004;

// A box of labelled rows as the pages build them: a name of 15 characters, a list, a count of
// no known length and a check box.
class FormPage : public PropertyPage {
 public:
  FormPage() : PropertyPage(700, QStringLiteral("Form")) {}
  QString m_name = QStringLiteral("Front Desk");

 protected:
  void CreateControls(QWidget* w) override {
    auto* outer = new QVBoxLayout(w);
    auto* box = new QGroupBox(QStringLiteral("Station Setup (1801)"), w);
    outer->addWidget(box);
    auto* grid = new QGridLayout(box);
    const auto row = [&](int r, const char* text, QWidget* field) {
      grid->addWidget(new QLabel(QString::fromLatin1(text), box), r, 0);
      grid->addWidget(field, r, 1);
    };
    row(0, "Name", makeControl<QLineEdit>(box, kName));
    auto* type = makeControl<QComboBox>(box, kType);
    type->addItems({QStringLiteral("Key"), QStringLiteral("Single Line Telephone")});
    row(1, "Type", type);
    row(2, "Count", makeControl<QLineEdit>(box, kCount));
    grid->addWidget(makeControl<QCheckBox>(box, kOption, QStringLiteral("Headset")), 3, 0, 1, 2);
  }
  void DoDataExchange(DataExchange& dx) override {
    DDX_Text(dx, kName, m_name);
    DDV_MaxChars(dx, m_name, 15);
  }
};

struct ShownPage {
  FormPage page;
  QWidget host;
  std::unique_ptr<PropertySheet> sheet;

  // The sheet far larger than the page needs.
  explicit ShownPage(QSize size) : sheet(std::make_unique<PropertySheet>("Group")) {
    sheet->AddPage(&page);
    new QVBoxLayout(&host);
    sheet->Create(&host);
    host.layout()->addWidget(sheet.get());
    host.resize(size);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    settleLayouts();
  }
  template <class T>
  T* control(int id) {
    return page.control<T>(id);
  }
  QLabel* labelOf(const QWidget* field) {
    for (QLabel* label : page.window()->findChildren<QLabel*>())
      if (label->buddy() == field) return label;
    return nullptr;
  }
};

QRect inWindow(const QWidget* w, const QWidget* window) {
  return {w->mapTo(window, QPoint()), w->size()};
}

}  // namespace

class TestPageLook : public QObject {
  Q_OBJECT
 private slots:
  void fieldsAreAsWideAsTheirLongestTextAndLabelsStandBesideThem() {
    ShownPage s(QSize(1000, 700));
    QWidget* window = s.page.window();
    auto* name = s.control<QLineEdit>(kName);
    auto* type = s.control<QComboBox>(kType);
    auto* count = s.control<QLineEdit>(kCount);
    QCOMPARE(name->width(), lineEditWidthFor(*name, letterSample(15)));
    QCOMPARE(type->width(), type->sizeHint().width());
    QVERIFY(type->width() >= type->fontMetrics().horizontalAdvance("Single Line Telephone"));
    QVERIFY(count->width() <= count->sizeHint().width());
    // Each label right before its field, the rows one under another, all at the top left.
    for (QWidget* field :
         {static_cast<QWidget*>(name), static_cast<QWidget*>(type), static_cast<QWidget*>(count)}) {
      const QLabel* label = s.labelOf(field);
      QVERIFY(label != nullptr);
      const int gap =
          inWindow(field, window).left() -
          (inWindow(label, window).left() + label->fontMetrics().horizontalAdvance(label->text()));
      QVERIFY2(
          gap >= 0 && gap <= 3 * label->fontMetrics().averageCharWidth() + 12,
          qPrintable(QStringLiteral("%1 px between %2 and its field").arg(gap).arg(label->text())));
    }
    const QRect first = inWindow(name, window), last = inWindow(count, window);
    QVERIFY(last.top() - first.bottom() < 3 * name->height());
    QVERIFY(inWindow(type, window).right() < window->width() / 2);
    QVERIFY(last.bottom() < window->height() / 2);
    const QStringList faults = pageLookFaults(window, QStringLiteral("form"));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  void labelsNameTheirFields() {
    ShownPage s(QSize(600, 400));
    QCOMPARE(accessibleName(s.control<QLineEdit>(kName)), QString("Name"));
    QCOMPARE(accessibleName(s.control<QComboBox>(kType)), QString("Type"));
    QCOMPARE(accessibleName(s.control<QLineEdit>(kCount)), QString("Count"));
    QCOMPARE(accessibleName(s.control<QCheckBox>(kOption)), QString("Headset"));
  }

  // A fitted edit follows its font and shows a longer text whole; back to a short text, it is
  // as wide as its longest allowed text again.
  void aFittedEditFollowsItsFontAndText() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(edit);
    fitEditToText(edit, digitSample(3));
    window.show();
    const int three = lineEditWidthFor(*edit, QStringLiteral("000"));
    QCOMPARE(edit->minimumWidth(), three);
    QCOMPARE(edit->maximumWidth(), three);
    edit->setText(QStringLiteral("UND12345"));
    QCOMPARE(edit->maximumWidth(), lineEditWidthFor(*edit, edit->text()));
    QVERIFY(edit->maximumWidth() > three);
    edit->setText(QStringLiteral("7"));
    QCOMPARE(edit->maximumWidth(), three);
    QFont larger = edit->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    edit->setFont(larger);
    QVERIFY(edit->maximumWidth() > three);
    QCOMPARE(edit->maximumWidth(), lineEditWidthFor(*edit, QStringLiteral("000")));
    QCOMPARE(numberSample(-40, 255), QString("-000"));
    QCOMPARE(numberSample(1, 65535), QString("00000"));
  }

  // Grid fields by row and column: an edit by its own name, a list through its row's label or,
  // without one, through a label never shown, which a second naming renames.
  void gridFieldsAreNamedByRowAndColumn() {
    QGroupBox box(QStringLiteral("Ring Sets (1806)"));
    auto* grid = new QGridLayout(&box);
    auto* row = new QLabel(QStringLiteral("Recall"), &box);
    auto* tone = new QComboBox(&box);
    auto* cadence = new QComboBox(&box);
    auto* mailbox = new QLineEdit(&box);
    auto* cell = new QCheckBox(&box);
    for (QComboBox* list : {tone, cadence}) list->addItems({"1", "2"});
    grid->addWidget(row, 0, 0);
    grid->addWidget(tone, 0, 1);
    grid->addWidget(cadence, 0, 2);
    grid->addWidget(mailbox, 0, 3);
    grid->addWidget(cell, 0, 4);
    nameGridCell(tone, gridCellName("Recall", "Tone"), row);
    nameGridCell(cadence, gridCellName("Recall", "Cadence"), row);
    nameGridCell(mailbox, gridCellName("Recall", "Mailbox"));
    nameGridCell(cell, gridCellName("Class 3", "DND Override"));
    box.show();
    QCOMPARE(accessibleName(tone), QString("Recall, Tone"));
    QCOMPARE(accessibleName(cadence), QString("Recall, Cadence"));
    QCOMPARE(accessibleName(mailbox), QString("Recall, Mailbox"));
    QCOMPARE(accessibleName(cell), QString("Class 3, DND Override"));
    QCOMPARE(row->text(), QString("Recall"));  // what the page shows stays
    const int labels = static_cast<int>(box.findChildren<QLabel*>().size());
    nameGridCell(cadence, gridCellName("Bin 12", "Cadence"));
    QCOMPARE(accessibleName(cadence), QString("Bin 12, Cadence"));
    QCOMPARE(static_cast<int>(box.findChildren<QLabel*>().size()), labels);
    for (const QLabel* label : box.findChildren<QLabel*>())
      if (label != row) QVERIFY(!label->isVisible());
  }

  // A field named by the caption shown beside it, which changes with what the page asks for.
  void aFieldIsNamedByTheCaptionShown() {
    QWidget window;
    auto* records = new QLabel(QStringLiteral("Records"), &window);
    auto* group = new QLabel(QStringLiteral("Group"), &window);
    auto* edit = new QLineEdit(&window);
    group->hide();
    nameByShownLabel(edit, {records, group});
    window.show();
    QCOMPARE(accessibleName(edit), QString("Records"));
    records->hide();
    group->show();
    QCOMPARE(accessibleName(edit), QString("Group"));

    auto* prompt = new QLineEdit(&window);
    auto* data = new QLineEdit(&window);
    nameByCaption(data, prompt, QStringLiteral("Data"));
    QCOMPARE(accessibleName(data), QString("Data"));
    prompt->setText(QStringLiteral("Extension (100-999)"));
    QCOMPARE(accessibleName(data), QString("Extension (100-999)"));
  }

  // The rules find a field stretched past its text, a label stretched over several rows, a
  // field named by its box, names shared by four and a control outside its box.
  void theRulesFindWhatAPersonWouldFindWrong() {
    QWidget window;
    window.resize(900, 600);
    auto* box = new QGroupBox(QStringLiteral("Class of Service Options (0101)"), &window);
    box->setGeometry(0, 0, 800, 500);
    auto* list = new QComboBox(box);
    list->addItems({"On", "Off"});
    list->setGeometry(10, 10, 600, 24);
    auto* heading = new QLabel(QStringLiteral("Trunk"), box);
    heading->setGeometry(10, 40, 60, 300);
    auto* unnamed = new QLineEdit(box);
    unnamed->setMaxLength(3);
    unnamed->setGeometry(10, 350, 60, 24);
    std::vector<QCheckBox*> cells;
    for (int k = 0; k < 4; ++k) {
      cells.push_back(new QCheckBox(box));
      cells.back()->setAccessibleName(QStringLiteral("DND Override"));
      cells.back()->setGeometry(100 + 30 * k, 350, 24, 24);
    }
    auto* outside = new QCheckBox(QStringLiteral("Outside"), box);
    outside->setGeometry(780, 480, 100, 40);
    window.show();
    const QString all = pageLookFaults(&window, QStringLiteral("page")).join('\n');
    for (const char* fault :
         {"is 600 px wide", "QLabel \"Trunk\" is 300 px high", "named by its box",
          "shares its name \"DND Override\" with 3 others", "leaves its holder"})
      QVERIFY2(all.contains(QLatin1String(fault)), qPrintable(QString(fault) + "\n" + all));
  }
};

QTEST_MAIN(TestPageLook)
#include "tst_page_look.moc"
