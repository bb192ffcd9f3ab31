#include "app/startup/root_view/show_window.h"

#include <memory>

namespace vorn::root_view {

void show_window_and_focus_app(vuvodo::MutableAppContext& store, vuvodo::WindowId window_id) {
  auto window = store.windows.find(window_id);
  if (window == store.windows.end()) return;
  store.platform->run_on_main_thread([platform_window = window->second.platform_window] {
    if (std::shared_ptr<vuvodo::platform::Window> shown = platform_window.lock()) {
      shown->perform(vuvodo::platform::WindowCommand::ShowAndFocus);
    }
  });
}

}  // namespace vorn::root_view
