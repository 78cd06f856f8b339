/*
 * Runs a row of tabs over borrowed pages, making each page's window only when it is first shown. A
 * tab click goes through onTabChanged to SetActivePage, which first asks the shown page to let go
 * (leaveActivePage) and then brings up the new one (showPage); either step can refuse, and the tab
 * bar is then set back. Once built, m_pages, m_hosts, the tabs and the stack share one index, so
 * they must be changed together.
 */
#include "gui/framework/property_sheet.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "gui/framework/focus_check.h"
#include "gui/framework/ui_seam.h"
#include "gui/framework/window_fit.h"

namespace qx::gui {

PropertySheet::PropertySheet(QString caption, QWidget* parent, int selectPage)
    : QDialog(parent), m_startPage(selectPage) {
  setWindowTitle(caption);
}

PropertySheet::~PropertySheet() {
  // The pages belong to whoever built them: only their windows go with the sheet.
  for (PropertyPage* page : m_pages) {
    // Done here, while m_sheet is still set, so that OnDestroyWindow runs with the controls and
    // sheet() at hand. Left to QWidget's own clean-up, the windows would go without that call.
    page->destroyWindow();
    page->m_sheet = nullptr;
  }
  m_pages.clear();
}

PropertyPage* PropertySheet::GetPage(int index) const {
  return index >= 0 && index < m_pages.size() ? m_pages[index] : nullptr;
}

int PropertySheet::GetPageIndex(const PropertyPage* page) const {
  for (int i = 0; i < m_pages.size(); ++i) {
    if (m_pages[i] == page) return i;
  }
  return -1;
}

void PropertySheet::AddPage(PropertyPage* page) {
  if (page == nullptr || GetPageIndex(page) >= 0) return;
  // A page sits on one sheet at a time; moving it destroys the window it had on the old one.
  if (page->m_sheet != nullptr) page->m_sheet->RemovePage(page);
  page->m_sheet = this;
  m_pages.append(page);
  if (m_created) addTab(page);
}

void PropertySheet::addTab(PropertyPage* page) {
  auto* host = new QWidget;
  // createWindow adds the page's window to this layout, so a host must have one.
  auto* layout = new QVBoxLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  m_hosts.append(host);
  m_stack->addWidget(host);
  // QTabBar makes its first tab current and signals it; blocked, so that adding a tab does not by
  // itself show a page.
  const QSignalBlocker block(m_tabs);
  m_tabs->addTab(page->caption());
}

void PropertySheet::RemovePage(PropertyPage* page) { RemovePage(GetPageIndex(page)); }

void PropertySheet::RemovePage(int index) { removeAt(index, true); }

void PropertySheet::forgetPage(PropertyPage* page) { removeAt(GetPageIndex(page), false); }

void PropertySheet::removeAt(int index, bool showAnother) {
  PropertyPage* page = GetPage(index);
  if (page == nullptr) return;
  page->destroyWindow();
  page->m_sheet = nullptr;
  m_pages.removeAt(index);
  if (!m_created) return;
  {
    // Removing the current tab makes the bar pick another and signal it, which would start a page
    // switch while m_hosts and m_active still hold the old positions.
    const QSignalBlocker block(m_tabs);
    m_tabs->removeTab(index);
  }
  delete m_hosts.takeAt(index);
  // With page 2 shown, removing page 0 leaves the same page shown as number 1. Removing page 2 of
  // three itself shows min(2, 1) = 1, the new last page. m_active is -1 by then, so nothing tries
  // to leave the removed page.
  if (index < m_active) {
    --m_active;
  } else if (index == m_active) {
    m_active = -1;
    if (showAnother && !m_pages.isEmpty()) showPage(std::min<int>(index, m_pages.size() - 1));
  }
}

void PropertySheet::pageCaptionChanged(PropertyPage* page) {
  const int index = GetPageIndex(page);
  if (m_created && index >= 0) m_tabs->setTabText(index, page->caption());
}

void PropertySheet::build(bool withButtons) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(withButtons ? 9 : 0, withButtons ? 9 : 0, withButtons ? 9 : 0,
                             withButtons ? 9 : 0);
  layout->setSpacing(0);
  m_tabs = new QTabBar(this);
  m_tabs->setDrawBase(false);
  m_stack = new QStackedWidget(this);
  m_stack->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(m_tabs);
  layout->addWidget(m_stack, 1);
  if (withButtons) {
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    setControlId(m_buttons->button(QDialogButtonBox::Ok), IDOK);
    setControlId(m_buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    layout->addSpacing(6);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PropertySheet::pressOk);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &PropertySheet::pressCancel);
  }
  m_created = true;
  for (PropertyPage* page : m_pages) addTab(page);
  // Connected only after the tabs are in. The first page is shown directly, as there is none to
  // leave.
  connect(m_tabs, &QTabBar::currentChanged, this, &PropertySheet::onTabChanged);
  if (!m_pages.isEmpty()) {
    // A start page out of range falls back to the first: 5 on a sheet of three pages shows page 0.
    const int start = m_startPage >= 0 && m_startPage < m_pages.size() ? m_startPage : 0;
    showPage(start);
  }
}

void PropertySheet::Create(QWidget* parent) {
  if (m_created) return;
  // Qt::Widget takes away the dialog's window flags, so the sheet lies inside its parent instead
  // of opening as a window.
  setParent(parent, Qt::Widget);
  build(false);
}

int PropertySheet::DoModal() {
  // A second DoModal keeps the tabs, the page windows and the shown page of the first.
  if (!m_created) {
    build(true);
    fitWindowToContents(this);
  }
  setResult(0);
  return runModalDialog(*this);
}

bool PropertySheet::leaveActivePage() {
  PropertyPage* page = GetActivePage();
  if (page == nullptr) return true;
  if (!runFocusedFieldCheck(page->window())) return false;
  return page->OnKillActive();
}

bool PropertySheet::showPage(int index) {
  PropertyPage* page = GetPage(index);
  if (page == nullptr) return false;
  const int previous = m_active;
  // Set before the page's window is made, so GetActivePage already gives this page inside
  // OnInitDialog and OnSetActive. `previous` is kept for a refusal.
  m_active = index;
  {
    const QSignalBlocker block(m_tabs);
    m_tabs->setCurrentIndex(index);
  }
  m_stack->setCurrentIndex(index);
  page->createWindow(m_hosts[index]);
  if (page->OnSetActive()) return true;
  // The page would not be shown: the previous one stays.
  m_active = previous;
  const QSignalBlocker block(m_tabs);
  if (previous >= 0) {
    m_tabs->setCurrentIndex(previous);
    m_stack->setCurrentIndex(previous);
  }
  return false;
}

bool PropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= m_pages.size()) return false;
  if (!m_created) {
    m_startPage = index;
    return true;
  }
  // Choosing the shown page again succeeds without running its checks or reloading it.
  if (index == m_active) return true;
  if (!leaveActivePage()) return false;
  return showPage(index);
}

bool PropertySheet::SetActivePage(PropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

void PropertySheet::onTabChanged(int index) {
  if (m_switching) return;
  m_switching = true;
  // The bar has already moved to the clicked tab, so a refusal must move it back to m_active, with
  // signals blocked to avoid a second switch.
  if (!SetActivePage(index)) {
    const QSignalBlocker block(m_tabs);
    m_tabs->setCurrentIndex(m_active);
  }
  m_switching = false;
}

void PropertySheet::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool endsDialog = key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
  // Accepted here, the key reaches neither QDialog's own handling nor the dialog around the sheet.
  if (m_buttons == nullptr && endsDialog) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void PropertySheet::pressOk() {
  // A refusal keeps the sheet open, and no page gets OnOK.
  if (!leaveActivePage()) return;
  for (PropertyPage* page : m_pages) {
    if (page->hasWindow()) page->OnOK();
  }
  // done() directly, since accept() leads back into pressOk.
  done(IDOK);
}

// Runs no field check and no OnKillActive. Members saved when a page was left earlier keep their
// new values unless the page's OnCancel restores them.
void PropertySheet::pressCancel() {
  for (PropertyPage* page : m_pages) {
    if (page->hasWindow()) page->OnCancel();
  }
  done(IDCANCEL);
}

}  // namespace qx::gui
