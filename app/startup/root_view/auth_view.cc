#include "app/startup/root_view/auth_view.h"

#include <utility>

#include "app/config/channel_state.h"
#include "app/editor/view/paste_source.h"
#include "app/services/logging/crash_report_user.h"
#include "app/services/telemetry/telemetry_event.h"
#include "app/settings/keyboard/custom_action.h"
#include "app/startup/auth/sign_in_requests.h"
#include "base/logging.h"
#include "base/url.h"
#include "ui/core/action_registry.h"
#include "ui/core/spawn.h"
#include "ui/keymap/binding.h"
#include "ui/telemetry/telemetry.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vorn::root_view {
namespace {

spdlog::logger& auth_view_log() {
  static const auto logger = base::logger("vorn::root_view::auth_view");
  return *logger;
}

// A sign-in request of this process is running; the main thread alone touches it.
bool& signing_in() {
  static bool running = false;
  return running;
}

// Errors carry their own text only where nothing but developers run the build.
bool auth_logs_error_details() {
  const channel::Channel running = channel::ChannelState::channel();
  return running == channel::Channel::Integration || running == channel::Channel::Local;
}

// The profile an identify message sends; the record's tokens never enter the queue.
nlohmann::json auth_identify_profile(const server::User& user) {
  nlohmann::json profile = nlohmann::json::object();
  profile["local_id"] = user.local_id;
  profile["email"] = user.metadata.email;
  profile["display_name"] =
      user.metadata.display_name ? nlohmann::json(*user.metadata.display_name) : nullptr;
  profile["photo_url"] =
      user.metadata.photo_url ? nlohmann::json(*user.metadata.photo_url) : nullptr;
  return profile;
}

}  // namespace

AuthView AuthView::create(std::shared_ptr<server::ServerApi> server_api,
                          std::shared_ptr<server::SecureStorage> secure_storage,
                          std::shared_ptr<teams::TeamsApi> teams_api,
                          std::optional<teams::SaveWorkflows> save_team_workflows,
                          std::shared_ptr<crash_reporting::CrashReportClient> crash_reports,
                          watch::Receiver<settings::Settings> settings, Cx& cx) {
  using auth::AuthViewBody;
  auto body = cx.add_typed_action_view<AuthViewBody>([&](AuthViewBody::Cx& body_cx) {
    return AuthViewBody::create(settings, server_api, body_cx);
  });
  using BodyModal = modal::Modal<AuthViewBody>;
  auto modal = cx.add_view<BodyModal>([&](BodyModal::Cx& modal_cx) {
    return BodyModal::create(std::nullopt, std::move(body), settings, modal_cx)
        .with_modal_style({.width = 324, .height = 565})
        .with_body_style({.height = 495, .padding = vuvodo::ui_components::Coords{0, 0, 0, 0}});
  });
  return AuthView(std::move(modal), std::move(server_api), std::move(secure_storage),
                  std::move(teams_api), std::move(save_team_workflows), std::move(crash_reports));
}

vuvodo::ViewHandle<auth::AuthViewBody> AuthView::body(const vuvodo::AppContext& cx) const {
  return cx.view(modal_).child();
}

void AuthView::on_focus(Cx& cx) {
  cx.focus(modal_);
  cx.notify();
}

void AuthView::handle_action(AuthViewAction, Cx& cx) {
  cx.spawn([platform = cx.app().platform] { return platform->read_from_clipboard(); },
           [](AuthView& self, base::Result<vuvodo::platform::ClipboardContent> content, Cx& cx) {
             if (!content) {
               editor::report_paste_failure(content.error(), cx.app(), cx.window_id(), cx.view_id());
               return;
             }
             // Copied files are not a redirect.
             if (auto* text = std::get_if<vuvodo::platform::PlainText>(&*content)) {
               self.handle_pasted_text(text->text, cx);
             }
           });
}

void AuthView::handle_pasted_text(std::string_view text, Cx& cx) {
  auto url = base::parse_url(text);
  if (!url) {
    // The text itself stays out of the log: it may be anything the user copied.
    if (auth_logs_error_details()) {
      auth_view_log().info(
          "User pasted something other than an auth URL into the auth view modal: {}",
          url.error().to_string());
    } else {
      auth_view_log().info("User pasted something other than an auth URL into the auth view modal");
    }
    return;
  }
  // An unrelated link does nothing.
  auto auth = server::AuthResult::parse(*url);
  if (!auth) return;
  // Left for later, with its state unused, as a redirect is.
  if (signing_in()) return;
  // A link someone sent would sign the user into their account: like a redirect through the URL
  // scheme, a pasted one must bring back the state of a sign-in page opened here.
  if (auto taken = auth::sign_in_requests().take(auth->state); !taken) {
    auth_view_log().info("Pasted sign-in link refused: {}", taken.error().to_string());
    cx.update_view(body(cx.app()), [](auth::AuthViewBody& page, auth::AuthViewBody::Cx& page_cx) {
      page.show_refused_link(page_cx);
    });
    return;
  }
  handle_auth_result(std::move(*auth), cx);
}

void AuthView::logout(Cx& cx) {
  // The stored user is gone already: whoever signs the windows out removes it first.
  cx.spawn(
      [api = server_api_, teams = teams_api_, save = save_team_workflows_, crash = crash_reports_] {
        api->set_user(std::nullopt);
        // The next account must not see this one's teams, nor be named in its crash reports.
        if (teams) teams->clear(save);
        if (crash) crash->clear_user();
      },
      [](AuthView&, Cx&) {});
  cx.notify();
}

base::Result<void> AuthView::handle_auth_redirect(std::string_view text, Cx& cx) {
  // Refused before its state is looked at, so the state stays good for a later try.
  if (signing_in()) return base::make_error("a sign-in is running already");
  auto url = base::parse_url(text);
  if (!url) {
    return tl::unexpected(std::move(url.error()));
  }
  auto auth = server::AuthResult::parse(*url);
  if (!auth) {
    return tl::unexpected(std::move(auth.error()));
  }
  if (auto taken = auth::sign_in_requests().take(auth->state); !taken) {
    return tl::unexpected(std::move(taken.error()));
  }
  handle_auth_result(std::move(*auth), cx);
  return {};
}

void AuthView::handle_auth_result(server::AuthResult auth, Cx& cx) {
  // A second attempt while one runs would sign the first one out if it failed.
  if (signing_in()) {
    return;
  }
  signing_in() = true;
  cx.spawn(
      [api = server_api_, auth = std::move(auth)]() mutable { return api->login(std::move(auth)); },
      [](AuthView& self, std::optional<server::User> user, Cx& cx) {
        self.handle_logged_in_user(std::move(user), cx);
      });
}

void AuthView::handle_logged_in_user(std::optional<server::User> user, Cx& cx) {
  signing_in() = false;
  if (!user) {
    return;
  }
  if (crash_reports_) crash_reports_->set_user(crash_reporting::crash_report_user(*user));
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
  cx.spawn(
      [api = server_api_, profile = auth_identify_profile(*user)] {
        const auto now = vuvodo::telemetry::utc_now();
        vuvodo::telemetry::record_identify_user_event(profile, now);
        vuvodo::telemetry::record_event(api->user_id(),
                                        std::string(telemetry::events::LoggedInToNativeApp::kName),
                                        std::nullopt, now);
        if (auto flushed = api->telemetry_api().flush_events_to_segment(); !flushed) {
          auth_view_log().info("Failed to flush events from Telemetry queue to Segment: {}",
                               flushed.error().to_string());
        }
      },
      [](AuthView&, Cx&) {});
  cx.emit(Event{});
  cx.notify();
}

void init_auth_view(const vuvodo::App& app) {
  app.add_bindings(
      {vuvodo::Binding::custom(static_cast<std::uint64_t>(keyboard::CustomAction::Paste),
                               AuthViewAction::Paste, "Paste", AuthView::ui_name())});
  auth::init_auth_view_body(app);
}

}  // namespace vorn::root_view
