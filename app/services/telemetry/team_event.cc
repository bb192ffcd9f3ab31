/*
 * Gives a team event its two written forms: a readable name and a JSON value made from its kind.
 * Both switch over the same enumerators, so a new kind needs a case in each.
 */
#include "app/services/telemetry/team_event.h"

namespace vorn::teams::telemetry {

std::string_view Event::name() const {
  switch (kind) {
    case Kind::Created: return "Team Created";
    case Kind::Joined: return "Team Joined";
    case Kind::Left: return "Team Left";
    case Kind::LinkCopied: return "Team Link Copied";
    case Kind::ChangedViewOption: return "Changed view option";
    case Kind::RemovedUserFromTeam: return "Removed user from team";
    case Kind::DeletedWorkflow: return "Deleted Workflow";
  }
  // Reached only when kind holds a value outside the enumerators.
  return "";
}

void to_json(nlohmann::json& j, const Event& event) {
  switch (event.kind) {
    case Event::Kind::Created: j = "Created"; return;
    case Event::Kind::Joined: j = "Joined"; return;
    case Event::Kind::Left: j = "Left"; return;
    case Event::Kind::LinkCopied: j = "LinkCopied"; return;
    // The one kind with data: choosing the members view gives {"ChangedViewOption":"Members"}.
    case Event::Kind::ChangedViewOption: j = {{"ChangedViewOption", event.view_option}}; return;
    case Event::Kind::RemovedUserFromTeam: j = "RemovedUserFromTeam"; return;
    case Event::Kind::DeletedWorkflow: j = "DeletedWorkflow"; return;
  }
}

}  // namespace vorn::teams::telemetry
