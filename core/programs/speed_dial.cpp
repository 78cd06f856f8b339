// Program 1101: the speed-dial store, 62 blocks of 20 bins read one block per request. Blocks
// 0-49 are also the 1000 system bins; every block is mirrored into the personal speed-dial
// view (program 1702, which travels in these frames and is logged under its own number).
//
// A number longer than one bin continues in the bins after it whose status is 0xFF. The
// receiver merges them into the first bin; the sender splits the number back over the same
// bins, so a download followed by an upload loses no digit.
#include <algorithm>
#include <array>
#include <mutex>
#include <vector>

#include "core/database/comm_state.h"
#include "core/programs/call_programs.h"
#include "core/programs/element_codecs.h"
#include "core/programs/reply_reader.h"
#include "core/programs/system_programs.h"

namespace qx::programs {
namespace {

constexpr int kBins = static_cast<int>(SPEED_DIAL_BINS);
constexpr int kBlocksRead = static_cast<int>(SPEED_DIAL_BLOCKS);
constexpr int kBlocksKept = kBlocksRead + 1;  // block 62 is converted and mirrored too
constexpr int kSystemBlocks = static_cast<int>(SYSTEM_SPEED_DIAL_BINS) / kBins;
constexpr std::size_t kDigitsPerBin = 16;
constexpr int kGroupCodeFirst = 0xF0;  // trunk group 90 on the wire
constexpr int kGroupLast = TRUNK_GROUP_FIRST + static_cast<int>(TRUNK_GROUP_COUNT) - 1;

constexpr std::size_t blk(const Cell& c) {
  return static_cast<std::size_t>(
      std::clamp(c.group, 0, static_cast<int>(SPEED_DIAL_BLOCK_COUNT) - 1));
}
constexpr std::size_t bin(const Cell& c) {
  return static_cast<std::size_t>(std::clamp(c.param, 0, kBins - 1));
}
constexpr std::size_t sys(const Cell& c) {
  return static_cast<std::size_t>(
      std::clamp(c.group * kBins + c.param, 0, static_cast<int>(SYSTEM_SPEED_DIAL_BINS) - 1));
}

bool continuation(int status) { return status == SPEED_DIAL_EMPTY_BIN; }

// The digits bin k of block b carries, the inverse of the receiver's merge. Received, a
// continuation bin's digits stand at the end of the bin before it, and a continuation bin
// holds the digits of the continuation bin after it. So a bin that continues a bin of its own
// carries that bin's number; one that continues a continuation bin carries the number that
// bin holds; and digits a bin cannot carry go on to the continuation bins after it (a long
// number from a data file). The bins run on across blocks: a long number in a block's last
// bin continues in the next block's first.
std::string sentDigits(const SystemDatabase& db, std::size_t b, std::size_t k) {
  auto status = [&db](std::size_t p) {
    return db.g_speed_dial_block_status[p / SPEED_DIAL_BINS][p % SPEED_DIAL_BINS];
  };
  auto number = [&db](std::size_t p) -> const std::string& {
    return db.g_speed_dial_block[p / SPEED_DIAL_BINS].number[p % SPEED_DIAL_BINS];
  };
  const std::size_t target = b * SPEED_DIAL_BINS + k;
  std::size_t start = target;
  while (start > 0 && continuation(status(start))) --start;
  std::string pending;
  std::string sent;
  for (std::size_t p = start; p <= target; ++p) {
    std::string text;
    if (!continuation(status(p))) {
      text = number(p);
    } else if (p > 0) {
      text = continuation(status(p - 1)) ? pending + number(p - 1) : pending;
    }
    sent = text.substr(0, std::min(text.size(), kDigitsPerBin));
    pending = text.size() > kDigitsPerBin ? text.substr(kDigitsPerBin) : std::string();
  }
  return sent;
}

void decodeNumber(const Field& f, SystemDatabase& db, const Cell& c, ByteView bytes) {
  f.textCell(db, c) = packedDigitsText(bytes);
}
void encodeSplitNumber(const Field&, SystemDatabase& db, const Cell& c,
                       std::span<std::uint8_t> bytes) {
  writePackedDigits(bytes, sentDigits(db, blk(c), bin(c)));
}
const ElementCodec kSplitNumber = {decodeNumber, encodeSplitNumber};

// The line is stored as received and converted by the passes; a trunk group goes up as
// F0..F8. A code 90 to 98 names no line: it is kept marked, so that it never reads as the trunk
// group of its number, which would go up as F0..F8.
const ValueMap kLineCode = {[](int wire, int) -> std::optional<int> {
                              if (wire >= TRUNK_GROUP_FIRST && wire <= kGroupLast)
                                return std::nullopt;
                              return wire;
                            },
                            [](int line) -> std::optional<int> {
                              return line >= TRUNK_GROUP_FIRST && line <= kGroupLast
                                         ? kGroupCodeFirst + line - TRUNK_GROUP_FIRST
                                         : line;
                            }};

// One item per bin (item number = bin), 26 bytes: status, line, 16 digits, 16-byte name.
constexpr auto kBlockFields = [] {
  std::array<Field, 5 * SPEED_DIAL_BINS> f{};
  std::size_t n = 0;
  for (int k = 0; k < kBins; ++k) {
    auto item = static_cast<std::uint16_t>(k);
    auto p = static_cast<std::int16_t>(k);
    f[n++] =
        byteField(item, 0, QX_INT_CELL(db.g_speed_dial_block_status[blk(c)][bin(c)])).withParam(p);
    f[n++] = byteField(item, 1, QX_INT_CELL(db.g_speed_dial_block[blk(c)].line[bin(c)]))
                 .mapped(kLineCode)
                 .withParam(p);
    f[n++] = customTextField(item, 2, 8, kPackedDigits,
                             QX_TEXT_CELL(db.g_speed_dial_block[blk(c)].number[bin(c)]))
                 .receiveOnly()
                 .withParam(p);
    f[n++] = customTextField(item, 2, 8, kSplitNumber,
                             QX_TEXT_CELL(db.g_speed_dial_block[blk(c)].number[bin(c)]))
                 .sendOnly()
                 .withParam(p);
    f[n++] = textField(item, 10, 16, QX_TEXT_CELL(db.g_speed_dial_block[blk(c)].name[bin(c)]))
                 .withParam(p);
  }
  return f;
}();

// The same record into the system bins (blocks 0-49 only).
constexpr auto kSystemFields = [] {
  std::array<Field, 4 * SPEED_DIAL_BINS> f{};
  std::size_t n = 0;
  for (int k = 0; k < kBins; ++k) {
    auto item = static_cast<std::uint16_t>(k);
    auto p = static_cast<std::int16_t>(k);
    f[n++] = byteField(item, 0, QX_INT_CELL(db.g_system_speed_dial_status[sys(c)])).withParam(p);
    f[n++] = byteField(item, 1, QX_INT_CELL(db.g_system_speed_dial_line[sys(c)]))
                 .mapped(kLineCode)
                 .withParam(p);
    f[n++] = customTextField(item, 2, 8, kPackedDigits,
                             QX_TEXT_CELL(db.g_system_speed_dial_number[sys(c)]))
                 .withParam(p);
    f[n++] =
        textField(item, 10, 16, QX_TEXT_CELL(db.g_system_speed_dial_name[sys(c)])).withParam(p);
  }
  return f;
}();
constexpr Layout kSystemLayout = {kSystemFields};

// Every block sent clears the personal speed-dial flags of the stations (not the voice-mail
// ports'); every call clears the page, summary and block flags.
void clearSpeedDialFlags(ProgramSession& s, int blocksSent) {
  if (blocksSent > 0) {
    for (int st = 0; st < static_cast<int>(STATION_COUNT_QX2000); ++st) {
      for (int row :
           {qx::core::STATION_ROW_1702_BINS_1_10, qx::core::STATION_ROW_1702_BINS_11_20}) {
        s.changes.g_station_modified.set(row, st, 0);
        s.changes.g_station_changed.set(row, st, 0);
      }
    }
  }
  s.changes.g_station_program_modified.set(qx::core::STATION_SUMMARY_1702_BINS_1_10, 0);
  s.changes.g_station_program_modified.set(qx::core::STATION_SUMMARY_1702_BINS_11_20, 0);
  for (int b = 0; b < kBlocksRead; ++b) s.changes.g_speed_dial_block_modified.set(b, 0);
}

constexpr int kLogCode1702 = 1702;

constexpr ProgramDef kDef1101{
    .program = {1101},
    .layout = {kBlockFields},
    .receivedFlag = qx::core::RECEIVED_1101,
    .headLength = 4,
    .runLength = true,
    .form = FrameForm::ChunkedIfLong,
    .answerLength = 51,
    .pageModified = {qx::core::PAGE_MODIFIED_1101, qx::core::PAGE_MODIFIED_1101},
    .programChanged = {qx::core::CHANGED_1101, qx::core::CHANGED_1101},
    .sendHooks = {.clearFlags = clearSpeedDialFlags}};

// ---- Receive -------------------------------------------------------------------------------

// A continuation bin's digits go onto the bin before it, which for a block's first bin is the
// last bin of the block before (bin 0 of block 0 has none before it); the bin itself is emptied.
void mergeContinuation(std::string* previous, std::string* number, std::string& name, int& line) {
  if (previous != nullptr) *previous += *number;
  number->clear();
  name.clear();
  line = 0;
}

void decodeBin(SystemDatabase& db, int b, int k, ByteView data) {
  decodeItem(kDef1101.layout, db, b, static_cast<std::uint16_t>(k), data);
  bool cont = !data.empty() && continuation(data[0]);
  auto bb = static_cast<std::size_t>(b);
  auto kk = static_cast<std::size_t>(k);
  SpeedDialBlock& block = db.g_speed_dial_block[bb];
  if (cont) {
    std::string* previous = kk > 0   ? &block.number[kk - 1]
                            : bb > 0 ? &db.g_speed_dial_block[bb - 1].number[SPEED_DIAL_BINS - 1]
                                     : nullptr;
    mergeContinuation(previous, &block.number[kk], block.name[kk], block.line[kk]);
  }
  if (b >= kSystemBlocks) return;
  decodeItem(kSystemLayout, db, b, static_cast<std::uint16_t>(k), data);
  std::size_t s = bb * SPEED_DIAL_BINS + kk;
  if (cont)
    mergeContinuation(s > 0 ? &db.g_system_speed_dial_number[s - 1] : nullptr,
                      &db.g_system_speed_dial_number[s], db.g_system_speed_dial_name[s],
                      db.g_system_speed_dial_line[s]);
}

int groupLine(int line) {
  return line >= kGroupCodeFirst && line <= kGroupCodeFirst + kGroupLast - TRUNK_GROUP_FIRST
             ? line - (kGroupCodeFirst - TRUNK_GROUP_FIRST)
             : line;
}

// The route type follows the line as it came (a code kept marked too); a line of 65-89 or
// above 998 leaves the type as it was.
void typeFromLine(int kept, int& type) {
  const int line = qx::core::heldCode(kept);
  if (line == 0) {
    type = SPEED_DIAL_ICM;
  } else if (line >= 1 && line <= static_cast<int>(TRUNK_COUNT)) {
    type = SPEED_DIAL_LINE;
  } else if (line >= TRUNK_GROUP_FIRST && line <= 998) {
    type = SPEED_DIAL_GROUP;
  }
}

// Both passes change nothing when run again, so they run after every block.
void blockPass(SystemDatabase& db) {
  for (std::size_t b = 0; b < kBlocksKept; ++b) {
    SpeedDialBlock& block = db.g_speed_dial_block[b];
    for (std::size_t i = 0; i < SPEED_DIAL_BINS; ++i) {
      block.line[i] = groupLine(block.line[i]);
      typeFromLine(block.line[i], block.type[i]);
      db.g_personal_speed_dial_status[i][b] = db.g_speed_dial_block_status[b][i];
      db.g_personal_speed_dial_number[i][b] = block.number[i];
      db.g_personal_speed_dial_name[i][b] = block.name[i];
      db.g_personal_speed_dial_line[i][b] = block.line[i];
      typeFromLine(db.g_personal_speed_dial_line[i][b], db.g_personal_speed_dial_type[i][b]);
    }
  }
}

// The system bins in use by the numbering plan: 10, 100 or 1000.
void systemPass(SystemDatabase& db) {
  static constexpr std::array<std::size_t, 3> kInUse = {10, 100, 1000};
  int digits = db.g_system_options_1.speed_dial_digits;
  if (digits < 0 || digits >= static_cast<int>(kInUse.size())) return;
  for (std::size_t s = 0; s < kInUse[static_cast<std::size_t>(digits)]; ++s) {
    db.g_system_speed_dial_line[s] = groupLine(db.g_system_speed_dial_line[s]);
    typeFromLine(db.g_system_speed_dial_line[s], db.g_system_speed_dial_type[s]);
  }
}

}  // namespace

const ProgramDef* speedDialDef(int program, int) { return program == 1101 ? &kDef1101 : nullptr; }

ReceiveOutcome ReceiveProgram1101(ProgramSession& s) {
  if (s.comm.g_receive_error.load()) return ReceiveOutcome::Skipped;
  ReceiveProgram0301(s);
  for (int b = 0; b < kBlocksRead; ++b) {
    const auto index = static_cast<std::uint16_t>(b);
    ReadReply read = s.link.requestProgram(kDef1101.program, index);
    const bool refused = !read.reply.empty() && read.reply[0] == REPLY_FAILED;
    const bool malformed = read.reply.size() < kDef1101.singleReplyHeader;
    s.link.noteRead(kDef1101.program.number, index,
                    read.result == READ_OK && !refused && !malformed);
    if (read.result != READ_OK) return ReceiveOutcome::LinkFailed;
    if (refused) {
      LogReadFailure(s.link, kDef1101.program.number);
      return ReceiveOutcome::Refused;
    }
    std::lock_guard lock(qx::core::databaseMutex());
    if (malformed) {
      LogReadFailure(s.link, kDef1101.program.number);
      return ReceiveOutcome::Malformed;
    }
    walkFlatItems(ByteView(read.reply).subspan(kDef1101.singleReplyHeader), b,
                  [&](const ItemView& item) {
                    if (item.number < kBins) decodeBin(s.db, b, item.number, item.data);
                  });
    blockPass(s.db);
    systemPass(s.db);
  }
  std::lock_guard lock(qx::core::databaseMutex());
  for (int b = 0; b < kBlocksKept; ++b)
    s.changes.g_station_received.set(qx::core::STATION_RECEIVED_SPEED_DIAL, b, 1);
  s.changes.g_program_received.set(qx::core::RECEIVED_1101, 1);
  return ReceiveOutcome::Received;
}

SendOutcome SendProgram1101(ProgramSession& s) {
  std::vector<int> blocks;
  WriteCall call;
  {
    std::lock_guard lock(qx::core::databaseMutex());
    for (int b = 0; b < kBlocksRead; ++b)
      if (s.changes.g_speed_dial_block_modified.get(b) != 0) blocks.push_back(b);
    if (!blocks.empty()) call = buildWriteCall(kDef1101, s.db, blocks);
  }
  if (!blocks.empty()) {
    call.logCode = kLogCode1702;
    if (!s.link.writeFrames(call).allAccepted()) return SendOutcome::Failed;
  }
  clearChangeFlags(s, kDef1101, static_cast<int>(blocks.size()));
  return SendOutcome::Sent;
}

}  // namespace qx::programs
