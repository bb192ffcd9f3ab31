#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/terminal/model/blocks/serialized_block.h"
#include "app/workspace/pane_group/pane_tree.h"
#include "app/workspace/persistence/app_state.h"

namespace vorn::pane_group {

// What a new leaf's session starts with.
struct NewSession {
  // Names the pane in the session database; a restored pane keeps its saved one.
  app_state::PaneUuid uuid;
  // An existing directory, or none for the default one.
  std::optional<std::filesystem::path> start_directory = {};
  // Whether the pane starts as the focused one of its group.
  bool active = false;
  // The blocks the database kept for the pane, shown above the new shell's first prompt.
  std::optional<std::vector<terminal::SerializedBlock>> restored_blocks = {};
  // Run once the shell is ready.
  std::optional<std::string> pending_command = {};
  // The folder a launch configuration named for the pane when it does not exist: the pane
  // starts in the default one, runs none of its commands and says why.
  std::optional<std::filesystem::path> missing_directory = {};
};

// What a saved layout keeps of a pane's session.
struct SavedSession {
  app_state::PaneUuid uuid;
  // The working directory while the session is local; none for a remote one.
  std::optional<std::string> local_cwd = {};
};

// The sessions of one pane group, as the rebuilding and saving of its tree reach them.
class PaneSessions {
 public:
  virtual ~PaneSessions() = default;

  // Starts the session of a new leaf and keeps it under the returned pane id.
  virtual PaneId create_session(NewSession session) = 0;
  // The session of a pane, none when the pane has none.
  virtual std::optional<SavedSession> saved_session(PaneId pane) const = 0;
};

}  // namespace vorn::pane_group
