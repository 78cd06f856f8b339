/*
 * Builds a modal sheet of read-only tables out of plain label grids. The code pages differ only in
 * template id, caption, kind and code range, which their constructors hand to a shared base; its
 * CreateControls works out the grid from the range and asks the core rules for the text of each
 * code. The cadence page lays out a table written into the code instead. OpenToneInformationSheet
 * owns the pages while the sheet runs and holds only pointers to them in the sheet.
 */
#include "gui/pages/system/tone_reference_sheet.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "core/rules/common/ring_tone_texts.h"
#include "gui/framework/property_sheet.h"

namespace qx::gui {

namespace {

// With the five columns below this gives room for 5 * 22 = 110 codes a page. A longer range would
// lose its last codes without notice, so a page's first and last may lie at most 109 apart.
constexpr int kCodesPerColumn = 22;
constexpr int kColumns = 5;

// The parent owns the frame and deletes it; the caller only has to place it in the grid.
QFrame* line(QWidget* parent, QFrame::Shape shape) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(shape);
  frame->setFrameShadow(QFrame::Sunken);
  return frame;
}

}  // namespace

// Both ends of the range belong to the page: 221 to 255 shows 35 codes.
ToneCodeTablePage::ToneCodeTablePage(int templateId, QString caption, Kind kind, int first,
                                     int last)
    : PropertyPage(templateId, std::move(caption)), m_kind(kind), m_first(first), m_last(last) {}

void ToneCodeTablePage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(window);
  outer->addWidget(box);
  outer->addStretch();
  auto* grid = new QGridLayout(box);
  const int codes = m_last - m_first + 1;
  // Rounded up, so a partly filled column counts: 97 codes give (97 + 21) / 22 = 5 columns, 35
  // codes give 56 / 22 = 2.
  const int usedColumns = (codes + kCodesPerColumn - 1) / kCodesPerColumn;
  // Each column slot: "Index" and "Frequency (Hz)" over its codes; lines between the slots.
  for (int slot = 0; slot < kColumns; ++slot) {
    // Three grid columns to a slot: code, value and the line before the next slot. Slot 1 has its
    // code in column 3, its value in 4 and its line in 2.
    const int column = 3 * slot;
    // Drawn before the test for unused slots, so a short page keeps the same ruling as a full one.
    // The line spans the heading, the rule under it and the 22 code rows.
    if (slot > 0) grid->addWidget(line(box, QFrame::VLine), 0, column - 1, kCodesPerColumn + 2, 1);
    if (slot >= usedColumns) continue;
    grid->addWidget(new QLabel(QStringLiteral("Index"), box), 0, column);
    grid->addWidget(new QLabel(QStringLiteral("Frequency (Hz)"), box), 0, column + 1);
    for (int i = 0; i < kCodesPerColumn; ++i) {
      // Codes run down a column, then on to the next: from first code 1, slot 4 starts at 89 and
      // reaches 97 at i = 8, where the next step breaks off.
      const int code = m_first + slot * kCodesPerColumn + i;
      if (code > m_last) break;
      const std::string value = m_kind == Kind::Frequency ? qx::core::frequencyReferenceText(code)
                                                          : qx::core::modulationReferenceText(code);
      grid->addWidget(new QLabel(QString::number(code), box), i + 2, column, Qt::AlignRight);
      grid->addWidget(new QLabel(QString::fromStdString(value), box), i + 2, column + 1,
                      Qt::AlignRight);
    }
  }
  // One column less than three per slot, since no line follows the last slot: 14 columns, 0 to 13.
  grid->addWidget(line(box, QFrame::HLine), 1, 0, 1, 3 * kColumns - 1);
}

RingToneFrequencyPPage::RingToneFrequencyPPage()
    : ToneCodeTablePage(773, QStringLiteral("Frequency (1-97)"), Kind::Frequency, 1, 97) {}
RingToneModulationPPage1::RingToneModulationPPage1()
    : ToneCodeTablePage(774, QStringLiteral("Modulations (1-110)"), Kind::Modulation, 1, 110) {}
RingToneModulationPPage2::RingToneModulationPPage2()
    : ToneCodeTablePage(775, QStringLiteral("Modulations (111-220)"), Kind::Modulation, 111, 220) {}
RingToneModulationPPage3::RingToneModulationPPage3()
    : ToneCodeTablePage(776, QStringLiteral("Modulations (221-255) "), Kind::Modulation, 221, 255) {
}

RingToneCadencePPage::RingToneCadencePPage() : PropertyPage(779, QStringLiteral("Cadences")) {}

void RingToneCadencePPage::CreateControls(QWidget* window) {
  // The cycle time is the sum of all bursts, the gaps between them and the off time, so the last
  // column must change with the others. Cadence 3: 2 * 200 + 1 * 200 + 4000 = 4600; cadence 9: 4 *
  // 200 + 3 * 200 + 3600 = 5000.
  static const char* const kRows[10][6] = {
      {"0", "Single", "400", "N/A", "4000", "4400"},
      {"1", "Single", "1000", "N/A", "3000", "4000"},
      {"2", "Single", "2000", "N/A", "4000", "6000"},
      {"3", "Double", "200", "200", "4000", "4600"},
      {"4", "Double", "400", "400", "3000", "4200"},
      {"5", "Double", "1000", "1000", "4000", "7000"},
      {"6", "Triple", "200", "200", "3000", "4000"},
      {"7", "Triple", "400", "400", "3000", "5000"},
      {"8", "Quad", "100", "100", "3300", "4000"},
      {"9", "Quad", "200", "200", "3600", "5000"},
  };
  static const char* const kHeadings[6] = {"Cadence",      "Type",
                                           "On Time(mS)",  "Inter-Burst\nOff Time(mS)",
                                           "Off Time(mS)", "Cycle Time(mS)"};
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(window);
  outer->addWidget(box);
  outer->addStretch();
  auto* grid = new QGridLayout(box);
  for (int c = 0; c < 6; ++c) {
    const int column = 2 * c;
    // Twelve rows: the heading, the rule and the ten cadences.
    if (c > 0) grid->addWidget(line(box, QFrame::VLine), 0, column - 1, 12, 1);
    auto* heading = new QLabel(QString::fromLatin1(kHeadings[c]), box);
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 0, column);
    for (int r = 0; r < 10; ++r)
      grid->addWidget(new QLabel(QString::fromLatin1(kRows[r][c]), box), r + 2, column,
                      Qt::AlignHCenter);
  }
  grid->addWidget(line(box, QFrame::HLine), 1, 0, 1, 11);
}

void OpenToneInformationSheet() {
  // Declared before the sheet, so that the sheet, which is given bare pointers, is destroyed
  // first.
  std::vector<std::unique_ptr<PropertyPage>> pages;
  pages.push_back(std::make_unique<RingToneFrequencyPPage>());
  pages.push_back(std::make_unique<RingToneModulationPPage1>());
  pages.push_back(std::make_unique<RingToneModulationPPage2>());
  pages.push_back(std::make_unique<RingToneModulationPPage3>());
  pages.push_back(std::make_unique<RingToneCadencePPage>());
  PropertySheet sheet(QStringLiteral("Tone Information Tables"));
  for (auto& page : pages) sheet.AddPage(page.get());
  sheet.DoModal();
}

}  // namespace qx::gui
