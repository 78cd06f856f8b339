// Factory values of the station programs (1703 to 1808), ring tones and ring sets, slots,
// passwords and voice mail, in that order.
#include "core/database/dial_action_geometry.h"
#include "core/database/factory_defaults_detail.h"

namespace qx::core::detail {
namespace {

constexpr std::size_t kStations = STATION_COUNT_QX2000;  // ports with keys and mailboxes

void writeStationKeys(SystemDatabase& db) {
  for (std::size_t s = 0; s < kStations; ++s) {
    StationKeyRecord& k = db.g_station_dss_key[s];
    for (std::size_t key = 0; key < STATION_KEYS_USED; ++key) {
      k.function[key] = KEY_DATA_NONE;  // the DSS key's extension: undefined
      k.data[key] = 0;
      k.label[key] = "Undefined";
    }
  }
  writeDssConsoleDefaults(db, "Hotline ");
}

void writeStationSetup(SystemDatabase& db) {
  for (std::size_t s = 0; s < kStations; ++s) db.g_station_name[s].clear();
  for (std::size_t v = 0; v < VOICE_MAIL_PORT_COUNT; ++v)
    db.g_station_name[VOICE_MAIL_PORT_FIRST + v] = "Voice Mail " + num(static_cast<int>(v) + 1);

  for (std::size_t s = 0; s < STATION_PORT_COUNT; ++s) {
    const bool first = s == 0;
    db.g_station_type[s] = first ? STATION_TYPE_22_BTN_DISPLAY : STATION_TYPE_22_BTN_NON_DISPLAY;
    db.g_station_cos[s] = first ? 0 : 1;
    db.g_station_access_level[s] = first ? 5 : 3;
    db.g_station_dss_type[s] = 0;
    db.g_station_dss_block_number[s] = 1;
    db.g_station_toll_level_day[s] = 0;
    db.g_station_toll_level_night[s] = 0;
    db.g_station_setup_item3[s] = 1;
    db.g_station_setup_item11[s] = 1;
    db.g_station_setup_item12[s] = 1;
    db.g_station_setup_item13[s] = 1;
    db.g_station_setup_item16[s] = 0;
    db.g_station_setup_item17[s] = 0;
    db.g_station_setup_item19[s] = 0;
    db.g_station_did_intercept[s] = 0;
    db.g_station_overflow_destination[s] = "UND";
    db.g_station_port_ext_radio[s] = 0;
    db.g_station_second_channel[s] = 0;
    db.g_station_dci_type[s] = 0;
    db.g_station_door_box_chime[s] = 0;
    db.g_station_relay_owner[s] = 0;
    db.g_station_setup_hidden_value[s] = 300;

    db.g_station_auto_handsfree[s] = 1;
    db.g_station_background_music[s] = 1;
    db.g_station_dnd[s] = 1;
    db.g_station_handsfree_reply_icm[s] = 1;
    db.g_station_key_access_outbound[s] = 1;
    db.g_station_retain_trunk_volume[s] = 1;
    db.g_station_busy_lamp_field[s] = 0;
    db.g_station_line_dial_up[s] = 0;
    db.g_station_answering_machine[s] = 0;
    db.g_station_page_zone[s] = 0;
    db.g_station_pickup_group[s] = 0;
    db.g_station_dial9_group[s] = 0;
    db.g_station_privacy_release_group[s] = 0;
    db.g_station_ring_group[s] = 0;
    db.g_station_offhook_signal_co[s] = 2;
    db.g_station_offhook_signal_hotline[s] = 1;
    db.g_station_offhook_signal_icm[s] = 1;
    db.g_station_operator[s] = "0";
    db.g_station_ring_down_type[s] = 0;
    db.g_station_ring_down_destination[s] = "UND";
    db.g_station_ani_id[s].clear();
    // Stations 1 to 57 get blocks 6 to 62; the rest none.
    db.g_station_speed_dial_block[s] = s <= 56 ? static_cast<int>(s) + 6 : 0;
  }
}

void writeStationTrunkTables(SystemDatabase& db) {
  fillAll(db.g_station_trunk_line_access, LINE_ACCESS_FULL);
  fillAll(db.g_station_trunk_group_access, 1);
  fillAll(db.g_station_trunk_ring_assign, 0);
  for (std::size_t t = 0; t < 12; ++t)
    for (std::size_t s = 0; s < 16; ++s) db.g_station_trunk_ring_assign[t][s] = 1;
}

void writeStationOptions2(SystemDatabase& db, int model) {
  for (std::size_t s = 0; s < STATION_PORT_COUNT; ++s) {
    const bool vmPort = s >= VOICE_MAIL_PORT_FIRST;
    db.g_station_language[s] = 0;
    db.g_station_voice_announce_icm[s] = 1;
    db.g_station_page_via_speaker[s] = 1;
    db.g_station_ringing_line_preference[s] = 1;
    db.g_station_headset_voice_announce_icm[s] = 1;
    db.g_station_headset[s] = 0;
    db.g_station_hunt_destin_master[s].clear();
    db.g_station_intercom_text[s].clear();
    db.g_station_pin_code[s].clear();
    db.g_station_hunt_type[s] = vmPort ? 5 : 0;
    db.g_station_hunt_destination[s] = vmPort ? num(DEST_UCD_PILOT_FIRST) : "UND";
    db.g_station_prime_line_key[s] = 17;
    db.g_station_prime_line_type[s] = 0;
    db.g_station_options_hidden_value[s] = s <= 24 ? 10 : 0;
    db.g_station_cid_log_type[s] = model == MODEL_QX2000 ? 1 : 2;
    db.g_station_cid_log_records[s] = model == MODEL_QX2000 ? 10 : 1;
  }
}

void writeSoftKeys(SystemDatabase& db) {
  static constexpr int kKeys[SOFT_KEY_COUNT] = {
      SOFT_KEY_DIRECTORY, SOFT_KEY_PROGRAM,      SOFT_KEY_V_MAIL,        SOFT_KEY_CALLS,
      SOFT_KEY_PAGE,      SOFT_KEY_UNDEFINED,    SOFT_KEY_UNDEFINED,     SOFT_KEY_UNDEFINED,
      SOFT_KEY_UNDEFINED, SOFT_KEY_SP_DIAL_1_10, SOFT_KEY_SP_DIAL_11_20, SOFT_KEY_UNDEFINED};
  for (std::size_t s = 0; s < kStations; ++s)
    for (std::size_t k = 0; k < SOFT_KEY_COUNT; ++k) db.g_station_soft_key[s][k] = kKeys[k];
}

void writeMailboxes(SystemDatabase& db) {
  for (std::size_t s = 0; s < kStations; ++s) {
    db.g_mailbox_type[s] = s < 16 ? 1 : 0;
    db.g_mailbox_max_messages[s] = s == 0 ? 99 : 20;
    db.g_mailbox_sys_admin[s] = s == 0 ? 1 : 0;
    db.g_mailbox_record_beep[s] = 1;
    db.g_mailbox_update_mw_lamp[s] = 1;
    db.g_mailbox_playback_order[s] = 1;
    db.g_mailbox_next_call_rte_dial_option[s] = 0;
    db.g_mailbox_aa_dnd[s] = 0;
    db.g_mailbox_auto_save_erase[s] = 0;
    db.g_mailbox_auto_time_stamp[s] = 0;
    db.g_mailbox_force_unscreened_transfer[s] = 0;
    db.g_mailbox_subscriber_type[s] = 0;
    db.g_mailbox_retention_days[s] = 0;
    db.g_mailbox_directory[s] = 0;
    db.g_mailbox_extension_text[s].clear();
    db.g_mailbox_next_call_rte_mbox[s] = num(DEST_ROUTING_MAILBOX_FIRST);
    db.g_mailbox_next_call_rte_mbox_bulk[s] = base4Text(static_cast<int>(s));
  }
}

void writeRingSetsTonesSlotsPasswords(SystemDatabase& db, const FactoryPasswords& passwords) {
  static constexpr int kStationRingSet[STATION_RING_SET_ROWS] = {2, 2, 2, 2, 2, 6, 2, 5,
                                                                 2, 4, 2, 9, 3, 3, 3};
  for (std::size_t r = 0; r < STATION_RING_SET_ROWS; ++r)
    fillAll(db.g_station_ring_set[r], kStationRingSet[r]);

  fillAll(db.g_slot_station_card_type, 0);
  fillAll(db.g_slot_station_port, SLOT_PORT_UND);
  fillAll(db.g_slot_trunk_card_type, 0);
  fillAll(db.g_slot_trunk_port, SLOT_PORT_UND);
  fillAll(db.g_slot_t1e1_channels, 0);
  fillAll(db.g_slot_t1e1_clock, 2);  // no item of the list: the page shows nothing chosen
  fillAll(db.g_slot_t1e1_loopback, T1E1_LOOPBACK_NONE);
  fillAll(db.g_slot_t1e1_line_build_out, T1E1_LBO_0_133_FT);
  fillAll(db.g_slot_t1e1_esf_crc4, 1);
  fillAll(db.g_slot_t1e1_b8zs_hdb3, 1);

  db.g_level3_password = passwords.level3;
  db.g_level2_password = passwords.level2;
  db.g_level1_password = passwords.level1;

  writeFactoryRingTones(db);
  db.g_ring_set_tone = {{{2, 2, 2, 2, 2, 2}, {7, 8, 7, 7, 8, 9}, {4, 5, 4, 4, 5, 6}}};
  db.g_ring_set_cadence = {{{2, 2, 6, 5, 4, 9}, {2, 2, 6, 5, 5, 5}, {2, 2, 6, 5, 5, 5}}};
}

void writeVoiceMailSetup(SystemDatabase& db) {
  db.g_vm_master_extension = "UND";
  db.g_vm_type = VM_TYPE_NONE;
  auto& p = db.g_vm_port_options;
  p.name = "Voice Mail #";
  p.reserved = 2;
  p.toll_level_day = 0;
  p.toll_level_night = 0;
  p.cos = 1;
  p.dial9_group = 0;
  p.retain_trunk_volume = 1;
  p.operator_extension = "0";
  fillAll(p.trunk_group_access, 1);
  fillAll(db.g_vm_trunk_line_access, LINE_ACCESS_FULL);
  db.g_vm_options = {.pager_retry_until_ack = 0,
                     .busy_notify_interval = 15,
                     .notify_interval = 20,
                     .rna_notify_interval = 30,
                     .rna_notify_rings = 5,
                     .notify_attempts = 5,
                     .subscriber_message_length = 120,
                     .non_subscriber_message_length = 120,
                     .backup_advance_time = 5,
                     .fax_transfer_extension = "UND",
                     .pager_callback_number = "X*M#",
                     .pager_callback_dial_delay = 9,
                     .pager_notify_interval = 15};
}

void writeMasterMailboxes(SystemDatabase& db) {
  static constexpr int kValue[VM_MASTER_MAILBOX_FIELDS] = {0, 1, 0, 1,  1,  0, 0, 0,  0, 0, 3, 1,
                                                           0, 0, 0, 20, 0,  0, 1, 15, 5, 0, 0, 0,
                                                           0, 0, 0, 0,  15, 5, 0, 1,  0, 0};
  auto& mm = db.g_vm_master_mailbox;
  for (std::size_t f = 0; f < VM_MASTER_MAILBOX_FIELDS; ++f) {
    for (std::size_t c = 0; c < MAILBOX_COUNT; ++c) {
      if (vmMasterMailboxFieldIsText(f)) {
        mm.text[f][c] = "";
      } else {
        mm.value[f][c] = kValue[f];
      }
    }
  }
  for (std::size_t c = 0; c < MAILBOX_COUNT; ++c) {
    mm.text[13][c] =
        c < GROUP_COUNT ? db.g_acd_master_ext[c] : db.g_ring_group_master_ext[c - GROUP_COUNT];
    mm.text[16][c] = num(DEST_ROUTING_MAILBOX_FIRST);
    mm.text[17][c] = "600";
    mm.text[21][c] = "600";
    mm.text[22][c] = "UND";
    mm.text[24][c] = "600";
    mm.text[27][c] = "UND";
  }
}

void writeRoutingMailboxes(SystemDatabase& db) {
  static constexpr int kValue[VM_ROUTING_MAILBOX_FIELDS] = {0, 1, 0, 0,  0, 1, 15, 5, 0,
                                                            0, 0, 0, 15, 5, 0, 0,  0, 0};
  auto& rm = db.g_vm_routing_mailbox;
  for (std::size_t c = 0; c < MAILBOX_COUNT; ++c) {
    for (std::size_t f = 0; f < VM_ROUTING_MAILBOX_FIELDS; ++f)
      if (!vmRoutingMailboxFieldIsText(f)) rm.value[f][c] = kValue[f];
    rm.value[3][c] = c < 8 ? 1 : 2;
    rm.text[4][c] = num(static_cast<int>(c));
    rm.text[8][c] = "UND";
    rm.text[11][c] = "UND";
  }
}

void writeAnswerSchedules(SystemDatabase& db) {
  auto& as = db.g_vm_answer_schedule;
  for (std::size_t c = 0; c < MAILBOX_COUNT; ++c) {
    const bool firstTable = c == 0;  // answer table 1, element 0
    for (std::size_t f = 0; f < VM_ANSWER_SCHEDULE_FIELDS; ++f) {
      if (vmAnswerScheduleFieldIsText(f)) {
        as.text[f][c] = firstTable ? num(DEST_ROUTING_MAILBOX_FIRST) : "UND";
      } else {
        as.value[f][c] = 0;
      }
    }
    if (firstTable) {
      as.text[VM_ANSWER_OVERRIDE_MAILBOX][c] = "UND";
      const std::size_t e = 0;  // entry 1
      as.value[kVmAnswerTypeField[e]][c] = 2;
      as.value[kVmAnswerStartDayField[e]][c] = 1;
      as.value[kVmAnswerEndDayField[e]][c] = 5;
      as.value[kVmAnswerStartHourField[e]][c] = 8;
      as.value[kVmAnswerStartMinuteField[e]][c] = 30;
      as.value[kVmAnswerEndHourField[e]][c] = 17;
      as.value[kVmAnswerEndMinuteField[e]][c] = 0;
    } else {
      for (std::size_t e = 0; e < VM_ANSWER_ENTRIES; ++e) {
        as.value[kVmAnswerFirstDateField[e]][c] = 1;
        as.value[kVmAnswerSecondDateField[e]][c] = 1;
      }
    }
  }
}

// Table 1 answers keys 3 and 4 with a transfer to the dialled extension, 0 and the time-out with
// one to the operator, * with a message and # with the log-on.
void writeDialActions(SystemDatabase& db) {
  auto& da = db.g_vm_dial_action;
  fillAll(da.action, 0);
  fillAll(da.number, std::string());
  const int table = 1;
  const auto col = static_cast<std::size_t>(dialActionColumn(table));
  auto set = [&](int key, int action, const char* number) {
    const auto row = static_cast<std::size_t>(dialActionRow(dialActionSlot(table), key));
    da.action[row][col] = action;
    da.number[row][col] = number;
  };
  set(2, DIAL_ACTION_UTRF, "XXX");  // key 3
  set(3, DIAL_ACTION_UTRF, "XXX");  // key 4
  set(DA_KEY_0, DIAL_ACTION_UTRF, "300");
  set(DA_KEY_TIMEOUT, DIAL_ACTION_UTRF, "300");
  set(DA_KEY_STAR, DIAL_ACTION_REC1, "IXXX");
  set(DA_KEY_POUND, DIAL_ACTION_LOGON, "IXXX");
}

}  // namespace

void writeDssConsoleDefaults(SystemDatabase& db, const char* hotlineLabel) {
  for (DssConsoleRecord& con : db.g_dss_console) {
    for (int k = 0; k < 96; ++k) {
      con.function[static_cast<std::size_t>(k)] = KEY_HOTLINE;
      con.data[static_cast<std::size_t>(k)] = k;
      con.label[static_cast<std::size_t>(k)] = hotlineLabel + num(k);
    }
    static constexpr int kPageZone[4] = {1, 2, 3, 0};  // keys 97 to 100
    for (std::size_t k = 0; k < 4; ++k) {
      con.function[96 + k] = KEY_PAGE_ZONE;
      con.data[96 + k] = kPageZone[k];
      con.label[96 + k] = "Page " + num(kPageZone[k]);
    }
    for (int k = 0; k < 9; ++k) {  // keys 101 to 109
      const std::size_t i = 100 + static_cast<std::size_t>(k);
      con.function[i] = KEY_PARK_ORBIT;
      con.data[i] = k;
      con.label[i] = "Park " + num(k);
    }
    con.function[109] = KEY_NIGHT;
    con.data[109] = KEY_DATA_NONE;
    con.label[109] = "Night ";
  }
}

void writeStationProgramDefaults(SystemDatabase& db, int model, const FactoryPasswords& passwords) {
  writeStationKeys(db);
  writeStationSetup(db);
  writeStationTrunkTables(db);
  writeStationOptions2(db, model);
  writeSoftKeys(db);
  writeMailboxes(db);
  writeRingSetsTonesSlotsPasswords(db, passwords);
  writeVoiceMailSetup(db);
  writeMasterMailboxes(db);
  writeRoutingMailboxes(db);
  writeAnswerSchedules(db);
  writeDialActions(db);
}

}  // namespace qx::core::detail
