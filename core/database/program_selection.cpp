#include "core/database/program_selection.h"

namespace qx::core {

namespace {
constexpr std::array<ProgramSelectEntry, PROGRAM_SELECT_COUNT> kProgramSelectTable = {{
    {5407, "0101 Class of Service Options", 1, 1, false},
    {5408, "0201 System Options", 1, 2, false},
    {5409, "0301 System Options Part 1", 1, 5, false},
    {5410, "0302 System Identification", 1, 6, false},
    {5411, "0401 System Timers", 1, 7, false},
    {5412, "0402 Trunk Timers", 1, 8, false},
    {5413, "0403 Station Timers", 1, 9, false},
    {5414, "0404 Analog Station Timers", 1, 10, false},
    {5415, "0501 System Numbering", 1, 15, false},
    {5416, "0502 Station Extension Number Assign", 1, 16, false},
    {5417, "0503 Trunk Extension Number Assign", 1, 17, false},
    {5418, "0504 SBC Port Assign", 0, 0, false},
    {5419, "0510 ACD Extension Number Assign", 1, 18, false},
    {5420, "0511 Ring Group Ext. Number Assign", 1, 19, false},
    {5421, "0601 Toll Restriction Level Permit Opts", 1, 20, false},
    {5422, "0602 Equal Access Dial Codes", 1, 21, false},
    {5423, "0603 1+ NPA Dial Codes", 1, 22, false},
    {5424, "0604 1+ Six Digit Dial Codes", 1, 23, false},
    {5425, "0605 NPA/NXX Dial Codes", 2, 1, false},
    {5426, "0606 Six Digit Dial Codes", 2, 2, false},
    {5427, "0801 Selectable Display Messages", 2, 4, false},
    {5428, "1001 Trunk Setup", 2, 5, false},
    {5429, "1002 Trunk Group Options", 2, 6, false},
    {5430, "1003 Trunk Options", 2, 7, false},
    {5431, "1005 Trunk Caller ID Groups", 2, 9, false},
    {5432, "1101 System Speed Dial Setup", 2, 11, false},
    {5433, "1201 Verified Account Codes", 2, 12, false},
    {5434, "1701 Programmable Function Key Assign", 2, 21, false},
    {5435, "1702 Personal Speed Dial Setup", 2, 22, false},
    {5436, "1703 Station DSS Key Assignments", 2, 23, false},
    {5437, "1704 DSS Console Key Assignments", 3, 1, false},
    {5438, "1801 Station Setup", 3, 3, false},
    {5439, "1802 Station Options Part 1", 3, 4, false},
    {5440, "1803 Trunk Line Access", 3, 5, false},
    {5441, "1804 Trunk Group Access", 3, 6, false},
    {5442, "1805 Trunk Ring Assignments", 3, 7, false},
    {5443, "1807 Station Options Part 2", 3, 9, false},
    {5444, "9902 Station Port Configuration", 3, 21, false},
    {5445, "9903 Trunk Port Configuration", 3, 22, false},
    {5446, "9905 Password Options", 3, 24, false},
    {5447, "1806 Ring Sets", 3, 8, false},
    {5448, "9805 Ring Sets", 3, 20, false},
    {1035, "9803 Ring Tone Setup", 3, 19, false},
    {5449, "1301 Caller ID Group Size", 2, 13, false},
    {5450, "1302 Caller ID Outbound Line/Group", 2, 14, false},
    {5451, "1303 HNPA Codes", 2, 15, false},
    {5452, "1304 HNPA Exception Codes", 2, 16, false},
    {5453, "1305 FNPA Exception Codes", 2, 17, false},
    {5454, "0202 Ring Over Page Options", 1, 3, false},
    {5455, "0203 UNA/Ring Over Page Options", 1, 4, false},
    {5456, "0610 PBX Access Codes", 2, 3, false},
    {5457, "9904 T1/E1 Slot Configuration", 3, 23, true},
    {5458, "1004 Trunk Group Access", 2, 8, false},
    {5459, "1006 Trunk Line Access", 2, 10, false},
    {5460, "1401 DID Configuration", 2, 18, false},
    {5461, "1402 DID Translation Table", 2, 19, false},
    {5462, "0405 T1/E1 Timers", 1, 11, true},
    {5463, "0406 T1 Timers", 1, 12, true},
    {5464, "0407 E1 Timers", 1, 13, true},
    {1036, "1808 Pellatone Mailbox Options", 3, 10, false},
    {1037, "8004 Pellatone Options", 3, 14, false},
    {1038, "8005 Master Mailbox Options", 3, 15, false},
    {1039, "8006 Routing Mailbox Options", 3, 16, false},
    {1040, "8007 Answer Tables", 3, 17, false},
    {1041, "8008 Dial Action Tables", 3, 18, false},
    {1042, "8001 Voice Mail Setup", 3, 11, false},
    {1043, "8002 Voice Mail Options", 3, 12, false},
    {1044, "8003 Trunk Line Access", 3, 13, false},
    {5465, "0408 MFC Timers", 1, 14, true},
    {5466, "1403 MFC Category", 2, 20, true},
    {5467, "1705 Station Soft Keys", 3, 2, true},
}};

bool isVisible(int index) { return index != PROGRAM_SELECT_HIDDEN_INDEX; }
}  // namespace

const std::array<ProgramSelectEntry, PROGRAM_SELECT_COUNT>& programSelectTable() {
  return kProgramSelectTable;
}

void ProgramSelection::loadConfirmed() {
  m_selected = g_program_select_import;
  m_all = g_program_select_import_all;
  m_none = g_program_select_import_none;
}

bool ProgramSelection::allVisibleSelected() const {
  for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
    if (isVisible(i) && m_selected[i] == 0) return false;
  }
  return true;
}

bool ProgramSelection::noVisibleSelected() const {
  for (int i = 0; i < PROGRAM_SELECT_COUNT; ++i) {
    if (isVisible(i) && m_selected[i] != 0) return false;
  }
  return true;
}

void ProgramSelection::recomputeAllNone() {
  m_all = allVisibleSelected() ? 1 : 0;
  m_none = noVisibleSelected() ? 1 : 0;
}

void ProgramSelection::toggle(int index) {
  if (index < 0 || index >= PROGRAM_SELECT_COUNT) return;
  m_selected[index] = m_selected[index] == 0 ? 1 : 0;
  recomputeAllNone();
}

void ProgramSelection::clickAll() {
  if (m_all == 0) {
    m_selected.fill(1);
    m_all = 1;
    m_none = 0;
  } else {
    m_all = allVisibleSelected() ? 1 : 0;
  }
}

void ProgramSelection::clickNone() {
  m_selected.fill(0);
  m_all = 0;
  m_none = 1;
}

void ProgramSelection::commit() const {
  g_program_select_import = m_selected;
  g_program_select_import_all = m_all;
  g_program_select_import_none = m_none;
  g_program_select_download_none = m_none;
  // The download ALL flag follows the choice: a stale one would count every program as still to
  // receive.
  g_program_select_download_all.store(m_all);
}

void ProgramSelection::cancel() {
  g_program_select_import.fill(0);
  g_program_select_import_all = 0;
  g_program_select_download_all.store(0);
  g_program_select_import_none = 1;
  g_program_select_download_none = 1;
}

void storeDownloadSelection(const ProgramSelectFlags& flags) { g_program_select_download = flags; }

void resetProgramSelection() {
  g_program_select_import.fill(0);
  g_program_select_import_all = 0;
  g_program_select_import_none = 1;
  g_program_select_download.fill(0);
  g_program_select_download_all.store(0);
  g_program_select_download_none = 1;
}

}  // namespace qx::core
