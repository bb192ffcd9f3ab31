#include "app/settings/teams/team.h"

#include "app/services/server/graphql_member.h"
#include "app/settings/workflows/workflow_format.h"

namespace vorn::teams {
namespace {

using server::graphql_i64;
using server::graphql_member;
using server::graphql_string;

// Nullopt for a value that is null or of another type; those are left out like missing ones.
template <typename T>
std::optional<T> lenient(base::Result<std::optional<T>> read) {
  return read ? std::move(*read) : std::nullopt;
}

std::optional<TeamInviteCode> invite_code_of(const nlohmann::json& entry) {
  const auto* code = graphql_member(entry, "inviteCode");
  if (code == nullptr || !code->is_object()) {
    return std::nullopt;
  }
  auto id = lenient(graphql_i64(*code, "id"));
  auto text = lenient(graphql_string(*code, "code"));
  if (!id || !text) {
    return std::nullopt;
  }
  return TeamInviteCode{*id, std::move(*text)};
}

}  // namespace

base::Result<Team> team_from_entry(const nlohmann::json& entry) {
  auto id = lenient(graphql_i64(entry, "id"));
  auto name = lenient(graphql_string(entry, "name"));
  auto creator = lenient(graphql_i64(entry, "creatorId"));
  const auto* members = graphql_member(entry, "members");
  const auto* workflows = graphql_member(entry, "workflows");
  if (!id || !name || !creator || members == nullptr || !members->is_array() ||
      workflows == nullptr || !workflows->is_array()) {
    return base::make_error("Missing fields in the team value");
  }
  Team team{.id = *id,
            .name = std::move(*name),
            .creator_id = *creator,
            .invite_code = invite_code_of(entry),
            .members = {},
            .workflows = {}};
  for (const auto& member : *members) {
    auto member_id = lenient(graphql_i64(member, "id"));
    auto email = lenient(graphql_string(member, "email"));
    if (member_id && email) {
      team.members.push_back({*member_id, std::move(*email)});
    }
  }
  for (const auto& workflow : *workflows) {
    if (auto data = lenient(graphql_string(workflow, "data"))) {
      if (auto read = workflows::read_workflow_json(*data)) {
        team.workflows.push_back(std::move(*read));
      }
    }
  }
  return team;
}

}  // namespace vorn::teams
