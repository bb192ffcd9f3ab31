#pragma once

#include "ui/core/app.h"

namespace vorn::terminal::find {

// Registers the find bar's rebindable named actions, scoped to the bar's key-binding context.
void init(const vuvodo::App& app);

}  // namespace vorn::terminal::find
