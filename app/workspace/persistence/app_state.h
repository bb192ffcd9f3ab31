#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/terminal/model/blocks/serialized_block.h"
#include "app/workspace/persistence/tab_color.h"

namespace vorn::app_state {

// A pane's identity across restarts: the 16 bytes of a random v4 UUID, or for panes carried over
// from old databases the decimal digits of their former row id. Compared by its bytes.
struct PaneUuid {
  std::string bytes;
  friend auto operator<=>(const PaneUuid&, const PaneUuid&) = default;
};

// The weight of a child within its branch.
using PaneFlex = float;

// Horizontal: the children lie side by side.
enum class Axis { Horizontal, Vertical };

struct PaneChildSnapshot;

struct PaneBranchSnapshot {
  Axis axis = Axis::Horizontal;
  // A struct, not a std::pair: clang 14 cannot instantiate a pair of a type holding this one.
  std::vector<PaneChildSnapshot> children;
  friend bool operator==(const PaneBranchSnapshot&, const PaneBranchSnapshot&) = default;
};

struct PaneLeafSnapshot {
  PaneUuid uuid;
  std::optional<std::string> cwd;
  bool is_active = false;
  friend bool operator==(const PaneLeafSnapshot&, const PaneLeafSnapshot&) = default;
};

// One node of a tab's split tree.
struct PaneNodeSnapshot {
  std::variant<PaneBranchSnapshot, PaneLeafSnapshot> node;
  friend bool operator==(const PaneNodeSnapshot&, const PaneNodeSnapshot&) = default;
};

struct PaneChildSnapshot {
  PaneFlex flex;
  PaneNodeSnapshot node;
  friend bool operator==(const PaneChildSnapshot&, const PaneChildSnapshot&) = default;
};

struct TabSnapshot {
  std::optional<std::string> custom_title;
  PaneNodeSnapshot root;
  std::optional<theme::AnsiColorIdentifier> color;
  friend bool operator==(const TabSnapshot&, const TabSnapshot&) = default;
};

// A window's bounds in logical pixels: origin corner and far corner.
struct WindowBounds {
  float origin_x = 0;
  float origin_y = 0;
  float far_x = 0;
  float far_y = 0;
  friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

struct WindowSnapshot {
  std::optional<WindowBounds> bounds;
  // Left to right. Empty when none of a restored window's tabs could be read: the window then
  // opens with one new tab.
  std::vector<TabSnapshot> tabs = {};
  // Always a position in `tabs` (0 when it is empty).
  std::size_t active_tab_index = 0;
  bool quake_mode = false;
  friend bool operator==(const WindowSnapshot&, const WindowSnapshot&) = default;
};

// Each restored pane's stored blocks, oldest first.
using BlockLists = std::map<PaneUuid, std::vector<terminal::SerializedBlock>>;

// The saved layout of every window. `block_lists` is filled only when read from the database.
struct AppState {
  std::vector<WindowSnapshot> windows;
  std::optional<std::size_t> active_window_index;
  std::shared_ptr<const BlockLists> block_lists = std::make_shared<const BlockLists>();
};

}  // namespace vorn::app_state
