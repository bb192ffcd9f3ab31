/*
 * Holds the values passed around the share dialog: the actions its view handles, the event it
 * emits on closing and the states of its link request. Actions and states are variants of small
 * structs. The structs have a defaulted equality, which the variants need in order to be compared
 * themselves, as ShareFooter does with its action. The formatters at the end give the actions and
 * the event a printable name.
 */
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vorn::share_modal {

namespace share_modal_action {
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
struct Copy {
  friend bool operator==(const Copy&, const Copy&) = default;
};
struct GenerateAndCopyLink {
  friend bool operator==(const GenerateAndCopyLink&, const GenerateAndCopyLink&) = default;
};
// The preview's new scroll position, in lines.
struct Scroll {
  float scroll_top = 0;
  friend bool operator==(const Scroll&, const Scroll&) = default;
};
}  // namespace share_modal_action

using ShareModalAction =
    std::variant<share_modal_action::Close, share_modal_action::Copy,
                 share_modal_action::GenerateAndCopyLink, share_modal_action::Scroll>;

// The modal closed itself.
struct ShareModalClosed {
  friend bool operator==(const ShareModalClosed&, const ShareModalClosed&) = default;
};

namespace share_request {
struct NotStarted {
  friend bool operator==(const NotStarted&, const NotStarted&) = default;
};
// While this is the state, generate_and_copy_link ignores further clicks.
struct Pending {
  friend bool operator==(const Pending&, const Pending&) = default;
};
// Carries no error text; the footer shows a fixed message and offers another try.
struct Failed {
  friend bool operator==(const Failed&, const Failed&) = default;
};
struct Succeeded {
  std::string link;
  friend bool operator==(const Succeeded&, const Succeeded&) = default;
};
}  // namespace share_request

// Where the link request stands.
using ShareRequestState = std::variant<share_request::NotStarted, share_request::Pending,
                                       share_request::Failed, share_request::Succeeded>;

}  // namespace vorn::share_modal

template <>
struct fmt::formatter<vorn::share_modal::ShareModalAction> : fmt::formatter<std::string_view> {
  auto format(const vorn::share_modal::ShareModalAction& action, format_context& ctx) const {
    if (const auto* scroll = std::get_if<vorn::share_modal::share_modal_action::Scroll>(&action)) {
      return fmt::format_to(ctx.out(), "Scroll({})", scroll->scroll_top);
    }
    // Indexed by the variant's position, so the names must follow the order of ShareModalAction.
    // Scroll, at index 3, has returned above; a new action needs a name here or the read runs past
    // the end.
    static constexpr std::string_view kNames[] = {"Close", "Copy", "GenerateAndCopyLink"};
    return fmt::format_to(ctx.out(), "{}", kNames[action.index()]);
  }
};

template <>
struct fmt::formatter<vorn::share_modal::ShareModalClosed> : fmt::formatter<std::string_view> {
  auto format(const vorn::share_modal::ShareModalClosed&, format_context& ctx) const {
    return fmt::format_to(ctx.out(), "Close");
  }
};
