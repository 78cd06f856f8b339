// The rows of the ten class-of-service pages and the resource numbers of their boxes. Most
// cells follow the family numbering (cosFamilyId); the exceptions stand in the rows.
#include <initializer_list>
#include <utility>

#include "gui/pages/system/cos_grid_pages.h"

namespace qx::gui {
namespace {

using Ids = std::array<int, COS_COUNT>;

// The cells at one position of the family numbering, with (class, id) exceptions.
constexpr Ids family(int position, std::initializer_list<std::pair<int, int>> exceptions = {}) {
  Ids ids{};
  for (int k = 0; k < static_cast<int>(COS_COUNT); ++k)
    ids[static_cast<std::size_t>(k)] = cosFamilyId(k, position);
  for (const auto& [cls, id] : exceptions) ids[static_cast<std::size_t>(cls - 1)] = id;
  return ids;
}

constexpr Ids counting(int first) {
  Ids ids{};
  for (std::size_t k = 0; k < COS_COUNT; ++k) ids[k] = first + static_cast<int>(k);
  return ids;
}

constexpr bool kNoTab = false;

// Paging and Attendant share one template: All and None of rows 7 and 8 break the run.
constexpr int kFirstPagesAll[] = {2243, 2244, 2245, 2246, 2247, 2248, 2249, 2211};
constexpr int kFirstPagesNone[] = {2259, 2260, 2261, 2262, 2263, 2264, 2250, 2227};

std::vector<CosGridRowDef> firstPagesRows(
    std::initializer_list<std::pair<CosOption, const char*>> rows) {
  std::vector<CosGridRowDef> out;
  int r = 0;
  for (const auto& [option, caption] : rows) {
    out.push_back({option, caption, family(r), kFirstPagesAll[r], kFirstPagesNone[r]});
    ++r;
  }
  return out;
}

std::vector<CosGridPageDef> buildPages() {
  std::vector<CosGridPageDef> p;
  p.push_back({"ClassOfServicePart1PPageTry2", 767, "Attendant", "Attendant Features", 1, false,
               firstPagesRows({{COS_FORCED_TRUNK_DISCONNECT, "Forced Trunk Disconnect"},
                               {COS_BARGE_IN, "Barge In"},
                               {COS_CAMP_ON_BUSY_STATION, "Camp On Busy Station"},
                               {COS_SILENT_MONITOR, "Silent Monitor"},
                               {COS_VIEW_SYSTEM_ALARMS, "View System Alarms"},
                               {COS_ACTIVATE_NIGHT_MODE, "Activate Night Mode"},
                               {COS_DIRECT_TRUNK_ACCESS, "Direct Trunk Access"},
                               {COS_REMOTE_CALL_FORWARDING, "Remote Call Forwarding"}})});
  p.push_back({"ClassOfServicePart2aPPageTry1",
               766,
               "Stations",
               "Stations",
               2,
               false,
               {
                   {COS_SYSTEM_SPEED_DIAL_ACCESS, "System Spd Dial Access", family(0), 1877, 1878},
                   {COS_EXTENDED_RING, "Extended Ring", family(1), 1879, 1880},
                   {COS_PRIVACY, "Privacy", family(2), 1881, 1916},
                   {COS_ACD_SUPERVISOR, "ACD Supervisor", family(3), 1893, 1930},
                   {COS_SOFT_KEYS, "Soft Keys", family(4), 1882, 1932},
                   {COS_CONVERSATION_RECORD, "Conversation Record", family(5), 1884, 1894},
                   {COS_DND_OVERRIDE, "DND Override", counting(1336), 1898, 1895},
                   {COS_ALLOW_DID_CALLS, "Allow DID Calls", family(6), 1900, 1896},
                   {COS_DID_CAMP_ON, "DID Camp On", family(7), 1914, 1897},
                   {COS_ALLOW_NAME_PROGRAMMING, "Allow Name Programming",
                    Ids{1883, 1899, 1909, 1925, 1941, 1957, 1973, 1989, 2005, 2021, 2195, 2211,
                        2227, 2243, 2259},
                    1927, 1913},
                   {COS_ALLOW_LANGUAGE_SETTING, "Allow Language Setting",
                    Ids{1910, 1911, 1912, 1926, 1942, 1958, 1974, 1990, 2006, 2022, 2196, 2212,
                        2228, 2244, 2260},
                    1928, 1915},
                   {COS_CALL_SCREENING, "Call Screening",
                    Ids{1929, 1931, 1943, 1944, 1945, 1959, 1975, 1991, 2007, 2023, 2197, 2213,
                        2229, 2245, 2261},
                    1946, 1947},
               }});
  p.push_back({"ClassOfServicePart2bPPageTry1",
               772,
               "SLTs",
               "Single Line Tel.",
               3,
               false,
               {
                   {COS_SLT_FLASH, "Flash for Single Line Sets", family(8), 1931, 1947},
                   {COS_SINGLE_RING, "Single Ring", family(9), 1963, 1979},
                   {COS_SPECIAL_DIAL_TONE, "Special Dial Tone", family(10), 1995, 2011},
                   {COS_HI_VOLT_MSG_WAITING_LAMP, "Hi Volt Msg Waiting Lamp", family(11), 2027,
                    2201, true, true},
                   {COS_FSK_MSG_WAITING_LAMP, "FSK Msg Waiting Lamp", family(12), 2217, 2233},
                   {COS_LOOP_DISCONNECT, "Loop Disconnect", family(13), 2249, 2250, kNoTab},
               }});
  p.push_back(
      {"ClassOfServicePart3aPPageTry1",
       765,
       "Caller ID",
       "Caller ID",
       4,
       false,
       {
           {COS_CALLER_ID_DISPLAY, "Caller ID Display", family(0), 2245, 2261},
           {COS_SECOND_CALL_CALLER_ID, "2nd Call Caller ID", family(1), 2246, 2262},
           {COS_THIRD_PARTY_CALLER_ID, "3rd Party Caller ID", family(2), 2247, 2263},
           {COS_CALLER_ID_DISPLAY_SEPARATOR, "Caller ID Display Separator", family(3), 2248, 2264},
           {COS_OUTGOING_ANI_PRIVACY, "Outgoing ANI Privacy", family(9), 2249, 2250, kNoTab},
           // Classes 14 and 15 would take the ids of the first row's All and None boxes.
           {COS_CALLER_ID_ALERT_LAMP, "Caller ID Alert Lamp", family(10, {{14, 1880}, {15, 1896}}),
            1912, 1928, kNoTab},
       }});
  p.push_back({"ClassOfServicePart3bPPageTry1",
               770,
               "Distinctive Ring",
               "Distinctive Ring",
               5,
               true,
               {
                   {COS_RING_TYPE_CONFIGURATION, "Ring Type Configuration", family(4), 2265, 2266},
                   {COS_STATION_RING_OVERRIDE, "Station Ring Override", family(5), 2267, 2268},
                   {COS_KEY_RING_OVERRIDE, "Key Ring Override", family(6), 2269, 2270},
               }});
  p.push_back({"ClassOfServicePart3cPPageTry1",
               771,
               "Call Forwarding",
               "Call Forwarding",
               6,
               true,
               {
                   {COS_OFF_PREMISE_CALL_FWD, "Off-Premise Call Fwd", family(7), 2265, 2266},
                   {COS_INTERNAL_CALL_FWD, "Internal Call Fwd", family(8), 2267, 2268},
               }});
  p.push_back({"ClassOfServicePart4aPPageTry1",
               764,
               "Toll Restriction",
               "Toll Restriction",
               7,
               true,
               {
                   {COS_DAY_WALKING_COS, "Day Walking COS", family(7), 2265, 2266},
                   {COS_NIGHT_WALKING_COS, "Night Walking COS", family(8), 2267, 2268},
                   {COS_STATION_LOCKING, "Station Locking", family(9), 2269, 2270},
               }});
  p.push_back({"ClassOfServicePart4bPPageTry1",
               768,
               "Account Codes",
               "Account Codes",
               8,
               true,
               {
                   {COS_ACCOUNT_CODE_FORCED, "Forced", family(4), 2265, 2266},
                   {COS_ACCOUNT_CODE_VERIFY, "Verify", family(5), 2267, 2268},
                   {COS_ACCOUNT_CODE_FORCED_TOLL_ONLY, "Forced (Toll Only)", family(6), 2269, 2270},
               }});
  p.push_back({"ClassOfServicePart4cPPageTry1",
               769,
               "Trunks",
               "Trunks",
               9,
               false,
               {
                   {COS_TRUNK_CAMP_ON_BUSY_STATION, "Camp-On Busy Station", family(0), 2247, 2263},
                   {COS_TRUNK_QUEUING_PRIORITY, "Trunk Queuing Priority", family(1), 2248, 2264},
                   {COS_AUTOMATIC_HOLD, "Automatic Hold", family(2), 2249, 2250},
                   {COS_ENHANCED_LND, "Enhanced LND", family(3), 2215, 2231},
                   {COS_UNSUPERVISED_CONFERENCE, "Unsupervised Conference", family(10), 2216, 2232},
               }});
  p.push_back({"ClassOfServicePart1PPageTry1", 763, "Paging", "Paging", 0, false,
               firstPagesRows({{COS_INITIATE_ALL_CALL_PAGE, "Initiate All Call Page"},
                               {COS_PAGE_ZONE_1, "Access to Page Zone 1"},
                               {COS_PAGE_ZONE_2, "Access to Page Zone 2"},
                               {COS_PAGE_ZONE_3, "Access to Page Zone 3"},
                               {COS_PAGE_ZONE_4, "Access to Page Zone 4"},
                               {COS_PAGE_ZONE_5, "Access to Page Zone 5"},
                               {COS_PAGE_ZONE_6, "Access to Page Zone 6"},
                               {COS_PAGE_ZONE_7, "Access to Page Zone 7"}})});
  return p;
}

}  // namespace

const std::vector<CosGridPageDef>& cosGridPages() {
  static const std::vector<CosGridPageDef> pages = buildPages();
  return pages;
}

const CosGridPageDef& cosGridPage(std::string_view className) {
  for (const CosGridPageDef& def : cosGridPages())
    if (className == def.className) return def;
  return cosGridPages().front();
}

}  // namespace qx::gui
