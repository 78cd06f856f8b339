#include "gui/framework/data_exchange.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>
#include <limits>

#include "gui/framework/control_id.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

QString textPleaseEnterInteger() { return QStringLiteral("Please enter an integer."); }

QString textPleaseEnterIntegerBetween(int minValue, int maxValue) {
  return QStringLiteral("Please enter an integer between %1 and %2.").arg(minValue).arg(maxValue);
}

QString textPleaseEnterNoMoreThan(int maxChars) {
  return QStringLiteral("Please enter no more than %1 characters.").arg(maxChars);
}

bool parseInteger(const QString& text, int& value) {
  const QString t = text.trimmed();
  int i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
    negative = t[i] == u'-';
    ++i;
  }
  if (i == t.size()) return false;
  long long v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < u'0' || t[i] > u'9') return false;
    v = v * 10 + (t[i].unicode() - u'0');
    if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) v = -v;
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  value = static_cast<int>(v);
  return true;
}

DataExchange::DataExchange(QWidget* window, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_window(window) {}

QWidget* DataExchange::PrepareCtrl(int id) {
  if (m_failed) return nullptr;
  QWidget* control = findControl(m_window, id);
  if (control == nullptr) {
    qWarning("data exchange: no control %d", id);
    return nullptr;
  }
  m_lastControl = control;
  return control;
}

void DataExchange::Fail() {
  m_failed = true;
  if (m_lastControl != nullptr) {
    m_lastControl->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(m_lastControl)) edit->selectAll();
  }
}

namespace {

QString controlText(QWidget* control) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) return edit->toPlainText();
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  return {};
}

// Filling a control is not a user's edit: these setters emit none of the user signals.
void setControlText(QWidget* control, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    // An edit already showing the text, untyped into, is left alone: setting it again repaints
    // it and moves the user's cursor, and the progress refreshes the window many times a second.
    if (edit->isModified() || edit->text() != text) edit->setText(text);
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(control)) {
    edit->setPlainText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    combo->setCurrentText(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    // A member may hold a name from a file or the system: shown as it stands, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  }
}

void failWith(DataExchange& dx, const QString& text) {
  AfxMessageBox(text, MB_ICONEXCLAMATION);
  dx.Fail();
}

}  // namespace

void DDX_Text(DataExchange& dx, int id, int& value) {
  QWidget* control = dx.PrepareCtrl(id);
  if (control == nullptr) return;
  if (!dx.m_bSaveAndValidate) {
    setControlText(control, QString::number(value));
    return;
  }
  int parsed = 0;
  if (!parseInteger(controlText(control), parsed)) {
    failWith(dx, textPleaseEnterInteger());
    return;
  }
  value = parsed;
}

void DDX_Text(DataExchange& dx, int id, QString& value) {
  QWidget* control = dx.PrepareCtrl(id);
  if (control == nullptr) return;
  if (dx.m_bSaveAndValidate) {
    value = controlText(control);
  } else {
    setControlText(control, value);
  }
}

void DDX_Check(DataExchange& dx, int id, int& value) {
  auto* box = qobject_cast<QCheckBox*>(dx.PrepareCtrl(id));
  if (box == nullptr) return;
  if (dx.m_bSaveAndValidate) {
    value = box->checkState() == Qt::Checked            ? 1
            : box->checkState() == Qt::PartiallyChecked ? 2
                                                        : 0;
  } else {
    if (value == 2) box->setTristate(true);
    box->setCheckState(value == 1   ? Qt::Checked
                       : value == 2 ? Qt::PartiallyChecked
                                    : Qt::Unchecked);
  }
}

void DDX_CBIndex(DataExchange& dx, int id, int& index) {
  auto* combo = qobject_cast<QComboBox*>(dx.PrepareCtrl(id));
  if (combo == nullptr) return;
  if (dx.m_bSaveAndValidate) {
    index = combo->currentIndex();
  } else {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
  }
}

void DDX_Radio(DataExchange& dx, std::initializer_list<int> ids, int& value) {
  QList<QAbstractButton*> buttons;
  for (int id : ids) {
    auto* button = qobject_cast<QAbstractButton*>(dx.PrepareCtrl(id));
    if (button == nullptr) return;
    buttons.append(button);
  }
  if (buttons.isEmpty()) return;
  dx.PrepareCtrl(*ids.begin());  // checks refer to the first button of the group
  if (dx.m_bSaveAndValidate) {
    value = -1;
    for (int i = 0; i < buttons.size(); ++i) {
      if (buttons[i]->isChecked()) value = i;
    }
    return;
  }
  for (int i = 0; i < buttons.size(); ++i) {
    // Exclusive buttons cannot be cleared one by one; -1 leaves none checked.
    const bool exclusive = buttons[i]->autoExclusive();
    buttons[i]->setAutoExclusive(false);
    buttons[i]->setChecked(i == value);
    buttons[i]->setAutoExclusive(exclusive);
  }
}

void DDV_MinMaxInt(DataExchange& dx, int value, int minValue, int maxValue) {
  if (dx.failed() || !dx.m_bSaveAndValidate) return;
  if (value < minValue || value > maxValue) {
    failWith(dx, textPleaseEnterIntegerBetween(minValue, maxValue));
  }
}

void DDV_MaxChars(DataExchange& dx, const QString& value, int maxChars) {
  if (dx.failed()) return;
  if (!dx.m_bSaveAndValidate) {
    // A longer text already there is kept, so that saving refuses it instead of cutting it.
    // Setting the limit sets the text again: only a new limit is set.
    if (auto* edit = qobject_cast<QLineEdit*>(dx.lastControl())) {
      const int limit = std::max(maxChars, static_cast<int>(edit->text().size()));
      if (edit->maxLength() != limit) edit->setMaxLength(limit);
    }
    return;
  }
  if (value.size() > maxChars) failWith(dx, textPleaseEnterNoMoreThan(maxChars));
}

}  // namespace qx::gui
