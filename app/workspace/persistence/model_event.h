#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "app/settings/workflows/workflow.h"
#include "app/terminal/model/blocks/serialized_block.h"
#include "app/workspace/persistence/app_state.h"

namespace vorn::sqlite {

// Stores a finished block of a pane.
struct SaveBlock {
  app_state::PaneUuid pane_uuid;
  std::shared_ptr<const terminal::SerializedBlock> block;
};

// Forgets every stored block of a pane.
struct DeleteBlocks {
  app_state::PaneUuid pane_uuid;
};

// Replaces the saved layout.
struct SaveAppState {
  app_state::AppState app_state;
};

// Replaces the cached team workflows.
struct SaveWorkflows {
  std::vector<workflows::Workflow> workflows;
};

// A persistence request to the writer thread.
using ModelEvent = std::variant<SaveBlock, DeleteBlocks, SaveAppState, SaveWorkflows>;

}  // namespace vorn::sqlite
