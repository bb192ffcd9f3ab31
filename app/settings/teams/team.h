#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/workflows/workflow.h"
#include "base/error.h"

namespace vorn::teams {

// A team item of the service's answer as decoded: any member may be missing or null.
struct GetTeamsForUserUserTeamsInviteCode {
  std::optional<std::int64_t> id;
  std::optional<std::string> code;
};
struct GetTeamsForUserUserTeamsMembers {
  std::optional<std::int64_t> id;
  std::optional<std::string> email;
};
struct GetTeamsForUserUserTeamsWorkflows {
  // A workflow as JSON text.
  std::optional<std::string> data;
};
struct GetTeamsForUserUserTeams {
  std::optional<std::int64_t> id;
  std::optional<std::string> name;
  std::optional<std::int64_t> creator_id;
  std::optional<GetTeamsForUserUserTeamsInviteCode> invite_code;
  std::optional<std::vector<std::optional<GetTeamsForUserUserTeamsMembers>>> members;
  std::optional<std::vector<std::optional<GetTeamsForUserUserTeamsWorkflows>>> workflows;
};
// The created team comes back with the same members.
using CreateTeamCreateTeam = GetTeamsForUserUserTeams;

// Decodes one team item of an answer. Unknown members are skipped; a member of another JSON type
// than its own fails, and with it the whole answer.
base::Result<GetTeamsForUserUserTeams> read_team_item(const nlohmann::json& item);

struct TeamInviteCode {
  std::int64_t id = 0;
  std::string code;

  // Fails unless both values are there.
  static base::Result<TeamInviteCode> try_from(GetTeamsForUserUserTeamsInviteCode item);
  friend bool operator==(const TeamInviteCode&, const TeamInviteCode&) = default;
};

struct TeamMember {
  // The member's user id.
  std::int64_t id = 0;
  std::string email;

  // Fails unless both values are there.
  static base::Result<TeamMember> try_from(GetTeamsForUserUserTeamsMembers item);
  friend bool operator==(const TeamMember&, const TeamMember&) = default;
};

// A team of the signed-in user.
struct Team {
  std::int64_t id = 0;
  std::string name;
  // The member who created the team.
  std::int64_t creator_id = 0;
  std::optional<TeamInviteCode> invite_code;
  std::vector<TeamMember> members;
  std::vector<workflows::Workflow> workflows;

  // Fails without the id, name, creator, members or workflows. An incomplete invite code is no
  // invite code; members and workflows that cannot be read are left out.
  static base::Result<Team> try_from(GetTeamsForUserUserTeams item);
  friend bool operator==(const Team&, const Team&) = default;
};

}  // namespace vorn::teams
