#pragma once
// The page classes each dialog owns one object of, by list. The shell adds them at start: each
// page group its own (gui/pages/<group>/pages.h), the dialogs theirs.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "gui/framework/property_page.h"

namespace qx::gui {

enum class PageList { MainDialog, ApplicationOptions };

using PageFactory = std::unique_ptr<PropertyPage> (*)();

// The class name without its namespaces: the key of page-active flags and page overrides.
std::string pageClassName(const std::type_info& type);

// A page class: its name, type and factory, all taken from the type.
struct PageType {
  std::string className;
  std::type_index type;
  PageFactory factory;
};

template <class T>
PageType pageType() {
  return PageType{pageClassName(typeid(T)), std::type_index(typeid(T)),
                  []() -> std::unique_ptr<PropertyPage> { return std::make_unique<T>(); }};
}

struct PageEntry {
  PageList list;
  std::string className;
  int order;  // pages are built in this order, then by class name
  std::type_index type;
  PageFactory factory;
};

// Adds a class to a list; a class already in the list stays as it is (one object per class).
void registerPage(PageList list, const PageType& type, int order = 0);
template <class T>
void registerPage(PageList list, int order = 0) {
  registerPage(list, pageType<T>(), order);
}

std::vector<PageEntry> registeredPages(PageList list);

// One object of each page class registered for a list, owned for the owner's whole life.
class PageSet {
 public:
  explicit PageSet(PageList list);
  ~PageSet();
  PageSet(const PageSet&) = delete;
  PageSet& operator=(const PageSet&) = delete;

  std::size_t size() const { return m_pages.size(); }
  PropertyPage* at(std::size_t i) const { return m_pages[i].page.get(); }
  PropertyPage* find(std::string_view className) const;
  template <class T>
  T* find() const {
    return static_cast<T*>(findType(std::type_index(typeid(T))));
  }

 private:
  PropertyPage* findType(std::type_index type) const;
  struct Slot {
    std::string className;
    std::type_index type;
    std::unique_ptr<PropertyPage> page;
  };
  std::vector<Slot> m_pages;
};

}  // namespace qx::gui
