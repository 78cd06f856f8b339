#pragma once
// What the tests of the master and the routing mailbox pages share: the place of each page, the
// cells of the two tables, and a File New or an online session with the built-in voice mail.
#include <QTest>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/enums.h"
#include "tests/gui/support/page_session_fixture.h"

namespace qx::test::mailbox_pages {

inline PagePlace masterPlace(int column) {
  return {qx::gui::GROUP_VOICE_MAIL, qx::gui::VM_MASTER,
          "VoiceMailMaster" + std::to_string(column + 1) + "PPage"};
}

inline int& masterValue(int row, int column) {
  return g_vm_master_mailbox.value[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}
inline std::string& masterText(int row, int column) {
  return g_vm_master_mailbox.text[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}
inline PagePlace routingPlace(int mailbox) {
  return {qx::gui::GROUP_VOICE_MAIL, qx::gui::VM_ROUTING,
          "VoiceMailRouting" + std::to_string(mailbox + 1) + "PPage"};
}
inline std::string& routingText(int row, int mailbox) {
  return g_vm_routing_mailbox
      .text[static_cast<std::size_t>(row)][static_cast<std::size_t>(mailbox)];
}
inline int& routingValue(int row, int mailbox) {
  return g_vm_routing_mailbox
      .value[static_cast<std::size_t>(row)][static_cast<std::size_t>(mailbox)];
}

// File New with the built-in voice mail.
inline bool fileNewBuiltIn(PageSessionFixture& s) {
  if (!s.fileNew(MODEL_QX2000)) return false;
  g_vm_type = VM_TYPE_BUILT_IN;
  return true;
}

// Online: each place's sheet shown until its program (entry of g_program_received) has come,
// then the built-in voice mail and the sheets built again over the data.
inline bool onlineWithMailboxes(PageSessionFixture& s,
                                std::initializer_list<std::pair<PagePlace, int>> places) {
  if (!s.goOnline(MODEL_QX2000)) return false;
  for (const auto& [place, entry] : places) {
    if (s.show(place) == nullptr) return false;
    if (!QTest::qWaitFor([entry = entry] { return g_program_received.get(entry) == 1; }, 30000))
      return false;
  }
  g_vm_type = VM_TYPE_BUILT_IN;
  s.workspace().switchSubgroup(qx::gui::GROUP_VOICE_MAIL, qx::gui::VM_OPTIONS);
  return true;
}

}  // namespace qx::test::mailbox_pages
