#pragma once
// The one coder of the link: run-length coding and DLE transparency decided together, so that
// what goes out is exactly what the telephone system's reader gives back (DLE DLE is one DLE;
// DLE ESC n b is n times b, the two bytes taken as they are). The coded form keeps, per byte,
// whether it is data or part of a run sequence; only data DLEs are doubled on the wire. Where
// no data byte could be mistaken for a run marker, the wire bytes are those the link always
// sent. The reader side (DecodeReplyBlock, BlockScanner) is the same reader the system uses.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qx::link {

enum class CodedByte : uint8_t { Data, RunStart, RunBody };

// A payload after (optional) run-length coding, in the form the CRC covers: runs as
// DLE ESC n b, every data byte as itself.
struct CodedData {
  std::vector<uint8_t> bytes;
  std::vector<CodedByte> kind;  // one per byte

  size_t size() const { return bytes.size(); }
  bool runStartsAt(size_t i) const { return i < kind.size() && kind[i] == CodedByte::RunStart; }
};

// Runs of 4 to 255 equal bytes become DLE ESC n b; a longer run goes on as the next run; shorter
// runs stay as they are. Never longer than the payload.
CodedData CompressRepeats(std::span<const uint8_t> payload);
// The payload as data bytes only (programs that are not run-length coded).
CodedData uncodedData(std::span<const uint8_t> payload);

// Appends the wire form of coded[from, to): data DLEs doubled, run sequences as they are.
void StuffDleRange(const CodedData& coded, size_t from, size_t to, std::vector<uint8_t>& wire);
// Appends bytes that are all data (frame headers, the logon body) with their DLEs doubled.
void stuffDataBytes(std::span<const uint8_t> bytes, std::vector<uint8_t>& wire);

// The CRC of a frame or block: over the header, coded[from, to) and the terminator (ETX/ETB).
uint16_t frameCrc(std::span<const uint8_t> header, const CodedData& coded, size_t from, size_t to,
                  uint8_t terminator);

// A whole frame or block on the wire: DLE STX, header, coded[from, to), DLE terminator, CRC
// high byte first.
std::vector<uint8_t> buildFrame(std::span<const uint8_t> header, const CodedData& coded,
                                size_t from, size_t to, uint8_t terminator);
// A frame whose body is all data, closed by DLE ETX.
std::vector<uint8_t> buildFrame(std::span<const uint8_t> body);

// The read request 'R' level program[2] index[2].
std::vector<uint8_t> buildReadRequest(uint8_t level, uint8_t program_high, uint8_t program_low,
                                      uint8_t index_high, uint8_t index_low);
// The header of a write: 'W' level program[2] and, unless left out, index[2].
std::vector<uint8_t> writeHeader(uint8_t level, uint8_t program_high, uint8_t program_low,
                                 std::optional<uint16_t> index);
// A utility frame 'O' level 00 operation operands.
std::vector<uint8_t> buildUtilityFrame(uint8_t level, uint8_t operation,
                                       std::span<const uint8_t> operands = {});
// The end-of-session frame 'T' 00 FF FF.
std::vector<uint8_t> buildEndSessionFrame();

// How many coded bytes the next chunk of a chunked write carries, from position on: 250 in the
// first chunk, 255 after it, fewer at the end of the data, and never so many that a run sequence
// would be cut in two.
size_t NextChunkLength(const CodedData& coded, size_t position, bool first_chunk);

// Reads a block as the telephone system frames it, one byte at a time after DLE STX: a DLE makes
// the next byte a control byte; after DLE ESC the two bytes are data whatever they are; DLE ETX
// and DLE ETB close the block; any other byte after DLE is data.
class BlockScanner {
 public:
  // True when this byte closed the block (it is the ETX or ETB).
  bool feed(uint8_t byte);
  bool closed() const { return m_closed; }
  uint8_t terminator() const { return m_terminator; }
  // The fewest bytes still to come before the block can close (DLE and its terminator, and the
  // two bytes of a run that has begun); 0 once closed.
  int leastToClose() const;
  // Whether the next byte may close the block: only after a DLE, where it mostly does (the data
  // hold a DLE only doubled or before a run). Elsewhere the closing pair is at least
  // leastToClose() away and seldom that near.
  bool mayCloseNext() const { return !m_closed && m_state == 1; }

 private:
  int m_state = 0;  // 0 data, 1 after DLE, 2 and 3 the run's count and value
  bool m_closed = false;
  uint8_t m_terminator = 0;
};

struct BlockDecode {
  size_t length = 0;      // data bytes written
  bool overflow = false;  // the block holds more than the destination takes
};

// Undoes the wire form of one block (from after DLE STX up to its terminator): DLE DLE gives
// DLE, DLE ESC n b gives n times b, DLE STX is skipped, DLE ETX or DLE ETB ends the walk, DLE and
// any other byte gives that byte. Writes at most destination.size() bytes.
BlockDecode DecodeReplyBlock(std::span<const uint8_t> source, std::span<uint8_t> destination);

// The CRC the sender of a received block computed: the block with its DLE doubling undone and
// its run sequences as DLE ESC n b, up to and including the terminator.
uint16_t receivedBlockCrc(std::span<const uint8_t> block);

}  // namespace qx::link
