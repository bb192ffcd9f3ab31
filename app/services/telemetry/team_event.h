/*
 * Describes an action on a team as a kind plus, for one kind, the view chosen, with the name and
 * JSON used to report it.
 */
#pragma once

#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace vorn::teams::telemetry {

enum class TeamsViewOption { Workflows, Members };

NLOHMANN_JSON_SERIALIZE_ENUM(TeamsViewOption,
                             {{TeamsViewOption::Workflows, "Workflows"},
                              {TeamsViewOption::Members, "Members"}})

// A Teams-page action, as the usage-event catalogue reports it.
struct Event {
  enum class Kind { Created, Joined, Left, LinkCopied, ChangedViewOption, RemovedUserFromTeam,
                    DeletedWorkflow };
  // Has no default, so the creator sets it; Event{Event::Kind::Joined} leaves view_option at
  // Workflows, which to_json then ignores.
  Kind kind;
  // Only for ChangedViewOption.
  TeamsViewOption view_option = TeamsViewOption::Workflows;

  std::string_view name() const;
};

void to_json(nlohmann::json& j, const Event& event);

}  // namespace vorn::teams::telemetry
