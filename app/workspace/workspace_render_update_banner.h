#pragma once

#include <optional>

#include "app/services/server/offset_date_time.h"
#include "app/settings/settings.h"
#include "app/workspace/workspace_render_mouse_states.h"
#include "app/workspace/workspace_render_update_status.h"
#include "ui/elements/element.h"

namespace vorn::workspace {

// The 44 px banner under the tab bar (with the `Autoupdate` flag): always for an update this
// user may not install, and for a ready update once the service's time `server_now` is past
// its install-by time. None otherwise.
std::optional<vuvodo::ElementBox> autoupdate_banner_element(
    const settings::Settings& settings, const UpdateStatus& update,
    const std::optional<server::OffsetDateTime>& server_now,
    const WorkspaceMouseStates& mouse_states);

}  // namespace vorn::workspace
