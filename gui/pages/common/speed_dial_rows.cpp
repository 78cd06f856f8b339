/*
 * Runs the speed-dial rows of a page between its bins and its controls. The rows as shown live in
 * a shared map of buffers, keyed by the number a page object allocated, and the field table
 * reaches them through small cell functions. setShown() must fill the buffer before the fields
 * load; afterwards current() lays the fields' contents over a copy of it, and the buffer stays the
 * reference for what was shown. Type edits and the two leave checks change controls only, and may
 * alter the row below as well.
 */
#include "gui/pages/common/speed_dial_rows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <map>

#include "core/database/session_state.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/field_page.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

using namespace qx::core;

namespace {

// The order must match SPEED_DIAL_LINE, SPEED_DIAL_GROUP and SPEED_DIAL_ICM, because the combo's
// index is used directly as the route type.
constexpr const char* kRouteTypes[] = {"Line", "Group", "ICM"};
constexpr int kLineDigits = 4;  // room for any line or group, centred

// A std::map keeps references to its entries valid while others are added or erased, so a row
// reference from one page survives another page's allocation.
std::map<int, SpeedDialRowArray>& rowBuffers() {
  static std::map<int, SpeedDialRowArray> buffers;
  return buffers;
}

// Text that has no table form is passed on as plain UTF-8 instead of being dropped.
std::string tableText(const QString& text) {
  return screenToTableText(text).value_or(text.toStdString());
}

// The length is passed explicitly because a string_view need not end in a null character.
QString message(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The cells of the rows: the shown row of the buffer the field names, not a table.
std::string& nameCell(SystemDatabase&, const Cell& c) {
  return speedDialRowBuffer(c.param)[static_cast<std::size_t>(c.element)].name;
}
std::string& numberCell(SystemDatabase&, const Cell& c) {
  return speedDialRowBuffer(c.param)[static_cast<std::size_t>(c.element)].number;
}
int& typeCell(SystemDatabase&, const Cell& c) {
  return speedDialRowBuffer(c.param)[static_cast<std::size_t>(c.element)].type;
}
int& lineCell(SystemDatabase&, const Cell& c) {
  return speedDialRowBuffer(c.param)[static_cast<std::size_t>(c.element)].line;
}

// The store writes the bins from the fields (current()) and the rows as shown: a field's store
// leaves its cell in the buffer as it was shown.
void keptAsShown(const FieldForm&, SystemDatabase&, const FormView&, const FormEntry&) {}

constexpr FieldForm kRowForm = FieldForm{}.writtenBy(keptAsShown);

// The defaults, -1 and nullptr, add nothing, so a page fills in only the flags it has.
FieldRow raising(FieldRow f, const SpeedDialRowFlags& flags) {
  if (flags.pageModified >= 0) f = f.raisesPageModified(flags.pageModified);
  if (flags.flag != nullptr) f = f.raises(flags.flag);
  return f;
}

}  // namespace

// An unknown number creates an entry with default rows instead of failing.
SpeedDialRowArray& speedDialRowBuffer(int buffer) { return rowBuffers()[buffer]; }

SpeedDialRows::SpeedDialRows(FieldPage& page, const SpeedDialRowIdTable& ids, int buffer,
                             std::function<void(int)> markEdited)
    : m_page(page), m_ids(ids), m_buffer(buffer), m_markEdited(std::move(markEdited)) {}

// The object owns its buffer's entry, so fields made for this number must not be used after it is
// gone.
SpeedDialRows::~SpeedDialRows() { rowBuffers().erase(m_buffer); }

// Numbers count up from 0 and are not reused after a buffer is erased, so fields of an old page
// cannot land in the rows of a new one.
int SpeedDialRows::allocateBuffer() {
  static int next = 0;
  rowBuffers()[next];
  return next++;
}

std::vector<FieldRow> SpeedDialRows::fields(const SpeedDialRowIdTable& ids, int buffer,
                                            const SpeedDialRowFlags& flags) {
  std::vector<FieldRow> out;
  // Adds one field per row for a single column, so the list runs column by column: the number of
  // row r stands at index kSpeedDialRows + r, which with ten rows is 12 for r = 2. The row goes in
  // through repeat() and the buffer number through withParam(), where the cell functions pick them
  // up.
  auto column = [&](int SpeedDialRowIds::*control, auto make) {
    for (int r = 0; r < kSpeedDialRows; ++r)
      out.push_back(raising(make(ids[static_cast<std::size_t>(r)].*control), flags)
                        .repeat(1, 1, r)
                        .withParam(buffer)
                        .shownAs(kRowForm));
  };
  column(&SpeedDialRowIds::name,
         [](int id) { return editField(id, nameCell).maxLength(kSpeedDialNameChars); });
  column(&SpeedDialRowIds::number,
         [](int id) { return editField(id, numberCell).maxLength(kSpeedDialNumberChars); });
  column(&SpeedDialRowIds::type,
         [](int id) { return comboField(id, typeCell).items(kRouteTypes); });
  column(&SpeedDialRowIds::line, [](int id) { return numberField(id, lineCell); });
  return out;
}

void SpeedDialRows::createControls(QWidget* parent, QGridLayout* grid, int row) const {
  const char* headings[] = {"Bin", "Type", "Line/Group", "Number", "Name"};
  for (int col = 0; col < 5; ++col) {
    auto* heading = new QLabel(QString::fromLatin1(headings[col]), parent);
    grid->addWidget(heading, row, col, col == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
  }
  for (int r = 0; r < kSpeedDialRows; ++r) {
    const auto& id = m_ids[static_cast<std::size_t>(r)];
    // The headings take `row` itself: with row = 2, the first speed-dial row stands in grid row 3.
    const int at = row + 1 + r;
    grid->addWidget(makeControl<QComboBox>(parent, id.type), at, 1);
    auto* line = makeControl<QLineEdit>(parent, id.line);
    line->setAlignment(Qt::AlignHCenter);
    fitEditToText(line, digitSample(kLineDigits));
    grid->addWidget(line, at, 2, Qt::AlignHCenter);
    auto* number = makeControl<QLineEdit>(parent, id.number);
    fitEditToText(number, digitSample(kSpeedDialNumberChars));
    grid->addWidget(number, at, 3);
    auto* name = makeControl<QLineEdit>(parent, id.name);
    fitEditToText(name, letterSample(kSpeedDialNameChars));
    grid->addWidget(name, at, 4);
    nameRow(r, QString::number(r + 1));
  }
}

void SpeedDialRows::nameRow(int r, const QString& bin) const {
  const auto& id = m_ids[static_cast<std::size_t>(r)];
  const QString row = QStringLiteral("Bin ") + bin.trimmed();
  for (const auto& [control, column] :
       {std::pair{id.type, "Type"}, std::pair{id.line, "Line/Group"},
        std::pair{id.number, "Number"}, std::pair{id.name, "Name"}})
    if (QWidget* w = findControl(m_page.window(), control))
      nameGridCell(w, gridCellName(row, QString::fromLatin1(column)));
}

// The checks hold a pointer to this object, so it must live as long as they can run. The row
// number is captured by value because the loop variable is gone by then.
void SpeedDialRows::installChecks() {
  for (int r = 0; r < kSpeedDialRows; ++r) {
    const auto& id = m_ids[static_cast<std::size_t>(r)];
    if (QWidget* line = control(id.line))
      installFocusCheck(line, [this, r] { return checkLine(r); });
    if (QWidget* number = control(id.number))
      installFocusCheck(number, [this, r] { return checkNumber(r); });
  }
}

SpeedDialRowArray& SpeedDialRows::shown() { return speedDialRowBuffer(m_buffer); }

void SpeedDialRows::setShown(const SpeedDialRowArray& rows) {
  shown() = rows;
  for (int r = 0; r < kSpeedDialRows; ++r) {
    const auto& number = rows[static_cast<std::size_t>(r)].number;
    // Stored as screen text because checkNumber() compares it with the field's text. A short
    // number resets the entry, so a confirmation given for the previous rows does not carry over.
    m_confirmedLong[static_cast<std::size_t>(r)] =
        isLongSpeedDialNumber(number) ? tableTextToScreen(number) : QString();
  }
}

// Starts from a copy of the buffer, so whatever the fields do not hold keeps its shown value.
SpeedDialRowArray SpeedDialRows::current() const {
  SpeedDialRowArray rows = speedDialRowBuffer(m_buffer);
  for (int r = 0; r < kSpeedDialRows; ++r) {
    const auto& id = m_ids[static_cast<std::size_t>(r)];
    auto& row = rows[static_cast<std::size_t>(r)];
    row.number = tableText(m_page.fieldText(id.number));
    row.name = tableText(m_page.fieldText(id.name));
    row.type = m_page.fieldValue(id.type);
    // Parsing goes into a local variable, so a refused text leaves the shown line in place: if 5
    // was shown and the field is now unreadable, the row still returns 5.
    int line = row.line;
    if (parseInteger(m_page.fieldText(id.line), line)) row.line = line;
  }
  return rows;
}

// A changed name or number counts even in an incomplete row. With typeNeedsNumberAndName, choosing
// "Group" in a row whose name is empty counts for nothing, but once both texts are filled the same
// choice does. The texts tested are those in the fields now, not those first shown.
bool SpeedDialRows::modified(bool typeNeedsNumberAndName) const {
  for (const auto& id : m_ids) {
    if (m_page.fieldEdited(id.name) || m_page.fieldEdited(id.number)) return true;
    // The route of a row with nothing to dial (the Line/Group a Type choice sets goes with it).
    if (typeNeedsNumberAndName &&
        (m_page.fieldText(id.number).isEmpty() || m_page.fieldText(id.name).isEmpty()))
      continue;
    if (m_page.fieldEdited(id.type) || m_page.fieldEdited(id.line)) return true;
  }
  return false;
}

QWidget* SpeedDialRows::control(int id) const { return m_page.GetDlgItem(id); }

void SpeedDialRows::enableRow(int r, bool on) const {
  const auto& id = m_ids[static_cast<std::size_t>(r)];
  for (int c : {id.type, id.line, id.number, id.name})
    if (QWidget* w = control(c)) w->setEnabled(on);
}

void SpeedDialRows::setLineEnabled(int r, bool on) const {
  if (QWidget* w = control(m_ids[static_cast<std::size_t>(r)].line)) w->setEnabled(on);
}

// Judges by the buffer, not by the controls, so it fits rows just loaded; a Type chosen since then
// is not seen here.
void SpeedDialRows::applyEnabling(bool enabled) const {
  const SpeedDialRowArray& rows = speedDialRowBuffer(m_buffer);
  for (int r = 0; r < kSpeedDialRows; ++r) {
    const auto& row = rows[static_cast<std::size_t>(r)];
    enableRow(r, enabled && !row.blank());
    // Must follow enableRow(), which has just enabled the Line/Group along with the rest of the
    // row.
    if (enabled && !row.blank()) setLineEnabled(r, row.type != SPEED_DIAL_ICM);
  }
}

int SpeedDialRows::row(int id) const {
  for (int r = 0; r < kSpeedDialRows; ++r) {
    const auto& ids = m_ids[static_cast<std::size_t>(r)];
    if (id == ids.type || id == ids.line || id == ids.number || id == ids.name) return r;
  }
  return -1;
}

void SpeedDialRows::onUserEdit(int id) {
  const int r = row(id);
  // Ids outside the rows give -1 and must be turned away before they index m_ids.
  if (r < 0 || id != m_ids[static_cast<std::size_t>(r)].type) return;
  auto* type = m_page.control<QComboBox>(id);
  auto* line = m_page.control<QLineEdit>(m_ids[static_cast<std::size_t>(r)].line);
  if (type == nullptr || line == nullptr) return;
  // The route type sets the Line/Group, whatever it held.
  switch (type->currentIndex()) {
    case SPEED_DIAL_LINE:
      line->setText(QStringLiteral("1"));
      line->setEnabled(true);
      break;
    case SPEED_DIAL_GROUP:
      line->setText(QString::number(TRUNK_GROUP_FIRST));
      line->setEnabled(true);
      break;
    case SPEED_DIAL_ICM:
      line->setText(QStringLiteral("0"));
      line->setEnabled(false);
      break;
    default:
      break;
  }
}

// The leave checks judge what the installer typed: a stored row only passed through stands as
// it is, and so does the row below it.
bool SpeedDialRows::checkLine(int r) {
  // Text that is no integer is refused with false, while a number the route type cannot take is
  // replaced and the field may be left.
  const auto& id = m_ids[static_cast<std::size_t>(r)];
  auto* type = m_page.control<QComboBox>(id.type);
  auto* line = m_page.control<QLineEdit>(id.line);
  if (type == nullptr || line == nullptr || !m_page.typedInto(id.line)) return true;
  int value = 0;
  if (!parseInteger(line->text(), value)) {
    AfxMessageBox(textPleaseEnterInteger(), MB_ICONEXCLAMATION);
    return false;
  }
  const auto correction = checkSpeedDialLine(type->currentIndex(), value, g_system_model.load());
  if (!correction) return true;
  AfxMessageBox(message(correction->message));
  line->setText(QString::number(correction->line));
  // The correction is written by code, not typed, so the page has to be told of it.
  m_markEdited(id.line);
  return true;
}

bool SpeedDialRows::checkNumber(int r) {
  const auto& id = m_ids[static_cast<std::size_t>(r)];
  auto* number = m_page.control<QLineEdit>(id.number);
  if (number == nullptr || number->text().isEmpty() || !m_page.typedInto(id.number)) return true;
  // The filter comes first, so the length test below sees only characters that a number can hold.
  const QString filtered =
      QString::fromStdString(filterSpeedDialNumber(number->text().toStdString()));
  if (filtered != number->text()) {
    number->setText(filtered);
    AfxMessageBox(message(kSpeedDialInvalidCharacters));
    return false;  // the length is looked at when the field is left again
  }
  // The last row has no row below to give up, so every use of `next` must allow for null.
  const bool lastRow = r + 1 == kSpeedDialRows;
  const SpeedDialRowIds* next = lastRow ? nullptr : &m_ids[static_cast<std::size_t>(r + 1)];
  auto* nextType = next != nullptr ? m_page.control<QComboBox>(next->type) : nullptr;
  auto* nextLine = next != nullptr ? m_page.control<QLineEdit>(next->line) : nullptr;
  const int model = g_system_model.load();

  if (isLongSpeedDialNumber(filtered.toStdString())) {
    // A long number shown or already confirmed has taken its next bin: nothing to ask.
    if (filtered == m_confirmedLong[static_cast<std::size_t>(r)]) return true;
    // A refusal is not recorded in m_confirmedLong, so leaving the field again with the same
    // number asks again.
    if (AfxMessageBox(message(kSpeedDialLongNumberQuestion), MB_OKCANCEL) != IDOK) {
      enableRow(lastRow ? r : r + 1, true);
      return false;
    }
    // Recorded before the return for the last row, so that row is not asked twice either.
    m_confirmedLong[static_cast<std::size_t>(r)] = filtered;
    if (next == nullptr || nextType == nullptr || nextLine == nullptr) return true;
    // A next row that already stands at ICM and 0 is left alone, so confirming does not mark it
    // edited without need.
    if (nextType->currentIndex() != SPEED_DIAL_ICM || nextLine->text() != QStringLiteral("0")) {
      nextType->setCurrentIndex(SPEED_DIAL_ICM);
      nextLine->setText(QStringLiteral("0"));
      m_markEdited(next->type);
    }
    enableRow(r + 1, false);
    return true;
  }

  // Forgetting the confirmation makes the question return: a 20-character number confirmed, cut to
  // 7 and typed in full again is asked about once more.
  m_confirmedLong[static_cast<std::size_t>(r)].clear();
  if (next == nullptr || nextType == nullptr || nextLine == nullptr) return true;
  // The next row has its bin back.
  for (int c : {next->type, next->number, next->name})
    if (QWidget* w = control(c)) w->setEnabled(true);
  const int type = nextType->currentIndex();
  // ICM and an empty choice (index -1) both leave the Line/Group disabled.
  setLineEnabled(r + 1, type == SPEED_DIAL_LINE || type == SPEED_DIAL_GROUP);
  int line = 0;
  const bool parsed = parseInteger(nextLine->text(), line);
  if (type != SPEED_DIAL_LINE && type != SPEED_DIAL_GROUP && type != SPEED_DIAL_ICM) return true;
  // Unreadable text goes in as 0, and `!parsed` below still forces the result into the field, even
  // when the corrected value is 0 and so equals `line`.
  const int corrected = correctNextSpeedDialLine(type, parsed ? line : 0, model);
  if (!parsed || corrected != line) {
    nextLine->setText(QString::number(corrected));
    m_markEdited(next->line);
  }
  return true;
}

}  // namespace qx::gui
