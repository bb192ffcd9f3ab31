#include "app/workspace/app_menus/sign_out_item.h"

#include <utility>
#include <variant>
#include <vector>

#include "app/workspace/app_menus/weak_app.h"
#include "base/logging.h"

namespace vorn::app_menus {

vuvodo::platform::MenuItem sign_out_item(std::string title, const vuvodo::App& app,
                                         std::shared_ptr<MenuHost> host) {
  auto sign_out = [weak = WeakApp(app), host = std::move(host)] {
    std::optional<vuvodo::App> app = weak.lock();
    if (!app) {
      return;
    }
    if (base::Result<void> removed = host->remove_stored_user(); !removed) {
      // Signing the windows out while the stored user remains would sign them back in at the
      // next launch.
      base::logger("vorn::app_menus")
          ->error("Could not remove the stored user: {}", removed.error().to_string());
      host->show_error_toast("Could not sign out");
      return;
    }
    for (vuvodo::WindowId window_id : app->window_ids()) {
      std::optional<vuvodo::EntityId> root = app->update(
          [&](vuvodo::MutableAppContext& store) { return store.root_view_id(window_id); });
      if (root) {
        const std::vector<vuvodo::EntityId> chain{*root};
        app->dispatch_action(window_id, chain, "root_view:sign_out", std::monostate{});
      }
    }
  };
  return {vuvodo::platform::CustomMenuItem::create(
      std::move(title), std::move(sign_out), [](vuvodo::platform::MenuItemProperties&) {},
      std::nullopt)};
}

}  // namespace vorn::app_menus
