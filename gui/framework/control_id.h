#pragma once
// Controls keep the resource numbers of their dialog templates as object names, so code and tests
// address "edit 1023" by the number the control carries.
#include <QString>
#include <QWidget>

namespace qx::gui {

inline void setControlId(QWidget* control, int id) { control->setObjectName(QString::number(id)); }

inline int controlId(const QWidget* control) {
  bool ok = false;
  const int id = control->objectName().toInt(&ok);
  return ok ? id : -1;
}

// The control with resource number `id` anywhere below `root`, or null.
template <class T = QWidget>
T* findControl(const QWidget* root, int id) {
  if (root == nullptr) return nullptr;
  return root->findChild<T*>(QString::number(id));
}

// Creates a control of type T under `parent` with its resource number.
template <class T, class... Args>
T* makeControl(QWidget* parent, int id, Args&&... args) {
  auto* control = new T(std::forward<Args>(args)..., parent);
  setControlId(control, id);
  return control;
}

}  // namespace qx::gui
