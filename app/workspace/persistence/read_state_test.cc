/*
 * Seeds a new database with raw SQL rows and checks what `read_sqlite_data` builds from them, so
 * the reader is tested apart from the code that writes layouts. Most cases pass their rows through
 * the fixture's `read`; the depth case calls `read_node` itself to see the error. Several cases
 * insert rows out of id order or leave related rows out, so that ordering and the handling of
 * damaged trees show in the result.
 */
#include "app/workspace/persistence/read_state.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/workspace/persistence/test_support.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::sqlite {
namespace {

using app_state::Axis;
using testing::branch;
using testing::leaf;

class ReadState : public ::testing::Test {
 protected:
  // Rows are added to whatever the database already holds. A failed read records a test failure
  // and returns empty data, so the caller's checks still run without touching a missing value.
  SqliteData read(const std::string& rows) {
    db_->exec(rows);
    auto data = read_sqlite_data(*db_);
    if (!data) {
      ADD_FAILURE() << data.error().to_string();
      return {};
    }
    return std::move(*data);
  }

  // Declared before `db_`, whose initializer uses its path; members go in reverse order, so the
  // connection closes before the directory object is destroyed.
  base::TempDir dir_;
  std::unique_ptr<SQLite::Database> db_ = testing::open(dir_.path() / "vorn.sqlite");
};

TEST_F(ReadState, EmptyDatabaseGivesNoWindowsAndNoActiveWindow) {
  auto data = read("");
  EXPECT_TRUE(data.app_state.windows.empty());
  // None rather than 0, since 0 would point into an empty list.
  EXPECT_EQ(data.app_state.active_window_index, std::nullopt);
  EXPECT_TRUE(data.app_state.block_lists->empty());
  EXPECT_TRUE(data.workflows.empty());
}

TEST_F(ReadState, ActiveWindowIsThePositionOfTheAppRowsWindow) {
  // The app row names a window by id, the snapshot by position: windows 4 and 9 take positions 0
  // and 1, so id 9 gives 1. A missing row and a NULL id both give none.
  const std::vector<std::pair<std::string, std::optional<size_t>>> cases = {
      {"", std::nullopt},
      {"INSERT INTO app (active_window_id) VALUES (NULL);", std::nullopt},
      {"INSERT INTO app (active_window_id) VALUES (9);", 1},
  };
  for (const auto& [app_row, expected] : cases) {
    // The fixture's database lives through the whole loop and each round inserts the same window
    // ids, so the tables are emptied first.
    db_->exec("DELETE FROM app; DELETE FROM windows;");
    auto data = read("INSERT INTO windows (id, active_tab_index) VALUES (4, 0), (9, 0);" + app_row);
    EXPECT_EQ(data.app_state.active_window_index, expected) << app_row;
  }
}

TEST_F(ReadState, TreesComeBackInIdOrderWithBoundsColoursAndTitles) {
  auto data = read(R"sql(
    INSERT INTO windows (id, active_tab_index, window_width, window_height, origin_x, origin_y,
                         quake_mode) VALUES (1, 1, 800, 600, 10, 20, 1), (2, 0, NULL, 600, 1, 2, 0);
    INSERT INTO tabs (id, window_id, custom_title, color) VALUES
      (5, 1, 'second', '---' || char(10) || 'red' || char(10)), (3, 1, NULL, 'not a colour'), (7, 2, NULL, NULL);
    INSERT INTO pane_nodes (id, tab_id, parent_pane_node_id, flex, is_leaf) VALUES
      (10, 3, NULL, NULL, 1), (20, 5, NULL, NULL, 0), (22, 5, 20, 0.25, 1), (21, 5, 20, 0.75, 1),
      (30, 7, NULL, NULL, 1);
    INSERT INTO pane_branches (pane_node_id, horizontal) VALUES (20, 0);
    INSERT INTO pane_leaves (uuid, pane_node_id, cwd, is_active) VALUES
      (CAST('a' AS BLOB), 10, '/a', 1), (CAST('c' AS BLOB), 22, NULL, 0),
      (CAST('b' AS BLOB), 21, '/b', 1), (CAST('d' AS BLOB), 30, NULL, 0);
  )sql");
  ASSERT_EQ(data.app_state.windows.size(), 2U);
  const auto& first = data.app_state.windows[0];
  // Width and height become a far corner: 10 + 800 = 810 and 20 + 600 = 620.
  EXPECT_EQ(first.bounds, (app_state::WindowBounds{10, 20, 810, 620}));
  EXPECT_TRUE(first.quake_mode);
  EXPECT_EQ(first.active_tab_index, 1U);
  ASSERT_EQ(first.tabs.size(), 2U);
  // Tab 3 comes first although tab 5 was inserted before it.
  EXPECT_EQ(first.tabs[0].root, leaf("a", "/a", true));
  // The text is a valid YAML scalar but names no colour; the tab is kept and only its colour is
  // lost.
  EXPECT_EQ(first.tabs[0].color, std::nullopt);
  EXPECT_EQ(first.tabs[1].custom_title, "second");
  EXPECT_EQ(first.tabs[1].color, theme::AnsiColorIdentifier::Red);
  // `horizontal` 0 reads as Vertical, and node 21 with flex 0.75 precedes node 22 although its row
  // was inserted later.
  EXPECT_EQ(first.tabs[1].root,
            branch(Axis::Vertical, {{0.75F, leaf("b", "/b", true)}, {0.25F, leaf("c")}}));
  // A missing bound column means no bounds at all.
  EXPECT_EQ(data.app_state.windows[1].bounds, std::nullopt);
}

TEST_F(ReadState, UnreadableTabsAreLeftOutAndTheIndexStaysInRange) {
  base::LogCapture log("vorn::sqlite");
  auto data = read(R"sql(
    INSERT INTO windows (id, active_tab_index) VALUES (1, 2), (2, 3);
    INSERT INTO tabs (id, window_id) VALUES (1, 1), (2, 1), (3, 1), (4, 2);
    INSERT INTO pane_nodes (id, tab_id, parent_pane_node_id, flex, is_leaf) VALUES
      (1, 1, NULL, NULL, 1), (2, 2, NULL, NULL, 1), (3, 4, NULL, NULL, 0);
    INSERT INTO pane_leaves (uuid, pane_node_id) VALUES (CAST('x' AS BLOB), 1);
  )sql");
  // Tab 2's leaf has no row, tab 3 has no root, tab 4's branch has no branch row.
  ASSERT_EQ(data.app_state.windows.size(), 2U);
  EXPECT_EQ(data.app_state.windows[0].tabs.size(), 1U);
  // The saved index 2 no longer fits the single tab left, so it comes back as 0; the window
  // without tabs reports 0 as well.
  EXPECT_EQ(data.app_state.windows[0].active_tab_index, 0U);
  EXPECT_TRUE(data.app_state.windows[1].tabs.empty());
  EXPECT_EQ(data.app_state.windows[1].active_tab_index, 0U);
  EXPECT_EQ(data.unread_tabs, 3U);
  size_t reported = 0;
  for (const auto& line : log.lines()) {
    // One error line is expected for each tab left out, the same three that `unread_tabs` counts.
    reported += line.starts_with("error: Error reading root node ") ? 1 : 0;
  }
  EXPECT_EQ(reported, 3U);
}

TEST_F(ReadState, AnOverlyDeepTreeIsAnErrorNotAStackOverflow) {
  std::string rows =
      "INSERT INTO windows (id, active_tab_index) VALUES (1, 0);"
      "INSERT INTO tabs (id, window_id) VALUES (1, 1);"
      "INSERT INTO pane_nodes (id, tab_id, is_leaf) VALUES (1, 1, 0);"
      "INSERT INTO pane_branches (pane_node_id, horizontal) VALUES (1, 1);";
  // Each node is the child of the one before. With a limit of 64 the ids run to 66, so the chain
  // passes the limit whether the root counts as depth 0 or 1.
  for (int id = 2; id <= kMaxPaneTreeDepth + 2; ++id) {
    rows += fmt::format(
        "INSERT INTO pane_nodes (id, tab_id, parent_pane_node_id, flex, is_leaf) "
        "VALUES ({0}, 1, {1}, 1, 0);"
        "INSERT INTO pane_branches (pane_node_id, horizontal) VALUES ({0}, 1);",
        id, id - 1);
  }
  db_->exec(rows);
  // Called directly because `read_sqlite_data` would leave the tab out and log it, and the error
  // itself could not be checked.
  auto root = read_node(*db_, 1, false);
  ASSERT_FALSE(root.has_value());
  EXPECT_THAT(root.error().to_string(), ::testing::HasSubstr("deeper than"));
}

TEST_F(ReadState, BlockListsHoldEveryLeafAndOnlyBlocksOfLeaves) {
  auto data = read(R"sql(
    INSERT INTO windows (id, active_tab_index) VALUES (1, 0);
    INSERT INTO tabs (id, window_id) VALUES (1, 1);
    INSERT INTO pane_nodes (id, tab_id, parent_pane_node_id, flex, is_leaf) VALUES
      (1, 1, NULL, NULL, 0), (2, 1, 1, 1, 1), (3, 1, 1, 1, 1);
    INSERT INTO pane_branches (pane_node_id, horizontal) VALUES (1, 1);
    INSERT INTO pane_leaves (uuid, pane_node_id) VALUES (CAST('p' AS BLOB), 2),
                                                       (CAST('q' AS BLOB), 3);
    INSERT INTO blocks (id, pane_leaf_uuid, stylized_command, stylized_output, exit_code,
                        did_execute) VALUES
      (2, CAST('p' AS BLOB), 'second', '', 0, 1), (1, CAST('p' AS BLOB), 'first', '', 0, 1),
      (3, CAST('gone' AS BLOB), 'orphan', '', 0, 1);
  )sql");
  const auto& lists = *data.app_state.block_lists;
  // Only the two leaves have lists; the block of pane 'gone', which has no leaf row, adds no
  // entry.
  ASSERT_EQ(lists.size(), 2U);
  ASSERT_EQ(lists.at({"p"}).size(), 2U);
  // Blocks come back by id, not in the order their rows were inserted.
  EXPECT_EQ(lists.at({"p"})[0].stylized_command, "first");
  EXPECT_EQ(lists.at({"p"})[1].stylized_command, "second");
  // A leaf without blocks still has an entry, an empty one; `at` would throw if it had none.
  EXPECT_TRUE(lists.at({"q"}).empty());
}

TEST_F(ReadState, WorkflowsThatAreNotJsonObjectsAreSkipped) {
  auto data = read(R"sql(
    INSERT INTO workflows (id, data) VALUES (0, '{"name":"a","command":"ls"}'), (1, 'not json'),
      (2, '[1]'), (3, '{"name":"no command"}'), (4, '{"name":"d","command":"cd {{dir}}"}');
  )sql");
  // Rows 1 to 3 are dropped (no JSON, an array, an object without a command), and rows 0 and 4
  // survive: one bad row does not fail the read.
  ASSERT_EQ(data.workflows.size(), 2U);
  EXPECT_EQ(data.workflows[0].name, "a");
  EXPECT_EQ(data.workflows[1].command, "cd {{dir}}");
}

}  // namespace
}  // namespace vorn::sqlite
