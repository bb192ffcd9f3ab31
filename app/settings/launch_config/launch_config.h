#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/settings/theme/terminal_colors.h"
#include "base/enum_names.h"

namespace vorn::launch_config {

// "horizontal" places a branch's panes side by side, "vertical" stacks them.
enum class SplitDirection { Vertical, Horizontal };

inline constexpr std::array<base::EnumName<SplitDirection>, 2> kSplitDirectionNames = {{
    {SplitDirection::Vertical, "vertical"},
    {SplitDirection::Horizontal, "horizontal"},
}};

struct CommandTemplate {
  std::string exec;
  friend bool operator==(const CommandTemplate&, const CommandTemplate&) = default;
};

// A leaf pane: where its session starts and what it runs first.
struct PaneTemplate {
  std::string cwd;
  std::vector<CommandTemplate> commands;
  friend bool operator==(const PaneTemplate&, const PaneTemplate&) = default;
};

struct PaneTemplateType;

// Panes sharing a branch's space equally, in list order.
struct PaneBranchTemplate {
  SplitDirection split_direction = SplitDirection::Horizontal;
  std::vector<PaneTemplateType> panes;
  friend bool operator==(const PaneBranchTemplate&, const PaneBranchTemplate&);
};

// A node of a tab's pane tree.
struct PaneTemplateType {
  std::variant<PaneTemplate, PaneBranchTemplate> node;
  friend bool operator==(const PaneTemplateType&, const PaneTemplateType&) = default;
};

struct TabTemplate {
  std::optional<std::string> title;
  PaneTemplateType layout;
  std::optional<theme::AnsiColorIdentifier> color;
  friend bool operator==(const TabTemplate&, const TabTemplate&) = default;
};

struct WindowTemplate {
  std::vector<TabTemplate> tabs;
  friend bool operator==(const WindowTemplate&, const WindowTemplate&) = default;
};

// A named template of windows, tabs and pane trees.
struct LaunchConfig {
  std::string name;
  std::vector<WindowTemplate> windows;
  friend bool operator==(const LaunchConfig&, const LaunchConfig&) = default;
};

inline bool operator==(const PaneBranchTemplate& a, const PaneBranchTemplate& b) {
  return a.split_direction == b.split_direction && a.panes == b.panes;
}

}  // namespace vorn::launch_config
