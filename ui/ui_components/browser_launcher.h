#pragma once

#include <functional>
#include <string_view>

#include "base/error.h"

namespace vuvodo::ui_components {

// Opens a URL in the desktop's web browser; the platform layer supplies it.
using BrowserLauncher = std::function<base::Result<void>(std::string_view url)>;

}  // namespace vuvodo::ui_components
