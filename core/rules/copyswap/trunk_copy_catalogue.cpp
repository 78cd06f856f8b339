// The trunk catalogue as data: per program the tables it holds, and the operations that move,
// exchange or default a trunk's share of them.
#include "core/rules/copyswap/trunk_copy_catalogue.h"

#include "core/database/factory_defaults.h"

namespace qx::core {
namespace {

using Field = ShareField<TrunkTables>;

#define QX_CELL(m) \
  Field { #m, &share::cell < TrunkTables, &TrunkTables::m>, true }
#define QX_ROWS(m) \
  Field { #m, &share::rows < TrunkTables, &TrunkTables::m>, true }

// The name, store-and-forward and MFC group B travel with 1001 from whichever page runs the
// command.
constexpr Field k1001[] = {
    QX_CELL(g_trunk_cos),
    QX_CELL(g_trunk_loop_length),
    QX_CELL(g_trunk_name),
    QX_CELL(g_trunk_toll_override),
    QX_CELL(g_trunk_store_and_forward),
    QX_CELL(g_trunk_pbx_line),
    QX_CELL(g_trunk_print_smdr),
    QX_CELL(g_trunk_receive_gain),
    QX_CELL(g_trunk_toll_level),
    QX_CELL(g_trunk_type),
    QX_CELL(g_trunk_transmit_gain),
    QX_CELL(g_trunk_installed_radio),
    QX_CELL(g_trunk_caller_id_type),
    QX_CELL(g_trunk_dial_tone_detect),
    QX_CELL(g_trunk_ani_delimiter),
    QX_CELL(g_trunk_ani_digits),
    QX_CELL(g_trunk_ani_format),
    QX_CELL(g_trunk_mfc_type),
    QX_CELL(g_trunk_mfc_signal_type),
    QX_CELL(g_trunk_mfc_group_b),
    QX_CELL(g_trunk_forward_to_voice_mail),
    QX_CELL(g_trunk_disable_forced_account_codes),
};

constexpr Field k1003[] = {
    QX_CELL(g_trunk_pickup_group),
    QX_CELL(g_trunk_day_direct_type),
    QX_CELL(g_trunk_night_direct_type),
    QX_CELL(g_trunk_day_overflow_type),
    QX_CELL(g_trunk_night_overflow_type),
    QX_CELL(g_trunk_hidden_number),  // the distinctive ring option
    QX_CELL(g_trunk_moh_source),
    QX_CELL(g_trunk_day_overflow_active),
    QX_CELL(g_trunk_night_overflow_active),
    QX_CELL(g_trunk_tandem),
    QX_CELL(g_trunk_day_overflow_extension),
    QX_CELL(g_trunk_night_overflow_extension),
    QX_CELL(g_trunk_day_direct_extension),
    QX_CELL(g_trunk_night_direct_extension),
    QX_CELL(g_trunk_page_value),  // the reserved option
    QX_CELL(g_trunk_dial9_group),
    QX_CELL(g_trunk_vm_answer_table),
    QX_CELL(g_trunk_ring_type_day),
    QX_CELL(g_trunk_ring_type_night),
    QX_CELL(g_trunk_ring_type_delay),
    QX_CELL(g_trunk_operator_extension),
};

constexpr Field k1005[] = {QX_ROWS(g_trunk_caller_id_group)};
constexpr Field k1004[] = {QX_ROWS(g_trunk_group_access)};
constexpr Field k1006[] = {QX_ROWS(g_trunk_line_access)};  // the trunk's column of every line

#undef QX_CELL
#undef QX_ROWS

constexpr TrunkProgramInfo kInfo[TRUNK_PROGRAM_COUNT] = {
    {1001, 1, TRUNK_ROW_1001, TRUNK_RECEIVED_1001}, {1003, 3, TRUNK_ROW_1003, TRUNK_RECEIVED_1003},
    {1005, 4, TRUNK_ROW_1005, TRUNK_RECEIVED_1005}, {1004, 5, TRUNK_ROW_1004, TRUNK_RECEIVED_1004},
    {1006, 6, TRUNK_ROW_1006, TRUNK_RECEIVED_1006},
};
constexpr ShareCatalogue<TrunkTables>::Fields kFields[TRUNK_PROGRAM_COUNT] = {k1001, k1003, k1005,
                                                                              k1004, k1006};
constexpr ShareCatalogue<TrunkTables> kShares{kFields};

std::size_t indexOf(int trunk) { return static_cast<std::size_t>(trunk - 1); }

// A trunk's factory values of its five programs.
void writeTrunkDefaultValues(TrunkTables& db, std::size_t t) {
  // 1001
  db.g_trunk_name[t].clear();
  db.g_trunk_pbx_line[t] = 0;
  db.g_trunk_print_smdr[t] = 1;
  db.g_trunk_toll_override[t] = 0;
  db.g_trunk_installed_radio[t] = 1;  // Dial Pulse
  db.g_trunk_cos[t] = 0;
  db.g_trunk_loop_length[t] = 1;
  db.g_trunk_toll_level[t] = 0;
  db.g_trunk_type[t] = 1;
  db.g_trunk_transmit_gain[t] = 30;
  db.g_trunk_receive_gain[t] = 30;
  db.g_trunk_caller_id_type[t] = 0;
  db.g_trunk_forward_to_voice_mail[t] = 1;
  db.g_trunk_dial_tone_detect[t] = 0;
  db.g_trunk_ani_delimiter[t] = 10;
  db.g_trunk_ani_digits[t] = 9;
  db.g_trunk_ani_format[t] = 0;
  db.g_trunk_mfc_type[t] = 0;
  db.g_trunk_mfc_signal_type[t] = 0;
  db.g_trunk_disable_forced_account_codes[t] = 0;
  db.g_trunk_store_and_forward[t] = 0;
  db.g_trunk_mfc_group_b[t] = 1;
  // 1003: no direct termination, overflow and operator to station port 1.
  db.g_trunk_moh_source[t] = 1;
  db.g_trunk_pickup_group[t] = 0;
  db.g_trunk_hidden_number[t] = 1;
  db.g_trunk_day_overflow_active[t] = 0;
  db.g_trunk_night_overflow_active[t] = 0;
  db.g_trunk_tandem[t] = 0;
  db.g_trunk_day_direct_type[t] = 1;
  db.g_trunk_night_direct_type[t] = 1;
  db.g_trunk_day_direct_extension[t] = "UND";
  db.g_trunk_night_direct_extension[t] = "UND";
  db.g_trunk_day_overflow_type[t] = 0;
  db.g_trunk_night_overflow_type[t] = 0;
  db.g_trunk_day_overflow_extension[t] = "0";
  db.g_trunk_night_overflow_extension[t] = "0";
  db.g_trunk_ring_type_day[t] = 0;
  db.g_trunk_ring_type_night[t] = 0;
  db.g_trunk_ring_type_delay[t] = 0;
  db.g_trunk_operator_extension[t] = "0";
  db.g_trunk_dial9_group[t] = 0;
  db.g_trunk_page_value[t] = 0;
  db.g_trunk_vm_answer_table[t] = 0;
  // 1005: caller-ID group 1 only; 1004: every trunk group; 1006: full access on every line.
  for (std::size_t g = 0; g < GROUP_COUNT; ++g) db.g_trunk_caller_id_group[g][t] = g == 0 ? 1 : 0;
  for (auto& row : db.g_trunk_group_access) row[t] = 1;
  for (auto& line : db.g_trunk_line_access) line[t] = LINE_ACCESS_FULL;
}

}  // namespace

const TrunkProgramInfo* trunkProgramInfo(int program) {
  return kShares.has(program) ? &kInfo[program] : nullptr;
}

ItemShare trunkShare(TrunkTables& db, int program, std::size_t trunkIndex) {
  if (trunkIndex >= TRUNK_COUNT) return {};
  return kShares.share(db, program, trunkIndex, true);
}

ConstItemShare trunkShare(const TrunkTables& db, int program, std::size_t trunkIndex) {
  if (trunkIndex >= TRUNK_COUNT) return {};
  return kShares.share(db, program, trunkIndex, true);
}

std::vector<std::string> trunkShareTables(int program) { return kShares.tables(program, true); }

int trunkLimit(int model) {
  return static_cast<int>(model == MODEL_QX2000 ? TRUNK_COUNT : TRUNK_COUNT_QX1000);
}

bool isTrunkOfModel(int trunk, int model) { return trunk >= 1 && trunk <= trunkLimit(model); }

bool copyTrunkProgram(TrunkTables& db, int program, int from, int to, int model) {
  if (!kShares.has(program) || !isTrunkOfModel(from, model) || !isTrunkOfModel(to, model))
    return false;
  kShares.copy(db, program, indexOf(from), indexOf(to));
  return true;
}

bool swapTrunkProgram(TrunkTables& db, int program, int first, int second, int model) {
  if (!kShares.has(program) || !isTrunkOfModel(first, model) || !isTrunkOfModel(second, model))
    return false;
  kShares.swap(db, program, indexOf(first), indexOf(second));
  return true;
}

bool defaultTrunkProgram(TrunkTables& db, const TrunkTables& factory, int program, int trunk,
                         int model) {
  if (!kShares.has(program) || !isTrunkOfModel(trunk, model)) return false;
  kShares.reset(db, factory, program, indexOf(trunk));
  return true;
}

std::unique_ptr<SystemDatabase> trunkFactoryImage(int model) {
  auto image = std::make_unique<SystemDatabase>();
  buildNewDatabase(*image, model, REGION_US, factoryPasswords());
  for (std::size_t t = 0; t < TRUNK_COUNT; ++t) writeTrunkDefaultValues(*image, t);
  return image;
}

void refreshTrunkDestinationKinds(TrunkTables& db, int trunk, int model) {
  if (!isTrunkOfModel(trunk, model)) return;
  const std::size_t t = indexOf(trunk);
  const auto kind = [](const Text& destination) { return destination == "UND" ? 1 : 0; };
  db.g_trunk_night_overflow_type[t] = kind(db.g_trunk_night_overflow_extension[t]);
  db.g_trunk_day_overflow_type[t] = kind(db.g_trunk_day_overflow_extension[t]);
  db.g_trunk_night_direct_type[t] = kind(db.g_trunk_night_direct_extension[t]);
  db.g_trunk_day_direct_type[t] = kind(db.g_trunk_day_direct_extension[t]);
}

bool trunkProgramReceived(const ChangeFlags& flags, int program, int trunk) {
  const TrunkProgramInfo* info = trunkProgramInfo(program);
  return info != nullptr &&
         flags.g_trunk_received.get(info->receivedRow, static_cast<long long>(trunk) - 1) == 1;
}

void markTrunkProgramModified(ChangeFlags& flags, int program, int trunk) {
  if (const TrunkProgramInfo* info = trunkProgramInfo(program))
    flags.g_trunk_modified.set(info->modifiedRow, static_cast<long long>(trunk) - 1, 1);
}

void markTrunkProgramReceived(ChangeFlags& flags, int program, int trunk) {
  if (const TrunkProgramInfo* info = trunkProgramInfo(program))
    flags.g_trunk_received.set(info->receivedRow, static_cast<long long>(trunk) - 1, 1);
}

}  // namespace qx::core
