/*
 * Builds the sign-out menu item, whose work runs in two stages: the host removes the stored user,
 * and its callback then either reports the failure or signs the windows out.
 */
#include "app/workspace/app_menus/sign_out_item.h"

#include <utility>

#include "app/workspace/app_menus/root_view_dispatch.h"
#include "app/workspace/app_menus/weak_app.h"
#include "base/logging.h"

namespace vorn::app_menus {

vuvodo::platform::MenuItem sign_out_item(std::string title, const vuvodo::App& app,
                                         std::shared_ptr<MenuHost> host) {
  auto sign_out = [weak = WeakApp(app), host = std::move(host)] {
    // The callback takes its own copies of the host and the weak application, so it does not
    // depend on the menu item's closure still existing when the result arrives.
    host->remove_stored_user([weak, host](base::Result<void> removed) {
      if (!removed) {
        // Signing the windows out while the stored user remains would sign them back in at
        // the next launch.
        base::logger("vorn::app_menus")
            ->error("Could not remove the stored user: {}", removed.error().to_string());
        host->show_error_toast("Could not sign out");
        return;
      }
      // Locked here and not when the item is chosen, so that waiting for the removal does not keep
      // the application alive.
      if (std::optional<vuvodo::App> app = weak.lock()) {
        dispatch_to_every_root_view(*app, "root_view:sign_out");
      }
    });
  };
  return {vuvodo::platform::CustomMenuItem::create(
      std::move(title), std::move(sign_out), [](vuvodo::platform::MenuItemProperties&) {},
      std::nullopt)};
}

}  // namespace vorn::app_menus
