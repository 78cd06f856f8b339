#include "gui/dialogs/comm/options_sheet.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/comm/comm_setup_pages.h"
#include "gui/dialogs/comm/region_selection_page.h"

namespace qx::gui {

ApplicationOptionsSheet::ApplicationOptionsSheet(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Application Options");
  m_tabs = new QTabWidget(this);
  addPage(new RegionSelectionPPage(this), "General");
  addPage(new CCommSetupPPage(this), "Local Connect");
  addPage(new ModemSetupPPage(this), "Remote Connect");
  connect(m_tabs, &QTabWidget::currentChanged, this, &ApplicationOptionsSheet::onTabChange);

  auto* ok = makeButton(this, 1, "OK");
  ok->setDefault(true);
  auto* cancel = makeButton(this, 2, "Cancel");
  connect(ok, &QPushButton::clicked, this, &ApplicationOptionsSheet::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addLayout(buttons);
}

void ApplicationOptionsSheet::addPage(OptionsPage* page, const QString& caption) {
  m_tabs->addTab(page, caption);
}

OptionsPage* ApplicationOptionsSheet::page(int index) const {
  return qobject_cast<OptionsPage*>(m_tabs->widget(index));
}

void ApplicationOptionsSheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_shown) return;
  m_shown = true;
  m_active = m_tabs->currentIndex();
  if (OptionsPage* p = page(m_active)) p->OnSetActive();
}

void ApplicationOptionsSheet::onTabChange(int index) {
  if (m_switching || !m_shown) return;  // before it is shown, showEvent loads the current page
  if (OptionsPage* old = page(m_active); old != nullptr && !old->OnKillActive()) {
    m_switching = true;
    m_tabs->setCurrentIndex(m_active);
    m_switching = false;
    return;
  }
  m_active = index;
  if (OptionsPage* p = page(index)) p->OnSetActive();
}

void ApplicationOptionsSheet::accept() {
  if (!m_shown) {
    QDialog::accept();
    return;
  }
  if (OptionsPage* p = page(m_active); p != nullptr && !p->OnKillActive()) return;
  QDialog::accept();
}

}  // namespace qx::gui
