#pragma once

#include "app/theme/fill.h"
#include "ui/scene/styles.h"

namespace vorn::theme {

// A theme fill as the scene draws it.
vuvodo::Fill scene_fill(const Fill& fill);

}  // namespace vorn::theme
