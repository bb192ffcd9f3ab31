#pragma once

#include <string>
#include <string_view>

#include "base/error.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo::ui_components {

// The user-defaults value under "AccessibilityVerbosity": a JSON string, "VERBOSE" or
// "CONCISE"; reading also takes an object whose one key is the name and whose value is null.
base::Result<AccessibilityVerbosity> read_accessibility_verbosity(std::string_view json);
std::string write_accessibility_verbosity(AccessibilityVerbosity verbosity);

}  // namespace vuvodo::ui_components
