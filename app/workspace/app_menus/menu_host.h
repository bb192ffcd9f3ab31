#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/settings/keyboard/custom_action.h"
#include "app/settings/launch_config/launch_config.h"
#include "base/error.h"
#include "base/unique_function.h"
#include "ui/common/any_box.h"
#include "ui/platform/delegate.h"

namespace vorn::app_menus {

// What the menus need of the application shell around them: the window-opening arguments, the
// active window's tabs, the signed-in user and the desktop. The root view and workspace provide
// it; everything is called on the main thread from menu callbacks.
class MenuHost {
 public:
  virtual ~MenuHost() = default;

  // The argument of "root_view:open_new": a copy of the application-wide handles.
  virtual vuvodo::AnyBox open_new_argument() const = 0;
  // The argument of "root_view:open_launch_config" for one configuration.
  virtual vuvodo::AnyBox open_launch_config_argument(
      const launch_config::LaunchConfig& config) const = 0;
  // The argument of "workspace:save_app"; none while the session database has no writer.
  virtual std::optional<vuvodo::AnyBox> save_app_argument() const = 0;

  // The number of tabs of the active window's workspace; 0 without one.
  virtual std::size_t active_window_tab_count() const = 0;
  // The signed-in user's e-mail address; none when signed out or when the account has none.
  virtual std::optional<std::string> signed_in_user_email() const = 0;
  // Removes the stored user ("User") from secure storage off the main thread (the store may take
  // long to answer), then hands the outcome to `done` on the main thread.
  virtual void remove_stored_user(base::UniqueFunction<void(base::Result<void>)> done) = 0;
  // Tells the user of a failure in the active window.
  virtual void show_error_toast(std::string_view message) = 0;
  // Opens a web page in the default browser; `on_late_failure` runs on the main thread when the
  // desktop's opener started and then failed (no browser to open it with).
  virtual base::Result<void> open_url(std::string_view url,
                                      vuvodo::platform::LateOpenFailure on_late_failure) = 0;
  // Whether the action would open a view that is still a stand-in, which shows nothing.
  virtual bool opens_missing_view(keyboard::CustomAction) const { return false; }
};

}  // namespace vorn::app_menus
