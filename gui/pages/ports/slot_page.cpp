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
#include "core/app/slot_duplicates.h"
#include "gui/framework/page_registry.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr const char* kStationCardItems[] = {"Unassigned", "16 DSTU",          "4 ASTU",
                                             "8 ASTU",     "16 ASTU",          "Vandrelux 4 Port",
                                             "Vandrelux 8 Port"};
constexpr const char* kTrunkCardItems[] = {"Unassigned", "4 ATRU/Loop", "8 ATRU/Loop", "T1", "E1"};
constexpr const char* kClockItems[] = {"Master", "Slave"};
constexpr const char* kLoopbackItems[] = {"None", "Metallic", "Digital", "Remote", "PCM", "Payload"};
constexpr const char* kLineBuildOutItems[] = {"    0-133 Ft.", "133-266 Ft.", "266-399 Ft.",
                                              "399-533 Ft.",   "533-655 Ft.", "  -7.5 dB",
                                              "-15.0 dB",      "-22.5 dB"};

constexpr PageField portField(IntCell cell) {
  return PageField{.kind = FieldKind::Edit, .intCell = cell}.maxLength(kSlotPortMaxChars);
}

#define QX_STATION_FLAG QX_FLAG_CELL(f.g_slot_station_modified[static_cast<std::size_t>(c.group)])
#define QX_TRUNK_FLAG QX_FLAG_CELL(f.g_slot_trunk_modified[static_cast<std::size_t>(c.group)])
#define QX_T1E1_FLAG QX_FLAG_CELL(f.g_slot_t1e1_modified[static_cast<std::size_t>(c.group)])

// F1 to F62 are the port rows' elements: first numbers, second numbers, trunks.
const PageField kSlotFields[] = {
    comboField(IDC_SLOT_STATION_CARD, QX_INT_CELL(db.g_slot_station_card_type[c.group]))
        .items(kStationCardItems)
        .raises(QX_STATION_FLAG),
    portField(QX_INT_CELL(db.g_slot_station_port[c.element][c.group]))
        .ids(stationFirstId)
        .repeat(kSlotStationCircuits)
        .raises(QX_STATION_FLAG),
    portField(QX_INT_CELL(db.g_slot_station_port[c.element][c.group]))
        .ids(stationSecondId)
        .repeat(kSlotStationCircuits, 1, kSlotStationCircuits)
        .raises(QX_STATION_FLAG),
    comboField(IDC_SLOT_TRUNK_CARD, QX_INT_CELL(db.g_slot_trunk_card_type[c.group]))
        .items(kTrunkCardItems)
        .raises(QX_TRUNK_FLAG),
    portField(QX_INT_CELL(db.g_slot_trunk_port[c.element][c.group]))
        .ids(trunkPortId)
        .repeat(kSlotTrunkCircuits)
        .raises(QX_TRUNK_FLAG),
    numberField(IDC_T1E1_CHANNELS, QX_INT_CELL(db.g_slot_t1e1_channels[c.group]))
        .range(0, 30)
        .raises(QX_T1E1_FLAG),
    comboField(IDC_T1E1_CLOCK, QX_INT_CELL(db.g_slot_t1e1_clock[c.group]))
        .items(kClockItems)
        .raises(QX_T1E1_FLAG),
    comboField(IDC_T1E1_LOOPBACK, QX_INT_CELL(db.g_slot_t1e1_loopback[c.group]))
        .items(kLoopbackItems)
        .raises(QX_T1E1_FLAG),
    comboField(IDC_T1E1_LINE_BUILD_OUT, QX_INT_CELL(db.g_slot_t1e1_line_build_out[c.group]))
        .items(kLineBuildOutItems)
        .raises(QX_T1E1_FLAG),
    checkField(IDC_T1E1_ESF_CRC4, QX_INT_CELL(db.g_slot_t1e1_esf_crc4[c.group]))
        .label("ESF/CRC-4")
        .raises(QX_T1E1_FLAG),
    checkField(IDC_T1E1_B8ZS_HDB3, QX_INT_CELL(db.g_slot_t1e1_b8zs_hdb3[c.group]))
        .label("B8ZS/HDB3")
        .raises(QX_T1E1_FLAG),
};

#undef QX_STATION_FLAG
#undef QX_TRUNK_FLAG
#undef QX_T1E1_FLAG

// What a station card enables: first numbers of circuits 1 to `first`, second numbers of 1 to
// `second`.
struct StationEnabling {
  int first;
  int second;
};
constexpr StationEnabling kStationEnabling[] = {{0, 0},  {16, 16}, {4, 0}, {8, 0},
                                                {16, 0}, {4, 0},   {8, 0}};
// Trunk circuits each trunk card has.
constexpr int kTrunkCircuitsOf[] = {0, 4, 8, 24, 30};

bool isT1E1(int trunkCard) { return trunkCard == TRUNK_CARD_T1 || trunkCard == TRUNK_CARD_E1; }

const char* cardTypeText(int code) {
  switch (code) {
    case CARD_NONE:
      return "None";
    case CARD_16_DSTU:
      return "16 DSTU";
    case CARD_4_ASTU:
      return "4 ASTU";
    case CARD_8_ASTU:
      return "8 ASTU";
    case CARD_16_ASTU:
      return "16 ASTU";
    case CARD_VANDRELUX_4_PORT:
      return "Vandrelux 4 Port";
    case CARD_VANDRELUX_8_PORT:
      return "Vandrelux 8 Port";
    case CARD_4_ATRU:
      return "4 ATRU";
    case CARD_8_ATRU:
      return "8 ATRU";
    case CARD_T1:
      return "T1";
    case CARD_E1:
      return "E1";
    default:
      return nullptr;
  }
}

QString latin1(const char* text) { return QString::fromLatin1(text); }

QString portText(int cell) { return QString::fromLatin1(portNumberText(cell).c_str()); }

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
  {
    std::lock_guard lock(databaseMutex());
    code = g_database.g_slot_reported_card_code[c];
    firmware = g_database.g_slot_reported_firmware[c];
    status = g_database.g_slot_reported_status[c];
  }
  if (const char* text = cardTypeText(code)) v.cardType = latin1(text);
  if (status == SLOT_STATUS_INSTALLED) v.status = QStringLiteral("Installed");
  if (status == SLOT_STATUS_NOT_INSTALLED) v.status = QStringLiteral("Not Installed");
  v.firmware = QStringLiteral("%1.%2").arg((firmware >> 4) & 0x0F).arg(firmware & 0x0F);
  if (v.cardType == QLatin1String("None")) {
    v.firmware.clear();
    v.status.clear();
  }
  v.refreshShown = g_database.g_slot_status_unavailable == 0;
  if (!v.refreshShown) {
    v.cardType.clear();
    v.firmware.clear();
    v.status = QStringLiteral("Unavailable");
  }
  return v;
}

SlotPageBase::SlotPageBase(const SlotTraits& traits)
    : ProgrammingPage(traits.dialogId, QStringLiteral("Slot %1").arg(traits.slot)),
      m_traits(traits) {}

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
  auto* statusBox = makeControl<QGroupBox>(window, IDC_SLOT_STATUS_GROUP,
                                           QStringLiteral("Slot Status (9900)"));
  auto* statusRow = new QHBoxLayout(statusBox);
  const auto statusText = [statusBox](int id, const QString& widest) {
    auto* text = makeControl<QLabel>(statusBox, id);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setMinimumWidth(text->fontMetrics().horizontalAdvance(widest) + 12);
    return text;
  };
  statusRow->addWidget(makeControl<QLabel>(statusBox, IDC_SLOT_CARD_TYPE_LABEL,
                                           QStringLiteral("Card Type")));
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

  const auto cardRow = [](QGroupBox* box, QGridLayout* grid, int comboId, int swapId,
                          std::span<const char* const> items, int columns) {
    grid->addWidget(new QLabel(QStringLiteral("Card Type"), box), 0, 0, 1, 2);
    auto* combo = makeControl<QComboBox>(box, comboId);
    for (const char* item : items) combo->addItem(latin1(item));
    grid->addWidget(combo, 0, 2, 1, std::max(1, columns - 4));
    auto* swap = makeControl<QPushButton>(box, swapId, QStringLiteral("Swap"));
    swap->hide();
    grid->addWidget(swap, 0, columns - 1);
    return combo;
  };

  // Station Port Configuration (9902): four columns of four circuits, "Port", "1st", "2nd".
  auto* stationBox = new QGroupBox(QStringLiteral("Station Port Configuration (9902)"), window);
  auto* stationGrid = new QGridLayout(stationBox);
  stationGrid->setHorizontalSpacing(6);
  constexpr int kStationColumns = 4 * 4;  // label, first, second, gap per block
  tabOrder.push_back(cardRow(stationBox, stationGrid, IDC_SLOT_STATION_CARD, IDC_SLOT_STATION_SWAP,
                             kStationCardItems, kStationColumns));
  for (int block = 0; block < 4; ++block) {
    const int x = block * 4;
    stationGrid->addWidget(new QLabel(QStringLiteral("Port"), stationBox), 1, x);
    stationGrid->addWidget(new QLabel(QStringLiteral("1st"), stationBox), 1, x + 1,
                           Qt::AlignHCenter);
    stationGrid->addWidget(new QLabel(QStringLiteral("2nd"), stationBox), 1, x + 2,
                           Qt::AlignHCenter);
    if (block < 3) stationGrid->setColumnMinimumWidth(x + 3, 16);
  }
  for (int k = 0; k < kSlotStationCircuits; ++k) {
    const int x = (k / 4) * 4;
    const int y = 2 + k % 4;
    stationGrid->addWidget(new QLabel(QString::number(k + 1), stationBox), y, x);
    for (int e = 0; e < 2; ++e) {
      auto* edit = makeControl<QLineEdit>(stationBox, e == 0 ? stationFirstId(k) : stationSecondId(k));
      fitPortEdit(edit);
      stationGrid->addWidget(edit, y, x + 1 + e);
      tabOrder.push_back(edit);
    }
  }
  stationGrid->setColumnStretch(kStationColumns, 1);
  outer->addWidget(stationBox);

  // Trunk Port Configuration (9903): eight columns of four (the last two), "Port", "Trunk".
  m_trunkGroup = new QGroupBox(QStringLiteral("Trunk Port Configuration (9903)"), window);
  auto* trunkGrid = new QGridLayout(m_trunkGroup);
  trunkGrid->setHorizontalSpacing(6);
  constexpr int kTrunkColumns = 8 * 3;  // label, trunk, gap per block
  tabOrder.push_back(cardRow(m_trunkGroup, trunkGrid, IDC_SLOT_TRUNK_CARD, IDC_SLOT_TRUNK_SWAP,
                             kTrunkCardItems, kTrunkColumns));
  for (int block = 0; block < 8; ++block) {
    const int x = block * 3;
    trunkGrid->addWidget(new QLabel(QStringLiteral("Port"), m_trunkGroup), 1, x);
    trunkGrid->addWidget(new QLabel(QStringLiteral("Trunk"), m_trunkGroup), 1, x + 1,
                         Qt::AlignHCenter);
    if (block < 7) trunkGrid->setColumnMinimumWidth(x + 2, 12);
  }
  for (int k = 0; k < kSlotTrunkCircuits; ++k) {
    const int x = (k / 4) * 3;
    const int y = 2 + k % 4;
    trunkGrid->addWidget(new QLabel(QString::number(k + 1), m_trunkGroup), y, x);
    auto* edit = makeControl<QLineEdit>(m_trunkGroup, trunkPortId(k));
    fitPortEdit(edit);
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
  auto* clock = list(IDC_T1E1_CLOCK, kClockItems);
  labelled(IDC_T1E1_CLOCK_LABEL, "Clock", clock);
  auto* loopback = list(IDC_T1E1_LOOPBACK, kLoopbackItems);
  labelled(IDC_T1E1_LOOPBACK_LABEL, "Loopback", loopback);
  auto* lineBuildOut = list(IDC_T1E1_LINE_BUILD_OUT, kLineBuildOutItems);
  labelled(IDC_T1E1_LINE_BUILD_OUT_LABEL, "Line Build Out", lineBuildOut);
  auto* esf = makeControl<QCheckBox>(t1e1, IDC_T1E1_ESF_CRC4, QStringLiteral("ESF/CRC-4"));
  auto* b8zs = makeControl<QCheckBox>(t1e1, IDC_T1E1_B8ZS_HDB3, QStringLiteral("B8ZS/HDB3"));
  t1e1Row->addWidget(esf);
  t1e1Row->addWidget(b8zs);
  t1e1Row->addStretch();
  outer->addWidget(t1e1);
  outer->addStretch();
  for (QWidget* w : {static_cast<QWidget*>(channels), static_cast<QWidget*>(clock),
                     static_cast<QWidget*>(loopback), static_cast<QWidget*>(esf),
                     static_cast<QWidget*>(b8zs), static_cast<QWidget*>(lineBuildOut),
                     static_cast<QWidget*>(refresh)})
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
  connect(control<QPushButton>(IDC_SLOT_TRUNK_SWAP), &QPushButton::clicked, this,
          [this] { OnSwapTrunks(); });

  if (!m_traits.hasTrunkSide) {
    // A station slot: the trunk side and the T1/E1 group are never shown nor used.
    m_trunkGroup->hide();
    m_trunkGroup->setEnabled(false);
    t1e1->hide();
  }
}

void SlotPageBase::exchangeText(DataExchange& dx, int id, QString& text, int maxChars) {
  DDX_Text(dx, id, text);
  DDV_MaxChars(dx, text, maxChars);
}

void SlotPageBase::DoDataExchange(DataExchange& dx) {
  DDX_CBIndex(dx, IDC_SLOT_STATION_CARD, m_stationCard);
  for (int k = 0; k < kSlotStationCircuits; ++k)
    exchangeText(dx, stationFirstId(k), m_stationPort[static_cast<std::size_t>(k)],
                 kSlotPortMaxChars);
  for (int k = 0; k < kSlotStationCircuits; ++k)
    exchangeText(dx, stationSecondId(k), m_stationPort[static_cast<std::size_t>(16 + k)],
                 kSlotPortMaxChars);
  if (m_traits.hasTrunkSide) {
    DDX_CBIndex(dx, IDC_SLOT_TRUNK_CARD, m_trunkCard);
    for (int k = 0; k < kSlotTrunkCircuits; ++k)
      exchangeText(dx, trunkPortId(k), m_trunkPort[static_cast<std::size_t>(k)],
                   kSlotPortMaxChars);
    DDX_Text(dx, IDC_T1E1_CHANNELS, m_t1e1Channels);
    DDV_MinMaxInt(dx, m_t1e1Channels, 0, 30);
    DDX_CBIndex(dx, IDC_T1E1_CLOCK, m_t1e1Clock);
    DDX_CBIndex(dx, IDC_T1E1_LOOPBACK, m_t1e1Loopback);
    DDX_CBIndex(dx, IDC_T1E1_LINE_BUILD_OUT, m_t1e1LineBuildOut);
    DDX_Check(dx, IDC_T1E1_ESF_CRC4, m_t1e1EsfCrc4);
    DDX_Check(dx, IDC_T1E1_B8ZS_HDB3, m_t1e1B8zsHdb3);
  }
  exchangeText(dx, IDC_SLOT_CARD_TYPE_TEXT, m_status.cardType, 20);
  exchangeText(dx, IDC_SLOT_FIRMWARE_TEXT, m_status.firmware, 9);
  exchangeText(dx, IDC_SLOT_STATUS_TEXT, m_status.status, 14);
}

// ---- Activation --------------------------------------------------------------------------

bool SlotPageBase::OnInitDialog() {
  UpdateData(false);
  return true;
}

void SlotPageBase::loadFromTables() {
  const int c = column();
  std::lock_guard lock(databaseMutex());
  const auto load = [&](const PageField& f, int i) {
    return f.intCell(g_database, Cell{c, f.first + i, 0});
  };
  m_stationCard = load(kSlotFields[0], 0);
  for (int k = 0; k < kSlotStationCircuits; ++k) {
    m_stationPort[static_cast<std::size_t>(k)] = portText(load(kSlotFields[1], k));
    m_stationPort[static_cast<std::size_t>(16 + k)] = portText(load(kSlotFields[2], k));
  }
  if (!m_traits.hasTrunkSide) return;
  m_trunkCard = load(kSlotFields[3], 0);
  for (int k = 0; k < kSlotTrunkCircuits; ++k)
    m_trunkPort[static_cast<std::size_t>(k)] = portText(load(kSlotFields[4], k));
  m_t1e1Channels = load(kSlotFields[5], 0);
  m_t1e1Clock = load(kSlotFields[6], 0);
  m_t1e1Loopback = load(kSlotFields[7], 0);
  m_t1e1LineBuildOut = load(kSlotFields[8], 0);
  m_t1e1EsfCrc4 = load(kSlotFields[9], 0);
  m_t1e1B8zsHdb3 = load(kSlotFields[10], 0);
}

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

void SlotPageBase::applyEnabling() {
  if (m_stationCard >= 0 && m_stationCard < static_cast<int>(std::size(kStationEnabling))) {
    const StationEnabling e = kStationEnabling[m_stationCard];
    for (int k = 0; k < kSlotStationCircuits; ++k) {
      if (QWidget* w = GetDlgItem(stationFirstId(k))) w->setEnabled(k < e.first);
      if (QWidget* w = GetDlgItem(stationSecondId(k))) w->setEnabled(k < e.second);
    }
    for (int k = 0; k < kSlotTrunkCircuits; ++k)
      if (QWidget* w = GetDlgItem(trunkPortId(k))) w->setEnabled(false);
  }
  if (!m_traits.hasTrunkSide) return;
  if (m_trunkCard >= 0 && m_trunkCard < static_cast<int>(std::size(kTrunkCircuitsOf))) {
    const int circuits = kTrunkCircuitsOf[m_trunkCard];
    for (int k = 0; k < kSlotTrunkCircuits; ++k)
      if (QWidget* w = GetDlgItem(trunkPortId(k))) w->setEnabled(k < circuits);
    for (int id : {IDC_T1E1_CHANNELS, IDC_T1E1_CLOCK, IDC_T1E1_LOOPBACK, IDC_T1E1_LINE_BUILD_OUT,
                   IDC_T1E1_ESF_CRC4, IDC_T1E1_B8ZS_HDB3})
      if (QWidget* w = GetDlgItem(id)) w->setEnabled(isT1E1(m_trunkCard));
  }
  for (int id : {IDC_T1E1_GROUP, IDC_T1E1_CHANNELS, IDC_T1E1_CLOCK, IDC_T1E1_LOOPBACK,
                 IDC_T1E1_LINE_BUILD_OUT, IDC_T1E1_ESF_CRC4, IDC_T1E1_B8ZS_HDB3,
                 IDC_T1E1_CHANNELS_LABEL, IDC_T1E1_CLOCK_LABEL, IDC_T1E1_LOOPBACK_LABEL,
                 IDC_T1E1_LINE_BUILD_OUT_LABEL})
    if (QWidget* w = GetDlgItem(id)) w->setVisible(isT1E1(m_trunkCard));
  applyChannelRule();
}

// T1 and E1: a channel count from 1 to the card's circuits enables that many trunk fields,
// any other count all of them.
void SlotPageBase::applyChannelRule() {
  if (!m_traits.hasTrunkSide || !isT1E1(m_trunkCard)) return;
  const int circuits = kTrunkCircuitsOf[m_trunkCard];
  const int n = m_t1e1Channels;
  const int k = n >= 1 && n <= circuits ? n : circuits;
  for (int i = 0; i < kSlotTrunkCircuits; ++i)
    if (QWidget* w = GetDlgItem(trunkPortId(i))) w->setEnabled(i < k);
}

// ---- User edits --------------------------------------------------------------------------

void SlotPageBase::userEdited(Flag& flag) {
  SetModified(true);
  flag.store(1);
}

void SlotPageBase::OnSelchangeStationCardType() {
  UpdateData(true);
  applyEnabling();
  userEdited(stationFlag());
  UpdateData(false);
}

void SlotPageBase::OnSelchangeTrunkCardType() {
  UpdateData(true);
  applyEnabling();
  userEdited(trunkFlag());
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

// ---- Commit and commands -----------------------------------------------------------------

bool SlotPageBase::StoreToDatabase() { return UpdateData(true); }

bool SlotPageBase::OnKillActive() { return StoreToDatabase(); }

void SlotPageBase::OnSwap(int) {}

void SlotPageBase::InitializeSlots() {}

void SlotPageBase::SyncSystemCardTypes() {}

}  // namespace qx::gui

using namespace qx::gui;
QX_REGISTER_PAGE(SystemHardwareConfigSlot1PPage);
QX_REGISTER_PAGE(SystemHardwareConfigSlot2PPage);
