/*
 * Builds a slot page's controls, ties them to a working copy of the slot through one static table
 * of field rows, and keeps the enabled fields in step with the chosen cards. Activation works out
 * the status texts, loads the copy from the database under its lock and then runs the base
 * activation. A user edit enters at onUserEdit(): a card choice reads the controls into the copy,
 * lets the copy renumber itself and reloads the fields, while a channel count only changes which
 * trunk fields are enabled. A slot without a trunk side uses just the head of the table.
 */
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
#include <optional>
#include <span>
#include <string>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/database/session_state.h"
#include "core/rules/ports/slot_cards.h"
#include "core/rules/ports/slot_commit.h"
#include "core/rules/ports/slot_duplicates.h"
#include "core/session/session_control.h"
#include "gui/framework/data_exchange.h"
#include "gui/framework/page_look.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

using namespace qx::core;

namespace {

// Declared ahead because the forms below take these functions' addresses, while their bodies need
// the helpers that follow the table.
std::optional<FormFix> stationPortLeft(const FieldForm&, const FormView& view,
                                       const QString& typed);
std::optional<FormFix> trunkPortLeft(const FieldForm&, const FormView& view, const QString& typed);

// The port numbers: the copy's texts as they are, each checked as it is left.
constexpr FieldForm kStationPortForm = FieldForm{}.checkedWhenLeftBy(stationPortLeft);
constexpr FieldForm kTrunkPortForm = FieldForm{}.checkedWhenLeftBy(trunkPortLeft);

// The member text is pasted into the cell macro, so it can use c.element to pick an entry. The
// flag macros index by c.group, the slot's column.
#define QX_COPY_INT(member) QX_PAGE_INT_CELL(SlotPageBase, page.workingCopy().member)
#define QX_COPY_TEXT(member) QX_PAGE_TEXT_CELL(SlotPageBase, page.workingCopy().member)
#define QX_STATION_FLAG QX_FLAG_CELL(f.g_slot_station_modified[static_cast<std::size_t>(c.group)])
#define QX_TRUNK_FLAG QX_FLAG_CELL(f.g_slot_trunk_modified[static_cast<std::size_t>(c.group)])
#define QX_T1E1_FLAG QX_FLAG_CELL(f.g_slot_t1e1_modified[static_cast<std::size_t>(c.group)])

constexpr FieldRow stationPorts(ControlIdOf ids) {
  // The id 0 is only a placeholder, as ids() supplies one for each element. First and second
  // numbers share the station array: circuit 1 has its first number in station[0] and its second
  // in station[16].
  return editField(0, QX_COPY_TEXT(station[static_cast<std::size_t>(c.element)]))
      .ids(ids)
      .maxLength(kSlotPortMaxChars)
      .shownAs(kStationPortForm)
      .raises(QX_STATION_FLAG);
}

// Elements are the copy's rows: first numbers, second numbers, trunks. Slot 1 has the first
// three rows only.
const FieldRow kSlotFields[] = {
    comboField(IDC_SLOT_STATION_CARD, QX_COPY_INT(stationChoice))
        .items(stationCardItems())
        .raises(QX_STATION_FLAG),
    stationPorts(stationFirstId).repeat(kSlotStationCircuits),
    stationPorts(stationSecondId).repeat(kSlotStationCircuits, 1, kSlotStationCircuits),
    comboField(IDC_SLOT_TRUNK_CARD, QX_COPY_INT(trunkChoice))
        .items(trunkCardItems())
        .raises(QX_TRUNK_FLAG),
    editField(0, QX_COPY_TEXT(trunk[static_cast<std::size_t>(c.element)]))
        .ids(trunkPortId)
        .repeat(kSlotTrunkCircuits)
        .maxLength(kSlotPortMaxChars)
        .shownAs(kTrunkPortForm)
        .raises(QX_TRUNK_FLAG),
    // Its range is the commit's: an edit keeps the port fields' width.
    numberField(IDC_T1E1_CHANNELS, QX_COPY_INT(t1e1.channels)).raises(QX_T1E1_FLAG),
    comboField(IDC_T1E1_CLOCK, QX_COPY_INT(t1e1.clock))
        .items(t1e1ClockItems())
        .raises(QX_T1E1_FLAG),
    comboField(IDC_T1E1_LOOPBACK, QX_COPY_INT(t1e1.loopback))
        .items(t1e1LoopbackItems())
        .raises(QX_T1E1_FLAG),
    comboField(IDC_T1E1_LINE_BUILD_OUT, QX_COPY_INT(t1e1.lineBuildOut))
        .items(t1e1LineBuildOutItems())
        .raises(QX_T1E1_FLAG),
    checkField(IDC_T1E1_ESF_CRC4, QX_COPY_INT(t1e1.esfCrc4))
        .label("ESF/CRC-4")
        .raises(QX_T1E1_FLAG),
    checkField(IDC_T1E1_B8ZS_HDB3, QX_COPY_INT(t1e1.b8zsHdb3))
        .label("B8ZS/HDB3")
        .raises(QX_T1E1_FLAG),
};
// Counts the rows at the head of kSlotFields that belong to the station side: the card list, the
// first numbers and the second numbers. It must change with the table if a station row is added or
// the order shifts.
constexpr std::size_t kStationSideRows = 3;

#undef QX_COPY_INT
#undef QX_COPY_TEXT
#undef QX_STATION_FLAG
#undef QX_TRUNK_FLAG
#undef QX_T1E1_FLAG

// The span points into the static table, so a page can hold it for its whole life.
std::span<const FieldRow> rowsOf(const SlotTraits& traits) {
  return traits.hasTrunkSide ? std::span<const FieldRow>(kSlotFields)
                             : std::span<const FieldRow>(kSlotFields).first(kStationSideRows);
}

bool portRow(const FieldRow& f) { return f.form == &kStationPortForm || f.form == &kTrunkPortForm; }

// A check's correction: "UND" with its message; a duplicate shows "UND" while its message is
// up, the other messages come first.
std::optional<FormFix> slotFix(const std::optional<SlotFieldCorrection>& c) {
  // No correction means the typed text stands, and the field is left without a message.
  if (!c) return std::nullopt;
  FormFix fix;
  fix.shown = QString::fromLatin1(c->text.c_str());
  fix.message = c->message;
  fix.afterMessage = !c->resetBeforeMessage;
  return fix;
}

std::optional<FormFix> stationPortLeft(const FieldForm&, const FormView& view,
                                       const QString& typed) {
  // The check works on a temporary copy made from what the fields show, because m_copy may be
  // behind them. The text just typed replaces its own element, so the number is judged against its
  // neighbours while the page's copy stays untouched.
  SlotWorkingCopy copy = static_cast<const SlotPageBase&>(view.page).shownCopy();
  copy.station[static_cast<std::size_t>(view.cell.element)] = enteredText(typed);
  return slotFix(checkStationField(view.db, copy, view.cell.element));
}

std::optional<FormFix> trunkPortLeft(const FieldForm&, const FormView& view, const QString& typed) {
  // The same overlay as for a station number, but checkTrunkField() is handed the copy alone,
  // without the database.
  SlotWorkingCopy copy = static_cast<const SlotPageBase&>(view.page).shownCopy();
  copy.trunk[static_cast<std::size_t>(view.cell.element)] = enteredText(typed);
  return slotFix(checkTrunkField(copy, view.cell.element));
}

// A choice with no card entry counts as not T1/E1, so callers need no range check of their own
// first.
bool isT1E1(int trunkCard) {
  const auto card = trunkCardInfo(trunkCard);
  return card && card->t1e1;
}

QString latin1(const char* text) { return QString::fromLatin1(text); }

// A fixed width that shows "UND" and every control's minimum.
void fitPortEdit(QLineEdit* edit) {
  edit->setAlignment(Qt::AlignCenter);
  edit->setFixedWidth(std::max(edit->minimumSizeHint().width(),
                               edit->fontMetrics().horizontalAdvance(QStringLiteral("UNDW")) + 12));
}

}  // namespace

// Gives the whole table, trunk and T1/E1 rows included, where rowsOf() cuts it for a station slot.
std::span<const FieldRow> slotPageFields() { return kSlotFields; }

SlotWorkingCopy SlotPageBase::shownCopy() const {
  // Starting from m_copy keeps the card choices and T1/E1 values as last read; only the port texts
  // are replaced by what the fields hold.
  SlotWorkingCopy copy = m_copy;
  for (const FieldRow& f : fields())
    for (int i = 0; i < f.count; ++i) {
      // f.first shifts a row's own index to the copy's: the first field of the second-number row
      // has i = 0 and lands in station[16].
      const auto row = static_cast<std::size_t>(f.first + i);
      if (f.form == &kStationPortForm) copy.station[row] = enteredText(fieldText(f.controlId(i)));
      if (f.form == &kTrunkPortForm) copy.trunk[row] = enteredText(fieldText(f.controlId(i)));
    }
  return copy;
}

int SlotPageBase::portFieldId(int field) const {
  // The commit counts the port fields in the rows' order.
  for (const FieldRow& f : fields()) {
    // Other rows do not use up the count. On a page with trunks, field 20 passes the 16 first
    // numbers, leaving 4, which is the fifth second number; field 32 passes both station rows and
    // is the first trunk number.
    if (!portRow(f)) continue;
    if (field < f.count) return f.controlId(field);
    field -= f.count;
  }
  // No such port field on this page, as for field 32 on a station slot, whose 32 port fields end
  // at 31.
  return 0;
}

SlotStatusView slotStatusView(int column, const SlotStatusView& previous, bool afterReading) {
  SlotStatusView v = previous;
  // Offline is settled before the tables are looked at, so values left from an earlier connection
  // do not show.
  if (qx::session::g_session_control.offline()) {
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
    // The four values are taken under one lock so that they belong together; the texts are built
    // after it is released.
    std::lock_guard lock(databaseMutex());
    code = g_database.g_slot_reported_card_code[c];
    firmware = g_database.g_slot_reported_firmware[c];
    status = g_database.g_slot_reported_status[c];
    unavailable = g_database.g_slot_status_unavailable != 0;
  }
  // A code without a text gives null and leaves the previous text in place.
  if (const char* text = cardTypeText(code)) v.cardType = latin1(text);
  if (const char* text = slotStatusText(status)) v.status = latin1(text);
  // The high four bits are the major number and the low four the minor: 0x25 shows as "2.5", and
  // 0xFF as "15.15", the text the label is sized for.
  v.firmware = QStringLiteral("%1.%2").arg((firmware >> 4) & 0x0F).arg(firmware & 0x0F);
  // The test is on the text now held, so a previous "None" kept for an unknown code also clears
  // the firmware and status.
  if (v.cardType == QLatin1String("None")) {
    v.firmware.clear();
    v.status.clear();
  }
  // After a reading, refreshShown keeps its previous value and the unavailable mark is not
  // applied.
  if (afterReading) return v;
  v.refreshShown = !unavailable;
  if (unavailable) {
    v.cardType.clear();
    v.firmware.clear();
    v.status = QStringLiteral("Unavailable");
  }
  return v;
}

// The base is constructed before m_traits, so the rows and the title must come from the parameter,
// not the member.
SlotPageBase::SlotPageBase(const SlotTraits& traits)
    : FieldPage(traits.dialogId, QStringLiteral("Slot %1").arg(traits.slot), rowsOf(traits)),
      m_traits(traits) {
  // The copy carries the column, not the slot number: slot 3 works on column 2.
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
  // The minimum width comes from a sample text plus 12 pixels, so the row does not shift as
  // shorter texts come and go.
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
    // The list goes back to the caller, which puts it ahead of its circuits in the tab order.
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
    // Circuits fill each block downwards. For k = 9, x is 8 and y is 2: port 10 stands in the
    // third block, second row, with its edits in columns 9 and 10.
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
  // The blocks use columns 0 to 15; the empty column 16 takes the spare width and keeps them
  // together at the left.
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
    // Blocks are three columns wide here. For k = 29, x is 21 and y is 2, so the eighth block
    // holds only ports 29 and 30.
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
  // The labels get ids of their own because applyCards() shows and hides them by id along with
  // their controls.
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
  // Tab does not follow the layout here: "Line Build Out" comes after the two check boxes, and
  // "Refresh", though at the top, comes last.
  for (QWidget* w :
       {static_cast<QWidget*>(channels), static_cast<QWidget*>(clock),
        static_cast<QWidget*>(loopback), static_cast<QWidget*>(esf), static_cast<QWidget*>(b8zs),
        static_cast<QWidget*>(lineBuildOut), static_cast<QWidget*>(refresh)})
    tabOrder.push_back(w);
  for (std::size_t i = 1; i < tabOrder.size(); ++i)
    QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

  connect(refresh, &QPushButton::clicked, this, [this] { OnRefresh(); });
  // The button was made inside cardRow(), so it is looked up by id, which works only once the
  // trunk box has been built.
  connect(control<QPushButton>(IDC_SLOT_TRUNK_SWAP), &QPushButton::clicked, this,
          [this] { OnSwapTrunks(); });

  if (!m_traits.hasTrunkSide) {
    // A station slot: the trunk side and the T1/E1 group are never shown nor used.
    m_trunkGroup->hide();
    // Qt keeps the children of a disabled widget disabled, so a later setEnabled(true) on the
    // trunk card list, as in OnSetActive(), cannot bring it back on a station slot.
    m_trunkGroup->setEnabled(false);
    t1e1->hide();
    t1e1->setEnabled(false);
  }
}

// ---- Activation --------------------------------------------------------------------------

void SlotPageBase::loadFromTables() {
  // The lock covers the whole load, so the copy is one consistent state of the slot. Whatever the
  // copy held before is replaced.
  std::lock_guard lock(databaseMutex());
  m_copy = SlotWorkingCopy::load(g_database, column());
}

void SlotPageBase::showStatus(bool afterReading) {
  // The last view is passed in as the previous one, so its texts carry over where a code has none.
  // The labels themselves change only at the next exchange, in exchangeExtra().
  m_status = slotStatusView(column(), m_status, afterReading);
  if (QWidget* refresh = GetDlgItem(IDC_SLOT_REFRESH)) refresh->setVisible(m_status.refreshShown);
}

void SlotPageBase::exchangeExtra(DataExchange& dx) {
  if (dx.m_bSaveAndValidate) {
    writeRows();  // the copy follows what the fields show
    return;
  }
  // The status texts go one way only, from m_status to the labels; nothing is read back from them.
  for (const auto& [id, text] : {std::pair{IDC_SLOT_CARD_TYPE_TEXT, &m_status.cardType},
                                 std::pair{IDC_SLOT_FIRMWARE_TEXT, &m_status.firmware},
                                 std::pair{IDC_SLOT_STATUS_TEXT, &m_status.status}})
    if (auto* label = control<QLabel>(id)) label->setText(*text);
}

// Every activation shows the tables as they are: a swap, Init or Auto-ID may have changed them.
bool SlotPageBase::OnSetActive() {
  // Both the status and the copy are renewed before the base activation at the end.
  showStatus();
  loadFromTables();
  if (auto* trunkCard = control<QComboBox>(IDC_SLOT_TRUNK_CARD)) {
    // The model decides whether the trunk card can be chosen; for other models the list stays as
    // it is.
    if (g_system_model == MODEL_QX1000) trunkCard->setEnabled(false);
    if (g_system_model == MODEL_QX2000) trunkCard->setEnabled(true);
  }
  if (QWidget* list = GetDlgItem(IDC_SLOT_STATION_CARD)) list->setFocus(Qt::OtherFocusReason);
  // Loading and moving the focus are not edits, so the page starts unmodified.
  SetModified(false);
  return FieldPage::OnSetActive();
}

// The call names ProgrammingPage, so a version in FieldPage would be passed over.
void SlotPageBase::UndoChanges() { ProgrammingPage::UndoChanges(); }

// The enabled fields depend on the card choices in the copy, so they are set again after each
// load.
void SlotPageBase::afterLoad() { applyCards(); }

// Which number fields and T1/E1 inputs the cards shown enable; a choice outside its list
// changes nothing.
void SlotPageBase::applyCards() {
  // First numbers are enabled by count, second numbers all or none: with firstFields at 8,
  // circuits 1 to 8 take a first number and the rest are disabled.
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
  // This stands outside the card check above: a choice outside the list counts as not T1/E1, so
  // the group is hidden even though the enabled states were left alone.
  for (int id :
       {IDC_T1E1_GROUP, IDC_T1E1_CHANNELS, IDC_T1E1_CLOCK, IDC_T1E1_LOOPBACK,
        IDC_T1E1_LINE_BUILD_OUT, IDC_T1E1_ESF_CRC4, IDC_T1E1_B8ZS_HDB3, IDC_T1E1_CHANNELS_LABEL,
        IDC_T1E1_CLOCK_LABEL, IDC_T1E1_LOOPBACK_LABEL, IDC_T1E1_LINE_BUILD_OUT_LABEL})
    if (QWidget* w = GetDlgItem(id)) w->setVisible(t1e1);
  // Must come last, as it narrows the trunk fields that the card's circuit count has just enabled.
  applyChannelRule();
}

// T1 and E1: a channel count from 1 to the card's circuits enables that many trunk fields,
// any other count all of them.
void SlotPageBase::applyChannelRule() {
  if (!m_traits.hasTrunkSide || !isT1E1(m_copy.trunkChoice)) return;
  // The guard above makes this access valid: isT1E1() is true only where trunkCardInfo() has an
  // entry.
  const int circuits = trunkCardInfo(m_copy.trunkChoice)->circuits;
  const int n = m_copy.t1e1.channels;
  // With 24 circuits, a count of 10 enables the first 10 trunk fields, while 0 or 25 enables all
  // 24.
  const int k = n >= 1 && n <= circuits ? n : circuits;
  for (int i = 0; i < kSlotTrunkCircuits; ++i)
    if (QWidget* w = GetDlgItem(trunkPortId(i))) w->setEnabled(i < k);
}

// ---- User edits --------------------------------------------------------------------------

void SlotPageBase::onUserEdit(int id) {
  // A station number typed stays through the next card choice, where that card keeps the field.
  for (int k = 0; k < kSlotStationCircuits; ++k) {
    // The marks are laid out like the station numbers: for circuit 3, the first number marks entry
    // 2 and the second marks entry 18.
    if (id == stationFirstId(k)) m_copy.stationTyped[static_cast<std::size_t>(k)] = true;
    if (id == stationSecondId(k))
      m_copy.stationTyped[static_cast<std::size_t>(kSlotStationCircuits + k)] = true;
  }
  if (id == IDC_SLOT_STATION_CARD) OnSelchangeStationCardType();
  if (id == IDC_SLOT_TRUNK_CARD) OnSelchangeTrunkCardType();
  if (id == IDC_T1E1_CHANNELS) OnChangeT1E1Channels();
}

// A card chosen renumbers the slot at once from the numbers no other circuit holds.
void SlotPageBase::OnSelchangeStationCardType() {
  // The controls are read first so that stationChoice is the card just chosen and numbers typed
  // but not yet read are in the copy before it is renumbered.
  readPageControls();
  if (const char* refused = m_copy.selectStationCard(g_database, m_copy.stationChoice))
    AfxMessageBox(latin1(refused));
  // Runs after a refusal too, so the fields show the copy as selectStationCard() left it.
  reloadRows();
}

void SlotPageBase::OnSelchangeTrunkCardType() {
  // The order is the same as for a station card, but selectTrunkCard() gives no refusal to show
  // here.
  readPageControls();
  m_copy.selectTrunkCard(g_database, m_copy.trunkChoice);
  reloadRows();
}

// A count that is no integer or outside 0 to 30 is said at once; the rule follows the last
// integer typed. Every slot program is to go again: the channels shape all three.
void SlotPageBase::OnChangeT1E1Channels() {
  readPageControls();
  int channels = 0;
  // The local value serves only the messages; applyChannelRule() goes by the copy. A typed 31
  // brings the range message, and since it exceeds the card's circuits, all of the card's trunk
  // fields are enabled.
  if (!parseInteger(fieldText(IDC_T1E1_CHANNELS), channels))
    AfxMessageBox(textPleaseEnterInteger(), MB_ICONEXCLAMATION);
  else if (channels < 0 || channels > T1E1_CHANNELS_MAX)
    AfxMessageBox(textPleaseEnterIntegerBetween(0, T1E1_CHANNELS_MAX), MB_ICONEXCLAMATION);
  applyChannelRule();
  // The T1/E1 flag is raised by the field's own row in the table, so only the station and trunk
  // flags are set here.
  stationFlag().store(1);
  trunkFlag().store(1);
}

// The column a page edits comes from the traits in its class, not from this list, so each class
// must stand beside the position of its own slot: the Slot3 page carries slot 3 and edits column
// 2.
std::vector<PagePlacement> slotPlacements() {
  return {
      placeForModel<SystemHardwareConfigSlot1PPage>(ModelSel::QX2000, "slot position 1"),
      placeForModel<SystemHardwareConfigSlot2PPage>(ModelSel::QX2000, "slot position 2"),
      placeForModel<SystemHardwareConfigSlot3PPage>(ModelSel::QX2000, "slot position 3"),
      placeForModel<SystemHardwareConfigSlot4PPage>(ModelSel::QX2000, "slot position 4"),
      placeForModel<SystemHardwareConfigSlot5PPage>(ModelSel::QX2000, "slot position 5"),
      placeForModel<SystemHardwareConfigSlot6PPage>(ModelSel::QX2000, "slot position 6"),
      placeForModel<SystemHardwareConfigSlot7PPage>(ModelSel::QX2000, "slot position 7"),
      placeForModel<SystemHardwareConfigSlot8PPage>(ModelSel::QX2000, "slot position 8"),
  };
}

}  // namespace qx::gui
