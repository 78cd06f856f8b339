#pragma once
// A scripted stand-in for the serial link and small builders of reply records, shared by
// the program codec tests.
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "core/database/comm_state.h"
#include "core/programs/program_def.h"

namespace qx::programs::test {

inline Bytes bytesOf(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline Bytes repeated(std::size_t n, int value) {
  return Bytes(n, static_cast<std::uint8_t>(value));
}

// Item number, length (ItemNumber encoding) and data.
inline Bytes item(unsigned number, const Bytes& data) {
  Bytes out;
  appendItemNumber(out, number);
  appendItemNumber(out, static_cast<unsigned>(data.size()));
  return out + data;
}

inline Bytes groupStart(unsigned group) {
  Bytes out;
  appendItemNumber(out, group);
  return out;
}

inline const Bytes kGroupEnd = {0xFF, 0xFF};

// A successful reply record: status byte 'R' and header padding, then the stream.
inline Bytes reply(std::size_t header, const Bytes& stream) {
  Bytes out(header, 0x00);
  out[0] = 'R';
  return out + stream;
}

inline Bytes refusal(int reason) {
  Bytes out = {REPLY_FAILED, 0, 0, 0, static_cast<std::uint8_t>(reason), 0};
  return out;
}

// What the communication thread answers the codecs, set by hand: a reception given up, a
// session ending.
struct StoppedTransfers final : TransferControl {
  bool reception = false;
  bool sending = false;
  bool transferStopped(Transfer transfer) const override {
    return transfer == Transfer::Reception ? reception : sending;
  }
};

class FakeProgramLink : public ProgramLink {
 public:
  struct Request {
    int program;
    std::uint16_t index;
  };

  // Replies are served in order for their program and index; without one the read fails.
  void addReply(int program, std::uint16_t index, ReadReply r) {
    m_replies[{program, index}].push_back(std::move(r));
  }
  void addReply(int program, std::uint16_t index, Bytes bytes) {
    addReply(program, index, ReadReply{READ_OK, std::move(bytes)});
  }
  void addWholeReply(int program, Bytes bytes) {
    addReply(program, PROGRAM_INDEX_WHOLE, std::move(bytes));
  }
  // Verdicts for the next write calls; without one every frame is accepted.
  void addWriteVerdicts(std::vector<FrameVerdict> v) { m_verdicts.push_back(std::move(v)); }

  ReadReply requestProgram(ProgramCode program, std::uint16_t index) override {
    requests.push_back({program.number, index});
    auto it = m_replies.find({program.number, index});
    if (it == m_replies.end() || it->second.empty()) {
      appendLog(program.number, COMM_RESULT_READ_ACK_ERROR);
      return ReadReply{qx::link::READ_ENQUIRY_NOT_ACKNOWLEDGED, {}};
    }
    ReadReply r = std::move(it->second.front());
    it->second.pop_front();
    if (r.result != READ_OK) appendLog(program.number, COMM_RESULT_READ_ACK_ERROR);
    return r;
  }

  WriteResult writeFrames(const WriteCall& call) override {
    calls.push_back(call);
    WriteResult result;
    std::vector<FrameVerdict> verdicts;
    if (!m_verdicts.empty()) {
      verdicts = std::move(m_verdicts.front());
      m_verdicts.pop_front();
    }
    for (std::size_t i = 0; i < call.frames.size(); ++i) {
      FrameVerdict v = i < verdicts.size() ? verdicts[i] : FrameVerdict::Accepted;
      if (v != FrameVerdict::Accepted) appendLog(call.logCode, COMM_RESULT_SEND_ACK_NEVER_RECEIVED);
      result.verdicts.push_back(v);
    }
    return result;
  }

  std::optional<int> lastLoggedProgram() const override {
    if (log.empty()) return std::nullopt;
    return log.back().first;
  }
  void appendLog(int programCode, int resultCode) override {
    log.emplace_back(programCode, resultCode);
  }

  std::vector<Request> requests;
  std::vector<WriteCall> calls;
  std::vector<std::pair<int, int>> log;

 private:
  std::map<std::pair<int, std::uint16_t>, std::deque<ReadReply>> m_replies;
  std::deque<std::vector<FrameVerdict>> m_verdicts;
};

// The reply record a system holding these frames would send back for the whole program.
inline Bytes replyFromFrames(const ProgramDef& def, const WriteCall& call) {
  Bytes stream;
  for (const WriteFrame& frame : call.frames) {
    if (def.groups > 0)
      stream = stream + groupStart(frame.index) + frame.items + kGroupEnd;
    else
      stream = stream + frame.items;
  }
  return reply(def.replyHeader, stream);
}

// A database with every table of the system programs filled with varied, valid values.
inline void fillFixtureDatabase(qx::core::SystemDatabase& db, int model, unsigned seed = 7) {
  std::mt19937 rng(seed);
  auto num = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto text = [&](int maxLen, const std::string& alphabet) {
    std::string t;
    int n = num(0, maxLen);
    for (int i = 0; i < n; ++i)
      t.push_back(alphabet[num(0, static_cast<int>(alphabet.size()) - 1)]);
    return t;
  };
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz0123456789-.";
  const std::string dial = "1234567890*#FWP";
  auto extension = [&] {
    return num(0, 9) == 0 ? std::string("UND") : std::to_string(num(0, 65534));
  };
  for (auto& row : db.g_cos_option)
    for (int& v : row) v = num(0, 1);
  auto& so = db.g_system_options;
  for (int* v : {&so.call_waiting_tone, &so.handsfree_reply_icm, &so.voice_announce_icm,
                 &so.auto_handsfree, &so.music_on_hold, &so.music_on_hold_on_transfer,
                 &so.background_music, &so.voice_mail_installed, &so.account_code_in_speed_dial,
                 &so.pound_key_account_code, &so.view_account_codes, &so.name_format})
    *v = num(0, 1);
  so.voice_mail_master = extension();
  so.account_code_toll_level = num(0, 7);
  so.relay1_type = num(0, 2);
  so.relay2_type = num(0, 2);
  so.relay1_page_zone = num(0, 7);
  so.relay2_page_zone = num(0, 7);
  so.voice_mail_type = num(0, 3);
  db.g_ring_over_page = {num(0, 1), num(0, 1), num(0, 2), std::to_string(num(0, 65535)), num(0, 2)};
  for (int& v : db.g_trunk_una_mode) v = num(0, 3);
  auto& s1 = db.g_system_options_1;
  s1.operator_count = num(0, 4);
  for (auto& e : s1.operator_ext) e = extension();
  s1.speed_dial_digits = num(0, 2);
  s1.cpu_port_baud = num(0, 5);
  s1.cpu_port_fixed = num(0, 1);
  s1.smdr_port = num(0, 1);
  s1.smdr_print_header = num(0, 1);
  s1.modem_installed = num(0, 1);
  s1.modem_init_string = text(32, letters);
  s1.companding = num(0, 1);
  s1.smdr_language = num(0, 1);
  db.g_system_identification.name = text(24, letters);
  db.g_system_identification.phone = text(24, dial);
  db.g_system_identification.auto_dst = num(0, 1);
  db.g_system_identification.time_date_format = num(0, 7);
  auto timers = [&](auto& record) {
    int* first = reinterpret_cast<int*>(&record);
    for (std::size_t i = 0; i < sizeof(record) / sizeof(int); ++i) first[i] = num(0, 65535);
  };
  timers(db.g_system_timers);
  timers(db.g_trunk_timers);
  timers(db.g_station_timers);
  timers(db.g_analog_station_timers);
  timers(db.g_t1e1_timers);
  timers(db.g_t1_timers);
  timers(db.g_e1_timers);
  timers(db.g_mfc_timers);
  db.g_trunk_timers.codec_method = num(0, 1);
  db.g_trunk_timers.country = num(0, 2);
  db.g_analog_station_timers.country = num(0, 2);
  db.g_analog_station_timers.loop_current = num(0, 1);
  db.g_analog_station_timers.ringing_frequency = num(0, 2);
  for (int& v : db.g_numbering_plan.digit_function) v = num(0, 2);
  for (int& v : db.g_numbering_plan.expected_digits) v = num(0, 5);
  db.g_numbering_plan.single_digit_access = num(0, 1);
  for (int i = 0; i < 208; ++i) {
    if (i >= 128 && i < 200) continue;
    db.g_station_ext_number[i] = extension();
    db.g_station_name[i] = text(20, letters);
  }
  for (int t = 0; t < 64; ++t) {
    db.g_trunk_ext_number[t] = extension();
    db.g_trunk_name[t] = text(20, letters);
    db.g_trunk_name_copy[t] = model == MODEL_QX1000 ? text(20, letters) : db.g_trunk_name[t];
  }
  for (int g = 0; g < 8; ++g) {
    db.g_acd_master_ext[g] = extension();
    db.g_acd_name[g] = text(20, letters);
    db.g_acd_overflow[g] = extension();
    db.g_acd_ring_type[g] = num(0, 3);
    db.g_ring_group_name[g] = text(20, letters);
    db.g_ring_group_master_ext[g] = extension();
    db.g_ring_group_ring_type[g] = num(0, 3);
  }
  for (auto& code : db.g_pbx_access_code) code = text(2, dial);
  for (auto& m : db.g_display_message) m = text(20, letters);
  db.g_level1_password = text(8, "0123456789");
  db.g_level2_password = text(8, "0123456789");
  db.g_level3_password = text(8, "0123456789");
  for (auto& row : db.g_ring_tone_frequency)
    for (int& v : row) v = num(1, 97);
  for (int& v : db.g_ring_tone_modulation) v = num(1, 255);
  for (int s = 0; s < 3; ++s)
    for (int k = 0; k < 6; ++k) {
      db.g_ring_set_tone[s][k] = num(0, 9);
      db.g_ring_set_cadence[s][k] = num(0, 9);
    }
  for (int s = 0; s < 8; ++s) {
    db.g_slot_station_card_type[s] = num(0, 6);
    db.g_slot_trunk_card_type[s] = num(0, 4);
    for (int r = 0; r < 32; ++r)
      db.g_slot_station_port[r][s] =
          num(0, 3) == 0 ? SLOT_PORT_UND : (num(0, 5) == 0 ? num(201, 208) : num(1, 128));
    for (int r = 0; r < 30; ++r)
      db.g_slot_trunk_port[r][s] = num(0, 3) == 0 ? SLOT_PORT_UND : num(1, 64);
    db.g_slot_t1e1_channels[s] = num(0, 30);
    db.g_slot_t1e1_clock[s] = num(0, 1);
    db.g_slot_t1e1_line_build_out[s] = num(0, 7);
    db.g_slot_t1e1_esf_crc4[s] = num(0, 1);
    db.g_slot_t1e1_b8zs_hdb3[s] = num(0, 1);
    db.g_slot_t1e1_loopback[s] = num(0, 5);
  }
}

// Fresh tables, flags and link for one test; the database lives on the heap.
struct ProgramFixture {
  explicit ProgramFixture(int model = MODEL_QX2000) { session->g_system_model = model; }
  std::unique_ptr<qx::core::SystemDatabase> db = std::make_unique<qx::core::SystemDatabase>();
  std::unique_ptr<qx::core::ChangeFlags> changes = std::make_unique<qx::core::ChangeFlags>();
  std::unique_ptr<qx::core::CommState> comm = std::make_unique<qx::core::CommState>();
  std::unique_ptr<qx::core::SessionFlags> session = std::make_unique<qx::core::SessionFlags>();
  FakeProgramLink link;
  ProgramSession s{*db, *changes, *comm, *session, link};
};

}  // namespace qx::programs::test

namespace qx::programs::test {

// The tail of a sent frame: the index bytes past the head, then the items.
inline Bytes tailOf(const WriteCall& call, std::size_t frame = 0) {
  return splitFrame(call, call.frames.at(frame), 0x03).tail;
}
inline Bytes headOf(const WriteCall& call, std::size_t frame = 0) {
  return splitFrame(call, call.frames.at(frame), 0x03).head;
}

}  // namespace qx::programs::test
