#include "app/startup/damaged_file_toasts.h"

#include <optional>
#include <vector>

#include "app/settings/damaged_files/damaged_files.h"
#include "app/workspace/app_menus/weak_app.h"
#include "app/workspace/workspace.h"
#include "base/waker.h"

namespace vorn::startup {
namespace {

void tell_in_a_window(vuvodo::MutableAppContext& cx) {
  std::vector<vuvodo::WindowId> windows;
  if (const std::optional<vuvodo::WindowId> active = cx.platform->active_window_id()) {
    windows.push_back(*active);
  }
  for (const auto& [id, window] : cx.windows) windows.push_back(id);
  for (const vuvodo::WindowId id : windows) {
    auto workspaces = cx.views_of_type<workspace::Workspace>(id);
    if (!workspaces || workspaces->empty()) continue;
    cx.update_view(workspaces->front(),
                   [](workspace::Workspace& shown, workspace::Workspace::Cx& wcx) {
                     shown.tell_damaged_files(wcx);
                   });
    return;
  }
}

}  // namespace

void tell_damaged_files_as_reported(const vuvodo::App& app) {
  const auto foreground = app.update([](vuvodo::MutableAppContext& cx) { return cx.foreground; });
  // Reports come from the watcher thread and the background pool: the telling is posted to the
  // main thread, and finds the store gone at exit.
  const base::Waker waker = foreground->waker([weak = app_menus::WeakApp(app)] {
    if (std::optional<vuvodo::App> alive = weak.lock()) alive->update(tell_in_a_window);
  });
  settings::DamagedFiles::of_process().on_kept([waker] { waker.wake(); });
}

}  // namespace vorn::startup
