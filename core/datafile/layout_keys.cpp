// Group 17XX: station function keys (1701, as key codes), personal speed dial (1702), station
// DSS keys (1703) and DSS console keys (1704).
#include "core/database/key_code_translation.h"
#include "core/datafile/layout_checks.h"
#include "core/datafile/layout_engine.h"
#include "core/datafile/layout_fields.h"

namespace qx::datafile {
namespace {

using namespace fields;

// Function keys are laid out for this many stations, while the DSS keys below run over
// STATION_PORT_COUNT, so a change to one count does not carry over to the other block.
constexpr int kStationsWithKeys = static_cast<int>(STATION_COUNT_QX2000);
constexpr int kKeys = static_cast<int>(STATION_KEYS_USED);
constexpr int kBins = static_cast<int>(SPEED_DIAL_BINS);
constexpr int kPersonalBlocks = static_cast<int>(SPEED_DIAL_BLOCKS) + 1;  // blocks 0..62

// The key blocks repeat once per key, not once per station or console, so r is a flat index.
// Division gives the record and the remainder gives the key: with 10 keys per record, r = 23 is
// record 2, key 3. Both macros must get the same key count, and it must be the one the block's
// repeat is multiplied by.
#define QX_KEY_SLOT(table, keys) d.t.table[static_cast<std::size_t>(r / (keys))]
#define QX_KEY(keys) static_cast<std::size_t>(r % (keys))

// A key code line depends on two cells, the function and, through pair, the data. The plan keeps
// direct walks for both or for neither.
constexpr Field functionKeyCodeLine() {
  Field f = number(QX_INT(QX_KEY_SLOT(g_station_function_key, kKeys).function[QX_KEY(kKeys)]),
                   "function key code", entry::p1701, 1, &checks::kKeyCode);
  f.kind = LineKind::KeyCode;
  f.pair = QX_INT(QX_KEY_SLOT(g_station_function_key, kKeys).data[QX_KEY(kKeys)]);
  return f;
}

constexpr Field kFunctionKeySection[] = {section(placeholder::g17XX), section(placeholder::p1701)};
constexpr Field kFunctionKey[] = {
    functionKeyCodeLine(),
    number(QX_INT(QX_KEY_SLOT(g_station_function_key, kKeys).data[QX_KEY(kKeys)]),
           "function key data", entry::p1701),
};

constexpr Field kPersonalSection[] = {section(placeholder::p1702)};
// Here r is the block and i the bin, while the tables are indexed bin first: r = 2, i = 4 is cell
// [4][2], named block 3, bin 5. A block's names all come first, then its numbers, types and lines,
// before the next block starts.
constexpr Field kPersonalBlock[] = {
    of(text(QX_TEXT(d.t.g_personal_speed_dial_name[static_cast<std::size_t>(i)]
                                                  [static_cast<std::size_t>(r)]),
            "personal speed dial name", entry::p1702, 50, kBins),
       QX_ITEM(item::speedDialBlockBin(r, i))),
    of(text(QX_TEXT(d.t.g_personal_speed_dial_number[static_cast<std::size_t>(i)]
                                                    [static_cast<std::size_t>(r)]),
            "personal speed dial number", entry::p1702, 50, kBins),
       QX_ITEM(item::speedDialBlockBin(r, i))),
    number(QX_INT(d.t.g_personal_speed_dial_type[static_cast<std::size_t>(i)]
                                                [static_cast<std::size_t>(r)]),
           "personal speed dial type", entry::p1702, kBins),
    number(QX_INT(d.t.g_personal_speed_dial_line[static_cast<std::size_t>(i)]
                                                [static_cast<std::size_t>(r)]),
           "personal speed dial line", entry::p1702, kBins),
};

// The statuses follow after the last block as one flat run, bins fastest: i = 45 is bin 5 of block
// 2. The 1703 section line closes this block because the DSS key block repeats per key and would
// repeat the section line too.
constexpr Field kPersonalStatus[] = {
    number(QX_INT(d.t.g_personal_speed_dial_status[static_cast<std::size_t>(i % kBins)]
                                                  [static_cast<std::size_t>(i / kBins)]),
           "personal speed dial status", entry::p1702, kPersonalBlocks* kBins),
    section(placeholder::p1703),
};

// Unlike the function keys, these keep their label in the file, so no decode step follows.
constexpr Field kDssKey[] = {
    number(QX_INT(QX_KEY_SLOT(g_station_dss_key, kKeys).function[QX_KEY(kKeys)]),
           "DSS key extension", entry::p1703),
    number(QX_INT(QX_KEY_SLOT(g_station_dss_key, kKeys).data[QX_KEY(kKeys)]), "DSS key data",
           entry::p1703),
    of(text(QX_TEXT(QX_KEY_SLOT(g_station_dss_key, kKeys).label[QX_KEY(kKeys)]), "DSS key label",
            entry::p1703, 50),
       QX_ITEM(item::station(r / kKeys) + ", key " + std::to_string(r % kKeys + 1))),
};

constexpr int kConsoleKeys = static_cast<int>(DSS_CONSOLE_KEY_COUNT);
constexpr Field kConsoleSection[] = {section(placeholder::p1704)};
constexpr Field kConsoleKey[] = {
    number(QX_INT(QX_KEY_SLOT(g_dss_console, kConsoleKeys).function[QX_KEY(kConsoleKeys)]),
           "console key function", entry::p1704),
    number(QX_INT(QX_KEY_SLOT(g_dss_console, kConsoleKeys).data[QX_KEY(kConsoleKeys)]),
           "console key data", entry::p1704),
    of(text(QX_TEXT(QX_KEY_SLOT(g_dss_console, kConsoleKeys).label[QX_KEY(kConsoleKeys)]),
            "console key label", entry::p1704, 50),
       QX_ITEM(item::numbered("DSS console", r / kConsoleKeys + 1) + ", key " +
               std::to_string(r % kConsoleKeys + 1))),
};

// The file holds the key code; the table holds the function and a label rebuilt from it.
bool decodeFunctionKey(Db& d, int r, ReadContext& ctx) {
  // An import that leaves 1701 out does not store the key lines. The cell then still holds a
  // function from the database, and decoding it as a key code would corrupt it.
  if (!ctx.takes(entry::p1701)) return true;
  const int station = r / kKeys, key = r % kKeys;
  const auto& record = d.t.g_station_function_key[static_cast<std::size_t>(station)];
  // Key and station are both zero-based ints, key first; swapping them would compile without
  // complaint.
  programs::DecodeFunctionKey(d.t, record.function[static_cast<std::size_t>(key)],
                              record.data[static_cast<std::size_t>(key)], key, station);
  return true;
}

constexpr Block kFunctionKeySectionBlock{1, kFunctionKeySection};
constexpr Block kFunctionKeyBlock{kStationsWithKeys * kKeys, kFunctionKey, decodeFunctionKey};
constexpr Block kPersonalSectionBlock{1, kPersonalSection};
constexpr Block kPersonalBlockBlock{kPersonalBlocks, kPersonalBlock};
constexpr Block kPersonalStatusBlock{1, kPersonalStatus};
constexpr Block kDssKeyBlock{static_cast<int>(STATION_PORT_COUNT) * kKeys, kDssKey};
constexpr Block kConsoleSectionBlock{1, kConsoleSection};
constexpr Block kConsoleKeyBlock{static_cast<int>(DSS_CONSOLE_COUNT) * kConsoleKeys, kConsoleKey};

}  // namespace

void appendKeySteps(std::vector<Step>& steps) {
  // The order here is the order of the lines in the file, for writing and reading alike, so moving
  // a block changes the format.
  for (const Block* b :
       {&kFunctionKeySectionBlock, &kFunctionKeyBlock, &kPersonalSectionBlock, &kPersonalBlockBlock,
        &kPersonalStatusBlock, &kDssKeyBlock, &kConsoleSectionBlock, &kConsoleKeyBlock}) {
    steps.push_back(Step{b});
  }
}

}  // namespace qx::datafile
