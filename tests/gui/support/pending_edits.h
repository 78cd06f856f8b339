#pragma once
// Edits that live only in the per-index modified flags (a station, a voice-mail port, a trunk, a
// toll level, a mailbox), for the tests of the commands that ask about unsaved changes.
#include <QTest>
#include <functional>

#include "core/database/change_flags.h"

namespace qx::test {

using PendingEdit = std::function<void()>;

inline void addPendingEditRows() {
  using namespace qx::core;
  QTest::addColumn<PendingEdit>("edit");
  QTest::newRow("station 6, 1801")
      << PendingEdit([] { g_station_modified[STATION_ROW_1801][5] = 1; });
  QTest::newRow("voice-mail port 201, 1701")
      << PendingEdit([] { g_station_modified[STATION_ROW_1701][VOICE_MAIL_PORT_FIRST] = 1; });
  QTest::newRow("trunk 4, 1001") << PendingEdit([] { g_trunk_modified[TRUNK_ROW_1001][3] = 1; });
  QTest::newRow("toll level 2, 0602") << PendingEdit([] { g_toll_level_modified[1][1] = 1; });
  QTest::newRow("mailbox 3, 8005")
      << PendingEdit([] { g_mailbox_modified.mailbox[MAILBOX_ROW_8005][2] = 1; });
}

}  // namespace qx::test

Q_DECLARE_METATYPE(qx::test::PendingEdit)
