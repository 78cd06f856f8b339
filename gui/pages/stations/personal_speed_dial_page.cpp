#include "gui/pages/stations/personal_speed_dial_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/change_flags.h"
#include "core/database/session_state.h"

namespace qx::gui {

using namespace qx::core;

namespace {

const SpeedDialRowIdTable kRowIds = {{
    {1096, 1058, 5444, 5445},
    {1097, 1059, 5446, 5447},
    {1099, 1060, 5448, 5449},
    {1100, 1061, 5450, 5451},
    {1101, 1062, 5452, 5453},
    {1102, 1063, 5454, 5455},
    {1103, 1064, 5456, 5457},
    {1104, 1065, 5458, 5459},
    {1105, 1066, 5460, 5462},
    {1106, 1068, 5461, 5463},
}};

// An edit marks the station (c.group is its port) in the page's row; the block is marked by
// the page, which knows it.
FlagCell stationFlag(int row) {
  if (row == STATION_ROW_1702_BINS_11_20)
    return QX_FLAG_CELL(
        f.g_station_modified[STATION_ROW_1702_BINS_11_20][static_cast<std::size_t>(c.group)]);
  return QX_FLAG_CELL(
      f.g_station_modified[STATION_ROW_1702_BINS_1_10][static_cast<std::size_t>(c.group)]);
}

const PersonalSpeedDialDef kFirstPage{1, SpeedDialExtNumbAndNamePPage::IDD, "Speed Dial (1-10)",
                                      STATION_ROW_1702_BINS_1_10};
const PersonalSpeedDialDef kSecondPage{11, SpeedDialExtAndNameSecondPPage::IDD,
                                       "Speed Dial (11-20)", STATION_ROW_1702_BINS_11_20};

constexpr int kBinTen = 9;      // 0-based
constexpr int kBinTwelve = 11;  // 0-based
constexpr int kLastBin = static_cast<int>(SPEED_DIAL_BINS) - 1;
constexpr SpeedDialRowRule kStationRule{.personal = true};

QString message(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

const SpeedDialRowIdTable& PersonalSpeedDialPage::rowIds() { return kRowIds; }

PersonalSpeedDialPage::PersonalSpeedDialPage(const PersonalSpeedDialDef& def)
    : PersonalSpeedDialPage(def, SpeedDialRows::allocateBuffer()) {}

PersonalSpeedDialPage::PersonalSpeedDialPage(const PersonalSpeedDialDef& def, int buffer)
    : StationPage(def.templateId, QString::fromLatin1(def.caption),
                  SpeedDialRows::fields(kRowIds, buffer, {-1, stationFlag(def.stationRow)})),
      m_def(def),
      m_rows(*this, kRowIds, buffer, [this](int id) { markEdited(id); }) {
  // First asks nothing of station 1; the page waits greyed over its stored values all the same.
  firstWhileAwaited(FirstWhileAwaited::Waits);
}

void PersonalSpeedDialPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(QStringLiteral("Personal Speed Dial Setup (1702)"), window);
  outer->addWidget(box);
  outer->addStretch();
  auto* grid = new QGridLayout(box);
  m_rows.createControls(box, grid, 0);
  for (int r = 0; r < kSpeedDialRows; ++r) {
    grid->addWidget(new QLabel(QString::number(m_def.firstBin + r), box), r + 1, 0,
                    Qt::AlignRight | Qt::AlignVCenter);
    m_rows.nameRow(r, QString::number(m_def.firstBin + r));
  }
}

bool PersonalSpeedDialPage::OnInitDialog() {
  StationPage::OnInitDialog();
  m_rows.installChecks();
  return true;
}

bool PersonalSpeedDialPage::itemDataArrived(int item) const {
  // The bins travel in program 1101, not in the station's own programs.
  return StationPage::itemDataArrived(item) &&
         (!data().online() || g_program_received.get(RECEIVED_1101) != 0);
}

bool PersonalSpeedDialPage::OnSetActive() {
  // The station's block as the tables hold it, also while its data are still to come.
  const int item = currentItem();
  if (item >= 0 && item < static_cast<int>(STATION_PORT_COUNT)) {
    std::lock_guard lock(databaseMutex());
    m_column = personalSpeedDialColumn(g_station_speed_dial_block[static_cast<std::size_t>(item)]);
    g_current_speed_dial_block = m_column;
    // Shown from the block record itself, not refreshed into the view: looking writes nothing.
    const SpeedDialBlockRun run(g_database, m_column);
    m_rows.setShown(showSpeedDialRows(run, firstIndex(), kStationRule));
  }
  return StationPage::OnSetActive();
}

void PersonalSpeedDialPage::afterLoad() { m_rows.applyEnabling(m_column != SPEED_DIAL_BLOCK_NONE); }

void PersonalSpeedDialPage::onUserEdit(int id) {
  m_rows.onUserEdit(id);
  if (m_column != SPEED_DIAL_BLOCK_NONE) g_speed_dial_block_modified.set(m_column, 1);
}

bool PersonalSpeedDialPage::differsFromTables() {
  // A Type changed on a row without a number or a name is no change.
  return holdsEdits() && m_rows.modified(true);
}

bool PersonalSpeedDialPage::checkPage() {
  if (m_column == SPEED_DIAL_BLOCK_NONE) return true;
  const SpeedDialRowArray rows = m_rows.current();
  std::lock_guard lock(databaseMutex());
  const SpeedDialBlockRun run(g_database, m_column);
  if (const auto r = speedDialStoreRefusal(rows, m_rows.shown(), run, firstIndex(), kStationRule))
    return refuse(kRowIds[static_cast<std::size_t>(*r)].number,
                  message(kPersonalSpeedDialBin20TooLong));
  return true;
}

void PersonalSpeedDialPage::storeExtra() {
  // A station without a block has no bins to store.
  if (m_column == SPEED_DIAL_BLOCK_NONE) return;
  // The first page writes bin 11 too, for a long number in bin 10.
  const int last = firstIndex() == 0 ? kBinTen + 1 : kLastBin;
  // The view takes the block's bins that the store copies back, as the rows were shown from
  // them: a bin the rows leave (a continuation's cells, bin 11) goes back as the block held it.
  refreshPersonalSpeedDialView(g_database, m_column, firstIndex(), last);
  PersonalSpeedDialRun run(g_database, m_column);
  SpeedDialRowArray rows = m_rows.current();
  storeSpeedDialRows(rows, m_rows.shown(), run, firstIndex(), kStationRule);
  if (firstIndex() == 0 && isLongSpeedDialNumber(rows[kBinTen].number))
    g_personal_speed_dial_status[kBinTwelve][static_cast<std::size_t>(m_column)] = 0;
  copyPersonalSpeedDialViewToBlock(g_database, m_column, firstIndex(), last);
  g_speed_dial_block_modified.set(m_column, 1);
}

bool PersonalSpeedDialPage::StoreToDatabase() {
  const bool stores = holdsEdits() && !awaitingData();
  if (!StationPage::StoreToDatabase()) return false;
  // The rows as stored, when the page still shows the station it stored.
  if (stores && currentItem() == loadedItem()) OnSetActive();
  return true;
}

SpeedDialExtNumbAndNamePPage::SpeedDialExtNumbAndNamePPage() : PersonalSpeedDialPage(kFirstPage) {}
SpeedDialExtAndNameSecondPPage::SpeedDialExtAndNameSecondPPage()
    : PersonalSpeedDialPage(kSecondPage) {}

}  // namespace qx::gui
