#pragma once
// Small builders for the connection dialogs' controls, each with its resource number, and the
// item lists of the connection settings.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "gui/framework/control_id.h"

namespace qx::gui {

QPushButton* makeButton(QWidget* owner, int id, const QString& text);
// A drop-down list (not editable) with these items and no selection.
QComboBox* makeDropList(QWidget* owner, int id, const QStringList& items = {});
QLineEdit* makeEdit(QWidget* owner, int id, int max_length = 0);

// The item lists the connection settings offer.
QStringList baudRateItems(bool with_38400);  // "300" ... "19200" (and "38400")
QStringList dataBitsItems();                 // "7", "8"
QStringList stopBitsItems();                 // "1", "2"
QStringList parityItems();                   // "None", "Even", "Odd"
QStringList timeoutItems();                  // "30" ... "90" seconds

// Selects position index when the list has it, no item otherwise.
void selectPosition(QComboBox* list, int index);

// The modem connect time-out: list position p stands for (p + 3) x 10 s.
inline int timeoutMsForPosition(int position) { return (position + 3) * 10000; }
inline int timeoutPositionForMs(int ms) { return ms % 10000 == 0 ? ms / 10000 - 3 : -1; }

}  // namespace qx::gui
