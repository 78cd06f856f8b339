// Every program's flags agree wherever they are named: the program definitions, the program
// table, the send pass, the session's flag operations and the data file's import marks. One flag
// belongs to one program: its page raises it, that program's row of the send pass takes it, and
// that program's sender clears it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/database/program_selection.h"
#include "core/datafile/file_marks.h"
#include "core/programs/call_programs.h"
#include "core/programs/send_table.h"
#include "core/programs/station_programs.h"
#include "core/programs/system_programs.h"
#include "core/programs/voice_mail_programs.h"
#include "core/session/change_flag_ops.h"
#include "test_program_support.h"

namespace qx::programs {
namespace {

using namespace qx::core;
using test::ProgramFixture;

const ProgramDef* definitionOf(int program, int model) {
  for (auto lookup : {systemProgramDef, callProgramDef, stationProgramDef, voiceMailDef}) {
    if (const ProgramDef* def = lookup(program, model)) return def;
  }
  return nullptr;
}

// Flags that a program keeps by hooks of its own rather than by its definition's ranges.
struct OwnRanges {
  int program;
  FlagRange pageModified;
  FlagRange programChanged;
};
constexpr OwnRanges kOwnRanges[] = {
    {1704, {PAGE_MODIFIED_1704, PAGE_MODIFIED_1704_LAST}, {CHANGED_1704, CHANGED_1704 + 7}},
    {9902, {}, {CHANGED_9902, CHANGED_9902 + 7}},
    {9903, {}, {CHANGED_9903, CHANGED_9903 + 7}},
    {9904, {}, {CHANGED_9904, CHANGED_9904 + 7}},
    {8001, {}, {CHANGED_8001, CHANGED_8001}},
    {8002, {}, {CHANGED_8001 + 1, CHANGED_8001 + 1}},
    {8003, {}, {CHANGED_8001 + 2, CHANGED_8001 + 2}},
    {8004, {}, {CHANGED_8001 + 3, CHANGED_8001 + 3}},
    {8005, {}, {CHANGED_8001 + 4, CHANGED_8001 + 4}},
    {8006, {}, {CHANGED_8001 + 5, CHANGED_8001 + 5}},
    {8007, {}, {CHANGED_8001 + 6, CHANGED_8001 + 6}},
    {8008, {}, {CHANGED_8001 + 7, CHANGED_8001 + 7}},
};

bool inRange(const FlagRange& r, int entry) {
  return r.first >= 0 && entry >= r.first && entry <= r.last;
}

// The program that owns an entry of g_page_modified (pages) or g_program_changed, by the
// definitions; 0 for an entry of no program.
int ownerByDefinitions(int entry, bool page, int model) {
  int owner = 0;
  auto claim = [&](int program, const FlagRange& r) {
    if (!inRange(r, entry)) return;
    EXPECT_EQ(owner, 0) << "entry " << entry << " of two programs: " << owner << ", " << program;
    owner = program;
  };
  for (const ProgramEntry& p : programTable()) {
    if (const ProgramDef* def = definitionOf(p.program, model))
      claim(p.program, page ? def->pageModified : def->programChanged);
  }
  for (const OwnRanges& own : kOwnRanges)
    claim(own.program, page ? own.pageModified : own.programChanged);
  return owner;
}

std::set<int> dueRows(const ProgramSession& s) {
  std::set<int> due;
  for (const SendRow& row : sendTable())
    if (row.due(s)) due.insert(row.program);
  return due;
}

std::set<int> onlyIf(int program) {
  return program == 0 ? std::set<int>{} : std::set<int>{program};
}

void runRow(ProgramSession& s, int program) {
  for (const SendRow& row : sendTable())
    if (row.program == program) row.run(s, {});
}

// Every entry of the two program-level flag sets, on both models: set alone, it makes exactly
// its owner's row due, and that row's run clears it.
TEST(ProgramFlagsAgree, EachEntryIsDueForItsOwnerAndClearedByItsSender) {
  for (int model : {MODEL_QX2000, MODEL_QX1000}) {
    for (bool page : {true, false}) {
      const int count = page ? int(PAGE_MODIFIED_TOLL_LEVEL) : int(PROGRAM_CHANGED_COUNT);
      for (int entry = 0; entry < count; ++entry) {
        SCOPED_TRACE(std::string(page ? "g_page_modified[" : "g_program_changed[") +
                     std::to_string(entry) + "], model " + std::to_string(model));
        ProgramFixture f(model);
        f.s.online = true;  // 0201 goes only online
        test::fillFixtureDatabase(*f.db, model);
        auto flag = [&] {
          return page ? f.changes->g_page_modified.get(entry)
                      : f.changes->g_program_changed.get(entry);
        };
        if (page) {
          f.changes->g_page_modified.set(entry, 1);
        } else {
          f.changes->g_program_changed.set(entry, 1);
        }
        const int owner = ownerByDefinitions(entry, page, model);
        const std::set<int> due = dueRows(f.s);
        // A program the model does not have may keep its flag unsent (9904 on a QX1000).
        if (due.empty() && owner != 0 && model == MODEL_QX1000) continue;
        ASSERT_EQ(due, onlyIf(owner));
        if (owner == 0) continue;
        // Only the owner's completed send clears it: the pass runs the row, then clears what
        // the program went through with.
        for (const SendRow& row : sendTable()) {
          if (row.program != owner)
            qx::session::ClearSentProgramFlags(*f.changes, row.program, model);
        }
        ASSERT_EQ(flag(), 1);
        runRow(f.s, owner);
        EXPECT_TRUE(f.link.log.empty());
        qx::session::ClearSentProgramFlags(*f.changes, owner, model);
        EXPECT_EQ(flag(), 0);
        EXPECT_TRUE(dueRows(f.s).empty());
      }
    }
  }
}

// The received entry of every read program is the same in its definition and in the catalogue
// the flag operations walk; no two programs share one.
TEST(ProgramFlagsAgree, ReceivedEntriesOfDefinitionsAndCatalogue) {
  for (int model : {MODEL_QX2000, MODEL_QX1000}) {
    std::map<int, int> programOf;
    for (const ProgramEntry& p : programTable()) {
      const ProgramDef* def = definitionOf(p.program, model);
      if (def == nullptr || def->receivedFlag < 0) continue;
      SCOPED_TRACE(p.program);
      const auto* catalogue = qx::session::findCatalogueProgram(p.program);
      ASSERT_NE(catalogue, nullptr);
      EXPECT_EQ(catalogue->received, def->receivedFlag);
      const auto [it, fresh] = programOf.emplace(def->receivedFlag, p.program);
      EXPECT_TRUE(fresh) << "shared with " << it->second;
    }
  }
}

// Importing one program of a data file marks exactly that program's received and change
// entries; the send pass then sends it, and what it sent is no longer marked.
TEST(ProgramFlagsAgree, ImportMarksTheProgramsOwnEntries) {
  for (const ProgramSelectEntry& box : programSelectTable()) {
    const int e = qx::datafile::importEntryOfControl(box.control);
    if (e < 0) continue;  // 0504: kept in the selection, no program of its own
    const int program = std::stoi(std::string(box.text, 4));
    SCOPED_TRACE(box.text);
    const ProgramDef* def = definitionOf(program, MODEL_QX2000);
    if (def == nullptr) continue;  // 1702: its stations' blocks go with the speed-dial sender
    g_change_flags.clearAll();
    std::vector<int> taken(IMPORT_PROGRAM_COUNT, 0);
    taken[static_cast<std::size_t>(e)] = 1;
    qx::datafile::markImportedPrograms(taken);

    // The whole-program received flags of 1004 and 1006 are never touched as a set: their
    // trunks are marked one by one.
    const int received = program == 1004 || program == 1006 ? -1 : def->receivedFlag;
    for (int i = 0; i < PROGRAM_RECEIVED_COUNT; ++i)
      EXPECT_EQ(g_program_received.get(i), i == received ? 1 : 0) << "received " << i;
    FlagRange changed = def->programChanged;
    for (const OwnRanges& own : kOwnRanges)
      if (own.program == program) changed = own.programChanged;
    if (changed.first < 0) continue;  // marked per index (stations, trunks, levels, mailboxes)
    for (int i = 0; i < PROGRAM_CHANGED_COUNT; ++i)
      EXPECT_EQ(g_program_changed.get(i), inRange(changed, i) ? 1 : 0) << "changed " << i;

    test::FakeProgramLink link;
    ProgramSession s = globalProgramSession(link);
    s.online = true;  // 0201 goes only online
    g_session_flags.g_system_model = MODEL_QX2000;
    EXPECT_EQ(dueRows(s), std::set<int>{program});
    runRow(s, program);
    EXPECT_FALSE(link.calls.empty());
    EXPECT_TRUE(link.log.empty());
    qx::session::ClearSentProgramFlags(g_change_flags, program, MODEL_QX2000);
    for (int i = changed.first; i <= changed.last; ++i) EXPECT_EQ(g_program_changed.get(i), 0) << i;
  }
  g_change_flags.clearAll();
}

}  // namespace
}  // namespace qx::programs
