#pragma once

#include <optional>
#include <string>

#include "app/settings/teams/team.h"

namespace vorn::teams {

// The page that lets someone join the team: the configured service root, "/team/" and the
// invite code. None without a service, for a team without an invite code, or whose code is not
// a plain path segment, so an answer cannot turn the link into another address.
std::optional<std::string> team_invite_link(const Team& team);

}  // namespace vorn::teams
