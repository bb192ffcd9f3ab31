/*
 * Defines the request that a Teams page row sends to the page, comparable by value, and the text
 * form that fmt prints for it.
 */
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <variant>

namespace vorn::settings_modal {

// One member of the signed-in user's team.
struct TeamMember {
  int64_t id = 0;
  std::string email;
  friend bool operator==(const TeamMember&, const TeamMember&) = default;
};

// What the Teams page's rows ask of the page.
struct TeamsPageAction {
  struct RemoveUserFromTeam {
    int64_t user_id = 0;
    int64_t team_id = 0;
    friend bool operator==(const RemoveUserFromTeam&, const RemoveUserFromTeam&) = default;
  };
  std::variant<RemoveUserFromTeam> value;
  friend bool operator==(const TeamsPageAction&, const TeamsPageAction&) = default;
};

}  // namespace vorn::settings_modal

// Inherits the string formatter's parsing, so width and alignment specs apply to the finished text
// as a whole.
template <>
struct fmt::formatter<vorn::settings_modal::TeamsPageAction> : fmt::formatter<std::string> {
  auto format(const vorn::settings_modal::TeamsPageAction& action, format_context& ctx) const {
    // `std::get` throws if the variant holds another type, so an alternative added to `value`
    // needs a branch here.
    const auto& remove =
        std::get<vorn::settings_modal::TeamsPageAction::RemoveUserFromTeam>(action.value);
    // Doubled braces print as single ones: user 2 and team 7 give "RemoveUserFromTeam { user_id:
    // 2, team_id: 7 }".
    return fmt::formatter<std::string>::format(
        fmt::format("RemoveUserFromTeam {{ user_id: {}, team_id: {} }}", remove.user_id,
                    remove.team_id),
        ctx);
  }
};
