#pragma once
// The "Application Options" sheet: a modal tabbed dialog with OK and Cancel. Each page loads its
// controls from the globals whenever its tab is shown and stores them when its tab is left or OK
// is pressed on it; Cancel stores nothing of the page then shown.
#include <QDialog>
#include <QWidget>

class QTabWidget;

namespace qx::gui {

class OptionsPage : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  virtual void OnSetActive() {}
  // False keeps the page shown.
  virtual bool OnKillActive() { return true; }
};

class ApplicationOptionsSheet : public QDialog {
  Q_OBJECT
 public:
  // The standard sheet: General, Local Connect, Remote Connect.
  explicit ApplicationOptionsSheet(QWidget* parent = nullptr);

  QTabWidget* tabs() const { return m_tabs; }
  OptionsPage* page(int index) const;

 public slots:
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void addPage(OptionsPage* page, const QString& caption);
  void onTabChange(int index);

  QTabWidget* m_tabs = nullptr;
  int m_active = -1;
  bool m_switching = false;
  bool m_shown = false;
};

}  // namespace qx::gui
