#include "gui/framework/page_registry.h"

#include <algorithm>

namespace qx::gui {
namespace {

// Built on first use, so registrations from any translation unit find it ready.
std::vector<PageEntry>& registry() {
  static std::vector<PageEntry> entries;
  return entries;
}

}  // namespace

PageRegistration::PageRegistration(PageList list, const char* className, int order,
                                   std::type_index type, PageFactory factory) {
  registry().push_back(PageEntry{list, className, order, type, factory});
}

std::vector<PageEntry> registeredPages(PageList list) {
  std::vector<PageEntry> out;
  for (const PageEntry& e : registry()) {
    if (e.list == list) out.push_back(e);
  }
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

PropertyPage* PageSet::findType(std::type_index type) const {
  for (const Slot& s : m_pages) {
    if (s.type == type) return s.page.get();
  }
  return nullptr;
}

}  // namespace qx::gui
