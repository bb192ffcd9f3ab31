#pragma once

#include <memory>
#include <string_view>

#include "app/services/server/server_api.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "base/error.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"

namespace vorn::root_view {

// The sign-in view of a window, as far as this build has one: it says that signing in is not
// available and never starts a sign-in, so it accepts no sign-in redirect.
class AuthView {
 public:
  // A sign-in completed.
  struct Event {};
  using Cx = vuvodo::ViewContext<AuthView>;

  static std::string_view ui_name() { return "AuthView"; }
  static AuthView create(std::shared_ptr<server::ServerApi> server_api,
                         watch::Receiver<settings::Settings> settings, Cx& cx);

  vuvodo::ElementBox render(const vuvodo::AppContext&) const;

  // Forgets the signed-in user.
  void logout(Cx& cx);
  // A redirect is the answer to a sign-in this window started, and only that one is taken: the
  // error says why this one was not. The URL itself carries credentials and is never logged.
  base::Result<void> handle_auth_redirect(std::string_view url, Cx& cx);

 private:
  AuthView(std::shared_ptr<server::ServerApi> server_api,
           watch::Receiver<settings::Settings> settings)
      : server_api_(std::move(server_api)), settings_(std::move(settings)) {}

  std::shared_ptr<server::ServerApi> server_api_;
  watch::Receiver<settings::Settings> settings_;
};

}  // namespace vorn::root_view
