#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/workflows/workflow.h"
#include "base/error.h"

namespace vorn::teams {

struct TeamInviteCode {
  std::int64_t id = 0;
  std::string code;
  friend bool operator==(const TeamInviteCode&, const TeamInviteCode&) = default;
};

struct TeamMember {
  std::int64_t id = 0;
  std::string email;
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
  friend bool operator==(const Team&, const Team&) = default;
};

// A team entry of the service's answer. Members, invite code and workflows that cannot be read
// are left out; only a team without its id, name, creator, members or workflows fails.
base::Result<Team> team_from_entry(const nlohmann::json& entry);

}  // namespace vorn::teams
