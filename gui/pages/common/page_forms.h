#pragma once
// Shown forms: how a row's cell is shown and how what the installer typed goes back into it, for
// the fields whose screen text is not their cell: a destination code shown as its extension, a
// station port shown by its extension, an integer shown as "UND". The page's counterpart of a
// program layout's `.mapped(...)` (core/programs/layout.h): a row takes a form with
// `.shownAs(kForm)`, and FieldPage (field_page.h) runs it.
//
// Each part of a form is optional; without it the row does what page_fields.h says.
//   - show / choice: the text (an edit) or the choice (a list, a check box) the field shows for
//     what the tables hold. It may read the rows above it (view.page), which load first.
//   - check: judges an entry with the row's own checks, before the page's checkPage: it refuses
//     (the store stops, nothing is written), corrects with a message and lets the store go on,
//     or shows the stored value again with a message (no edit any more, nothing written).
//   - enter: what the entry becomes once every check passed: stored (as typed, or corrected with
//     a message), the stored value shown again with a message (nothing written), or kept as the
//     page's own text with nothing written.
//   - leave: the field's own check when the installer leaves it: a correction with its message.
//   - write: the cells an entry writes, for a form over more than the row's cell (the entry and
//     the members of the page give the values); otherwise the entry goes into the row's cell.
// check and enter run only for a field whose member is no longer what the page showed; leave
// only for a field the installer typed into. So a stored value the page cannot show stays as
// the tables hold it until the installer enters another. Forms run under the database lock and
// never show a box: the page says their messages, in the rows' order.
//
// An edit over an integer cell (editField(id, QX_INT_CELL(...))) with a form shows the form's
// text and takes the form's value: it has no integer check of its own. A number field
// (numberField) keeps its integer check; its form only shows and judges the number.
//
//   constexpr FieldForm kOperatorForm =
//       destinationForm(DEST_SCOPE_PORTS, EntryShape::Decimal, BadForm::Refused)
//           .saying(QX_FORM_TEXT(kOperatorBadForm), QX_FORM_TEXT(kOperatorNoMatch));
//   editField(5597, QX_TEXT_CELL(db.g_station_operator[c.group])).shownAs(kOperatorForm)
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/database.h"
#include "core/rules/common/destination_lookup.h"
#include "core/rules/ports/slot_duplicates.h"
#include "gui/pages/common/page_fields.h"
#include "gui/pages/common/with_members.h"

namespace qx::core {
struct Correction;
}

namespace qx::gui {

class FieldPage;

// What a form sees: the tables (the database lock is held), the cell of the row's element for
// the item the page holds, the row, and the page's members (fieldText / fieldValue of any row).
struct FormView {
  const qx::core::SystemDatabase& db;
  Cell cell;
  const FieldRow& row;
  const FieldPage& page;

  // The row's own cell as the tables hold it (the accessors name cells for writing too; this
  // only reads).
  const qx::core::Text& storedText() const {
    if (row.pageTextCell != nullptr) return row.pageTextCell(const_cast<FieldPage&>(page), cell);
    return row.textCell(const_cast<qx::core::SystemDatabase&>(db), cell);
  }
  int storedValue() const {
    if (row.pageIntCell != nullptr) return row.pageIntCell(const_cast<FieldPage&>(page), cell);
    return row.intCell(const_cast<qx::core::SystemDatabase&>(db), cell);
  }
};

// A check's or a leave check's answer: what the field shows from now on and why.
struct FormFix {
  QString shown;
  std::string message;
  bool refuse = false;        // check: the store stops; leave: the focus stays and a commit stops
  bool refocus = false;       // leave: the field takes the focus back, and the commit goes on
  bool afterMessage = false;  // the field shows `shown` once the message is answered
  // check: the field shows the stored value again (not `shown`) and is no edit any more, as an
  // entry's Restore does, but in the checks' turn: its message keeps its place among theirs.
  bool restore = false;
};

// What an entry becomes.
struct FormEntry {
  enum Kind : std::uint8_t {
    Store,    // `text` (a text cell) or `value` (an integer cell) is written
    Correct,  // the field shows `shown`, `message` says why, and `text` / `value` is written
    Restore,  // `message` is said, the field shows the stored value again, nothing is written
    Keep,     // nothing is written and nothing said; the field keeps its text
  };
  Kind kind = Store;
  qx::core::Text text;
  int value = 0;
  QString shown;
  std::string message;

  static FormEntry storeText(qx::core::Text t) { return {Store, std::move(t), 0, {}, {}}; }
  static FormEntry storeValue(int v) { return {Store, {}, v, {}, {}}; }
  static FormEntry restore(std::string m) { return {Restore, {}, 0, {}, std::move(m)}; }
  static FormEntry keep() { return {Keep, {}, 0, {}, {}}; }
};

// The shape an entered destination must have before it is looked up.
enum class EntryShape : std::uint8_t {
  Any,        // every text is looked up
  Decimal,    // "UND" or the decimal form of a number (isDecimalForm)
  Extension,  // "UND" or an extension number: digits without a leading zero
};

// What an entry of the wrong form becomes.
enum class BadForm : std::uint8_t {
  Refused,      // checked first: the field shows "UND" and the store stops (the next takes "UND")
  SetToUnd,     // checked first: the field shows "UND", says so at once and "UND" is stored; a
                // store because the page is left refuses instead
  StoredAsUnd,  // with the lookups: shown and stored as "UND", said in the rows' order
};

// A text of the system's own for a form's message: QX_FORM_TEXT(kOperatorBadForm), or
// QX_FORM_TEXT(operatorFormMessage(c.element + 1)) for a text by element.
using FormText = std::string (*)(const Cell&);
#define QX_FORM_TEXT(expr) \
  (+[]([[maybe_unused]] const ::qx::programs::Cell& c) -> std::string { return std::string(expr); })

struct FieldForm {
  using Show = QString (*)(const FieldForm&, const FormView&);
  using Choice = int (*)(const FieldForm&, const FormView&);
  using Check = std::optional<FormFix> (*)(const FieldForm&, const FormView&, const QString& typed);
  using Enter = FormEntry (*)(const FieldForm&, const FormView&, const QString& typed);
  // `entry`: what the row's cell would take (an entry's, or the member's text or value).
  using Write = void (*)(const FieldForm&, qx::core::SystemDatabase&, const FormView&,
                         const FormEntry& entry);
  using Used = std::vector<int> (*)(const FieldForm&, const FormView&);

  Show show = nullptr;
  Choice choice = nullptr;
  Check check = nullptr;
  Enter enter = nullptr;
  Check leave = nullptr;
  Write write = nullptr;

  // What the destination forms read.
  unsigned scope = qx::core::DEST_SCOPE_ALL;
  EntryShape entryShape = EntryShape::Any;
  BadForm badForm = BadForm::Refused;
  std::string_view none = qx::core::kDestinationUnd;  // what "UND" stores
  FormText badFormText = nullptr;
  FormText noMatchText = nullptr;
  // What the port number forms read.
  qx::core::PortRules ports{0, false};
  FormText defaultText = nullptr;  // the number a port falls back to
  Used used = nullptr;             // the numbers other fields and cells hold

  constexpr FieldForm shownBy(Show fn) const { return withMembers(*this, &FieldForm::show, fn); }
  constexpr FieldForm choiceBy(Choice fn) const {
    return withMembers(*this, &FieldForm::choice, fn);
  }
  constexpr FieldForm checkedBy(Check fn) const {
    return withMembers(*this, &FieldForm::check, fn);
  }
  constexpr FieldForm enteredBy(Enter fn) const {
    return withMembers(*this, &FieldForm::enter, fn);
  }
  constexpr FieldForm checkedWhenLeftBy(Check fn) const {
    return withMembers(*this, &FieldForm::leave, fn);
  }
  constexpr FieldForm writtenBy(Write fn) const {
    return withMembers(*this, &FieldForm::write, fn);
  }
  // The messages of an entry of the wrong form and of one that names nothing.
  constexpr FieldForm saying(FormText badFormMessage, FormText noMatchMessage) const {
    return withMembers(*this, &FieldForm::badFormText, badFormMessage, &FieldForm::noMatchText,
                       noMatchMessage);
  }
  constexpr FieldForm storingNoneAs(std::string_view text) const {
    return withMembers(*this, &FieldForm::none, text);
  }
  // The destination form's own leave check: the entry's form first, then the lookup.
  constexpr FieldForm checkedWhenLeft() const;
};

// ---- Destinations ----------------------------------------------------------------------------
// A text cell holding a DestinationCode ("UND" for none), shown as the extension it names in
// `scope` (DestinationLookup), "UND" for a code that names nothing there. An entry is "UND", or
// an extension of the scope; one that names nothing is said (noMatchText) and the field shows
// the stored destination again.

QString destinationShown(const FieldForm& form, const FormView& view);
// The entry's form (for EntryShape::Decimal and Extension with BadForm::Refused or SetToUnd).
std::optional<FormFix> destinationChecked(const FieldForm& form, const FormView& view,
                                          const QString& typed);
// The lookup (and, for BadForm::StoredAsUnd, the form).
FormEntry destinationEntered(const FieldForm& form, const FormView& view, const QString& typed);
// The field's check when left: a bad form becomes "UND", a name of nothing the stored one.
std::optional<FormFix> destinationLeft(const FieldForm& form, const FormView& view,
                                       const QString& typed);

constexpr FieldForm destinationForm(unsigned scope, EntryShape entryShape = EntryShape::Any,
                                    BadForm badForm = BadForm::Refused) {
  return withMembers(FieldForm{}, &FieldForm::show, destinationShown, &FieldForm::check,
                     destinationChecked, &FieldForm::enter, destinationEntered, &FieldForm::scope,
                     scope, &FieldForm::entryShape, entryShape, &FieldForm::badForm, badForm);
}

// A station port (or voice-mail port) shown by its extension: a destination of the ports.
constexpr FieldForm stationPortForm(EntryShape entryShape = EntryShape::Any,
                                    BadForm badForm = BadForm::Refused) {
  return destinationForm(qx::core::DEST_SCOPE_PORTS, entryShape, badForm);
}

constexpr FieldForm FieldForm::checkedWhenLeft() const {
  return checkedWhenLeftBy(destinationLeft);
}

// ---- Port numbers ----------------------------------------------------------------------------
// An integer cell holding a port number or SLOT_PORT_UND, shown as the number or "UND". An entry
// outside `rules` is refused with the port's default number (the store) or corrected to it as
// the field is left; one that another field or cell holds becomes "UND" (checkPortEntry).
// `defaultText`: the port's own number, by cell; `used`: the numbers held besides this field
// (nullptr: the page's other rows of the same form).

QString portNumberShown(const FieldForm& form, const FormView& view);
std::optional<FormFix> portNumberChecked(const FieldForm& form, const FormView& view,
                                         const QString& typed);
FormEntry portNumberEntered(const FieldForm& form, const FormView& view, const QString& typed);
std::optional<FormFix> portNumberLeft(const FieldForm& form, const FormView& view,
                                      const QString& typed);
// The numbers the page's other fields of the same form show.
std::vector<int> otherPortFields(const FieldForm& form, const FormView& view);

constexpr FieldForm portNumberForm(qx::core::PortRules rules, FormText defaultText,
                                   FieldForm::Used used = nullptr) {
  return withMembers(FieldForm{}, &FieldForm::show, portNumberShown, &FieldForm::check,
                     portNumberChecked, &FieldForm::enter, portNumberEntered, &FieldForm::leave,
                     portNumberLeft, &FieldForm::ports, rules, &FieldForm::defaultText, defaultText,
                     &FieldForm::used, used);
}

// ---- Pieces for forms of a page's own -----------------------------------------------------

// The destinations of the view's tables for the model in force.
qx::core::DestinationLookup destinationLookup(const FormView& view);
// The typed text as the tables keep it; a character without its byte becomes '?', which no
// rule takes for a digit.
std::string enteredText(const QString& typed);
// A correction of the core's rules (core/rules/common/station_options.h) as a leave check's answer.
FormFix fixOf(const qx::core::Correction& correction, bool refocus = false);
std::optional<FormFix> fixOf(const std::optional<qx::core::Correction>& correction,
                             bool refocus = false);
// "UND" on the screen.
QString undText();

}  // namespace qx::gui
