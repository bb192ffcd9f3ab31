/*
 * Runs the behaviour of the sign-in screen. A click or the enter key arrives as an action in
 * `handle_action`, which reports it as telemetry and then opens a page or toggles the questions
 * panel. For signing in or up, `open_sign_in_page` issues a state, builds the URL around it and
 * emits `SignInPageOpened` once the browser launch has succeeded. The flags for the panel and the
 * refused link are set here and read when the view is rendered.
 */
#include "app/startup/auth/auth_view_body.h"

#include <utility>

#include "app/config/channel_state.h"
#include "app/config/url_scheme.h"
#include "app/services/server/service_url.h"
#include "app/services/server/usage_event.h"
#include "app/startup/auth/sign_in_requests.h"
#include "base/logging.h"
#include "ui/core/spawn.h"
#include "ui/keymap/binding.h"
#include "ui/ui_components/accessibility_announcement.h"
#include "ui/ui_components/platform_browser_launcher.h"

namespace vorn::auth {
namespace {

// The static keeps the logger alive behind the returned reference. Its initialisation is
// thread-safe, which matters because the background task below logs too.
spdlog::logger& auth_view_body_log() {
  static const auto logger = base::logger("vorn::auth::auth_view_body");
  return *logger;
}

// Sent at once from the background pool; nobody waits for it.
void auth_send_event_now(telemetry::TelemetryEvent event, AuthViewBody::Cx& cx,
                         std::shared_ptr<server::ServerApi> server_api) {
  // The task owns the event and a share of the server API, so both last until the send is done.
  // The second callback is empty because the view has nothing to update.
  cx.spawn(
      [event = std::move(event), api = std::move(server_api)]() mutable {
        if (auto sent = api->send_telemetry_sync(std::move(event)); !sent) {
          auth_view_body_log().warn("Failed to send event to Segment: {}",
                                    sent.error().to_string());
        }
      },
      [](AuthViewBody&, AuthViewBody::Cx&) {});
}

void auth_open_in_browser(std::string_view url, AuthViewBody::Cx& cx) {
  if (auto opened = cx.app().platform->open_url(url); !opened) {
    auth_view_body_log().info("Failed to launch web browser {}", opened.error().to_string());
  }
}

}  // namespace

base::Result<std::string> sign_in_page_url(bool signup, std::string_view state) {
  // With scheme "abc" and state "1f", signing up gives
  // "/signup/remote?scheme=abc&public_beta=true&state=1f". Neither value is escaped here, so both
  // must already be fit for a query string.
  const std::string scheme(channel::url_scheme(channel::ChannelState::channel()));
  const std::string page = signup ? "/signup/remote?scheme=" + scheme + "&public_beta=true"
                                  : "/login/remote?scheme=" + scheme;
  return server::service_url(page + "&state=" + std::string(state));
}

AuthViewBody AuthViewBody::create(watch::Receiver<settings::Settings> settings,
                                  std::shared_ptr<server::ServerApi> server_api, Cx& cx) {
  return AuthViewBody(std::move(settings), std::move(server_api),
                      vuvodo::ui_components::platform_browser_launcher(cx.app().platform));
}

void AuthViewBody::on_focus(Cx& cx) {
  cx.focus_self();
  cx.notify();
  cx.app().announce_action(vuvodo::ui_components::internal_accessibility_content(
      "Welcome to Vorn!", "Press enter to open your browser to Sign Up or Sign In.",
      vuvodo::ui_components::AccessibilityRole::Help));
}

void AuthViewBody::handle_action(const AuthViewBodyAction& action, Cx& cx) {
  std::visit(
      [&](const auto& value) {
        using A = std::decay_t<decltype(value)>;
        // The branches are chosen at compile time by the type of the action. The last `else`
        // stands for the overlay toggle, so a new kind of action needs its own branch or it would
        // toggle the panel.
        if constexpr (std::is_same_v<A, body_action::Login>) {
          // Counted with the user and time of the click, recorded later.
          server::send_usage_event(telemetry::events::LogInButtonClicked{}, cx, *server_api_);
          open_sign_in_page(false, cx);
        } else if constexpr (std::is_same_v<A, body_action::Signup>) {
          auth_send_event_now(telemetry::events::SignUpButtonClicked{}, cx, server_api_);
          open_sign_in_page(true, cx);
        } else if constexpr (std::is_same_v<A, body_action::CommonQuestionClicked>) {
          auth_send_event_now(
              telemetry::events::AuthCommonQuestionClicked{telemetry_key(value.question)}, cx,
              server_api_);
          auth_open_in_browser(question_page(value.question), cx);
        } else {
          // Flipped before the event is built, so the event carries the new state: opening a
          // closed panel reports true.
          faq_overlay_open_ = !faq_overlay_open_;
          auth_send_event_now(telemetry::events::AuthToggleCommonQuestions{faq_overlay_open_}, cx,
                              server_api_);
          cx.notify();
        }
      },
      action);
}

void AuthViewBody::show_refused_link(Cx& cx) {
  refused_link_shown_ = true;
  cx.notify();
  cx.app().announce_action(vuvodo::ui_components::internal_accessibility_content(
      std::string(kRefusedLinkLines[0]) + " " + std::string(kRefusedLinkLines[1]),
      "Press enter to open your browser to Sign Up or Sign In.",
      vuvodo::ui_components::AccessibilityRole::Help));
}

void AuthViewBody::open_sign_in_page(bool signup, Cx& cx) {
  // Reset ahead of the early returns, so the flag is off even when no page opens.
  refused_link_shown_ = false;
  // Without a service the state is never sent and simply expires.
  auto url = sign_in_page_url(signup, sign_in_requests().issue());
  if (!url) {
    auth_view_body_log().info("Signing in is not available: {}", url.error().to_string());
    return;
  }
  if (auto opened = cx.app().platform->open_url(*url); !opened) {
    auth_view_body_log().info("Failed to launch web browser {}", opened.error().to_string());
    return;
  }
  // Reached only after a successful launch, so a listener isn't told of a page that failed to
  // open.
  cx.emit(SignInPageOpened{});
}

void init_auth_view_body(const vuvodo::App& app) {
  // The binding is tied to this view's name, and enter takes the same path as a click on the
  // sign-up button.
  app.add_bindings({vuvodo::Binding::make("enter", AuthViewBodyAction{body_action::Signup{}},
                                          AuthViewBody::ui_name())});
}

}  // namespace vorn::auth
