/*
 * Keeps text edits whose shown form differs from the table's, and moves them between window,
 * member and table. A load sets both text and loaded, and a difference between the two is what
 * counts as an edit. checkDestinationText turns an edited text into the table text to write, or
 * puts the stored one back. OwnTextPage holds pointers to such edits and exchanges them right
 * after the field rows.
 */
#include "gui/pages/system/own_text.h"

#include <QLineEdit>
#include <mutex>

#include "core/app/database.h"
#include "core/app/extension_numbers.h"
#include "core/app/system_option_pages.h"
#include "gui/framework/property_page.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

using namespace qx::core;

void OwnText::load(const QString& shown, bool keepEdits) {
  if (!keepEdits || !edited()) text = shown;
  // Moves on even when the user's text is kept, so an edit is measured against the newest table
  // value: if "101" is typed over "100" and a reload brings "101", edited() turns false.
  loaded = shown;
}

void OwnText::exchange(DataExchange& dx) {
  DDX_Text(dx, id, text);
  // The length limit is given only while the control is being filled; reading back checks no
  // length.
  if (maxChars > 0 && !dx.m_bSaveAndValidate) DDV_MaxChars(dx, text, maxChars);
}

void OwnText::show(const PropertyPage& page) const {
  if (auto* edit = page.control<QLineEdit>(id)) edit->setText(text);
}

QString destinationShown(qx::programs::TextCell cell, const qx::programs::Cell& at,
                         unsigned scope) {
  return tableTextToScreen(DestinationLookup::current().display(cell(g_database, at), scope));
}

namespace {

// A character without its byte is no digit either.
std::string tableText(const OwnText& t) {
  return screenToTableText(t.text).value_or(std::string("?"));
}

}  // namespace

bool hasDestinationForm(const OwnText& t) {
  const std::string text = tableText(t);
  return text == kDestinationUnd || isValidExtensionNumber(text);
}

DestinationStep checkDestinationText(OwnText& t, qx::programs::TextCell cell,
                                     const qx::programs::Cell& at, unsigned scope,
                                     std::string_view none) {
  // Leaves before any lookup, so a stored destination nobody touched is not rewritten, even if it
  // matches nothing now.
  if (!t.edited()) return {DestinationStep::Unedited, {}};
  const std::string entered = tableText(t);
  EnteredDestination e{};
  QString shown;
  {
    // One lock covers the lookup and the stored text, so both come from the same table state. The
    // text is fetched here although only NoMatch uses it, because destinationShown needs the lock
    // held.
    std::lock_guard lock(databaseMutex());
    e = enteredDestination(DestinationLookup::current(), entered, scope);
    shown = destinationShown(cell, at, scope);
  }
  switch (e.kind) {
    case EnteredDestination::Undefined:
      return {DestinationStep::Store, Text(none)};
    case EnteredDestination::Found:
      return {DestinationStep::Store, DestinationLookup::codeText(e.code)};
    case EnteredDestination::Malformed:
      t.text = QString::fromLatin1(kDestinationUnd.data(), kDestinationUnd.size());
      return {DestinationStep::Malformed, Text(none)};
    case EnteredDestination::NoMatch:
      break;
  }
  // Sets loaded as well, so the refused entry no longer counts as an edit.
  t.restore(shown);
  return {DestinationStep::Restored, {}};
}

// ---- OwnTextPage -------------------------------------------------------------------------

void OwnTextPage::holdOwnText(OwnText& t, int pageModifiedEntry) {
  m_own.emplace_back(&t, pageModifiedEntry);
}

bool OwnTextPage::OnInitDialog() {
  FieldPage::OnInitDialog();
  // textEdited fires for the user's typing and not for setText, so filling the controls does not
  // mark the page.
  for (const auto& [t, entry] : m_own)
    if (auto* edit = control<QLineEdit>(t->id))
      connect(edit, &QLineEdit::textEdited, this, [this, t = t] { markOwnEdited(*t); });
  return true;
}

void OwnTextPage::markOwnEdited(const OwnText& t) {
  SetModified(true);
  for (const auto& [own, entry] : m_own)
    if (own == &t) g_page_modified.set(entry, 1);
}

void OwnTextPage::exchangeOwn(DataExchange& dx) {
  for (const auto& [t, entry] : m_own) t->exchange(dx);
}

void OwnTextPage::DoDataExchange(DataExchange& dx) {
  FieldPage::DoDataExchange(dx);
  exchangeOwn(dx);
}

void OwnTextPage::readPageControls() {
  FieldPage::readPageControls();
  if (!hasWindow() || !isModified()) return;
  DataExchange dx(window(), true);
  exchangeOwn(dx);
}

void OwnTextPage::captureExtra() {
  DataExchange dx(window(), true);
  exchangeOwn(dx);
}

}  // namespace qx::gui
