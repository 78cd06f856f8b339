// The speed-dial rows of the pages: plan, checks, showing and storing ten bins.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/database/factory_defaults.h"
#include "core/rules/common/speed_dial_bins.h"

using namespace qx::core;

namespace {

// As a bin's status this value marks the bin as the continuation of a long number in the bin
// before it. An ordinary bin's status is the length of its number, and an ordinary bin without a
// number has 0.
constexpr int kEmpty = SPEED_DIAL_EMPTY_BIN;

// Repeats 1-9, so digits(20) is nine digits, nine more, then "12". A cut or wrongly joined number
// therefore differs from the expected text in its content as well as its length.
std::string digits(std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<char>('1' + i % 9));
  return out;
}

// A factory database with its system bins in the pages' working copies.
struct Bins {
  std::unique_ptr<SystemDatabase> db = std::make_unique<SystemDatabase>();
  SystemSpeedDialEdits edits;
  // The plan is set before loading because load() and run() both read it from the database. Plan
  // 2, with 1000 bins, is the default.
  explicit Bins(int plan = 2) {
    writeFactoryDefaults(*db, MODEL_QX2000, FactoryPasswords{});
    db->g_system_options_1.speed_dial_digits = plan;
    load();
  }
  // The edits are copies, so a test that writes to the tables after construction has to load
  // again, or the rows still show the old bins.
  void load() { loadSystemSpeedDialEdits(*db, edits, db->g_system_options_1.speed_dial_digits); }
  SystemSpeedDialRun run() {
    return {*db, edits, speedDialPlan(db->g_system_options_1.speed_dial_digits)->bins};
  }
  void setBlockBin(int k, const SpeedDialBin& bin) {
    // A block holds 20 bins: bin 43 is entry 3 of block 2. The status lives in its own table
    // beside the block records and has to be set along with them.
    auto b = static_cast<std::size_t>(k / 20);
    auto i = static_cast<std::size_t>(k % 20);
    db->g_speed_dial_block[b].number[i] = bin.number;
    db->g_speed_dial_block[b].name[i] = bin.name;
    db->g_speed_dial_block[b].type[i] = bin.type;
    db->g_speed_dial_block[b].line[i] = bin.line;
    db->g_speed_dial_block_status[b][i] = bin.status;
  }
  SpeedDialRowArray show(int first, SpeedDialRowRule rule = {}) {
    auto r = run();
    return showSpeedDialRows(r, first, rule);
  }
  // Shows the page at `first`, lets `edit` change the rows, stores them.
  template <class Edit>
  SpeedDialStoreResult store(int first, Edit edit) {
    // The rows as first shown are passed on beside the edited ones, which lets the store tell a
    // changed row from an untouched one.
    auto r = run();
    const SpeedDialRowArray loaded = showSpeedDialRows(r, first);
    SpeedDialRowArray rows = loaded;
    edit(rows);
    return storeSpeedDialRows(rows, loaded, r, first);
  }
  SpeedDialBin bin(int k) { return run().get(k); }
};

TEST(SpeedDialPlan, BasesPagesLabelsAndTheBinEntryLimit) {
  struct Case {
    int plan;
    int base, bins, blocks, lastPage;
  };
  for (const Case& c :
       {Case{0, 20, 10, 1, 0}, Case{1, 200, 100, 5, 90}, Case{2, 2000, 1000, 50, 990}}) {
    const auto plan = speedDialPlan(c.plan);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->base, c.base);
    // The last page starts ten bins before the end, as a page shows ten rows: 100 bins give 90,
    // and plan 0's ten bins leave just the page at 0.
    EXPECT_EQ(plan->bins, c.bins);
    EXPECT_EQ(plan->blocks, c.blocks);
    EXPECT_EQ(plan->lastPage(), c.lastPage);
  }
  EXPECT_FALSE(speedDialPlan(3));
  EXPECT_FALSE(speedDialPlan(-1));

  Bins b;
  // A label is the plan's base plus the bin: 200 + 57 is 257. A bin at or past the plan's count
  // has no label, and neither has a bin under an unknown plan.
  EXPECT_EQ(speedDialBinLabel(*b.db, 0, 9), 29);
  EXPECT_EQ(speedDialBinLabel(*b.db, 1, 57), 257);
  EXPECT_EQ(speedDialBinLabel(*b.db, 2, 999), 2999);
  EXPECT_FALSE(speedDialBinLabel(*b.db, 0, 10)) << "reads stay in the plan's table";
  EXPECT_FALSE(speedDialBinLabel(*b.db, 1, 100));
  EXPECT_FALSE(speedDialBinLabel(*b.db, 2, 1000));
  EXPECT_FALSE(speedDialBinLabel(*b.db, 3, 0));

  struct Limit {
    int plan, entry, limited;
  };
  // An entry past the last page is treated by plan: under plan 1, 95 becomes 90, while under plan
  // 2, 995 becomes 0. Negative entries come back unchanged, so a caller has to deal with them
  // itself.
  for (const Limit& l : {Limit{2, 995, 0}, Limit{1, 95, 90}, Limit{0, 5, 0}, Limit{2, 990, 990},
                         Limit{1, 90, 90}, Limit{2, -20, -20}, Limit{1, -1, -1}})
    EXPECT_EQ(limitSpeedDialBinEntry(l.plan, l.entry), l.limited) << l.plan << " " << l.entry;
}

TEST(SpeedDialPlan, MovesStayWithinThePlansPages) {
  struct Case {
    const char* what;
    int plan;
    // Next, previous and goto share one signature, plan and position in, first bin of the page
    // out, so a single table can cover all three.
    int (*move)(int, int);
    int from;
    int to;
  };
  // Goto takes a label, not a bin: 257 under plan 1 is bin 57, on the page starting at 50. Labels
  // below the base go to the first page and labels past the last bin to the last page, so 199
  // gives 0 and 300 gives 90.
  const Case cases[] = {
      {"next", 1, speedDialNextFirst, 80, 90},
      {"next at the end", 1, speedDialNextFirst, 90, 90},
      {"next, plan 2", 2, speedDialNextFirst, 990, 990},
      {"prev", 1, speedDialPrevFirst, 90, 80},
      {"prev at 0", 1, speedDialPrevFirst, 0, 0},
      {"plan 0", 0, speedDialNextFirst, 0, 0},
      {"goto 257", 1, speedDialGotoFirst, 257, 50},
      {"goto 199", 1, speedDialGotoFirst, 199, 0},
      {"goto -5", 1, speedDialGotoFirst, -5, 0},
      {"goto 300", 1, speedDialGotoFirst, 300, 90},
      {"goto 999", 1, speedDialGotoFirst, 999, 90},
      {"goto 295", 1, speedDialGotoFirst, 295, 90},
      {"goto 2567", 2, speedDialGotoFirst, 2567, 560},
      {"goto 7000", 2, speedDialGotoFirst, 7000, 990},
      {"goto, plan 0", 0, speedDialGotoFirst, 25, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.move(c.plan, c.from), c.to) << c.what;
}

TEST(SpeedDialChecks, LineAndGroupByModel) {
  struct Case {
    int type, line, model;
    std::optional<int> corrected;
  };
  // Lines run from 1, to 6 on the QX1000, while the QX2000 accepts 7 and corrects 65. Groups are
  // 90-98 on both models. An ICM bin has no line to check, so even 500 passes.
  const Case cases[] = {
      {SPEED_DIAL_LINE, 0, MODEL_QX1000, 1},    {SPEED_DIAL_LINE, 7, MODEL_QX1000, 1},
      {SPEED_DIAL_LINE, 6, MODEL_QX1000, {}},   {SPEED_DIAL_LINE, 7, MODEL_QX2000, {}},
      {SPEED_DIAL_LINE, 65, MODEL_QX2000, 1},   {SPEED_DIAL_LINE, -3, MODEL_QX2000, 1},
      {SPEED_DIAL_GROUP, 99, MODEL_QX2000, 90}, {SPEED_DIAL_GROUP, 89, MODEL_QX1000, 90},
      {SPEED_DIAL_GROUP, 98, MODEL_QX2000, {}}, {SPEED_DIAL_GROUP, 90, MODEL_QX2000, {}},
      {SPEED_DIAL_ICM, 500, MODEL_QX2000, {}},
  };
  for (const Case& c : cases) {
    const auto result = checkSpeedDialLine(c.type, c.line, c.model);
    ASSERT_EQ(result.has_value(), c.corrected.has_value()) << c.type << " " << c.line;
    if (!result) continue;
    EXPECT_EQ(result->line, *c.corrected);
    EXPECT_EQ(result->message, c.type == SPEED_DIAL_GROUP
                                   ? "This value is invalid and will be set to 90."
                                   : "This value is invalid and will be set to 1.");
  }

  // The next row's quiet correction after a short number.
  EXPECT_EQ(correctNextSpeedDialLine(SPEED_DIAL_LINE, 40, MODEL_QX1000), 1);
  EXPECT_EQ(correctNextSpeedDialLine(SPEED_DIAL_LINE, 40, MODEL_QX2000), 40);
  EXPECT_EQ(correctNextSpeedDialLine(SPEED_DIAL_GROUP, 99, MODEL_QX2000), 99);
  EXPECT_EQ(correctNextSpeedDialLine(SPEED_DIAL_GROUP, 100, MODEL_QX2000), 90);
  EXPECT_EQ(correctNextSpeedDialLine(SPEED_DIAL_ICM, 7, MODEL_QX2000), 0);
}

TEST(SpeedDialChecks, NumberKeepsDialCharactersOnly) {
  // Lower-case letters are dropped, not converted: "9w55" loses its w, while "9W55" keeps it.
  // Besides digits, F, W, P, # and * remain.
  EXPECT_EQ(filterSpeedDialNumber("9w55"), "955");
  EXPECT_EQ(filterSpeedDialNumber("9W55"), "9W55");
  EXPECT_EQ(filterSpeedDialNumber("555-1234"), "5551234");
  EXPECT_EQ(filterSpeedDialNumber("0123456789FWP#*"), "0123456789FWP#*");
  // The last byte lies outside ASCII, and a plain char may hold it as a negative value; the filter
  // has to drop it like any other unknown character.
  EXPECT_EQ(filterSpeedDialNumber("fp x\xe9"), "");
  // 16 characters are what a bin takes by itself; from 17 on the number also claims the next bin.
  EXPECT_FALSE(isLongSpeedDialNumber(digits(16)));
  EXPECT_TRUE(isLongSpeedDialNumber(digits(17)));
}

TEST(SpeedDialShow, StatusesMarkContinuationsAndJoinNumbers) {
  Bins b;
  // Status 20 says the number is longer than the 16 characters held here, so showing it appends
  // the next bin's text.
  b.setBlockBin(40, {"1234567890123456", "Long", SPEED_DIAL_LINE, 3, 20});
  b.setBlockBin(41, {"7890", "", SPEED_DIAL_LINE, 0, 5});  // the rest of bin 40's number
  // This bin holds its 18 characters itself and the next bin is empty, so joining adds nothing;
  // the next row is a continuation all the same.
  b.setBlockBin(43, {digits(18), "Two", SPEED_DIAL_GROUP, 92, 18});
  b.setBlockBin(44, {"", "", SPEED_DIAL_LINE, 0, 18});
  b.setBlockBin(45, {"333", "Three", SPEED_DIAL_LINE, 5, 3});
  b.setBlockBin(46, {"44", "Icm", SPEED_DIAL_ICM, 9, 2});
  // Bin 49 is the last row of the page at 40, so its continuation in bin 50 is off the page and
  // has to be read separately.
  b.setBlockBin(49, {digits(16), "Ten", SPEED_DIAL_LINE, 1, 20});
  b.setBlockBin(50, {"5678", "", SPEED_DIAL_LINE, 0, kEmpty});
  b.load();
  const SpeedDialRowArray rows = b.show(40);
  EXPECT_EQ(rows[0].number, "12345678901234567890");
  EXPECT_EQ(rows[0].status, 20);
  EXPECT_TRUE(rows[1].blank()) << "its own status 5 is not looked at";
  EXPECT_EQ(rows[1], (SpeedDialRow{"", "", SPEED_DIAL_ICM, 0, kEmpty}));
  EXPECT_EQ(rows[3].number, digits(18));
  EXPECT_EQ(rows[3].line, 92);
  EXPECT_TRUE(rows[4].blank());
  EXPECT_EQ(rows[5].number, "333");
  EXPECT_EQ(rows[6].line, 0) << "an ICM row shows line 0";
  EXPECT_EQ(rows[9].number, digits(16) + "5678") << "row 10 takes bin first + 10";

  // The last bin of the tables has no bin after it.
  b.setBlockBin(999, {digits(16), "", SPEED_DIAL_LINE, 1, 20});
  b.load();
  // Joining must stop at the end of the table: bin 999 claims 20 characters, but the 16 it holds
  // are all that can be shown.
  EXPECT_EQ(b.show(990)[9].number, digits(16));

  // Each row by its own bin, the personal pages' rule: a row after a long one shows its own
  // bin, and a mark after a short bin is blank, whatever its bin holds.
  b.setBlockBin(47, {"4747", "Stale", SPEED_DIAL_LINE, 3, kEmpty});
  b.load();
  EXPECT_TRUE(b.show(40)[7].blank());
  // Under the personal rule row 2 shows its 7890, because bin 41 carries the ordinary status 5.
  // Without that rule the long number above had blanked the same row.
  const SpeedDialRowArray byOwn = b.show(40, {.personal = true});
  EXPECT_EQ(byOwn[0].number, "12345678901234567890");
  EXPECT_EQ(byOwn[1], (SpeedDialRow{"7890", "", SPEED_DIAL_LINE, 0, 5}));
  EXPECT_EQ(byOwn[4].status, 18);
  EXPECT_EQ(byOwn[7], (SpeedDialRow{"", "", SPEED_DIAL_ICM, 0, kEmpty}));
}

// Shown, the plan's bins come from the blocks and the bins past them from the system bin
// tables; neither table is written, however much they disagree.
TEST(SpeedDialShow, TheBlocksOfThePlanAreShownAndNoTableIsWritten) {
  for (int plan : {0, 1}) {
    SCOPED_TRACE(plan);
    Bins b(plan);
    b.setBlockBin(2, {digits(20), "Block", SPEED_DIAL_LINE, 3, 20});
    b.setBlockBin(3, {"", "", SPEED_DIAL_LINE, 0, kEmpty});
    auto& t = *b.db;
    // The system tables are given different contents for the same bins, so a value taken from the
    // wrong table is visible in the rows.
    t.g_system_speed_dial_number[2] = "555";
    t.g_system_speed_dial_name[2] = "System";
    t.g_system_speed_dial_status[2] = 3;
    t.g_system_speed_dial_number[6] = digits(16);
    t.g_system_speed_dial_status[6] = 20;
    t.g_system_speed_dial_status[7] = kEmpty;
    t.g_system_speed_dial_number[7] = "7777";
    t.g_system_speed_dial_number[25] = "2525";  // past plan 0's block, inside plan 1's
    t.g_system_speed_dial_status[25] = 4;
    // The copies are taken before load(), so they would also reveal a write made while loading,
    // not just one made while showing.
    const auto system = t.g_system_speed_dial_number;
    const auto statuses = t.g_system_speed_dial_status;
    const auto names = t.g_system_speed_dial_name;
    const auto blocks = t.g_speed_dial_block;
    const auto blockStatuses = t.g_speed_dial_block_status;
    b.load();
    const SpeedDialRowArray rows = b.show(0);
    EXPECT_EQ(rows[2].number, digits(20));
    EXPECT_EQ(rows[2].name, "Block");
    EXPECT_TRUE(rows[3].blank());
    // The system table claims a long number in bin 6, but the block's bin 6 is empty. Row 7 is
    // decided by the block as well and is no continuation, whatever the system status of bin 7
    // says.
    EXPECT_EQ(rows[6].number, "");
    EXPECT_FALSE(rows[7].blank());
    // Plan 0 uses one block, bins 0-19, so bin 25 is read from the system table. Plan 1 uses five
    // blocks, up to bin 99, and shows the block's empty bin instead.
    EXPECT_EQ(b.bin(25).number, plan == 0 ? "2525" : "");
    EXPECT_EQ(t.g_system_speed_dial_number, system);
    EXPECT_EQ(t.g_system_speed_dial_status, statuses);
    EXPECT_EQ(t.g_system_speed_dial_name, names);
    EXPECT_EQ(t.g_speed_dial_block, blocks);
    EXPECT_EQ(t.g_speed_dial_block_status, blockStatuses);
  }
}

TEST(SpeedDialShow, LinesOfGroupsAndWireCodes) {
  Bins b;
  // Groups come in three forms: 3 becomes 93 by adding 90, 95 is already in the shown form, and
  // 245 is shown as 95. The value 245 is converted for a line bin too, which keeps its type.
  b.setBlockBin(0, {"1", "", SPEED_DIAL_GROUP, 3, 1});
  b.setBlockBin(1, {"1", "", SPEED_DIAL_GROUP, 95, 1});
  b.setBlockBin(2, {"1", "", SPEED_DIAL_GROUP, 245, 1});
  b.setBlockBin(3, {"1", "", SPEED_DIAL_LINE, 245, 1});
  b.load();
  // The conversion is done while loading, so the working copy already holds 93 before any row is
  // shown.
  EXPECT_EQ(b.edits.line[0], 93) << "a group held as 0-8";
  const SpeedDialRowArray rows = b.show(0);
  EXPECT_EQ(rows[0].line, 93);
  EXPECT_EQ(rows[1].line, 95);
  EXPECT_EQ(rows[2].line, 95);
  EXPECT_EQ(rows[3].line, 95);
  EXPECT_EQ(rows[3].type, SPEED_DIAL_LINE);
}

TEST(SpeedDialShow, ANumberLongerThanTheFieldShowsBoundedAndStaysWhole) {
  Bins b;
  b.setBlockBin(10, {digits(40), "File", SPEED_DIAL_LINE, 2, 40});
  b.setBlockBin(11, {"", "", SPEED_DIAL_LINE, 0, kEmpty});
  b.load();
  // A row shows at most 32 characters of the 40 in the bin.
  EXPECT_EQ(b.show(10)[0].number, digits(32));
  // The number in the row still equals the one shown, so the stored 40 characters are left alone
  // and just the name changes. Writing the row's text back would cut them to 32.
  EXPECT_FALSE(b.store(10, [](SpeedDialRowArray& rows) { rows[0].name = "Named"; }).refusedRow);
  EXPECT_EQ(b.bin(10).number, digits(40)) << "an untouched number is not cut";
  EXPECT_EQ(b.bin(10).status, 40);
  // Now the number differs from the one shown, so the row's text replaces the whole stored number.
  b.store(10, [](SpeedDialRowArray& rows) { rows[0].number = digits(30); });
  EXPECT_EQ(b.bin(10).number, digits(30));
}

TEST(SpeedDialStore, LongNumbersTakeTheNextBin) {
  struct Case {
    const char* what;
    std::size_t length;
    int row;
    int status;
    bool continues;
  };
  const Case cases[] = {{"16 characters", 16, 2, 16, false},
                        {"17 characters in row 3", 17, 2, 17, true},
                        {"32 characters", 32, 2, 32, true}};
  for (const Case& c : cases) {
    Bins b;
    // Bin 43 is row 4, right below the row being edited. It shows whether a number stays in its
    // own bin or takes the next one.
    b.setBlockBin(43, {"555", "Row four", SPEED_DIAL_LINE, 4, 3});
    b.load();
    const int k = 40 + c.row;
    const auto result = b.store(40, [&](SpeedDialRowArray& rows) {
      // The row is given status 0; the stored status is expected to be the number's length, so it
      // is worked out on storing and not taken from the row.
      rows[static_cast<std::size_t>(c.row)] = {digits(c.length), "Long", SPEED_DIAL_GROUP, 91, 0};
    });
    EXPECT_FALSE(result.refusedRow) << c.what;
    // The flag concerns a bin behind the ten rows. Here the continuation falls on row 4 of the
    // same page, so it stays false even for the long numbers.
    EXPECT_FALSE(result.nextBinWritten) << c.what;
    EXPECT_EQ(b.bin(k), (SpeedDialBin{digits(c.length), "Long", SPEED_DIAL_GROUP, 91, c.status}))
        << c.what;
    const SpeedDialBin next = b.bin(k + 1);
    if (c.continues) {
      EXPECT_EQ(next, (SpeedDialBin{"", "", SPEED_DIAL_LINE, 0, kEmpty}))
          << c.what << ": what row 4 showed is not stored";
    } else {
      EXPECT_EQ(next, (SpeedDialBin{"555", "Row four", SPEED_DIAL_LINE, 4, 3})) << c.what;
    }
    // Shown again: the number whole in its row, the next row blank.
    const SpeedDialRowArray rows = b.show(40);
    EXPECT_EQ(rows[static_cast<std::size_t>(c.row)].number, digits(c.length));
    EXPECT_EQ(rows[static_cast<std::size_t>(c.row) + 1].blank(), c.continues);
  }
}

TEST(SpeedDialStore, RowTenContinuesAfterTheRowsAndTheLastBinRefuses) {
  Bins b;
  b.setBlockBin(60, {"600", "Next page", SPEED_DIAL_LINE, 2, 3});
  b.load();
  // Row 10 of this page is bin 59, so its continuation is bin 60, the first row of the next page.
  // The caller learns from nextBinWritten that a bin outside the page has changed.
  auto result = b.store(50, [](SpeedDialRowArray& rows) { rows[9].number = digits(20); });
  EXPECT_FALSE(result.refusedRow);
  EXPECT_TRUE(result.nextBinWritten);
  EXPECT_EQ(b.bin(59).number, digits(20));
  EXPECT_EQ(b.bin(59).status, 20);
  EXPECT_EQ(b.bin(60), (SpeedDialBin{"", "", SPEED_DIAL_LINE, 0, kEmpty}));
  EXPECT_TRUE(b.show(60)[0].blank());

  // Shortened, the number gives the next page's first row back.
  result = b.store(50, [](SpeedDialRowArray& rows) { rows[9].number = "12"; });
  // The number was long when shown and is short now, so bin 60 is released as an empty ICM bin
  // with status 0. Its former "600" is not restored.
  EXPECT_TRUE(result.nextBinWritten);
  EXPECT_EQ(b.bin(59).status, 2);
  EXPECT_EQ(b.bin(60), (SpeedDialBin{"", "", SPEED_DIAL_ICM, 0, 0}));
  EXPECT_FALSE(b.show(60)[0].blank());
  result = b.store(50, [](SpeedDialRowArray& rows) { rows[9].number = "1"; });
  EXPECT_FALSE(result.nextBinWritten) << "an ordinary row 10 leaves the next bin alone";

  for (int plan : {0, 1, 2}) {
    Bins p(plan);
    const int first = speedDialPlan(plan)->lastPage();
    const auto before = *p.db;
    // Row 1 has a valid change and row 10 a number with no bin left to go on in. The unchanged
    // database shows that the refusal is decided before the first write; refusedRow counts from 0.
    const auto refused = p.store(first, [](SpeedDialRowArray& rows) {
      rows[0].number = "1";
      rows[9].number = digits(17);
    });
    EXPECT_EQ(refused.refusedRow, 9) << plan;
    EXPECT_TRUE(*p.db == before) << "nothing is written, plan " << plan;
  }
}

TEST(SpeedDialStore, ShortenedDeletedAndBlankRows) {
  Bins b;
  // Bins 0 and 1 form a long number and its continuation. Cutting the number to ten digits must
  // also give row 2 its bin back, although that row was not edited.
  b.setBlockBin(0, {digits(20), "Long", SPEED_DIAL_LINE, 1, 20});
  b.setBlockBin(1, {"", "", SPEED_DIAL_LINE, 0, kEmpty});
  b.setBlockBin(2, {"222", "Two", SPEED_DIAL_LINE, 2, 3});
  b.setBlockBin(5, {"old", "Kept", SPEED_DIAL_GROUP, 93, kEmpty});  // no entry of its own
  b.setBlockBin(6, {"old", "Kept", SPEED_DIAL_GROUP, 93, kEmpty});
  b.load();
  b.store(0, [](SpeedDialRowArray& rows) {
    rows[0].number = digits(10);
    // Clearing the number keeps the name, type and line and sets the status to 0, so the bin stays
    // an ordinary one.
    rows[2].number.clear();
  });
  EXPECT_EQ(b.bin(0).status, 10);
  EXPECT_EQ(b.bin(1), (SpeedDialBin{"", "", SPEED_DIAL_ICM, 0, 0}))
      << "the row below is stored from what it shows";
  EXPECT_EQ(b.bin(2), (SpeedDialBin{"", "Two", SPEED_DIAL_LINE, 2, 0}));
  EXPECT_EQ(b.bin(5), (SpeedDialBin{"", "", SPEED_DIAL_ICM, 0, 0}))
      << "a blank row below an ordinary row becomes an ordinary bin";
  // Bin 6 stands below a row that was shown blank, but bin 5 has just become an ordinary bin. The
  // release runs on downwards because each row is judged by what the row above was stored as.
  EXPECT_EQ(b.bin(6), (SpeedDialBin{"", "", SPEED_DIAL_ICM, 0, 0}));

  // A blank row below a blank row writes only its status.
  Bins c;
  // Bin 0 has no bin before it that could release it, so its mark stays, and bin 1 below it keeps
  // its old cells under its own mark.
  c.setBlockBin(0, {"", "", SPEED_DIAL_LINE, 0, kEmpty});
  c.setBlockBin(1, {"old", "Kept", SPEED_DIAL_GROUP, 93, kEmpty});
  c.load();
  c.store(0, [](SpeedDialRowArray&) {});
  EXPECT_EQ(c.bin(0).status, kEmpty);
  EXPECT_EQ(c.bin(1), (SpeedDialBin{"old", "Kept", SPEED_DIAL_GROUP, 93, kEmpty}));
}

TEST(SpeedDialStore, TheCopiesRewriteTheBlocksOfThePlan) {
  for (int plan : {0, 1}) {
    Bins b(plan);
    b.db->g_speed_dial_block[0].line[15] = 4;  // a group held as 4, bin 15 not shown
    b.db->g_speed_dial_block[0].type[15] = SPEED_DIAL_GROUP;
    // Block 4 is the last one plan 1 uses, while block 5 lies past both plans; giving both the
    // same contents shows where the copying ends.
    for (std::size_t blk : {4, 5}) {
      b.db->g_speed_dial_block[blk].number[0] = "personal";
      b.db->g_speed_dial_block[blk].type[0] = SPEED_DIAL_GROUP;
      b.db->g_speed_dial_block[blk].line[0] = 4;
    }
    b.load();
    b.store(0, [](SpeedDialRowArray& rows) { rows[1] = {"4011", "Desk", SPEED_DIAL_LINE, 3, 0}; });
    // Storing rows changes the working copies; this step carries the bins of all blocks in the
    // plan to the tables, not just the ten that were shown.
    copySystemSpeedDialEditsToBlocks(*b.db, b.edits, plan);
    const auto& block0 = b.db->g_speed_dial_block[0];
    EXPECT_EQ(block0.number[1], "4011");
    EXPECT_EQ(block0.line[1], 3);
    EXPECT_EQ(b.db->g_speed_dial_block_status[0][1], 4);
    EXPECT_EQ(b.db->g_system_speed_dial_name[1], "Desk");
    EXPECT_EQ(block0.line[15], 94) << "every bin of the blocks in use, shown or not";
    // Group 4 becomes 94 only where the block is rewritten: under plan 0 just block 0 is, under
    // plan 1 blocks 0-4 are.
    EXPECT_EQ(b.db->g_speed_dial_block[4].line[0], plan == 1 ? 94 : 4);
    EXPECT_EQ(b.db->g_speed_dial_block[4].number[0], "personal");
    EXPECT_EQ(b.db->g_speed_dial_block[5].line[0], 4) << "a block past the plan's";
    EXPECT_EQ(b.db->g_system_speed_dial_line[100], 0) << "bins past the plan's blocks";
  }
}

}  // namespace

namespace {

// A block's column of the personal view, filled from the block record as a page shows it.
struct Personal {
  std::unique_ptr<SystemDatabase> db = std::make_unique<SystemDatabase>();
  int column;
  // The argument is the station's own block number, which counts from 1: 5 selects column 4.
  explicit Personal(int stationBlock) : column(personalSpeedDialColumn(stationBlock)) {
    writeFactoryDefaults(*db, MODEL_QX2000, FactoryPasswords{});
  }
  void setBin(int k, const SpeedDialBin& bin) {
    auto& block = db->g_speed_dial_block[static_cast<std::size_t>(column)];
    const auto i = static_cast<std::size_t>(k);
    block.number[i] = bin.number;
    block.name[i] = bin.name;
    block.type[i] = bin.type;
    block.line[i] = bin.line;
    db->g_speed_dial_block_status[static_cast<std::size_t>(column)][i] = bin.status;
  }
  SpeedDialRowArray show(int first) {
    // The view is refilled from the block for all 20 bins before showing, so setBin needs no
    // reload. Changes stored in the view alone are lost on the next show() unless they were copied
    // to the block first.
    refreshPersonalSpeedDialView(*db, column, 0, 19);
    PersonalSpeedDialRun run(*db, column);
    return showSpeedDialRows(run, first, {.personal = true});
  }
};

TEST(PersonalSpeedDial, BlockColumnsOfStations) {
  struct Case {
    int entry, column;
  };
  // Entries 1-62 map to the column one below. 0, 63 and anything outside the range share column
  // 63.
  for (const Case& c : {Case{0, 63}, Case{1, 0}, Case{5, 4}, Case{62, 61}, Case{63, 63},
                        Case{200, 63}, Case{-1, 63}})
    EXPECT_EQ(personalSpeedDialColumn(c.entry), c.column) << c.entry;
}

TEST(PersonalSpeedDial, BinElevenByBinTenAndGroupsBelowNinety) {
  Personal p(5);
  // A length of 16 is not yet long, so bin 11 is free despite its mark. Being the first row of the
  // second page, it is shown as an empty ordinary row and not as a blank one.
  p.setBin(9, {"1234567890123456", "", SPEED_DIAL_LINE, 1, 16});
  p.setBin(10, {"7890", "Left", SPEED_DIAL_LINE, 2, kEmpty});
  p.setBin(12, {"777", "Group", SPEED_DIAL_GROUP, 3, 3});
  auto rows = p.show(10);
  EXPECT_EQ(rows[0], (SpeedDialRow{"", "", SPEED_DIAL_ICM, 0, 0}))
      << "bin 10 is not long: bin 11 is free, and shows nothing of what it holds";
  EXPECT_EQ(rows[2].line, 93);
  // With 20 characters bin 10 does continue in bin 11, and the same row now counts as blank.
  p.setBin(9, {digits(20), "", SPEED_DIAL_LINE, 1, 20});
  p.setBin(10, {"", "", SPEED_DIAL_LINE, 0, kEmpty});
  rows = p.show(10);
  EXPECT_TRUE(rows[0].blank());
  EXPECT_EQ(p.show(0)[9].number, digits(20));
  // The view is indexed by bin first and column second, the other way round from the block tables.
  EXPECT_EQ(p.db->g_personal_speed_dial_status[10][4], kEmpty) << "the view follows the block";
  // Bin 1 has no bin before it: marked, it is blank.
  p.setBin(0, {"1111", "One", SPEED_DIAL_LINE, 1, kEmpty});
  EXPECT_TRUE(p.show(0)[0].blank());
}

// The rows of a station's bins marked as continuations: shown blank unless the first row of the
// second page follows a bin 10 that is not long; stored, a blank row after a short row becomes an
// empty bin of its own, one after a long or a blank row keeps its cells under its mark, and a
// blank row 1 of the second page gives row 2 its bin back.
TEST(PersonalSpeedDial, MarkedBinsAfterShortLongAndMarkedBins) {
  const SpeedDialBin stale{"9999", "Stale", SPEED_DIAL_GROUP, 93, kEmpty};
  const SpeedDialBin freed{"", "", SPEED_DIAL_ICM, 0, 0};
  {
    Personal p(5);
    p.setBin(9, {"1234", "", SPEED_DIAL_LINE, 1, 4});
    p.setBin(10, {"7890", "", SPEED_DIAL_LINE, 0, kEmpty});
    p.setBin(12, {"55", "Two", SPEED_DIAL_LINE, 2, 2});
    // A marked bin below the short bin 13, still holding old cells. It is shown blank, and storing
    // must clear it to an empty bin.
    p.setBin(13, stale);
    p.setBin(15, {digits(20), "Long", SPEED_DIAL_LINE, 1, 20});
    p.setBin(16, {"", "", SPEED_DIAL_LINE, 0, kEmpty});
    // The same stale cells, but here below the continuation of a long number, where storing leaves
    // them under the mark.
    p.setBin(17, stale);
    const SpeedDialRowArray loaded = p.show(10);
    EXPECT_EQ(loaded[0], freed);
    EXPECT_EQ(loaded[3], (SpeedDialRow{"", "", SPEED_DIAL_ICM, 0, kEmpty}));
    EXPECT_TRUE(loaded[6].blank());
    EXPECT_TRUE(loaded[7].blank());
    SpeedDialRowArray rows = loaded;
    // Edits one row that has nothing to do with the marked bins; their changes follow from storing
    // the page as a whole.
    rows[1].name = "Edited";
    PersonalSpeedDialRun run(*p.db, p.column);
    EXPECT_FALSE(storeSpeedDialRows(rows, loaded, run, 10, {.personal = true}).refusedRow);
    EXPECT_EQ(run.get(10), freed) << "the free row stores what it shows";
    EXPECT_EQ(run.get(13), freed) << "a blank row after a short row is a bin of its own";
    EXPECT_EQ(run.get(15).status, 20);
    EXPECT_EQ(run.get(16), (SpeedDialBin{"", "", SPEED_DIAL_LINE, 0, kEmpty}));
    EXPECT_EQ(run.get(17), stale) << "after a continuation only the mark is written";
  }
  {
    // Bin 11 continues bin 10; bin 12 is marked too: the second page stores bin 12 as its own.
    Personal p(5);
    p.setBin(9, {digits(20), "", SPEED_DIAL_LINE, 1, 20});
    p.setBin(10, {"", "", SPEED_DIAL_LINE, 0, kEmpty});
    p.setBin(11, stale);
    const SpeedDialRowArray loaded = p.show(10);
    EXPECT_TRUE(loaded[0].blank());
    EXPECT_TRUE(loaded[1].blank());
    SpeedDialRowArray rows = loaded;
    rows[2].name = "Edited";
    PersonalSpeedDialRun run(*p.db, p.column);
    storeSpeedDialRows(rows, loaded, run, 10, {.personal = true});
    EXPECT_EQ(run.get(10).status, kEmpty);
    // The row above is blank, which would normally leave the stale cells alone. As row 1 of the
    // second page, though, it releases the marked row below.
    EXPECT_EQ(run.get(11), freed);
    // Bin 1 has no bin before it: a marked bin 2 under a marked bin 1 keeps its cells.
    Personal q(5);
    q.setBin(0, {"", "", SPEED_DIAL_LINE, 0, kEmpty});
    // The same arrangement as above, but on the first page, where the marked row below is not
    // released.
    q.setBin(1, stale);
    const SpeedDialRowArray first = q.show(0);
    rows = first;
    PersonalSpeedDialRun firstRun(*q.db, q.column);
    storeSpeedDialRows(rows, first, firstRun, 0, {.personal = true});
    EXPECT_EQ(firstRun.get(1), stale);
  }
}

TEST(PersonalSpeedDial, BinTenGoesOnInBinElevenAndBinTwentyRefuses) {
  Personal p(5);
  PersonalSpeedDialRun run(*p.db, p.column);
  SpeedDialRowArray loaded = p.show(0);
  SpeedDialRowArray rows = loaded;
  rows[9] = {digits(20), "Ten", SPEED_DIAL_LINE, 2, 0};
  // Row 10 of the first page goes on in bin 11, which belongs to the second page, so the result
  // reports a write outside the rows.
  const auto result = storeSpeedDialRows(rows, loaded, run, 0);
  EXPECT_TRUE(result.nextBinWritten);
  EXPECT_EQ(run.get(9), (SpeedDialBin{digits(20), "Ten", SPEED_DIAL_LINE, 2, 20}));
  EXPECT_EQ(run.get(10), (SpeedDialBin{"", "", SPEED_DIAL_LINE, 0, kEmpty}));
  // The range has to include index 10, the continuation outside the page. The copy must also come
  // before the next show(), which refills the view from the block and would otherwise undo the
  // store.
  copyPersonalSpeedDialViewToBlock(*p.db, p.column, 0, 10);
  EXPECT_EQ(p.db->g_speed_dial_block[4].number[9], digits(20));
  EXPECT_EQ(p.db->g_speed_dial_block_status[4][10], kEmpty);

  loaded = p.show(10);
  rows = loaded;
  rows[9].number = digits(17);
  // Index 9 of the second page is bin 20, the station's last, so there is no bin to go on in. The
  // refusal can be asked for beforehand without storing, and the store below gives the same answer
  // and leaves the database unchanged.
  EXPECT_EQ(speedDialStoreRefusal(rows, loaded, run, 10), 9);
  const auto before = *p.db;
  EXPECT_EQ(storeSpeedDialRows(rows, loaded, run, 10).refusedRow, 9);
  EXPECT_TRUE(*p.db == before);
}

}  // namespace
