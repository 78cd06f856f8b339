/*
 * Lets the user pick a function and click telephone keys to assign it to one station's soft keys.
 * The twelve values live in hidden edits that are rows of the field table; the visible labels are
 * rebuilt from them and never read back. A click turns Function and Bin into a value, writes it to
 * the key's hidden edit and calls UpdateData(false), which redraws labels and Bin through
 * DoDataExchange. On a load, loadExtra takes the station type and the speed dial names that
 * afterLoad then needs for enabling and labels.
 */
#include "gui/pages/stations/soft_key_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/rules/common/speed_dial_bins.h"
#include "core/rules/stations/soft_keys.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"
#include "gui/pages/stations/key_field_picture.h"
#include "gui/pages/stations/station_lists.h"

namespace qx::gui {
namespace {

using namespace qx::core;
using Page = ExtensionSoftKeyAssignPPage;

// Indexed by key: entries 0 to 5 are the left column from the top, 6 to 11 the right one. The ids
// are not consecutive, so they must be looked up here and not computed.
constexpr int kButtons[Page::kKeys] = {1027, 1028, 1037, 1038, 1097, 1109,
                                       1065, 1067, 1069, 1071, 1108, 1120};
// Parallel to kButtons: the same index must name the same key in both.
constexpr int kLabels[Page::kKeys] = {1058, 1060, 1062, 1064, 1068, 1072,
                                      1059, 1061, 1063, 1066, 1070, 1073};
constexpr int IDC_CHECK_KEY = 1029, IDC_CLEAR_KEY = 1074, IDC_CHECK_CAPTION = 1425,
              IDC_CLEAR_CAPTION = 1415;
constexpr int kStationTypeEditable = STATION_TYPE_34_BTN_SUPER_DISPLAY;

// One row repeated for the twelve keys: c.group is the station, c.element the key. The flag has no
// key index, so a change to any key marks the station's whole program 1705 as modified.
const FieldRow kFields[] = {
    numberField(Page::IDC_WORKING_COPY, QX_INT_CELL(db.g_station_soft_key[c.group][c.element]))
        .repeat(Page::kKeys)
        .raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1705][c.group])),
};

// The repeated row needs consecutive ids: key 0 is 2401, key 11 is 2412.
int workId(int key) { return Page::IDC_WORKING_COPY + key; }

const QColor kScreen(200, 205, 200);
const QColor kBody(0, 0, 0);
const QColor kCaption(66, 66, 66);

// Sets both background roles because frames and labels draw with Window while line edits draw with
// Base. Without a valid text colour the widget keeps its own.
void paint(QWidget* w, const QColor& background, const QColor& text = QColor()) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::Base, background);
  if (text.isValid()) {
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
  }
  w->setPalette(p);
  // A child widget does not fill its Window background by itself, so the colour would not show
  // without this.
  w->setAutoFillBackground(true);
}

}  // namespace

int ExtensionSoftKeyAssignPPage::keyButtonId(int key) {
  return key >= 0 && key < kKeys ? kButtons[key] : 0;
}
int ExtensionSoftKeyAssignPPage::labelId(int key) {
  return key >= 0 && key < kKeys ? kLabels[key] : 0;
}

ExtensionSoftKeyAssignPPage::ExtensionSoftKeyAssignPPage()
    : StationPage(IDD, QStringLiteral("Soft Keys"), kFields) {}

// Reads the hidden edit and not the database table, so a key clicked but not yet stored already
// counts.
int ExtensionSoftKeyAssignPPage::softKey(int key) const {
  int value = 0;
  parseInteger(fieldText(workId(key)), value);
  return value;
}

// Depends on three things: the key's value, the names check box and the block names of the last
// load. Whoever changes one of them must redraw the labels.
QString ExtensionSoftKeyAssignPPage::keyLabel(int key) const {
  const std::span<const Text> names(m_blockNames);
  return tableTextToScreen(softKeyLabel(softKey(key), m_show_names != 0, names));
}

// ---- Controls ----------------------------------------------------------------------------

void ExtensionSoftKeyAssignPPage::CreateControls(QWidget* window) {
  const KeyPageFrame frame =
      makeKeyPageFrame(window, QStringLiteral("Soft Key Assignments (1705)"));
  auto* box = frame.box;
  auto* entry = frame.entry;
  entry->addWidget(new QLabel(QStringLiteral("Function"), box));
  auto* function = makeControl<QComboBox>(box, IDC_FUNCTION);
  // The item's position is used as the function code (m_function is the combo's index), so the
  // order of these texts must match the SOFT_KEY_ values.
  for (const char* text : softKeyFunctionTexts()) function->addItem(QString::fromLatin1(text));
  entry->addWidget(function);
  entry->addWidget(new QLabel(QStringLiteral("Bin"), box));
  entry->addWidget(makeEntryNumberEdit(box, IDC_BIN, 4));
  entry->addWidget(
      makeControl<QCheckBox>(box, IDC_SHOW_NAMES, QStringLiteral("Show Program 1702 Names Here")));
  entry->addStretch();

  // The telephone: a black body, the screen with the labels, six keys on each side of it and
  // the CHECK and CLEAR keys above them, which do nothing.
  auto* body = new QFrame(box);
  paint(body, kBody);
  auto* grid = new QGridLayout(body);
  grid->setContentsMargins(10, 8, 10, 10);
  grid->setHorizontalSpacing(10);
  const auto caption = [body](int id, const char* text) {
    auto* l = makeControl<QLabel>(body, id, QString::fromLatin1(text));
    l->setAlignment(Qt::AlignCenter);
    paint(l, kCaption, Qt::white);
    return l;
  };
  const auto key = [body](int id) {
    auto* b = makeControl<QPushButton>(body, id);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("MMM")) + 8);
    return b;
  };
  auto* checkColumn = new QVBoxLayout;
  checkColumn->addWidget(caption(IDC_CHECK_CAPTION, "CHECK"));
  checkColumn->addWidget(key(IDC_CHECK_KEY));
  auto* clearColumn = new QVBoxLayout;
  clearColumn->addWidget(caption(IDC_CLEAR_CAPTION, "CLEAR"));
  clearColumn->addWidget(key(IDC_CLEAR_KEY));
  grid->addLayout(checkColumn, 0, 0);
  grid->addLayout(clearColumn, 0, 2);
  GetDlgItem(IDC_CHECK_KEY)->setEnabled(false);
  GetDlgItem(IDC_CLEAR_KEY)->setEnabled(false);
  // The buttons carry no text, so a screen reader needs these names.
  GetDlgItem(IDC_CHECK_KEY)->setAccessibleName(QStringLiteral("CHECK"));
  GetDlgItem(IDC_CLEAR_KEY)->setAccessibleName(QStringLiteral("CLEAR"));

  auto* screen = new QFrame(body);
  screen->setFrameShape(QFrame::Panel);
  screen->setFrameShadow(QFrame::Sunken);
  paint(screen, kScreen);
  auto* labels = new QGridLayout(screen);
  labels->setContentsMargins(6, 6, 6, 6);
  labels->setVerticalSpacing(8);
  QFont display(QStringLiteral("Verdana"));
  display.setPointSizeF(window->font().pointSizeF() * 1.2);
  // Row 0 holds CHECK and CLEAR; the screen takes the middle column beside all six key rows, 1 to
  // 6.
  grid->addWidget(screen, 1, 1, kKeys / 2, 1);
  for (int k = 0; k < kKeys; ++k) {
    const bool left = k < kKeys / 2;
    // Key 8, for example, is on the right: 8 % 6 = 2 gives button row 3 in column 2, and label row
    // 2 in the screen's own grid, which has no heading row.
    const int row = 1 + k % (kKeys / 2);
    auto* button = key(kButtons[k]);
    const QString keyName = QStringLiteral("Soft Key %1").arg(k + 1);
    button->setAccessibleName(keyName);
    grid->addWidget(button, row, left ? 0 : 2, Qt::AlignVCenter);
    connect(button, &QPushButton::clicked, this, [this, k] { OnSoftKey(k); });
    auto* label = makeControl<QLineEdit>(screen, kLabels[k]);
    label->setReadOnly(true);
    label->setFrame(false);
    // The labels are display only, so the Tab key passes over them.
    label->setFocusPolicy(Qt::NoFocus);
    label->setAccessibleName(keyName + QStringLiteral(" Label"));
    label->setFont(display);
    label->setAlignment(left ? Qt::AlignLeft | Qt::AlignVCenter
                             : Qt::AlignRight | Qt::AlignVCenter);
    // Measured after setFont, since the display font is larger than the window's.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMM")));
    paint(label, kScreen);
    labels->addWidget(label, k % (kKeys / 2), left ? 0 : 1);
  }
  frame.body->addWidget(body, 0, Qt::AlignHCenter);

  // The working copy, as the table holds it, never shown.
  for (int k = 0; k < kKeys; ++k) makeControl<QLineEdit>(window, workId(k))->hide();

  // The signals activated and clicked come from the user alone; setCurrentIndex and setChecked in
  // DoDataExchange do not call these handlers.
  connect(function, &QComboBox::activated, this, [this] { OnSelchangeFunction(); });
  connect(control<QCheckBox>(IDC_SHOW_NAMES), &QCheckBox::clicked, this, [this] { OnShowNames(); });
}

bool ExtensionSoftKeyAssignPPage::OnInitDialog() {
  StationPage::OnInitDialog();
  installFocusCheck(GetDlgItem(IDC_BIN), [this] {
    OnKillfocusBin();
    return true;
  });
  return true;
}

std::vector<int> ExtensionSoftKeyAssignPPage::dataControls() const {
  std::vector<int> ids{IDC_FUNCTION, IDC_BIN, IDC_SHOW_NAMES};
  for (int k = 0; k < kKeys; ++k) ids.push_back(kButtons[k]);
  return ids;
}

// Works in the direction of showing only. The base goes first because keyLabel reads the working
// copy's edits, and m_function, m_bin and m_show_names must be current before the call, as they
// overwrite what the controls show.
void ExtensionSoftKeyAssignPPage::DoDataExchange(DataExchange& dx) {
  StationPage::DoDataExchange(dx);
  // Function, Bin and the check box are read where they are used.
  if (dx.m_bSaveAndValidate || !hasWindow()) return;
  if (auto* function = control<QComboBox>(IDC_FUNCTION)) function->setCurrentIndex(m_function);
  if (auto* bin = control<QLineEdit>(IDC_BIN)) bin->setText(QString::number(m_bin));
  if (auto* names = control<QCheckBox>(IDC_SHOW_NAMES)) names->setChecked(m_show_names != 0);
  for (int k = 0; k < kKeys; ++k)
    if (auto* label = control<QLineEdit>(kLabels[k])) label->setText(keyLabel(k));
}

// Takes over what the user has chosen or typed, so that a later show does not put older values
// back. The check box is not needed here: OnShowNames stores it at once.
void ExtensionSoftKeyAssignPPage::captureExtra() {
  if (auto* function = control<QComboBox>(IDC_FUNCTION)) m_function = function->currentIndex();
  if (auto* bin = control<QLineEdit>(IDC_BIN)) parseInteger(bin->text(), m_bin);
}

// ---- Load --------------------------------------------------------------------------------

void ExtensionSoftKeyAssignPPage::loadExtra(bool) {
  const auto port = static_cast<std::size_t>(currentItem());
  // A negative item becomes a huge unsigned number and is caught by this test too.
  if (port >= STATION_PORT_COUNT) return;
  m_stationType = g_station_type[port];
  m_show_names = g_softkey_option;
  const int column = personalSpeedDialColumn(g_station_speed_dial_block[port]);
  g_current_speed_dial_block = column;
  // The names of the block as it stands now (a System Speed Dial store changes the block, not
  // the personal view), read without refreshing the view: looking writes nothing.
  const SpeedDialBlock& block = g_speed_dial_block[static_cast<std::size_t>(column)];
  // A copy: the labels keep these names until the next load, even if the block changes meanwhile.
  m_blockNames.assign(block.name.begin(), block.name.end());
}

void ExtensionSoftKeyAssignPPage::afterLoad() {
  refreshLabels();
  applyEnabling();
}

void ExtensionSoftKeyAssignPPage::applyEnabling() {
  // While the station's data are awaited the controls must stay greyed, so nothing is enabled
  // here; afterLoad calls this again.
  if (!hasWindow() || awaitingData()) return;
  const bool editable = m_stationType == kStationTypeEditable;
  for (int id : {IDC_FUNCTION, IDC_SHOW_NAMES})
    if (QWidget* w = GetDlgItem(id)) w->setEnabled(editable);
  for (int k = 0; k < kKeys; ++k) {
    if (QWidget* w = GetDlgItem(kButtons[k])) w->setEnabled(editable);
    if (QWidget* w = GetDlgItem(kLabels[k])) w->setEnabled(editable);
  }
  // A bin means something only for a personal speed dial, so this edit needs the right function as
  // well as the right station type.
  if (QWidget* bin = GetDlgItem(IDC_BIN))
    bin->setEnabled(editable && m_function == SOFT_KEY_PERSONAL_SPEED_DIAL);
}

// Redraws the labels alone, leaving Function and Bin as the user has them.
void ExtensionSoftKeyAssignPPage::refreshLabels() {
  if (!hasWindow()) return;
  for (int k = 0; k < kKeys; ++k)
    if (auto* label = control<QLineEdit>(kLabels[k])) label->setText(keyLabel(k));
}

// ---- Handlers ----------------------------------------------------------------------------

bool ExtensionSoftKeyAssignPPage::readBin() {
  auto* bin = control<QLineEdit>(IDC_BIN);
  if (bin == nullptr) return true;
  // Parsed into a local first, so that a failed parse cannot disturb m_bin.
  int value = 0;
  if (!parseInteger(bin->text(), value)) {
    AfxMessageBox(textPleaseEnterInteger(), MB_ICONEXCLAMATION);
    return false;
  }
  m_bin = value;
  return true;
}

void ExtensionSoftKeyAssignPPage::OnKillfocusBin() {
  // readBin has already shown its message for text that is no integer, so the range messages are
  // skipped then and the typed text stays.
  if (!readBin() || (m_bin >= kSoftKeyBinFirst && m_bin <= kSoftKeyBinLast)) return;
  AfxMessageBox(textPleaseEnterIntegerBetween(kSoftKeyBinFirst, kSoftKeyBinLast),
                MB_ICONEXCLAMATION);
  AfxMessageBox(latin1Text(kSoftKeyBinInvalid));
  m_bin = kSoftKeyBinFirst;
  if (auto* bin = control<QLineEdit>(IDC_BIN)) bin->setText(QString::number(m_bin));
}

void ExtensionSoftKeyAssignPPage::OnSelchangeFunction() {
  if (auto* function = control<QComboBox>(IDC_FUNCTION)) m_function = function->currentIndex();
  if (m_function != SOFT_KEY_PERSONAL_SPEED_DIAL) {
    // Other functions take no bin, so it returns to the first one and a later personal speed dial
    // starts there.
    m_bin = kSoftKeyBinFirst;
    if (auto* bin = control<QLineEdit>(IDC_BIN)) bin->setText(QString::number(m_bin));
  }
  applyEnabling();
}

void ExtensionSoftKeyAssignPPage::OnShowNames() {
  if (auto* names = control<QCheckBox>(IDC_SHOW_NAMES)) m_show_names = names->isChecked() ? 1 : 0;
  // Remembered at once (the settings keep it): the next station's activation shows it too.
  g_softkey_option = m_show_names;
  refreshLabels();
}

void ExtensionSoftKeyAssignPPage::OnSoftKey(int key) {
  if (key < 0 || key >= kKeys || awaitingData() || !hasWindow()) return;
  if (auto* function = control<QComboBox>(IDC_FUNCTION)) m_function = function->currentIndex();
  // An index of -1 means that no function is chosen; the click then changes nothing.
  if (m_function < 0) return;
  // A bin left out of range is set right first, as leaving its field does.
  OnKillfocusBin();
  // Computes the key's value and the following bin together from the present bin; m_bin moves on
  // only below, once the value is written.
  const SoftKeyClick click = softKeyClick(m_function, m_bin);
  // Marked first, so that the show below keeps every key the user set.
  markEdited(workId(key));
  readPageControls();
  setFieldText(workId(key), QString::number(click.value));
  m_bin = click.nextBin;
  // Shows the key's new label and the next bin in one go.
  UpdateData(false);
}

}  // namespace qx::gui
