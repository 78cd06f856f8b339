#pragma once
// The two event log dialogs of the General options page. Both show two side-by-side lists in a
// group box; only the communication events log fills them, from comm.log.
#include "gui/framework/dialog.h"

class QListWidget;

namespace qx::gui {

inline constexpr int COMM_EVENT_VIEW_LIMIT = 1000;

class EventLogViewer : public Dialog {
  Q_OBJECT
 public:
  QListWidget* programList() const;  // 1413
  QListWidget* eventList() const;    // 1414

 protected:
  EventLogViewer(int templateId, const QString& caption, const QString& group,
                 const QString& left_heading, QWidget* parent);
  void CreateControls() override;

 private:
  QString m_group;
  QString m_left_heading;
};

// "Communication Events Log": the newest entries of comm.log, program code beside result text,
// the log's entries not yet written included (it writes them as it opens); a log that could not
// be read or written is said so, in place of "NONE".
class CommunicationEventViewer : public EventLogViewer {
  Q_OBJECT
 public:
  static constexpr int IDD = 965;
  explicit CommunicationEventViewer(QWidget* parent = nullptr);
  bool OnInitDialog() override;
};

// "T1/E1 Event Log": nothing fills it.
class T1E1EventViewer : public EventLogViewer {
  Q_OBJECT
 public:
  static constexpr int IDD = 966;
  explicit T1E1EventViewer(QWidget* parent = nullptr);
};

}  // namespace qx::gui
