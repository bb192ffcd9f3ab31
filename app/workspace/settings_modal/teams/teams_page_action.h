/*
 * Defines the requests that the Teams page's controls send, as one variant with a small struct for
 * each kind. A control fills in the struct with the ids or text the request needs, and the page
 * finds out which kind it got by visiting `value`. Actions can be compared and can be printed
 * through fmt.
 */
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "app/services/telemetry/team_event.h"

namespace vorn::settings_modal {

// The tab shown under the team.
using TeamsViewOption = teams::telemetry::TeamsViewOption;

// Anything other than Members is written as "Workflows", so a further option would need its own
// case here.
inline const char* teams_view_option_name(TeamsViewOption option) {
  return option == TeamsViewOption::Members ? "Members" : "Workflows";
}

// What the Teams page's controls ask of the page.
struct TeamsPageAction {
  struct LeaveTeam {
    friend bool operator==(const LeaveTeam&, const LeaveTeam&) = default;
  };
  struct CopyLink {
    std::string link;
    friend bool operator==(const CopyLink&, const CopyLink&) = default;
  };
  struct CreateTeam {
    friend bool operator==(const CreateTeam&, const CreateTeam&) = default;
  };
  struct ChangeViewOption {
    TeamsViewOption option = TeamsViewOption::Workflows;
    friend bool operator==(const ChangeViewOption&, const ChangeViewOption&) = default;
  };
  // Carries both ids, so the request is complete without looking at which team the page shows.
  struct RemoveUserFromTeam {
    int64_t user_id = 0;
    int64_t team_id = 0;
    friend bool operator==(const RemoveUserFromTeam&, const RemoveUserFromTeam&) = default;
  };
  struct DeleteWorkflow {
    int64_t workflow_id = 0;
    friend bool operator==(const DeleteWorkflow&, const DeleteWorkflow&) = default;
  };
  // A default-constructed action holds the first alternative, LeaveTeam, so the order here
  // matters. A new kind also needs a branch in the formatter below, whose final else assumes
  // DeleteWorkflow.
  std::variant<LeaveTeam, CopyLink, CreateTeam, ChangeViewOption, RemoveUserFromTeam,
               DeleteWorkflow>
      value;
  // Two actions are equal when they hold the same kind with equal fields, which is why each struct
  // defines its own comparison.
  friend bool operator==(const TeamsPageAction&, const TeamsPageAction&) = default;
};

}  // namespace vorn::settings_modal

template <>
struct fmt::formatter<vorn::settings_modal::TeamsPageAction> : fmt::formatter<std::string> {
  // Builds the whole text first and formats it as one string.
  auto format(const vorn::settings_modal::TeamsPageAction& action, format_context& ctx) const {
    using A = vorn::settings_modal::TeamsPageAction;
    const std::string text = std::visit(
        [](const auto& value) -> std::string {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, A::LeaveTeam>) {
            return "LeaveTeam";
          } else if constexpr (std::is_same_v<T, A::CopyLink>) {
            // The debug form puts the link in quotes and escapes special characters, so its end
            // stays visible in the output.
            return fmt::format("CopyLink({:?})", value.link);
          } else if constexpr (std::is_same_v<T, A::CreateTeam>) {
            return "CreateTeam";
          } else if constexpr (std::is_same_v<T, A::ChangeViewOption>) {
            return fmt::format("ChangeViewOption({})",
                               vorn::settings_modal::teams_view_option_name(value.option));
          } else if constexpr (std::is_same_v<T, A::RemoveUserFromTeam>) {
            return fmt::format("RemoveUserFromTeam {{ user_id: {}, team_id: {} }}", value.user_id,
                               value.team_id);
          } else {
            return fmt::format("DeleteWorkflow {{ workflow_id: {} }}", value.workflow_id);
          }
        },
        action.value);
    // The inherited string formatter handles the format options, so they apply to the full text: a
    // width of 12 aligned right puts three spaces before "LeaveTeam".
    return fmt::formatter<std::string>::format(text, ctx);
  }
};
