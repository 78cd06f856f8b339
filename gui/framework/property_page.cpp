/*
 * Gives a long-lived page object a window that can come and go. The sheet calls createWindow,
 * which makes the controls and loads them; after that UpdateData carries values through
 * DoDataExchange, to the controls when the page is shown and back to the members when it is left.
 */
#include "gui/framework/property_page.h"

#include <QVBoxLayout>

#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/property_sheet.h"

namespace qx::gui {

PropertyPage::PropertyPage(int templateId, QString caption)
    : m_templateId(templateId), m_caption(std::move(caption)) {}

PropertyPage::~PropertyPage() {
  // The page's own part is gone already: its window goes without telling it.
  m_destroying = true;
  // This comes back into destroyWindow, which sees m_destroying and skips the virtual
  // OnDestroyWindow. The window is gone afterwards, and the delete below then gets null.
  if (m_sheet != nullptr) m_sheet->forgetPage(this);
  const FocusChecksSuspended teardown;
  delete m_window.data();
}

void PropertyPage::setCaption(const QString& caption) {
  m_caption = caption;
  if (m_sheet != nullptr) m_sheet->pageCaptionChanged(this);
}

bool PropertyPage::UpdateData(bool saveAndValidate) {
  if (m_window == nullptr) return true;
  DataExchange dx(m_window, saveAndValidate);
  DoDataExchange(dx);
  return !dx.failed();
}

bool PropertyPage::OnInitDialog() {
  UpdateData(false);
  return true;
}

bool PropertyPage::OnSetActive() {
  // The first showing was loaded by OnInitDialog.
  if (m_firstSetActive) {
    m_firstSetActive = false;
  } else {
    UpdateData(false);
  }
  return true;
}

// A refused field makes this false, and the sheet then stays on the page.
bool PropertyPage::OnKillActive() { return UpdateData(true); }

void PropertyPage::OnOK() {}

void PropertyPage::OnCancel() {}

void PropertyPage::DoDataExchange(DataExchange&) {}

void PropertyPage::createWindow(QWidget* host) {
  if (m_window != nullptr) return;
  auto* window = new QWidget(host);
  window->setObjectName(QString::number(m_templateId));
  host->layout()->addWidget(window);
  // Set before CreateControls and OnInitDialog, because UpdateData and control() work through
  // m_window.
  m_window = window;
  // A remade window is loaded by OnInitDialog too, so its first OnSetActive must again skip the
  // reload.
  m_firstSetActive = true;
  CreateControls(window);
  OnInitDialog();
  // After the first load: the edits' limits are set by then.
  fitPageLayout(window);
}

void PropertyPage::destroyWindow() {
  if (m_window == nullptr) return;
  if (!m_destroying) OnDestroyWindow();
  const FocusChecksSuspended teardown;
  delete m_window.data();
  m_window = nullptr;
}

}  // namespace qx::gui
