// Ring tones (9803), ring sets (9805) and the slot configuration (9902 to 9904). The slot
// pre-read stops after this stretch.
#include "core/datafile/layout_checks.h"
#include "core/datafile/layout_fields.h"

namespace qx::datafile {
namespace {

using namespace fields;

constexpr int kTones = static_cast<int>(RING_TONE_COUNT);
// Both ring set fields split their position by this number: i / kRingTypes is the set, i %
// kRingTypes the ring type. Position kRingTypes is therefore type 0 of set 1, and each set's types
// stay together.
constexpr int kRingTypes = static_cast<int>(RING_TYPE_COUNT);
constexpr int kRingSetCells = static_cast<int>(RING_SET_COUNT) * kRingTypes;

// This block runs once, which is why the section line of 9902 closes it: inside kStationSlot,
// repeated for each slot, that line would come up once a slot.
constexpr Field kRings[] = {
    section(placeholder::p9803),
    number(QX_INT(QX_AT(d.t.g_ring_tone_frequency[0])), "ring tone frequency", entry::p9803,
           kTones),
    number(QX_INT(QX_AT(d.t.g_ring_tone_frequency[1])), "ring tone frequency", entry::p9803,
           kTones),
    number(QX_INT(QX_AT(d.t.g_ring_tone_modulation)), "ring tone modulation", entry::p9803, kTones),
    section(placeholder::p9899),
    number(QX_INT(d.t.g_ring_set_tone[static_cast<std::size_t>(i / kRingTypes)]
                                     [static_cast<std::size_t>(i % kRingTypes)]),
           "ring set tone", entry::p9805, kRingSetCells),
    number(QX_INT(d.t.g_ring_set_cadence[static_cast<std::size_t>(i / kRingTypes)]
                                        [static_cast<std::size_t>(i % kRingTypes)]),
           "ring set cadence", entry::p9805, kRingSetCells),
    section(placeholder::p9902),
};

// For slot r the card comes first, then its ports. The port table has the port as row and the slot
// as column, so successive port lines lie a whole row apart.
constexpr Field kStationSlot[] = {
    number(QX_INT(QX_AT_R(d.t.g_slot_station_card_type)), "station card", entry::p9902, 1,
           &checks::kStationCard),
    number(
        QX_INT(d.t.g_slot_station_port[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)]),
        "station port of a slot", entry::p9902, static_cast<int>(STATION_SLOT_ROWS)),
};

constexpr Field kTrunkSlotSection[] = {section(placeholder::p9903)};
constexpr Field kTrunkSlot[] = {
    number(QX_INT(QX_AT_R(d.t.g_slot_trunk_card_type)), "trunk card", entry::p9903, 1,
           &checks::kTrunkCard),
    number(QX_INT(d.t.g_slot_trunk_port[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)]),
           "trunk of a slot", entry::p9903, static_cast<int>(TRUNK_SLOT_ROWS)),
};

// Kept out of kT1E1Slot because that block repeats for each slot and the section line belongs
// there once.
constexpr Field kT1E1Section[] = {section(placeholder::p9904)};
constexpr Field kT1E1Slot[] = {
    number(QX_INT(QX_AT_R(d.t.g_slot_t1e1_channels)), "T1/E1 channels", entry::p9904),
    number(QX_INT(QX_AT_R(d.t.g_slot_t1e1_clock)), "T1/E1 clock", entry::p9904),
    number(QX_INT(QX_AT_R(d.t.g_slot_t1e1_loopback)), "T1/E1 loopback", entry::p9904),
    number(QX_INT(QX_AT_R(d.t.g_slot_t1e1_line_build_out)), "T1/E1 line build-out", entry::p9904),
    number(QX_INT(QX_AT_R(d.t.g_slot_t1e1_esf_crc4)), "T1/E1 ESF/CRC-4", entry::p9904),
    number(QX_INT(QX_AT_R(d.t.g_slot_t1e1_b8zs_hdb3)), "T1/E1 B8ZS/HDB3", entry::p9904),
};

constexpr int kSlots = static_cast<int>(SLOT_COUNT);
constexpr Block kRingsBlock{1, kRings};
constexpr Block kStationSlotBlock{kSlots, kStationSlot};
constexpr Block kTrunkSlotSectionBlock{1, kTrunkSlotSection};
constexpr Block kTrunkSlotBlock{kSlots, kTrunkSlot};
constexpr Block kT1E1SectionBlock{1, kT1E1Section};
constexpr Block kT1E1SlotBlock{kSlots, kT1E1Slot};

}  // namespace

void appendSlotSteps(std::vector<Step>& steps) {
  // The steps take the addresses of these blocks, so the blocks must outlive the vector; as
  // namespace constants they do. The order of the list is the order of the lines.
  for (const Block* b : {&kRingsBlock, &kStationSlotBlock, &kTrunkSlotSectionBlock,
                         &kTrunkSlotBlock, &kT1E1SectionBlock}) {
    steps.push_back(Step{b});
  }
  Step last{&kT1E1SlotBlock};
  // Only the last step of the stretch may carry this mark, since the slot pre-read stops here. A
  // step added to the slot configuration has to go before it.
  last.endsSlotConfiguration = true;
  steps.push_back(last);
}

}  // namespace qx::datafile
