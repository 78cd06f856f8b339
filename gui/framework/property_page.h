#pragma once
// A programming page. The object lives as long as its owner (the main dialog holds one of each
// page class for the whole run); its window is made when a sheet first shows it and goes when
// that sheet is destroyed, while the object and its members stay.
//
//   class StationTimersPPage : public PropertyPage {
//    public:
//     StationTimersPPage() : PropertyPage(731, "Station Timers") {}  // members, no widgets
//    protected:
//     void CreateControls(QWidget* w) override {  // the template, once per window
//       auto* edit = makeControl<QLineEdit>(w, 1101);
//       connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });  // user edits only
//       installFocusCheck(edit, [this] { return OnKillfocusEdit1101(); });
//     }
//     void DoDataExchange(DataExchange& dx) override {
//       DDX_Text(dx, 1101, m_nTimer);
//       DDV_MinMaxInt(dx, m_nTimer, 1, 255);
//     }
//   };
//   // and placed on its sheet by its group: place<StationTimersPPage>()  (page_catalog.h)
//
// Boxes go through AfxMessageBox / MessageBox and sub-dialogs through Dialog::DoModal
// (ui_seam.h), never a QMessageBox or exec() of their own.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "gui/framework/control_id.h"
#include "gui/framework/data_exchange.h"

namespace qx::gui {

class PropertySheet;

class PropertyPage : public QObject {
  Q_OBJECT
 public:
  explicit PropertyPage(int templateId, QString caption = {});
  ~PropertyPage() override;
  PropertyPage(const PropertyPage&) = delete;
  PropertyPage& operator=(const PropertyPage&) = delete;

  int templateId() const { return m_templateId; }
  const QString& caption() const { return m_caption; }
  void setCaption(const QString& caption);

  // Null until the page is first shown, and again once its sheet is gone.
  QWidget* window() const { return m_window; }
  bool hasWindow() const { return m_window != nullptr; }
  PropertySheet* sheet() const { return m_sheet; }

  QWidget* GetDlgItem(int id) const { return findControl(m_window, id); }
  template <class T>
  T* control(int id) const {
    return findControl<T>(m_window, id);
  }

  // Exchanges the members with the controls; false when a field was refused (its message is
  // shown and it has the focus). Without a window there is nothing to exchange.
  bool UpdateData(bool saveAndValidate = true);

  void SetModified(bool changed = true) { m_modified = changed; }
  bool isModified() const { return m_modified; }

  // Once, right after the window is made: loads the controls.
  virtual bool OnInitDialog();
  // Each time the page becomes the shown one; false keeps the previous page.
  virtual bool OnSetActive();
  // Before another page is shown or the sheet is confirmed; false keeps this page.
  virtual bool OnKillActive();
  // Sheet confirmed (for every page that has a window), or cancelled.
  virtual void OnOK();
  virtual void OnCancel();

 protected:
  // The page's template: creates the controls under `window` with their resource numbers.
  virtual void CreateControls(QWidget* window) = 0;
  virtual void DoDataExchange(DataExchange& dx);
  // The window is about to go; its controls still exist.
  virtual void OnDestroyWindow() {}

 private:
  friend class PropertySheet;
  void createWindow(QWidget* host);
  void destroyWindow();

  int m_templateId;
  QString m_caption;
  QPointer<QWidget> m_window;
  PropertySheet* m_sheet = nullptr;
  bool m_firstSetActive = true;
  bool m_modified = false;
  bool m_destroying = false;
};

}  // namespace qx::gui
