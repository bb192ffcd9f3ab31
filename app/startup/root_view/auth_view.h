#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/services/server/secure_storage.h"
#include "app/services/server/server_api.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "base/error.h"
#include "ui/core/app.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::root_view {

// What a window shows while nobody is signed in. A sign-in redirect is taken only as the answer
// to a sign-in that this process started (`start_sign_in`), once, by the first window it
// reaches, and never while another sign-in runs: any web page can open the URL scheme.
class AuthView {
 public:
  // The actions of the page's two buttons.
  static constexpr const char* kLoginAction = "auth_view:login";
  static constexpr const char* kSignupAction = "auth_view:signup";

  // A user has signed in.
  struct Event {};
  using Cx = vuvodo::ViewContext<AuthView>;

  static std::string_view ui_name() { return "AuthView"; }
  static AuthView create(std::shared_ptr<server::ServerApi> server_api,
                         std::shared_ptr<server::SecureStorage> secure_storage,
                         watch::Receiver<settings::Settings> settings, Cx& cx);

  vuvodo::ElementBox render(const vuvodo::AppContext&) const;

  // Opens the service's sign-in (or sign-up) page in the browser; its redirect is then awaited.
  // Without a configured service nothing happens.
  void start_sign_in(bool signup, Cx& cx);
  // Forgets the signed-in user (off the main thread: a request may hold the user for a while).
  void logout(Cx& cx);
  // The URL itself carries credentials and is never logged; the error says why it was refused.
  base::Result<void> handle_auth_redirect(std::string_view url, Cx& cx);
  // Signs in with the credentials in the background.
  void handle_auth_result(server::AuthResult auth, Cx& cx);
  void handle_logged_in_user(std::optional<server::User> user, Cx& cx);

 private:
  AuthView(std::shared_ptr<server::ServerApi> server_api,
           std::shared_ptr<server::SecureStorage> secure_storage,
           watch::Receiver<settings::Settings> settings)
      : server_api_(std::move(server_api)),
        secure_storage_(std::move(secure_storage)),
        settings_(std::move(settings)) {}

  std::shared_ptr<server::ServerApi> server_api_;
  std::shared_ptr<server::SecureStorage> secure_storage_;
  watch::Receiver<settings::Settings> settings_;
  vuvodo::MouseStateHandle signup_state_;
  vuvodo::MouseStateHandle login_state_;
};

// Registers, once at start-up, the actions of the sign-in page's buttons.
void init_auth_view(const vuvodo::App& app);

}  // namespace vorn::root_view
