#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace vorn::settings_modal {

// What the Shared blocks page's rows, its overflow menu and its confirmation dialog ask of the
// page.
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
  // The overflow menu's "Unshare": ask for a confirmation.
  struct Unshare {
    friend bool operator==(const Unshare&, const Unshare&) = default;
  };
  struct ConfirmUnshare {
    friend bool operator==(const ConfirmUnshare&, const ConfirmUnshare&) = default;
  };
  struct CancelUnshare {
    friend bool operator==(const CancelUnshare&, const CancelUnshare&) = default;
  };
  std::variant<CopyUrl, OverflowClick, Unshare, ConfirmUnshare, CancelUnshare> value;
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
    static constexpr std::string_view kShowBlocksActionNames[] = {
        "CopyUrl", "OverflowClick", "Unshare", "ConfirmUnshare", "CancelUnshare"};
    return fmt::formatter<std::string>::format(
        std::string(kShowBlocksActionNames[action.value.index()]), ctx);
  }
};
