// Groups 11XX to 14XX: system speed dial (1101), verified account codes (1201), caller ID (1301
// to 1305) and DID (1401, 1402).
#include "core/datafile/dial_code_capacity.h"
#include "core/datafile/layout_checks.h"
#include "core/datafile/layout_engine.h"
#include "core/datafile/layout_fields.h"
#include "core/datafile/speed_dial_file_form.h"

namespace qx::datafile {
namespace {

using namespace fields;

constexpr Field kSpeedDialSection[] = {section(placeholder::g11XX), section(placeholder::p1101)};
// One repetition is one bin r: type, name, number, line. The bin's status is not among them; the
// statuses of all bins follow together at the head of kAfterBins.
constexpr Field kSystemBin[] = {
    number(QX_INT(QX_AT_R(d.t.g_system_speed_dial_type)), "speed dial type", entry::p1101),
    of(text(QX_TEXT(QX_AT_R(d.t.g_system_speed_dial_name)), "speed dial name", entry::p1101, 50),
       QX_ITEM(item::systemBin(d, r))),
    of(text(QX_TEXT(QX_AT_R(d.t.g_system_speed_dial_number)), "speed dial number", entry::p1101,
            50),
       QX_ITEM(item::systemBin(d, r))),
    number(QX_INT(QX_AT_R(d.t.g_system_speed_dial_line)), "speed dial line", entry::p1101),
};

constexpr int kCodes = static_cast<int>(CID_CODE_COUNT);

// Single-run lines from the bin statuses to the HNPA codes. The section lines of 1302 to 1305 are
// counted on from placeholder::p1301, so + 1 goes with entry p1302 and + 4 with p1305; those
// placeholders have to stay consecutive.
constexpr Field kAfterBins[] = {
    number(QX_INT(QX_AT(d.t.g_system_speed_dial_status)), "speed dial status", entry::p1101,
           static_cast<int>(SYSTEM_SPEED_DIAL_BINS)),
    section(placeholder::g12XX),
    section(placeholder::p1201),
    of(text(QX_TEXT(QX_AT(d.t.g_verified_account_code)), "verified account code", entry::p1201, 50,
            static_cast<int>(ACCOUNT_CODE_COUNT)),
       QX_ITEM(item::entry(i))),
    section(placeholder::g13XX),
    section(placeholder::p1301),
    longNumber(QX_INT(QX_AT(d.t.g_cid_group_size)), "caller ID group size", entry::p1301,
               static_cast<int>(GROUP_COUNT)),
    section(placeholder::p1301 + 1),
    longNumber(QX_INT(d.t.g_cid_callback_number), "caller ID callback line", entry::p1302),
    longNumber(QX_INT(d.t.g_cid_callback_route), "caller ID callback route", entry::p1302, 1,
               &checks::kCallbackRoute),
    longNumber(QX_INT(d.t.g_cid_ten_digit_local), "ten digit local option", entry::p1302),
    section(placeholder::p1301 + 2),
    of(text(QX_TEXT(QX_AT(d.t.g_cid_hnpa_code.code)), "HNPA code", entry::p1303, 50, kCodes),
       QX_ITEM(item::entry(i))),
};

// The codes run over i, but table_type is one value for the whole table and follows the last code.
constexpr Field kHnpaExceptions[] = {
    section(placeholder::p1301 + 3),
    of(text(QX_TEXT(QX_AT(d.t.g_cid_hnpa_exception.code)), "HNPA exception code", entry::p1304, 50,
            kCodes),
       QX_ITEM(item::entry(i))),
    longNumber(QX_INT(d.t.g_cid_hnpa_exception.table_type), "HNPA exception type", entry::p1304),
};

constexpr Field kFnpaExceptions[] = {
    section(placeholder::p1301 + 4),
    of(text(QX_TEXT(QX_AT(d.t.g_cid_fnpa_exception.code)), "FNPA exception code", entry::p1305, 50,
            kCodes),
       QX_ITEM(item::entry(i))),
};

constexpr Field kDidSection[] = {
    section(placeholder::g14XX),
    section(placeholder::p1401),
    number(QX_INT(d.t.g_did_digit_count_index), "DID digit count", entry::p1401),
    section(placeholder::p1402),
};

// Three texts for each DID entry r. The item is numbered r + 1, so repetition 0 is named as DID
// entry 1.
constexpr Field kDidEntry[] = {
    of(text(QX_TEXT(QX_AT_R(d.t.g_did_input)), "DID input digits", entry::p1402, 50),
       QX_ITEM(item::numbered("DID entry", r + 1))),
    of(text(QX_TEXT(QX_AT_R(d.t.g_did_output_day)), "DID day output", entry::p1402, 50),
       QX_ITEM(item::numbered("DID entry", r + 1))),
    of(text(QX_TEXT(QX_AT_R(d.t.g_did_output_night)), "DID night output", entry::p1402, 50),
       QX_ITEM(item::numbered("DID entry", r + 1))),
};

constexpr Block kSpeedDialSectionBlock{1, kSpeedDialSection};
constexpr Block kSystemBinBlock{static_cast<int>(SYSTEM_SPEED_DIAL_BINS), kSystemBin};
constexpr Block kAfterBinsBlock{1, kAfterBins};
constexpr Block kHnpaExceptionsBlock{1, kHnpaExceptions};
constexpr Block kFnpaExceptionsBlock{1, kFnpaExceptions};
constexpr Block kDidSectionBlock{1, kDidSection};
constexpr Block kDidEntryBlock{static_cast<int>(DID_ENTRY_COUNT), kDidEntry};

// Once the statuses are in: a long number read split goes back whole into its first bin.
bool joinLongNumbers(Db& d, ReadContext& ctx) {
  // Skipped when 1101 is not taken in this read, so the speed dial numbers already in the database
  // are left as they are.
  if (ctx.takes(entry::p1101)) joinSystemSpeedDialNumbers(d.t);
  return true;
}

// Works on the tables as they stand and ignores the read context, so the counts are renewed
// whether or not the codes were taken.
bool recountCallerId(Db& d, ReadContext&) {
  recountCallerIdCodes(d.t);
  return true;
}

}  // namespace

void appendSpeedDialSteps(std::vector<Step>& steps) {
  steps.push_back(Step{&kSpeedDialSectionBlock});
  steps.push_back(Step{&kSystemBinBlock});
  // The recount hangs on this block because its last field brings in the HNPA codes. The two
  // exception blocks below bring in codes as well and each has the same recount.
  steps.push_back(Step{&kAfterBinsBlock, nullptr, recountCallerId});
  // A step without a block, there for its hook alone: the hook of the step before is already used
  // by the recount. It must stay behind kAfterBinsBlock, which reads the statuses. It still takes
  // up a place in the list of steps, and so in layoutPlan(), which is indexed by step.
  steps.push_back(Step{nullptr, nullptr, joinLongNumbers});
  steps.push_back(Step{&kHnpaExceptionsBlock, nullptr, recountCallerId});
  steps.push_back(Step{&kFnpaExceptionsBlock, nullptr, recountCallerId});
  steps.push_back(Step{&kDidSectionBlock});
  steps.push_back(Step{&kDidEntryBlock});
}

}  // namespace qx::datafile
