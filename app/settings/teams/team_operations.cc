/*
 * Fetches, caches and changes the user's teams through GraphQL requests. Reads first go through a
 * refresh that reuses the team list while it is fresh; a boolean mutation answered with true
 * forces a new fetch, and a created workflow is added to the caches in place. The team list sits
 * behind teams_lock_ and the current team's workflows behind workflows_lock_, and the latter still
 * answer when a refresh fails. No lock is held during a request, so a refresh compares a
 * generation counter to learn whether a clear came in between.
 */
#include "app/settings/teams/team_operations.h"

#include <algorithm>
#include <mutex>

#include "app/services/server/graphql_member.h"
#include "app/settings/workflows/workflow_format.h"
#include "base/logging.h"

namespace vorn::teams {
namespace {

using server::GraphqlOperation;

auto team_operations_log() {
  static auto logger = base::logger("vorn::server::server_api");
  return logger;
}

constexpr std::chrono::seconds kTeamsReuse{10};

// Selects the members that read_team_item reads. Without `members` or `workflows` here,
// Team::try_from would reject the teams as incomplete.
constexpr std::string_view kGetTeamsForUserQuery =
    "query GetTeamsForUser {\n  user {\n    teams {\n      id\n      name\n      creatorId\n"
    "      inviteCode {\n        id\n        code\n      }\n      members {\n        id\n"
    "        email\n      }\n      workflows {\n        data\n      }\n    }\n  }\n}\n";
// Selects the same members as the team list query, so read_team_item can decode both answers.
constexpr std::string_view kCreateTeamQuery =
    "mutation CreateTeam($name: String!) {\n  createTeam(name: $name) {\n      id\n      name\n"
    "      creatorId\n      inviteCode {\n        id\n        code\n      }\n      members {\n"
    "        id\n        email\n      }\n      workflows {\n        data\n      }\n  }\n}\n";
// The variable is spelt `teamID` but the argument `teamId`; leave_team has to fill in the former.
constexpr std::string_view kLeaveTeamQuery =
    "mutation LeaveTeam($teamID: Int!) {\n    leaveTeam(teamId: $teamID)\n}\n";
constexpr std::string_view kRemoveUserFromTeamQuery =
    "mutation RemoveUserFromTeam($userId: Int!, $teamId: Int!) {\n    removeUserFromTeam(userId: "
    "$userId, teamId: $teamId)\n}\n";
constexpr std::string_view kDeleteWorkflowQuery =
    "mutation DeleteWorkflow($workflowId: Int!) {\n    deleteWorkflow(workflowId: $workflowId)\n}";
constexpr std::string_view kCreateTeamWorkflowQuery =
    "mutation CreateTeamWorkflow($data: String!, $teamId: Int!) {\n    createWorkflow(data: $data, "
    "teamId: $teamId)\n}\n";

GraphqlOperation team_operation(std::string_view query, std::string_view name,
                                nlohmann::ordered_json variables) {
  return GraphqlOperation{.query = query,
                          .operation_name = name,
                          .variables = std::move(variables),
                          .success_text = "",
                          .failure_prefix = std::nullopt,
                          .reads_data = true};
}

// Hands the workflows to the session database, when there is one.
void save_team_workflows(const std::optional<SaveWorkflows>& save,
                         std::vector<workflows::Workflow> workflows) {
  // An absent saver and an empty std::function are both skipped, as calling the latter would
  // throw. A failed save is only logged and does not fail the refresh.
  if (save && *save && !(*save)(std::move(workflows))) {
    team_operations_log()->error("Error saving team workflows to cache: the writer has ended");
  }
}

}  // namespace

TeamsApi::TeamsApi(std::shared_ptr<const server::ServerApi> api, Clock clock)
    : api_(std::move(api)), clock_(std::move(clock)) {}

base::Result<void> TeamsApi::maybe_refresh_user_teams_and_cache_results(
    std::optional<SaveWorkflows> save) {
  {
    // Shared access is enough to judge the age. The block ends the lock before the forced refresh,
    // which locks the same mutex again, at last exclusively; holding it across that call could
    // deadlock.
    std::shared_lock lock(teams_lock_);
    if (teams_cache_) {
      const auto now = clock_();
      // A clock reading before refreshed_at counts as fresh. Otherwise the bound is exclusive: a
      // list 9.9 seconds old is reused, one exactly 10 seconds old is fetched again.
      if (now < teams_cache_->refreshed_at || now - teams_cache_->refreshed_at < kTeamsReuse) {
        return {};
      }
    }
  }
  return force_refresh_user_teams_and_cache_results(std::move(save));
}

base::Result<void> TeamsApi::force_refresh_user_teams_and_cache_results(
    std::optional<SaveWorkflows> save) {
  std::uint64_t asked_in = 0;
  {
    std::shared_lock lock(teams_lock_);
    // Noted before the request goes out and compared after the answer, since clear() may raise it
    // meanwhile. The lock ends here, so a sign-out need not wait for the network.
    asked_in = generation_;
  }
  auto data =
      api_->graphql_request(team_operation(kGetTeamsForUserQuery, "GetTeamsForUser", nullptr));
  if (!data) {
    return tl::unexpected(std::move(data.error()));
  }
  auto user = server::graphql_object(*data, "user");
  if (!user) {
    return tl::unexpected(std::move(user.error()));
  }
  if (*user == nullptr) {
    return base::make_error("missing user");
  }
  auto entries = server::graphql_array(**user, "teams");
  if (!entries) {
    return tl::unexpected(std::move(entries.error()));
  }
  // A null list is an error and leaves both caches as they were; an empty list goes on and
  // replaces them.
  if (*entries == nullptr) {
    return base::make_error("missing teams");
  }
  // Every item is decoded before any is converted: one that does not decode fails the answer.
  std::vector<GetTeamsForUserUserTeams> items;
  for (const auto& entry : **entries) {
    // read_team_item refuses anything but an object, so a null entry has to be skipped before it.
    if (entry.is_null()) continue;
    auto item = read_team_item(entry);
    if (!item) return tl::unexpected(std::move(item.error()));
    items.push_back(std::move(*item));
  }
  std::vector<Team> teams;
  for (auto& item : items) {
    // An item that decoded but lacks a required field is dropped while the other teams stay.
    if (auto team = Team::try_from(std::move(item))) {
      teams.push_back(std::move(*team));
    }
  }
  std::optional<UserTeams> fresh;
  // Keeps the rule that a cached list is never empty, which front() below relies on. With no team
  // the cache stays empty, so the next read asks again.
  if (!teams.empty()) {
    // The age counts from the processed answer, not from the moment of asking, and index 0 makes
    // the first team the current one.
    fresh = UserTeams{std::move(teams), 0, clock_()};
  }
  std::unique_lock teams_lock(teams_lock_);
  // Asked for before a sign-out: these teams are the previous account's.
  if (generation_ != asked_in) return {};
  teams_cache_ = std::move(fresh);
  std::vector<workflows::Workflow> current;
  if (teams_cache_) {
    // Takes the team that current_team_index 0 names. Without a team `current` stays empty, and
    // that empty list replaces the older workflows.
    current = teams_cache_->teams.front().workflows;
  }
  // Saved under the lock, so a sign-out's clear cannot come between the check and the save.
  save_team_workflows(save, current);
  // teams_lock_ is still held here, in the same order as in clear(); taking the two in opposite
  // orders could deadlock.
  std::unique_lock lock(workflows_lock_);
  team_workflows_cache_ = std::move(current);
  return {};
}

// Replaces the fallback list and leaves the team cache alone. With nullopt there is no fallback,
// so get_team_workflows reports a failed refresh as an error.
void TeamsApi::set_workflows(std::optional<std::vector<workflows::Workflow>> workflows) {
  std::unique_lock lock(workflows_lock_);
  team_workflows_cache_ = std::move(workflows);
}

base::Result<std::optional<std::vector<Team>>> TeamsApi::user_teams(
    std::optional<SaveWorkflows> save) {
  if (auto refreshed = maybe_refresh_user_teams_and_cache_results(std::move(save)); !refreshed) {
    return tl::unexpected(std::move(refreshed.error()));
  }
  std::shared_lock lock(teams_lock_);
  // Empty when the user has no team, or when a clear came after the refresh gave up its lock.
  // Either is a success without a value.
  if (!teams_cache_) {
    return std::optional<std::vector<Team>>();
  }
  // Copied under the lock, so the caller's list is unaffected by later changes to the cache.
  return std::optional<std::vector<Team>>(teams_cache_->teams);
}

base::Result<std::optional<Team>> TeamsApi::current_user_team(std::optional<SaveWorkflows> save) {
  if (auto refreshed = maybe_refresh_user_teams_and_cache_results(std::move(save)); !refreshed) {
    return tl::unexpected(std::move(refreshed.error()));
  }
  std::shared_lock lock(teams_lock_);
  if (!teams_cache_ || teams_cache_->current_team_index >= teams_cache_->teams.size()) {
    return std::optional<Team>();
  }
  return std::optional<Team>(teams_cache_->teams[teams_cache_->current_team_index]);
}

base::Result<std::vector<workflows::Workflow>> TeamsApi::get_team_workflows(
    std::optional<SaveWorkflows> save) {
  auto team = current_user_team(std::move(save));
  if (team) {
    // A successful refresh settles the answer: without a current team the list is empty, and the
    // workflow cache is not consulted.
    return *team ? std::move((*team)->workflows) : std::vector<workflows::Workflow>{};
  }
  std::shared_lock lock(workflows_lock_);
  // Reached only after a failed refresh. A cached list answers even when it is empty; the
  // refresh's error is returned only when no list was ever set or it was cleared.
  if (team_workflows_cache_) {
    return *team_workflows_cache_;
  }
  return tl::unexpected(std::move(team.error()));
}

base::Result<Team> TeamsApi::create_team(std::string name) {
  nlohmann::ordered_json variables = nlohmann::ordered_json::object();
  variables["name"] = std::move(name);
  auto data =
      api_->graphql_request(team_operation(kCreateTeamQuery, "CreateTeam", std::move(variables)));
  if (!data) {
    return tl::unexpected(std::move(data.error()));
  }
  const auto* entry = server::graphql_member(*data, "createTeam");
  if (entry == nullptr) {
    return base::make_error("missing team");
  }
  auto item = read_team_item(*entry);
  if (!item) {
    return tl::unexpected(std::move(item.error()));
  }
  // A missing required field is an error here, whereas a refresh would drop the team. The result
  // goes to the caller alone and neither cache takes it.
  return Team::try_from(std::move(*item));
}

// False means the service answered false, and no refresh follows. A true answer followed by a
// failing refresh returns the refresh's error although the mutation took effect, so an error does
// not prove that nothing changed.
base::Result<bool> TeamsApi::boolean_mutation(GraphqlOperation operation, std::string_view member,
                                              std::string_view missing) {
  auto data = api_->graphql_request(operation);
  if (!data) {
    return tl::unexpected(std::move(data.error()));
  }
  auto answer = server::graphql_bool(*data, member);
  if (!answer) {
    return tl::unexpected(std::move(answer.error()));
  }
  // The outer optional is empty when the member is missing or null; the inner value is the
  // service's boolean.
  if (!*answer) {
    return base::make_error(std::string(missing));
  }
  if (!**answer) {
    return false;
  }
  // Without a saver the refresh renews both caches but leaves the saved workflows untouched.
  if (auto refreshed = force_refresh_user_teams_and_cache_results(std::nullopt); !refreshed) {
    return tl::unexpected(std::move(refreshed.error()));
  }
  return true;
}

base::Result<bool> TeamsApi::leave_team(std::int64_t team_id) {
  nlohmann::ordered_json variables = nlohmann::ordered_json::object();
  variables["teamID"] = team_id;
  return boolean_mutation(team_operation(kLeaveTeamQuery, "LeaveTeam", std::move(variables)),
                          "leaveTeam", "missing leave team response");
}

base::Result<bool> TeamsApi::remove_user_from_team(std::int64_t user_id, std::int64_t team_id) {
  nlohmann::ordered_json variables = nlohmann::ordered_json::object();
  variables["userId"] = user_id;
  variables["teamId"] = team_id;
  return boolean_mutation(
      team_operation(kRemoveUserFromTeamQuery, "RemoveUserFromTeam", std::move(variables)),
      "removeUserFromTeam", "missing remove user from team response");
}

base::Result<bool> TeamsApi::delete_workflow(std::int64_t workflow_id) {
  nlohmann::ordered_json variables = nlohmann::ordered_json::object();
  variables["workflowId"] = workflow_id;
  return boolean_mutation(
      team_operation(kDeleteWorkflowQuery, "DeleteWorkflow", std::move(variables)),
      "deleteWorkflow", "failed to delete workflow");
}

base::Result<void> TeamsApi::create_team_workflow(workflows::Workflow workflow,
                                                  std::int64_t team_id) {
  nlohmann::ordered_json variables = nlohmann::ordered_json::object();
  variables["data"] = workflows::serialize_workflow(workflow);
  variables["teamId"] = team_id;
  GraphqlOperation operation =
      team_operation(kCreateTeamWorkflowQuery, "CreateTeamWorkflow", std::move(variables));
  operation.failure_prefix = "posting to server failed: ";
  // The body of a successful answer is not read, so even one that is not JSON counts as sent.
  operation.reads_data = false;
  // The caches change only after the post has succeeded, so a refused workflow does not appear in
  // them.
  if (auto sent = api_->graphql_request(operation); !sent) {
    return tl::unexpected(std::move(sent.error()));
  }
  {
    std::unique_lock lock(teams_lock_);
    if (teams_cache_) {
      auto team = std::find_if(teams_cache_->teams.begin(), teams_cache_->teams.end(),
                               [&](const Team& t) { return t.id == team_id; });
      // A team the cache does not hold is passed over, and a workflow equal to one already listed
      // is not added twice.
      if (team != teams_cache_->teams.end() &&
          std::find(team->workflows.begin(), team->workflows.end(), workflow) ==
              team->workflows.end()) {
        // Copied, not moved, because the workflow cache below may still need it.
        team->workflows.push_back(workflow);
      }
    }
  }
  std::unique_lock lock(workflows_lock_);
  // Without a list none is started, since one holding just this workflow would pass for the team's
  // full set.
  if (team_workflows_cache_ &&
      std::find(team_workflows_cache_->begin(), team_workflows_cache_->end(), workflow) ==
          team_workflows_cache_->end()) {
    team_workflows_cache_->push_back(std::move(workflow));
  }
  return {};
}

void TeamsApi::clear(const std::optional<SaveWorkflows>& save) {
  std::unique_lock teams_lock(teams_lock_);
  // Raised under the lock that a refresh holds while comparing it, so a refresh either finishes
  // first and is wiped below, or sees the new number and stores nothing.
  ++generation_;
  teams_cache_.reset();
  save_team_workflows(save, {});
  std::unique_lock lock(workflows_lock_);
  // Reset to no list, not to an empty one: a failed refresh then surfaces its error where an empty
  // list would pass for an answer.
  team_workflows_cache_.reset();
}

}  // namespace vorn::teams
