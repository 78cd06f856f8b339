#pragma once
// The connect page the main dialog owns but never shows (it has no template of its own). Its
// Connect command starts an offline programming session after checking the typed password
// against the offline passwords of the settings.
#include <QStringList>
#include <atomic>

#include "gui/framework/property_page.h"

namespace qx::gui {

// The level of the offline password accepted last; 0 when none was.
inline std::atomic<int> g_offline_access_level{0};

inline constexpr const char* kOfflineTitle = "QX-Zadizi System Administrator - Offline";

class CCommConnectPPage : public PropertyPage {
  Q_OBJECT
 public:
  static constexpr int IDD = 716;
  CCommConnectPPage();

  void OnConnect();  // command 5697
  const QStringList& statusTexts() const { return m_status; }

 signals:
  // The main window's title is to become this text.
  void titleRequested(const QString& title);

 protected:
  void CreateControls(QWidget*) override {}

 private:
  QStringList m_status;  // four texts, empty at construction
};

}  // namespace qx::gui
