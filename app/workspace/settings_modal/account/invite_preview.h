#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::settings_modal {

// What the referral card and the invite window say in a build without a service.
inline constexpr std::string_view kNoInvitationServiceText =
    "This build has no service to send invitations with.";

// "1 person signed up using your referral", "2 people …"; none for no sign-up.
std::optional<std::string> referral_count_text(std::uint64_t count);

// The Account page's referral card: how many signed up with the user's link, and the button
// that opens the invite window.
class InvitePreview {
 public:
  using Event = std::monostate;
  using Cx = vuvodo::ViewContext<InvitePreview>;

  static InvitePreview create(watch::Receiver<settings::Settings> settings, Cx& cx);

  static std::string_view ui_name() { return "InvitePreview"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;

  std::uint64_t referral_count() const { return referral_count_; }
  // Re-renders only when the count changed.
  void set_referral_count(std::uint64_t count, Cx& cx);

 private:
  explicit InvitePreview(watch::Receiver<settings::Settings> settings)
      : settings_(std::move(settings)) {}

  watch::Receiver<settings::Settings> settings_;
  vuvodo::MouseStateHandle invite_button_mouse_state_;
  std::uint64_t referral_count_ = 0;
};

}  // namespace vorn::settings_modal
