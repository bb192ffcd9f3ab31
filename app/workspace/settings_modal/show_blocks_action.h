#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <variant>

namespace vorn::settings_modal {

// What the Shared blocks page's rows ask of the page.
struct ShowBlocksAction {
  // Copy the block's link.
  struct CopyUrl {
    std::string url;
    friend bool operator==(const CopyUrl&, const CopyUrl&) = default;
  };
  // Open the overflow menu of the block at this position of the page's whole list.
  struct OverflowClick {
    size_t index = 0;
    friend bool operator==(const OverflowClick&, const OverflowClick&) = default;
  };
  std::variant<CopyUrl, OverflowClick> value;
  friend bool operator==(const ShowBlocksAction&, const ShowBlocksAction&) = default;
};

}  // namespace vorn::settings_modal

// Logs name the action but never the link, which may be private.
template <>
struct fmt::formatter<vorn::settings_modal::ShowBlocksAction> : fmt::formatter<std::string> {
  auto format(const vorn::settings_modal::ShowBlocksAction& action, format_context& ctx) const {
    using vorn::settings_modal::ShowBlocksAction;
    if (const auto* overflow = std::get_if<ShowBlocksAction::OverflowClick>(&action.value)) {
      return fmt::formatter<std::string>::format(fmt::format("OverflowClick({})", overflow->index),
                                                 ctx);
    }
    return fmt::formatter<std::string>::format("CopyUrl", ctx);
  }
};
