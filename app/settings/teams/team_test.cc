/*
 * These tests decode JSON text into an item and convert it to a Team, then build an invite link
 * from a Team. The helper team_of chains the two steps, so a table case sees the first error from
 * either one. The record tests cover what is dropped quietly and what fails the whole team. The
 * link test depends on process-wide channel state, which it must set before asking for a link.
 */
#include "app/settings/teams/team.h"

#include <gtest/gtest.h>

#include "app/config/channel_state.h"
#include "app/settings/teams/team_invite_link.h"

namespace vorn::teams {
namespace {

// The team an item converts to, or the error of its decoding or conversion.
base::Result<Team> team_of(const char* json) {
  // The outer text has to be well-formed JSON, because parse throws on a syntax error instead of
  // returning a Result.
  auto item = read_team_item(nlohmann::json::parse(json));
  // A decoding error ends the chain here, so conversion sees only items whose values have the
  // right types.
  if (!item) return tl::unexpected(std::move(item.error()));
  return Team::try_from(std::move(*item));
}

// Fields other than these two stay as the default constructor leaves them, which is also what the
// expected teams are compared with.
workflows::Workflow workflow_named(std::string name, std::string command) {
  workflows::Workflow workflow;
  workflow.name = std::move(name);
  workflow.command = std::move(command);
  return workflow;
}

TEST(TeamRecordTest, ItemsThatConvert) {
  struct TeamItemCase {
    const char* name;
    const char* json;
    Team expected;
  };
  const TeamItemCase cases[] = {
      {"complete, with an unlisted key",
       R"({"id":3,"name":"Core","creatorId":7,"inviteCode":{"id":9,"code":"abc"},
           "members":[{"id":7,"email":"ada@example.com"}],
           "workflows":[{"data":"{\"name\":\"deploy\",\"command\":\"make deploy\"}"}],
           "color":"blue"})",
       {3,
        "Core",
        7,
        TeamInviteCode{9, "abc"},
        {{7, "ada@example.com"}},
        {workflow_named("deploy", "make deploy")}}},
      {"empty lists are not missing ones; no invite code",
       R"({"id":1,"name":"","creatorId":1,"members":[],"workflows":[]})",
       {1, "", 1, std::nullopt, {}, {}}},
      {"an invite code without its code is none",
       R"({"id":1,"name":"A","creatorId":1,"inviteCode":{"id":5,"code":null},"members":[],
           "workflows":[]})",
       {1, "A", 1, std::nullopt, {}, {}}},
      {"null members and members without an email are left out",
       R"({"id":1,"name":"A","creatorId":1,"workflows":[],
           "members":[null,{"id":2},{"id":7,"email":"x@example.com"}]})",
       {1, "A", 1, std::nullopt, {{7, "x@example.com"}}, {}}},
      {"workflows that are null, without data or not a workflow are left out in order",
       R"({"id":1,"name":"A","creatorId":1,"members":[],
           "workflows":[{"data":"{\"name\":\"b\",\"command\":\"B\"}"},null,{"data":null},{},
                        {"data":"{}"},{"data":"not json"},
                        {"data":"{\"name\":\"a\",\"command\":\"A\"}"}]})",
       {1, "A", 1, std::nullopt, {}, {workflow_named("b", "B"), workflow_named("a", "A")}}},
      {"a team mate's workflow keeps no control characters but line breaks and tabs",
       R"({"id":1,"name":"A","creatorId":1,"members":[],
           "workflows":[{"data":"{\"name\":\"n\\u001b]0;x\\u0007\",\"command\":\"ls\\r\\n\\tl\"}"}]})",
       {1, "A", 1, std::nullopt, {}, {workflow_named("n]0;x", "ls\n\tl")}}},
  };
  for (const TeamItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto team = team_of(c.json);
    // The assertion has to come before the dereference below; a failure prints the error and ends
    // the test, so later cases do not run.
    ASSERT_TRUE(team) << team.error().to_string();
    EXPECT_EQ(*team, c.expected);
  }
}

TEST(TeamRecordTest, ItemsThatFail) {
  struct FailingItemCase {
    const char* name;
    const char* json;
    const char* error;
  };
  // The first four cases decode but lack a required value, and they share one message that does
  // not name the field. The others fail on a type and name the nearest key: the bad element 3 is
  // reported in `members`, a numeric email in `email`. One wrongly typed member thus fails the
  // whole team, whereas a null one is only left out.
  const FailingItemCase cases[] = {
      {"members null", R"({"id":1,"name":"A","creatorId":1,"members":null,"workflows":[]})",
       "Missing fields in the team value"},
      {"no workflows", R"({"id":1,"name":"A","creatorId":1,"members":[]})",
       "Missing fields in the team value"},
      {"no id", R"({"name":"A","creatorId":1,"members":[],"workflows":[]})",
       "Missing fields in the team value"},
      {"name null", R"({"id":1,"name":null,"creatorId":1,"members":[],"workflows":[]})",
       "Missing fields in the team value"},
      // A value of another type fails the decoding, not only the conversion.
      {"id as text", R"({"id":"1","name":"A","creatorId":1,"members":[],"workflows":[]})",
       "invalid type: string, expected an integer in `id`"},
      {"a member that is not an object",
       R"({"id":1,"name":"A","creatorId":1,"members":[3],"workflows":[]})",
       "invalid type: number, expected an object in `members`"},
      {"an email that is a number",
       R"({"id":1,"name":"A","creatorId":1,"members":[{"id":1,"email":5}],"workflows":[]})",
       "invalid type: number, expected a string in `email`"},
      {"an invite code that is text",
       R"({"id":1,"name":"A","creatorId":1,"inviteCode":"abc","members":[],"workflows":[]})",
       "invalid type: string, expected an object in `inviteCode`"},
  };
  for (const FailingItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto team = team_of(c.json);
    ASSERT_FALSE(team);
    EXPECT_EQ(team.error().to_string(), c.error);
  }
}

// Converted on its own, an invite code without its code is an error; inside a team the same gap
// gives a team with no invite code. The two failing calls each lack a different half, first the
// code and then the id.
TEST(TeamRecordTest, InviteCodeAndMemberNeedBothValues) {
  EXPECT_EQ(TeamInviteCode::try_from({5, std::nullopt}).error().to_string(),
            "Missing fields in the team member value");
  EXPECT_EQ(TeamMember::try_from({std::nullopt, "a@example.com"}).error().to_string(),
            "Missing fields in the team member value");
  EXPECT_EQ(*TeamMember::try_from({7, "a@example.com"}), (TeamMember{7, "a@example.com"}));
}

TEST(TeamInviteLinkTest, OnlyPlainCodesBecomeLinksUnderTheConfiguredService) {
  // team_invite_link takes only the team and gets the service's address from this state, so the
  // record must be set before the loop.
  channel::ChannelState::Record record;
  record.server_root_url = "https://service.example.org/root";
  channel::ChannelState::set(record);
  struct InviteLinkCase {
    std::optional<TeamInviteCode> code;
    std::optional<std::string> link;
  };
  // An accepted code is appended after "/team/", and the root URL keeps its own path. Codes with
  // characters such as "?", ".", "@" or a space give no link at all rather than an escaped one,
  // and an empty code counts as none.
  const InviteLinkCase cases[] = {
      {TeamInviteCode{1, "abc-1_Z"}, "https://service.example.org/root/team/abc-1_Z"},
      {std::nullopt, std::nullopt},
      {TeamInviteCode{1, ""}, std::nullopt},
      {TeamInviteCode{1, "x?join=1"}, std::nullopt},
      {TeamInviteCode{1, "..@evil.example"}, std::nullopt},
      {TeamInviteCode{1, "a b"}, std::nullopt},
  };
  for (const InviteLinkCase& c : cases) {
    // The team is otherwise default, so the result depends on the invite code and the channel
    // state alone.
    Team team;
    team.invite_code = c.code;
    EXPECT_EQ(team_invite_link(team), c.link) << (c.code ? c.code->code : "none");
  }

  // A build without a service has nowhere to send anyone.
  channel::ChannelState::set(channel::ChannelState::Record{});
  // The code "abc" is plain enough for a link, so the missing link comes from the emptied record.
  Team team;
  team.invite_code = TeamInviteCode{1, "abc"};
  EXPECT_EQ(team_invite_link(team), std::nullopt);
}

}  // namespace
}  // namespace vorn::teams
