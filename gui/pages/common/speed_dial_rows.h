#pragma once
// The ten speed-dial rows that the system and the personal speed-dial pages show: Type ("Line",
// "Group", "ICM"), Line/Group, Number (32 characters) and Name (15), each row standing for one
// bin. The rows are fields of the page's field table over a buffer of the rows as shown; the
// page fills the buffer from its bins before it loads, and stores the rows as the fields hold
// them (current()) into its bins, beside the rows as shown (core/rules/common/speed_dial_bins.h). A
// field's store leaves the buffer as it was shown.
//
// A blank row (the continuation of a long number in the row above, or a bin with no entry of its
// own) is shown empty, as ICM and disabled; an ICM row has its Line/Group disabled at 0. Leaving
// a Line/Group field corrects a value the route type cannot take; leaving a Number field removes
// the characters a number cannot hold, and a number of more than 16 characters, once confirmed,
// takes the next row's bin, which is then disabled.
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "core/rules/common/speed_dial_bins.h"
#include "gui/pages/common/page_fields.h"

class QGridLayout;
class QWidget;

namespace qx::gui {

class FieldPage;

struct SpeedDialRowIds {
  int type;
  int line;
  int number;
  int name;
};
using SpeedDialRowIdTable = std::array<SpeedDialRowIds, qx::core::kSpeedDialRows>;

// What a user's edit raises, besides marking the page.
struct SpeedDialRowFlags {
  int pageModified = -1;    // an entry of g_page_modified
  FlagCell flag = nullptr;  // for the item the page shows (Cell::group)
};

class SpeedDialRows {
 public:
  // `markEdited(id)` marks the page edited as a user's edit of control `id` does.
  SpeedDialRows(FieldPage& page, const SpeedDialRowIdTable& ids, int buffer,
                std::function<void(int)> markEdited);
  ~SpeedDialRows();
  SpeedDialRows(const SpeedDialRows&) = delete;
  SpeedDialRows& operator=(const SpeedDialRows&) = delete;

  // A buffer of shown rows for one page object; the fields below read and write it.
  static int allocateBuffer();
  // Names, numbers, types and lines of the ten rows, in the order a store checks them.
  static std::vector<FieldRow> fields(const SpeedDialRowIdTable& ids, int buffer,
                                      const SpeedDialRowFlags& flags);

  // The column headings in row `row` of `grid` and the ten rows below them; column 0 is the
  // bin column, which the page fills.
  void createControls(QWidget* parent, QGridLayout* grid, int row) const;
  // Names row r's fields for a screen reader by the bin it shows ("Bin 5, Number");
  // createControls names them by their row.
  void nameRow(int r, const QString& bin) const;
  // Once per window, after the field table bound the controls: the fields' checks.
  void installChecks();

  // The rows as shown; the page's field table loads them.
  qx::core::SpeedDialRowArray& shown();
  // New rows to show.
  void setShown(const qx::core::SpeedDialRowArray& rows);
  // The rows as the fields hold them (the controls after UpdateData), with the shown statuses.
  qx::core::SpeedDialRowArray current() const;

  // Any row's field differs from what was shown. `typeNeedsNumberAndName`: the Type and
  // Line/Group of a row without a number or a name are no change.
  bool modified(bool typeNeedsNumberAndName) const;

  // Enables the rows as their statuses and types say, or disables every row.
  void applyEnabling(bool enabled) const;

  // A user's edit of control `id`; a Type chosen sets its row's Line/Group.
  void onUserEdit(int id);

  int row(int id) const;  // the row of a row control, or -1
  const SpeedDialRowIds& ids(int r) const { return m_ids[static_cast<std::size_t>(r)]; }

 private:
  bool checkLine(int r);
  bool checkNumber(int r);
  void enableRow(int r, bool on) const;
  void setLineEnabled(int r, bool on) const;
  QWidget* control(int id) const;

  FieldPage& m_page;
  SpeedDialRowIdTable m_ids;
  int m_buffer;
  std::function<void(int)> m_markEdited;
  // The long number of each row that was shown or confirmed: leaving it asks nothing.
  std::array<QString, qx::core::kSpeedDialRows> m_confirmedLong{};
};

// The row buffer a field cell names (Cell::param).
qx::core::SpeedDialRowArray& speedDialRowBuffer(int buffer);

}  // namespace qx::gui
