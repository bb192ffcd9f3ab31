#pragma once

#include <optional>
#include <variant>

namespace vorn::terminal {

// Where the block list is scrolled: following the newest output, or pinned with a given line
// (an f32 count of lines from the top of the list) at the top edge.
struct BlockListScrollPosition {
  struct FollowBottom {
    friend bool operator==(const FollowBottom&, const FollowBottom&) = default;
  };
  struct FixedTop {
    float top = 0;
    friend bool operator==(const FixedTop&, const FixedTop&) = default;
  };
  std::variant<FollowBottom, FixedTop> value;

  static BlockListScrollPosition follow_bottom() { return {FollowBottom{}}; }
  static BlockListScrollPosition fixed_top(float top) { return {FixedTop{top}}; }

  // The pinned top line, as the elements take it; none while following the bottom.
  std::optional<float> fixed_top_line() const {
    if (const auto* fixed = std::get_if<FixedTop>(&value)) return fixed->top;
    return std::nullopt;
  }
  friend bool operator==(const BlockListScrollPosition&, const BlockListScrollPosition&) = default;
};

}  // namespace vorn::terminal
