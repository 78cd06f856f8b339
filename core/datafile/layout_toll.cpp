// Groups 06XX and 08XX: toll restriction levels, the five dial-code tables, PBX access codes and
// the selectable display messages.
#include "core/datafile/dial_code_capacity.h"
#include "core/datafile/layout_checks.h"
#include "core/datafile/layout_engine.h"
#include "core/datafile/layout_fields.h"

namespace qx::datafile {
namespace {

using namespace fields;

constexpr int kLevels = static_cast<int>(TOLL_LEVEL_COUNT);
constexpr int kFamilies = static_cast<int>(TOLL_FAMILY_COUNT);

constexpr Field kLevelOptions[] = {
    section(placeholder::g06XX),
    section(placeholder::p0601),
    number(QX_INT(QX_AT(d.t.g_toll_level_option.active_dial_pad)), "toll level option",
           entry::p0601, kLevels),
    number(QX_INT(QX_AT(d.t.g_toll_level_option.international_dialing)), "toll level option",
           entry::p0601, kLevels),
    number(QX_INT(QX_AT(d.t.g_toll_level_option.n11_dialing)), "toll level option", entry::p0601,
           kLevels),
    number(QX_INT(QX_AT(d.t.g_toll_level_option.operator_assisted_calls)), "toll level option",
           entry::p0601, kLevels),
    number(QX_INT(QX_AT(d.t.g_toll_level_option.dial_101x)), "toll level option", entry::p0601,
           kLevels),
};

constexpr Field withCycle(Field f, std::uint8_t cycle) {
  f.entryCycle = cycle;
  return f;
}

// One toll level: the five table types, then the codes of the five tables slot by slot. Each
// family is a program of its own on import (0602 to 0606).
constexpr Field kLevel[] = {
    withCycle(
        number(
            QX_INT(d.t.g_toll_code_table[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)]
                       .table_type),
            "toll table type", entry::p0602, kFamilies),
        kFamilies),
    withCycle(of(text(QX_TEXT(d.t.g_toll_code_table[static_cast<std::size_t>(
                          i % kFamilies)][static_cast<std::size_t>(r)]
                                  .code[static_cast<std::size_t>(i / kFamilies)]),
                      "toll dial code", entry::p0602, 50,
                      kFamilies* static_cast<int>(TOLL_CODE_SLOT_COUNT)),
                 QX_ITEM(item::numbered("toll level", r + 1) + ", table 0" +
                         std::to_string(602 + i % kFamilies) + ", code " +
                         std::to_string(i / kFamilies + 1))),
              kFamilies),
};

constexpr Field kPbxCodes[] = {of(text(QX_TEXT(QX_AT(d.t.g_pbx_access_code)), "PBX access code",
                                       entry::p0610, 10, static_cast<int>(PBX_ACCESS_CODE_COUNT)),
                                  QX_ITEM(item::numbered("code", i)))};

constexpr Field kMessages[] = {
    section(placeholder::g08XX),
    section(placeholder::p0801),
    // Messages 1 to 16 in number order; the table keeps them in an order of its own.
    of(text(QX_TEXT(
                d.t.g_display_message[static_cast<std::size_t>(core::displayMessageIndex(i + 1))]),
            "display message", entry::p0801, 50, static_cast<int>(DISPLAY_MESSAGE_COUNT)),
       QX_ITEM(item::numbered("message", i + 1))),
};

constexpr Block kLevelOptionsBlock{1, kLevelOptions};
constexpr Block kLevelBlock{kLevels, kLevel};
constexpr Block kPbxCodesBlock{1, kPbxCodes};
constexpr Block kMessagesBlock{1, kMessages};

bool recountToll(Db& d, ReadContext&) {
  recountTollCodes(d.t);
  return true;
}

}  // namespace

void appendTollSteps(std::vector<Step>& steps) {
  steps.push_back(Step{&kLevelOptionsBlock});
  steps.push_back(Step{&kLevelBlock, nullptr, recountToll});
  steps.push_back(Step{&kPbxCodesBlock});
  steps.push_back(Step{&kMessagesBlock});
}

}  // namespace qx::datafile
