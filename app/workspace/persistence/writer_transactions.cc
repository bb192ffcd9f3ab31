/*
 * Turns blocks, the window layout and the workflow list into SQLite rows. A layout save empties
 * its tables, then works down from window to tab to pane tree, each level handing the id of its
 * new row to the next as a reference. These levels share one LayoutStatements, so their order of
 * calls matters: a parent row has to be inserted before its id exists. Blocks are tied to a pane
 * by uuid rather than by row id, and their table is not among those a layout save clears.
 */
#include "app/workspace/persistence/writer_transactions.h"

#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include "app/settings/workflows/workflow_format.h"
#include "app/workspace/persistence/columns.h"
#include "app/workspace/persistence/date_time_text.h"
#include "app/workspace/persistence/model.h"
#include "app/workspace/persistence/transaction.h"

namespace vorn::sqlite {
namespace {

using app_state::PaneNodeSnapshot;

// An absent time stays absent instead of turning into some formatted default, so a block that
// never started or completed can be told from one that did.
std::optional<std::string> time_text(const std::optional<terminal::LocalDateTime>& time) {
  if (!time) {
    return std::nullopt;
  }
  return format_date_time(*time);
}

void insert_block(SQLite::Database& db, const model::NewBlock& row) {
  // The bind numbers below follow the order of this column list. A new column needs a name, a
  // placeholder and a bind at the same position, or later values land in the wrong columns.
  SQLite::Statement insert(
      db,
      "INSERT INTO blocks (pane_leaf_uuid, stylized_command, stylized_output, pwd, git_branch, "
      "virtual_env, conda_env, exit_code, did_execute, completed_ts, start_ts, ps1, honor_ps1) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  const auto& block = row.block;
  bind_bytes(insert, 1, row.pane_leaf_uuid.bytes);
  bind_bytes(insert, 2, block.stylized_command);
  bind_bytes(insert, 3, block.stylized_output);
  bind_optional(insert, 4, block.pwd);
  bind_optional(insert, 5, block.git_branch);
  bind_optional(insert, 6, block.virtual_env);
  bind_optional(insert, 7, block.conda_env);
  insert.bind(8, model::stored_exit_code(block.exit_code));
  insert.bind(9, block.did_execute);
  bind_optional(insert, 10, time_text(block.completed_ts));
  bind_optional(insert, 11, time_text(block.start_ts));
  bind_optional(insert, 12, block.ps1);
  insert.bind(13, block.honor_ps1);
  insert.exec();
}

// The statements of one layout save, prepared once for all its rows.
struct LayoutStatements {
  explicit LayoutStatements(SQLite::Database& db)
      : db(db),
        window(db,
               "INSERT INTO windows (active_tab_index, window_width, window_height, origin_x, "
               "origin_y, quake_mode) VALUES (?, ?, ?, ?, ?, ?)"),
        tab(db, "INSERT INTO tabs (window_id, custom_title, color) VALUES (?, ?, ?)"),
        node(db,
             "INSERT INTO pane_nodes (tab_id, parent_pane_node_id, flex, is_leaf) "
             "VALUES (?, ?, ?, ?)"),
        branch(db, "INSERT INTO pane_branches (pane_node_id, horizontal) VALUES (?, ?)"),
        leaf(db,
             "INSERT INTO pane_leaves (uuid, pane_node_id, cwd, is_active) VALUES (?, ?, ?, ?)") {}

  // Runs `statement` with its bound values and returns the new row's id.
  int64_t insert(SQLite::Statement& statement) {
    // The order matters to the next row. Resetting lets the statement run again but keeps its old
    // values, so the bindings are cleared too. That is what lets callers skip a bind to store
    // NULL: without it, a tab with no color written after a red one would be stored as red.
    statement.exec();
    statement.reset();
    statement.clearBindings();
    // The id has to be read before any other insert on this connection, since SQLite remembers
    // just the latest one.
    return db.getLastInsertRowid();
  }

  // Must be the connection the statements were prepared on, because the last row id is kept per
  // connection.
  SQLite::Database& db;
  SQLite::Statement window;
  SQLite::Statement tab;
  SQLite::Statement node;
  SQLite::Statement branch;
  SQLite::Statement leaf;
};

// A pane node waiting to be written, with what its parent has already settled: its flex and the
// parent's row id. Both are empty for the root. The pointer does not own the node; it points into
// the snapshot being saved, which has to outlive the queue.
struct SaveAppStateNodeTraversal {
  const PaneNodeSnapshot* node;
  std::optional<app_state::PaneFlex> flex;
  std::optional<int64_t> parent_id;
};

void write_tree(LayoutStatements& statements, int64_t tab_id, const PaneNodeSnapshot& root) {
  // Taking from the front and adding at the back means a parent is inserted before its children
  // are reached, so its id is known. If a root branch gets id 7, its two children are queued with
  // parent 7 and written in list order, before any grandchild.
  std::deque<SaveAppStateNodeTraversal> queue{{&root, std::nullopt, std::nullopt}};
  while (!queue.empty()) {
    // Copied, not referenced, because pop_front destroys the element.
    const auto entry = queue.front();
    queue.pop_front();
    const auto* leaf = std::get_if<app_state::PaneLeafSnapshot>(&entry.node->node);
    auto& node = statements.node;
    node.bind(1, tab_id);
    bind_optional(node, 2, entry.parent_id);
    // Left unbound for the root, which stores NULL.
    if (entry.flex) {
      node.bind(3, double(*entry.flex));
    }
    node.bind(4, leaf != nullptr);
    const int64_t node_id = statements.insert(node);
    if (leaf != nullptr) {
      auto& row = statements.leaf;
      bind_bytes(row, 1, leaf->uuid.bytes);
      row.bind(2, node_id);
      bind_optional(row, 3, leaf->cwd);
      row.bind(4, leaf->is_active);
      statements.insert(row);
      continue;
    }
    // The leaf case has already moved on to the next entry, so the node is a branch here; std::get
    // would throw on anything else.
    const auto& branch = std::get<app_state::PaneBranchSnapshot>(entry.node->node);
    statements.branch.bind(1, node_id);
    statements.branch.bind(2, branch.axis == app_state::Axis::Horizontal);
    statements.insert(statements.branch);
    for (const auto& [flex, child] : branch.children) {
      queue.push_back({&child, flex, node_id});
    }
  }
}

int64_t write_window(LayoutStatements& statements, const app_state::WindowSnapshot& window) {
  auto& row = statements.window;
  // An index too large for int32_t is stored as 0, the first tab, rather than being cut down to an
  // unrelated or negative number.
  const bool fits = window.active_tab_index <= size_t(std::numeric_limits<int32_t>::max());
  row.bind(1, fits ? int32_t(window.active_tab_index) : 0);
  // The snapshot holds two corners while the table holds a size and an origin: x from 100 to 900
  // is stored as width 800, origin_x 100. Without bounds these four columns stay NULL.
  if (const auto& bounds = window.bounds) {
    row.bind(2, double(bounds->far_x - bounds->origin_x));
    row.bind(3, double(bounds->far_y - bounds->origin_y));
    row.bind(4, double(bounds->origin_x));
    row.bind(5, double(bounds->origin_y));
  }
  row.bind(6, window.quake_mode);
  const int64_t window_id = statements.insert(row);
  for (const auto& tab : window.tabs) {
    auto& tab_row = statements.tab;
    tab_row.bind(1, window_id);
    bind_optional(tab_row, 2, tab.custom_title);
    if (tab.color) {
      tab_row.bind(3, app_state::tab_color_to_yaml(*tab.color));
    }
    const int64_t tab_id = statements.insert(tab_row);
    write_tree(statements, tab_id, tab.root);
  }
  return window_id;
}

}  // namespace

base::Result<void> save_block(SQLite::Database& db, const app_state::PaneUuid& pane,
                              const terminal::SerializedBlock& block) {
  return in_transaction(db, [&] {
    SQLite::Statement count(db, "SELECT COUNT(*) FROM blocks WHERE pane_leaf_uuid = ?");
    bind_bytes(count, 1, pane.bytes);
    // COUNT(*) yields one row even when the pane has no blocks, so the result of the step needs no
    // check.
    count.executeStep();
    const int64_t stored = count.getColumn(0).getInt64();
    // Trimming comes before the insert, so the new block is never a candidate. With 13 rows
    // stored, the 3 lowest ids go, 10 remain and the insert makes 11. With exactly 10, nothing is
    // deleted and the result is again 11.
    if (stored > int64_t(kKeptBlocksPerPane)) {
      // The rows are picked in a subquery because SQLite accepts LIMIT directly on a DELETE only
      // when built with an extra option.
      SQLite::Statement trim(db,
                             "DELETE FROM blocks WHERE id IN (SELECT id FROM blocks WHERE "
                             "pane_leaf_uuid = ? ORDER BY id LIMIT ?)");
      bind_bytes(trim, 1, pane.bytes);
      trim.bind(2, stored - int64_t(kKeptBlocksPerPane));
      trim.exec();
    }
    insert_block(db, model::NewBlock{pane, block});
  });
}

base::Result<void> delete_blocks(SQLite::Database& db, const app_state::PaneUuid& pane) {
  return in_transaction(db, [&] {
    SQLite::Statement remove(db, "DELETE FROM blocks WHERE pane_leaf_uuid = ?");
    bind_bytes(remove, 1, pane.bytes);
    remove.exec();
  });
}

base::Result<void> save_app_state(SQLite::Database& db, const app_state::AppState& state) {
  // Checking foreign keys row by row while every layout row is deleted costs a scan of the
  // unindexed child columns per row; the whole replacement is checked once before it commits.
  try {
    db.exec("PRAGMA foreign_keys = OFF");
  } catch (const SQLite::Exception& e) {
    return base::make_error(e.what());
  }
  auto saved = in_transaction(db, [&] {
    // Children before the rows they refer to.
    db.exec(
        "DELETE FROM app; DELETE FROM pane_leaves; DELETE FROM pane_branches; "
        "DELETE FROM pane_nodes; DELETE FROM tabs; DELETE FROM windows;");
    LayoutStatements statements(db);
    // Stays empty when the active index matches no window, as with an empty window list.
    std::optional<int64_t> active_window_id;
    for (size_t k = 0; k < state.windows.size(); ++k) {
      const int64_t window_id = write_window(statements, state.windows[k]);
      if (state.active_window_index == k) {
        active_window_id = window_id;
      }
    }
    SQLite::Statement app(db, "INSERT INTO app (active_window_id) VALUES (?)");
    bind_optional(app, 1, active_window_id);
    app.exec();
    SQLite::Statement check(db, "PRAGMA foreign_key_check");
    // The check returns one row per broken reference and none when all hold. Throwing on the first
    // one, while the transaction is still open, makes the save fail instead of committing; column
    // 0 names the table holding the bad row.
    if (check.executeStep()) {
      throw SQLite::Exception("FOREIGN KEY constraint failed in " + check.getColumn(0).getString());
    }
  });
  try {
    // Runs whether the save succeeded or failed, which is why the result is held in `saved` and
    // returned last. Otherwise later writes on this connection would go unchecked.
    db.exec("PRAGMA foreign_keys = ON");
  } catch (const SQLite::Exception& e) {
    return base::make_error(e.what());
  }
  return saved;
}

base::Result<void> save_workflows(SQLite::Database& db,
                                  const std::vector<workflows::Workflow>& workflows) {
  // Serialized before the transaction opens, so it spans just the delete and the inserts.
  std::vector<std::pair<int64_t, std::string>> rows;
  for (size_t i = 0; i < workflows.size(); ++i) {
    rows.emplace_back(int64_t(i), workflows::serialize_workflow(workflows[i]));
  }
  return in_transaction(db, [&] {
    db.exec("DELETE FROM workflows");
    SQLite::Statement insert(db, "INSERT INTO workflows (id, data) VALUES (?, ?)");
    for (const auto& [id, data] : rows) {
      insert.bind(1, id);
      insert.bind(2, data);
      insert.exec();
      // Both parameters are bound again for each row, so the old bindings need no clearing.
      insert.reset();
    }
  });
}

}  // namespace vorn::sqlite
