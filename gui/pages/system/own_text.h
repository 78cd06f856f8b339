#pragma once
// An edit a System page holds by hand beside its field table, because what it shows is not what
// the table keeps: an operator or a ring source is shown as the extension number of the station
// port whose index the table holds. OwnTextPage exchanges such edits with the rows and marks the
// page when the user types into one.
#include <QString>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app/database_types.h"
#include "core/programs/layout.h"
#include "gui/framework/data_exchange.h"
#include "gui/pages/common/field_page.h"

namespace qx::gui {

class PropertyPage;

// A text of the system's own, for a message box.
inline QString messageText(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

struct OwnText {
  int id = 0;
  int maxChars = 0;  // what can be typed; 0 for no limit
  QString text;      // the member
  QString loaded;    // what the last load showed

  bool edited() const { return text != loaded; }
  // A load; while the page holds edits the user's text is kept.
  void load(const QString& shown, bool keepEdits);
  // The member shows the table again and is no edit.
  void restore(const QString& shown) { text = loaded = shown; }
  void exchange(DataExchange& dx);
  // The member into its control.
  void show(const PropertyPage& page) const;
};

// The text is "UND" or an extension number (digits without a leading zero).
bool hasDestinationForm(const OwnText& t);

// What an edited destination text becomes. Malformed: the text was set to "UND" and `stored`
// is the table's "none"; Restored: the text names no destination, it shows the stored one again
// and nothing is to be written; Store: `stored` is the table text to write.
struct DestinationStep {
  enum Kind { Unedited, Store, Malformed, Restored } kind;
  qx::core::Text stored;
};

// Checks `t` against the destinations of `scope` (the model's station ports: DEST_SCOPE_PORTS)
// for the table text at `cell` / `at`, under the database lock; "UND" is stored as `none`.
DestinationStep checkDestinationText(OwnText& t, qx::programs::TextCell cell,
                                     const qx::programs::Cell& at, unsigned scope,
                                     std::string_view none);

// What the page shows for the stored destination (the caller holds the database lock).
QString destinationShown(qx::programs::TextCell cell, const qx::programs::Cell& at, unsigned scope);

// A field page with own texts: they are exchanged, read and captured with the rows, and the
// user's typing in one marks the page and raises its program's g_page_modified entry.
class OwnTextPage : public FieldPage {
  Q_OBJECT
 public:
  using FieldPage::FieldPage;

  bool OnInitDialog() override;  // an override calls this first
  void readPageControls() override;

 protected:
  // Before the first window: `t` lives as long as the page.
  void holdOwnText(OwnText& t, int pageModifiedEntry);
  // The user's entry changed `t` (or a check changed it for them).
  void markOwnEdited(const OwnText& t);
  void DoDataExchange(DataExchange& dx) override;
  void captureExtra() override;

 private:
  void exchangeOwn(DataExchange& dx);

  std::vector<std::pair<OwnText*, int>> m_own;
};

}  // namespace qx::gui
