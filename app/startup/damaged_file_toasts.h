#pragma once

#include "ui/core/app.h"

namespace vorn::startup {

// A damaged file of the user's reported while the program runs is told in a toast of the active
// window, or else of the first window with a workspace; one reported before any window opened
// is told by the first workspace.
void tell_damaged_files_as_reported(const vuvodo::App& app);

}  // namespace vorn::startup
