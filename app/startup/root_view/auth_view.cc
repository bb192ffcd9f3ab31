#include "app/startup/root_view/auth_view.h"

#include <utility>

#include "app/config/channel_state.h"
#include "app/config/url_scheme.h"
#include "app/services/server/service_url.h"
#include "app/settings/theme/element_fill.h"
#include "base/logging.h"
#include "base/url.h"
#include "ui/core/action_registry.h"
#include "ui/core/spawn.h"
#include "ui/elements/align.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/text.h"

namespace vorn::root_view {
namespace {

spdlog::logger& auth_view_log() {
  static const auto logger = base::logger("vorn::root_view::auth_view");
  return *logger;
}

// The sign-in of this process; the main thread alone touches it.
struct SignInGate {
  // Login or Signup was clicked and its redirect has not come back yet.
  bool awaiting_redirect = false;
  // A sign-in request is running.
  bool signing_in = false;
};

SignInGate& sign_in_gate() {
  static SignInGate gate;
  return gate;
}

}  // namespace

AuthView AuthView::create(std::shared_ptr<server::ServerApi> server_api,
                          std::shared_ptr<server::SecureStorage> secure_storage,
                          watch::Receiver<settings::Settings> settings, Cx& cx) {
  settings.notify_view_on_change(cx);
  return AuthView(std::move(server_api), std::move(secure_storage), std::move(settings));
}

vuvodo::ElementBox AuthView::render(const vuvodo::AppContext&) const {
  const settings::Settings current = settings_.read();
  const theme::VornTheme& theme = current.theme;
  auto button = [&](ui_builder::ButtonVariant variant, const vuvodo::MouseStateHandle& state,
                    std::string label, const char* action) {
    auto styled = current.ui_builder.button(variant, state);
    styled.content = {vuvodo::ui_components::ButtonContent::Text{std::move(label)}};
    styled = std::move(styled).with_style({.padding = {{10, 10, 20, 20}}});
    return vuvodo::Container(
               std::move(styled).build().on_click(
                   [action](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
                     cx.dispatch_action(action, std::monostate{});
                   }))
        .with_padding({.top = 16});
  };
  vuvodo::Flex column =
      vuvodo::Flex::column()
          .with_main_axis_size(vuvodo::MainAxisSize::Min)
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
          .with_child(
              vuvodo::Text("Welcome to Vorn", current.ui_font_family, current.title_font_size)
                  .with_color(theme.main_text_color(theme.background).into_solid()))
          .with_child(
              button(ui_builder::ButtonVariant::Accent, signup_state_, "Sign up", kSignupAction))
          .with_child(
              button(ui_builder::ButtonVariant::Text, login_state_, "Sign in", kLoginAction));
  return vuvodo::boxed(vuvodo::Container(vuvodo::Align(std::move(column), {0, 0}))
                           .with_background(theme::to_element_fill(theme.background)));
}

void AuthView::start_sign_in(bool signup, Cx& cx) {
  const std::string scheme(channel::url_scheme(channel::ChannelState::channel()));
  auto url = server::service_url(signup ? "/signup/remote?scheme=" + scheme + "&public_beta=true"
                                        : "/login/remote?scheme=" + scheme);
  if (!url) {
    auth_view_log().info("Signing in is not available: {}", url.error().to_string());
    return;
  }
  if (auto opened = cx.app().platform->open_url(*url); !opened) {
    auth_view_log().info("Failed to launch web browser {}", opened.error().to_string());
    return;
  }
  sign_in_gate().awaiting_redirect = true;
}

void AuthView::logout(Cx& cx) {
  sign_in_gate() = SignInGate{};
  cx.spawn(
      [api = server_api_, storage = secure_storage_]() -> base::Result<void> {
        api->set_user(std::nullopt);
        if (!storage) return {};
        return storage->remove_from_secure_storage("User");
      },
      [](AuthView&, base::Result<void> removed, Cx&) {
        if (!removed) {
          // Also when another window's sign-out removed it first.
          auth_view_log().info("Could not remove User from secure storage: {}",
                               removed.error().to_string());
        }
      });
  cx.notify();
}

base::Result<void> AuthView::handle_auth_redirect(std::string_view text, Cx& cx) {
  SignInGate& gate = sign_in_gate();
  if (!gate.awaiting_redirect || gate.signing_in) {
    return base::make_error("no sign-in was started in this window");
  }
  auto url = base::parse_url(text);
  if (!url) {
    return tl::unexpected(std::move(url.error()));
  }
  auto auth = server::AuthResult::parse(*url);
  if (!auth) {
    return tl::unexpected(std::move(auth.error()));
  }
  gate.awaiting_redirect = false;
  handle_auth_result(std::move(*auth), cx);
  return {};
}

void AuthView::handle_auth_result(server::AuthResult auth, Cx& cx) {
  SignInGate& gate = sign_in_gate();
  // A second attempt while one runs would sign the first one out if it failed.
  if (gate.signing_in) {
    return;
  }
  gate.signing_in = true;
  cx.spawn(
      [api = server_api_, auth = std::move(auth)]() mutable { return api->login(std::move(auth)); },
      [](AuthView& self, std::optional<server::User> user, Cx& cx) {
        self.handle_logged_in_user(std::move(user), cx);
      });
}

void AuthView::handle_logged_in_user(std::optional<server::User> user, Cx& cx) {
  sign_in_gate().signing_in = false;
  if (!user) {
    return;
  }
  // Secret storage only; with none the user stays signed in for this run.
  cx.spawn(
      [storage = secure_storage_, json = user->to_json()]() -> base::Result<void> {
        if (!storage) return base::make_error("no secure storage on this desktop");
        return storage->write_to_secure_storage("User", json);
      },
      [](AuthView&, base::Result<void> written, Cx&) {
        if (!written) {
          auth_view_log().error("Failed to write User to secure storage: {}",
                                written.error().to_string());
        }
      });
  cx.emit(Event{});
  cx.notify();
}

void init_auth_view(const vuvodo::App& app) {
  app.add_action<AuthView, std::monostate>(
      AuthView::kLoginAction, [](AuthView& view, const std::monostate&, AuthView::Cx& cx) {
        view.start_sign_in(false, cx);
        return true;
      });
  app.add_action<AuthView, std::monostate>(
      AuthView::kSignupAction, [](AuthView& view, const std::monostate&, AuthView::Cx& cx) {
        view.start_sign_in(true, cx);
        return true;
      });
}

}  // namespace vorn::root_view
