#include "gui/dialogs/comm/region_selection_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <mutex>

#include "core/app/database.h"
#include "core/app/session_state.h"
#include "core/app/settings_state.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/comm/event_log_viewer.h"

namespace qx::gui {
namespace {

QCheckBox* makeCheck(QWidget* owner, int id, const QString& text) {
  auto* c = new QCheckBox(text, owner);
  c->setObjectName(resourceName(id));
  return c;
}

}  // namespace

RegionSelectionPPage::RegionSelectionPPage(QWidget* parent) : OptionsPage(parent) {
  auto* box = new QGroupBox("Preferences", this);
  m_region = makeDropList(box, 1096, {"United States", "Latin America"});
  m_download_all = makeCheck(box, 1035, "Download All Station/Trunk Data on Connect");
  m_save_on_nav = makeCheck(box, 1036, "Save Data Changes on Navigation");
  m_no_download_dlg = makeCheck(box, 1037, "Disable Download Dialog");
  m_no_download_dlg->setVisible(false);
  m_no_save_dlg = makeCheck(box, 1038, "Disable Save Data Dialog");
  auto* view_log = makeButton(box, 1141, "View Event Log");
  auto* view_t1e1 = makeButton(box, 1142, "View T1/E1 Log");
  view_t1e1->setVisible(false);
  connect(view_log, &QPushButton::clicked, this, &RegionSelectionPPage::OnViewEventLog);
  connect(view_t1e1, &QPushButton::clicked, this, &RegionSelectionPPage::OnViewT1E1Log);

  auto* form = new QFormLayout;
  form->addRow("Region", m_region);
  auto* inner = new QVBoxLayout(box);
  inner->addLayout(form);
  for (QWidget* w :
       {static_cast<QWidget*>(m_download_all), static_cast<QWidget*>(m_save_on_nav),
        static_cast<QWidget*>(m_no_download_dlg), static_cast<QWidget*>(m_no_save_dlg)})
    inner->addWidget(w);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(view_log);
  buttons->addWidget(view_t1e1);
  buttons->addStretch();
  inner->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addStretch();
}

void RegionSelectionPPage::OnSetActive() {
  selectPosition(m_region, g_region.load());
  m_download_all->setChecked(g_download_all_on_connect != 0);
  m_save_on_nav->setChecked(g_save_on_navigation != 0);
  m_no_download_dlg->setChecked(g_disable_download_dialog != 0);
  m_no_save_dlg->setChecked(g_disable_save_dialog != 0);
}

bool RegionSelectionPPage::OnKillActive() {
  g_region_preference_set = 1;
  if (const int region = m_region->currentIndex(); region >= 0) {
    g_region_preference = region;
    g_region = region;
    std::lock_guard lock(core::databaseMutex());
    g_toll_region = region;
  }
  g_download_all_on_connect = m_download_all->isChecked() ? 1 : 0;
  g_save_on_navigation = m_save_on_nav->isChecked() ? 1 : 0;
  g_disable_download_dialog = m_no_download_dlg->isChecked() ? 1 : 0;
  g_disable_save_dialog = m_no_save_dlg->isChecked() ? 1 : 0;
  // The keep-changes prompt can be switched off only while changes are kept on navigation.
  if (!m_save_on_nav->isChecked()) {
    g_save_on_navigation = 0;
    g_disable_save_dialog = 0;
  }
  return true;
}

void RegionSelectionPPage::OnViewEventLog() {
  CommunicationEventViewer viewer(this);
  viewer.exec();
}

void RegionSelectionPPage::OnViewT1E1Log() {
  T1E1EventViewer viewer(this);
  viewer.exec();
}

}  // namespace qx::gui
