#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string_view>

namespace vorn::terminal::find {

// What the find bar's keys, buttons and named actions ask of it, in discriminant order.
enum class FindAction : std::uint8_t {
  Up,
  Down,
  Close,
  ToggleFindInBlock,
  ToggleCaseSensitivity,
  ToggleRegexSearch,
  CmdG,
  CmdShiftG,
};

std::string_view debug_text(FindAction action);

}  // namespace vorn::terminal::find

template <>
struct fmt::formatter<vorn::terminal::find::FindAction> : fmt::formatter<std::string_view> {
  auto format(vorn::terminal::find::FindAction action, format_context& cx) const {
    return fmt::formatter<std::string_view>::format(vorn::terminal::find::debug_text(action), cx);
  }
};
