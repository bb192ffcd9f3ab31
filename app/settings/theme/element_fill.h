#pragma once

#include "app/settings/theme/fill.h"
#include "ui/scene/styles.h"

namespace vorn::theme {

// The theme fill as the elements paint it: a solid colour stays solid, a vertical gradient runs
// top to bottom and a horizontal one left to right.
vuvodo::Fill to_element_fill(const Fill& fill);

}  // namespace vorn::theme
