#include "gui/dialogs/common/file_header_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx::gui {

QString singleLine(QString text) {
  text.remove(QLatin1Char('\r'));
  text.remove(QLatin1Char('\n'));
  return text;
}

FileHeaderDialog::FileHeaderDialog(QWidget* parent) : Dialog(251, parent) {
  setWindowTitle(QStringLiteral("File Properties"));
}

void FileHeaderDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("System Info"), this);
  auto* form = new QFormLayout(group);
  form->setLabelAlignment(Qt::AlignRight);
  auto field = [group](int id, int width) {
    auto* e = makeControl<QLineEdit>(group, id);
    e->setMinimumWidth(width);
    return e;
  };
  form->addRow(QStringLiteral("Company"), field(2348, 180));
  form->addRow(QStringLiteral("Contact"), field(2349, 180));
  form->addRow(QStringLiteral("Company Address"), field(2350, 280));
  form->addRow(QString(), field(2354, 280));
  form->addRow(QString(), field(2355, 280));
  form->addRow(QString(), field(2356, 280));
  form->addRow(QStringLiteral("Last Accessed"), field(2351, 180));
  form->addRow(QStringLiteral("Remote Modem Numbers"), field(2352, 180));
  form->addRow(QStringLiteral("Notes"), field(2353, 280));
  layout->addWidget(group);
  auto* buttons = new QHBoxLayout;
  auto* ok = makeControl<QPushButton>(this, IDOK, QStringLiteral("OK"));
  auto* cancel = makeControl<QPushButton>(this, IDCANCEL, QStringLiteral("Cancel"));
  ok->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

void FileHeaderDialog::DoDataExchange(DataExchange& dx) {
  for (std::size_t i = 0; i < m_text.size(); ++i) {
    if (dx.m_bSaveAndValidate) {
      DDX_Text(dx, kControls[i], m_text[i]);
      m_text[i] = singleLine(m_text[i]);
    } else {
      m_text[i] = singleLine(m_text[i]);
      DDX_Text(dx, kControls[i], m_text[i]);
    }
    DDV_MaxChars(dx, m_text[i], kMaxChars[i]);
  }
}

}  // namespace qx::gui
