/*
 * Describes the whole work area as data: which groups exist, which property sheets each has, and
 * which pages stand on each sheet for a given model and toll region. Small helpers assemble the
 * page entries, buildSheets joins them into one table, and that table is built on first use and
 * then kept unchanged. A caller goes from a button to its group, finds the sheet by group,
 * sub-group and model, and filters its pages by model and region. The key functions use the same
 * table to tell which page-active flags belong together and which start set. Results point into
 * the tables, so callers own nothing.
 */
#include "gui/workspace/group_table.h"

#include <algorithm>
#include <deque>
#include <set>

#include "core/app/enums.h"
#include "gui/app/command_ids.h"

namespace qx::gui {
namespace {

using M = ModelSel;
using R = RegionSel;
using C = CommitCall;
using RR = RestoreRule;

// For pages that suit every model and region; the fields not given keep their defaults. The texts
// are held as bare pointers, so they must outlive the table, as string literals do.
PageDef page(const char* cls, int dialog, const char* caption) { return {cls, dialog, caption}; }
// The key names the page-active flag. Pages of two models given the same key share one flag, so
// the tab remembered on one model is also the remembered tab on the other.
PageDef modelPage(const char* cls, int dialog, const char* caption, M model, const char* key) {
  return {cls, dialog, caption, model, R::Any, key};
}
// Ties a page to one toll region. The two regions' pages for the same tab position carry the same
// key and so share a flag.
PageDef tollPage(const char* cls, int dialog, const char* caption, R region, const char* key) {
  return {cls, dialog, caption, M::Both, region, key};
}
// These pages have no shared key, so each is flagged by its class. The extra numbers serve the
// timer sheet, the one sheet with the UnsentFirst restore rule.
PageDef timerPage(const char* cls, int dialog, const char* caption, M model,
                  std::vector<int> unsent) {
  return {cls, dialog, caption, model, R::Any, nullptr, std::move(unsent)};
}

// Families of numbered pages: class prefix + number (+ suffix), one dialog and caption each.
std::vector<PageDef> numbered(const char* prefix, const char* suffix, int first, int last,
                              const std::vector<int>& dialogs,
                              const std::vector<std::string>& captions) {
  // The table lives for the whole run; a deque never moves the texts it already holds.
  static std::deque<std::string> names;
  // The captions need the same care as the names. A short std::string commonly keeps its
  // characters inside the object, so moving it, as a growing vector would, leaves earlier c_str()
  // pointers dangling.
  static std::deque<std::string> texts;
  std::vector<PageDef> out;
  for (int n = first; n <= last; ++n) {
    // Both lists are indexed from the first page, not from its number, and are not checked, so
    // each needs at least last - first + 1 entries. For pages 2 to 9, page 2 reads entry 0 and
    // page 9 reads entry 7.
    const std::size_t i = static_cast<std::size_t>(n - first);
    names.push_back(std::string(prefix) + std::to_string(n) + suffix);
    texts.push_back(captions[i]);
    // The pointers are taken from the stored strings, not from the temporary or the caller's list,
    // both of which are gone before the table is used.
    out.push_back(PageDef{names.back().c_str(), dialogs[i], texts.back().c_str()});
  }
  return out;
}

// Gives count consecutive numbers: range(746, 8) is 746 to 753.
std::vector<int> range(int first, int count) {
  std::vector<int> v;
  for (int i = 0; i < count; ++i) v.push_back(first + i);
  return v;
}

// Numbers the stem from first: captions("Group ", 91, 8) runs from "Group 91" to "Group 98".
std::vector<std::string> captions(const char* stem, int first, int count) {
  std::vector<std::string> v;
  for (int i = 0; i < count; ++i) v.push_back(std::string(stem) + std::to_string(first + i));
  return v;
}

// The first list is taken by value, so it can be extended and returned without changing the
// caller's copy.
template <class T>
std::vector<T> concat(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each entry gives group, sub-group, model, placeholder number, commit call, restore rule, pages
// and, where flags are shared between sheets, a family name. Two sheets may have the same group
// and sub-group only if their models exclude each other, because findSheet takes the first match.
// The first page of a sheet also matters: its flag is the one set at start-up.
std::vector<SheetDef> buildSheets() {
  std::vector<SheetDef> s;

  // A group without sub-groups has its sheet under sub-group 0, the value the workspace state
  // keeps for such groups.
  s.push_back({GROUP_STATIONS,
               0,
               M::Both,
               5694,
               C::KillActive,
               RR::Remembered,
               {page("ExtensionPortSetupPPage", 903, "Setup"),
                page("ExtensionOptionsPPage", 904, "Options"),
                page("ExtensionTrunkLineAccessPPage", 659, "Trunk Access"),
                page("ExtensionTrunkRingAssignPPage", 657, "Ring Assign"),
                page("ExtensionSoftKeyAssignPPage", 959, "Soft Keys"),
                page("ExtensionFunctionKeyMappingPPage", 181, "Function Keys"),
                page("ExtensionDSSKeyMappingPPage", 678, "DSS Keys"),
                page("SpeedDialExtNumbAndNamePPage", 640, "Speed Dial (1-10)"),
                page("SpeedDialExtAndNameSecondPPage", 693, "Speed Dial (11-20)"),
                page("ExtensionMailboxOptionsPPage", 827, "Mailbox")}});

  s.push_back({GROUP_TRUNKS,
               0,
               M::Both,
               5705,
               C::KillActive,
               RR::Remembered,
               {page("TrunkOptionsPPage", 905, "Setup"),
                page("TrunkAdditionalOptionsPPage", 906, "Options"),
                page("TrunkLineAccess", 820, "Trunk Access")}});

  s.push_back(
      {GROUP_SYSTEM,
       SYSTEM_OPTIONS,
       M::Both,
       5695,
       C::Store,
       RR::Remembered,
       {page("SystemOptionsPPage", 435, "Setup"), page("SystemTenantOptionsPPage", 437, "Options"),
        page("SystemMessagesPPage", 428, "Messages"),
        page("SystemPasswordsPPage", 682, "Passwords"),
        page("DistinctiveRingToneAssignmentsPPage", 224, "Ring Tones"),
        page("DistinctiveRingTypeSetupAssignmentsPPage", 778, "Ring Sets"),
        page("SystemPagingOptions", 781, "Ring Over Page"),
        page("SystemPBXCodes", 782, "PBX Codes")}});
  // The class name is the flag key here, and the first and last pages differ only in their ending,
  // Try2 and Try1. Shortening the names would merge two flags.
  s.push_back({GROUP_SYSTEM,
               SYSTEM_COS,
               M::Both,
               5696,
               C::Store,
               RR::Remembered,
               {page("ClassOfServicePart1PPageTry2", 767, "Attendant"),
                page("ClassOfServicePart2aPPageTry1", 766, "Stations"),
                page("ClassOfServicePart2bPPageTry1", 772, "SLTs"),
                page("ClassOfServicePart3aPPageTry1", 765, "Caller ID"),
                page("ClassOfServicePart3bPPageTry1", 770, "Distinctive Ring"),
                page("ClassOfServicePart3cPPageTry1", 771, "Call Forwarding"),
                page("ClassOfServicePart4aPPageTry1", 764, "Toll Restriction"),
                page("ClassOfServicePart4bPPageTry1", 768, "Account Codes"),
                page("ClassOfServicePart4cPPageTry1", 769, "Trunks"),
                page("ClassOfServicePart1PPageTry1", 763, "Paging")}});
  s.push_back({GROUP_SYSTEM,
               SYSTEM_ACCOUNTS,
               M::Both,
               5698,
               C::Store,
               RR::First,
               {page("SystemVerifiableAccountCodes", 689, "Account Codes")}});
  // The first page's class has no number, so it is written out and the numbered pages 2 to 9 are
  // appended. Page 2 gets dialog 746 and "Group 91", page 9 gets 753 and "Group 98", nine pages in
  // all.
  s.push_back({GROUP_SYSTEM, SYSTEM_GROUPS, M::Both, 5699, C::Store, RR::Remembered,
               concat({page("TrunkGroupAssignPPage", 739, "Group 90")},
                      numbered("TrunkGroupAssignPPage", "", 2, 9, range(746, 8),
                               captions("Group ", 91, 8)))});
  // The last three pages are for the QX2000 alone, so the sheet has six tabs there and three on
  // any other model. Each number from 15 to 22 belongs to exactly one page.
  s.push_back(
      {GROUP_SYSTEM,
       SYSTEM_TIMERS,
       M::Both,
       5709,
       C::Store,
       RR::UnsentFirst,
       {timerPage("SystemTimersPPage", 628, "System Timers", M::Both, {15}),
        timerPage("TrunkTimersPPage", 434, "Trunk Timers", M::Both, {16}),
        timerPage("ExtensionTimersPPage", 632, "Station Timers", M::Both, {17, 18}),
        timerPage("TrunkT1E1CombinedTimersDialog", 806, "T1/E1 Timers", M::QX2000, {19}),
        timerPage("TrunkT1SeparateTimersDialog", 921, "T1 Timers", M::QX2000, {20}),
        timerPage("TrunkT1E1SeparateTimersDialog", 816, "E1 Timers", M::QX2000, {21, 22})}});
  s.push_back({GROUP_SYSTEM,
               SYSTEM_CALLER_ID,
               M::Both,
               5712,
               C::KillActive,
               RR::Remembered,
               {page("SystemIDOptionsPPage", 627, "Options"),
                page("TollRestrictCallerIDHNPAPPage", 740, "HNPA"),
                page("TollRestrictCallerIDHNPANXXPPage", 741, "HNPA Exceptions"),
                page("TollRestrictCallerIDFNPAPPage", 742, "FNPA Exceptions")}});
  // The first DID page marks itself active whenever the sheet is made: it always opens there.
  s.push_back({GROUP_SYSTEM, SYSTEM_DID, M::Both, 5720, C::KillActive, RR::First,
               numbered("TrunkDIDSetupPPage", "", 1, 5, {933, 932, 931, 930, 929},
                        {"DID Setup 1/5", "DID Setup 2/5", "DID Setup 3/5", "DID Setup 4/5",
                         "DID Setup 5/5"})});

  // The two models share the slot-position flags; the small model's tab order puts Door Boxes
  // (position 4) before Trunk Ports (position 3).
  s.push_back({GROUP_PORTS,
               0,
               M::QX1000,
               5714,
               C::KillActive,
               RR::Remembered,
               {modelPage("SystemHardwareConfigQX1000Slot1PPage", 754, "Digital Ports", M::QX1000,
                          "slot position 1"),
                modelPage("SystemHardwareConfigQX1000Slot2PPage", 755, "Analog Ports", M::QX1000,
                          "slot position 2"),
                modelPage("SystemHardwareConfigQX1000Slot4PPage", 757, "Door Boxes", M::QX1000,
                          "slot position 4"),
                modelPage("SystemHardwareConfigQX1000Slot3PPage", 756, "Trunk Ports", M::QX1000,
                          "slot position 3")},
               "slot positions"});
  {
    // The first four keys repeat those of the QX1000 sheet above, which is what makes the flags
    // shared. They are literals because the page entry keeps only the pointer.
    static const char* const kSlotKeys[] = {"slot position 1", "slot position 2", "slot position 3",
                                            "slot position 4", "slot position 5", "slot position 6",
                                            "slot position 7", "slot position 8"};
    // The second dialog, 952, breaks the run of numbers, so the dialogs are listed instead of made
    // with range.
    std::vector<PageDef> slots =
        numbered("SystemHardwareConfigSlot", "PPage", 1, 8,
                 {807, 952, 809, 810, 811, 812, 813, 814}, captions("Slot ", 1, 8));
    // numbered() sets neither model nor key. Without this loop the pages would match every model,
    // and each would have a flag under its own class name.
    for (std::size_t i = 0; i < slots.size(); ++i) {
      slots[i].model = M::QX2000;
      slots[i].flagKey = kSlotKeys[i];
    }
    // Same group and sub-group as the QX1000 sheet; the model alone separates the two in
    // findSheet.
    s.push_back(
        {GROUP_PORTS, 0, M::QX2000, 5708, C::KillActive, RR::Remembered, slots, "slot positions"});
  }

  s.push_back({GROUP_EXT_NUMBERING,
               EXT_NUM_SYSTEM,
               M::Both,
               5707,
               C::KillActive,
               RR::Remembered,
               {page("SystemNumberingPPage", 680, "Numbering Plan"),
                page("ACDUCDMasterDataPPage", 679, "ACD"),
                page("ExtensionRingGroupsPPage", 638, "Ring Groups")}});
  // The Voice Mail page takes key 4 although it is the second tab here, because it shares its flag
  // with the fourth tab of the QX2000 sheet. Keys 2 and 3 have no page on this model.
  s.push_back({GROUP_EXT_NUMBERING,
               EXT_NUM_STATIONS,
               M::QX1000,
               5715,
               C::KillActive,
               RR::Remembered,
               {modelPage("ExtensionPortAssignmentsQX1000DigitalPPage", 758, "Stations", M::QX1000,
                          "station assignments 1"),
                modelPage("ExtensionPortAssignmentsPPage4", 783, "Voice Mail", M::QX1000,
                          "station assignments 4")},
               "station assignments"});
  // Splits the stations over three pages, with Voice Mail as the fourth. The family name matches
  // the QX1000 sheet's, so familyKeys treats both as one set.
  s.push_back({GROUP_EXT_NUMBERING,
               EXT_NUM_STATIONS,
               M::QX2000,
               5700,
               C::KillActive,
               RR::Remembered,
               {modelPage("ExtensionPortAssignmentsPPage1", 635, "Stations (1-48)", M::QX2000,
                          "station assignments 1"),
                modelPage("ExtensionPortAssignmentsPPage2", 656, "Stations (49-96)", M::QX2000,
                          "station assignments 2"),
                modelPage("ExtensionPortAssignmentsPPage3", 694, "Stations (97-128)", M::QX2000,
                          "station assignments 3"),
                modelPage("ExtensionPortAssignmentsPPage4a", 804, "Voice Mail", M::QX2000,
                          "station assignments 4")},
               "station assignments"});
  // With a single tab there is no page to remember, hence the First rule. Its key is still shared
  // with the first trunk page of the QX2000.
  s.push_back({GROUP_EXT_NUMBERING,
               EXT_NUM_TRUNKS,
               M::QX1000,
               5716,
               C::KillActive,
               RR::First,
               {modelPage("TrunkPortAssignmentsQX1000PPage", 760, "Trunks", M::QX1000,
                          "trunk assignments 1")},
               "trunk assignments"});
  s.push_back(
      {GROUP_EXT_NUMBERING,
       EXT_NUM_TRUNKS,
       M::QX2000,
       5701,
       C::KillActive,
       RR::Remembered,
       {modelPage("TrunkAssignmentsPPage", 634, "Trunks (1-48)", M::QX2000, "trunk assignments 1"),
        modelPage("TrunkAssignmentsPPage2", 695, "Trunks (49-64)", M::QX2000,
                  "trunk assignments 2")},
       "trunk assignments"});

  // The two regions share the six tab positions' flags; every region but 0 is Latin America.
  s.push_back(
      {GROUP_TOLL_RESTRICTION,
       0,
       M::Both,
       5710,
       C::Store,
       RR::Remembered,
       {tollPage("TollRestrictionDialog", 439, "Options", R::UnitedStates, "toll 0"),
        tollPage("TollRestrictLASCOptions", 934, "Options", R::LatinAmerica, "toll 0"),
        tollPage("TollRestrictionEqualAccessPPage", 310, "Equal Access", R::UnitedStates, "toll 1"),
        tollPage("TollRestrictLASCLocal", 937, "Local", R::LatinAmerica, "toll 1"),
        tollPage("TollRestrictionNPATablePPage", 654, "1 + NPA", R::UnitedStates, "toll 2"),
        tollPage("TollRestrictLASCThreeDigitA", 938, "Three Digit A", R::LatinAmerica, "toll 2"),
        tollPage("TollRestrictionSixDigitAnalysisPPage", 655, "1+ Six Digit", R::UnitedStates,
                 "toll 3"),
        tollPage("TollRestrictLASCSixDigitA", 939, "Six Digit A", R::LatinAmerica, "toll 3"),
        tollPage("TollRestrictionNxxTablePPage", 653, "NPA/NXX", R::UnitedStates, "toll 4"),
        tollPage("TollRestrictLASCThreeDigitB", 935, "Three Digit B", R::LatinAmerica, "toll 4"),
        tollPage("TollRestrictionNon1PlusSixDigitPPage", 735, "Six Digit", R::UnitedStates,
                 "toll 5"),
        tollPage("TollRestrictLASCSixDigitB", 936, "Six Digit B", R::LatinAmerica, "toll 5")}});

  s.push_back({GROUP_SPEED_DIAL,
               0,
               M::Both,
               5711,
               C::KillActive,
               RR::First,
               {page("SpeedDialOptionsPPage", 631, "Speed Dial")}});

  // One family of eight pages over the four consoles: a page shown clears the other seven.
  const int dssDialogs[4][2] = {{667, 668}, {797, 799}, {798, 800}, {796, 801}};
  // Rows are consoles and columns are the two key ranges, in the same layout as the dialog numbers
  // above. The sixth class ends in 6a, so the names cannot be generated with numbered().
  const char* const dssClasses[4][2] = {{"DSSFKeyProgrammingPPage1", "DSSFKeyProgrammingPPage2"},
                                        {"DSSFKeyProgrammingPPage3", "DSSFKeyProgrammingPPage4"},
                                        {"DSSFKeyProgrammingPPage5", "DSSFKeyProgrammingPPage6a"},
                                        {"DSSFKeyProgrammingPPage7", "DSSFKeyProgrammingPPage8"}};
  // One per console and not in sequence, so they are listed rather than computed.
  const int dssPlaceholders[4] = {5721, 5703, 5704, 5713};
  // The loop index is also the sub-group number, so the rows of the three arrays must follow the
  // order of the console sub-groups. For c = 2 the sheet gets placeholder 5704 and dialogs 798 and
  // 800.
  for (int c = 0; c < 4; ++c) {
    s.push_back({GROUP_DSS_CONSOLE,
                 c,
                 M::Both,
                 dssPlaceholders[c],
                 C::KillActive,
                 RR::Remembered,
                 {page(dssClasses[c][0], dssDialogs[c][0], "Keys 1-60"),
                  page(dssClasses[c][1], dssDialogs[c][1], "Keys 61-110")},
                 "dss"});
  }

  // Being for both models, this sheet is found whatever model number is given. resetWorkspaceState
  // depends on that when it looks the sheet up with model 0 to keep its page flags.
  s.push_back({GROUP_VOICE_MAIL,
               VM_SYSTEM,
               M::Both,
               5729,
               C::KillActive,
               RR::Remembered,
               {page("VMailSystemSetupPPage", 907, "Setup"),
                page("VMailSystemTrunkLineAccessPPage", 908, "Trunk Access")}});
  s.push_back({GROUP_VOICE_MAIL,
               VM_OPTIONS,
               M::Both,
               5722,
               C::KillActive,
               RR::First,
               {page("VoiceMailConfigPPage", 821, "Options")}});
  // Sixteen pages over dialogs 828 to 843. The captions restart halfway: page 8 is "UCD 8" with
  // dialog 835, and page 9 is "RG 1" with dialog 836.
  s.push_back({GROUP_VOICE_MAIL, VM_MASTER, M::Both, 5725, C::KillActive, RR::Remembered,
               numbered("VoiceMailMaster", "PPage", 1, 16, range(828, 16),
                        concat(captions("UCD ", 1, 8), captions("RG ", 1, 8)))});
  // The first dialog stands apart from the run of the other fifteen. Captions count from 0 while
  // classes count from 1, so page 1 is "MB 0" with dialog 822 and page 16 is "MB 15" with dialog
  // 889.
  s.push_back({GROUP_VOICE_MAIL, VM_ROUTING, M::Both, 5726, C::KillActive, RR::Remembered,
               numbered("VoiceMailRouting", "PPage", 1, 16, concat({822}, range(875, 15)),
                        captions("MB ", 0, 16))});
  s.push_back(
      {GROUP_VOICE_MAIL, VM_ANSWER, M::Both, 5727, C::KillActive, RR::Remembered,
       numbered("VoiceMailAnsSched", "PPage", 1, 8, range(910, 8), captions("Table ", 1, 8))});
  // Each page covers two tables: page n shows tables 2n - 1 and 2n, so page 5 has dialog 893 and
  // "DA Tables 9-10". The suffix is empty because the class names end in the number.
  s.push_back(
      {GROUP_VOICE_MAIL, VM_ACTION, M::Both, 5728, C::KillActive, RR::Remembered,
       numbered("VoiceMailDialActionTablesPPage", "", 1, 8,
                {825, 826, 891, 892, 893, 894, 918, 919},
                {"DA Tables 1-2", "DA Tables 3-4", "DA Tables 5-6", "DA Tables 7-8",
                 "DA Tables 9-10", "DA Tables 11-12", "DA Tables 13-14", "DA Tables 15-16"})});
  return s;
}

}  // namespace

// Built on the first call and kept until the program ends, so pointers to its sheets and pages
// stay valid. The language makes this first initialization safe when several threads call at once.
const std::vector<SheetDef>& sheetTable() {
  static const std::vector<SheetDef> table = buildSheets();
  return table;
}

// groupDef uses the group number as an index into this list, so the entries must stand in GroupId
// order. Moving a line without changing the enum would give callers another group's entry. Groups
// without sub-groups have an empty command list.
const std::vector<GroupDef>& groupTable() {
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

// The index is not checked. GROUP_COUNT, which openGroup and groupOfButton return for no group,
// must be ruled out before calling.
const GroupDef& groupDef(GroupId group) { return groupTable()[static_cast<std::size_t>(group)]; }

// A linear search over the few groups. GROUP_COUNT means that the command is not a group button.
GroupId groupOfButton(int button) {
  for (const GroupDef& g : groupTable()) {
    if (g.button == button) return g.group;
  }
  return GROUP_COUNT;
}

bool modelMatches(ModelSel sel, int model) {
  switch (sel) {
    case ModelSel::QX1000:
      // Any number other than MODEL_QX2000 counts as the small model, even an unknown one. Every
      // model number therefore matches exactly one of a QX1000 and QX2000 pair of sheets.
      return model != MODEL_QX2000;
    case ModelSel::QX2000:
      return model == MODEL_QX2000;
    default:
      return true;
  }
}

// Takes the region as an already decided yes or no, so the rule that every code but 0 is Latin
// America stays in one place, tollRegionIsLatinAmerica.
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

// Returns the first match in table order, or null when the group has no such sub-group, so callers
// must test the result.
const SheetDef* findSheet(GroupId group, int subgroup, int model) {
  for (const SheetDef& s : sheetTable()) {
    if (s.group == group && s.subgroup == subgroup && modelMatches(s.model, model)) return &s;
  }
  return nullptr;
}

// Keeps the table order, which gives the tab order. A position in the result need not be a
// position in sheet.pages: on the toll sheet, Equal Access is second for the United States but
// third in the table. The pointers refer to the sheet passed in and last as long as it does.
std::vector<const PageDef*> sheetPages(const SheetDef& sheet, int model, bool latinAmerica) {
  std::vector<const PageDef*> out;
  for (const PageDef& p : sheet.pages) {
    if (modelMatches(p.model, model) && regionMatches(p.region, latinAmerica)) out.push_back(&p);
  }
  return out;
}

// Collects the flags that have to be treated as one set, such as those to clear when one page of
// the set is shown.
std::vector<std::string> familyKeys(const SheetDef& sheet) {
  std::vector<std::string> keys;
  // Skips a key already present, since pages of two regions or models may share one: the toll
  // sheet has twelve pages but gives six keys.
  auto add = [&keys](const SheetDef& s) {
    for (const PageDef& p : s.pages) {
      if (std::find(keys.begin(), keys.end(), p.key()) == keys.end()) keys.push_back(p.key());
    }
  };
  // An empty family name means that the sheet shares its flags with no other sheet, so its own
  // pages are the whole set.
  if (*sheet.family == '\0') {
    add(sheet);
    return keys;
  }
  // The sheet itself is met in this pass too and needs no separate step. Keys come in table order:
  // for "station assignments" the QX1000 sheet gives 1 and 4, then the QX2000 sheet adds 2 and 3.
  for (const SheetDef& s : sheetTable()) {
    // Compares the text, since equal literals need not have the same address.
    if (std::string(s.family) == sheet.family) add(s);
  }
  return keys;
}

// Gives one key for each family and one for each sheet without a family; resetWorkspaceState sets
// these flags to 1.
std::vector<std::string> initialActivePageKeys() {
  std::vector<std::string> keys;
  std::set<std::string> families;
  for (const SheetDef& s : sheetTable()) {
    // insert reports false for a family already seen, so only its first sheet counts. The four
    // console sheets thus give one key, DSSFKeyProgrammingPPage1, and no two pages of the family
    // start active.
    if (*s.family != '\0' && !families.insert(s.family).second) continue;
    // front() needs at least one page, which every sheet in the table has. The key should also
    // suit each model and region the family covers: "toll 0", for example, stands for the first
    // tab of both regions.
    keys.push_back(s.pages.front().key());
  }
  return keys;
}

}  // namespace qx::gui
