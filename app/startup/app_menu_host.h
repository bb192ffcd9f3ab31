#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/workspace/app_menus/menu_host.h"
#include "app/workspace/app_menus/weak_app.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "ui/core/app.h"

namespace vorn::startup {

// The menus' view of the running application: its handles, and the active window's workspace.
class AppMenuHost final : public app_menus::MenuHost {
 public:
  AppMenuHost(const vuvodo::App& app, GlobalResourceHandles handles);

  vuvodo::AnyBox open_new_argument() const override;
  vuvodo::AnyBox open_launch_config_argument(
      const launch_config::LaunchConfig& config) const override;
  std::optional<vuvodo::AnyBox> save_app_argument() const override;
  std::size_t active_window_tab_count() const override;
  std::optional<std::string> signed_in_user_email() const override;
  // On the background pool; without a secret store nothing was stored.
  void remove_stored_user(base::UniqueFunction<void(base::Result<void>)> done) override;
  // The workspace has no toast of its own yet: the failure is logged.
  void show_error_toast(std::string_view message) override;
  base::Result<void> open_url(std::string_view url,
                              vuvodo::platform::LateOpenFailure on_late_failure) override;
  bool opens_missing_view(keyboard::CustomAction action) const override;

 private:
  // The menu bar lives in the store, so it holds the store weakly.
  app_menus::WeakApp app_;
  GlobalResourceHandles handles_;
};

}  // namespace vorn::startup
