/*
 * Keeps pairs of station number and extension in step for the range copy, swap and Goto dialogs.
 * Each dialog registers its member pairs in its constructor, and the edits, data exchange, focus
 * checks and messages then find a pair by its index in that order. Leaving a field reads the
 * controls into the members, derives the other half of the pair from g_station_ext_number under
 * the database mutex, and writes the members back. OK repeats the check for the field that still
 * has the focus before it sets the dialog's global result flag and closes.
 */
#include "gui/dialogs/copyswap/station_extension_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/rules/copyswap/station_copy_catalogue.h"
#include "gui/dialogs/common/dialog_buttons.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/copy_swap_state.h"
#include "gui/framework/focus_check.h"

namespace qx::gui {
namespace {

using qx::core::isOrdinaryStation;
using qx::core::ordinaryStationLimit;

int model() { return g_system_model.load(); }

// Only labels given an id go through makeControl. The Goto dialog relies on that to find its
// hidden labels again with GetDlgItem; the default of -1 makes a plain label with no id.
QLabel* label(QWidget* owner, const char* text, int id = -1) {
  auto* l = id >= 0 ? makeControl<QLabel>(owner, id, QString::fromLatin1(text))
                    : new QLabel(QString::fromLatin1(text), owner);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

StationExtensionDialog::StationExtensionDialog(int templateId, QWidget* parent)
    : Dialog(templateId, parent) {}

// A linear search in which the first match wins: if stations 5 and 9 both hold "120", the answer
// is 5. The comparison is exact, so spaces or leading zeros in the text matter. 0 is free to mean
// "none" because stations count from 1.
int StationExtensionDialog::stationOfExtension(const QString& text, int last) {
  // "UND" and an empty text are what stations without a number hold: they name none of them.
  if (text.isEmpty() || text == QLatin1String("UND")) return 0;
  const std::string wanted = text.toStdString();
  // The clamp keeps s - 1 inside the table whatever the caller passes; a last of 0 or less skips
  // the loop and gives 0.
  last = std::clamp(last, 0, static_cast<int>(STATION_COUNT_QX2000));
  std::lock_guard lock(qx::core::databaseMutex());
  for (int s = 1; s <= last; ++s)
    if (g_station_ext_number[static_cast<std::size_t>(s - 1)] == wanted) return s;
  return 0;
}

int StationExtensionDialog::lastStationLookedUp() const {
  return static_cast<int>(STATION_COUNT_QX2000);
}

// The model test comes before the table is read, so the index station - 1 is formed only for a
// station the model has, and 0 or a negative number gives "UND". The mutex is taken here and
// released on return, so callers in these dialogs call it without holding the lock themselves.
QString StationExtensionDialog::extensionOfStation(int station) {
  if (!isOrdinaryStation(station, model())) return QStringLiteral("UND");
  std::lock_guard lock(qx::core::databaseMutex());
  return QString::fromStdString(g_station_ext_number[static_cast<std::size_t>(station - 1)]);
}

// The pair keeps pointers to the dialog's own members, so those members are the only copy of the
// values. The order of the calls fixes the index that makeStationEdit, makeExtensionEdit and the
// message tables use; reordering them would attach the wrong defaults and messages to a field.
void StationExtensionDialog::addPair(int* station, QString* extension, int stationId,
                                     int extensionId) {
  m_pairs.push_back({station, extension, stationId, extensionId});
}

// The pair must have been added first, since its control id is read from m_pairs. The check
// captures the index and not a reference to the pair, so it stays good if the vector grows.
QLineEdit* StationExtensionDialog::makeStationEdit(std::size_t pair) {
  auto* edit = makeControl<QLineEdit>(this, m_pairs[pair].stationId);
  edit->setAlignment(Qt::AlignCenter);
  edit->setMaximumWidth(60);
  installFocusCheck(edit, [this, pair] { return OnKillfocusStation(pair); });
  return edit;
}

QLineEdit* StationExtensionDialog::makeExtensionEdit(std::size_t pair) {
  auto* edit = makeControl<QLineEdit>(this, m_pairs[pair].extensionId);
  edit->setAlignment(Qt::AlignCenter);
  edit->setMaximumWidth(60);
  installFocusCheck(edit, [this, pair] { return OnKillfocusExtension(pair); });
  return edit;
}

// The extension members are always overwritten from the station numbers, so a caller presets only
// the stations. This runs before the base's OnInitDialog so that the pairs already agree when the
// base takes over.
bool StationExtensionDialog::OnInitDialog() {
  // The presets are shown as they are; a station outside the model shows no extension.
  for (const Pair& p : m_pairs) *p.extension = extensionOfStation(*p.station);
  return Dialog::OnInitDialog();
}

// Each exchange carries all the pairs, not just the field being left. A station field that holds
// no whole number therefore makes UpdateData(true) fail even when the check was started by another
// field.
void StationExtensionDialog::DoDataExchange(DataExchange& dx) {
  for (const Pair& p : m_pairs) {
    DDX_Text(dx, p.stationId, *p.station);
    DDX_Text(dx, p.extensionId, *p.extension);
  }
}

// The station number leads here: a valid one replaces the extension, and any other goes to the
// dialog's stationOutOfRange, which decides both the correction and the result. For example, 0
// typed in the To field of the copy dialog brings up the message, puts back station 2 with its
// extension and returns false.
bool StationExtensionDialog::OnKillfocusStation(std::size_t pair) {
  if (!UpdateData(true)) {
    UpdateData(false);  // a field without a whole number keeps its previous number
    return false;
  }
  bool ok = true;
  const Pair& p = m_pairs[pair];
  if (isOrdinaryStation(*p.station, model())) {
    *p.extension = extensionOfStation(*p.station);
  } else {
    ok = stationOutOfRange(pair);
  }
  // Needed on both paths, because the extension or the corrected station has so far changed only
  // in the members.
  UpdateData(false);
  return ok;
}

// The extension leads here: a match replaces the station number, while a failed lookup keeps the
// station and puts its own extension back in place of the typed text. The station found is not
// tested against the model here; in the copy dialog, which searches past the model's stations,
// stationsAcceptable does that on OK.
bool StationExtensionDialog::OnKillfocusExtension(std::size_t pair) {
  if (!UpdateData(true)) {
    UpdateData(false);
    return false;
  }
  const Pair& p = m_pairs[pair];
  bool ok = true;
  if (const int station = stationOfExtension(*p.extension, lastStationLookedUp()); station != 0) {
    *p.station = station;
    m_invalidExtension = 0;
  } else {
    // Stays set after the old extension is shown again, and the OK handlers refuse while it is
    // set. A later successful extension lookup clears it; leaving a station field does not.
    m_invalidExtension = 1;
    AfxMessageBox(invalidExtensionText(pair));
    *p.extension = extensionOfStation(*p.station);
    ok = false;
  }
  UpdateData(false);
  return ok;
}

// At most one field is checked, the one that focusWidget() names. With the focus on anything else,
// such as a button, there is nothing to check and the result is true. A station field is checked
// whether or not it was edited, while an extension field needs QLineEdit's modified mark, which
// typing sets and setText clears.
bool StationExtensionDialog::checkFieldBeingLeft() {
  const QWidget* focus = focusWidget();
  for (std::size_t i = 0; i < m_pairs.size(); ++i) {
    if (focus == GetDlgItem(m_pairs[i].stationId)) return OnKillfocusStation(i);
    if (focus == GetDlgItem(m_pairs[i].extensionId)) {
      const auto* edit = qobject_cast<const QLineEdit*>(focus);
      return edit == nullptr || !edit->isModified() || OnKillfocusExtension(i);
    }
  }
  return true;
}

// The order matters: the focused field is settled first, since its check may change a station
// number, and only then are all members read again and tested. The loop stops at the first pair
// that stationOutOfRange refuses, so each press of OK reports one bad station at most.
bool StationExtensionDialog::stationsAcceptable() {
  if (!checkFieldBeingLeft() || m_invalidExtension != 0) return false;
  if (!UpdateData(true)) return false;
  for (std::size_t i = 0; i < m_pairs.size(); ++i) {
    if (isOrdinaryStation(*m_pairs[i].station, model())) continue;
    if (!stationOutOfRange(i)) {
      // stationOutOfRange corrects the members only, so the restored default has to be written
      // back to the fields.
      UpdateData(false);
      return false;
    }
  }
  return true;
}

// ---- Copy Extension Data -------------------------------------------------------------------

namespace {

// The default and messages of one field of the copy dialog. The table below is indexed by pair, so
// its rows must follow the addPair order: from, to, through.
struct CopyField {
  int defaultStation;  // 0: the model's last station
  const char* portText;
  const char* extensionText;
};
constexpr CopyField kCopyFields[] = {
    {1,
     "The port entered for this copy from port number is invalid.  The default value will be "
     "restored.",
     "The copy from extension entered is invalid.  Please enter a new value."},
    {2,
     "The port entered for this copy to port number is invalid.  The default value will be "
     "restored.",
     "The copy to extension entered is invalid.  Please enter a new value."},
    {0,
     "The port entered for this copy thru port number is invalid.  The default value will be "
     "restored.",
     "The copy through extension entered is invalid.  Please enter a new value."},
};
constexpr const char* kReversedRange =
    "The copy to port number is greater than the copy thru port number.  Please enter a new "
    "range.";

}  // namespace

// The pairs are added as from (0), to (1) and through (2), the order of kCopyFields and of the
// indexes passed to the edit makers in CreateControls.
CopyExtDialog2::CopyExtDialog2(QWidget* parent) : StationExtensionDialog(IDD, parent) {
  setWindowTitle(QStringLiteral("Copy Extension Data"));
  addPair(&m_fromPort, &m_fromExtension, 1058, 1061);
  addPair(&m_toPort, &m_toExtension, 1059, 1062);
  addPair(&m_throughPort, &m_throughExtension, 1060, 1063);
}

void CopyExtDialog2::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(label(this, "Station"), 0, 1);
  grid->addWidget(label(this, "Extension", 5086), 0, 3);
  grid->addWidget(label(this, "Copy All Data From"), 1, 0);
  grid->addWidget(makeStationEdit(0), 1, 1);
  grid->addWidget(label(this, "or", 5087), 1, 2);
  grid->addWidget(makeExtensionEdit(0), 1, 3);
  grid->addWidget(label(this, "Station", 5090), 2, 1);
  grid->addWidget(label(this, "Extension", 5088), 2, 3);
  grid->addWidget(label(this, "Station", 5093), 2, 5);
  grid->addWidget(label(this, "Extension", 5092), 2, 7);
  grid->addWidget(label(this, "To"), 3, 0, Qt::AlignRight);
  grid->addWidget(makeStationEdit(1), 3, 1);
  grid->addWidget(label(this, "or", 5089), 3, 2);
  grid->addWidget(makeExtensionEdit(1), 3, 3);
  grid->addWidget(label(this, "through"), 3, 4);
  grid->addWidget(makeStationEdit(2), 3, 5);
  grid->addWidget(label(this, "or", 5091), 3, 6);
  grid->addWidget(makeExtensionEdit(2), 3, 7);
  layout->addLayout(grid);
  layout->addLayout(makeOkCancelRow(*this).row);
}

// Restores the field's default after the message and refuses the input, so the user sees the
// replacement before it can be accepted. The through field has no fixed default: its 0 in the
// table is replaced by the current model's last ordinary station.
bool CopyExtDialog2::stationOutOfRange(std::size_t pair) {
  const CopyField& f = kCopyFields[pair];
  AfxMessageBox(QString::fromLatin1(f.portText));
  const int station = f.defaultStation != 0 ? f.defaultStation : ordinaryStationLimit(model());
  *m_pairs[pair].station = station;
  *m_pairs[pair].extension = extensionOfStation(station);
  return false;
}

QString CopyExtDialog2::invalidExtensionText(std::size_t pair) const {
  return QString::fromLatin1(kCopyFields[pair].extensionText);
}

// The range test comes after stationsAcceptable, because only then are both ends known to be
// stations of the model. To 10 through 5 is refused and both numbers stay in the fields; to 5
// through 5 passes as a range of one station.
void CopyExtDialog2::OnOK() {
  if (!stationsAcceptable()) return;
  // A reversed range would copy nothing while looking accepted.
  if (m_toPort > m_throughPort) {
    AfxMessageBox(QString::fromLatin1(kReversedRange));
    return;
  }
  g_copy_dialog_ok = 1;
  EndDialog(IDOK);
}

void CopyExtDialog2::OnCancel() {
  g_copy_dialog_ok = 0;
  EndDialog(IDCANCEL);
}

// ---- Swap Extension Data -------------------------------------------------------------------

namespace {

// The swap counterpart of CopyField. Both defaults are fixed station numbers, so 0 has no special
// meaning here.
struct SwapField {
  int defaultStation;
  const char* portText;
  const char* extensionText;
};
constexpr SwapField kSwapFields[] = {
    {1,
     "The port entered for this swap from port number is invalid.  The default value will be "
     "restored.",
     "The swap from extension entered is invalid.  Please enter a new value."},
    {2,
     "The port entered for this swap to port number is invalid.  The default value will be "
     "restored.",
     "The swap to extension entered is invalid.  Please enter a new value."},
};

}  // namespace

// Pair 0 is the first station and pair 1 the second, matching the rows of kSwapFields.
SwapExtDialog2::SwapExtDialog2(QWidget* parent) : StationExtensionDialog(IDD, parent) {
  setWindowTitle(QStringLiteral("Swap Extension Data"));
  addPair(&m_firstPort, &m_firstExtension, 5072, 5074);
  addPair(&m_secondPort, &m_secondExtension, 5073, 5075);
}

void SwapExtDialog2::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(label(this, "Swap All Data From Station"), 0, 0, Qt::AlignRight);
  grid->addWidget(makeStationEdit(0), 0, 1);
  grid->addWidget(label(this, "or"), 0, 2);
  grid->addWidget(label(this, "Extension"), 0, 3);
  grid->addWidget(makeExtensionEdit(0), 0, 4);
  grid->addWidget(label(this, "With All Data In Station"), 1, 0, Qt::AlignRight);
  grid->addWidget(makeStationEdit(1), 1, 1);
  grid->addWidget(label(this, "or"), 1, 2);
  grid->addWidget(label(this, "Extension"), 1, 3);
  grid->addWidget(makeExtensionEdit(1), 1, 4);
  layout->addLayout(grid);
  layout->addLayout(makeOkCancelRow(*this).row);
}

// The field goes back to station 1 or 2 with that station's extension, and the false result keeps
// the dialog open when this is reached from OK.
bool SwapExtDialog2::stationOutOfRange(std::size_t pair) {
  const SwapField& f = kSwapFields[pair];
  AfxMessageBox(QString::fromLatin1(f.portText));
  *m_pairs[pair].station = f.defaultStation;
  *m_pairs[pair].extension = extensionOfStation(f.defaultStation);
  return false;
}

QString SwapExtDialog2::invalidExtensionText(std::size_t pair) const {
  return QString::fromLatin1(kSwapFields[pair].extensionText);
}

// Narrower than the base's search: an extension held only by a station past the model's limit
// counts as invalid at once, so a lookup here cannot bring in a station number above that limit.
int SwapExtDialog2::lastStationLookedUp() const { return ordinaryStationLimit(model()); }

void SwapExtDialog2::OnOK() {
  if (!stationsAcceptable()) return;
  g_swap_dialog_ok = 1;
  EndDialog(IDOK);
}

// ---- Goto Station --------------------------------------------------------------------------

ExtensionEntryNumberDialog::ExtensionEntryNumberDialog(QWidget* parent)
    : StationExtensionDialog(IDD, parent) {
  addPair(&m_station, &m_extension, 1058, 1059);
}

void ExtensionEntryNumberDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  auto* station = label(this, "Station", 5085);
  auto* of128 = label(this, "of 128", 5091);
  auto* of34 = label(this, "of 34", 5092);
  // Both "of" labels share one grid cell, so they start hidden and OnInitDialog shows the one for
  // the model.
  for (QLabel* l : {station, of128, of34}) l->hide();
  grid->addWidget(station, 0, 0, Qt::AlignRight);
  grid->addWidget(makeStationEdit(0), 0, 1);
  grid->addWidget(of128, 0, 2, Qt::AlignLeft);
  grid->addWidget(of34, 0, 2, Qt::AlignLeft);
  grid->addWidget(label(this, "or", 5087), 1, 1);
  grid->addWidget(label(this, "Extension", 5086), 2, 0, Qt::AlignRight);
  grid->addWidget(makeExtensionEdit(0), 2, 1);
  layout->addLayout(grid);
  layout->addLayout(makeOkCancelRow(*this).row);
}

// The start station is saved before any field can change m_station, because OnCancel hands it
// back. Clearing m_invalidExtension lets the dialog open again after a failed lookup.
bool ExtensionEntryNumberDialog::OnInitDialog() {
  m_invalidExtension = 0;
  setWindowTitle(QStringLiteral("Goto Station"));
  GetDlgItem(5085)->show();
  GetDlgItem(model() == MODEL_QX2000 ? 5091 : 5092)->show();
  m_startStation = m_station;
  return StationExtensionDialog::OnInitDialog();
}

// Reads the table directly because extensionOfStation would give "UND" for a station outside the
// model. On the smaller model 100 shows the entry of station 100, while 0 or 500 skips the read,
// as the index would fall outside the table. Returning true lets the focus check pass.
bool ExtensionEntryNumberDialog::stationOutOfRange(std::size_t) {
  // The page clamps the number. Stations 1 to 128 show their extension on both models; another
  // number leaves the extension shown.
  if (m_station >= 1 && m_station <= static_cast<int>(STATION_COUNT_QX2000)) {
    std::lock_guard lock(qx::core::databaseMutex());
    m_extension =
        QString::fromStdString(g_station_ext_number[static_cast<std::size_t>(m_station - 1)]);
  }
  return true;
}

QString ExtensionEntryNumberDialog::invalidExtensionText(std::size_t) const {
  return QStringLiteral("The extension entered is invalid.  Please enter a new value.");
}

// Does not go through stationsAcceptable, which would test the number against the model. A number
// outside it is left in m_station as typed.
void ExtensionEntryNumberDialog::OnOK() {
  if (!checkFieldBeingLeft() || m_invalidExtension != 0) return;
  if (!UpdateData(true)) return;
  g_goto_dialog_ok = 1;
  EndDialog(IDOK);
}

void ExtensionEntryNumberDialog::OnCancel() {
  g_goto_dialog_ok = 0;
  g_goto_station = m_startStation;
  EndDialog(IDCANCEL);
}

}  // namespace qx::gui
