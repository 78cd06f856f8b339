/*
 * Describes, as a table of rows, how an edit made on a page reaches the simulated system. A row
 * names a model, a page and a program number, and its small functions bring the session to a known
 * state, make the edit, and check the write frames and the lowered change flag. The functions of a
 * row share a SessionRun, which carries what was noted ahead of the edit, such as frame counts in
 * `before` or a box state in `memo`, to the checks. Frame and flag indexes count from 0 while the
 * rows speak of stations, trunks and levels from 1, so station 5 is looked for at 4. The helpers
 * ahead of the table wait for data that arrives later and pick single values out of a frame.
 */
#pragma once
// The rows of Send: per page, online against the simulated system, what is typed and what the
// system read in the page's write frames, and that the change no longer waits to be sent.
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/rules/common/extension_numbers.h"
#include "gui/pages/common/item_page.h"
#include "sim/sim_database.h"
#include "tests/gui/pages/page_session_steps.h"

namespace qx::test::sessions {

// A station page online: station 5 shown with its data.
inline void toStation5WithData(SessionRun& r) {
  toStation5(r);
  auto* page = dynamic_cast<qx::gui::ItemPage*>(r.s.page());
  QVERIFY(page != nullptr);
  QCOMPARE(page->shownItem(), 5);
  QVERIFY(!page->awaitingData());
}

// Online a trunk's programs come when a page asks for them: true once the page shows `trunk`
// with its data.
inline bool trunkShownWithData(SessionRun& r, int trunk) {
  // The condition is tried again while events are processed, for at most 30 seconds, and a timeout
  // returns false. The page is fetched anew on each try, because the workspace may put up another
  // one while the data comes in.
  return QTest::qWaitFor(
      [&] {
        auto* page = dynamic_cast<qx::gui::TrunkPage*>(r.s.page());
        // The null test has to stand before the two calls on `page`. The trunk's data being in is
        // not enough: the page must also have taken it up, show this very trunk and be the active
        // page.
        return qx::gui::trunkDataReceived(trunk) && page != nullptr && !page->awaitingData() &&
               page->shownItem() == trunk && r.s.workspace().activePage() == page;
      },
      30000);
}

// Online, the Timers sheet shown once its programs have come: the workspace asks the
// communication thread for them and builds the sheet again when they are in.
inline bool timersShownOnline(PageSessionFixture& s, const PagePlace& place) {
  // The first show is what sets the request going; its page is not kept, since the sheet is built
  // again once the programs are in.
  if (s.show(place) == nullptr) return false;
  const bool in = QTest::qWaitFor(
      [] {
        // Both signs are needed: the stage marked done, and no group of timers still waited for.
        return g_stage_done.get(qx::core::RECEIVE_STAGE_TIMERS) == 1 &&
               !qx::session::g_session_control.groupWaiting(qx::core::WAITING_TIMERS);
      },
      30000);
  // Shown a second time to get the sheet as it stands with its data. After a timeout the second
  // show is skipped and the result is false.
  return in && s.show(place) != nullptr;
}

// Item 0 of a station frame of 1802 (item number, length, value): Do Not Disturb.
inline int dndInFrame(const PageSessionFixture::WriteFrame& frame) {
  // A frame starting 0, 1, 1 gives 1. A frame that is too short, or does not start with a one-byte
  // item 0, gives -1, which equals neither state of the box, so a comparison with 0 or 1 fails
  // instead of reading a wrong byte.
  if (frame.items.size() < 3 || frame.items[0] != 0 || frame.items[1] != 1) return -1;
  return frame.items[2];
}

// Trunk 3 in item 0 of a station frame of 1803 (item number, length, then four trunks per
// byte, two bits each from the low end).
inline int trunk3InFrame(const PageSessionFixture::WriteFrame& frame) {
  if (frame.items.size() < 3 || frame.items[0] != 0) return -1;
  // Trunk 1 has bits 0 and 1, trunk 2 bits 2 and 3, trunk 3 bits 4 and 5. A byte of 0x20 gives 2
  // for trunk 3. The -1 returned above lies outside the 0 to 3 this can yield.
  return (frame.items[2] >> 4) & 3;
}

// Station 5's one frame of `program`, and its change flag of `row` down.
inline void station5sFrameAlone(SessionRun& r, int program, int row) {
  const auto frames = r.s.writeFrames(program);
  // Exactly one frame: a second would mean that another station was sent too, or this one twice.
  // QCOMPARE returns on failure, so frames[0] is not reached when there is none.
  QCOMPARE(frames.size(), std::size_t{1});
  QCOMPARE(frames[0].index, 4);
  QCOMPARE(g_station_modified.get(row, 4), 0);  // sent
}

// Returns the one table of rows, built on the first call and alive until the program ends, so
// callers may keep references into it. Steps a row does not name keep the defaults of SentCase.
// What `edit` types and what `sent` expects belong together: change one and the other must follow.
inline const std::vector<SentCase>& sentCases() {
  using namespace qx::gui;
  using namespace qx::core;
  using F = PageSessionFixture;
  static const std::vector<SentCase> cases = [] {
    std::vector<SentCase> c;

    c.push_back(
        {.name = "ACD group name",
         .model = MODEL_QX2000,
         .place = kAcd,
         .program = 510,
         .edit = [](SessionRun& r) { r.s.type(ACDUCDMasterDataPPage::nameEditId(1), "Sales"); },
         .sent =
             [](SessionRun& r) {
               const auto frames = r.s.writeFrames(510);  // one per group
               QCOMPARE(frames.size(), std::size_t{8});
               // nameEditId counts from 0, so nameEditId(1) is the second group and its name is
               // due in the frame of index 1. Frame 0 is checked as well, to catch a name written
               // to the neighbour.
               QCOMPARE(frames[1].index, 1);
               QVERIFY(F::carries(frames[1].items, "Sales"));
               QVERIFY(!F::carries(frames[0].items, "Sales"));
               QCOMPARE(g_page_modified.get(EXT_PM_ACD), 0);  // sent
             }});

    // A name's Latin-1 character travels as its one byte.
    c.push_back({.name = "ring group names",
                 .model = MODEL_QX2000,
                 .place = kRingGroups,
                 .program = 511,
                 .edit =
                     [](SessionRun& r) {
                       // Unlike the ACD names, ringGroupNameEdit counts from 1: group 2 is looked
                       // for in frames[1] and group 3 in frames[2].
                       r.s.type(ringGroupNameEdit(2), "Sales");
                       // The two UTF-8 bytes C3 A9 make one character, U+00E9, which the check
                       // expects as the single byte E9.
                       r.s.type(ringGroupNameEdit(3), QString::fromUtf8("Caf\xC3\xA9"));
                     },
                 .sent =
                     [](SessionRun& r) {
                       const auto frames = r.s.writeFrames(511);
                       QCOMPARE(frames.size(), std::size_t{8});
                       QCOMPARE(frames[1].index, 1);
                       QVERIFY(F::carries(frames[1].items, "Sales"));
                       QVERIFY(F::carries(frames[2].items, "Caf\xE9"));
                       QVERIFY(!F::carries(frames[0].items, "Sales"));
                       QCOMPARE(g_page_modified.get(EXT_PM_RING_GROUPS), 0);  // sent
                     }});

    // The same row for both models; what differs is the model and the page that trunkNumberPlace
    // gives for it.
    for (int model : {MODEL_QX1000, MODEL_QX2000})
      c.push_back({.name = "trunk 3 number",
                   .model = model,
                   .place = trunkNumberPlace(model),
                   .program = 503,
                   .noneAtLogon = false,
                   // The simulated system starts empty: its trunks get a new system's numbers.
                   .prepare =
                       [](SessionRun&) {
                         // Trunk 1 gets 101, trunk 2 gets 102 and trunk 3 gets 103, so typing 803
                         // for trunk 3 is a real change.
                         for (std::size_t t = 0; t < TRUNK_COUNT; ++t)
                           g_trunk_ext_number[t] = std::to_string(101 + t);
                       },
                   .move = [](SessionRun& r) { r.before[0] = r.s.writeFrames(503).size(); },
                   .edit =
                       [](SessionRun& r) {
                         auto* page = r.page<TrunkNumberPage>();
                         QVERIFY(page != nullptr);
                         r.s.type(page->numberId(3), "803");
                       },
                   .sent =
                       [](SessionRun& r) {
                         // Frames of 503 may have been written ahead of the edit, so the count is
                         // held against the one noted in `move`; a fixed number would not tell
                         // whether this Send added any.
                         QVERIFY(r.s.writeFrames(503).size() > r.before[0]);
                         QCOMPARE(g_page_modified.get(EXT_PM_TRUNKS_1_48), 0);  // sent
                         // The system keeps what it read.
                         const auto held =
                             qx::sim::storedDatabase(r.s.simulator()->store(), r.model, REGION_US);
                         // Read back from the simulator's store and not from the program's own
                         // g_trunk_ext_number, which would hold 803 even if nothing had arrived.
                         // Trunk 3 is at index 2.
                         QCOMPARE(held->g_trunk_ext_number[2], std::string("803"));
                       }});

    c.push_back(
        {.name = "analog port",
         .model = MODEL_QX1000,
         .place = kAnalogPorts,
         .program = 9902,
         .noneAtLogon = false,
         .edit = [](SessionRun& r) { QVERIFY(typeAndLeave(r.s, 1058, "30", 1059).isEmpty()); },
         .sent =
             [](SessionRun& r) {
               // Notes that a frame of the analog column was met. Without it the loop would pass
               // when no such frame was sent at all.
               bool column1 = false;
               for (const auto& f : r.s.writeFrames(9902)) {
                 if (f.index != QX1000_SLOT_ANALOG) continue;
                 // 30 was typed, so 29 is looked for, the bytes 00 1D. The length 2 must be given,
                 // as the first byte is a zero and would end a plain C string.
                 column1 = true;
                 // Port numbers travel less one, two bytes, high byte first.
                 QVERIFY(F::carries(f.items, QByteArray("\x00\x1d", 2)));
               }
               QVERIFY(column1);
               QCOMPARE(g_slot_station_modified.get(QX1000_SLOT_ANALOG), 0);
             }});

    c.push_back({.name = "station 5 DSS key 3",
                 .model = MODEL_QX2000,
                 .place = kDssKeys,
                 .program = 1703,
                 .noneAtLogon = false,
                 .move = toStation5WithData,
                 .edit = give304ToKey3,
                 .sent = [](SessionRun& r) {
                   // 304 is 1 * 256 + 48, so the word looked for below is 01 30.
                   station5sFrameAlone(r, 1703, STATION_ROW_1703);
                   // Key 3: extension 304 as a big-endian word.
                   QVERIFY(F::carries(r.s.writeFrames(1703)[0].items, QByteArray("\x01\x30", 2)));
                 }});

    c.push_back({.name = "station 5 function key 1",
                 .model = MODEL_QX2000,
                 .place = kFunctionKeys,
                 .program = 1701,
                 .noneAtLogon = false,
                 .move = toStation5WithData,
                 .edit = setLine2OnKey1,
                 .sent = [](SessionRun& r) {
                   station5sFrameAlone(r, 1701, STATION_ROW_1701);
                   // Trunks follow the 216 station ports, so trunk 1 has port index 216 and trunk
                   // 2 has 217, which is 0xD9 and travels as 00 D9 after the key's code.
                   QCOMPARE(g_station_function_key[4].data[0], 217);
                   // Key 1: the Line key's code, then trunk 2's port index as a big-endian
                   // word.
                   QVERIFY(
                       F::carries(r.s.writeFrames(1701)[0].items, QByteArray("\x82\x00\xD9", 3)));
                 }});

    c.push_back({.name = "station 5 name",
                 .model = MODEL_QX2000,
                 .place = kPortSetup,
                 .program = 1801,
                 .move = toStation5WithData,
                 .edit = [](SessionRun& r) { r.s.type(kStationName, "Front Desk"); },
                 .sent =
                     [](SessionRun& r) {
                       station5sFrameAlone(r, 1801, STATION_ROW_1801);
                       QVERIFY(F::carries(r.s.writeFrames(1801)[0].items, "Front Desk"));
                     }});

    c.push_back({.name = "station 5 trunk 3 access",
                 .model = MODEL_QX2000,
                 .place = kStationTrunkAccess,
                 .program = 1803,
                 .move = toStation5,
                 .edit =
                     [](SessionRun& r) {
                       // Makes sure the pick is a change: if trunk 3 already stood at outgoing
                       // only, picking it again would prove nothing. lineAccessListId counts from
                       // 0, so 2 is trunk 3.
                       QVERIFY(r.s.currentIndex(lineAccessListId(2)) != kOutgoingOnly);
                       r.s.pick(lineAccessListId(2), kOutgoingOnly);
                     },
                 .sent =
                     [](SessionRun& r) {
                       station5sFrameAlone(r, 1803, STATION_ROW_1803);
                       // The position in the list is compared directly with the two bits in the
                       // frame, so the order of the list's entries must stay that of the codes.
                       QCOMPARE(trunk3InFrame(r.s.writeFrames(1803)[0]), kOutgoingOnly);
                     }});

    // Sent, then set back and sent again: each Send carries the box as it then stands.
    c.push_back({.name = "station 5 do not disturb",
                 .model = MODEL_QX2000,
                 .place = kStationOptions,
                 .program = 1802,
                 .move = toStation5WithData,
                 .edit =
                     [](SessionRun& r) {
                       // The state found is noted first, so the row works from either one: the
                       // first Send must carry 1 - memo, the second memo again.
                       r.memo = r.s.isChecked(kDoNotDisturb) ? 1 : 0;
                       r.s.click(kDoNotDisturb);
                     },
                 .sent =
                     [](SessionRun& r) {
                       station5sFrameAlone(r, 1802, STATION_ROW_1802);
                       QCOMPARE(dndInFrame(r.s.writeFrames(1802)[0]), 1 - r.memo);
                       r.s.click(kDoNotDisturb);
                       QVERIFY(r.s.send());
                       const auto frames = r.s.writeFrames(1802);
                       // writeFrames still holds the first Send's frame, so two are expected and
                       // the newer one is frames[1].
                       QCOMPARE(frames.size(), std::size_t{2});
                       QCOMPARE(frames[1].index, 4);
                       QCOMPARE(dndInFrame(frames[1]), r.memo);
                     }});

    c.push_back({.name = "page zone 7 class 3",
                 .model = MODEL_QX2000,
                 .place = kCosPaging,
                 .program = 101,
                 .edit = tickClass3Alone,
                 .sent = [](SessionRun& r) {
                   const auto frames = r.s.writeFrames(101);
                   QCOMPARE(frames.size(), std::size_t{1});
                   // Item 0, four bytes per class; option 17 is bit 1 of the class's
                   // second byte.
                   const auto& items = frames[0].items;
                   // Two leading bytes, item number and length, then 60 data bytes: 15 classes of
                   // four bytes. The size is checked ahead of the indexing below.
                   QVERIFY(items.size() >= 2 + 60);
                   QCOMPARE(int{items[0]}, 0);
                   QCOMPARE(int{items[1]}, 60);
                   // Class k's second byte is at 2 + 4 * k + 1, so class 3, with k = 2, is read at
                   // 11. The other classes are checked to have the option off, as the edit ticks
                   // class 3 alone.
                   for (std::size_t k = 0; k < COS_COUNT; ++k)
                     QCOMPARE((items[2 + 4 * k + 1] >> 1) & 1, k == 2 ? 1 : 0);
                   QCOMPARE(g_page_modified.get(0), 0);  // sent
                 }});

    c.push_back(
        {.name = "display message 2",
         .model = MODEL_QX2000,
         .place = kMessages,
         .program = 801,
         .edit = [](SessionRun& r) { r.s.type(SystemMessagesPPage::messageEditId(2), "LUNCH"); },
         .sent =
             [](SessionRun& r) {
               const auto frames = r.s.writeFrames(801);
               QCOMPARE(frames.size(), std::size_t{1});
               QVERIFY(F::carries(frames[0].items, "LUNCH"));
               // BACK BY is a text this row did not type; the frame must not bring it along with
               // the edited message.
               QVERIFY(!F::carries(frames[0].items, "BACK BY"));
               QCOMPARE(g_page_modified.get(SYS_PM_DISPLAY_MESSAGES), 0);  // sent
             }});

    // The name goes in 0302 alone, not in 0301 beside it.
    c.push_back(
        {.name = "system name",
         .model = MODEL_QX2000,
         .place = kSystemSetup,
         .program = 302,
         .noneAtLogon = false,
         .move =
             [](SessionRun& r) {
               // Frames of both programs may already be there, so their counts are noted before
               // the edit: before[0] for 301, before[1] for 302.
               r.before = {r.s.writeFrames(301).size(), r.s.writeFrames(302).size()};
             },
         .edit = [](SessionRun& r) { r.s.type(SystemOptionsPPage::IDC_NAME, "Main Office"); },
         .sent =
             [](SessionRun& r) {
               const auto frames = r.s.writeFrames(302);
               // Exactly one more frame of 302 than before, and the newest, at the back, is the
               // one that must hold the name. The count of 301 must not have moved.
               QCOMPARE(frames.size(), r.before[1] + 1);
               QVERIFY(F::carries(frames.back().items, "Main Office"));
               QCOMPARE(r.s.writeFrames(301).size(), r.before[0]);
               QCOMPARE(g_page_modified.get(PAGE_MODIFIED_0302), 0);  // sent
             }});

    c.push_back({.name = "hold recall",
                 .model = MODEL_QX2000,
                 .place = kStationTimers,
                 .program = 403,
                 .move =
                     [](SessionRun& r) {
                       // The sheet must be in with its programs and its fields enabled before the
                       // edit, or the text would go to a page about to be built again.
                       QVERIFY(timersShownOnline(r.s, kStationTimers));
                       QVERIFY(allEnabledAre(r.s, {1488, 1499, 1513}, true));
                     },
                 .edit = [](SessionRun& r) { r.s.type(kHoldRecall, "45"); },
                 .sent =
                     [](SessionRun& r) {
                       const auto frames = r.s.writeFrames(403);
                       QCOMPARE(frames.size(), std::size_t{1});
                       // Item 0, two bytes: Hold Recall, high byte first.
                       QVERIFY(frames[0].items.size() >= 4);
                       const std::vector<std::uint8_t> first(frames[0].items.begin(),
                                                             frames[0].items.begin() + 4);
                       // Item number 0, length 2, then 45 as the word 00 2D.
                       QCOMPARE(first, (std::vector<std::uint8_t>{0, 2, 0, 45}));
                       // Program 404 must stay unsent, as the edit touches a timer of 403 alone.
                       QVERIFY(r.s.writeFrames(404).empty());
                       QCOMPARE(g_page_modified.get(17), 0);  // sent

                       // After the send nothing is stored until the next edit.
                       g_station_timers.hold_recall = 50;
                       // The field was left at 45 while the data now holds 50. Going to another
                       // page would put 45 back if the page still took itself for edited after the
                       // Send.
                       QVERIFY(r.s.show(timerPlace("SystemTimersPPage")) != nullptr);
                       QCOMPARE(g_station_timers.hold_recall, 50);
                     }});

    // Level 3's frame carries 212 and the units left free.
    c.push_back({.name = "toll NPA level 3 code",
                 .model = MODEL_QX2000,
                 .place = kTollNpa,
                 .program = 603,
                 .noneAtLogon = false,
                 .prepare = [](SessionRun&) { tollSettings(TOLL_REGION_UNITED_STATES); },
                 .move =
                     [](SessionRun& r) {
                       gotoTollLevel(r.s, "3");
                       QCOMPARE(tollLevel(r), 3);
                       QVERIFY(r.s.control<QLineEdit>(kTollEntry1)->isEnabled());
                     },
                 .edit = [](SessionRun& r) { r.s.type(kTollEntry1, "212"); },
                 .sent =
                     [](SessionRun& r) {
                       const auto frames = r.s.writeFrames(603);
                       // Searched by index and not by position, because frames of other levels may
                       // be among them. Level 3 has index 2.
                       const auto level3 = std::find_if(frames.begin(), frames.end(),
                                                        [](const auto& f) { return f.index == 2; });
                       QVERIFY(level3 != frames.end());
                       const auto& items = level3->items;
                       // The code's digits lie two to a byte with a leading zero: 212 is looked
                       // for as 02 12.
                       QVERIFY(F::carries(items, QByteArray("\x02\x12", 2)));
                       QVERIFY(items.size() >= 4);
                       QCOMPARE(int{items[0]}, 0);
                       // The units left free are a word, high byte first: 599 is 2 * 256 + 87, the
                       // bytes 02 57.
                       QCOMPARE((items[2] << 8) | items[3], 599);
                       QCOMPARE(tollFlag(TOLL_FAMILY_NPA, 3), 0);
                     }});

    c.push_back({.name = "toll level 2 emergency number",
                 .model = MODEL_QX2000,
                 .place = kTollLatinAmericaOptions,
                 .program = 601,
                 .noneAtLogon = false,
                 .prepare = [](SessionRun&) { tollSettings(TOLL_REGION_LATIN_AMERICA); },
                 .move =
                     [](SessionRun& r) {
                       gotoTollLevel(r.s, "2");
                       QVERIFY(r.s.control(kEmergencyNumber)->isEnabled());
                     },
                 .edit = [](SessionRun& r) { r.s.type(kEmergencyNumber, "911"); },
                 .sent =
                     [](SessionRun& r) {
                       std::array<std::uint8_t, 8> digits{};
                       // The expected bytes come from the program's own digit writer, so this row
                       // checks that the number reaches level 2's frame, not how a digit is coded.
                       // The three bytes compared are those of the three digits.
                       qx::programs::writeFieldDialDigits(digits, "911");
                       const QByteArray bytes(reinterpret_cast<const char*>(digits.data()), 3);
                       // Stays false when no frame of level 2, index 1, was sent, so the check
                       // after the loop fails then too. With several such frames the last one
                       // decides.
                       bool level2 = false;
                       for (const auto& frame : r.s.writeFrames(601))
                         if (frame.index == 1) level2 = F::carries(frame.items, bytes);
                       QVERIFY(level2);
                       QCOMPARE(g_toll_level_modified.get(0, 1), 0);
                     }});

    // The `sent` function keeps a reference to `e` and the table lives until the program ends, so
    // the elements trunkEdits() hands out must live as long; a list returned by value would leave
    // the reference dangling.
    for (const TrunkEdit& e : trunkEdits()) {
      const PagePlace place{GROUP_TRUNKS, 0, e.page};
      c.push_back({.name = e.name,
                   .model = MODEL_QX2000,
                   .place = place,
                   .program = e.program,
                   // A dialog of an earlier row went without closing its session: what a close
                   // resets.
                   .fresh =
                       [] {
                         ResetDatabaseToDefaults();
                         g_current_trunk = 1;
                       },
                   .move =
                       [](SessionRun& r) {
                         // Each trunk's programs come when the page asks for them, so there are
                         // two waits: trunk 1 has to be in before the step to trunk 3, and trunk 3
                         // before the edit.
                         QVERIFY(trunkShownWithData(r, 1));
                         toTrunk3(r);
                         QVERIFY(trunkShownWithData(r, 3));
                       },
                   .edit = e.make,
                   .sent =
                       [&e](SessionRun& r) {
                         const auto frames = r.s.writeFrames(e.program);
                         QCOMPARE(frames.size(), std::size_t{1});
                         // Station ports take 0 to 215, so trunk 1 is 216 and trunk 3 is 218. The
                         // change flag below counts trunks alone and has trunk 3 at 2.
                         QCOMPARE(frames[0].index, 216 + 2);  // trunks follow the station ports
                         // The text is looked for in the row of 1001; the other programs are held
                         // to their one frame, its index and the lowered flag.
                         if (e.program == 1001) QVERIFY(F::carries(frames[0].items, "Main Line"));
                         QCOMPARE(g_trunk_modified.get(e.row, 2), 0);  // sent
                       }});
    }
    return c;
  }();
  return cases;
}

}  // namespace qx::test::sessions
