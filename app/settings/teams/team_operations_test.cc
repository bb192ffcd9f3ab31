/*
 * Runs TeamsApi against a test service, with a clock the tests move by hand. The fixture puts one
 * team on the service, and counting GetTeamsForUser requests tells a cached answer from a fetched
 * one. Scripted answers replace the service's own where a test needs a malformed, delayed or
 * refused one, and setting the user to nullopt makes requests fail. The tests cover reuse and
 * fallback of the caches, sign-out during a refresh, the saver, the mutations and the query texts
 * sent.
 */
#include "app/settings/teams/team_operations.h"

#include <gtest/gtest.h>

#include <thread>

#include "app/services/server/test_signed_in_service.h"

namespace vorn::teams {
namespace {

using namespace std::chrono_literals;
using test_service::Answer;

// The command is the same each time, so two of these workflows are equal exactly when their names
// are.
workflows::Workflow team_workflow(std::string name) {
  workflows::Workflow workflow;
  workflow.name = std::move(name);
  workflow.command = "echo hi";
  return workflow;
}

class TeamOperationsTest : public ::testing::Test {
 protected:
  TeamOperationsTest() {
    test_service::TeamRecord team;
    team.name = "Core";
    // The signed-in account is 1, so it is a member but not the creator, which the removal test
    // depends on.
    team.creator_id = 2;
    team.member_ids = {1, 2};
    // The second text does not parse, so a fetch has to yield the "deploy" workflow alone instead
    // of failing.
    team.workflows = {{0, R"({"name":"deploy","command":"make deploy"})"}, {0, "not json"}};
    team_id_ = fixture_.service.add_team(team);
  }

  // Counts the requests that reached the service; a read answered from the cache does not raise
  // it.
  size_t team_requests() const {
    return fixture_.service.operation_requests("GetTeamsForUser").size();
  }

  server::testing::SignedInService fixture_;
  std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::time_point() + 1h;
  // Reads now_ at each call, so moving now_ is enough to age the cache. Members are built in
  // declaration order, so fixture_ has to stay above this one.
  TeamsApi teams_{fixture_.api, [this] { return now_; }};
  std::int64_t team_id_ = 0;
};

TEST_F(TeamOperationsTest, TheTeamListIsReusedForTenSeconds) {
  auto teams = teams_.user_teams(std::nullopt);
  ASSERT_TRUE(teams) << teams.error().to_string();
  ASSERT_TRUE(*teams);
  ASSERT_EQ((*teams)->size(), 1u);
  EXPECT_EQ((*teams)->at(0).name, "Core");
  EXPECT_EQ((*teams)->at(0).creator_id, 2);
  // Compares the whole list, which also shows that the unreadable workflow was left out.
  EXPECT_EQ((*teams)->at(0).workflows, (std::vector{[] {
              auto w = team_workflow("deploy");
              w.command = "make deploy";
              return w;
            }()}));
  // At 9.9 seconds the list is still reused; the 100 ms added below make it exactly ten, and it is
  // fetched again.
  now_ += 9900ms;
  ASSERT_TRUE(teams_.user_teams(std::nullopt));
  EXPECT_EQ(team_requests(), 1u);
  now_ += 100ms;
  ASSERT_TRUE(teams_.user_teams(std::nullopt));
  EXPECT_EQ(team_requests(), 2u);

  // Fresh teams answer while signed out; stale ones fall back to the workflow cache.
  fixture_.api->set_user(std::nullopt);
  // The clock has not moved since the second fetch, so this needs no request.
  EXPECT_TRUE(teams_.user_teams(std::nullopt));
  // Now the list is stale, so a refresh is tried and fails for want of a user.
  now_ += 10s;
  EXPECT_EQ(teams_.user_teams(std::nullopt).error().to_string(),
            "Cannot make graphql request when logged out");
  // The same failed refresh, but here the workflows of the last good fetch answer instead of the
  // error.
  auto workflows = teams_.get_team_workflows(std::nullopt);
  ASSERT_TRUE(workflows);
  EXPECT_EQ(workflows->at(0).name, "deploy");
  teams_.clear(std::nullopt);
  // The clear removed the fallback as well, so the error comes through.
  EXPECT_FALSE(teams_.get_team_workflows(std::nullopt));
}

// A sign-out clears the caches while the previous account's team list may still be on its way:
// that answer must not be cached for the next account.
TEST_F(TeamOperationsTest, ARefreshAnsweredAfterAClearCachesNothing) {
  // The delay of 500 ms leaves time to clear between the arrival of the request and its answer.
  fixture_.service.script_operation(
      "GetTeamsForUser",
      Answer{.body = R"({"data":{"user":{"teams":[{"id":7,"name":"Previous","creatorId":1,
                 "members":[],"workflows":[{"data":"{\"name\":\"old\",\"command\":\"ls\"}"}]}]}}})",
             .delay = 500ms});
  std::vector<std::vector<workflows::Workflow>> saved;
  SaveWorkflows save = [&](std::vector<workflows::Workflow> w) {
    saved.push_back(std::move(w));
    return true;
  };
  // The refresh is expected to succeed although its answer is thrown away: a sign-out in between
  // is not an error.
  std::thread refresh([&] { EXPECT_TRUE(teams_.force_refresh_user_teams_and_cache_results(save)); });
  while (team_requests() == 0) std::this_thread::sleep_for(1ms);
  // The request has reached the service, so the refresh has already noted its generation, and this
  // clear raises it before the answer is handled.
  teams_.clear(save);
  // Both threads can call the saver, so `saved` is read only after the join.
  refresh.join();
  // Only the clear's empty list reached the database, never the previous account's workflows.
  ASSERT_EQ(saved.size(), 1u) << "the previous account's workflows went to the database";
  EXPECT_TRUE(saved.front().empty());
  // Signed out, nothing cached is left to fall back on.
  fixture_.api->set_user(std::nullopt);
  EXPECT_FALSE(teams_.get_team_workflows(std::nullopt));
  // The clock stands still, yet the next account's list is asked for again.
  fixture_.api->set_user(server::testing::SignedInService::user_expiring_in(1h));
  fixture_.service.script_operation(
      "GetTeamsForUser", Answer{.body = R"({"data":{"user":{"teams":[]}}})"});
  auto teams = teams_.user_teams(std::nullopt);
  ASSERT_TRUE(teams) << teams.error().to_string();
  // A success without a value: neither "Previous" nor any other team is left.
  EXPECT_FALSE(*teams);
}

TEST_F(TeamOperationsTest, AnswersWithoutTeams) {
  struct NoTeamsCase {
    const char* data;
    const char* error;  // nullptr: success with no team
  };
  // The second case holds a null entry, which is skipped, and a team without members, which
  // decodes but does not convert. No team remains, and that is a success like the empty list.
  const NoTeamsCase cases[] = {
      {R"({"user":{"teams":[]}})", nullptr},
      {R"({"user":{"teams":[null,{"id":1,"name":"no members","creatorId":1,"workflows":[]}]}})",
       nullptr},
      {R"({"user":{"teams":null}})", "missing teams"},
      // One item that does not decode fails the whole answer, the good ones with it.
      {R"({"user":{"teams":[{"id":1,"name":"A","creatorId":1,"members":[],"workflows":[]},
                            {"id":2,"id":3,"name":"B","creatorId":1,"members":[],
                             "workflows":[]}]}})",
       "duplicate field `id`"},
      {R"({"user":{"teams":[{"id":1,"name":"A","creatorId":1,"members":[],"workflows":[]},
                            {"id":"2","name":"B","creatorId":1,"members":[],"workflows":[]}]}})",
       "invalid type: string, expected an integer in `id`"},
      {R"({"user":null})", "missing user"},
  };
  for (const auto& c : cases) {
    // Set again for each case because a successful refresh replaces it. Afterwards an empty list
    // shows that the answer was taken, and "seeded" that a failed one left the cache alone.
    teams_.set_workflows(std::vector{team_workflow("seeded")});
    // Doubled braces are fmt's escape for single ones, so the body becomes {"data":...} around the
    // case's text.
    fixture_.service.script_operation("GetTeamsForUser",
                                      Answer{.body = fmt::format(R"({{"data":{}}})", c.data)});
    // The service keeps counting across the cases, so only the difference is compared.
    const size_t before = team_requests();
    auto teams = teams_.user_teams(std::nullopt);
    auto workflows = teams_.get_team_workflows(std::nullopt);
    if (c.error == nullptr) {
      ASSERT_TRUE(teams) << c.data;
      EXPECT_FALSE(*teams);
      ASSERT_TRUE(workflows);
      EXPECT_TRUE(workflows->empty()) << c.data;
      // Without a team nothing is cached, so each read asks again.
      EXPECT_EQ(team_requests(), before + 2) << c.data;
    } else {
      EXPECT_EQ(teams.error().to_string(), c.error);
      ASSERT_TRUE(workflows);
      EXPECT_EQ(workflows->at(0).name, "seeded") << c.data;
    }
  }
}

TEST_F(TeamOperationsTest, ARefreshGivenASaverHandsItTheCurrentTeamsWorkflows) {
  std::vector<std::vector<workflows::Workflow>> saved;
  // Records each call, so the test can check how often the saver ran as well as what it was given.
  SaveWorkflows save = [&](std::vector<workflows::Workflow> w) {
    saved.push_back(std::move(w));
    return true;
  };
  ASSERT_TRUE(teams_.force_refresh_user_teams_and_cache_results(save));
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].at(0).name, "deploy");
  // A refresh after a mutation persists nothing.
  auto left = teams_.leave_team(team_id_);
  ASSERT_TRUE(left) << left.error().to_string();
  EXPECT_TRUE(*left);
  EXPECT_EQ(saved.size(), 1u);
  // One request is the refresh above, the other the one leave_team forces after a true answer.
  EXPECT_EQ(team_requests(), 2u);
  // The user has left the only team, so the last refresh cached nothing. This read asks again and
  // succeeds without a team.
  EXPECT_FALSE(*teams_.user_teams(save));
}

TEST_F(TeamOperationsTest, BooleanMutations) {
  struct BooleanMutationCase {
    const char* operation;
    const char* data;
    // Empty where the call must fail, with the expected text in `error`; otherwise the boolean to
    // be returned.
    std::optional<bool> result;
    const char* error;
  };
  const BooleanMutationCase cases[] = {
      {"LeaveTeam", R"({"leaveTeam":false})", false, ""},
      {"LeaveTeam", R"({"leaveTeam":null})", std::nullopt, "missing leave team response"},
      {"RemoveUserFromTeam", R"({})", std::nullopt, "missing remove user from team response"},
      {"DeleteWorkflow", R"({"deleteWorkflow":null})", std::nullopt, "failed to delete workflow"},
  };
  for (const auto& c : cases) {
    fixture_.service.script_operation(c.operation,
                                      Answer{.body = fmt::format(R"({{"data":{}}})", c.data)});
    const std::string op = c.operation;
    // The answers are scripted, so the ids passed here do not affect the outcome.
    auto result = op == "LeaveTeam"            ? teams_.leave_team(team_id_)
                  : op == "RemoveUserFromTeam" ? teams_.remove_user_from_team(2, team_id_)
                                               : teams_.delete_workflow(1);
    if (c.result) {
      ASSERT_TRUE(result) << c.data;
      EXPECT_EQ(*result, *c.result);
    } else {
      ASSERT_FALSE(result) << c.data;
      EXPECT_EQ(result.error().to_string(), c.error);
    }
  }
  // No case answered true, so none of them forced a refresh.
  EXPECT_EQ(team_requests(), 0u);

  // True, then a refresh that fails: the refresh's error, though the team was left.
  fixture_.service.script_operation("LeaveTeam", Answer{.body = R"({"data":{"leaveTeam":true}})"});
  fixture_.service.script_operation("GetTeamsForUser",
                                    Answer{.status = 500, .body = R"({"error":"down"})"});
  // The message names GetTeamsForUser, which shows that it is the refresh's error and not the
  // mutation's.
  EXPECT_EQ(teams_.leave_team(team_id_).error().to_string(),
            R"(posting to server failed for GetTeamsForUser, error: "down")");
}

TEST_F(TeamOperationsTest, TheServiceDecidesWhoMayRemoveAMember) {
  // Account 1 is a member but not the creator.
  auto removed = teams_.remove_user_from_team(2, team_id_);
  // TeamsApi sends the request without comparing the user to the creator; the refusal is the
  // service's answer.
  ASSERT_FALSE(removed);
  EXPECT_EQ(removed.error().to_string(),
            "posting to server failed for RemoveUserFromTeam, error: \"only the team's creator may "
            "remove members\"");
  const auto request = fixture_.service.operation_requests("RemoveUserFromTeam").at(0);
  const auto body = nlohmann::ordered_json::parse(request.body);
  // ordered_json keeps the order of insertion, so this checks the order of the variables as well
  // as their names and values.
  EXPECT_EQ(body["variables"].dump(), fmt::format(R"({{"userId":2,"teamId":{}}})", team_id_));
  // A change to the query text has to be matched by this length.
  EXPECT_EQ(body["query"].get<std::string>().size(), 119u);
  EXPECT_EQ(fixture_.service.team(team_id_)->member_ids, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(TeamOperationsTest, CreatedWorkflowsJoinBothCachesOnce) {
  // Fills both caches. The clock then stands still until the sign-out, so the workflows created
  // next can only come from being added in place.
  ASSERT_TRUE(teams_.user_teams(std::nullopt));
  ASSERT_TRUE(teams_.create_team_workflow(team_workflow("new"), team_id_));
  // Equal to the workflow just added, so it is posted again but joins neither cache a second time.
  ASSERT_TRUE(teams_.create_team_workflow(team_workflow("new"), team_id_));
  // A team the cache has not seen yet: only the workflow cache takes it.
  test_service::TeamRecord other;
  other.name = "Other";
  other.creator_id = 1;
  other.member_ids = {1};
  const std::int64_t other_id = fixture_.service.add_team(other);
  ASSERT_TRUE(teams_.create_team_workflow(team_workflow("elsewhere"), other_id));
  auto team = teams_.current_user_team(std::nullopt);
  ASSERT_TRUE(team && *team);
  // "deploy" from the fetch and "new" once; "elsewhere" belongs to a team this cached list does
  // not hold.
  ASSERT_EQ((*team)->workflows.size(), 2u);
  EXPECT_EQ((*team)->workflows[1].name, "new");
  fixture_.api->set_user(std::nullopt);
  // Makes the list stale, so with no user the refresh fails and the workflow cache has to answer.
  now_ += 1min;
  auto workflows = teams_.get_team_workflows(std::nullopt);
  ASSERT_TRUE(workflows);
  // In order: "deploy" from the fetch, then "new" and "elsewhere" as they were created.
  ASSERT_EQ(workflows->size(), 3u);
  EXPECT_EQ(workflows->at(2).name, "elsewhere");
  const auto request = fixture_.service.operation_requests("CreateTeamWorkflow").at(0);
  // `data` is a string that itself holds JSON, which is why the quotes of the workflow's text are
  // escaped.
  EXPECT_EQ(nlohmann::ordered_json::parse(request.body)["variables"].dump(),
            fmt::format(R"({{"data":"{{\"name\":\"new\",\"command\":\"echo hi\"}}","teamId":{}}})",
                        team_id_));
  // A 200 answer is not read, whatever it holds.
  fixture_.service.script_operation("CreateTeamWorkflow", Answer{.body = "not json"});
  // Signs in again, as the requests below would otherwise fail before reaching the scripted
  // answers.
  fixture_.api->set_user(server::testing::SignedInService::user_expiring_in(1h));
  EXPECT_TRUE(teams_.create_team_workflow(team_workflow("third"), team_id_));
  fixture_.service.script_operation("CreateTeamWorkflow",
                                    Answer{.status = 403, .body = R"({"error":"no \"way\""})"});
  // This operation sets its own failure prefix: the message lacks the operation name, and the
  // service's text appears with plain quotes instead of as a JSON string.
  EXPECT_EQ(teams_.create_team_workflow(team_workflow("fourth"), team_id_).error().to_string(),
            R"(posting to server failed: no "way")");
}

TEST_F(TeamOperationsTest, QueryTextsAreSentWhole) {
  ASSERT_TRUE(teams_.user_teams(std::nullopt));
  ASSERT_TRUE(teams_.create_team("New team"));
  // The results of these calls are ignored; they only have to leave a recorded request for the
  // loop below.
  teams_.leave_team(team_id_);
  teams_.delete_workflow(1);
  teams_.create_team_workflow(team_workflow("w"), team_id_);
  struct QueryLengthCase {
    const char* operation;
    size_t length;
  };
  // Lengths in characters, newlines included, so a cut or edited query is noticed. The one for
  // RemoveUserFromTeam is checked in the removal test.
  const QueryLengthCase cases[] = {{"GetTeamsForUser", 232},
                                   {"CreateTeam", 247},
                                   {"LeaveTeam", 69},
                                   {"DeleteWorkflow", 90},
                                   {"CreateTeamWorkflow", 112}};
  for (const auto& c : cases) {
    const auto requests = fixture_.service.operation_requests(c.operation);
    // Stops before requests[0] is read when an operation was not sent at all.
    ASSERT_FALSE(requests.empty()) << c.operation;
    EXPECT_EQ(nlohmann::json::parse(requests[0].body)["query"].get<std::string>().size(), c.length)
        << c.operation;
  }
  EXPECT_EQ(nlohmann::json::parse(
                fixture_.service.operation_requests("GetTeamsForUser")[0].body)["variables"],
            nullptr);
}

}  // namespace
}  // namespace vorn::teams
