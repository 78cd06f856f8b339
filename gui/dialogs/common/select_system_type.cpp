#include "gui/dialogs/common/select_system_type.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/database/session_state.h"

namespace qx::gui {

SelectSystemType::SelectSystemType(QWidget* parent) : Dialog(690, parent) {
  setWindowTitle(QStringLiteral("System Selection"));
}

void SelectSystemType::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("System Type"), this);
  auto* row = new QHBoxLayout(group);
  auto* qx1000 = makeControl<QPushButton>(group, IDOK, QStringLiteral("QX1000"));
  auto* qx2000 = makeControl<QPushButton>(group, 4, QStringLiteral("QX2000"));
  qx1000->setDefault(true);
  row->addWidget(qx1000);
  row->addWidget(qx2000);
  // Never shown: the model radios lie on one another, and the market is read by nobody.
  auto* radio1000 = makeControl<QRadioButton>(group, 1084, QStringLiteral("QX 1000"));
  auto* radio2000 = makeControl<QRadioButton>(group, 5680, QStringLiteral("QX 2000"));
  radio1000->hide();
  radio2000->hide();
  layout->addWidget(group);
  auto* cancel = makeControl<QPushButton>(this, IDCANCEL, QStringLiteral("Cancel"));
  auto* market = makeControl<QComboBox>(this, 1096);
  market->addItems({QStringLiteral("U.S."), QStringLiteral("LASC")});
  market->hide();
  auto* marketLabel = new QLabel(QStringLiteral("Market"), this);
  marketLabel->hide();
  layout->addWidget(cancel, 0, Qt::AlignHCenter);
  connect(qx1000, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(qx2000, &QPushButton::clicked, this, [this] { OnSelectQX2000(); });
  connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
  connect(radio1000, &QRadioButton::clicked, this, [this] { OnRadioQX1000(); });
  connect(radio2000, &QRadioButton::clicked, this, [this] { OnRadioQX2000(); });
  qx1000->setFocus();
}

void SelectSystemType::DoDataExchange(DataExchange& dx) {
  DDX_Radio(dx, {1084, 5680}, m_system_type);
  DDX_CBIndex(dx, 1096, m_market);
}

bool SelectSystemType::OnInitDialog() {
  Dialog::OnInitDialog();
  m_system_type = g_system_model;
  UpdateData(false);
  return true;
}

void SelectSystemType::choose(int model) {
  UpdateData(true);
  m_system_type = model;
  g_system_model_selected = model;
  g_system_model = m_system_type;
  UpdateData(false);
  Dialog::OnOK();
}

void SelectSystemType::OnOK() { choose(MODEL_QX1000); }

void SelectSystemType::OnSelectQX2000() { choose(MODEL_QX2000); }

void SelectSystemType::OnRadioQX1000() {
  m_system_type = MODEL_QX1000;
  g_system_model_selected = MODEL_QX1000;
  UpdateData(false);
}

void SelectSystemType::OnRadioQX2000() {
  m_system_type = MODEL_QX2000;
  g_system_model_selected = MODEL_QX2000;
  UpdateData(false);
}

}  // namespace qx::gui
