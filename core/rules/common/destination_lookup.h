#pragma once
// Destinations that pages take as extension numbers and the tables keep as a DestinationCode in
// decimal text ("UND" when there is none): a station port (0..127, and the voice-mail ports
// 200..207), an ACD/UCD group's pilot (312..319) or a ring group's pilot (328..335), or a routing
// mailbox "0" to "15" (344..359).
//
// A lookup turns an entered extension into its code, among the ports the model has only (0..33
// or 0..127, and 200..207): an installer cannot name a port his system lacks. A display turns a
// stored code back into the extension that the page shows, whatever the model: every code of the
// station table (0..207, the ports the model lacks and the entries 128..199 that are no port
// included) shows its entry as it stands, since that code is what the senders send and the file
// keeps. Both read only entries the tables have and never index a table with a value they were
// not given by the range checks.
//
// The lookup holds a reference to the database: the caller holds the database lock around it.
#include <optional>
#include <string>
#include <string_view>

#include "core/database/database.h"
#include "core/database/number_text.h"

namespace qx::core {

// Which kinds of destination a field accepts. Pages use the named combinations.
enum DestinationScope : unsigned {
  DEST_SCOPE_PORTS = 1u,        // station and voice-mail ports
  DEST_SCOPE_ACD = 2u,          // ACD/UCD pilots
  DEST_SCOPE_RING_GROUPS = 4u,  // ring-group pilots
  DEST_SCOPE_ALL = DEST_SCOPE_PORTS | DEST_SCOPE_ACD | DEST_SCOPE_RING_GROUPS,
  DEST_SCOPE_MAILBOXES = 8u,  // routing mailboxes, typed and shown as their number
  DEST_SCOPE_WITH_MAILBOXES = DEST_SCOPE_ALL | DEST_SCOPE_MAILBOXES,
};

inline constexpr std::string_view kDestinationUnd = "UND";

class DestinationLookup {
 public:
  DestinationLookup(const SystemDatabase& db, int model) : m_db(db), m_model(model) {}
  // g_database for the model in force (g_system_model).
  static DestinationLookup current();

  // The code of the first entry, in scope order (ports from 0 upward, then the ACD/UCD groups,
  // then the ring groups, then the mailbox numbers "0" to "15"), whose text equals `extension`
  // exactly. "UND", the empty text and entries that hold "UND" or nothing match nothing.
  std::optional<int> find(std::string_view extension, unsigned scope = DEST_SCOPE_ALL) const;

  // Whether `code` names a destination of the scope that the model has: what an entered
  // extension can become.
  bool names(int code, unsigned scope = DEST_SCOPE_ALL) const;
  // Whether a stored `code` has an entry of the scope to show, whatever the model: any code of
  // the station table, a pilot, a mailbox number.
  static bool shows(int code, unsigned scope = DEST_SCOPE_ALL);
  // The extension text of a stored code (nullopt when the code shows nothing in scope).
  std::optional<Text> extensionOf(int code, unsigned scope = DEST_SCOPE_ALL) const;

  // The code that a stored text names in scope (its leading number), nullopt for "UND" and
  // for a value that shows nothing in scope.
  std::optional<int> storedCode(std::string_view stored, unsigned scope = DEST_SCOPE_ALL) const;
  // True for a stored text that is neither "UND" nor a code of the scope: a page shows it as
  // "UND" and keeps it unless the user enters another destination.
  bool isForeign(std::string_view stored, unsigned scope = DEST_SCOPE_ALL) const;
  // What a page shows for a stored text: the extension it names, else "UND".
  Text display(std::string_view stored, unsigned scope = DEST_SCOPE_ALL) const;

  // The code as the tables store it.
  static Text codeText(int code) { return std::to_string(code); }

 private:
  const SystemDatabase& m_db;
  int m_model;
};

}  // namespace qx::core
