#pragma once

#include <cstddef>
#include <vector>

#include <SQLiteCpp/Database.h>

#include "app/settings/workflows/workflow.h"
#include "app/terminal/model/blocks/serialized_block.h"
#include "app/workspace/persistence/app_state.h"
#include "base/error.h"

// The writer's transactions. Each runs as one transaction and leaves the database as it was
// when a statement fails.
namespace vorn::sqlite {

// Blocks a pane keeps before a new one is added: after a save it holds one more.
inline constexpr std::size_t kKeptBlocksPerPane = 10;

// Inserts the block, first deleting the pane's oldest rows beyond the newest ten.
base::Result<void> save_block(SQLite::Database& db, const app_state::PaneUuid& pane,
                              const terminal::SerializedBlock& block);

base::Result<void> delete_blocks(SQLite::Database& db, const app_state::PaneUuid& pane);

// Replaces every window, tab and pane row with `state`; each tab's tree is written breadth-first.
base::Result<void> save_app_state(SQLite::Database& db, const app_state::AppState& state);

// Replaces the workflow rows; ids are list positions.
base::Result<void> save_workflows(SQLite::Database& db,
                                  const std::vector<workflows::Workflow>& workflows);

}  // namespace vorn::sqlite
