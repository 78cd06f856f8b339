#include "gui/dialogs/comm/options_sheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/dialogs/comm/comm_controls.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

ApplicationOptionsSheet::ApplicationOptionsSheet(QWidget* parent)
    : QDialog(parent), m_sheet(QStringLiteral("Application Options")) {
  setWindowTitle(QStringLiteral("Application Options"));
  m_sheet.AddPage(&m_general);
  m_sheet.AddPage(&m_local);
  m_sheet.AddPage(&m_remote);
  // The sheet's own tabs and pages, inside this dialog; OK and Cancel go through the sheet, so
  // the shown page is left (and stored) first.
  m_sheet.Create(this);
  auto* ok = makeButton(this, IDOK, QStringLiteral("OK"));
  ok->setDefault(true);
  auto* cancel = makeButton(this, IDCANCEL, QStringLiteral("Cancel"));
  connect(ok, &QPushButton::clicked, this, [this] { m_sheet.pressOk(); });
  connect(cancel, &QPushButton::clicked, this, [this] { m_sheet.pressCancel(); });
  connect(&m_sheet, &QDialog::finished, this, [this](int result) { done(result); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(&m_sheet, 1);
  layout->addLayout(buttons);
}

}  // namespace qx::gui
