/*
 * Appends the invite code to "/team/" through service_link, giving none when the code is empty or
 * service_link yields nothing.
 */
#include "app/settings/teams/team_invite_link.h"

#include "app/services/server/service_url.h"

namespace vorn::teams {

std::optional<std::string> team_invite_link(const Team& team) {
  if (!team.invite_code || team.invite_code->code.empty()) return std::nullopt;
  auto link = server::service_link("/team/" + team.invite_code->code);
  if (!link) return std::nullopt;
  return std::move(*link);
}

}  // namespace vorn::teams
