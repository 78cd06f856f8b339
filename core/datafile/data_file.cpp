#include "core/datafile/data_file.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <memory>
#include <optional>

#include "core/database/atomic_file.h"
#include "core/database/factory_defaults.h"
#include "core/database/file_read.h"
#include "core/database/isolated_name.h"
#include "core/datafile/layout_engine.h"
#include "core/datafile/speed_dial_file_form.h"

namespace qx::datafile {
namespace {

std::string quotedPath(const std::filesystem::path& p) {
  return "\"" + core::isolatedName(p.string()) + "\"";
}

bool isHeaderRefusal(int code) {
  return code == kOtherModel || code == kNotThisSystem || code == kNotThisVersion;
}

ReadResult refused(const std::filesystem::path& path, const Fault& fault) {
  std::string message;
  if (isHeaderRefusal(fault.code)) {
    message = fault.reason + "\n\nFile " + quotedPath(path) + ", line " +
              std::to_string(fault.line) + ".";
  } else {
    message = "The data file " + quotedPath(path) + " cannot be read.\nLine " +
              std::to_string(fault.line) + ": " + fault.reason + ".\nNothing has been changed.";
  }
  return ReadResult{core::Status::failure(fault.code, std::move(message)), fault.line, false};
}

ReadResult unreadable(const std::filesystem::path& path, const core::FileReadResult& io) {
  if (io.state == core::FileReadState::TooLarge) {
    return ReadResult{core::Status::failure(kTooLarge, "The file " + quotedPath(path) +
                                                           " is too large to be a data file."),
                      0, false};
  }
  const std::string reason =
      io.state == core::FileReadState::NotRegular ? "it is not a regular file" : io.error;
  return ReadResult{core::Status::failure(kCannotOpen, "The data file " + quotedPath(path) +
                                                           " cannot be opened: " + reason + "."),
                    0, false};
}

// What one read needs besides the database: the file's bytes and a staging copy of the tables
// (on the heap: they are large). Committed by a move, the copy takes the old tables' place and
// the old tables' storage comes back with it.
struct ReadBuffers {
  std::string data;
  std::unique_ptr<core::SystemDatabase> tables;
};

// The buffers of the thread's last read, kept for its next one. Copied over an old one, a
// staging copy reuses the storage of its texts and its pages, where a new one would allocate
// every text and map every page again: a third of the time of an Open.
thread_local std::unique_ptr<ReadBuffers> t_spareBuffers;

std::unique_ptr<ReadBuffers> takeBuffers() {
  if (t_spareBuffers) return std::move(t_spareBuffers);
  return std::make_unique<ReadBuffers>();
}

// Factory defaults are built only when an older file needs them.
struct LazyDefaults {
  std::unique_ptr<core::SystemDatabase> tables;
  FileSession session;
  std::optional<Db> view;
  Db* get(const Db& read) {
    if (!view) {
      tables = std::make_unique<core::SystemDatabase>();
      session = read.s;
      core::resetToLoadValues(*tables);
      core::writeFactoryDefaults(*tables, read.s.g_system_model, core::factoryPasswords());
      view.emplace(Db{*tables, session});
    }
    return &*view;
  }
};

struct Reading {
  std::unique_ptr<ReadBuffers> buffers = takeBuffers();
  FileSession session;
  ReadContext ctx;
  std::shared_ptr<LazyDefaults> defaults = std::make_shared<LazyDefaults>();

  Reading() = default;
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
  ~Reading() { t_spareBuffers = std::move(buffers); }
  core::SystemDatabase& tables() { return *buffers->tables; }
  // db and s take what was read.
  void commit(core::SystemDatabase& db, FileSession& s) {
    db = std::move(tables());
    s = std::move(session);
  }
};

// Reads path into a staging copy of db and s; the caller commits it.
ReadResult readInto(const std::filesystem::path& path, const core::SystemDatabase& db,
                    const FileSession& s, Reading& r) {
  const core::FileReadResult io = core::readRegularFile(path, r.buffers->data, kMaxDataFileBytes);
  if (!io.ok()) return unreadable(path, io);
  if (r.buffers->tables) {
    *r.buffers->tables = db;
  } else {
    r.buffers->tables = std::make_unique<core::SystemDatabase>(db);
  }
  r.session = s;
  r.ctx.before = &db;
  auto defaults = r.defaults;
  r.ctx.defaults = [defaults](const Db& read) { return defaults->get(read); };
  Db view{r.tables(), r.session};
  if (!readLayout(r.buffers->data, view, r.ctx)) return refused(path, r.ctx.fault);
  return ReadResult{core::Status::success(), 0, r.ctx.capacityExceeded};
}

}  // namespace

std::string dataFileName(std::string_view name) {
  static constexpr std::string_view kExtension = "qxx";
  auto at = [&](std::size_t i) { return i < name.size() ? name[i] : '\0'; };
  bool marked = false;
  std::size_t i = 0;
  while (i < name.size()) {
    if (name[i] != '.') {
      marked = false;
      ++i;
      continue;
    }
    // Compare the letters after the full stop one at a time; the scan goes on after the last
    // letter compared.
    std::size_t j = i + 1;
    if (at(j) != kExtension[0]) {
      i = j + 1;
    } else if (at(j + 1) != kExtension[1]) {
      i = j + 2;
    } else {
      marked = at(j + 2) == kExtension[2];
      i = j + 3;
    }
  }
  std::string result(name);
  if (!marked) result += ".qxx";
  return result;
}

namespace {

// The header values a file written now carries.
FileSession sessionToWrite(const FileSession& s, std::string_view versionText) {
  FileSession written = s;
  written.g_file_model_number = s.g_system_model == MODEL_QX2000 ? 2000 : 1000;
  if (versionText == "FILE") {
    written.g_file_version_text = "Version 3.00.00";
  } else {
    // The connected system's version text from its first digit on: the readers take a file by
    // the digit after "Version ", and the system's text starts with a blank (QX2000), a blank
    // and a letter, or the digit itself.
    const std::size_t digit = versionText.find_first_of("0123456789");
    written.g_file_version_text =
        "Version " + std::string(digit == std::string_view::npos ? "" : versionText.substr(digit));
  }
  return written;
}

bool layOut(core::SystemDatabase& db, FileSession& written, std::string& out, Fault& fault,
            BlankedTexts& blanked) {
  Db view{db, written};
  const SpeedDialFileForm fileForm(db);  // long numbers split as files hold them
  return writeLayout(view, out, fault, blanked);
}

// What the installer is told of the texts saved with blanks in place of their line breaks.
std::string blankedNotice(const std::filesystem::path& path, const BlankedTexts& blanked) {
  std::string message = "The data file " + quotedPath(path) + " was saved.\n";
  std::string first = blanked.first;
  if (blanked.count == 1) {
    first[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(first[0])));
    return message + first +
           " holds a line break, which a line of the file cannot hold: the file has a blank in "
           "its place. The text itself is kept as it is.";
  }
  return message + std::to_string(blanked.count) +
         " texts hold line breaks, which a line of the file cannot hold, the first " + first +
         ": the file has a blank in place of each. The texts themselves are kept as they are.";
}

// Where saving to path writes. A symbolic link is written through, as editors do: the link stays
// and keeps pointing at the saved data. A link whose file does not exist yet gets that file,
// in the folder the link names, which must exist as for any new file. A chain of links is
// followed to its end; one that comes back on itself is refused (the errno in err).
std::filesystem::path saveTarget(const std::filesystem::path& path, int& err) {
  constexpr int kMostLinks = 40;  // as many as the system follows in one name
  std::filesystem::path at = path;
  for (int followed = 0; followed <= kMostLinks; ++followed) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(at, ec)) return at;
    const std::filesystem::path next = std::filesystem::read_symlink(at, ec);
    if (ec) {
      err = ec.value();
      return {};
    }
    // A relative link names a file in the link's own folder; not normalised, so that ".."
    // after a linked folder goes where the system would take it.
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  err = ELOOP;
  return {};
}

// An existing file keeps its permissions; a new one is the user's alone, for a data file holds
// the system's access-level passwords.
std::filesystem::perms saveMode(const std::filesystem::path& target) {
  std::error_code ec;
  const auto st = std::filesystem::status(target, ec);
  if (!ec && std::filesystem::exists(st)) return st.permissions() & std::filesystem::perms::mask;
  return core::kPrivateFileMode;
}

core::Status notSaved(const std::filesystem::path& path, const Fault& fault) {
  return core::Status::failure(
      fault.code, "The data file " + quotedPath(path) + " was not saved.\nLine " +
                      std::to_string(fault.line) + " would hold " + fault.reason + ".");
}

}  // namespace

core::Status writeDataFile(const std::filesystem::path& name, core::SystemDatabase& db,
                           FileSession& s, std::string_view versionText, std::string* notice,
                           std::string* bytesWritten) {
  const std::filesystem::path path = dataFileName(name.string());
  FileSession written = sessionToWrite(s, versionText);
  // The whole file is laid out before the disk is touched: a refused value writes nothing.
  std::string bytes;
  Fault fault;
  BlankedTexts blanked;
  if (!layOut(db, written, bytes, fault, blanked)) return notSaved(path, fault);
  int linkError = 0;
  const std::filesystem::path target = saveTarget(path, linkError);
  const core::Status io =
      linkError == 0
          ? core::writeFileAtomically(target, bytes, saveMode(target), core::MissingFolder::Refuse)
          : core::fileWriteFailure(path, linkError);
  if (!io.ok()) {
    return core::Status::failure(kCannotSave, "The data file " + quotedPath(path) +
                                                  " was not saved.\n" + io.message +
                                                  "\nAny earlier file of that name is unchanged.");
  }
  s = std::move(written);
  if (notice && blanked.count > 0) *notice = blankedNotice(path, blanked);
  if (bytesWritten) *bytesWritten = std::move(bytes);
  return core::Status::success();
}

bool dataFileBytes(core::SystemDatabase& db, const FileSession& s, std::string_view versionText,
                   std::string& out, Fault& fault) {
  FileSession written = sessionToWrite(s, versionText);
  BlankedTexts blanked;
  return layOut(db, written, out, fault, blanked);
}

ReadResult openDataFile(const std::filesystem::path& path, core::SystemDatabase& db, FileSession& s,
                        const OpenOptions& options) {
  Reading r;
  r.ctx.mode = ReadMode::Open;
  r.ctx.connected = options.connected;
  r.ctx.newSession = options.newSession && !options.connected;
  // The model the names are checked against is the one the header leaves.
  ReadResult result = readInto(path, db, s, r);
  if (result.status.ok()) r.commit(db, s);
  return result;
}

ReadResult importDataFile(const std::filesystem::path& path, core::SystemDatabase& db,
                          FileSession& s, const ImportOptions& options) {
  Reading r;
  r.ctx.mode = ReadMode::Import;
  r.ctx.selection = options.selection;
  r.ctx.qx1000 = options.qx1000;
  ReadResult result = readInto(path, db, s, r);
  if (result.status.ok()) r.commit(db, s);
  return result;
}

ReadResult readFileSlotConfiguration(const std::filesystem::path& path, core::SystemDatabase& db,
                                     FileSession& s) {
  static constexpr std::array<int, 71> kSlotPrograms = [] {
    std::array<int, 71> a{};
    a[67] = a[68] = a[69] = 1;  // 9902, 9903, 9904
    return a;
  }();
  Reading r;
  r.ctx.mode = ReadMode::SlotConfiguration;
  r.ctx.selection = kSlotPrograms;
  ReadResult result = readInto(path, db, s, r);
  if (!result.status.ok()) return result;
  const core::SystemDatabase& t = r.tables();
  db.g_slot_station_card_type = t.g_slot_station_card_type;
  db.g_slot_station_port = t.g_slot_station_port;
  db.g_slot_trunk_card_type = t.g_slot_trunk_card_type;
  db.g_slot_trunk_port = t.g_slot_trunk_port;
  db.g_slot_t1e1_channels = t.g_slot_t1e1_channels;
  db.g_slot_t1e1_clock = t.g_slot_t1e1_clock;
  db.g_slot_t1e1_loopback = t.g_slot_t1e1_loopback;
  db.g_slot_t1e1_line_build_out = t.g_slot_t1e1_line_build_out;
  db.g_slot_t1e1_esf_crc4 = t.g_slot_t1e1_esf_crc4;
  db.g_slot_t1e1_b8zs_hdb3 = t.g_slot_t1e1_b8zs_hdb3;
  for (std::size_t e : {82u, 83u, 84u}) {
    s.g_program_placeholder_text[e] = r.session.g_program_placeholder_text[e];
  }
  result.capacityExceeded = false;
  return result;
}

}  // namespace qx::datafile
