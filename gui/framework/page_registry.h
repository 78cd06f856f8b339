#pragma once
// Page classes register themselves where they are defined, so the dialogs that own one object of
// each class pick up new pages without being edited:
//
//   QX_REGISTER_PAGE(ExtensionPortSetupPPage)              // a member page of the main dialog
//   QX_REGISTER_OPTIONS_PAGE(RegionSelectionPPage, 1)      // a page of "Application Options"
//
// The macro goes at namespace scope in the page's .cpp, after the class is complete.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "gui/framework/property_page.h"

namespace qx::gui {

enum class PageList { MainDialog, ApplicationOptions };

using PageFactory = std::unique_ptr<PropertyPage> (*)();

struct PageEntry {
  PageList list;
  std::string className;
  int order;  // pages are built in this order, then by class name
  std::type_index type;
  PageFactory factory;
};

class PageRegistration {
 public:
  PageRegistration(PageList list, const char* className, int order, std::type_index type,
                   PageFactory factory);
};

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

#define QX_REGISTER_PAGE_IN(List, Class, Order)                          \
  static const ::qx::gui::PageRegistration qx_page_registration_##Class( \
      List, #Class, Order, std::type_index(typeid(Class)),               \
      []() -> std::unique_ptr<::qx::gui::PropertyPage> { return std::make_unique<Class>(); })

#define QX_REGISTER_PAGE(Class) QX_REGISTER_PAGE_IN(::qx::gui::PageList::MainDialog, Class, 0)
#define QX_REGISTER_OPTIONS_PAGE(Class, Order) \
  QX_REGISTER_PAGE_IN(::qx::gui::PageList::ApplicationOptions, Class, Order)
