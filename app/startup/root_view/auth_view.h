#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/services/logging/crash_report_client.h"
#include "app/services/server/secure_storage.h"
#include "app/services/server/server_api.h"
#include "app/settings/settings.h"
#include "app/settings/teams/team_operations.h"
#include "app/settings/watch/channel.h"
#include "app/startup/auth/auth_view_body.h"
#include "app/widgets/modal/modal.h"
#include "base/error.h"
#include "ui/core/app.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"

namespace vorn::root_view {

// The sign-in view's one action: the application's Paste command, with a copied redirect.
enum class AuthViewAction { Paste };

// What a window shows while nobody is signed in: the sign-in screen in a modal frame. A sign-in
// redirect is taken only as the answer to a sign-in page that this process opened (it brings
// back that page's state, `auth::sign_in_requests`), once, by the first window it reaches, and
// never while another sign-in runs: any web page can open the URL scheme, and anyone can send a
// link to paste. A pasted redirect is held to the same rule, and the page says when it is not.
class AuthView {
 public:
  using Action = AuthViewAction;
  // A user has signed in.
  struct Event {};
  using Cx = vuvodo::ViewContext<AuthView>;

  static std::string_view ui_name() { return "AuthView"; }
  // At sign-out `teams_api` is cleared and the team workflows that `save_team_workflows` put
  // in the session database are emptied; `crash_reports` (none while crash reporting is off)
  // learns who signed in, and forgets them at sign-out.
  static AuthView create(std::shared_ptr<server::ServerApi> server_api,
                         std::shared_ptr<server::SecureStorage> secure_storage,
                         std::shared_ptr<teams::TeamsApi> teams_api,
                         std::optional<teams::SaveWorkflows> save_team_workflows,
                         std::shared_ptr<crash_reporting::CrashReportClient> crash_reports,
                         watch::Receiver<settings::Settings> settings, Cx& cx);

  vuvodo::ElementBox render(const vuvodo::AppContext&) const { return modal_.child_view(); }
  void on_focus(Cx& cx);
  void handle_action(AuthViewAction action, Cx& cx);

  const vuvodo::ViewHandle<modal::Modal<auth::AuthViewBody>>& modal() const { return modal_; }
  // The sign-in screen inside the modal.
  vuvodo::ViewHandle<auth::AuthViewBody> body(const vuvodo::AppContext& cx) const;

  // Forgets the signed-in user, their teams and their name in crash reports (off the main
  // thread: a request may hold the user for a while). The stored user is not touched: it is
  // removed before any window signs out.
  void logout(Cx& cx);
  // The URL itself carries credentials and is never logged; the error says why it was refused.
  base::Result<void> handle_auth_redirect(std::string_view url, Cx& cx);
  // A pasted text: signs in when it is the redirect of a sign-in page opened here; another
  // redirect is refused on the page, and anything else is dropped.
  void handle_pasted_text(std::string_view text, Cx& cx);
  // Signs in with the credentials in the background.
  void handle_auth_result(server::AuthResult auth, Cx& cx);
  void handle_logged_in_user(std::optional<server::User> user, Cx& cx);

 private:
  AuthView(vuvodo::ViewHandle<modal::Modal<auth::AuthViewBody>> modal,
           std::shared_ptr<server::ServerApi> server_api,
           std::shared_ptr<server::SecureStorage> secure_storage,
           std::shared_ptr<teams::TeamsApi> teams_api,
           std::optional<teams::SaveWorkflows> save_team_workflows,
           std::shared_ptr<crash_reporting::CrashReportClient> crash_reports)
      : modal_(std::move(modal)),
        server_api_(std::move(server_api)),
        secure_storage_(std::move(secure_storage)),
        teams_api_(std::move(teams_api)),
        save_team_workflows_(std::move(save_team_workflows)),
        crash_reports_(std::move(crash_reports)) {}

  vuvodo::ViewHandle<modal::Modal<auth::AuthViewBody>> modal_;
  std::shared_ptr<server::ServerApi> server_api_;
  std::shared_ptr<server::SecureStorage> secure_storage_;
  std::shared_ptr<teams::TeamsApi> teams_api_;
  std::optional<teams::SaveWorkflows> save_team_workflows_;
  std::shared_ptr<crash_reporting::CrashReportClient> crash_reports_;
};

// Registers, once at start-up, the key bindings of the sign-in view and its screen.
void init_auth_view(const vuvodo::App& app);

}  // namespace vorn::root_view

template <>
struct fmt::formatter<vorn::root_view::AuthViewAction> : fmt::formatter<std::string_view> {
  auto format(vorn::root_view::AuthViewAction, format_context& ctx) const {
    return fmt::format_to(ctx.out(), "Paste");
  }
};
