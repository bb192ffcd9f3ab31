#pragma once

#include <memory>

#include "ui/platform/platform.h"
#include "ui/ui_components/browser_launcher.h"

namespace vuvodo::ui_components {

// The platform's URL opener, for a view's links. It holds the platform weakly: a link clicked
// while the application ends opens nothing.
BrowserLauncher platform_browser_launcher(const std::shared_ptr<platform::Platform>& platform);

}  // namespace vuvodo::ui_components
