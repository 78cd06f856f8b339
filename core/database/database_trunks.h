#pragma once
// Tables of the trunk programs (0503, 1001 to 1006), toll restriction (0601 to 0606, 0610),
// speed dial (1101, 1702), account codes (1201), caller ID (1301 to 1305) and DID (1401 to
// 1403). Trunk tables are indexed by trunk index.
#include "core/database/database_types.h"

namespace qx::core {

using TrunkInts = Array<Int, TRUNK_COUNT>;
using TrunkTexts = Array<Text, TRUNK_COUNT>;

// 0601 toll level options: one row of seven toll levels per option, rows in this order.
struct TollLevelOptionRecord {
  Array<Int, TOLL_LEVEL_COUNT> active_dial_pad{};
  Array<Int, TOLL_LEVEL_COUNT> international_dialing{};
  Array<Int, TOLL_LEVEL_COUNT> n11_dialing{};
  Array<Int, TOLL_LEVEL_COUNT> operator_assisted_calls{};
  Array<Int, TOLL_LEVEL_COUNT> dial_101x{};

  static constexpr std::size_t kRows = 5;
  // Row r (0..4) in the order above, or nullptr outside it.
  Array<Int, TOLL_LEVEL_COUNT>* row(long long r) {
    Array<Int, TOLL_LEVEL_COUNT>* rows[kRows] = {&active_dial_pad, &international_dialing,
                                                 &n11_dialing, &operator_assisted_calls,
                                                 &dial_101x};
    return r >= 0 && r < static_cast<long long>(kRows) ? rows[r] : nullptr;
  }
  const Array<Int, TOLL_LEVEL_COUNT>* row(long long r) const {
    return const_cast<TollLevelOptionRecord*>(this)->row(r);
  }
  bool operator==(const TollLevelOptionRecord&) const = default;
};

// 1303 home area codes and 1305 foreign exception codes.
struct CidCodeRecord {
  Array<Text, CID_CODE_COUNT> code{};
  Array<Int, TOLL_ENTRY_NUMBER_COUNT> entry_number{};
  bool operator==(const CidCodeRecord&) const = default;
};

// 1304 home exception codes.
struct CidExceptionRecord {
  Array<Text, CID_CODE_COUNT> code{};
  Array<Int, TOLL_ENTRY_NUMBER_COUNT> entry_number{};
  Int table_type = 0;  // CidExceptionType
  Int spare = 0;
  bool operator==(const CidExceptionRecord&) const = default;
};

struct TrunkTables {
  // 0503 trunk numbering (the first three belong together).
  TrunkTexts g_trunk_ext_number{};
  TrunkTexts g_trunk_ext_number_check{};
  TrunkTexts g_trunk_name_copy{};  // edited by the QX1000 trunk page, sent by its 0503 branch
  TrunkTexts g_trunk_name{};

  // 1001 trunk setup and 1003 trunk options.
  TrunkInts g_trunk_installed_radio{};  // page state; kept in the data file
  TrunkInts g_trunk_cos{};
  TrunkInts g_trunk_loop_length{};
  TrunkInts g_trunk_toll_override{};
  TrunkInts g_trunk_pbx_line{};
  TrunkInts g_trunk_print_smdr{};
  TrunkInts g_trunk_receive_gain{};  // 0..60, 30 = 0 dB
  TrunkInts g_trunk_toll_level{};
  TrunkInts g_trunk_type{};  // TrunkType
  TrunkInts g_trunk_transmit_gain{};
  TrunkInts g_trunk_caller_id_type{};
  TrunkInts g_trunk_forward_to_voice_mail{};
  TrunkInts g_trunk_dial_tone_detect{};
  TrunkInts g_trunk_ani_delimiter{};
  TrunkInts g_trunk_ani_digits{};
  TrunkInts g_trunk_ani_format{};
  TrunkInts g_trunk_mfc_type{};
  TrunkInts g_trunk_mfc_signal_type{};
  TrunkInts g_trunk_mfc_group_b{};
  TrunkInts g_trunk_store_and_forward{};
  TrunkInts g_trunk_pickup_group{};
  TrunkInts g_trunk_day_direct_type{};    // page state
  TrunkInts g_trunk_night_direct_type{};  // page state
  TrunkTexts g_trunk_day_direct_extension{};
  TrunkTexts g_trunk_night_direct_extension{};
  TrunkInts g_trunk_day_overflow_type{};    // page state
  TrunkInts g_trunk_night_overflow_type{};  // page state
  TrunkTexts g_trunk_day_overflow_extension{};
  TrunkTexts g_trunk_night_overflow_extension{};
  TrunkInts g_trunk_day_overflow_active{};
  TrunkInts g_trunk_night_overflow_active{};
  TrunkInts g_trunk_hidden_number{};  // kept in the data file
  TrunkInts g_trunk_tandem{};
  TrunkInts g_trunk_moh_source{};
  TrunkInts g_trunk_ring_type_day{};
  TrunkInts g_trunk_ring_type_night{};
  TrunkInts g_trunk_ring_type_delay{};
  TrunkInts g_trunk_disable_forced_account_codes{};
  TrunkTexts g_trunk_operator_extension{};
  TrunkInts g_trunk_dial9_group{};
  TrunkInts g_trunk_page_value{};  // kept in the data file
  TrunkInts g_trunk_vm_answer_table{};

  // 1002, 1004, 1005, 1006. Rows of g_trunk_group_order are the order positions in the order
  // of the text sort of their numbers (trunkGroupOrderRow).
  Int g_trunk_group_hidden_index = 0;
  Table<Int, TRUNK_GROUP_POSITIONS, TRUNK_GROUP_COUNT> g_trunk_group_order{};
  Table<Int, TRUNK_GROUP_POSITIONS, TRUNK_GROUP_COUNT> g_trunk_group_order_page_copy{};
  Table<Int, TRUNK_GROUP_COUNT, TRUNK_COUNT> g_trunk_group_access{};
  Table<Int, GROUP_COUNT, TRUNK_COUNT> g_trunk_caller_id_group{};
  Table<Int, TRUNK_COUNT, TRUNK_COUNT> g_trunk_line_access{};  // TrunkLineAccessMode

  // 0601 (one record).
  TollLevelOptionRecord g_toll_level_option;
  Int g_toll_region = 0;                                                         // TollRegion
  std::array<Table<Int, 2, TOLL_LEVEL_COUNT>, 10> g_toll_zero_plus_n_dialing{};  // [pair][0/1][lvl]
  Array<Text, TOLL_LEVEL_COUNT> g_toll_emergency_number{};

  Int g_toll_region_selected = 0;
  Int g_toll_region_locked = 0;
  Table<TollCodeTable, TOLL_FAMILY_COUNT, TOLL_LEVEL_COUNT> g_toll_code_table{};
  Table<Text, TOLL_LEVEL_COUNT, TOLL_FAMILY_COUNT * TOLL_CODE_SLOT_COUNT>
      g_toll_code_working_copy{};  // [level][family * 100 + entry]
  Array<Int, DIAL_CODE_COUNT_ENTRIES> g_dial_code_count{};
  Int g_dial_code_units = DIAL_CODE_CAPACITY_UNITS;
  Array<Text, PBX_ACCESS_CODE_COUNT> g_pbx_access_code{};

  // 1101, 1702 speed dial.
  Array<SpeedDialBlock, SPEED_DIAL_BLOCK_COUNT> g_speed_dial_block{};
  Table<Int, SPEED_DIAL_BLOCK_COUNT, SPEED_DIAL_BINS> g_speed_dial_block_status{};
  Array<Text, SYSTEM_SPEED_DIAL_BINS> g_system_speed_dial_name{};
  Array<Text, SYSTEM_SPEED_DIAL_BINS> g_system_speed_dial_number{};
  Array<Int, SYSTEM_SPEED_DIAL_BINS> g_system_speed_dial_type{};
  Array<Int, SYSTEM_SPEED_DIAL_BINS> g_system_speed_dial_line{};
  Array<Int, 10> g_speed_dial_bin_number_2{};
  Array<Int, 100> g_speed_dial_bin_number_3{};
  Array<Int, 1000> g_speed_dial_bin_number_4{};
  Array<Int, SYSTEM_SPEED_DIAL_BINS> g_system_speed_dial_status{};
  Table<Text, SPEED_DIAL_BINS, SPEED_DIAL_BLOCK_COUNT> g_personal_speed_dial_name{};  // [bin][blk]
  Table<Text, SPEED_DIAL_BINS, SPEED_DIAL_BLOCK_COUNT> g_personal_speed_dial_number{};
  Table<Int, SPEED_DIAL_BINS, SPEED_DIAL_BLOCK_COUNT> g_personal_speed_dial_type{};
  Table<Int, SPEED_DIAL_BINS, SPEED_DIAL_BLOCK_COUNT> g_personal_speed_dial_line{};
  Table<Int, SPEED_DIAL_BINS, SPEED_DIAL_BLOCK_COUNT> g_personal_speed_dial_status{};
  Array<Text, SYSTEM_SPEED_DIAL_BINS> g_system_speed_dial_name_copy{};    // page edit copy
  Array<Text, SYSTEM_SPEED_DIAL_BINS> g_system_speed_dial_number_copy{};  // page edit copy

  // 1201 verified account codes.
  Array<Text, ACCOUNT_CODE_COUNT> g_verified_account_code{};
  Array<Int, ACCOUNT_CODE_COUNT> g_account_code_entry_number{};
  Array<Text, ACCOUNT_CODE_COUNT> g_verified_account_code_copy{};  // page edit copy

  // 1301 to 1305 caller ID.
  Array<Int, GROUP_COUNT> g_cid_group_size{};
  Int g_cid_callback_number = 0;
  Int g_cid_callback_route = 0;  // CidCallbackRoute
  Int g_cid_ten_digit_local = 0;
  CidCodeRecord g_cid_hnpa_code;
  CidExceptionRecord g_cid_hnpa_exception;
  CidCodeRecord g_cid_fnpa_exception;
  Array<Text, CID_CODE_COUNT> g_cid_hnpa_code_copy{};
  Array<Text, CID_CODE_COUNT> g_cid_hnpa_exception_copy{};
  Array<Text, CID_CODE_COUNT> g_cid_fnpa_exception_copy{};

  // 1401 to 1403 DID (QX2000 only).
  Int g_did_digit_count_index = 0;  // digits minus 1
  Array<Text, DID_ENTRY_COUNT> g_did_input{};
  Array<Text, DID_ENTRY_COUNT> g_did_output_day{};
  Array<Text, DID_ENTRY_COUNT> g_did_output_night{};
  Array<Int, DID_ENTRY_COUNT> g_did_mfc_category{};  // MfcCategory

  bool operator==(const TrunkTables&) const = default;
};

// Row of g_trunk_group_order that holds order position p (1..64), or -1 outside that range:
// the rank of the decimal text of p among the texts of 1..64 in character order.
constexpr int trunkGroupOrderRow(int position) {
  if (position < 1 || position > 64) return -1;
  int rank = 0;
  auto less = [](int a, int b) {  // compare the decimal texts of a and b
    char ta[3] = {}, tb[3] = {};
    auto put = [](int v, char* t) {
      if (v >= 10) {
        t[0] = static_cast<char>('0' + v / 10);
        t[1] = static_cast<char>('0' + v % 10);
      } else {
        t[0] = static_cast<char>('0' + v);
      }
    };
    put(a, ta);
    put(b, tb);
    for (int i = 0; i < 3; ++i) {
      if (ta[i] != tb[i])
        return static_cast<unsigned char>(ta[i]) < static_cast<unsigned char>(tb[i]);
    }
    return false;
  };
  for (int q = 1; q <= 64; ++q)
    if (less(q, position)) ++rank;
  return rank;
}

}  // namespace qx::core
