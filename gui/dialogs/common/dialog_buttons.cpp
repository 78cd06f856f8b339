#include "gui/dialogs/common/dialog_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace qx::gui {

OkCancelRow makeOkCancelRow(Dialog& dialog, const QString& okText) {
  auto* ok = makeControl<QPushButton>(&dialog, IDOK, okText);
  ok->setDefault(true);
  auto* cancel = makeControl<QPushButton>(&dialog, IDCANCEL, QStringLiteral("Cancel"));
  QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog] { dialog.OnOK(); });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, [&dialog] { dialog.OnCancel(); });
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  row->addStretch();
  return {ok, cancel, row};
}

}  // namespace qx::gui
