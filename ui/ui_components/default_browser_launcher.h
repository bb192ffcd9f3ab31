#pragma once

#include "ui/ui_components/browser_launcher.h"

namespace vuvodo::ui_components {

// The launcher of every link built without one of its own: the application sets its desktop
// opener here at start-up. Main thread only.
void set_default_browser_launcher(BrowserLauncher launcher);
const BrowserLauncher& default_browser_launcher();

}  // namespace vuvodo::ui_components
