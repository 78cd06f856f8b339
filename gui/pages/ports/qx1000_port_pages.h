#pragma once
// The four pages of a QX1000's Ports sheet: Digital Ports, Analog Ports and Door Boxes give the
// station numbers of program 9902 (slot columns 0, 1 and 3 of g_slot_station_port), Trunk Ports
// the trunk numbers of program 9903 (column 2 of g_slot_trunk_port). "UND" on a page is
// SLOT_PORT_UND in the table.
//
// A field is corrected as it is left (out of range: the port's own number; a number another
// port holds, or a voice-mail port with the built-in voice mail: "UND"), with one message. The
// store checks what was typed (out of range: refused with the port's own number) and then scans
// for a number in two cells: a pair with one of the page's own cells refuses the store, nothing
// is written and the page stays; a pair elsewhere is reported and does not block.
//
// A page left without an edit writes nothing and raises no flag, but still reports a number the
// tables hold in two cells (a file or the system may bring one): Digital and Analog Ports the
// first pair of the station table, Trunk Ports every pair of the trunk ports, Door Boxes nothing.
// Save and Save As with the sheet open report every pair of both (reportQx1000PortDuplicates).
#include <cstdint>
#include <span>

#include "gui/pages/common/field_page.h"

namespace qx::gui {

struct PortDef {
  int number;       // the port's own number: the default of its (primary) field
  int primaryId;    // edit of the station or trunk number (row: the port's index)
  int secondaryId;  // digital ports: edit of the "Sec." number (row 16 + index); 0 for none
};

// What leaving the page without an edit reports of the numbers stored.
enum class LeaveScan : std::uint8_t { None, FirstPair, EveryPair };

struct PortPageDef {
  int dialog;
  const char* caption;
  bool trunks;  // the trunk table, trunk numbers 1 to 6
  int column;   // the slot column
  std::span<const PortDef> ports;
  int mainPorts;                     // ports in the "Main" box; the rest in "Expansion"
  int rowsPerColumn;                 // port rows in a box's column
  const char* box;                   // "9902" or "9903"
  const char* head;                  // above each number edit
  const char* secondHead;            // above each "Sec." edit, or nullptr
  std::span<const FieldRow> fields;  // the number edits, primaries first
  LeaveScan leaveScan;               // of the page's table: the trunk ports or the stations
};

// Every number edit is a row over its cell with the port number form; the store's scan for a
// number in two cells is the page's own check.
class Qx1000PortPage : public FieldPage {
  Q_OBJECT
 public:
  explicit Qx1000PortPage(const PortPageDef& def);

  const PortPageDef& definition() const { return m_def; }

  bool OnSetActive() override;
  bool StoreToDatabase() override;

 protected:
  void CreateControls(QWidget* window) override;
  bool checkPage() override;

 private:
  const PortPageDef& m_def;
};

// After the Ports sheet stored for Save or Save As: every pair of the station table, then every
// pair of the trunk ports, one message each; g_duplicates_found tells what the last scan found.
// A pair the store's own check has just reported is not shown again. Writes nothing.
void reportQx1000PortDuplicates();

const PortPageDef& qx1000DigitalPortsPage();
const PortPageDef& qx1000AnalogPortsPage();
const PortPageDef& qx1000TrunkPortsPage();
const PortPageDef& qx1000DoorBoxesPage();

class SystemHardwareConfigQX1000Slot1PPage : public Qx1000PortPage {
 public:
  SystemHardwareConfigQX1000Slot1PPage() : Qx1000PortPage(qx1000DigitalPortsPage()) {}
};
class SystemHardwareConfigQX1000Slot2PPage : public Qx1000PortPage {
 public:
  SystemHardwareConfigQX1000Slot2PPage() : Qx1000PortPage(qx1000AnalogPortsPage()) {}
};
class SystemHardwareConfigQX1000Slot3PPage : public Qx1000PortPage {
 public:
  SystemHardwareConfigQX1000Slot3PPage() : Qx1000PortPage(qx1000TrunkPortsPage()) {}
};
class SystemHardwareConfigQX1000Slot4PPage : public Qx1000PortPage {
 public:
  SystemHardwareConfigQX1000Slot4PPage() : Qx1000PortPage(qx1000DoorBoxesPage()) {}
};

}  // namespace qx::gui
