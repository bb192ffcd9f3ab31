#include "app/startup/stored_user_restore.h"

#include <optional>
#include <utility>

#include "app/config/channel_state.h"
#include "app/services/logging/crash_report_user.h"
#include "app/startup/desktop_secure_storage.h"
#include "app/startup/root_view/root_view_interface.h"
#include "app/workspace/app_menus/root_view_dispatch.h"
#include "app/workspace/app_menus/weak_app.h"
#include "base/logging.h"

namespace vorn::startup {
namespace {

std::optional<server::User> read_stored_user() {
  auto stored = desktop_secure_storage()->read_from_secure_storage("User");
  if (!stored) {
    base::logger("vorn")->info("Failed to read User from secure storage {}",
                               stored.error().to_string());
    return std::nullopt;
  }
  // Text that is no user leaves nobody signed in, without a record.
  base::Result<server::User> user = server::User::from_json(*stored);
  if (!user) return std::nullopt;
  return std::move(*user);
}

void sign_in_stored_user(const app_menus::WeakApp& weak_app, server::User user,
                         server::ServerApi& server_api, crash_reporting::CrashReportClient* crash) {
  std::optional<vuvodo::App> app = weak_app.lock();
  if (!app) return;
  // A sign-in made while the store was slow to answer is newer than what it kept.
  if (server_api.user()) return;
  if (crash) crash->set_user(crash_reporting::crash_report_user(user));
  server_api.set_user(std::move(user));
  app_menus::dispatch_to_every_root_view(*app, root_view::kStoredUserRestoredAction);
}

}  // namespace

void restore_stored_user(const vuvodo::App& app, std::shared_ptr<server::ServerApi> server_api,
                         std::shared_ptr<crash_reporting::CrashReportClient> crash) {
  // Without a service nobody can be signed in, so the store is not asked.
  if (channel::ChannelState::server_root_url().empty()) return;
  app.update([&](vuvodo::MutableAppContext& cx) {
    cx.background->spawn([weak_app = app_menus::WeakApp(cx), main = std::weak_ptr(cx.foreground),
                          server_api = std::move(server_api), crash = std::move(crash)] {
      std::optional<server::User> user = read_stored_user();
      std::shared_ptr<vuvodo::Foreground> foreground = main.lock();
      if (!user || !foreground) return;
      foreground->post([weak_app, server_api, crash, user = std::move(*user)]() mutable {
        sign_in_stored_user(weak_app, std::move(user), *server_api, crash.get());
      });
    });
  });
}

}  // namespace vorn::startup
