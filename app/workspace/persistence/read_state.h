#pragma once

#include <SQLiteCpp/Database.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/settings/workflows/workflow.h"
#include "app/workspace/persistence/app_state.h"
#include "base/error.h"

namespace vorn::sqlite {

// What a start reads back: the saved layout with every saved pane's blocks, and the cached team
// workflows.
struct SqliteData {
  app_state::AppState app_state;
  std::vector<workflows::Workflow> workflows;
  // Tabs left out because their tree did not read.
  std::size_t unread_tabs = 0;
};

// A split tree deeper than this is taken as damaged (a loop of parent ids).
inline constexpr int kMaxPaneTreeDepth = 64;

// The node's snapshot with its whole subtree, children in increasing id.
base::Result<app_state::PaneNodeSnapshot> read_node(SQLite::Database& db, int64_t node_id,
                                                    bool is_leaf);

// Reads the saved state. A tab whose tree cannot be read is left out (and logged); any other
// database error fails the whole read.
base::Result<SqliteData> read_sqlite_data(SQLite::Database& db);

}  // namespace vorn::sqlite
