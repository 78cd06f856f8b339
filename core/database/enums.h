#pragma once
// Enumerations and sizes shared by the database, the link, the codecs, the data file and the pages.
// Every enumeration is a plain int-valued enum: the tables store ints and the values travel on
// the wire and in the data file as they are. The given names live at global scope, as the
// tables do, so that code reads like the rules it follows.
#include <cstddef>
#include <cstdint>

// ---- Models and regions -------------------------------------------------------------------

inline constexpr int MODEL_QX1000 = 0;
inline constexpr int MODEL_QX2000 = 1;

// The region of the system (identity reply, File New, region preference).
inline constexpr int REGION_US = 0;
inline constexpr int REGION_LATIN_AMERICA = 1;

// ---- Sizes of the index spaces ------------------------------------------------------------

inline constexpr std::size_t STATION_PORT_COUNT = 208;  // 0..127 stations, 200..207 voice mail
inline constexpr std::size_t STATION_COUNT_QX2000 = 128;
inline constexpr std::size_t STATION_COUNT_QX1000 = 34;
inline constexpr std::size_t VOICE_MAIL_PORT_FIRST = 200;  // ports 201..208
inline constexpr std::size_t VOICE_MAIL_PORT_COUNT = 8;
inline constexpr std::size_t STATION_PORT_USED_COUNT = 216;
inline constexpr std::size_t TRUNK_COUNT = 64;
inline constexpr std::size_t TRUNK_COUNT_QX1000 = 6;
inline constexpr std::size_t TRUNK_PORT_USED_COUNT = 96;
inline constexpr std::size_t PORT_SPACE_SIZE = 999;  // 0502/0503 working arrays
inline constexpr int PORT_INDEX_TRUNK_BASE = 216;    // trunk t+1 = 216 + t in the port space
inline constexpr std::size_t COS_COUNT = 15;
inline constexpr std::size_t COS_OPTION_COUNT = 57;
inline constexpr std::size_t TOLL_LEVEL_COUNT = 7;
inline constexpr std::size_t TOLL_FAMILY_COUNT = 5;
inline constexpr std::size_t TOLL_CODE_SLOT_COUNT = 100;
inline constexpr std::size_t TOLL_ENTRY_NUMBER_COUNT = 600;
inline constexpr std::size_t DIAL_CODE_COUNT_ENTRIES = 38;
inline constexpr int DIAL_CODE_CAPACITY_UNITS = 600;
inline constexpr std::size_t TRUNK_GROUP_COUNT = 9;  // groups 90..98
inline constexpr int TRUNK_GROUP_FIRST = 90;
inline constexpr std::size_t TRUNK_GROUP_POSITIONS = 64;
inline constexpr std::size_t GROUP_COUNT = 8;  // ACD/UCD, ring, caller-ID groups, answer tables
inline constexpr std::size_t SLOT_COUNT = 8;
inline constexpr std::size_t STATION_SLOT_ROWS = 32;  // 16 primary then 16 secondary circuits
inline constexpr std::size_t TRUNK_SLOT_ROWS = 30;    // TRUNK_CARD_CIRCUITS
inline constexpr std::size_t TRUNK_CARD_CIRCUITS = 30;
inline constexpr std::size_t STATION_KEY_COUNT = 32;  // 24 used
inline constexpr std::size_t STATION_KEYS_USED = 24;
inline constexpr std::size_t DSS_CONSOLE_COUNT = 4;
inline constexpr std::size_t DSS_CONSOLE_KEY_COUNT = 110;
inline constexpr std::size_t SOFT_KEY_SLOTS = 32;
inline constexpr std::size_t SOFT_KEY_COUNT = 12;
inline constexpr std::size_t SPEED_DIAL_BLOCK_COUNT = 64;
inline constexpr std::size_t SPEED_DIAL_BLOCKS = 62;  // blocks read in program 1101
inline constexpr std::size_t SPEED_DIAL_BINS = 20;    // bins per block
inline constexpr int SPEED_DIAL_BLOCK_NONE = 63;
inline constexpr int SPEED_DIAL_EMPTY_BIN = 0xFF;
inline constexpr std::size_t SYSTEM_SPEED_DIAL_BINS = 1000;
inline constexpr std::size_t ACCOUNT_CODE_COUNT = 1000;  // QX1000 uses 500
inline constexpr std::size_t ACCOUNT_CODE_COUNT_QX1000 = 500;
inline constexpr std::size_t DID_ENTRY_COUNT = 100;
inline constexpr std::size_t CID_CODE_COUNT = 100;
inline constexpr std::size_t DISPLAY_MESSAGE_COUNT = 16;
inline constexpr std::size_t PBX_ACCESS_CODE_COUNT = 10;
inline constexpr std::size_t MAILBOX_COUNT = 16;  // master and routing mailbox columns
inline constexpr std::size_t VM_MASTER_MAILBOX_FIELDS = 34;
inline constexpr std::size_t VM_ROUTING_MAILBOX_FIELDS = 18;
inline constexpr std::size_t VM_ANSWER_SCHEDULE_FIELDS = 104;
inline constexpr std::size_t VM_DIAL_ACTION_ROWS = 39;
inline constexpr std::size_t VM_DIAL_ACTION_COLUMNS = 6;

// Routing option of a dial action table's key.
enum DialAction : int {
  DIAL_ACTION_UND = 0,
  DIAL_ACTION_STRF = 1,
  DIAL_ACTION_UTRF = 2,
  DIAL_ACTION_REC1 = 3,
  DIAL_ACTION_REC2 = 4,
  DIAL_ACTION_LOGON = 5,
  DIAL_ACTION_HNGUP = 6,
  DIAL_ACTION_GOTO = 7,
};
inline constexpr std::size_t VM_OPTIONS_FIELDS = 13;
inline constexpr std::size_t RING_TONE_COUNT = 10;
inline constexpr std::size_t RING_SET_COUNT = 3;
inline constexpr std::size_t RING_TYPE_COUNT = 6;
inline constexpr std::size_t STATION_RING_SET_ROWS = 15;
inline constexpr std::size_t PROGRAM_PLACEHOLDER_COUNT = 85;
inline constexpr std::size_t FILE_PROPERTY_COUNT = 9;
inline constexpr std::size_t RECENT_NUMBER_COUNT = 10;

// A number held as an integer that names no port or trunk.
inline constexpr int SLOT_PORT_UND = 65535;
inline constexpr int KEY_DATA_NONE = 0xFFFF;

// ---- Class of service options (rows of g_cos_option; row 44 holds no option) --------------

enum CosOption : int {
  COS_OFF_PREMISE_CALL_FWD = 0,
  COS_BARGE_IN = 1,
  COS_TRUNK_CAMP_ON_BUSY_STATION = 2,
  COS_INTERNAL_CALL_FWD = 3,
  COS_SYSTEM_SPEED_DIAL_ACCESS = 4,
  COS_EXTENDED_RING = 5,
  COS_PRIVACY = 6,
  COS_TRUNK_QUEUING_PRIORITY = 7,
  COS_FORCED_TRUNK_DISCONNECT = 8,
  COS_CAMP_ON_BUSY_STATION = 9,
  COS_INITIATE_ALL_CALL_PAGE = 10,
  COS_PAGE_ZONE_1 = 11,
  COS_PAGE_ZONE_2 = 12,
  COS_PAGE_ZONE_3 = 13,
  COS_PAGE_ZONE_4 = 14,
  COS_PAGE_ZONE_5 = 15,
  COS_PAGE_ZONE_6 = 16,
  COS_PAGE_ZONE_7 = 17,
  COS_SILENT_MONITOR = 18,
  COS_SLT_FLASH = 19,
  COS_ACD_SUPERVISOR = 20,
  COS_SINGLE_RING = 21,
  COS_VIEW_SYSTEM_ALARMS = 22,
  COS_AUTOMATIC_HOLD = 23,
  COS_ACTIVATE_NIGHT_MODE = 24,
  COS_DIRECT_TRUNK_ACCESS = 25,
  COS_REMOTE_CALL_FORWARDING = 26,
  COS_SOFT_KEYS = 27,
  COS_CONVERSATION_RECORD = 28,
  COS_CALLER_ID_DISPLAY = 29,
  COS_SECOND_CALL_CALLER_ID = 30,
  COS_THIRD_PARTY_CALLER_ID = 31,
  COS_CALLER_ID_DISPLAY_SEPARATOR = 32,
  COS_ACCOUNT_CODE_FORCED = 33,
  COS_ACCOUNT_CODE_VERIFY = 34,
  COS_ACCOUNT_CODE_FORCED_TOLL_ONLY = 35,
  COS_RING_TYPE_CONFIGURATION = 36,
  COS_STATION_RING_OVERRIDE = 37,
  COS_KEY_RING_OVERRIDE = 38,
  COS_SPECIAL_DIAL_TONE = 39,
  COS_HI_VOLT_MSG_WAITING_LAMP = 40,
  COS_FSK_MSG_WAITING_LAMP = 41,
  COS_ENHANCED_LND = 42,
  COS_DAY_WALKING_COS = 43,
  COS_UNUSED_44 = 44,
  COS_STATION_LOCKING = 45,
  COS_DND_OVERRIDE = 46,
  COS_NIGHT_WALKING_COS = 47,
  COS_LOOP_DISCONNECT = 48,
  COS_ALLOW_DID_CALLS = 49,
  COS_DID_CAMP_ON = 50,
  COS_UNSUPERVISED_CONFERENCE = 51,
  COS_OUTGOING_ANI_PRIVACY = 52,
  COS_CALLER_ID_ALERT_LAMP = 53,
  COS_ALLOW_NAME_PROGRAMMING = 54,
  COS_ALLOW_LANGUAGE_SETTING = 55,
  COS_CALL_SCREENING = 56,
};

// ---- Keys -------------------------------------------------------------------------------

// Programmable key functions; equal to the item index of the key-function combo box.
enum KeyFunction : int {
  KEY_UNDEFINED = 0,
  KEY_SWITCHED_LOOP = 1,
  KEY_FIXED_LOOP = 2,
  KEY_LINE = 3,
  KEY_PARK_ORBIT = 4,
  KEY_HOTLINE = 5,
  KEY_CALL_COVERAGE_IMMEDIATE = 6,
  KEY_CALL_COVERAGE_NO_RING = 7,
  KEY_CALL_COVERAGE_DELAY = 8,
  KEY_GROUP_PICKUP_IMMEDIATE = 9,
  KEY_GROUP_PICKUP_NO_RING = 10,
  KEY_GROUP_PICKUP_DELAY = 11,
  KEY_RESERVED_12 = 12,
  KEY_PAGE_ZONE = 13,
  KEY_SYSTEM_SPEED_DIAL = 14,
  KEY_PERSONAL_SPEED_DIAL = 15,
  KEY_CALL_TIMER = 16,
  KEY_VOICE_MAIL_RECORD = 17,
  KEY_NIGHT = 18,
  KEY_DATA = 19,
  KEY_SPLIT = 20,
  KEY_ICM_DIRECTORY = 21,
  KEY_ACD_LOG_ON = 22,
  KEY_REVERSE_VOICE_OVER = 23,
  KEY_MESSAGE_CENTER = 24,
  KEY_SAVE = 25,
  KEY_HEADSET = 26,
  KEY_CALL_FORWARD = 27,
  KEY_ACCOUNT_CODE = 28,
};

// Soft key values; 11..30 are the personal speed-dial bins 1..20.
enum SoftKeyFunction : int {
  SOFT_KEY_UNDEFINED = 0,
  SOFT_KEY_DIRECTORY = 1,
  SOFT_KEY_DIRECTORY_EXTENSION = 2,
  SOFT_KEY_DIRECTORY_PERSONAL = 3,
  SOFT_KEY_DIRECTORY_COMPANY = 4,
  SOFT_KEY_PROGRAM = 5,
  SOFT_KEY_V_MAIL = 6,
  SOFT_KEY_CALLS = 7,
  SOFT_KEY_PAGE = 8,
  SOFT_KEY_SP_DIAL_1_10 = 9,
  SOFT_KEY_SP_DIAL_11_20 = 10,
  SOFT_KEY_PERSONAL_SPEED_DIAL = 11,
  SOFT_KEY_LAST = 30,
};

// ---- Stations -----------------------------------------------------------------------------

enum StationType : int {
  STATION_TYPE_NONE = 0,
  STATION_TYPE_22_BTN_NON_DISPLAY = 1,
  STATION_TYPE_22_BTN_DISPLAY = 2,
  STATION_TYPE_34_BTN_DISPLAY = 3,
  STATION_TYPE_34_BTN_SUPER_DISPLAY = 4,
  STATION_TYPE_DOOR_BOX = 5,
  STATION_TYPE_ANALOG_SLT = 6,
  STATION_TYPE_DUAL_OPX_1ST_PORT = 7,
  STATION_TYPE_DUAL_OPX_2ND_PORT = 8,
  STATION_TYPE_CORDLESS = 9,
};

// Destinations held as decimal text: station port 0..207, or one of these ranges.
enum DestinationCode : int {
  DEST_STATION_PORT_FIRST = 0,
  DEST_STATION_PORT_LAST = 207,
  DEST_UCD_PILOT_FIRST = 312,        // ACD/UCD group 1..8 = 312..319
  DEST_RG_PILOT_FIRST = 328,         // ring group 1..8 = 328..335
  DEST_ROUTING_MAILBOX_FIRST = 344,  // routing mailbox 0..15 = 344..359
  DEST_NONE = 65535,                 // on the wire
};

enum GroupRingType : int {
  GROUP_RING_STANDARD = 0,
  GROUP_RING_TYPE_A = 1,
  GROUP_RING_TYPE_B = 2,
  GROUP_RING_TYPE_C = 3,
};

// Ring types of a ring set (columns of g_ring_set_tone / g_ring_set_cadence).
enum RingType : int {
  RING_TYPE_INTERCOM = 0,
  RING_TYPE_GROUP = 1,
  RING_TYPE_RECALL = 2,
  RING_TYPE_A = 3,
  RING_TYPE_B = 4,
  RING_TYPE_C = 5,
};

// ---- System options -----------------------------------------------------------------------

enum VoiceMailType : int {
  VOICE_MAIL_NONE = 0,
  VOICE_MAIL_EXTERNAL = 1,
  VOICE_MAIL_BUILT_IN = 2,
  VOICE_MAIL_CARD = 3,
};

// g_vm_type (program 8001).
enum VmType : int {
  VM_TYPE_NONE = 0,
  VM_TYPE_EXTERNAL = 1,
  VM_TYPE_BUILT_IN = 2,
  VM_TYPE_CARD = 3,
};

enum UnaMode : int {
  UNA_DISABLED = 0,
  UNA_ALWAYS = 1,
  UNA_NIGHT = 2,
  UNA_DELAY = 3,
};

enum DigitFunction : int {
  DIGIT_FUNCTION_OPERATOR = 0,
  DIGIT_FUNCTION_EXTENSION = 1,
  DIGIT_FUNCTION_TRUNK_GROUP = 2,
};

// ---- Trunks -------------------------------------------------------------------------------

enum TrunkType : int {
  TRUNK_TYPE_UNDEFINED = 0,
  TRUNK_TYPE_LOOP_START_DTMF = 1,
  TRUNK_TYPE_LOOP_START_PULSE = 2,
  TRUNK_TYPE_GROUND_START_DTMF = 3,
  TRUNK_TYPE_GROUND_START_PULSE = 4,
  TRUNK_TYPE_OPX_DTMF = 5,
  TRUNK_TYPE_OPX_PULSE = 6,
  TRUNK_TYPE_DID_WINK_START_DTMF = 7,
  TRUNK_TYPE_DID_WINK_START_PULSE = 8,
  TRUNK_TYPE_DID_IMMEDIATE_START_DTMF = 9,
  TRUNK_TYPE_DID_IMMEDIATE_START_PULSE = 10,
  TRUNK_TYPE_EM_WINK_START_DTMF = 11,
  TRUNK_TYPE_EM_WINK_START_PULSE = 12,
  TRUNK_TYPE_EM_IMMEDIATE_START_DTMF = 13,
  TRUNK_TYPE_EM_IMMEDIATE_START_PULSE = 14,
};

enum TrunkLineAccessMode : int {
  LINE_ACCESS_NONE = 0,
  LINE_ACCESS_INCOMING_ONLY = 1,
  LINE_ACCESS_OUTGOING_ONLY = 2,
  LINE_ACCESS_FULL = 3,
};

enum SpeedDialRouteType : int {
  SPEED_DIAL_LINE = 0,
  SPEED_DIAL_GROUP = 1,
  SPEED_DIAL_ICM = 2,
};

// ---- Toll restriction, caller ID, DID -----------------------------------------------------

enum TollRegion : int {
  TOLL_REGION_UNITED_STATES = 0,
  TOLL_REGION_LATIN_AMERICA = 1,
};

enum TollCodeFamily : int {
  TOLL_FAMILY_EQUAL_ACCESS = 0,         // 0602, 3 digits
  TOLL_FAMILY_NPA = 1,                  // 0603, 3 digits
  TOLL_FAMILY_SIX_DIGIT_ANALYSIS = 2,   // 0604, 6 digits
  TOLL_FAMILY_NXX = 3,                  // 0605, 3 digits
  TOLL_FAMILY_NON1_PLUS_SIX_DIGIT = 4,  // 0606, 6 digits
};

enum TollTableType : int {
  TOLL_TABLE_DENY = 0,
  TOLL_TABLE_ALLOW = 1,
};

enum ZeroPlusNDialing : int {
  ZERO_PLUS_N_DENY = 0,
  ZERO_PLUS_N_ALLOW = 1,
  ZERO_PLUS_N_TABLE_A = 2,
  ZERO_PLUS_N_TABLE_B = 3,
};

enum CidCallbackRoute : int {
  CID_CALLBACK_LINE = 0,
  CID_CALLBACK_GROUP = 1,
  CID_CALLBACK_NONE = 2,
};

enum CidExceptionType : int {
  CID_EXCEPTION_LOCAL = 0,
  CID_EXCEPTION_TOLL = 1,
};

enum MfcCategory : int {
  MFC_CATEGORY_NORMAL = 0,
  MFC_CATEGORY_WITHOUT_CHARGE = 1,
  MFC_CATEGORY_CALLED_PARTY_RELEASE = 2,
};

// ---- Slots and cards ----------------------------------------------------------------------

// Card codes as the telephone system reports and expects them.
enum CardType : int {
  CARD_NONE = 0,
  CARD_16_DSTU = 17,
  CARD_4_ASTU = 34,
  CARD_8_ASTU = 35,
  CARD_16_ASTU = 36,
  CARD_4_ATRU = 48,
  CARD_8_ATRU = 49,
  CARD_T1 = 144,
  CARD_E1 = 148,
  CARD_VANDRELUX_4_PORT = 178,
  CARD_VANDRELUX_8_PORT = 180,
};

// Item index of the slot pages' station card list.
enum StationCardChoice : int {
  STATION_CARD_UNASSIGNED = 0,
  STATION_CARD_16_DSTU = 1,
  STATION_CARD_4_ASTU = 2,
  STATION_CARD_8_ASTU = 3,
  STATION_CARD_16_ASTU = 4,
  STATION_CARD_VANDRELUX_4_PORT = 5,
  STATION_CARD_VANDRELUX_8_PORT = 6,
};

// Item index of the slot pages' trunk card list.
enum TrunkCardChoice : int {
  TRUNK_CARD_UNASSIGNED = 0,
  TRUNK_CARD_4_ATRU = 1,
  TRUNK_CARD_8_ATRU = 2,
  TRUNK_CARD_T1 = 3,
  TRUNK_CARD_E1 = 4,
};

enum SlotStatus : int {
  SLOT_STATUS_INSTALLED = 0,
  SLOT_STATUS_NOT_INSTALLED = 255,
};

// T1/E1 settings of program 9904 (list indexes of the slot pages).
enum T1E1Clock : int {
  T1E1_CLOCK_MASTER = 0,
  T1E1_CLOCK_SLAVE = 1,
};

enum T1E1Loopback : int {
  T1E1_LOOPBACK_NONE = 0,
  T1E1_LOOPBACK_METALLIC = 1,
  T1E1_LOOPBACK_DIGITAL = 2,
  T1E1_LOOPBACK_REMOTE = 3,
  T1E1_LOOPBACK_PCM = 4,
  T1E1_LOOPBACK_PAYLOAD = 5,
};

enum T1E1LineBuildOut : int {
  T1E1_LBO_0_133_FT = 0,
  T1E1_LBO_133_266_FT = 1,
  T1E1_LBO_266_399_FT = 2,
  T1E1_LBO_399_533_FT = 3,
  T1E1_LBO_533_655_FT = 4,
  T1E1_LBO_MINUS_7_5_DB = 5,
  T1E1_LBO_MINUS_15_DB = 6,
  T1E1_LBO_MINUS_22_5_DB = 7,
};

namespace qx::core {

// Card code of a slot-page choice, or -1 for an index outside the list.
constexpr int stationCardCode(int choice) {
  constexpr int codes[] = {CARD_NONE,    CARD_16_DSTU,          CARD_4_ASTU,          CARD_8_ASTU,
                           CARD_16_ASTU, CARD_VANDRELUX_4_PORT, CARD_VANDRELUX_8_PORT};
  return choice >= 0 && choice < 7 ? codes[choice] : -1;
}
constexpr int trunkCardCode(int choice) {
  constexpr int codes[] = {CARD_NONE, CARD_4_ATRU, CARD_8_ATRU, CARD_T1, CARD_E1};
  return choice >= 0 && choice < 5 ? codes[choice] : -1;
}
// Slot-page choice of a card code, or -1 for a code that is not of that kind.
constexpr int stationCardChoice(int code) {
  for (int i = 0; i < 7; ++i)
    if (stationCardCode(i) == code) return i;
  return -1;
}
constexpr int trunkCardChoice(int code) {
  for (int i = 0; i < 5; ++i)
    if (trunkCardCode(i) == code) return i;
  return -1;
}

}  // namespace qx::core
