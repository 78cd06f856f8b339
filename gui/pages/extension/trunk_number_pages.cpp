#include "gui/pages/extension/trunk_number_pages.h"

#include "core/database/database.h"
#include "core/database/session_state.h"

namespace qx::gui {

using namespace qx::core;

namespace {

struct IdRun {
  int firstTrunk;
  int lastTrunk;
  int firstId;
};

int idIn(std::span<const IdRun> runs, int trunk) {
  for (const IdRun& run : runs)
    if (trunk >= run.firstTrunk && trunk <= run.lastTrunk)
      return run.firstId + trunk - run.firstTrunk;
  return -1;
}

// The template of trunks 1-48 in runs of consecutive numbers.
constexpr IdRun kNumberRuns[] = {{1, 24, 3189},  {25, 25, 1123}, {26, 26, 5439}, {27, 40, 3213},
                                 {41, 41, 1156}, {42, 45, 3227}, {46, 48, 1161}};
constexpr IdRun kNameRuns[] = {{1, 31, 3231},  {32, 32, 3263}, {33, 33, 3262},
                               {34, 46, 3264}, {47, 47, 3278}, {48, 48, 3280}};

int numberOf48(int row) { return idIn(kNumberRuns, row + 1); }
int nameOf48(int row) { return idIn(kNameRuns, row + 1); }
// The pages of trunks 49-64 and of the QX1000 lay out their rows as trunks 1-16 do.
int numberOfColumn(int row) { return 3189 + row; }
int nameOfColumn(int row) { return 3231 + row; }

constexpr int kTrunkNumberMaxChars = 3;
constexpr const char* kGroupTitle = "Trunk Extension Number Assignments (0503)";

ExtensionNumberRows rowsOf(const ExtTrunkPageDef& def) {
  return ExtensionNumberRows{NumberKind::Trunk,     def.firstTrunk,      def.rows,
                             def.pageModifiedEntry, def.duplicatesEntry, def.wording};
}

// Names, then numbers: the order in which a store checks them.
std::vector<FieldRow> trunkFields(const ExtTrunkPageDef& def) {
  const FieldRow names = (def.qx1000 ? editField(0, QX_TEXT_CELL(db.g_trunk_name_copy[c.element]))
                                     : editField(0, QX_TEXT_CELL(db.g_trunk_name[c.element])))
                             .repeat(def.rows, 1, def.firstTrunk - 1)
                             .ids(def.nameId)
                             .maxLength(kExtTrunkNameMaxChars)
                             .raisesPageModified(def.pageModifiedEntry);
  FieldRow numbers =
      ExtensionNumberPage::numbersField(rowsOf(def), def.numberId).enabledWhen(def.numberEnabling);
  if (def.numberMaxChars > 0) numbers = numbers.maxLength(def.numberMaxChars);
  if (def.numbersCorrectedOnCommit) numbers = numbers.correctedOnCommit();
  return {names, numbers};
}

}  // namespace

TrunkNumberPage::TrunkNumberPage(const ExtTrunkPageDef& def)
    : ExtensionNumberPage(def.templateId, QString::fromUtf8(def.caption), rowsOf(def),
                          trunkFields(def)),
      m_def(def),
      m_namesStored(static_cast<std::size_t>(def.rows), false) {}

void TrunkNumberPage::CreateControls(QWidget* window) {
  createNumberNameRows(
      window, {kGroupTitle, "Trunk", "Ext.", m_def.firstTrunk, m_def.rows, m_def.rowsPerColumn,
               m_def.numberId, m_def.nameId, NumberNameLayout::Names::Editable});
}

bool TrunkNumberPage::checkPage() {
  if (!ExtensionNumberPage::checkPage()) return false;
  for (int r = 0; r < m_def.rows; ++r)
    m_namesStored[static_cast<std::size_t>(r)] = fieldEdited(m_def.nameId(r));
  return true;
}

void TrunkNumberPage::storeExtra() {
  // A name the page writes goes to both tables.
  for (int r = 0; r < m_def.rows; ++r) {
    if (!m_namesStored[static_cast<std::size_t>(r)]) continue;
    const auto t = static_cast<std::size_t>(m_def.firstTrunk - 1 + r);
    if (m_def.qx1000)
      g_trunk_name[t] = g_trunk_name_copy[t];
    else
      g_trunk_name_copy[t] = g_trunk_name[t];
  }
}

TrunkAssignmentsPPage::TrunkAssignmentsPPage()
    : TrunkNumberPage({634, "Trunks (1-48)", 1, 48, 16, EXT_PM_TRUNKS_1_48, EXT_DUP_TRUNKS_1_48,
                       kTrunkPortsWording, false, kTrunkNumberMaxChars, false,
                       QX_ENABLE_RULE(g_system_model.load() == MODEL_QX2000 ||
                                      c.element < static_cast<int>(TRUNK_COUNT_QX1000)),
                       numberOf48, nameOf48}) {}

TrunkAssignmentsPPage2::TrunkAssignmentsPPage2()
    : TrunkNumberPage({695, "Trunks (49-64)", 49, 16, 16, EXT_PM_TRUNKS_49_64, EXT_DUP_TRUNKS_49_64,
                       kTrunkInPortsWording, false, kTrunkNumberMaxChars, true,
                       QX_ENABLE_RULE(g_system_model.load() == MODEL_QX2000), numberOfColumn,
                       nameOfColumn}) {}

// Its numbers take any length, as the QX1000 allows.
TrunkPortAssignmentsQX1000PPage::TrunkPortAssignmentsQX1000PPage()
    : TrunkNumberPage({760, "Trunks", 1, static_cast<int>(TRUNK_COUNT_QX1000), 2,
                       EXT_PM_TRUNKS_1_48, EXT_DUP_TRUNKS_1_48, kTrunkPortsWording, true, 0, false,
                       nullptr, numberOfColumn, nameOfColumn}) {}

}  // namespace qx::gui
