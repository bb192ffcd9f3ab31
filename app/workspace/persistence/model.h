#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "app/terminal/model/blocks/serialized_block.h"
#include "app/workspace/persistence/app_state.h"

// Row records of the session database, one field per column in column order.
namespace vorn::sqlite::model {

struct Window {
  int32_t id = 0;
  int32_t active_tab_index = 0;
  std::optional<float> window_width;
  std::optional<float> window_height;
  std::optional<float> origin_x;
  std::optional<float> origin_y;
  bool quake_mode = false;
};

struct Tab {
  int32_t id = 0;
  int32_t window_id = 0;
  std::optional<std::string> custom_title;
  std::optional<std::string> color;
};

struct NewTab {
  int32_t window_id = 0;
  std::optional<std::string> custom_title;
  std::optional<std::string> color;
};

struct PaneNode {
  int32_t id = 0;
  int32_t tab_id = 0;
  std::optional<int32_t> parent_pane_node_id;
  std::optional<float> flex;
  bool is_leaf = false;
};

struct PaneBranch {
  int32_t id = 0;
  int32_t pane_node_id = 0;
  bool horizontal = false;
};

struct PaneLeaf {
  app_state::PaneUuid uuid;
  int32_t pane_node_id = 0;
  std::optional<std::string> cwd;
  bool is_active = false;
};

// Exit codes are stored whole in 64 bits, as the unsigned value's bit pattern, so that every code
// a block can hold comes back unchanged.
inline int64_t stored_exit_code(uint64_t exit_code) { return std::bit_cast<int64_t>(exit_code); }
inline uint64_t exit_code_of(int64_t stored) { return std::bit_cast<uint64_t>(stored); }

// A `blocks` row as read.
struct Block {
  std::optional<int64_t> id;
  app_state::PaneUuid pane_leaf_uuid;
  std::string stylized_command;
  std::string stylized_output;
  std::optional<std::string> pwd;
  std::optional<std::string> git_branch;
  std::optional<std::string> virtual_env;
  std::optional<std::string> conda_env;
  int64_t exit_code = 0;
  bool did_execute = false;
  std::optional<std::string> completed_ts;
  std::optional<std::string> start_ts;
  std::optional<std::string> ps1;
  bool honor_ps1 = false;

  // Consumes the row; a time text that does not read becomes no time.
  terminal::SerializedBlock into_serialized_block() &&;
};

// What is inserted into `blocks`: the pane's identifier and the block it borrows every other
// column from.
struct NewBlock {
  app_state::PaneUuid pane_leaf_uuid;
  const terminal::SerializedBlock& block;
};

struct Workflow {
  int32_t id = 0;
  std::string data;
};

}  // namespace vorn::sqlite::model
