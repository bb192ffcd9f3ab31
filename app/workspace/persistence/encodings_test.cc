/*
 * Checks that values kept as text or as database columns come back unchanged: block times, tab
 * colors and whole block rows. The time and color tests call the converters directly and also feed
 * them texts they must refuse. The block test goes through a real database file, storing with
 * save_block and reading back with read_sqlite_data.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "app/workspace/persistence/date_time_text.h"
#include "app/workspace/persistence/read_state.h"
#include "app/workspace/persistence/tab_color.h"
#include "app/workspace/persistence/test_support.h"
#include "app/workspace/persistence/writer_transactions.h"
#include "base/test_temp_dir.h"

namespace vorn::sqlite {
namespace {

using namespace std::chrono;
using theme::AnsiColorIdentifier;

// A time on one fixed day, 2022-09-07, so that the cases differ only in clock and fraction.
terminal::LocalDateTime at(int h, int m, int s, nanoseconds fraction) {
  return local_days(year(2022) / 9 / 7) + hours(h) + minutes(m) + seconds(s) + fraction;
}

TEST(DateTimeText, WritesAsFewFractionDigitsAsHoldTheTime) {
  const std::vector<std::pair<terminal::LocalDateTime, std::string>> cases = {
      {at(14, 56, 3, 0ns), "2022-09-07 14:56:03"},
      {at(14, 56, 3, 250ms), "2022-09-07 14:56:03.250"},
      {at(0, 0, 0, 1500us), "2022-09-07 00:00:00.001500"},
      {at(23, 59, 59, 7ns), "2022-09-07 23:59:59.000000007"},
  };
  // Each pair is checked both ways, so the writer and the reader cannot drift apart unnoticed.
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(format_date_time(time), text);
    EXPECT_EQ(parse_date_time(text), time) << text;
  }
}

TEST(DateTimeText, ReadsOtherFormsAndRejectsGarbage) {
  EXPECT_EQ(parse_date_time("2022-09-07T14:56:03.5"), at(14, 56, 3, 500ms));
  // Close to the upper limit: 64-bit nanoseconds since 1970 run out at 23:47:16.85 on this day, so
  // this second still fits.
  EXPECT_EQ(format_date_time(*parse_date_time("2262-04-11 23:47:15")), "2262-04-11 23:47:15");
  for (const char* bad : {"", "2022-09-07", "2022-13-07 14:56:03", "2022-02-30 00:00:00",
                          "2022-09-07 14:56:03.", "2022-09-07 14:56:03.1234567890",
                          "2022-09-07 14:56:03Z", "2022-09-07 25:00:00", "yyyy-09-07 14:56:03",
                          // Beyond what nanoseconds since 1970 hold in 64 bits.
                          "2262-04-12 00:00:00", "9999-12-31 23:59:59.999999999",
                          "1677-09-21 00:00:00", "0000-01-01 00:00:00"}) {
    EXPECT_EQ(parse_date_time(bad), std::nullopt) << bad;
  }
}

TEST(TabColor, RoundTripsEveryNameAndRejectsOtherTexts) {
  for (const auto& [color, name] : theme::kAnsiColorIdentifierNames) {
    const auto text = app_state::tab_color_to_yaml(color);
    // The stored form is a small YAML document: the start marker, the bare name and a newline.
    EXPECT_EQ(text, "---\n" + std::string(name) + "\n");
    EXPECT_EQ(app_state::tab_color_from_yaml(text), color);
  }
  // The start marker is optional when reading, but names match by exact case, and a list, a map or
  // a second document is refused.
  EXPECT_EQ(app_state::tab_color_from_yaml("cyan"), AnsiColorIdentifier::Cyan);
  for (const char* bad : {"", "---\npurple\n", "---\nRed\n", "[red]", "{a: red}", "\"unclosed",
                          "---\nred\n---\nblue\n"}) {
    EXPECT_EQ(app_state::tab_color_from_yaml(bad), std::nullopt) << bad;
  }
}

// Exit codes come back exactly as they were, including those beyond 32 bits: a failed command
// must never be restored as a success.
TEST(BlockRow, ExitCodesAndEveryFieldSurviveAStoreAndRead) {
  base::TempDir dir;
  auto db = testing::open(dir.path() / "vorn.sqlite");
  // The layout rows go in by hand, from the window down to the leaf, because save_block is given
  // only a pane and a block.
  db->exec(
      "INSERT INTO windows (id, active_tab_index) VALUES (1, 0);"
      "INSERT INTO tabs (id, window_id) VALUES (1, 1);"
      "INSERT INTO pane_nodes (id, tab_id, is_leaf) VALUES (1, 1, 1);"
      "INSERT INTO pane_leaves (uuid, pane_node_id) VALUES (X'00ff10', 1);");
  // The same three bytes as X'00ff10' above. The explicit length is needed: without it the string
  // would end at the leading zero byte.
  const app_state::PaneUuid pane{std::string("\x00\xff\x10", 3)};
  // The values sit on both sides of the signed 32-bit limit and at the unsigned 32-bit one. The
  // last does not fit SQLite's signed 64-bit integers as a positive number.
  const std::vector<uint64_t> codes = {0, 1, 2147483647, 2147483648, 4294967295,
                                       std::numeric_limits<uint64_t>::max()};
  std::vector<terminal::SerializedBlock> saved;
  for (const uint64_t code : codes) {
    auto b = testing::block("false", code);
    saved.push_back(b);
    ASSERT_TRUE(save_block(*db, pane, b).has_value());
  }
  // The 14 bytes take in the literal's own terminator, so the command holds a zero byte before the
  // x and another after it. Neither may cut the text short.
  auto full = testing::block(std::string("printf '\\0'\0x", 14), 2);
  full.pwd = "/tmp";
  full.git_branch = "main";
  full.virtual_env = "venv";
  full.conda_env = "base";
  full.did_execute = false;
  full.start_ts = at(1, 2, 3, 0ns);
  full.completed_ts = at(1, 2, 4, 123456789ns);
  full.ps1 = "$ ";
  full.honor_ps1 = true;
  saved.push_back(full);
  ASSERT_TRUE(save_block(*db, pane, full).has_value());

  auto data = read_sqlite_data(*db);
  ASSERT_TRUE(data.has_value());
  // Comparing whole vectors also checks the order: blocks must come back in the order they were
  // saved.
  EXPECT_EQ(data->app_state.block_lists->at(pane), saved);
}

}  // namespace
}  // namespace vorn::sqlite
