/*
 * Looks up the root view of each open window in turn and sends it the named action, passing over
 * windows that have none.
 */
#include "app/workspace/app_menus/root_view_dispatch.h"

#include <optional>
#include <variant>
#include <vector>

namespace vorn::app_menus {

void dispatch_to_every_root_view(const vuvodo::App& app, std::string_view name) {
  for (vuvodo::WindowId window_id : app.window_ids()) {
    // The lookup's update has returned by the time the action is dispatched, so handlers do not
    // run inside it.
    std::optional<vuvodo::EntityId> root =
        app.update([&](vuvodo::MutableAppContext& store) { return store.root_view_id(window_id); });
    if (root) {
      const std::vector<vuvodo::EntityId> chain{*root};
      app.dispatch_action(window_id, chain, name, std::monostate{});
    }
  }
}

}  // namespace vorn::app_menus
