#pragma once

#include <variant>

namespace vorn::terminal {

namespace scroll_position {
// The list shows its newest lines and follows new output.
struct FollowBottom {
  friend bool operator==(const FollowBottom&, const FollowBottom&) = default;
};
// The list stays where the user scrolled it: `top` is the first visible line.
struct FixedTop {
  float top = 0;
  friend bool operator==(const FixedTop&, const FixedTop&) = default;
};
}  // namespace scroll_position

using BlockListScrollPosition =
    std::variant<scroll_position::FollowBottom, scroll_position::FixedTop>;

}  // namespace vorn::terminal
