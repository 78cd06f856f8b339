#pragma once
// A tabbed sheet of pages. It borrows its pages: destroying it destroys their windows, never the
// page objects. Modeless (Create, as a child of the main dialog) or modal (DoModal, with OK and
// Cancel). A page is left only when the focused field's check and the page's OnKillActive agree.
#include <QDialog>
#include <QList>

#include "gui/framework/property_page.h"

class QTabBar;
class QStackedWidget;
class QDialogButtonBox;

namespace qx::gui {

struct PageData;  // gui/pages/common/page_data.h

class PropertySheet : public QDialog {
  Q_OBJECT
 public:
  explicit PropertySheet(QString caption = {}, QWidget* parent = nullptr, int selectPage = 0);
  ~PropertySheet() override;

  void AddPage(PropertyPage* page);
  void RemovePage(PropertyPage* page);
  void RemovePage(int index);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  PropertyPage* GetPage(int index) const;
  int GetPageIndex(const PropertyPage* page) const;
  PropertyPage* GetActivePage() const { return GetPage(m_active); }
  int GetActiveIndex() const { return m_active; }
  // Before Create it only chooses the first page; afterwards it leaves the shown page first.
  bool SetActivePage(int index);
  bool SetActivePage(PropertyPage* page);

  // Modeless, inside `parent`; shows the selected page.
  void Create(QWidget* parent);
  bool isCreated() const { return m_created; }
  int DoModal();

  // What the sheet's field pages work on; null (the default): the application's own. The sheet
  // only carries it and must not outlive it.
  void setPageData(const PageData* data) { m_pageData = data; }
  const PageData* pageData() const { return m_pageData; }
  QTabBar* tabBar() const { return m_tabs; }

  // OK of the modal sheet: leaves the shown page and confirms every page that has a window.
  void pressOk();
  void pressCancel();
  // A sheet inside the main dialog has no OK or Cancel: nothing ends it but its group's removal.
  void accept() override {
    if (m_buttons != nullptr) pressOk();
  }
  void reject() override {
    if (m_buttons != nullptr) pressCancel();
  }

 protected:
  // Enter and Esc end a modal sheet; on a group's pages they do nothing.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class PropertyPage;
  void pageCaptionChanged(PropertyPage* page);
  // A page object going away before its sheet: drop it without showing another page.
  void forgetPage(PropertyPage* page);
  void removeAt(int index, bool showAnother);
  void build(bool withButtons);
  void addTab(PropertyPage* page);
  bool leaveActivePage();
  bool showPage(int index);
  void onTabChanged(int index);

  QList<PropertyPage*> m_pages;
  QList<QWidget*> m_hosts;
  QTabBar* m_tabs = nullptr;
  QStackedWidget* m_stack = nullptr;
  QDialogButtonBox* m_buttons = nullptr;
  int m_active = -1;
  int m_startPage;
  bool m_created = false;
  bool m_switching = false;
  const PageData* m_pageData = nullptr;
};

}  // namespace qx::gui
