#pragma once

#include "app/workspace/persistence/app_state.h"

namespace vorn::pane_group {

// A fresh random version-4 UUID naming a pane in the session database.
app_state::PaneUuid new_pane_uuid();

}  // namespace vorn::pane_group
