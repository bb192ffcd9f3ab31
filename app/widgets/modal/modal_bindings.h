#pragma once

#include "ui/core/app.h"

namespace vorn::modal {

// Escape closes the modal that holds the keyboard focus, or the modal around it.
void init(const vuvodo::App& app);

}  // namespace vorn::modal
