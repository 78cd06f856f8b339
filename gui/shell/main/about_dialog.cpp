#include "gui/shell/main/about_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/shell/main/button_icons.h"

namespace qx::gui {

AboutDialogGlobal::AboutDialogGlobal(QWidget* parent, int templateId) : Dialog(templateId, parent) {
  setWindowTitle(QStringLiteral("About QX-Zadizi System Administrator"));
}

void AboutDialogGlobal::CreateControls() {
  auto* layout = new QGridLayout(this);
  auto* icon = new QLabel(this);
  icon->setPixmap(buttonIcon(129).pixmap(32, 32));
  layout->addWidget(icon, 0, 0, 4, 1, Qt::AlignTop);
  int row = 0;
  for (const char* line :
       {"QX-Zadizi System Administrator", "Version 3.21.00",
        "Programming software for QX1000 and QX2000 systems.", "All rights reserved."}) {
    layout->addWidget(new QLabel(QString::fromLatin1(line), this), row++, 1);
  }
  auto* ok = makeControl<QPushButton>(this, IDOK, QStringLiteral("OK"));
  ok->setDefault(true);
  layout->addWidget(ok, 0, 2, Qt::AlignTop);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

}  // namespace qx::gui
