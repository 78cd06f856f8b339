/*
 * Builds two pages of combo boxes, one for the frequencies and modulation of the ring tones, the
 * other for the tone and cadence of each ring type in each ring set. Functions make the field rows
 * when a page is constructed, and CreateControls later makes combo boxes under the same ids. User
 * choices reach the tables through those rows, and each page's rows share one modified flag. The
 * factory reset works the other way round: it writes the tables directly and then has the page
 * show them again.
 */
#include "gui/pages/system/ring_tone_pages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <mutex>
#include <string>
#include <vector>

#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/rules/common/ring_tone_texts.h"
#include "gui/framework/page_look.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/system/tone_reference_sheet.h"

namespace qx::gui {

namespace {

constexpr int kTones = static_cast<int>(RING_TONE_COUNT);
constexpr int kFrequencyLookup = 1141;

// A list of codes from `last` down to `first` (the lists rise in hertz), with its texts.
struct CodeList {
  // Owns the strings that items points into, so the two must live and stay together; a copy of the
  // struct would still point at the strings of the original.
  std::vector<std::string> texts;
  std::vector<const char*> items;
  std::vector<int> codes;

  // Both ends are included: codes 1 to 3 give 3, 2, 1, so list index 0 stands for code 3. texts
  // and codes are filled in step, which keeps each text at the index of its code.
  CodeList(int first, int last, std::string (*text)(int)) {
    for (int code = last; code >= first; --code) {
      texts.push_back(text(code));
      codes.push_back(code);
    }
    // The pointers are taken in a second pass, once texts has stopped growing. A push_back that
    // reallocates moves the strings, and pointers taken earlier could be left dangling.
    for (const std::string& t : texts) items.push_back(t.c_str());
  }
};

const CodeList& frequencyList() {
  // Built at the first call and kept until the program ends, so the item pointers stay valid for
  // every page made from them.
  static const CodeList list(qx::core::kFrequencyCodeFirst, qx::core::kFrequencyCodeLast,
                             qx::core::frequencyItemText);
  return list;
}

const CodeList& modulationList() {
  static const CodeList list(qx::core::kModulationCodeFirst, qx::core::kModulationCodeLast,
                             qx::core::modulationItemText);
  return list;
}

// One row covers a whole column of the grid, with c.element as the tone number. Because the list
// runs backwards, the row needs the codes as values; the index alone would pick the wrong one.
FieldRow toneField(int firstId, IntCell cell, const CodeList& list) {
  return comboField(firstId, cell)
      .repeat(kTones)
      .items(list.items)
      .values(list.codes)
      .raises(QX_FLAG_CELL(f.g_ring_tones_modified));
}

std::vector<FieldRow> toneFields() {
  // The first ids lie ten apart, so the three ranges stay separate only while there are at most
  // ten tones.
  return {toneField(1058, QX_INT_CELL(db.g_ring_tone_frequency[0][c.element]), frequencyList()),
          toneField(1068, QX_INT_CELL(db.g_ring_tone_frequency[1][c.element]), frequencyList()),
          toneField(1078, QX_INT_CELL(db.g_ring_tone_modulation[c.element]), modulationList())};
}

// Used without a list of values, so each text must stand at the index equal to its tone number.
constexpr const char* kToneNumbers[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr int kRingSets = static_cast<int>(RING_SET_COUNT);
constexpr int kRingTypes = static_cast<int>(RING_TYPE_COUNT);

// Ring set by ring set: its tones, then its cadences (the tab order).
std::vector<FieldRow> ringSetFields() {
  std::vector<FieldRow> fields;
  for (int set = 0; set < kRingSets; ++set) {
    // The cell takes its ring set from c.param, which withParam fills, and its ring type from
    // c.element. One row thus serves all ring types of one set, starting at the id of type 0.
    fields.push_back(
        comboField(DistinctiveRingTypeSetupAssignmentsPPage::toneComboId(set, 0),
                   QX_INT_CELL(db.g_ring_set_tone[static_cast<std::size_t>(c.param)][c.element]))
            .repeat(kRingTypes)
            .withParam(set)
            .items(kToneNumbers)
            .raises(QX_FLAG_CELL(f.g_ring_sets_modified)));
    fields.push_back(
        comboField(DistinctiveRingTypeSetupAssignmentsPPage::cadenceComboId(set, 0),
                   QX_INT_CELL(db.g_ring_set_cadence[static_cast<std::size_t>(c.param)][c.element]))
            .repeat(kRingTypes)
            .withParam(set)
            .items(qx::core::kRingCadenceNames)
            .raises(QX_FLAG_CELL(f.g_ring_sets_modified)));
  }
  return fields;
}

// The hidden "Frequency Lookup" button of both templates; its command opens the reference.
void addFrequencyLookup(QVBoxLayout* outer, QWidget* window) {
  auto* lookup =
      makeControl<QPushButton>(window, kFrequencyLookup, QStringLiteral("Frequency Lookup"));
  lookup->hide();
  // The window is the context object of the connection, so the connection ends when the window is
  // destroyed.
  QObject::connect(lookup, &QPushButton::clicked, window, [] { OpenToneInformationSheet(); });
  outer->addWidget(lookup, 0, Qt::AlignLeft);
}

QComboBox* makeCombo(QWidget* parent, int id) {
  auto* combo = makeControl<QComboBox>(parent, id);
  // A longer list scrolls instead of opening to its full height.
  combo->setMaxVisibleItems(12);
  return combo;
}

}  // namespace

// ---- Ring tones ---------------------------------------------------------------------------

DistinctiveRingToneAssignmentsPPage::DistinctiveRingToneAssignmentsPPage()
    : FieldPage(224, QStringLiteral("Ring Tones"), toneFields()) {}

void DistinctiveRingToneAssignmentsPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(QStringLiteral("Ring Tone Setup (9803)"), window);
  outer->addWidget(box);
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel(QStringLiteral("Frequency 1"), box), 0, 1, Qt::AlignHCenter);
  grid->addWidget(new QLabel(QStringLiteral("Frequency 2"), box), 0, 2, Qt::AlignHCenter);
  grid->addWidget(new QLabel(QStringLiteral("Modulation"), box), 0, 3, Qt::AlignHCenter);
  // The labels are kept because each of the three columns below uses them again to name its cells.
  std::vector<QLabel*> toneLabels;
  for (int t = 0; t < kTones; ++t) {
    toneLabels.push_back(new QLabel(QStringLiteral("Tone %1").arg(t), box));
    grid->addWidget(toneLabels.back(), t + 1, 0, Qt::AlignRight);
  }
  // Column by column: the tab order runs down each column, then to "Default".
  const auto column = [&](int gridColumn, int (*idOf)(int), const char* heading) {
    // Row 0 holds the headings, so tone 3 sits in row 4; its first list is named from "Tone 3" and
    // "Frequency 1".
    for (int t = 0; t < kTones; ++t) {
      QComboBox* combo = makeCombo(box, idOf(t));
      nameGridCell(combo,
                   gridCellName(toneLabels[static_cast<std::size_t>(t)]->text(),
                                QString::fromLatin1(heading)),
                   toneLabels[static_cast<std::size_t>(t)]);
      grid->addWidget(combo, t + 1, gridColumn);
    }
  };
  column(1, frequency1ComboId, "Frequency 1");
  column(2, frequency2ComboId, "Frequency 2");
  column(3, modulationComboId, "Modulation");
  auto* defaults = makeControl<QPushButton>(box, 1008, QStringLiteral("Default"));
  connect(defaults, &QPushButton::clicked, this,
          &DistinctiveRingToneAssignmentsPPage::OnDefaultTones);
  grid->addWidget(defaults, 0, 5, Qt::AlignRight);
  // Column 4 is empty and takes the spare width, which pushes "Default" in column 5 to the right
  // edge.
  grid->setColumnStretch(4, 1);
  addFrequencyLookup(outer, window);
  outer->addStretch();
}

bool DistinctiveRingToneAssignmentsPPage::OnSetActive() {
  FieldPage::OnSetActive();
  // Runs after the base class has activated the page, so the focus ends on the first list of tone
  // 0 each time the page is shown.
  if (QWidget* first = GetDlgItem(frequency1ComboId(0))) first->setFocus(Qt::OtherFocusReason);
  return true;
}

void DistinctiveRingToneAssignmentsPPage::OnDefaultTones() {
  // Any answer but Yes returns before the flag, the tables or the typed entries are touched.
  if (AfxMessageBox(
          QStringLiteral("This will return all tones to factory default settings.  Do you wish to "
                         "continue?"),
          MB_YESNO) != IDYES)
    return;
  // Raised by hand, because the factory tones go straight to the tables and pass no field row that
  // would raise it.
  g_ring_tones_modified = 1;
  {
    // The lock covers the table write alone and is released before the page loads again. The write
    // takes effect at once, without waiting for a store, so a later undo on the page cannot bring
    // the former tones back.
    std::lock_guard lock(qx::core::databaseMutex());
    qx::core::writeFactoryRingTones(g_database);
  }
  // Every field of the page shows the tables again: nothing typed before stays over them.
  UndoChanges();
  if (QWidget* first = GetDlgItem(frequency1ComboId(0))) first->setFocus(Qt::OtherFocusReason);
}

// ---- Ring sets ----------------------------------------------------------------------------

DistinctiveRingTypeSetupAssignmentsPPage::DistinctiveRingTypeSetupAssignmentsPPage()
    : FieldPage(778, QStringLiteral("Ring Sets"), ringSetFields()) {}

void DistinctiveRingTypeSetupAssignmentsPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(QStringLiteral("Ring Sets (9805)"), window);
  outer->addWidget(box);
  auto* grid = new QGridLayout(box);
  // The order must match the ring type index of the tables, and with six texts kRingTypes may not
  // exceed six.
  const char* const types[] = {"Intercom", "Group", "Recall", "\"A\"", "\"B\"", "\"C\""};
  std::vector<QLabel*> typeLabels;
  for (int r = 0; r < kRingTypes; ++r) {
    typeLabels.push_back(new QLabel(QString::fromLatin1(types[r]), box));
    grid->addWidget(typeLabels.back(), r + 2, 0, Qt::AlignRight);
  }
  for (int set = 0; set < kRingSets; ++set) {
    // Each set takes two columns after the label column: the second set has its tones in column 3
    // and its cadences in column 4. Rows 0 and 1 hold the headings, so ring type 2, "Recall", is
    // in row 4.
    const int column = 1 + 2 * set;
    const QString setName = QStringLiteral("Ring Set %1").arg(set + 1);
    grid->addWidget(new QLabel(setName, box), 0, column, 1, 2, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Tone"), box), 1, column, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Cadence"), box), 1, column + 1, Qt::AlignHCenter);
    // "Ring Set 2, Recall Tone"; the first set's lists are labelled by the row's label.
    const auto lists = [&](int (*idOf)(int, int), const char* what, int at) {
      // Goes through all ring types for one kind of list before the other, the same order in which
      // ringSetFields adds its rows.
      for (int r = 0; r < kRingTypes; ++r) {
        QComboBox* combo = makeCombo(box, idOf(set, r));
        QLabel* label = typeLabels[static_cast<std::size_t>(r)];
        nameGridCell(
            combo,
            gridCellName(setName, label->text() + QLatin1Char(' ') + QString::fromLatin1(what)),
            label);
        grid->addWidget(combo, r + 2, at);
      }
    };
    lists(toneComboId, "Tone", column);
    lists(cadenceComboId, "Cadence", column + 1);
  }
  // The first column after the last set takes the spare width, so the lists stay together on the
  // left.
  grid->setColumnStretch(1 + 2 * kRingSets, 1);
  addFrequencyLookup(outer, window);
  outer->addStretch();
}

bool DistinctiveRingTypeSetupAssignmentsPPage::OnSetActive() {
  FieldPage::OnSetActive();
  // The first list is the tone of ring type 0 in the first set.
  if (QWidget* first = GetDlgItem(toneComboId(0, 0))) first->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace qx::gui
