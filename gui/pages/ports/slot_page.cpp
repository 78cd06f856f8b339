#include "gui/pages/ports/slot_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>
#include <vector>

#include "core/app/change_flags.h"
#include "core/app/database.h"
#include "core/app/enums.h"
#include "core/app/session_state.h"
#include "core/app/slot_cards.h"
#include "core/app/slot_duplicates.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/page_registry.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr PageField portField() {
  return PageField{.kind = FieldKind::Edit}.maxLength(kSlotPortMaxChars);
}

#define QX_STATION_FLAG QX_FLAG_CELL(f.g_slot_station_modified[static_cast<std::size_t>(c.group)])
#define QX_TRUNK_FLAG QX_FLAG_CELL(f.g_slot_trunk_modified[static_cast<std::size_t>(c.group)])
#define QX_T1E1_FLAG QX_FLAG_CELL(f.g_slot_t1e1_modified[static_cast<std::size_t>(c.group)])

// F1 to F62 are the port rows' elements: first numbers, second numbers, trunks.
const PageField kSlotFields[] = {
    comboField(IDC_SLOT_STATION_CARD, nullptr).items(stationCardItems()).raises(QX_STATION_FLAG),
    portField().ids(stationFirstId).repeat(kSlotStationCircuits).raises(QX_STATION_FLAG),
    portField()
        .ids(stationSecondId)
        .repeat(kSlotStationCircuits, 1, kSlotStationCircuits)
        .raises(QX_STATION_FLAG),
    comboField(IDC_SLOT_TRUNK_CARD, nullptr).items(trunkCardItems()).raises(QX_TRUNK_FLAG),
    portField().ids(trunkPortId).repeat(kSlotTrunkCircuits).raises(QX_TRUNK_FLAG),
    numberField(IDC_T1E1_CHANNELS, nullptr).range(0, T1E1_CHANNELS_MAX).raises(QX_T1E1_FLAG),
    comboField(IDC_T1E1_CLOCK, nullptr).items(t1e1ClockItems()).raises(QX_T1E1_FLAG),
    comboField(IDC_T1E1_LOOPBACK, nullptr).items(t1e1LoopbackItems()).raises(QX_T1E1_FLAG),
    comboField(IDC_T1E1_LINE_BUILD_OUT, nullptr)
        .items(t1e1LineBuildOutItems())
        .raises(QX_T1E1_FLAG),
    checkField(IDC_T1E1_ESF_CRC4, nullptr).label("ESF/CRC-4").raises(QX_T1E1_FLAG),
    checkField(IDC_T1E1_B8ZS_HDB3, nullptr).label("B8ZS/HDB3").raises(QX_T1E1_FLAG),
};

#undef QX_STATION_FLAG
#undef QX_TRUNK_FLAG
#undef QX_T1E1_FLAG

bool isT1E1(int trunkCard) {
  const auto card = trunkCardInfo(trunkCard);
  return card && card->t1e1;
}

QString latin1(const char* text) { return QString::fromLatin1(text); }

// A fixed width that shows "UND" and every control's minimum.
void fitPortEdit(QLineEdit* edit) {
  edit->setAlignment(Qt::AlignCenter);
  edit->setMaxLength(kSlotPortMaxChars);
  edit->setFixedWidth(std::max(edit->minimumSizeHint().width(),
                               edit->fontMetrics().horizontalAdvance(QStringLiteral("UNDW")) + 12));
}

}  // namespace

std::span<const PageField> slotPageFields() { return kSlotFields; }

SlotStatusView slotStatusView(int column, const SlotStatusView& previous) {
  SlotStatusView v = previous;
  if (g_offline_session.load() != 0) {
    v.cardType.clear();
    v.firmware.clear();
    v.status = QStringLiteral("Offline");
    v.refreshShown = false;
    return v;
  }
  const auto c = static_cast<std::size_t>(column);
  int code = 0;
  int firmware = 0;
  int status = 0;
  bool unavailable = false;
  {
    std::lock_guard lock(databaseMutex());
    code = g_database.g_slot_reported_card_code[c];
    firmware = g_database.g_slot_reported_firmware[c];
    status = g_database.g_slot_reported_status[c];
    unavailable = g_database.g_slot_status_unavailable != 0;
  }
  if (const char* text = cardTypeText(code)) v.cardType = latin1(text);
  if (const char* text = slotStatusText(status)) v.status = latin1(text);
  v.firmware = QStringLiteral("%1.%2").arg((firmware >> 4) & 0x0F).arg(firmware & 0x0F);
  if (v.cardType == QLatin1String("None")) {
    v.firmware.clear();
    v.status.clear();
  }
  v.refreshShown = !unavailable;
  if (unavailable) {
    v.cardType.clear();
    v.firmware.clear();
    v.status = QStringLiteral("Unavailable");
  }
  return v;
}

SlotPageBase::SlotPageBase(const SlotTraits& traits)
    : ProgrammingPage(traits.dialogId, QStringLiteral("Slot %1").arg(traits.slot)),
      m_traits(traits) {
  m_copy.slot = column();
}

Flag& SlotPageBase::stationFlag() const {
  return g_slot_station_modified[static_cast<std::size_t>(column())];
}
Flag& SlotPageBase::trunkFlag() const {
  return g_slot_trunk_modified[static_cast<std::size_t>(column())];
}
Flag& SlotPageBase::t1e1Flag() const {
  return g_slot_t1e1_modified[static_cast<std::size_t>(column())];
}

// ---- Controls ----------------------------------------------------------------------------

void SlotPageBase::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  std::vector<QWidget*> tabOrder;

  // Slot Status (9900)
  auto* statusBox =
      makeControl<QGroupBox>(window, IDC_SLOT_STATUS_GROUP, QStringLiteral("Slot Status (9900)"));
  auto* statusRow = new QHBoxLayout(statusBox);
  const auto statusText = [statusBox](int id, const QString& widest) {
    auto* text = makeControl<QLabel>(statusBox, id);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setMinimumWidth(text->fontMetrics().horizontalAdvance(widest) + 12);
    return text;
  };
  statusRow->addWidget(
      makeControl<QLabel>(statusBox, IDC_SLOT_CARD_TYPE_LABEL, QStringLiteral("Card Type")));
  statusRow->addWidget(statusText(IDC_SLOT_CARD_TYPE_TEXT, QStringLiteral("Vandrelux 8 Port")));
  statusRow->addSpacing(12);
  statusRow->addWidget(new QLabel(QStringLiteral("Firmware Version"), statusBox));
  statusRow->addWidget(statusText(IDC_SLOT_FIRMWARE_TEXT, QStringLiteral("15.15")));
  statusRow->addSpacing(12);
  statusRow->addWidget(new QLabel(QStringLiteral("Status"), statusBox));
  statusRow->addWidget(statusText(IDC_SLOT_STATUS_TEXT, QStringLiteral("Not Installed")));
  statusRow->addStretch();
  auto* refresh = makeControl<QPushButton>(statusBox, IDC_SLOT_REFRESH, QStringLiteral("Refresh"));
  statusRow->addWidget(refresh);
  outer->addWidget(statusBox);

  // "Card Type" and its list above the circuits, with the box's hidden "Swap" button.
  const auto cardRow = [](QGroupBox* box, QVBoxLayout* column, int comboId, int swapId,
                          std::span<const char* const> items) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Card Type"), box));
    auto* combo = makeControl<QComboBox>(box, comboId);
    for (const char* item : items) combo->addItem(latin1(item));
    row->addWidget(combo);
    auto* swap = makeControl<QPushButton>(box, swapId, QStringLiteral("Swap"));
    swap->hide();
    row->addWidget(swap);
    row->addStretch();
    column->addLayout(row);
    return combo;
  };

  // Station Port Configuration (9902): four columns of four circuits, "Port", "1st", "2nd".
  auto* stationBox = new QGroupBox(QStringLiteral("Station Port Configuration (9902)"), window);
  auto* stationColumn = new QVBoxLayout(stationBox);
  tabOrder.push_back(cardRow(stationBox, stationColumn, IDC_SLOT_STATION_CARD,
                             IDC_SLOT_STATION_SWAP, stationCardItems()));
  auto* stationGrid = new QGridLayout;
  stationColumn->addLayout(stationGrid);
  stationGrid->setHorizontalSpacing(6);
  constexpr int kStationColumns = 4 * 4;  // label, first, second, gap per block
  for (int block = 0; block < 4; ++block) {
    const int x = block * 4;
    stationGrid->addWidget(new QLabel(QStringLiteral("Port"), stationBox), 0, x);
    stationGrid->addWidget(new QLabel(QStringLiteral("1st"), stationBox), 0, x + 1,
                           Qt::AlignHCenter);
    stationGrid->addWidget(new QLabel(QStringLiteral("2nd"), stationBox), 0, x + 2,
                           Qt::AlignHCenter);
    if (block < 3) stationGrid->setColumnMinimumWidth(x + 3, 16);
  }
  for (int k = 0; k < kSlotStationCircuits; ++k) {
    const int x = (k / 4) * 4;
    const int y = 1 + k % 4;
    auto* port = new QLabel(QString::number(k + 1), stationBox);
    stationGrid->addWidget(port, y, x);
    for (int e = 0; e < 2; ++e) {
      auto* edit =
          makeControl<QLineEdit>(stationBox, e == 0 ? stationFirstId(k) : stationSecondId(k));
      fitPortEdit(edit);
      nameGridCell(edit,
                   gridCellName(QStringLiteral("Port %1").arg(k + 1),
                                e == 0 ? QStringLiteral("1st") : QStringLiteral("2nd")),
                   e == 0 ? port : nullptr);
      stationGrid->addWidget(edit, y, x + 1 + e);
      tabOrder.push_back(edit);
    }
  }
  stationGrid->setColumnStretch(kStationColumns, 1);
  outer->addWidget(stationBox);

  // Trunk Port Configuration (9903): eight columns of four (the last two), "Port", "Trunk".
  m_trunkGroup = new QGroupBox(QStringLiteral("Trunk Port Configuration (9903)"), window);
  auto* trunkColumn = new QVBoxLayout(m_trunkGroup);
  tabOrder.push_back(cardRow(m_trunkGroup, trunkColumn, IDC_SLOT_TRUNK_CARD, IDC_SLOT_TRUNK_SWAP,
                             trunkCardItems()));
  auto* trunkGrid = new QGridLayout;
  trunkColumn->addLayout(trunkGrid);
  trunkGrid->setHorizontalSpacing(6);
  constexpr int kTrunkColumns = 8 * 3;  // label, trunk, gap per block
  for (int block = 0; block < 8; ++block) {
    const int x = block * 3;
    trunkGrid->addWidget(new QLabel(QStringLiteral("Port"), m_trunkGroup), 0, x);
    trunkGrid->addWidget(new QLabel(QStringLiteral("Trunk"), m_trunkGroup), 0, x + 1,
                         Qt::AlignHCenter);
    if (block < 7) trunkGrid->setColumnMinimumWidth(x + 2, 12);
  }
  for (int k = 0; k < kSlotTrunkCircuits; ++k) {
    const int x = (k / 4) * 3;
    const int y = 1 + k % 4;
    auto* port = new QLabel(QString::number(k + 1), m_trunkGroup);
    trunkGrid->addWidget(port, y, x);
    auto* edit = makeControl<QLineEdit>(m_trunkGroup, trunkPortId(k));
    fitPortEdit(edit);
    nameGridCell(edit, gridCellName(QStringLiteral("Port %1").arg(k + 1), QStringLiteral("Trunk")),
                 port);
    trunkGrid->addWidget(edit, y, x + 1);
    tabOrder.push_back(edit);
  }
  trunkGrid->setColumnStretch(kTrunkColumns, 1);
  outer->addWidget(m_trunkGroup);

  // T1/E1 Slot Configuration (9904)
  auto* t1e1 = makeControl<QGroupBox>(window, IDC_T1E1_GROUP,
                                      QStringLiteral("T1/E1 Slot Configuration (9904)"));
  auto* t1e1Row = new QHBoxLayout(t1e1);
  const auto labelled = [t1e1, t1e1Row](int labelId, const char* label, QWidget* control) {
    t1e1Row->addWidget(makeControl<QLabel>(t1e1, labelId, latin1(label)));
    t1e1Row->addWidget(control);
    t1e1Row->addSpacing(8);
  };
  const auto list = [t1e1](int id, std::span<const char* const> items) {
    auto* combo = makeControl<QComboBox>(t1e1, id);
    for (const char* item : items) combo->addItem(latin1(item));
    return combo;
  };
  auto* channels = makeControl<QLineEdit>(t1e1, IDC_T1E1_CHANNELS);
  fitPortEdit(channels);
  channels->setMaxLength(32767);
  labelled(IDC_T1E1_CHANNELS_LABEL, "Channels", channels);
  auto* clock = list(IDC_T1E1_CLOCK, t1e1ClockItems());
  labelled(IDC_T1E1_CLOCK_LABEL, "Clock", clock);
  auto* loopback = list(IDC_T1E1_LOOPBACK, t1e1LoopbackItems());
  labelled(IDC_T1E1_LOOPBACK_LABEL, "Loopback", loopback);
  auto* lineBuildOut = list(IDC_T1E1_LINE_BUILD_OUT, t1e1LineBuildOutItems());
  labelled(IDC_T1E1_LINE_BUILD_OUT_LABEL, "Line Build Out", lineBuildOut);
  auto* esf = makeControl<QCheckBox>(t1e1, IDC_T1E1_ESF_CRC4, QStringLiteral("ESF/CRC-4"));
  auto* b8zs = makeControl<QCheckBox>(t1e1, IDC_T1E1_B8ZS_HDB3, QStringLiteral("B8ZS/HDB3"));
  t1e1Row->addWidget(esf);
  t1e1Row->addWidget(b8zs);
  t1e1Row->addStretch();
  outer->addWidget(t1e1);
  outer->addStretch();
  for (QWidget* w :
       {static_cast<QWidget*>(channels), static_cast<QWidget*>(clock),
        static_cast<QWidget*>(loopback), static_cast<QWidget*>(esf), static_cast<QWidget*>(b8zs),
        static_cast<QWidget*>(lineBuildOut), static_cast<QWidget*>(refresh)})
    tabOrder.push_back(w);
  for (std::size_t i = 1; i < tabOrder.size(); ++i)
    QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

  // The user's own edits only (Decision 1): filling a control raises nothing.
  for (const PageField& f : kSlotFields) {
    for (int i = 0; i < f.count; ++i) {
      const int id = f.controlId(i);
      const Cell cell{column(), f.first + i, 0};
      Flag& flag = f.flag(g_change_flags, cell);
      if (id == IDC_T1E1_CHANNELS) {
        connect(channels, &QLineEdit::textEdited, this, [this] { OnChangeT1E1Channels(); });
      } else if (id == IDC_SLOT_STATION_CARD) {
        connect(control<QComboBox>(id), &QComboBox::activated, this,
                [this] { OnSelchangeStationCardType(); });
      } else if (id == IDC_SLOT_TRUNK_CARD) {
        connect(control<QComboBox>(id), &QComboBox::activated, this,
                [this] { OnSelchangeTrunkCardType(); });
      } else if (f.kind == FieldKind::Edit) {
        connect(control<QLineEdit>(id), &QLineEdit::textEdited, this,
                [this, &flag] { userEdited(flag); });
      } else if (f.kind == FieldKind::Combo) {
        connect(control<QComboBox>(id), &QComboBox::activated, this,
                [this, &flag] { userEdited(flag); });
      } else if (f.kind == FieldKind::Check) {
        connect(control<QCheckBox>(id), &QCheckBox::clicked, this,
                [this, &flag] { userEdited(flag); });
      }
    }
  }
  for (int r = 0; r < 2 * kSlotStationCircuits; ++r)
    installFocusCheck(GetDlgItem(r < 16 ? stationFirstId(r) : stationSecondId(r - 16)),
                      [this, r] { return checkStationField(r); });
  if (m_traits.hasTrunkSide)
    for (int k = 0; k < kSlotTrunkCircuits; ++k)
      installFocusCheck(GetDlgItem(trunkPortId(k)), [this, k] { return checkTrunkField(k); });
  connect(refresh, &QPushButton::clicked, this, [this] { OnRefresh(); });
  connect(control<QPushButton>(IDC_SLOT_TRUNK_SWAP), &QPushButton::clicked, this,
          [this] { OnSwapTrunks(); });

  if (!m_traits.hasTrunkSide) {
    // A station slot: the trunk side and the T1/E1 group are never shown nor used.
    m_trunkGroup->hide();
    m_trunkGroup->setEnabled(false);
    t1e1->hide();
    t1e1->setEnabled(false);
  }
}

namespace {

// A port text: a character without a byte becomes '?', which no check takes for a number.
void exchangePortText(DataExchange& dx, int id, std::string& text, int maxChars) {
  QString shown = QString::fromLatin1(text.c_str());
  DDX_Text(dx, id, shown);
  DDV_MaxChars(dx, shown, maxChars);
  if (dx.m_bSaveAndValidate) text = shown.toLatin1().toStdString();
}

void exchangeStatusText(DataExchange& dx, int id, QString& text, int maxChars) {
  DDX_Text(dx, id, text);
  DDV_MaxChars(dx, text, maxChars);
}

}  // namespace

void SlotPageBase::DoDataExchange(DataExchange& dx) {
  DDX_CBIndex(dx, IDC_SLOT_STATION_CARD, m_copy.stationChoice);
  for (int r = 0; r < 2 * kSlotStationCircuits; ++r)
    exchangePortText(dx, r < 16 ? stationFirstId(r) : stationSecondId(r - 16),
                     m_copy.station[static_cast<std::size_t>(r)], kSlotPortMaxChars);
  if (m_traits.hasTrunkSide) {
    DDX_CBIndex(dx, IDC_SLOT_TRUNK_CARD, m_copy.trunkChoice);
    for (int k = 0; k < kSlotTrunkCircuits; ++k)
      exchangePortText(dx, trunkPortId(k), m_copy.trunk[static_cast<std::size_t>(k)],
                       kSlotPortMaxChars);
    T1E1Settings& t = m_copy.t1e1;
    DDX_Text(dx, IDC_T1E1_CHANNELS, t.channels);
    DDV_MinMaxInt(dx, t.channels, 0, T1E1_CHANNELS_MAX);
    DDX_CBIndex(dx, IDC_T1E1_CLOCK, t.clock);
    DDX_CBIndex(dx, IDC_T1E1_LOOPBACK, t.loopback);
    DDX_CBIndex(dx, IDC_T1E1_LINE_BUILD_OUT, t.lineBuildOut);
    DDX_Check(dx, IDC_T1E1_ESF_CRC4, t.esfCrc4);
    DDX_Check(dx, IDC_T1E1_B8ZS_HDB3, t.b8zsHdb3);
  }
  exchangeStatusText(dx, IDC_SLOT_CARD_TYPE_TEXT, m_status.cardType, 20);
  exchangeStatusText(dx, IDC_SLOT_FIRMWARE_TEXT, m_status.firmware, 9);
  exchangeStatusText(dx, IDC_SLOT_STATUS_TEXT, m_status.status, 14);
}

// ---- Activation --------------------------------------------------------------------------

bool SlotPageBase::OnInitDialog() {
  UpdateData(false);
  return true;
}

void SlotPageBase::loadFromTables() { m_copy = SlotWorkingCopy::load(g_database, column()); }

void SlotPageBase::showStatus() {
  m_status = slotStatusView(column(), m_status);
  if (QWidget* refresh = GetDlgItem(IDC_SLOT_REFRESH)) refresh->setVisible(m_status.refreshShown);
}

// Every activation shows the tables as they are: a swap, Init or Auto-ID may have changed them.
bool SlotPageBase::OnSetActive() {
  showStatus();
  loadFromTables();
  if (auto* trunkCard = control<QComboBox>(IDC_SLOT_TRUNK_CARD)) {
    if (g_system_model == MODEL_QX1000) trunkCard->setEnabled(false);
    if (g_system_model == MODEL_QX2000) trunkCard->setEnabled(true);
  }
  applyEnabling();
  if (QWidget* list = GetDlgItem(IDC_SLOT_STATION_CARD)) list->setFocus(Qt::OtherFocusReason);
  UpdateData(false);
  markClean();
  return true;
}

// Which number fields and T1/E1 inputs the cards shown enable; a choice outside its list
// changes nothing.
void SlotPageBase::applyEnabling() {
  if (const auto card = stationCardInfo(m_copy.stationChoice)) {
    for (int k = 0; k < kSlotStationCircuits; ++k) {
      if (QWidget* w = GetDlgItem(stationFirstId(k))) w->setEnabled(k < card->firstFields);
      if (QWidget* w = GetDlgItem(stationSecondId(k))) w->setEnabled(card->secondFields);
    }
  }
  if (!m_traits.hasTrunkSide) {
    for (int k = 0; k < kSlotTrunkCircuits; ++k)
      if (QWidget* w = GetDlgItem(trunkPortId(k))) w->setEnabled(false);
    return;
  }
  const bool t1e1 = isT1E1(m_copy.trunkChoice);
  if (const auto card = trunkCardInfo(m_copy.trunkChoice)) {
    for (int k = 0; k < kSlotTrunkCircuits; ++k)
      if (QWidget* w = GetDlgItem(trunkPortId(k))) w->setEnabled(k < card->circuits);
    for (int id : {IDC_T1E1_CHANNELS, IDC_T1E1_CLOCK, IDC_T1E1_LOOPBACK, IDC_T1E1_LINE_BUILD_OUT,
                   IDC_T1E1_ESF_CRC4, IDC_T1E1_B8ZS_HDB3})
      if (QWidget* w = GetDlgItem(id)) w->setEnabled(t1e1);
  }
  for (int id :
       {IDC_T1E1_GROUP, IDC_T1E1_CHANNELS, IDC_T1E1_CLOCK, IDC_T1E1_LOOPBACK,
        IDC_T1E1_LINE_BUILD_OUT, IDC_T1E1_ESF_CRC4, IDC_T1E1_B8ZS_HDB3, IDC_T1E1_CHANNELS_LABEL,
        IDC_T1E1_CLOCK_LABEL, IDC_T1E1_LOOPBACK_LABEL, IDC_T1E1_LINE_BUILD_OUT_LABEL})
    if (QWidget* w = GetDlgItem(id)) w->setVisible(t1e1);
  applyChannelRule();
}

// T1 and E1: a channel count from 1 to the card's circuits enables that many trunk fields,
// any other count all of them.
void SlotPageBase::applyChannelRule() {
  if (!m_traits.hasTrunkSide || !isT1E1(m_copy.trunkChoice)) return;
  const int circuits = trunkCardInfo(m_copy.trunkChoice)->circuits;
  const int n = m_copy.t1e1.channels;
  const int k = n >= 1 && n <= circuits ? n : circuits;
  for (int i = 0; i < kSlotTrunkCircuits; ++i)
    if (QWidget* w = GetDlgItem(trunkPortId(i))) w->setEnabled(i < k);
}

// ---- User edits --------------------------------------------------------------------------

void SlotPageBase::userEdited(Flag& flag) {
  SetModified(true);
  flag.store(1);
}

// A card chosen renumbers the slot at once from the numbers no other circuit holds.
void SlotPageBase::OnSelchangeStationCardType() {
  UpdateData(true);
  if (const char* refused = m_copy.selectStationCard(g_database, m_copy.stationChoice))
    AfxMessageBox(latin1(refused));
  userEdited(stationFlag());
  applyEnabling();
  UpdateData(false);
}

void SlotPageBase::OnSelchangeTrunkCardType() {
  UpdateData(true);
  m_copy.selectTrunkCard(g_database, m_copy.trunkChoice);
  userEdited(trunkFlag());
  applyEnabling();
  UpdateData(false);
}

// The exchange reports a count that is no integer or outside 0 to 30; the rule follows what the
// member holds then. Every slot program is to go again: the channels shape all three.
void SlotPageBase::OnChangeT1E1Channels() {
  UpdateData(true);
  applyChannelRule();
  SetModified(true);
  stationFlag().store(1);
  trunkFlag().store(1);
  t1e1Flag().store(1);
}

}  // namespace qx::gui

using namespace qx::gui;
QX_REGISTER_PAGE(SystemHardwareConfigSlot1PPage);
QX_REGISTER_PAGE(SystemHardwareConfigSlot2PPage);
QX_REGISTER_PAGE(SystemHardwareConfigSlot3PPage);
QX_REGISTER_PAGE(SystemHardwareConfigSlot4PPage);
QX_REGISTER_PAGE(SystemHardwareConfigSlot5PPage);
QX_REGISTER_PAGE(SystemHardwareConfigSlot6PPage);
QX_REGISTER_PAGE(SystemHardwareConfigSlot7PPage);
QX_REGISTER_PAGE(SystemHardwareConfigSlot8PPage);
