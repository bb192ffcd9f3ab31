#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>
#include <vector>

#include "app/services/server/server_api.h"
#include "app/settings/teams/team.h"
#include "app/settings/workflows/workflow.h"
#include "base/error.h"

namespace vorn::teams {

// The user's teams as last fetched; never an empty list.
struct UserTeams {
  std::vector<Team> teams;
  size_t current_team_index = 0;
  std::chrono::steady_clock::time_point refreshed_at;
};

// Hands the current team's workflows to the session database; false once its writer has ended.
using SaveWorkflows = std::function<bool(std::vector<workflows::Workflow>)>;

// The signed-in user's teams and the team mutations, over the one service client. The team list
// is reused for ten seconds; the current team's workflows outlive failed requests. Every call
// may block for a request: make them off the main thread.
class TeamsApi {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  explicit TeamsApi(
      std::shared_ptr<const server::ServerApi> api,
      Clock clock = [] { return std::chrono::steady_clock::now(); });

  base::Result<std::optional<std::vector<Team>>> user_teams(std::optional<SaveWorkflows> save);
  base::Result<std::optional<Team>> current_user_team(std::optional<SaveWorkflows> save);
  base::Result<std::vector<workflows::Workflow>> get_team_workflows(
      std::optional<SaveWorkflows> save);
  base::Result<void> maybe_refresh_user_teams_and_cache_results(std::optional<SaveWorkflows> save);
  base::Result<void> force_refresh_user_teams_and_cache_results(std::optional<SaveWorkflows> save);
  void set_workflows(std::optional<std::vector<workflows::Workflow>> workflows);

  base::Result<Team> create_team(std::string name);
  base::Result<bool> leave_team(std::int64_t team_id);
  base::Result<bool> remove_user_from_team(std::int64_t user_id, std::int64_t team_id);
  base::Result<bool> delete_workflow(std::int64_t workflow_id);
  base::Result<void> create_team_workflow(workflows::Workflow workflow, std::int64_t team_id);

  // Forgets both caches and empties the saved workflows, so the next account never sees this
  // one's teams; an answer to a request sent before is neither cached nor saved.
  void clear(const std::optional<SaveWorkflows>& save);

 private:
  // Sends a mutation answered with a boolean; on true the teams are fetched again.
  base::Result<bool> boolean_mutation(server::GraphqlOperation operation, std::string_view member,
                                      std::string_view missing);

  std::shared_ptr<const server::ServerApi> api_;
  Clock clock_;
  // Taken before `workflows_lock_` where both are held.
  mutable std::shared_mutex teams_lock_;
  std::optional<UserTeams> teams_cache_;
  // Counts the clears; a refresh caches its answer only when none came since it asked.
  std::uint64_t generation_ = 0;
  mutable std::shared_mutex workflows_lock_;
  std::optional<std::vector<workflows::Workflow>> team_workflows_cache_;
};

}  // namespace vorn::teams
