#pragma once

#include <optional>

#include "app/services/autoupdate/updater.h"
#include "ui/common/accessibility_content.h"

namespace vorn::autoupdate {

// What the screen reader says about a check's result; nothing for checks the user did not ask
// for (`suppress`).
std::optional<vuvodo::AccessibilityContent> accessibility_content(const UpdateCheckResult& result,
                                                                  bool suppress);

}  // namespace vorn::autoupdate
