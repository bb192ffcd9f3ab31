/*
 * Turns a platform into a launcher that looks the platform up at each click and returns an error
 * once it is gone.
 */
#include "ui/ui_components/platform_browser_launcher.h"

namespace vuvodo::ui_components {

BrowserLauncher platform_browser_launcher(const std::shared_ptr<platform::Platform>& platform) {
  return [weak = std::weak_ptr<platform::Platform>(platform)](
             std::string_view url) -> base::Result<void> {
    // The locked pointer keeps the platform alive until `open_url` returns.
    auto alive = weak.lock();
    if (!alive) return base::make_error("The application has ended");
    return alive->open_url(url);
  };
}

}  // namespace vuvodo::ui_components
