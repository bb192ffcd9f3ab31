#pragma once

#include <cstdint>

namespace vorn::terminal {

// A session's place in its pane group's layout, set by the pane group.
enum class SplitPaneState : uint8_t { Focused, Unfocused, Maximized, NotSplit };

}  // namespace vorn::terminal
