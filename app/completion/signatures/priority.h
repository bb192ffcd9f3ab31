#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace vorn::completion {

inline constexpr uint32_t kScopeOverall = 0;
inline constexpr uint32_t kScopeInGroup = 1;
inline constexpr uint32_t kSideTop = 0;
inline constexpr uint32_t kSideBottom = 1;

// How a suggestion ranks among its siblings. Any side but 0 is the bottom side; values
// compare clamped into 1..100.
struct Priority {
  uint32_t scope = kScopeOverall;
  uint32_t side = kSideTop;
  uint32_t value = 0;

  static Priority top(uint32_t value) { return {kScopeOverall, kSideTop, value}; }

  bool is_top() const { return side == kSideTop; }
  uint32_t effective_value() const { return value < 1 ? 1 : value > 100 ? 100 : value; }

  friend bool operator==(const Priority&, const Priority&) = default;
};

// Less means listed first: top overall, top in-group, none, bottom in-group, bottom overall,
// each by effective value, higher first.
std::weak_ordering priority_order(const std::optional<Priority>& a,
                                  const std::optional<Priority>& b);

}  // namespace vorn::completion
