#pragma once

#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "app/services/server/server_api.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/startup/auth/common_question.h"
#include "base/color.h"
#include "ui/core/app.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"
#include "ui/ui_components/browser_launcher.h"

namespace vorn::auth {

namespace body_action {
struct Login {
  friend bool operator==(const Login&, const Login&) = default;
};
struct Signup {
  friend bool operator==(const Signup&, const Signup&) = default;
};
struct CommonQuestionClicked {
  CommonQuestion question;
  friend bool operator==(const CommonQuestionClicked&, const CommonQuestionClicked&) = default;
};
struct ToggleFAQOverlay {
  friend bool operator==(const ToggleFAQOverlay&, const ToggleFAQOverlay&) = default;
};
}  // namespace body_action
using AuthViewBodyAction =
    std::variant<body_action::Login, body_action::Signup, body_action::CommonQuestionClicked,
                 body_action::ToggleFAQOverlay>;

// The service's sign-in or sign-up page was opened in the browser, with a state of its own in
// `sign_in_requests`: its redirect may come back.
struct SignInPageOpened {
  friend bool operator==(const SignInPageOpened&, const SignInPageOpened&) = default;
};

// "/login/remote?scheme=<scheme>&state=<state>" or
// "/signup/remote?scheme=<scheme>&public_beta=true&state=<state>" under the service root, with
// the running channel's URL scheme; an error without a service. The state is plain hex.
base::Result<std::string> sign_in_page_url(bool signup, std::string_view state);

// What the card says under its sign-in link after a pasted link was refused.
inline constexpr std::string_view kRefusedLinkLines[] = {"Not signed in: this link answers no",
                                                          "sign-in started in this window."};
// Its colour.
inline constexpr base::ColorU kRefusedLinkColor{0xFF, 0x8A, 0x80, 255};

// The sign-in screen: a card that sends the user to the service's sign-in or sign-up page, and
// a panel of common questions over it. Signing in itself is the parent view's.
class AuthViewBody {
 public:
  using Event = SignInPageOpened;
  using Action = AuthViewBodyAction;
  using Cx = vuvodo::ViewContext<AuthViewBody>;

  static std::string_view ui_name() { return "AuthViewBody"; }

  // Subscribes to nothing: a settings change alone does not redraw it.
  static AuthViewBody create(watch::Receiver<settings::Settings> settings,
                             std::shared_ptr<server::ServerApi> server_api, Cx& cx);

  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(const AuthViewBodyAction& action, Cx& cx);

  bool faq_overlay_open() const { return faq_overlay_open_; }
  // Says on the card that a pasted sign-in link was refused, until a sign-in page is opened.
  void show_refused_link(Cx& cx);

 private:
  // Each control's hover and press state, kept across renders.
  struct MouseStateHandles {
    vuvodo::MouseStateHandle sign_in_link;
    vuvodo::MouseStateHandle terms_of_service_link;
    vuvodo::MouseStateHandle sign_up_button;
    vuvodo::MouseStateHandle common_questions_button;
    vuvodo::MouseStateHandle close_button;
    // A row's region and the link drawn in it, one pair per question.
    std::array<vuvodo::MouseStateHandle, 4> question_rows;
    std::array<vuvodo::MouseStateHandle, 4> question_links;
  };

  vuvodo::ElementBox render_card(const settings::Settings& settings) const;
  vuvodo::ElementBox render_common_questions(const settings::Settings& settings) const;
  void open_sign_in_page(bool signup, Cx& cx);

  AuthViewBody(watch::Receiver<settings::Settings> settings,
               std::shared_ptr<server::ServerApi> server_api,
               vuvodo::ui_components::BrowserLauncher launcher)
      : settings_(std::move(settings)),
        server_api_(std::move(server_api)),
        launcher_(std::move(launcher)) {}

  watch::Receiver<settings::Settings> settings_;
  MouseStateHandles mouse_state_handles_;
  std::shared_ptr<server::ServerApi> server_api_;
  // Opens the terms of service from the link's click.
  vuvodo::ui_components::BrowserLauncher launcher_;
  bool faq_overlay_open_ = false;
  bool refused_link_shown_ = false;
};

// Registers, once at start-up, the "enter" key of the sign-in screen.
void init_auth_view_body(const vuvodo::App& app);

}  // namespace vorn::auth

template <>
struct fmt::formatter<vorn::auth::AuthViewBodyAction> : fmt::formatter<std::string_view> {
  auto format(const vorn::auth::AuthViewBodyAction& action, format_context& ctx) const {
    static constexpr std::string_view kNames[] = {"Login", "Signup", "CommonQuestionClicked",
                                                  "ToggleFAQOverlay"};
    return fmt::format_to(ctx.out(), "{}", kNames[action.index()]);
  }
};

template <>
struct fmt::formatter<vorn::auth::SignInPageOpened> : fmt::formatter<std::string_view> {
  auto format(const vorn::auth::SignInPageOpened&, format_context& ctx) const {
    return fmt::format_to(ctx.out(), "SignInPageOpened");
  }
};
