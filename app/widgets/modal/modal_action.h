#pragma once

#include <fmt/format.h>

#include <cstdint>

namespace vorn::modal {

// Raised by Escape, the close button and (when enabled) a click outside the frame; the owner
// decides what closing means.
enum class ModalAction : std::uint8_t { Close };

}  // namespace vorn::modal

template <>
struct fmt::formatter<vorn::modal::ModalAction> : fmt::formatter<std::string_view> {
  auto format(vorn::modal::ModalAction, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format("Close", ctx);
  }
};
