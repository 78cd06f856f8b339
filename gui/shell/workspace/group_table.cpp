/*
 * Holds the fixed tables that tie each group to its buttons and title, and answers look-ups over
 * the sheets of the page catalog. A button id or a waiting group is turned into a place in the
 * work area. From a place and a model findSheet() picks the sheet, and sheetPages() then narrows
 * its pages to one model and region. Sheets that share a family name share one remembered page, so
 * familyKeys() gathers the flag keys of all of them. Nothing here changes the catalog or the
 * workspace state.
 */
#include "gui/shell/workspace/group_table.h"

#include <algorithm>
#include <set>

#include "core/database/enums.h"
#include "gui/shell/main/command_ids.h"

namespace qx::gui {
const std::deque<SheetDef>& sheetTable() { return pageCatalog().sheets(); }

const std::vector<GroupDef>& groupTable() {
  // Row i must describe the group whose GroupId value is i, because groupDef() indexes the table
  // by that value and never compares the group field.
  static const std::vector<GroupDef> table = {
      {GROUP_SYSTEM,
       ID_GROUP_SYSTEM,
       "System",
       1025,
       {ID_SYSTEM_OPTIONS, ID_SYSTEM_COS, ID_SYSTEM_ACCOUNTS, ID_SYSTEM_GROUPS, ID_SYSTEM_TIMERS,
        ID_SYSTEM_CALLER_ID, ID_SYSTEM_DID}},
      {GROUP_PORTS, ID_GROUP_PORTS, "Ports", 1026, {}},
      {GROUP_STATIONS, ID_GROUP_STATIONS, "Stations", 1025, {}},
      {GROUP_TRUNKS, ID_GROUP_TRUNKS, "Trunks", 1025, {}},
      {GROUP_EXT_NUMBERING,
       ID_GROUP_EXT_NUMBERING,
       "Extension Numbering",
       1026,
       {ID_EXT_NUMBERING_SYSTEM, ID_EXT_NUMBERING_STATIONS, ID_EXT_NUMBERING_TRUNKS}},
      {GROUP_TOLL_RESTRICTION, ID_GROUP_TOLL_RESTRICTION, "Toll Restriction", 1027, {}},
      {GROUP_DSS_CONSOLE,
       ID_GROUP_DSS_CONSOLE,
       "DSS Console",
       1026,
       {ID_DSS_CONSOLE_1, ID_DSS_CONSOLE_2, ID_DSS_CONSOLE_3, ID_DSS_CONSOLE_4}},
      {GROUP_SPEED_DIAL, ID_GROUP_SYSTEM_SPEED_DIAL, "System Speed Dial", 1026, {}},
      {GROUP_VOICE_MAIL,
       ID_GROUP_VOICE_MAIL,
       "Voice Mail",
       1025,
       {ID_VOICE_MAIL_SYSTEM, ID_VOICE_MAIL_OPTIONS, ID_VOICE_MAIL_MASTER, ID_VOICE_MAIL_ROUTING,
        ID_VOICE_MAIL_ANSWER, ID_VOICE_MAIL_ACTION}},
  };
  return table;
}

// The value is used as an index without a test, so a GROUP_COUNT from groupOfButton() has to be
// sorted out before the call.
const GroupDef& groupDef(GroupId group) { return groupTable()[static_cast<std::size_t>(group)]; }

GroupId groupOfButton(int button) {
  for (const GroupDef& g : groupTable()) {
    if (g.button == button) return g.group;
  }
  return GROUP_COUNT;
}

GroupPlace placeOfWaitingGroup(qx::core::WaitingGroup waiting) {
  // By WaitingGroup.
  static constexpr GroupPlace kPlaces[qx::core::GROUP_WAITING_COUNT] = {
      {GROUP_SYSTEM, -1},                // System
      {GROUP_SYSTEM, SYSTEM_COS},        // COS
      {GROUP_SYSTEM, SYSTEM_DID},        // DID
      {GROUP_SYSTEM, SYSTEM_CALLER_ID},  // Caller ID
      {GROUP_SYSTEM, SYSTEM_ACCOUNTS},   // Accounts
      {GROUP_SYSTEM, SYSTEM_GROUPS},     // Groups
      {GROUP_SYSTEM, SYSTEM_TIMERS},     // Timers
      {GROUP_PORTS, -1},                 // Ports
      {GROUP_STATIONS, -1},              // Stations
      {GROUP_TRUNKS, -1},                // Trunks
      {GROUP_DSS_CONSOLE, -1},           // DSS Console
      {GROUP_EXT_NUMBERING, -1},         // Extension Numbering
      {GROUP_SPEED_DIAL, -1},            // System Speed Dial
      {GROUP_TOLL_RESTRICTION, -1},      // Toll Restriction
      {GROUP_VOICE_MAIL, -1},            // Voice Mail
  };
  // The sign is tested first: cast to size_t, a negative value would become a huge index.
  if (waiting < 0 || static_cast<std::size_t>(waiting) >= qx::core::GROUP_WAITING_COUNT)
    return {GROUP_COUNT, -1};
  return kPlaces[static_cast<std::size_t>(waiting)];
}

// A QX1000 entry takes every model but MODEL_QX2000, so a model number not known here still gets
// pages. For one model exactly one of the two named selectors matches.
bool modelMatches(ModelSel sel, int model) {
  switch (sel) {
    case ModelSel::QX1000:
      return model != MODEL_QX2000;
    case ModelSel::QX2000:
      return model == MODEL_QX2000;
    default:
      return true;
  }
}

bool regionMatches(RegionSel sel, bool latinAmerica) {
  switch (sel) {
    case RegionSel::UnitedStates:
      return !latinAmerica;
    case RegionSel::LatinAmerica:
      return latinAmerica;
    default:
      return true;
  }
}

// The first match in catalog order wins. The pointer leads into the catalog's own table, not to a
// copy.
const SheetDef* findSheet(GroupId group, int subgroup, int model) {
  for (const SheetDef& s : sheetTable()) {
    if (s.group == group && s.subgroup == subgroup && modelMatches(s.model, model)) return &s;
  }
  return nullptr;
}

std::vector<const PagePlacement*> sheetPages(const SheetDef& sheet, int model, bool latinAmerica) {
  std::vector<const PagePlacement*> out;
  for (const PagePlacement& p : sheet.pages) {
    if (modelMatches(p.model, model) && regionMatches(p.region, latinAmerica)) out.push_back(&p);
  }
  return out;
}

// A key that several sheets of the family place is listed once, at its first occurrence. A sheet
// without a family stands alone: an empty name must not join it to the other sheets without one.
std::vector<std::string> familyKeys(const SheetDef& sheet) {
  std::vector<std::string> keys;
  auto add = [&keys](const SheetDef& s) {
    for (const PagePlacement& p : s.pages) {
      if (std::find(keys.begin(), keys.end(), p.key()) == keys.end()) keys.push_back(p.key());
    }
  };
  if (sheet.family.empty()) {
    add(sheet);
    return keys;
  }
  for (const SheetDef& s : sheetTable()) {
    if (s.family == sheet.family) add(s);
  }
  return keys;
}

std::vector<std::string> initialActivePageKeys() {
  std::vector<std::string> keys;
  std::set<std::string> families;
  for (const SheetDef& s : sheetTable()) {
    // insert() reports false when the family is already there, so only the first sheet of a family
    // in table order gives a key. The front() below needs every such sheet to have a page.
    if (!s.family.empty() && !families.insert(s.family).second) continue;
    keys.push_back(s.pages.front().key());
  }
  return keys;
}

}  // namespace qx::gui
