/*
 * Builds the paging options and a grid with one mode list per trunk, then fits them to the model
 * after each load. The repeated trunk row and the combo boxes find each other through unaListId,
 * whose ids have gaps. The source edit follows the source type both after a load and when the user
 * picks another type. Disabling all trunks goes through the page's fields, so it first reads in
 * what the controls hold.
 */
#include "gui/pages/system/ring_over_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "gui/framework/page_look.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/system/option_parts.h"

namespace qx::gui {

using namespace qx::core;
using namespace option_parts;

namespace {

using Self = SystemPagingOptions;

constexpr int kTrunks = static_cast<int>(TRUNK_COUNT);
constexpr int kTrunksQx1000 = static_cast<int>(TRUNK_COUNT_QX1000);
constexpr int kTrunkRows = 12;
constexpr int kSourceMaxChars = 3;

constexpr const char* kVolumes[] = {"Low", "Medium", "High"};
constexpr const char* kSourceTypes[] = {"None", "Extension", "Trunk"};
constexpr const char* kUnaModes[] = {"Disabled", "Always", "Night", "Delay"};

// Rows count elements from 0 and unaListId counts trunks from 1, so element 0 asks for trunk 1 and
// gets 1081.
int unaId(int element) { return Self::unaListId(element + 1); }

// The ring source: a station port shown by its extension, "65535" for none. A malformed entry
// is UND, said at once and stored as none; leaving the page refuses it once.
constexpr FieldForm kSourceForm =
    stationPortForm(EntryShape::Extension, BadForm::SetToUnd)
        .saying(QX_FORM_TEXT(kRingSourceFormMessage), QX_FORM_TEXT(kRingSourceRestoreMessage))
        .storingNoneAs(kRingSourceNone)
        .checkedWhenLeft();

// The first five rows raise the flag of program 0202, the trunk lists that of 0203. The trunk row
// passes 0 as its id because its ids are not consecutive; unaId supplies them.
constexpr FieldRow kPagingFields[] = {
    optionCheck(5404, QX_INT_CELL(db.g_ring_over_page.bgm_over_page), PAGE_MODIFIED_0202),
    optionCheck(1037, QX_INT_CELL(db.g_ring_over_page.doorchime_over_page), PAGE_MODIFIED_0202),
    optionList(Self::IDC_VOLUME, QX_INT_CELL(db.g_ring_over_page.volume), kVolumes,
               PAGE_MODIFIED_0202),
    optionList(Self::IDC_SOURCE_TYPE, QX_INT_CELL(db.g_ring_over_page.ring_source_type),
               kSourceTypes, PAGE_MODIFIED_0202),
    editField(Self::IDC_SOURCE_EXTENSION, QX_TEXT_CELL(db.g_ring_over_page.ring_source_number))
        .maxLength(kSourceMaxChars)
        .shownAs(kSourceForm)
        .raisesPageModified(PAGE_MODIFIED_0202),
    optionList(0, QX_INT_CELL(db.g_trunk_una_mode[static_cast<std::size_t>(c.element)]), kUnaModes,
               PAGE_MODIFIED_0203)
        .repeat(kTrunks)
        .ids(unaId),
};

}  // namespace

// The ids step over others in use on this page: trunk 1 is 1081 and trunk 2 is 1083, as 1082 is
// the source type; trunk 13 is 1094 and trunk 14 is 1096, as 1095 is the volume. Two larger gaps
// follow, from 1108 to 1122 between trunks 26 and 27 and from 1134 to 1148 between 39 and 40.
// Trunk 64 ends at 1172.
int SystemPagingOptions::unaListId(int trunk) {
  if (trunk <= 1) return 1081;
  if (trunk <= 13) return 1081 + trunk;
  if (trunk <= 26) return 1082 + trunk;
  if (trunk <= 39) return 1095 + trunk;
  return 1108 + trunk;
}

SystemPagingOptions::SystemPagingOptions()
    : FieldPage(781, QStringLiteral("Ring Over Page"), kPagingFields) {}

void SystemPagingOptions::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  QGroupBox* box = nullptr;
  auto* options = boxGrid(window, "Ring Over Page Options (0202)", &box);
  outer->addWidget(box);
  options->addWidget(makeControl<QCheckBox>(box, 5404, QStringLiteral("BGM Over Page")), 0, 0);
  options->addWidget(makeControl<QCheckBox>(box, 1037, QStringLiteral("Doorchime Over Page")), 0,
                     1);
  labelled(options, 0, 2, "Page Ring Vol", makeControl<QComboBox>(box, IDC_VOLUME));
  labelled(options, 0, 4, "Type", makeControl<QComboBox>(box, IDC_SOURCE_TYPE));
  auto* extension = makeControl<QLineEdit>(box, IDC_SOURCE_EXTENSION);
  extension->setAlignment(Qt::AlignHCenter);
  keepChars(extension, kSourceMaxChars);
  labelled(options, 0, 6, "Extension", extension);

  auto* trunks = boxGrid(window, "UNA/Ring Over Page Options (0203)", &box);
  outer->addWidget(box);
  outer->addStretch();
  for (int t = 1; t <= kTrunks; ++t) {
    // Trunks run down a column of twelve before the next pair of columns begins: trunk 13 lands in
    // row 0, with its label in column 2 and its list in column 3.
    const int row = (t - 1) % kTrunkRows;
    const int column = 2 * ((t - 1) / kTrunkRows);
    const QString number = QString::number(t);
    // Only labels of trunks the QX1000 lacks get an id, because afterLoad has to find those again
    // to hide them.
    auto* label = t > kTrunksQx1000 ? makeControl<QLabel>(box, trunkLabelId(t), number)
                                    : new QLabel(number, box);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    trunks->addWidget(label, row, column);
    auto* list = makeControl<QComboBox>(box, unaListId(t));
    nameGridCell(list, QStringLiteral("Trunk ") + number, label);
    trunks->addWidget(list, row, column + 1);
  }
  // Below the last trunk the model shows (afterLoad); the lists keep their width.
  makeControl<QPushButton>(box, IDC_DISABLE_ALL, QStringLiteral("&Disable All"));
  // With 64 trunks the last pair is columns 10 and 11, so the empty column 12 takes the spare
  // width.
  trunks->setColumnStretch(2 * ((kTrunks - 1) / kTrunkRows) + 2, 1);
}

bool SystemPagingOptions::OnInitDialog() {
  FieldPage::OnInitDialog();
  connect(control<QPushButton>(IDC_DISABLE_ALL), &QPushButton::clicked, this,
          [this] { disableAll(); });
  return true;
}

// ---- Showing -----------------------------------------------------------------------------

void SystemPagingOptions::afterLoad() {
  if (!hasWindow()) return;
  // The model is read at every load, so the trunks shown follow it if it changes while the window
  // exists.
  const bool qx2000 = g_system_model.load() == MODEL_QX2000;
  for (int t = kTrunksQx1000 + 1; t <= kTrunks; ++t) {
    GetDlgItem(unaListId(t))->setVisible(qx2000);
    GetDlgItem(trunkLabelId(t))->setVisible(qx2000);
  }
  auto* button = GetDlgItem(IDC_DISABLE_ALL);
  if (auto* grid = qobject_cast<QGridLayout*>(button->parentWidget()->layout())) {
    const int last = qx2000 ? kTrunks : kTrunksQx1000;
    grid->removeWidget(button);
    // For 64 trunks the button goes to row 4, column 10, and for 6 trunks to row 6, column 0, the
    // place of the hidden trunk 7. It spans the label and the list column.
    grid->addWidget(button, (last - 1) % kTrunkRows + 1, 2 * ((last - 1) / kTrunkRows), 1, 2);
  }
  enableSource(fieldValue(IDC_SOURCE_TYPE));
}

void SystemPagingOptions::enableSource(int type) {
  if (QWidget* edit = GetDlgItem(IDC_SOURCE_EXTENSION))
    edit->setEnabled(type == RING_SOURCE_EXTENSION);
}

void SystemPagingOptions::onUserEdit(int id) {
  // The field still has the old type at this point, so the list itself is asked. Its index is used
  // as the type, which ties the order of kSourceTypes to the stored values.
  if (id == IDC_SOURCE_TYPE) enableSource(control<QComboBox>(id)->currentIndex());
}

void SystemPagingOptions::disableAll() {
  // What was typed elsewhere stays: the controls are read before the lists are shown again.
  readPageControls();
  // Runs over all trunks, so on the QX1000 the hidden ones are disabled too.
  for (int t = 1; t <= kTrunks; ++t) {
    setFieldValue(unaListId(t), UNA_DISABLED);
    markEdited(unaListId(t));
  }
  // Brings the new field values into the lists; without it they would go on showing the old modes.
  UpdateData(false);
}

}  // namespace qx::gui
