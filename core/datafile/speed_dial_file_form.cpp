/*
 * Converts long speed-dial numbers between the whole form of the tables and the split form of a
 * data file. One scan over the status values finds the pairs, and both the constructor's split and
 * the two join functions run through it. The splitting object changes the live tables, so whatever
 * reads them while it exists sees split numbers.
 */
#include "core/datafile/speed_dial_file_form.h"

namespace qx::datafile {
namespace {

constexpr std::size_t kBinChars = 16;
constexpr std::size_t kBlockBins = SPEED_DIAL_BINS * SPEED_DIAL_BLOCKS;  // the blocks a file holds

bool isLongStatus(int status) {
  return status > static_cast<int>(kBinChars) && status != SPEED_DIAL_EMPTY_BIN;
}

// Calls f(first number, continuation number) for every pair of a run of `count` bins.
template <class Status, class Number, class F>
void forEachPair(std::size_t count, Status status, Number number, F f) {
  // Writing k + 1 < count keeps an empty run from wrapping below zero. SPEED_DIAL_EMPTY_BIN never
  // counts as a long status, so no bin belongs to two pairs.
  for (std::size_t k = 0; k + 1 < count; ++k) {
    if (isLongStatus(status(k)) && status(k + 1) == SPEED_DIAL_EMPTY_BIN)
      f(number(k), number(k + 1));
  }
}

template <class F>
void forEachSystemPair(core::SystemDatabase& db, F f) {
  forEachPair(
      SYSTEM_SPEED_DIAL_BINS, [&db](std::size_t k) { return db.g_system_speed_dial_status[k]; },
      [&db](std::size_t k) -> std::string& { return db.g_system_speed_dial_number[k]; }, f);
}

template <class F>
void forEachBlockPair(core::SystemDatabase& db, F f) {
  forEachPair(
      kBlockBins,
      [&db](std::size_t k) {
        return db.g_speed_dial_block_status[k / SPEED_DIAL_BINS][k % SPEED_DIAL_BINS];
      },
      [&db](std::size_t k) -> std::string& {
        return db.g_speed_dial_block[k / SPEED_DIAL_BINS].number[k % SPEED_DIAL_BINS];
      },
      f);
}

void join(std::string& first, std::string& next) {
  first += next;
  next.clear();
}

}  // namespace

SpeedDialFileForm::SpeedDialFileForm(core::SystemDatabase& db) {
  auto split = [this](std::string& first, std::string& next) {
    const std::string whole = first + next;
    if (whole.size() <= kBinChars && next.empty()) return;
    // The copies are taken before either string changes. The pointers lead into db's tables, which
    // must outlive this object. A 20-character number becomes 16 and 4 characters.
    m_kept.push_back(Kept{&first, &next, first, next});
    first = whole.substr(0, kBinChars);
    next = whole.size() > kBinChars ? whole.substr(kBinChars) : std::string();
  };
  forEachSystemPair(db, split);
  forEachBlockPair(db, split);
}

SpeedDialFileForm::~SpeedDialFileForm() {
  for (Kept& k : m_kept) {
    *k.first = std::move(k.firstNumber);
    *k.next = std::move(k.nextNumber);
  }
}

void joinSystemSpeedDialNumbers(core::SystemDatabase& db) { forEachSystemPair(db, join); }

void joinSpeedDialBlockNumbers(core::SystemDatabase& db) { forEachBlockPair(db, join); }

}  // namespace qx::datafile
