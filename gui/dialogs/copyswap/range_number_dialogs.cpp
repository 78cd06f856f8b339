/*
 * Runs the number dialogs for copying and swapping from one base class and a constant table per
 * dialog. The table gives labels, control ids, limits and the accept flag; CreateControls and
 * DoDataExchange loop over its first `count` fields. Numbers travel between the edits and m_value
 * through UpdateData, and are checked either against the fixed range of the table or by
 * correctField, which knows the limits of the model. OnOK puts these checks in order and sets the
 * accept flag only when all have passed. Derived classes add presets, further checks or extra
 * controls.
 */
#include "gui/dialogs/copyswap/range_number_dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/database/session_state.h"
#include "gui/dialogs/common/dialog_buttons.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/framework/focus_check.h"

namespace qx::gui {
namespace {

using Field = NumberRangeDef::Field;

constexpr const char* kReversedRange =
    "The To value is greater than the through value.  Please enter a new range.";

// Every model other than MODEL_QX2000 counts as a QX1000 here and gets the smaller limits.
bool qx1000() { return g_system_model.load() != MODEL_QX2000; }

// Corrects `value` into 1..the model's maximum with the messages of its kind; false when it
// changed it.
bool clampWithMessages(int& value, int qx1000Max, int qx2000Max, const char* minText,
                       const char* qx1000MaxText, const char* qx2000MaxText) {
  if (value < 1) {
    AfxMessageBox(QString::fromLatin1(minText));
    value = 1;
    return false;
  }
  // With the trunk limits 6 and 64, a 9 becomes 6 on a QX1000 and the result is false; on a QX2000
  // the 9 stays and the result is true.
  const int max = qx1000() ? qx1000Max : qx2000Max;
  if (value > max) {
    AfxMessageBox(QString::fromLatin1(qx1000() ? qx1000MaxText : qx2000MaxText));
    value = max;
    return false;
  }
  return true;
}

bool clampTrunk(int& value) {
  return clampWithMessages(
      value, 6, 64,
      "The minimum number of trunks supported for a QX1000 is 1.  This value will be set to the "
      "minimum value.",
      "The maximum number of trunks supported for a QX1000 is 6.  This value will be set to the "
      "maximum value.",
      "The maximum number of trunks supported for a QX2000 is 64.  This value will be set to the "
      "maximum value.");
}

bool clampStation(int& value) {
  return clampWithMessages(
      value, 34, 128,
      "The minimum number of stations supported for a QX1000 is 1.  This value will be set to "
      "the minimum value.",
      "The maximum number of stations supported for a QX1000 is 34.  This value will be set to "
      "the maximum value.",
      "The maximum number of stations supported for a QX2000 is 128.  This value will be set to "
      "the maximum value.");
}

// Copy: "<from>" [1], "<to>" [2] "through" [3]. Swap: "<first>" [1], "<second>" [2].
constexpr std::array<Field, 3> copyFields(const char* from, const char* to, int a, int b, int c) {
  // Each edit stands one column right of its label, so the second row holds label, edit, label,
  // edit in columns 0 to 3.
  return {{{from, a, 0, 0}, {to, b, 1, 0}, {"through", c, 1, 2}}};
}
// The third entry only fills the array; a count of 2 in the table keeps the loops away from it.
constexpr std::array<Field, 3> swapFields(const char* first, const char* second, int a, int b) {
  return {{{first, a, 0, 0}, {second, b, 1, 0}, {"", 0, 0, 0}}};
}

// The values after the accept flag are, in this order, rangeMin, rangeMax, copy, firstFixed and
// corrects. They are positional, so a new member in the struct shifts them in each table.
const NumberRangeDef kCopyExt = {
    561,
    "Copy Extension Data",
    3,
    copyFields("Copy All Data From Station", "To Station", 1058, 1059, 1060),
    &g_copy_dialog_ok,
    1,
    128,
    true,
    false,
    false};
const NumberRangeDef kCopyCos = {
    563,
    "Copy Class of Service Data",
    3,
    copyFields("Copy All Data From Class of Service", "To Class of Service", 5070, 5071, 5076),
    &g_copy_cos_dialog_ok,
    1,
    15,
    true,
    false,
    false};
// The trunk limit depends on the model and cannot stand in a constant table. A rangeMax of 0
// therefore turns the fixed check off, and `corrects` hands the fields to correctField.
const NumberRangeDef kCopyTrunk = {
    566,
    "Copy Trunk Data",
    3,
    copyFields("Copy All Data From Trunk", "To Trunk", 5078, 5079, 5080),
    &g_copy_trunk_dialog_ok,
    0,
    0,
    true,
    false,
    true};
const NumberRangeDef kCopySpeedDial = {
    684,
    "Copy Speed Dial Data",
    3,
    copyFields("Copy All Data From Bin", "To Bin", 5078, 5079, 5080),
    &g_copy_speed_dial_dialog_ok,
    1,
    1000,
    true,
    false,
    false};
const NumberRangeDef kCopySpeedDialBlock = {
    687,
    "Copy Speed Dial Extension Data",
    3,
    copyFields("Copy All Data From Extension", "To Extension", 5078, 5079, 5080),
    &g_copy_speed_dial_block_dialog_ok,
    1,
    208,
    true,
    false,
    false};

// The two slot tables below use the same accept flag, so g_swap_dialog_ok alone does not tell
// which of the three dialogs set it.
const NumberRangeDef kSwapExt = {
    564,
    "Swap Extension Data",
    2,
    swapFields("Swap All Data From Station", "With All Data In Station", 5072, 5073),
    &g_swap_dialog_ok,
    0,
    0,
    false,
    false,
    true};
const NumberRangeDef kSwapCos = {565,
                                 "Swap Class of Service Data",
                                 2,
                                 swapFields("Swap All Data From Class of Service",
                                            "With All Data In Class of Service", 5074, 5075),
                                 &g_swap_cos_dialog_ok,
                                 1,
                                 15,
                                 false,
                                 false,
                                 false};
const NumberRangeDef kSwapTrunk = {
    567,
    "Swap Trunk Data",
    2,
    swapFields("Swap All Data From Trunk", "With All Data In Trunk", 5081, 5082),
    &g_swap_trunk_dialog_ok,
    0,
    0,
    false,
    false,
    true};
const NumberRangeDef kSwapSpeedDial = {
    685,
    "Swap Speed Dial Data",
    2,
    swapFields("Swap All Data From Bin", "With All Data In Bin", 5081, 5082),
    &g_swap_speed_dial_dialog_ok,
    1,
    1000,
    false,
    false,
    false};
const NumberRangeDef kSwapSpeedDialBlock = {
    686,
    "Swap Speed Dial Block Data",
    2,
    swapFields("Swap All Data From Block", "With All Data In Block", 5081, 5082),
    &g_swap_speed_dial_block_dialog_ok,
    1,
    62,
    false,
    false,
    false};
// The fields are written out because both stand in row 0, while swapFields would put the second
// one in row 1.
const NumberRangeDef kSwapSlotStations = {
    802,
    "Swap Slot Data",
    2,
    {{{"Swap Slot", 5072, 0, 0}, {"with Slot", 5073, 0, 2}, {"", 0, 0, 0}}},
    &g_swap_dialog_ok,
    1,
    8,
    false,
    true,
    false};
// The range starts at 2, so slot 1 is refused. The check also covers the fixed first field, which
// means that the caller must preset a slot from 2 to 8.
const NumberRangeDef kSwapSlotTrunks = {
    803,
    "Swap Slot Trunk Data",
    2,
    swapFields("Swap All Data From Slot", "With All Data In Slot", 5072, 5073),
    &g_swap_dialog_ok,
    2,
    8,
    false,
    true,
    false};

}  // namespace

// Only a reference to the table is kept; the tables above are constants of the file and outlive
// every dialog.
NumberRangeDialog::NumberRangeDialog(const Def& def, QWidget* parent)
    : Dialog(def.templateId, parent), m_def(def) {
  setWindowTitle(QString::fromLatin1(def.caption));
}

void NumberRangeDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  for (std::size_t i = 0; i < m_def.count; ++i) {
    const Field& f = m_def.fields[i];
    grid->addWidget(new QLabel(QString::fromLatin1(f.label), this), f.row, f.column,
                    Qt::AlignRight);
    auto* edit = makeControl<QLineEdit>(this, f.id);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMaximumWidth(60);
    if (i == 0 && m_def.firstFixed) edit->setEnabled(false);
    if (m_def.corrects) installFocusCheck(edit, [this, i] { return OnKillfocusField(i); });
    grid->addWidget(edit, f.row, f.column + 1);
  }
  layout->addLayout(grid);
  // Called between the grid and the button row, so extra controls land between them. The layout of
  // the dialog is already in place by then, which addExtraControls may rely on.
  addExtraControls(this);
  layout->addLayout(makeOkCancelRow(*this).row);
}

void NumberRangeDialog::DoDataExchange(DataExchange& dx) {
  for (std::size_t i = 0; i < m_def.count; ++i) {
    DDX_Text(dx, m_def.fields[i].id, m_value[i]);
    // The check must follow the exchange of the same field, as it looks at the number just read
    // into m_value.
    if (m_def.rangeMax != 0) DDV_MinMaxInt(dx, m_value[i], m_def.rangeMin, m_def.rangeMax);
  }
}

bool NumberRangeDialog::correctField(std::size_t) { return true; }

// The exchange reads all fields, but only the one being left is corrected. The second UpdateData
// shows the corrected number: a trunk 9 left on a QX1000 turns into 6 in the edit, and the result
// is false.
bool NumberRangeDialog::OnKillfocusField(std::size_t field) {
  if (!UpdateData(true)) {
    UpdateData(false);  // a field without a whole number keeps its previous number
    return false;
  }
  const bool ok = correctField(field);
  UpdateData(false);
  return ok;
}

// A correction never closes the dialog: the new number is shown and needs another OK. The loop
// stops at the first field it changes, so a trunk copy from 9 to 8 on a QX1000 has the 9 set to 6
// by the first OK and the 8 by the second.
void NumberRangeDialog::OnOK() {
  if (!UpdateData(true)) return;
  if (!checkOnOk()) {
    UpdateData(false);
    return;
  }
  // Enter reaches OK without the check of the field being left: every field is checked again.
  for (std::size_t i = 0; i < m_def.count; ++i) {
    if (!correctField(i)) {
      UpdateData(false);
      return;
    }
  }
  // Equal numbers pass: 4 through 4 is a range of one target. 5 through 3 is refused, and the
  // typed numbers stay for the user to change.
  if (m_def.copy && m_value[1] > m_value[2]) {
    AfxMessageBox(QString::fromLatin1(kReversedRange));
    return;
  }
  *m_def.acceptFlag = 1;
  EndDialog(IDOK);
}

// The fields are not read here, yet m_value can already hold typed numbers from a focus check or a
// refused OK. After a cancel it need not equal the caller's preset.
void NumberRangeDialog::OnCancel() {
  *m_def.acceptFlag = 0;
  EndDialog(IDCANCEL);
}

// ---- Copy ----------------------------------------------------------------------------------

CopyExtDialog::CopyExtDialog(QWidget* parent) : NumberRangeDialog(kCopyExt, parent) {}

void CopyExtDialog::OnOK() {
  // Through, To, From: the first above 128 is set to 128 and the dialog stays open.
  for (std::size_t i : {2u, 1u, 0u}) {
    // The text is read directly, ahead of the exchange, because the range check there would refuse
    // a number above 128 before it could be corrected. With To 150 and through 200, the first OK
    // changes only the 200 and the next one the 150.
    auto* edit = control<QLineEdit>(m_def.fields[i].id);
    int value = 0;
    if (edit != nullptr && parseInteger(edit->text(), value) && value > 128) {
      edit->setText(QStringLiteral("128"));
      m_value[i] = 128;
      AfxMessageBox(QStringLiteral("Physical Extensions may only have a value from 1-128"));
      g_copy_dialog_ok = 0;
      return;
    }
  }
  // Numbers below 1, text that is no number and a reversed range are left to the base class.
  NumberRangeDialog::OnOK();
}

CopyClassOfServiceDialog::CopyClassOfServiceDialog(QWidget* parent)
    : NumberRangeDialog(kCopyCos, parent) {}

CopyTrunkDialog::CopyTrunkDialog(QWidget* parent) : NumberRangeDialog(kCopyTrunk, parent) {}

bool CopyTrunkDialog::correctField(std::size_t field) { return clampTrunk(m_value[field]); }

CopySpeedDialDialog::CopySpeedDialDialog(QWidget* parent)
    : NumberRangeDialog(kCopySpeedDial, parent) {}

CopySpeedDialBlock::CopySpeedDialBlock(QWidget* parent)
    : NumberRangeDialog(kCopySpeedDialBlock, parent) {}

// ---- Swap ----------------------------------------------------------------------------------

SwapExtDialog::SwapExtDialog(QWidget* parent) : NumberRangeDialog(kSwapExt, parent) {}

bool SwapExtDialog::OnInitDialog() {
  // Always opens on the station shown, whatever the caller preset.
  m_value[0] = g_current_station.load();
  // On a QX2000 the second number stays as the caller set it, or 0 when it was not set.
  if (qx1000()) m_value[1] = 34;
  return NumberRangeDialog::OnInitDialog();
}

bool SwapExtDialog::correctField(std::size_t field) { return clampStation(m_value[field]); }

SwapCOSDialog::SwapCOSDialog(QWidget* parent) : NumberRangeDialog(kSwapCos, parent) {}

SwapTrunkDialog::SwapTrunkDialog(QWidget* parent) : NumberRangeDialog(kSwapTrunk, parent) {}

// Opens as the station swap does: the current trunk replaces any preset of the first number, and
// the second is preset to the highest trunk only on a QX1000.
bool SwapTrunkDialog::OnInitDialog() {
  m_value[0] = g_current_trunk.load();
  if (qx1000()) m_value[1] = 6;
  return NumberRangeDialog::OnInitDialog();
}

bool SwapTrunkDialog::correctField(std::size_t field) { return clampTrunk(m_value[field]); }

// Runs before the corrections in OnOK, so on a QX1000 a trunk above 6 gets this message there and
// the one of clampTrunk when the field is left. Both set it to 6. Numbers below 1 pass here and
// are caught by clampTrunk.
bool SwapTrunkDialog::checkOnOk() {
  if (!qx1000()) return true;
  for (std::size_t i : {0u, 1u}) {
    if (m_value[i] > 6) {
      m_value[i] = 6;
      AfxMessageBox(
          QStringLiteral("You can only enter a value from 1-6 for a QX1000.  The value shall be "
                         "set to the maximum value allowed."));
      return false;
    }
  }
  return true;
}

SwapSpeedDialDialog::SwapSpeedDialDialog(QWidget* parent)
    : NumberRangeDialog(kSwapSpeedDial, parent) {}

SwapSpeedDialBlock::SwapSpeedDialBlock(QWidget* parent)
    : NumberRangeDialog(kSwapSpeedDialBlock, parent) {}

SwapSlotStationDataDialog::SwapSlotStationDataDialog(QWidget* parent)
    : NumberRangeDialog(kSwapSlotStations, parent) {}

void SwapSlotStationDataDialog::addExtraControls(QWidget* owner) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(makeControl<QCheckBox>(owner, 1035, QStringLiteral("Stations")));
  row->addWidget(makeControl<QCheckBox>(owner, 1036, QStringLiteral("Trunks")));
  row->addStretch();
  // The cast holds because CreateControls gives the dialog a QVBoxLayout before it calls this
  // method; another layout type there would break it.
  static_cast<QVBoxLayout*>(owner->layout())->addLayout(row);
}

// The ids 1035 and 1036 must match those given to the boxes in addExtraControls.
void SwapSlotStationDataDialog::DoDataExchange(DataExchange& dx) {
  NumberRangeDialog::DoDataExchange(dx);
  DDX_Check(dx, 1035, m_stations);
  DDX_Check(dx, 1036, m_trunks);
}

SwapSlotTrunkDataDialog::SwapSlotTrunkDataDialog(QWidget* parent)
    : NumberRangeDialog(kSwapSlotTrunks, parent) {}

}  // namespace qx::gui
