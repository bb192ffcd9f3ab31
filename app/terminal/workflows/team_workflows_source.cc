#include "app/terminal/workflows/team_workflows_source.h"

#include <utility>

namespace vorn::workflows::view {

TeamWorkflowsSource team_workflows_source(std::shared_ptr<teams::TeamsApi> teams,
                                          std::optional<teams::SaveWorkflows> save) {
  if (!teams) return {};
  return
      [teams = std::move(teams), save = std::move(save)]() -> std::optional<std::vector<Workflow>> {
        auto found = teams->get_team_workflows(save);
        // A failed request keeps what the panel showed; the error is not the user's to see.
        if (!found) return std::nullopt;
        return std::move(*found);
      };
}

}  // namespace vorn::workflows::view
