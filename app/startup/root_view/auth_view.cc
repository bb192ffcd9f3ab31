#include "app/startup/root_view/auth_view.h"

#include <utility>

#include "app/startup/root_view/centred_message.h"

namespace vorn::root_view {

AuthView AuthView::create(std::shared_ptr<server::ServerApi> server_api,
                          watch::Receiver<settings::Settings> settings, Cx& cx) {
  settings.notify_view_on_change(cx);
  return AuthView(std::move(server_api), std::move(settings));
}

vuvodo::ElementBox AuthView::render(const vuvodo::AppContext&) const {
  return centred_message("Signing in is not available in this build.", settings_.read());
}

void AuthView::logout(Cx& cx) {
  server_api_->set_user(std::nullopt);
  cx.notify();
}

base::Result<void> AuthView::handle_auth_redirect(std::string_view, Cx&) {
  return base::make_error("no sign-in was started in this window");
}

}  // namespace vorn::root_view
