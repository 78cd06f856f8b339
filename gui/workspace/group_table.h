#pragma once
// The table of every group, sub-group and sheet of the work area: which page classes, in which
// order (the tab order), with which caption, for which model and region, and which page-active
// flag each page keeps. The pages are named by class; a sheet shows those whose class is
// registered (page_registry.h) and leaves out the others until they exist.
#include <string>
#include <vector>

#include "gui/workspace/workspace_state.h"

namespace qx::gui {

enum class ModelSel { Both, QX1000, QX2000 };
enum class RegionSel { Any, UnitedStates, LatinAmerica };
// How leaving a sheet (another group, another sub-group) commits its active page.
enum class CommitCall { KillActive, Store };
// Which page a rebuilt sheet shows.
enum class RestoreRule {
  Remembered,   // the page whose flag is set, else the first
  First,        // always the first page
  UnsentFirst,  // the remembered page unless its programs have unsent changes
};

struct PageSpec {
  const char* className;
  int dialogId;
  const char* caption;
  ModelSel model = ModelSel::Both;
  RegionSel region = RegionSel::Any;
  // Page-active flag key when pages of two models or regions share one; null: the class name.
  const char* flagKey = nullptr;
  // Entries of g_page_modified whose unsent changes keep the page from being restored
  // (RestoreRule::UnsentFirst).
  std::vector<int> unsentEntries = {};

  std::string key() const { return flagKey != nullptr ? flagKey : className; }
};

struct SheetSpec {
  GroupId group;
  int subgroup;  // 0 for a group without sub-groups
  ModelSel model;
  int placeholder;
  CommitCall leaveCall;
  RestoreRule restore;
  std::vector<PageSpec> pages;
  // Sheets whose pages clear each other's page-active flags (the DSS consoles); empty: this
  // sheet alone.
  const char* family = "";
};

struct GroupSpec {
  GroupId group;
  int button;
  const char* title;
  int titleEdit;                     // 1025 to 1028
  std::vector<int> subgroupButtons;  // in sub-group order; empty without sub-groups
};

const std::vector<SheetSpec>& sheetTable();
const std::vector<GroupSpec>& groupTable();
const GroupSpec& groupSpec(GroupId group);
// The group of a group button (1001 ...), or GROUP_COUNT.
GroupId groupOfButton(int button);

bool modelMatches(ModelSel sel, int model);
bool regionMatches(RegionSel sel, bool latinAmerica);

// The sheet a group shows for a sub-group and model; null when there is none.
const SheetSpec* findSheet(GroupId group, int subgroup, int model);
// The pages of a sheet for a model and region, in tab order (registered or not).
std::vector<const PageSpec*> sheetPages(const SheetSpec& sheet, int model, bool latinAmerica);
// Every flag key of a sheet's family (all models and regions).
std::vector<std::string> familyKeys(const SheetSpec& sheet);

// Flag keys of the pages that start as the active page of their sheet.
std::vector<std::string> initialActivePageKeys();

}  // namespace qx::gui
