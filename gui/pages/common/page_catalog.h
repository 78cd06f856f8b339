#pragma once
// The sheets of the work area as the page groups place them: which page classes, in which order
// (the tab order), for which model and region, and which page-active flag each page keeps. A
// page's dialog id and caption are its class's own. Each group adds its sheets once at start
// (gui/pages/<group>/pages.h); the workspace reads them here.
#include <deque>
#include <string>
#include <vector>

#include "gui/framework/page_registry.h"
#include "gui/pages/common/page_groups.h"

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

struct PagePlacement {
  PageType page;
  ModelSel model = ModelSel::Both;
  RegionSel region = RegionSel::Any;
  // Page-active flag key when pages of two models or regions share one; empty: the class name.
  std::string flagKey = {};
  // Entries of g_page_modified whose unsent changes keep the page from being restored
  // (RestoreRule::UnsentFirst).
  std::vector<int> unsentEntries = {};

  const std::string& className() const { return page.className; }
  const std::string& key() const { return flagKey.empty() ? page.className : flagKey; }
};

template <class T>
PagePlacement place() {
  return PagePlacement{pageType<T>()};
}
// A page of one model whose flag it shares with the other model's page at its tab position.
template <class T>
PagePlacement placeForModel(ModelSel model, std::string key) {
  return PagePlacement{pageType<T>(), model, RegionSel::Any, std::move(key)};
}
template <class T>
PagePlacement placeForRegion(RegionSel region, std::string key) {
  return PagePlacement{pageType<T>(), ModelSel::Both, region, std::move(key)};
}
template <class T>
PagePlacement placeWithUnsent(ModelSel model, std::vector<int> unsentEntries) {
  return PagePlacement{pageType<T>(), model, RegionSel::Any, {}, std::move(unsentEntries)};
}

struct SheetDef {
  GroupId group;
  int subgroup;  // 0 for a group without sub-groups
  ModelSel model;
  int placeholder;
  CommitCall leaveCall;
  RestoreRule restore;
  std::vector<PagePlacement> pages;
  // Sheets whose pages clear each other's page-active flags (the DSS consoles); empty: this
  // sheet alone.
  std::string family = {};
  // Save and Save As, once the sheet's pages stored: what the sheet reports of the data it
  // holds, writing nothing (the QX1000 Ports' duplicate numbers); nullptr: nothing.
  void (*storedReport)() = nullptr;
};

class PageCatalog {
 public:
  // Places a sheet and adds its page classes to the main dialog's pages.
  void addSheet(SheetDef sheet);
  // A page the main dialog owns on no sheet.
  template <class T>
  void addPage() {
    registerPage<T>(PageList::MainDialog);
  }
  bool hasGroup(GroupId group) const;
  // In the order they were placed; a placed sheet never moves.
  const std::deque<SheetDef>& sheets() const { return m_sheets; }

 private:
  std::deque<SheetDef> m_sheets;
};

// The program's catalog, filled by the shell at start.
PageCatalog& pageCatalog();

}  // namespace qx::gui
