#pragma once

#include <cstddef>

#include "app/services/autoupdate/updater.h"
#include "app/settings/settings.h"
#include "ui/common/context.h"

namespace vorn::workspace {

// The workspace's own state the context depends on, read afresh at every call.
struct WorkspaceContextInputs {
  size_t tab_count = 0;
  size_t active_tab_index = 0;
  autoupdate::AutoupdateState update_state = autoupdate::AutoupdateState::NoUpdate;
  bool user_notifications = false;
  bool support_file_link = false;
  bool completions_open_while_typing = false;
};

// The context keys that hold for a workspace, so bindings apply only where they make sense.
vuvodo::Context workspace_keymap_context(const WorkspaceContextInputs& inputs,
                                         const settings::Settings& settings);

}  // namespace vorn::workspace
