#pragma once

#include "app/services/autoupdate/bundle_updater.h"
#include "app/workspace/workspace_render_update_status.h"

namespace vorn::workspace {

// What the tab bar, its menu and the banner show of the updater: its state and the release it
// concerns, with the time that release must be installed by.
inline UpdateStatus update_status_of(const autoupdate::Updater& updater) {
  UpdateStatus status{.stage = updater.get_update_state()};
  if (std::optional<autoupdate::ChannelVersion> release = autoupdate::pending_release(updater)) {
    status.version = release->version;
    if (release->update_by) {
      if (auto by = server::parse_rfc3339(*release->update_by)) status.update_by = *by;
    }
  }
  return status;
}

}  // namespace vorn::workspace
