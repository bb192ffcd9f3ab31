#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string_view>
#include <variant>

namespace vorn::banner {

enum class DismissalKind : uint8_t {
  // Closed for now.
  Temporary = 0,
  // Never to be shown again.
  Permanent = 1,
};

// What a press on a banner's buttons asks of its owner; the banner emits it unchanged.
struct BannerAction {
  struct Dismiss {
    DismissalKind kind;
    friend bool operator==(const Dismiss&, const Dismiss&) = default;
  };
  std::variant<Dismiss> value;
  friend bool operator==(const BannerAction&, const BannerAction&) = default;
};

}  // namespace vorn::banner

template <>
struct fmt::formatter<vorn::banner::BannerAction> : fmt::formatter<std::string_view> {
  auto format(const vorn::banner::BannerAction& action, format_context& ctx) const {
    const auto& dismiss = std::get<vorn::banner::BannerAction::Dismiss>(action.value);
    return fmt::formatter<std::string_view>::format(
        dismiss.kind == vorn::banner::DismissalKind::Permanent ? "Dismiss(Permanent)"
                                                               : "Dismiss(Temporary)",
        ctx);
  }
};
