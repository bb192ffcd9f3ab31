/*
 * Turns one team object of a GraphQL answer into a Team in two stages. read_team_item decodes the
 * JSON into optionals and fails on the first member it cannot decode. Team::try_from then takes
 * that item by value, insists on the fields a team cannot do without, and drops the invite code,
 * members and workflows that do not convert. A wrong JSON type therefore fails the item, while a
 * missing value costs at most the team it belongs to.
 */
#include "app/settings/teams/team.h"

#include <fmt/format.h>

#include "app/services/server/graphql_member.h"
#include "app/settings/workflows/shown_workflow_text.h"
#include "app/settings/workflows/workflow_format.h"

namespace vorn::teams {
namespace {

using server::graphql_array;
using server::graphql_i64;
using server::graphql_object;
using server::graphql_string;

// Each element of the array member `key`: null, or an object that `read` decodes.
template <typename T, typename Read>
base::Result<std::optional<std::vector<std::optional<T>>>> read_team_item_list(
    const nlohmann::json& item, std::string_view key, Read read) {
  auto array = graphql_array(item, key);
  if (!array) return tl::unexpected(std::move(array.error()));
  // No list stays an empty optional, distinct from an empty list: Team::try_from rejects the first
  // and accepts the second.
  if (*array == nullptr) return std::optional<std::vector<std::optional<T>>>();
  std::vector<std::optional<T>> elements;
  elements.reserve((*array)->size());
  for (const auto& element : **array) {
    // A null keeps its place as an empty optional, so [null, {...}] gives two elements;
    // Team::try_from skips the empty one later.
    if (element.is_null()) {
      elements.emplace_back();
      continue;
    }
    // The number 5 under `members` fails here with "invalid type: number, expected an object in
    // `members`".
    if (!element.is_object()) {
      return base::make_error(
          fmt::format("invalid type: {}, expected an object in `{}`", element.type_name(), key));
    }
    auto decoded = read(element);
    // One element that does not decode discards those read so far and fails the whole item.
    if (!decoded) return tl::unexpected(std::move(decoded.error()));
    elements.emplace_back(std::move(*decoded));
  }
  return std::optional<std::vector<std::optional<T>>>(std::move(elements));
}

base::Result<GetTeamsForUserUserTeamsMembers> read_team_member_item(const nlohmann::json& element) {
  auto id = graphql_i64(element, "id");
  if (!id) return tl::unexpected(std::move(id.error()));
  auto email = graphql_string(element, "email");
  if (!email) return tl::unexpected(std::move(email.error()));
  return GetTeamsForUserUserTeamsMembers{std::move(*id), std::move(*email)};
}

base::Result<GetTeamsForUserUserTeamsWorkflows> read_team_workflow_item(
    const nlohmann::json& element) {
  // The text is not parsed here, so a broken workflow cannot fail the decoding; Team::try_from
  // parses it.
  auto data = graphql_string(element, "data");
  if (!data) return tl::unexpected(std::move(data.error()));
  return GetTeamsForUserUserTeamsWorkflows{std::move(*data)};
}

}  // namespace

base::Result<GetTeamsForUserUserTeams> read_team_item(const nlohmann::json& item) {
  // create_team hands over the value it finds without looking at its kind, so the check belongs
  // before the first member lookup.
  if (!item.is_object()) {
    return base::make_error(
        fmt::format("invalid type: {}, expected a team object", item.type_name()));
  }
  GetTeamsForUserUserTeams decoded;
  auto id = graphql_i64(item, "id");
  if (!id) return tl::unexpected(std::move(id.error()));
  decoded.id = *id;
  auto name = graphql_string(item, "name");
  if (!name) return tl::unexpected(std::move(name.error()));
  decoded.name = std::move(*name);
  auto creator = graphql_i64(item, "creatorId");
  if (!creator) return tl::unexpected(std::move(creator.error()));
  decoded.creator_id = *creator;
  auto code = graphql_object(item, "inviteCode");
  if (!code) return tl::unexpected(std::move(code.error()));
  // Without an invite code the optional stays empty, which is no error. One that is there but
  // lacks a value is kept for now and dropped by Team::try_from.
  if (*code != nullptr) {
    auto code_id = graphql_i64(**code, "id");
    if (!code_id) return tl::unexpected(std::move(code_id.error()));
    auto code_text = graphql_string(**code, "code");
    if (!code_text) return tl::unexpected(std::move(code_text.error()));
    decoded.invite_code = GetTeamsForUserUserTeamsInviteCode{*code_id, std::move(*code_text)};
  }
  auto members =
      read_team_item_list<GetTeamsForUserUserTeamsMembers>(item, "members", read_team_member_item);
  if (!members) return tl::unexpected(std::move(members.error()));
  decoded.members = std::move(*members);
  auto workflows = read_team_item_list<GetTeamsForUserUserTeamsWorkflows>(item, "workflows",
                                                                          read_team_workflow_item);
  if (!workflows) return tl::unexpected(std::move(workflows.error()));
  decoded.workflows = std::move(*workflows);
  return decoded;
}

base::Result<TeamInviteCode> TeamInviteCode::try_from(GetTeamsForUserUserTeamsInviteCode item) {
  if (!item.id || !item.code) return base::make_error("Missing fields in the team member value");
  return TeamInviteCode{*item.id, std::move(*item.code)};
}

base::Result<TeamMember> TeamMember::try_from(GetTeamsForUserUserTeamsMembers item) {
  if (!item.id || !item.email) return base::make_error("Missing fields in the team member value");
  return TeamMember{*item.id, std::move(*item.email)};
}

base::Result<Team> Team::try_from(GetTeamsForUserUserTeams item) {
  // The invite code is not in this test because a team may lack one. Empty lists pass: `members`
  // as [] converts, `members` missing does not.
  if (!item.id || !item.name || !item.creator_id || !item.members || !item.workflows) {
    return base::make_error("Missing fields in the team value");
  }
  Team team{.id = *item.id,
            .name = std::move(*item.name),
            .creator_id = *item.creator_id,
            .invite_code = std::nullopt,
            .members = {},
            .workflows = {}};
  if (item.invite_code) {
    if (auto code = TeamInviteCode::try_from(std::move(*item.invite_code))) {
      team.invite_code = std::move(*code);
    }
  }
  for (auto& member : *item.members) {
    if (!member) continue;
    // A member without an id or email is left out and its error discarded, so the others still
    // arrive.
    if (auto converted = TeamMember::try_from(std::move(*member))) {
      team.members.push_back(std::move(*converted));
    }
  }
  for (auto& workflow : *item.workflows) {
    if (!workflow || !workflow->data) continue;
    // Text that does not parse costs only its own workflow: "not json" beside a valid one leaves
    // the valid one.
    if (auto read = workflows::read_workflow_json(*workflow->data)) {
      // Runs before the workflow is stored, so the copies later cached or saved from this team
      // have been through it too.
      workflows::drop_control_characters(*read);
      team.workflows.push_back(std::move(*read));
    }
  }
  return team;
}

}  // namespace vorn::teams
