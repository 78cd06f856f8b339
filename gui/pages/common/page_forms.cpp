/*
 * Turns destination codes and port numbers into screen text, and typed text back into what their
 * cells hold. The destination functions judge an entry through one helper over a lookup built from
 * the view's tables, so the store's check, the entry and the leave check agree on what a text
 * means. The port functions share checkPortEntry: at the store a correction refuses, on leaving
 * the field it only replaces the text. No function here writes to the tables; each hands its
 * answer back as a FormFix or FormEntry.
 */
#include "gui/pages/common/page_forms.h"

#include "core/database/enums.h"
#include "core/database/session_state.h"
#include "core/rules/common/station_options.h"
#include "core/rules/system/system_option_pages.h"
#include "core/rules/trunks/trunk_options.h"
#include "gui/pages/common/field_page.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

using namespace qx::core;

namespace {

std::string textOf(FormText text, const Cell& cell) {
  // A form may have no message text; a null pointer gives an empty message instead of being
  // called.
  return text != nullptr ? text(cell) : std::string();
}

// The entry as the core's rules judge it: Store, BadForm or NoMatch (never Keep: it is edited).
DestinationEntry judged(const FieldForm& form, const FormView& view, const std::string& entered) {
  const DestinationLookup lookup = destinationLookup(view);
  switch (form.entryShape) {
    case EntryShape::Decimal:
      return enterDestination(lookup, entered, true, form.scope);
    case EntryShape::Extension: {
      const EnteredDestination e = enteredDestination(lookup, entered, form.scope);
      switch (e.kind) {
        case EnteredDestination::Undefined:
          return {DestinationEntry::Store, Text(kDestinationUnd)};
        case EnteredDestination::Malformed:
          return {DestinationEntry::BadForm, {}};
        case EnteredDestination::Found:
          return {DestinationEntry::Store, DestinationLookup::codeText(e.code)};
        case EnteredDestination::NoMatch:
          // Leaves only the inner switch; the return below it keeps Extension from running on into
          // the lookup for Any.
          break;
      }
      return {DestinationEntry::NoMatch, {}};
    }
    case EntryShape::Any:
      break;
  }
  return enterTrunkDestination(lookup, entered, true, form.scope, false);
}

// Tells whether destinationChecked handles a bad form. Decimal with Refused gives true;
// StoredAsUnd gives false, and destinationEntered answers instead.
bool formCheckedFirst(const FieldForm& form) {
  return form.entryShape != EntryShape::Any && form.badForm != BadForm::StoredAsUnd;
}

}  // namespace

DestinationLookup destinationLookup(const FormView& view) {
  return DestinationLookup(view.db, view.page.data().session.g_system_model.load());
}

std::string enteredText(const QString& typed) {
  // A failed conversion replaces the whole text with a single "?", not just the character that
  // failed, so no digits around it survive as a number.
  return screenToTableText(typed).value_or(std::string("?"));
}

QString undText() {
  return QString::fromLatin1(kDestinationUnd.data(),
                             static_cast<qsizetype>(kDestinationUnd.size()));
}

FormFix fixOf(const Correction& correction, bool refocus) {
  FormFix fix;
  fix.shown = tableTextToScreen(correction.value);
  fix.message = std::string(correction.message);
  fix.refocus = refocus;
  return fix;
}

std::optional<FormFix> fixOf(const std::optional<Correction>& correction, bool refocus) {
  if (!correction) return std::nullopt;
  return fixOf(*correction, refocus);
}

// ---- Destinations ----------------------------------------------------------------------------

QString destinationShown(const FieldForm& form, const FormView& view) {
  return tableTextToScreen(destinationLookup(view).display(view.storedText(), form.scope));
}

std::optional<FormFix> destinationChecked(const FieldForm& form, const FormView& view,
                                          const QString& typed) {
  if (!formCheckedFirst(form)) return std::nullopt;
  // Only a bad form is answered here. An entry that names nothing passes, and destinationEntered
  // restores the stored text for it.
  if (judged(form, view, enteredText(typed)).kind != DestinationEntry::BadForm) return std::nullopt;
  FormFix fix;
  fix.shown = undText();
  fix.message = textOf(form.badFormText, view.cell);
  fix.refuse = form.badForm == BadForm::Refused || view.page.leaving();
  return fix;
}

FormEntry destinationEntered(const FieldForm& form, const FormView& view, const QString& typed) {
  const DestinationEntry e = judged(form, view, enteredText(typed));
  switch (e.kind) {
    case DestinationEntry::Store:
      // "UND" is swapped for the form's own text for none: with storingNoneAs("0") the cell takes
      // "0", while other codes are stored as judged.
      return FormEntry::storeText(e.stored == kDestinationUnd ? Text(form.none) : e.stored);
    case DestinationEntry::BadForm:
      // Only a form checked with the lookups meets it here (BadForm::StoredAsUnd).
      return {FormEntry::Correct, Text(form.none), 0, undText(),
              textOf(form.badFormText, view.cell)};
    case DestinationEntry::NoMatch:
      return FormEntry::restore(textOf(form.noMatchText, view.cell));
    case DestinationEntry::Keep:
      break;
  }
  return FormEntry::keep();
}

std::optional<FormFix> destinationLeft(const FieldForm& form, const FormView& view,
                                       const QString& typed) {
  // Judges whatever the form's BadForm says, unlike destinationChecked. refuse stays false, so a
  // correction neither holds the focus nor stops a commit.
  const DestinationEntry e = judged(form, view, enteredText(typed));
  FormFix fix;
  if (e.kind == DestinationEntry::BadForm) {
    fix.shown = undText();
    fix.message = textOf(form.badFormText, view.cell);
    return fix;
  }
  if (e.kind != DestinationEntry::NoMatch) return std::nullopt;
  // A form with its own show function must get that text back, or the field would differ from what
  // was loaded.
  fix.shown = form.show != nullptr ? form.show(form, view) : destinationShown(form, view);
  fix.message = textOf(form.noMatchText, view.cell);
  return fix;
}

// ---- Port numbers ----------------------------------------------------------------------------

namespace {

bool voiceMailBuiltIn(const FormView& view) {
  return view.db.g_system_options.voice_mail_type == VOICE_MAIL_BUILT_IN;
}

std::optional<FormFix> portFix(const std::optional<PortCorrection>& fix, bool refuse) {
  if (!fix) return std::nullopt;
  FormFix out;
  out.shown = QString::fromLatin1(fix->text.c_str());
  out.message = fix->message;
  out.refuse = refuse;
  return out;
}

}  // namespace

QString portNumberShown(const FieldForm&, const FormView& view) {
  return QString::fromLatin1(portNumberText(view.storedValue()).c_str());
}

std::optional<FormFix> portNumberChecked(const FieldForm& form, const FormView& view,
                                         const QString& typed) {
  // The empty list leaves duplicates out of the store's check; portNumberLeft is where the numbers
  // of other fields count.
  return portFix(checkPortEntry(enteredText(typed), textOf(form.defaultText, view.cell), form.ports,
                                {}, voiceMailBuiltIn(view)),
                 true);
}

FormEntry portNumberEntered(const FieldForm& form, const FormView&, const QString& typed) {
  // The check let only "UND" and numbers of the rules through.
  const auto number = portNumberOf(enteredText(typed), form.ports);
  // Without a number nothing is written, and the cell keeps its value.
  return number ? FormEntry::storeValue(*number) : FormEntry::keep();
}

std::optional<FormFix> portNumberLeft(const FieldForm& form, const FormView& view,
                                      const QString& typed) {
  // A form's used function replaces the page's list entirely, so one that also needs the other
  // fields has to call otherPortFields itself.
  const std::vector<int> used =
      form.used != nullptr ? form.used(form, view) : otherPortFields(form, view);
  return portFix(checkPortEntry(enteredText(typed), textOf(form.defaultText, view.cell), form.ports,
                                used, voiceMailBuiltIn(view)),
                 false);
}

// Reads the page's members, not the tables, so two entries that are not stored yet are still
// compared with each other.
std::vector<int> otherPortFields(const FieldForm& form, const FormView& view) {
  std::vector<int> used;
  for (const FieldRow& f : view.page.fields()) {
    // Rows belong together when they point at the same FieldForm object; a second form with equal
    // contents counts as different. The null test keeps out rows without a form.
    if (f.form != view.row.form || f.form == nullptr) continue;
    for (int i = 0; i < f.count; ++i) {
      // Skips the field being judged, which would otherwise be its own duplicate. In a row with
      // first 2, i = 3 is element 5. Another row may hold element 5 too, so the row must match as
      // well; it is compared by address, and view.row must therefore refer into the page's own
      // rows, not to a copy.
      if (&f == &view.row && f.first + i == view.cell.element) continue;
      if (const auto n =
              portNumberOf(enteredText(view.page.fieldText(f.controlId(i), i)), form.ports))
        used.push_back(*n);
    }
  }
  return used;
}

}  // namespace qx::gui
