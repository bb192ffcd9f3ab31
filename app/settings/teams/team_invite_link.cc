#include "app/settings/teams/team_invite_link.h"

#include <fmt/format.h>

#include "app/config/web_pages.h"
#include "app/services/server/service_url.h"
#include "base/logging.h"

namespace vorn::teams {

std::optional<std::string> team_invite_link(const Team& team) {
  if (!team.invite_code || team.invite_code->code.empty()) return std::nullopt;
  const std::string path = "/team/" + team.invite_code->code;
  if (!server::is_plain_link_path(path)) {
    static auto logger = base::logger("vorn::settings_modal::teams_page");
    logger->warn("The service sent an invite code that is not a plain path; it is not shown");
    return std::nullopt;
  }
  return fmt::format("{}{}", web_pages::kWebAppUrl, path);
}

}  // namespace vorn::teams
