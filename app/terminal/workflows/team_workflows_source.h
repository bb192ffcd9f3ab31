#pragma once

#include <memory>
#include <optional>

#include "app/settings/teams/team_operations.h"
#include "app/terminal/workflows/workflows_view.h"

namespace vorn::workflows::view {

// The panel's team workflows from the user's teams, each refresh handed to `save`; no teams
// give no source.
TeamWorkflowsSource team_workflows_source(std::shared_ptr<teams::TeamsApi> teams,
                                          std::optional<teams::SaveWorkflows> save);

}  // namespace vorn::workflows::view
