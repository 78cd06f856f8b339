/*
 * Lets a test run senders and receivers against in-memory tables and inspect what crossed the
 * link. A fixture owns the tables and hands references to them to the session that the programs
 * work on. For round trips, the filler writes a source database from a seeded generator, the
 * programs carry it over to a second one, and the comparison checks the tables field by field. The
 * value ranges in the filler and the scope of the comparison depend on each other: a value that
 * cannot survive the trip must be kept out of one or the other.
 */
#pragma once
// Shared pieces of the tests of the toll, trunk, speed-dial, account-code, caller-ID and DID
// programs: a scripted link that also keeps the notices for the user, and a database filler
// for their tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/programs/call_programs.h"
#include "tests/core/test_program_support.h"

namespace qx::programs::test {

// Stores each notice in the order it was posted, so a test can check both the text and that a
// silent failure posted none.
class NoticeLink : public FakeProgramLink {
 public:
  void postNotice(const std::string& text) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

// Owns everything a session needs. The members are initialised in declaration order and the
// session refers to those above it, so it has to stay last.
struct CallFixture {
  // The body runs after the member initialisers, so the session flags already exist when the model
  // is written.
  explicit CallFixture(int model = MODEL_QX2000) { session->g_system_model = model; }
  std::unique_ptr<qx::core::SystemDatabase> db = std::make_unique<qx::core::SystemDatabase>();
  std::unique_ptr<qx::core::ChangeFlags> changes = std::make_unique<qx::core::ChangeFlags>();
  std::unique_ptr<qx::core::CommState> comm = std::make_unique<qx::core::CommState>();
  std::unique_ptr<qx::core::SessionFlags> session = std::make_unique<qx::core::SessionFlags>();
  NoticeLink link;
  ProgramSession s{*db, *changes, *comm, *session, link};
};

// Does no range check: from + n must not pass the end of the bytes, so tests of long tails check
// the size first.
inline Bytes slice(const Bytes& b, std::size_t from, std::size_t n) {
  return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from),
               b.begin() + static_cast<std::ptrdiff_t>(from + n));
}

// A fixed text field of `width` bytes.
inline Bytes field(const std::string& text, std::size_t width) {
  // Starts as zeros, so short text is padded and long text is cut: "AB" in width 4 gives 41 42 00
  // 00.
  Bytes out(width, 0);
  std::copy_n(text.begin(), std::min(text.size(), width), out.begin());
  return out;
}

// The tables of these programs filled with varied values the pages could hold.
inline void fillCallTables(qx::core::SystemDatabase& db, int model, unsigned seed = 11) {
  // One generator feeds all the tables in sequence, so adding, removing or moving a draw changes
  // every value drawn after it. The same seed and model repeat the same data with a given standard
  // library.
  std::mt19937 rng(seed);
  // Both ends are included.
  auto num = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  // The length is drawn too and may be 0, so empty texts are among the values.
  auto digits = [&](int maxLen, const std::string& alphabet) {
    std::string t;
    int n = num(0, maxLen);
    for (int i = 0; i < n; ++i)
      t.push_back(
          alphabet[static_cast<std::size_t>(num(0, static_cast<int>(alphabet.size()) - 1))]);
    return t;
  };
  // Exactly len characters, for codes whose length is fixed by their table.
  auto fixed = [&](int len, const std::string& alphabet) {
    std::string t;
    for (int i = 0; i < len; ++i)
      t.push_back(
          alphabet[static_cast<std::size_t>(num(0, static_cast<int>(alphabet.size()) - 1))]);
    return t;
  };
  const std::string toll = "1234567890*";
  const std::string dial = "1234567890*#FWP";
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz0123456789-.";
  // About one in six is the undefined value; the others are plain numbers without leading zeros.
  auto extension = [&] {
    return num(0, 5) == 0 ? std::string("UND") : std::to_string(num(0, 9999));
  };

  for (int l = 0; l < 7; ++l) {
    for (int r = 0; r < 5; ++r)
      (*db.g_toll_level_option.row(r))[static_cast<std::size_t>(l)] = num(0, 1);
    for (auto& pair : db.g_toll_zero_plus_n_dialing) {
      pair[0][static_cast<std::size_t>(l)] = num(0, 3);
      pair[1][static_cast<std::size_t>(l)] = num(0, 9);
    }
    db.g_toll_emergency_number[static_cast<std::size_t>(l)] = digits(8, dial);
  }
  db.g_toll_region = num(0, 1);
  db.g_dial_code_units = num(0, 600);
  for (int fam = 0; fam < 5; ++fam) {
    // Families 2 and 4 hold six-character codes and a varying number of them; the other three hold
    // three-character codes and always fill 96 places.
    bool six = fam == 2 || fam == 4;
    for (int l = 0; l < 7; ++l) {
      auto& table =
          db.g_toll_code_table[static_cast<std::size_t>(fam)][static_cast<std::size_t>(l)];
      // Family 4 is held at 0 here, and the comparison below leaves its type out.
      table.table_type = fam == 4 ? 0 : num(0, 1);
      int n = six ? num(0, 96) : 96;
      // About one code in eight stays empty inside the counted range, so a gap has to keep its
      // place rather than close up.
      for (int k = 0; k < n; ++k)
        table.code[static_cast<std::size_t>(k)] =
            num(0, 7) == 0 ? std::string() : fixed(six ? 6 : 3, toll);
      // The counts of all families share one array, seven levels to a family: family 2, level 3
      // uses entry 17, and the last toll entry is 34.
      db.g_dial_code_count[static_cast<std::size_t>(fam * 7 + l)] = n;
    }
  }

  // All 64 trunks are filled for either model; the comparison limits itself to the trunks the
  // model has.
  for (std::size_t t = 0; t < 64; ++t) {
    db.g_trunk_type[t] = num(0, 14);
    db.g_trunk_name[t] = digits(20, letters);
    db.g_trunk_transmit_gain[t] = num(0, 60);
    db.g_trunk_receive_gain[t] = num(0, 60);
    for (auto* v : {&db.g_trunk_cos, &db.g_trunk_toll_level}) (*v)[t] = num(0, 14);
    for (auto* v :
         {&db.g_trunk_pbx_line, &db.g_trunk_disable_forced_account_codes, &db.g_trunk_toll_override,
          &db.g_trunk_print_smdr, &db.g_trunk_caller_id_type, &db.g_trunk_forward_to_voice_mail,
          &db.g_trunk_dial_tone_detect, &db.g_trunk_ani_format, &db.g_trunk_mfc_signal_type,
          &db.g_trunk_mfc_type, &db.g_trunk_mfc_group_b, &db.g_trunk_store_and_forward,
          &db.g_trunk_loop_length, &db.g_trunk_day_overflow_active,
          &db.g_trunk_night_overflow_active, &db.g_trunk_tandem})
      (*v)[t] = num(0, 1);
    db.g_trunk_ani_digits[t] = num(0, 15);
    db.g_trunk_ani_delimiter[t] = num(0, 11);
    db.g_trunk_pickup_group[t] = num(0, 8);
    db.g_trunk_day_direct_extension[t] = extension();
    db.g_trunk_day_overflow_extension[t] = extension();
    db.g_trunk_night_direct_extension[t] = extension();
    db.g_trunk_night_overflow_extension[t] = extension();
    db.g_trunk_operator_extension[t] = extension();
    db.g_trunk_ring_type_day[t] = num(0, 2);
    db.g_trunk_ring_type_night[t] = num(0, 2);
    db.g_trunk_ring_type_delay[t] = num(0, 2);
    // Covers the whole 16-bit range, so both bytes of the value are exercised.
    db.g_trunk_moh_source[t] = num(0, 65535);
    db.g_trunk_dial9_group[t] = num(0, 8);
    db.g_trunk_vm_answer_table[t] = num(0, 7);
    for (auto& row : db.g_trunk_group_access) row[t] = num(0, 1);
    for (auto& row : db.g_trunk_caller_id_group) row[t] = num(0, 1);
    for (auto& row : db.g_trunk_line_access) row[t] = num(0, 3);
  }
  // The number of draws differs by model here, so the tables filled after this point differ
  // between models even with the same seed. Positions past the model's last trunk keep their
  // initial value.
  int positions = model == MODEL_QX1000 ? 6 : 64;
  for (int g = 0; g < 9; ++g)
    for (int p = 1; p <= positions; ++p)
      db.g_trunk_group_order[static_cast<std::size_t>(qx::core::trunkGroupOrderRow(p))]
                            [static_cast<std::size_t>(g)] = num(0, 64);

  for (std::size_t b = 0; b < 64; ++b)
    for (std::size_t i = 0; i < 20; ++i) {
      // About one bin in five is marked empty, yet it still gets a number and a name below. That
      // makes it a continuation bin with digits of its own.
      db.g_speed_dial_block_status[b][i] = num(0, 4) == 0 ? SPEED_DIAL_EMPTY_BIN : num(0, 1);
      int line = num(0, 3);
      // A quarter of the bins have no line, a quarter name a line from 1 to 64, and half name a
      // group from 90 to 98.
      db.g_speed_dial_block[b].line[i] = line == 0 ? 0 : line == 1 ? num(1, 64) : num(90, 98);
      db.g_speed_dial_block[b].number[i] = digits(16, dial);
      db.g_speed_dial_block[b].name[i] = digits(16, letters);
    }
  for (auto& code : db.g_verified_account_code) code = digits(10, "1234567890*#");

  for (int& size : db.g_cid_group_size) size = num(0, 99);
  db.g_cid_callback_route = num(0, 2);
  // The number has to suit the route, because the receiver of 1302 derives the route from the
  // number. A group route with number 12, for instance, would come back as a line route.
  db.g_cid_callback_number = db.g_cid_callback_route == CID_CALLBACK_LINE    ? num(1, 64)
                             : db.g_cid_callback_route == CID_CALLBACK_GROUP ? num(90, 98)
                                                                             : 0;
  db.g_cid_ten_digit_local = num(0, 1);
  db.g_cid_hnpa_exception.table_type = num(0, 1);
  // Describes one caller-ID table: where its codes are, its entry in the shared count array and
  // the length of each code.
  struct CodeTable {
    std::array<std::string, 100>* codes;
    int count;
    int length;
  };
  // Entries 35 to 37 follow directly after the 35 toll counts, 0 to 34.
  for (CodeTable t :
       {CodeTable{&db.g_cid_hnpa_code.code, 35, 3}, CodeTable{&db.g_cid_hnpa_exception.code, 36, 6},
        CodeTable{&db.g_cid_fnpa_exception.code, 37, 6}}) {
    // Unlike the toll tables, no code inside the count is left empty.
    int n = num(0, 96);
    for (int k = 0; k < n; ++k) (*t.codes)[static_cast<std::size_t>(k)] = fixed(t.length, toll);
    db.g_dial_code_count[static_cast<std::size_t>(t.count)] = n;
  }

  db.g_did_digit_count_index = num(0, 7);
  const std::string didDigits = "0123456789*";
  for (std::size_t e = 0; e < 100; ++e) {
    db.g_did_input[e] = digits(8, didDigits);
    db.g_did_output_day[e] = digits(8, didDigits);
    db.g_did_output_night[e] = digits(8, didDigits);
    db.g_did_mfc_category[e] = num(0, 2);
  }
}

// What of two databases must agree after these programs went up and came back down: the
// model's trunks and account codes, the DID tables where the model has them, the speed-dial
// blocks when they came through their receiver.
struct CallTablesScope {
  int model = MODEL_QX2000;
  // Not derived from the model: the caller decides whether the DID tables are compared.
  bool did = true;
  // Off by default, since received continuation bins are merged and the source then differs unless
  // it was merged too.
  bool speedDial = false;
};

inline void expectSameCallTables(const qx::core::SystemDatabase& got,
                                 const qx::core::SystemDatabase& want, CallTablesScope scope) {
  const auto& c = got;
  const auto& s = want;
  EXPECT_EQ(c.g_toll_level_option, s.g_toll_level_option);
  EXPECT_EQ(c.g_toll_zero_plus_n_dialing, s.g_toll_zero_plus_n_dialing);
  EXPECT_EQ(c.g_toll_emergency_number, s.g_toll_emergency_number);
  EXPECT_EQ(c.g_toll_region, s.g_toll_region);
  EXPECT_EQ(c.g_dial_code_count, s.g_dial_code_count);
  EXPECT_EQ(c.g_dial_code_units, s.g_dial_code_units);
  for (std::size_t fam = 0; fam < 5; ++fam)
    for (std::size_t l = 0; l < 7; ++l) {
      EXPECT_EQ(c.g_toll_code_table[fam][l].code, s.g_toll_code_table[fam][l].code) << fam << l;
      // The filler sets this type to 0 for family 4, so only the other families have a value worth
      // comparing.
      if (fam != 4) {
        EXPECT_EQ(c.g_toll_code_table[fam][l].table_type, s.g_toll_code_table[fam][l].table_type);
      }
    }
  // Trunks 6 to 63 of a QX1000 source are filled but not compared.
  const std::size_t trunks = scope.model == MODEL_QX1000 ? 6 : 64;
  for (std::size_t t = 0; t < trunks; ++t) {
    using D = qx::core::SystemDatabase;
    // Pointers to members let one loop compare many tables. A list must hold a single member type,
    // so the text tables have their own below. A new trunk table needs an entry here as well as a
    // value in the filler, or its loss goes unnoticed.
    for (auto table : {&D::g_trunk_type,
                       &D::g_trunk_transmit_gain,
                       &D::g_trunk_receive_gain,
                       &D::g_trunk_cos,
                       &D::g_trunk_pbx_line,
                       &D::g_trunk_disable_forced_account_codes,
                       &D::g_trunk_loop_length,
                       &D::g_trunk_toll_level,
                       &D::g_trunk_toll_override,
                       &D::g_trunk_print_smdr,
                       &D::g_trunk_caller_id_type,
                       &D::g_trunk_forward_to_voice_mail,
                       &D::g_trunk_dial_tone_detect,
                       &D::g_trunk_ani_format,
                       &D::g_trunk_ani_digits,
                       &D::g_trunk_ani_delimiter,
                       &D::g_trunk_mfc_signal_type,
                       &D::g_trunk_mfc_type,
                       &D::g_trunk_mfc_group_b,
                       &D::g_trunk_store_and_forward,
                       &D::g_trunk_pickup_group,
                       &D::g_trunk_day_overflow_active,
                       &D::g_trunk_night_overflow_active,
                       &D::g_trunk_ring_type_day,
                       &D::g_trunk_ring_type_night,
                       &D::g_trunk_ring_type_delay,
                       &D::g_trunk_moh_source,
                       &D::g_trunk_tandem,
                       &D::g_trunk_dial9_group,
                       &D::g_trunk_vm_answer_table})
      EXPECT_EQ((c.*table)[t], (s.*table)[t]) << "trunk " << t;
    for (auto table : {&D::g_trunk_name, &D::g_trunk_day_direct_extension,
                       &D::g_trunk_day_overflow_extension, &D::g_trunk_night_direct_extension,
                       &D::g_trunk_night_overflow_extension, &D::g_trunk_operator_extension})
      EXPECT_EQ((c.*table)[t], (s.*table)[t]) << "trunk " << t;
    for (std::size_t g = 0; g < 9; ++g)
      EXPECT_EQ(c.g_trunk_group_access[g][t], s.g_trunk_group_access[g][t]);
    for (std::size_t g = 0; g < 8; ++g)
      EXPECT_EQ(c.g_trunk_caller_id_group[g][t], s.g_trunk_caller_id_group[g][t]);
    for (std::size_t i = 0; i < 64; ++i)
      EXPECT_EQ(c.g_trunk_line_access[i][t], s.g_trunk_line_access[i][t]);
  }
  // Compared whole on both models. This works on the QX1000 because the filler leaves the
  // positions past 6 at their initial value, which a fresh copy shares.
  EXPECT_EQ(c.g_trunk_group_order, s.g_trunk_group_order);
  if (scope.speedDial) {
    // Blocks 62 and 63 are filled but not compared, the same limit that the merge helper uses.
    for (std::size_t b = 0; b < 62; ++b) {
      EXPECT_EQ(c.g_speed_dial_block[b].number, s.g_speed_dial_block[b].number) << b;
      EXPECT_EQ(c.g_speed_dial_block[b].name, s.g_speed_dial_block[b].name) << b;
      EXPECT_EQ(c.g_speed_dial_block[b].line, s.g_speed_dial_block[b].line) << b;
      EXPECT_EQ(c.g_speed_dial_block_status[b], s.g_speed_dial_block_status[b]) << b;
    }
  }
  // The filler writes every account code; only the first 500 are expected back on the QX1000.
  const std::size_t codes = scope.model == MODEL_QX1000 ? 500 : 1000;
  for (std::size_t i = 0; i < codes; ++i)
    EXPECT_EQ(c.g_verified_account_code[i], s.g_verified_account_code[i]);
  EXPECT_EQ(c.g_cid_group_size, s.g_cid_group_size);
  EXPECT_EQ(c.g_cid_callback_number, s.g_cid_callback_number);
  EXPECT_EQ(c.g_cid_callback_route, s.g_cid_callback_route);
  EXPECT_EQ(c.g_cid_ten_digit_local, s.g_cid_ten_digit_local);
  EXPECT_EQ(c.g_cid_hnpa_code.code, s.g_cid_hnpa_code.code);
  EXPECT_EQ(c.g_cid_hnpa_exception.code, s.g_cid_hnpa_exception.code);
  EXPECT_EQ(c.g_cid_hnpa_exception.table_type, s.g_cid_hnpa_exception.table_type);
  EXPECT_EQ(c.g_cid_fnpa_exception.code, s.g_cid_fnpa_exception.code);
  if (scope.did) {
    EXPECT_EQ(c.g_did_digit_count_index, s.g_did_digit_count_index);
    EXPECT_EQ(c.g_did_input, s.g_did_input);
    EXPECT_EQ(c.g_did_output_day, s.g_did_output_day);
    EXPECT_EQ(c.g_did_output_night, s.g_did_output_night);
    EXPECT_EQ(c.g_did_mfc_category, s.g_did_mfc_category);
  }
}

// Received, a continuation bin's digits stand at the end of the bin before it (and the bin
// is emptied): a source database made alike compares with what comes back.
inline void mergeContinuationBins(qx::core::SystemDatabase& db) {
  for (std::size_t b = 0; b < 62; ++b)
    for (std::size_t i = 0; i < 20; ++i)
      if (db.g_speed_dial_block_status[b][i] == SPEED_DIAL_EMPTY_BIN) {
        // Bins are handled in rising order. If bins 4 and 5 are both marked empty, the digits of 4
        // join bin 3, and those of 5 then stand in bin 4.
        auto& block = db.g_speed_dial_block[b];
        // Bin 0 has no bin before it, so its digits are dropped.
        if (i > 0) block.number[i - 1] += block.number[i];
        block.number[i].clear();
        block.name[i].clear();
        block.line[i] = 0;
      }
}

}  // namespace qx::programs::test
