#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/editor/view/editor_view.h"
#include "app/services/server/referral_operations.h"
#include "app/services/server/server_api.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/widgets/toast_stack/toast_stack.h"
#include "base/error.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::workspace {

enum class ReferralAction { CopyLink, SendReferral };

namespace api_state {
struct Loading {};
struct Loaded {
  server::ReferralInfo info;
  // An invitation request is under way.
  bool sending = false;
};
struct Failed {};
}  // namespace api_state
using ApiState = std::variant<api_state::Loading, api_state::Loaded, api_state::Failed>;

// The first entry of the e-mail field's text that cannot be sent, with the message that says
// why; none when every entry is an address. The text is split at commas and each entry trimmed.
struct ReferralEmails {
  std::vector<std::string> addresses;
  std::optional<std::string> error;
};
ReferralEmails parse_referral_emails(std::string_view text);

// The refer-a-friend dialog's body: the user's referral link with a copy button, a field of
// e-mail addresses to invite, and the rewards. It loads the referral status on every focus and
// posts its results to the toast stack it is given.
class ReferralView {
 public:
  using Event = std::monostate;
  using Action = ReferralAction;
  using Cx = vuvodo::ViewContext<ReferralView>;

  static std::string_view ui_name() { return "ReferralView"; }
  static ReferralView create(std::shared_ptr<server::ServerApi> server_api,
                             watch::Receiver<settings::Settings> settings,
                             watch::Receiver<settings::Lifecycle> lifecycle,
                             vuvodo::ViewHandle<toast_stack::ToastStack> toast_stack, Cx& cx);

  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(ReferralAction action, Cx& cx);

  void send_referral(Cx& cx);
  void handle_referral_status_response(base::Result<server::ReferralInfo> result, Cx& cx);
  void handle_send_invite_response(base::Result<std::vector<std::string>> result, Cx& cx);

  const ApiState& state() const { return api_state_; }
  const vuvodo::ViewHandle<editor::EditorView>& email_editor() const { return email_editor_; }
  const vuvodo::ViewHandle<toast_stack::ToastStack>& toast_stack() const { return toast_stack_; }

 private:
  ReferralView(std::shared_ptr<server::ServerApi> server_api,
               watch::Receiver<settings::Settings> settings,
               vuvodo::ViewHandle<editor::EditorView> email_editor,
               vuvodo::ViewHandle<toast_stack::ToastStack> toast_stack)
      : server_api_(std::move(server_api)),
        settings_(std::move(settings)),
        email_editor_(std::move(email_editor)),
        toast_stack_(std::move(toast_stack)) {}

  void fetch_referral_status(Cx& cx);
  void add_toast(std::string message, ui_builder::ToastFlavor flavor, Cx& cx);

  std::shared_ptr<server::ServerApi> server_api_;
  watch::Receiver<settings::Settings> settings_;
  vuvodo::ViewHandle<editor::EditorView> email_editor_;
  vuvodo::ViewHandle<toast_stack::ToastStack> toast_stack_;
  vuvodo::MouseStateHandle copy_link_state_;
  vuvodo::MouseStateHandle send_state_;
  ApiState api_state_ = api_state::Loading{};
};

}  // namespace vorn::workspace

template <>
struct fmt::formatter<vorn::workspace::ReferralAction> : fmt::formatter<std::string_view> {
  auto format(vorn::workspace::ReferralAction action, format_context& ctx) const {
    return fmt::format_to(
        ctx.out(), "{}",
        action == vorn::workspace::ReferralAction::CopyLink ? "CopyLink" : "SendReferral");
  }
};
