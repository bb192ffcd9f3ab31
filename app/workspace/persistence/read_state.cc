/*
 * Rebuilds the saved session from the database: windows, their tabs, the pane tree of every tab,
 * the stored blocks and the workflows. Windows and tabs are read as flat rows first and joined in
 * memory, while pane trees are followed node by node through recursive queries. Damage is
 * contained where possible: a tab whose tree does not read is logged, counted and left out, and a
 * workflow that does not parse is skipped. A SQLite exception outside the reading of a tree fails
 * the whole read.
 */
#include "app/workspace/persistence/read_state.h"

#include <map>
#include <utility>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "app/settings/workflows/workflow_format.h"
#include "app/workspace/persistence/columns.h"
#include "app/workspace/persistence/model.h"
#include "base/logging.h"

namespace vorn::sqlite {
namespace {

using app_state::PaneNodeSnapshot;

// Works depth first, with fresh statements for each node. A missing row or a failing descendant
// makes the whole tree an error, so no partial tree is returned. SQLite exceptions pass through to
// read_node.
base::Result<PaneNodeSnapshot> read_subtree(SQLite::Database& db, int64_t node_id, bool is_leaf,
                                            int depth) {
  // The root has depth 0, so nodes at depth kMaxPaneTreeDepth are still read and the next level is
  // refused. This also ends the recursion if parent links form a loop, which the foreign key does
  // not prevent.
  if (depth > kMaxPaneTreeDepth) {
    return base::make_error(fmt::format("pane tree deeper than {} at node {}", kMaxPaneTreeDepth,
                                        node_id));
  }
  if (is_leaf) {
    SQLite::Statement leaf(
        db, "SELECT uuid, cwd, is_active FROM pane_leaves WHERE pane_node_id = ? LIMIT 1");
    leaf.bind(1, node_id);
    if (!leaf.executeStep()) {
      return base::make_error(fmt::format("no pane leaf for node {}", node_id));
    }
    // The identifier is a blob; getString takes its length from the column, so zero bytes inside
    // it survive.
    return PaneNodeSnapshot{app_state::PaneLeafSnapshot{
        .uuid = {leaf.getColumn(0).getString()},
        .cwd = optional_text(leaf.getColumn(1)),
        .is_active = leaf.getColumn(2).getInt() != 0,
    }};
  }
  SQLite::Statement branch(db,
                           "SELECT horizontal FROM pane_branches WHERE pane_node_id = ? LIMIT 1");
  branch.bind(1, node_id);
  if (!branch.executeStep()) {
    return base::make_error(fmt::format("no pane branch for node {}", node_id));
  }
  app_state::PaneBranchSnapshot snapshot{
      .axis = branch.getColumn(0).getInt() != 0 ? app_state::Axis::Horizontal
                                                : app_state::Axis::Vertical,
      .children = {}};
  // Siblings have no position column: the order of their ids is the order of the panes.
  SQLite::Statement children(
      db,
      "SELECT id, flex, is_leaf FROM pane_nodes WHERE parent_pane_node_id = ? ORDER BY id");
  children.bind(1, node_id);
  // The rows are gathered first, so that this query has finished before the recursion issues its
  // own at each level.
  std::vector<std::tuple<int64_t, float, bool>> rows;
  while (children.executeStep()) {
    // The table demands a flex for a node that has a parent; 1.0 is used should the value still
    // read as none.
    rows.emplace_back(children.getColumn(0).getInt64(),
                      optional_float(children.getColumn(1)).value_or(1.0F),
                      children.getColumn(2).getInt() != 0);
  }
  for (const auto& [child_id, flex, child_is_leaf] : rows) {
    auto child = read_subtree(db, child_id, child_is_leaf, depth + 1);
    if (!child) {
      return tl::unexpected(std::move(child.error()));
    }
    snapshot.children.push_back({flex, std::move(*child)});
  }
  return PaneNodeSnapshot{std::move(snapshot)};
}

// Needs all four values; one missing leaves the window without bounds. The far corner is origin
// plus size: origin (10, -1300) with size 800 by 600 gives (810, -700).
std::optional<app_state::WindowBounds> bounds_of(const model::Window& row) {
  if (!row.window_width || !row.window_height || !row.origin_x || !row.origin_y) {
    return std::nullopt;
  }
  return app_state::WindowBounds{
      .origin_x = *row.origin_x,
      .origin_y = *row.origin_y,
      .far_x = *row.origin_x + *row.window_width,
      .far_y = *row.origin_y + *row.window_height,
  };
}

std::optional<app_state::TabSnapshot> read_tab(SQLite::Database& db, const model::Tab& tab) {
  // Called on the spot, so that a missing root and a failed tree arrive as one result and are
  // handled once below.
  auto root = [&]() -> base::Result<PaneNodeSnapshot> {
    // The schema allows several parentless nodes per tab; the one with the lowest id is taken.
    SQLite::Statement query(db,
                            "SELECT id, is_leaf FROM pane_nodes WHERE tab_id = ? AND "
                            "parent_pane_node_id IS NULL ORDER BY id LIMIT 1");
    query.bind(1, tab.id);
    if (!query.executeStep()) {
      return base::make_error(fmt::format("no root node for tab {}", tab.id));
    }
    // Going through read_node turns a SQLite exception inside the tree into an error of this tab
    // alone. One thrown by the query above leaves read_tab and fails the entire read.
    return read_node(db, query.getColumn(0).getInt64(), query.getColumn(1).getInt() != 0);
  }();
  if (!root) {
    base::logger("vorn::sqlite")->error("Error reading root node {}", root.error().to_string());
    return std::nullopt;
  }
  return app_state::TabSnapshot{
      .custom_title = tab.custom_title,
      .root = std::move(*root),
      .color = tab.color ? app_state::tab_color_from_yaml(*tab.color) : std::nullopt,
  };
}

// unread_tabs is a running total that the caller shares among all windows, so it is added to and
// not reset.
app_state::WindowSnapshot window_snapshot(SQLite::Database& db, const model::Window& row,
                                          const std::vector<model::Tab>& tabs,
                                          std::size_t& unread_tabs) {
  app_state::WindowSnapshot window;
  window.bounds = bounds_of(row);
  window.quake_mode = row.quake_mode;
  for (const auto& tab : tabs) {
    if (auto snapshot = read_tab(db, tab)) {
      window.tabs.push_back(std::move(*snapshot));
    } else {
      ++unread_tabs;
    }
  }
  // Tabs that could not be read must not leave the index pointing past the end.
  const auto stored = static_cast<size_t>(std::max(row.active_tab_index, 0));
  // A stored index of 3 with two readable tabs becomes 1. The empty case is split off because
  // size() - 1 would wrap around there.
  window.active_tab_index = window.tabs.empty() ? 0 : std::min(stored, window.tabs.size() - 1);
  return window;
}

app_state::BlockLists read_block_lists(SQLite::Database& db) {
  app_state::BlockLists lists;
  SQLite::Statement leaves(db, "SELECT uuid FROM pane_leaves");
  while (leaves.executeStep()) {
    // The bare lookup inserts an empty list, so a pane without blocks is present in the map too.
    lists[{leaves.getColumn(0).getString()}];
  }
  // blocks has no foreign key to pane_leaves, so rows of vanished panes can exist and are filtered
  // out. Ordering by id gives each list its blocks in that same order.
  SQLite::Statement blocks(db,
                           "SELECT id, pane_leaf_uuid, stylized_command, stylized_output, pwd, "
                           "git_branch, virtual_env, conda_env, exit_code, did_execute, "
                           "completed_ts, start_ts, ps1, honor_ps1 FROM blocks "
                           "WHERE pane_leaf_uuid IN (SELECT uuid FROM pane_leaves) ORDER BY id");
  while (blocks.executeStep()) {
    // Column numbers follow the SELECT above: a column added or moved there must be renumbered
    // here.
    model::Block row{
        .id = blocks.getColumn(0).getInt64(),
        .pane_leaf_uuid = {blocks.getColumn(1).getString()},
        .stylized_command = blocks.getColumn(2).getString(),
        .stylized_output = blocks.getColumn(3).getString(),
        .pwd = optional_text(blocks.getColumn(4)),
        .git_branch = optional_text(blocks.getColumn(5)),
        .virtual_env = optional_text(blocks.getColumn(6)),
        .conda_env = optional_text(blocks.getColumn(7)),
        .exit_code = blocks.getColumn(8).getInt64(),
        .did_execute = blocks.getColumn(9).getInt() != 0,
        .completed_ts = optional_text(blocks.getColumn(10)),
        .start_ts = optional_text(blocks.getColumn(11)),
        .ps1 = optional_text(blocks.getColumn(12)),
        .honor_ps1 = blocks.getColumn(13).getInt() != 0,
    };
    // The list is looked up before the row is moved from, since the key is part of the row.
    auto& list = lists[row.pane_leaf_uuid];
    list.push_back(std::move(row).into_serialized_block());
  }
  return lists;
}

std::vector<workflows::Workflow> read_workflows(SQLite::Database& db) {
  std::vector<workflows::Workflow> workflows;
  SQLite::Statement rows(db, "SELECT data FROM workflows ORDER BY id");
  while (rows.executeStep()) {
    // A workflow that does not parse is dropped without a log entry or a count.
    if (auto workflow = workflows::read_workflow_json(rows.getColumn(0).getString())) {
      workflows.push_back(std::move(*workflow));
    }
  }
  return workflows;
}

}  // namespace

// Entry point for a tree: it starts the depth at 0 and converts exceptions, so callers deal with a
// single kind of failure.
base::Result<PaneNodeSnapshot> read_node(SQLite::Database& db, int64_t node_id, bool is_leaf) {
  try {
    return read_subtree(db, node_id, is_leaf, 0);
  } catch (const SQLite::Exception& e) {
    return base::make_error(e.what());
  }
}

base::Result<SqliteData> read_sqlite_data(SQLite::Database& db) {
  try {
    std::optional<int64_t> active_window_id;
    SQLite::Statement app(db, "SELECT active_window_id FROM app ORDER BY id LIMIT 1");
    // The step comes first because a column can be read only when there is a row. No row and a
    // NULL both mean that no active window is known.
    if (app.executeStep() && !app.getColumn(0).isNull()) {
      active_window_id = app.getColumn(0).getInt64();
    }
    std::vector<model::Window> windows;
    SQLite::Statement window_rows(db,
                                  "SELECT id, active_tab_index, window_width, window_height, "
                                  "origin_x, origin_y, quake_mode FROM windows ORDER BY id");
    while (window_rows.executeStep()) {
      windows.push_back(model::Window{
          .id = window_rows.getColumn(0).getInt(),
          .active_tab_index = window_rows.getColumn(1).getInt(),
          .window_width = optional_float(window_rows.getColumn(2)),
          .window_height = optional_float(window_rows.getColumn(3)),
          .origin_x = optional_float(window_rows.getColumn(4)),
          .origin_y = optional_float(window_rows.getColumn(5)),
          .quake_mode = window_rows.getColumn(6).getInt() != 0,
      });
    }
    // One query fetches the tabs of all windows, and grouping them here keeps id order within each
    // window.
    std::map<int32_t, std::vector<model::Tab>> tabs_by_window;
    SQLite::Statement tab_rows(
        db, "SELECT id, window_id, custom_title, color FROM tabs ORDER BY id");
    while (tab_rows.executeStep()) {
      model::Tab tab{
          .id = tab_rows.getColumn(0).getInt(),
          .window_id = tab_rows.getColumn(1).getInt(),
          .custom_title = optional_text(tab_rows.getColumn(2)),
          .color = optional_text(tab_rows.getColumn(3)),
      };
      tabs_by_window[tab.window_id].push_back(std::move(tab));
    }
    SqliteData data;
    auto& state = data.app_state;
    for (const auto& row : windows) {
      // The state wants a position, not an id: with window ids 4 and 7 and 7 active, one window
      // has been pushed by then and the index is 1. An id that matches no window leaves the index
      // unset.
      if (active_window_id && row.id == *active_window_id) {
        state.active_window_index = state.windows.size();
      }
      // Indexing the map yields an empty list for a window without tabs, which is then restored
      // with none.
      state.windows.push_back(window_snapshot(db, row, tabs_by_window[row.id], data.unread_tabs));
    }
    state.block_lists = std::make_shared<const app_state::BlockLists>(read_block_lists(db));
    data.workflows = read_workflows(db);
    return data;
  } catch (const SQLite::Exception& e) {
    return base::make_error(e.what());
  }
}

}  // namespace vorn::sqlite
