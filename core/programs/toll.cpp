// Toll restriction: 0601 (the options of each toll level, both regions) and the dial-code
// tables 0602 to 0606, one family of five members: a table per toll level, grouped by level
// on the way down, one frame per level on the way up.
#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

#include "core/database/comm_state.h"
#include "core/programs/call_programs.h"
#include "core/programs/element_codecs.h"

namespace qx::programs {
namespace {

constexpr int kLevels = static_cast<int>(TOLL_LEVEL_COUNT);

// The toll level of a cell; a group outside the levels never reaches past the tables.
constexpr std::size_t lvl(const Cell& c) {
  return static_cast<std::size_t>(std::clamp(c.group, 0, kLevels - 1));
}

// ---- 0601 ----------------------------------------------------------------------------------

// The region travels in every level's frame as 1 (United States) or 2 (Latin America), another
// code as it came (a code 0 marked, so that it never reads as the United States, which would go
// back as 1); it is taken from level 1's group only, and not while the online initialisation
// holds the local one.
const ValueMap kRegion = {[](int wire, int) -> std::optional<int> {
                            if (wire == 1) return TOLL_REGION_UNITED_STATES;
                            if (wire == 2) return TOLL_REGION_LATIN_AMERICA;
                            return std::nullopt;
                          },
                          [](int region) -> std::optional<int> {
                            if (region == TOLL_REGION_UNITED_STATES) return 1;
                            if (region == TOLL_REGION_LATIN_AMERICA) return 2;
                            return std::nullopt;
                          }};
void decodeRegion(const Field& f, SystemDatabase& db, const Cell& c, ByteView bytes) {
  if (c.group != 0 || db.g_toll_region_locked != 0) return;
  int& region = f.intCell(db, c);
  region = kRegion.received(bytes[0], region);
}
void encodeRegion(const Field& f, SystemDatabase& db, const Cell& c,
                  std::span<std::uint8_t> bytes) {
  bytes[0] = static_cast<std::uint8_t>(kRegion.sent(f.intCell(db, c), 0xFF));
}
const ElementCodec kRegionCode = {decodeRegion, encodeRegion};

constexpr int kZeroPlusNPairs = 10;

constexpr auto kFields0601 = [] {
  std::array<Field, 6 + 2 * kZeroPlusNPairs + 1> f{};
  std::size_t n = 0;
  f[n++] = byteField(0, 0, QX_INT_CELL(db.g_toll_level_option.active_dial_pad[lvl(c)]));
  f[n++] = byteField(1, 0, QX_INT_CELL(db.g_toll_level_option.n11_dialing[lvl(c)]));
  f[n++] = byteField(2, 0, QX_INT_CELL(db.g_toll_level_option.operator_assisted_calls[lvl(c)]));
  f[n++] = byteField(3, 0, QX_INT_CELL(db.g_toll_level_option.international_dialing[lvl(c)]));
  f[n++] = byteField(4, 0, QX_INT_CELL(db.g_toll_level_option.dial_101x[lvl(c)]));
  f[n++] = customIntField(5, 0, 1, kRegionCode, QX_INT_CELL(db.g_toll_region));
  for (int p = 0; p < kZeroPlusNPairs; ++p) {
    auto item = static_cast<std::uint16_t>(6 + p);
    f[n++] = byteField(item, 0, QX_INT_CELL(db.g_toll_zero_plus_n_dialing[c.param][0][lvl(c)]))
                 .withParam(static_cast<std::int16_t>(p));
    f[n++] = byteField(item, 1, QX_INT_CELL(db.g_toll_zero_plus_n_dialing[c.param][1][lvl(c)]))
                 .withParam(static_cast<std::int16_t>(p));
  }
  f[n++] = dialDigitsField(16, 0, 8, QX_TEXT_CELL(db.g_toll_emergency_number[lvl(c)]));
  return f;
}();

void copyRegion(SystemDatabase& db, int) { db.g_toll_region_selected = db.g_toll_region; }

// A refusal is judged by its reason: an abort stops the download; any other changes nothing,
// the installer's own Stop included (a refusal never starts the download again).
void refused0601(ProgramSession& s, ByteView reply) {
  if (reply.size() > REPLY_REFUSAL_REASON_BYTE &&
      reply[REPLY_REFUSAL_REASON_BYTE] == READ_REPLY_ABORT)
    s.comm.g_receive_error = 1;
}

// ---- The dial-code family ------------------------------------------------------------------

struct TollMember {
  int program;
  int family;  // TollCodeFamily, also the row of the per-level flags less one
  bool sixDigits;
  bool typeItem;
};

constexpr TollMember kMembers[] = {
    {602, TOLL_FAMILY_EQUAL_ACCESS, false, true},        {603, TOLL_FAMILY_NPA, false, true},
    {604, TOLL_FAMILY_SIX_DIGIT_ANALYSIS, true, true},   {605, TOLL_FAMILY_NXX, false, true},
    {606, TOLL_FAMILY_NON1_PLUS_SIX_DIGIT, true, false},
};

// Item 0 the shared capacity value, the table type (not in 0606), then the codes: three-digit
// tables send all 96 slots, six-digit tables the stored count of codes.
struct TollFields {
  std::array<Field, 4> fields{};
  std::size_t count = 0;
  std::array<ItemShape, 1> shapes{};
};

constexpr TollFields tollFields(const TollMember& m) {
  TollFields t;
  auto family = static_cast<std::int16_t>(m.family);
  auto codesItem = static_cast<std::uint16_t>(m.typeItem ? 2 : 1);
  t.fields[t.count++] = wordField(0, 0, QX_INT_CELL(db.g_dial_code_units));
  if (m.typeItem)
    t.fields[t.count++] =
        byteField(1, 0, QX_INT_CELL(db.g_toll_code_table[c.param][lvl(c)].table_type))
            .withParam(family);
  DialCodeList codes = dialCodeList(
      codesItem, m.sixDigits ? 4 : 2,
      QX_TEXT_CELL(db.g_toll_code_table[c.param][lvl(c)].code[c.element]),
      QX_INT_CELL(
          db.g_dial_code_count[static_cast<std::size_t>(c.param) * TOLL_LEVEL_COUNT + lvl(c)]),
      m.sixDigits ? TOLL_CODE_SLOT_COUNT : DIAL_CODES_RECEIVED_MAX, m.sixDigits, family);
  t.fields[t.count++] = codes.received;
  t.fields[t.count++] = codes.sent;
  t.shapes[0] = {.number = codesItem, .longLength = true};
  return t;
}

constexpr TollFields kTollFields[] = {tollFields(kMembers[0]), tollFields(kMembers[1]),
                                      tollFields(kMembers[2]), tollFields(kMembers[3]),
                                      tollFields(kMembers[4])};

// The per-level flags of one program (row 0 is 0601): the level's page and send flags, or
// all seven levels' for argument -1, and the program's summary flag.
template <int Row>
void clearLevelFlags(ProgramSession& s, int level) {
  for (int l = 0; l < kLevels; ++l) {
    if (level >= 0 && l != level) continue;
    s.changes.g_toll_level_modified.set(Row, l, 0);
    s.changes.g_toll_level_changed.set(Row, l, 0);
  }
  s.changes.g_toll_table_modified.set(Row, 0);
}

constexpr ProgramDef kDef0601{.program = {601},
                              .layout = {kFields0601},
                              .replyHeader = 4,
                              .groups = kLevels,
                              .receivedFlag = qx::core::RECEIVED_0601,
                              .receiveHooks = {.onRefused = refused0601, .afterDecode = copyRegion},
                              .runLength = true,
                              .answerLength = 21,
                              .sendHooks = {.clearFlags = clearLevelFlags<0>}};

constexpr auto kFlagClearers =
    std::array{clearLevelFlags<1>, clearLevelFlags<2>, clearLevelFlags<3>, clearLevelFlags<4>,
               clearLevelFlags<5>};

constexpr ProgramDef tollTableDef(int k) {
  const TollFields& t = kTollFields[k];
  return ProgramDef{.program = {kMembers[k].program},
                    .layout = {std::span<const Field>(t.fields.data(), t.count), t.shapes},
                    .replyHeader = 4,
                    .groups = kLevels,
                    .receivedFlag = qx::core::RECEIVED_0601 + 1 + k,
                    .runLength = kMembers[k].program != 604,
                    .answerLength = 16,
                    .sendHooks = {.clearFlags = kFlagClearers[static_cast<std::size_t>(k)]}};
}

constexpr ProgramDef kTableDefs[] = {tollTableDef(0), tollTableDef(1), tollTableDef(2),
                                     tollTableDef(3), tollTableDef(4)};

const ProgramDef& tableDef(int program) { return kTableDefs[program - 602]; }
int memberIndex(int program) { return program - 602; }

bool validLevel(int level) { return level >= 0 && level < kLevels; }

// A decoded reply holds every level the system keeps: all seven are marked received.
ReceiveOutcome receiveLevels(ProgramSession& s, const ProgramDef& def, int row) {
  ReceiveOutcome outcome = receiveProgram(s, def);
  if (outcome == ReceiveOutcome::Received)
    for (int l = 0; l < kLevels; ++l) s.changes.g_toll_level_received.set(row, l, 1);
  return outcome;
}

// The three-digit tables: all levels in one call (-1), or the one level asked for.
SendOutcome sendThreeDigit(ProgramSession& s, int program, int level) {
  if (level == -1) return sendProgram(s, tableDef(program), allGroups(kLevels), -1);
  if (!validLevel(level)) return SendOutcome::Skipped;
  const std::array<int, 1> one = {level};
  return sendProgram(s, tableDef(program), one, level);
}

constexpr const char* kUploadIncomplete =
    "Upload Failed To Complete.  Please Re-Connect to the system and try communications again.";

void noticeAbandoned(ProgramSession& s, const WriteResult& result, int level) {
  if (level != 0) return;
  for (FrameVerdict v : result.verdicts)
    if (v == FrameVerdict::Abandoned) s.link.postNotice(kUploadIncomplete);
}

// The six-digit tables: one level per call; more than 60 codes go in two blocks (0604) or in
// chunks (0606).
SendOutcome sendSixDigit(ProgramSession& s, int program, int level, FrameForm longForm) {
  if (!validLevel(level)) return SendOutcome::Skipped;
  ProgramDef def = tableDef(program);
  {
    std::lock_guard lock(qx::core::databaseMutex());
    int count =
        s.db.g_dial_code_count[static_cast<std::size_t>(kMembers[memberIndex(program)].family) *
                                   TOLL_LEVEL_COUNT +
                               static_cast<std::size_t>(level)];
    def.form = count > SIX_DIGIT_SINGLE_FRAME_LIMIT ? longForm : FrameForm::Single;
  }
  if (program == 604) def.sendHooks.afterWrite = noticeAbandoned;
  const std::array<int, 1> one = {level};
  return sendProgram(s, def, one, level);
}

}  // namespace

const ProgramDef* tollDef(int program, int) {
  if (program == 601) return &kDef0601;
  if (program >= 602 && program <= 606) return &tableDef(program);
  return nullptr;
}

ReceiveOutcome ReceiveProgram0601(ProgramSession& s) { return receiveLevels(s, kDef0601, 0); }
ReceiveOutcome ReceiveProgram0602(ProgramSession& s) { return receiveLevels(s, tableDef(602), 1); }
ReceiveOutcome ReceiveProgram0603(ProgramSession& s) { return receiveLevels(s, tableDef(603), 2); }
ReceiveOutcome ReceiveProgram0604(ProgramSession& s) { return receiveLevels(s, tableDef(604), 3); }
ReceiveOutcome ReceiveProgram0605(ProgramSession& s) { return receiveLevels(s, tableDef(605), 4); }
ReceiveOutcome ReceiveProgram0606(ProgramSession& s) { return receiveLevels(s, tableDef(606), 5); }

SendOutcome SendProgram0601(ProgramSession& s, int level) {
  if (!validLevel(level)) return SendOutcome::Skipped;
  const std::array<int, 1> one = {level};
  return sendProgram(s, kDef0601, one, level);
}
SendOutcome SendProgram0602(ProgramSession& s, int level) { return sendThreeDigit(s, 602, level); }
SendOutcome SendProgram0603(ProgramSession& s, int level) { return sendThreeDigit(s, 603, level); }
SendOutcome SendProgram0604(ProgramSession& s, int level) {
  return sendSixDigit(s, 604, level, FrameForm::TwoBlock);
}
SendOutcome SendProgram0605(ProgramSession& s, int level) { return sendThreeDigit(s, 605, level); }
SendOutcome SendProgram0606(ProgramSession& s, int level) {
  return sendSixDigit(s, 606, level, FrameForm::Chunked);
}

}  // namespace qx::programs
