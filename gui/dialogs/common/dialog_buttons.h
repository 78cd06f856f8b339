#pragma once
// The OK and Cancel row the small dialogs share.
#include <QHBoxLayout>
#include <QPushButton>
#include <QString>

#include "gui/framework/dialog.h"

namespace qx::gui {

struct OkCancelRow {
  QPushButton* ok;
  QPushButton* cancel;
  QHBoxLayout* row;
};

// OK (the default button) and Cancel side by side, centred, wired to OnOK and OnCancel.
OkCancelRow makeOkCancelRow(Dialog& dialog, const QString& okText = QStringLiteral("OK"));

}  // namespace qx::gui
