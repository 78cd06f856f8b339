/*
 * Keeps one process-wide table of page classes and builds from it the page objects a dialog owns.
 * registerPage fills the table, registeredPages copies out one list in build order, and PageSet
 * runs the factories in that order when it is constructed. A class registered after that is not in
 * the set.
 */
#include "gui/framework/page_registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace qx::gui {
namespace {

// Built on first use.
std::vector<PageEntry>& registry() {
  static std::vector<PageEntry> entries;
  return entries;
}

}  // namespace

// Cuts the demangled name after its last "::", so qx::gui::TimersPage gives TimersPage. If
// demangling fails, type.name() is used instead.
std::string pageClassName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  const std::size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void registerPage(PageList list, const PageType& type, int order) {
  for (const PageEntry& e : registry()) {
    if (e.list == list && e.type == type.type) return;
  }
  registry().push_back(PageEntry{list, type.className, order, type.type, type.factory});
}

std::vector<PageEntry> registeredPages(PageList list) {
  std::vector<PageEntry> out;
  for (const PageEntry& e : registry()) {
    if (e.list == list) out.push_back(e);
  }
  // Equal orders fall back to the class name, so the result does not hang on which class
  // registered first.
  std::sort(out.begin(), out.end(), [](const PageEntry& a, const PageEntry& b) {
    return a.order != b.order ? a.order < b.order : a.className < b.className;
  });
  return out;
}

PageSet::PageSet(PageList list) {
  for (const PageEntry& e : registeredPages(list)) {
    m_pages.push_back(Slot{e.className, e.type, e.factory()});
  }
}

PageSet::~PageSet() {
  // Last built first, as members go.
  while (!m_pages.empty()) m_pages.pop_back();
}

PropertyPage* PageSet::find(std::string_view className) const {
  for (const Slot& s : m_pages) {
    if (s.className == className) return s.page.get();
  }
  return nullptr;
}

// Matches the exact type, which is what makes the static_cast in find<T> valid; asking for a base
// class of a page finds nothing.
PropertyPage* PageSet::findType(std::type_index type) const {
  for (const Slot& s : m_pages) {
    if (s.type == type) return s.page.get();
  }
  return nullptr;
}

}  // namespace qx::gui
