#include "gui/dialogs/comm/region_selection_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/comm/event_log_viewer.h"

namespace qx::gui {

RegionSelectionPPage::RegionSelectionPPage() : PropertyPage(IDD, QStringLiteral("General")) {}

void RegionSelectionPPage::CreateControls(QWidget* window) {
  auto* box = new QGroupBox(QStringLiteral("Preferences"), window);
  auto* region = makeDropList(box, 1096, {"United States", "Latin America"});
  auto* download_all = makeControl<QCheckBox>(
      box, 1035, QStringLiteral("Download All Station/Trunk Data on Connect"));
  auto* save_on_nav =
      makeControl<QCheckBox>(box, 1036, QStringLiteral("Save Data Changes on Navigation"));
  auto* no_download = makeControl<QCheckBox>(box, 1037, QStringLiteral("Disable Download Dialog"));
  no_download->setVisible(false);
  auto* no_save = makeControl<QCheckBox>(box, 1038, QStringLiteral("Disable Save Data Dialog"));
  auto* view_log = makeButton(box, 1141, QStringLiteral("View Event Log"));
  auto* view_t1e1 = makeButton(box, 1142, QStringLiteral("View T1/E1 Log"));
  view_t1e1->setVisible(false);
  QObject::connect(view_log, &QPushButton::clicked, this, &RegionSelectionPPage::OnViewEventLog);
  QObject::connect(view_t1e1, &QPushButton::clicked, this, &RegionSelectionPPage::OnViewT1E1Log);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Region"), region);
  auto* inner = new QVBoxLayout(box);
  inner->addLayout(form);
  for (QWidget* w :
       std::initializer_list<QWidget*>{download_all, save_on_nav, no_download, no_save})
    inner->addWidget(w);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(view_log);
  buttons->addWidget(view_t1e1);
  buttons->addStretch();
  inner->addLayout(buttons);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(box);
  layout->addStretch();
}

void RegionSelectionPPage::DoDataExchange(DataExchange& dx) {
  DDX_CBIndex(dx, 1096, m_region);
  DDX_Check(dx, 1035, m_download_all);
  DDX_Check(dx, 1036, m_save_on_navigation);
  DDX_Check(dx, 1037, m_disable_download_dialog);
  DDX_Check(dx, 1038, m_disable_save_dialog);
}

bool RegionSelectionPPage::OnSetActive() {
  m_region = g_region.load();
  m_download_all = g_download_all_on_connect;
  m_save_on_navigation = g_save_on_navigation;
  m_disable_download_dialog = g_disable_download_dialog;
  m_disable_save_dialog = g_disable_save_dialog;
  UpdateData(false);
  return PropertyPage::OnSetActive();
}

bool RegionSelectionPPage::OnKillActive() {
  if (!UpdateData(true)) return false;
  g_region_preference_set = 1;
  // A list left without a selection (a damaged region setting) keeps the region as it is.
  if (m_region >= 0) {
    g_region_preference = m_region;
    g_region = m_region;
    std::lock_guard lock(core::databaseMutex());
    g_toll_region = m_region;
  }
  g_download_all_on_connect = m_download_all;
  g_save_on_navigation = m_save_on_navigation;
  g_disable_download_dialog = m_disable_download_dialog != 0 ? 1 : 0;
  g_disable_save_dialog = m_disable_save_dialog != 0 ? 1 : 0;
  // The keep-changes prompt can be switched off only while changes are kept on navigation.
  if (m_save_on_navigation == 0) {
    g_save_on_navigation = 0;
    g_disable_save_dialog = 0;
  }
  return true;
}

void RegionSelectionPPage::OnViewEventLog() {
  CommunicationEventViewer viewer(window());
  viewer.DoModal();
}

void RegionSelectionPPage::OnViewT1E1Log() {
  T1E1EventViewer viewer(window());
  viewer.DoModal();
}

}  // namespace qx::gui
