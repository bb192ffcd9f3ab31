/*
 * Defines the sidebar's order and texts. fixed_sidebar_entries lists the fixed rows, while
 * sidebar_up and sidebar_down encode the same order as single steps, so a new or moved entry must
 * be changed in all three. Categories are known by index alone, and the caller supplies their
 * names or their count.
 */
#include "app/terminal/workflows/workflow_type.h"

#include <algorithm>

namespace vorn::workflows::view {

using Kind = WorkflowType::Kind;

std::vector<WorkflowType> fixed_sidebar_entries(bool team_on) {
  std::vector<WorkflowType> entries = {WorkflowType::all(), WorkflowType::local()};
  if (team_on) entries.push_back(WorkflowType::team());
  entries.push_back(WorkflowType::project());
  return entries;
}

std::string sidebar_label(const WorkflowType& type, const std::vector<std::string>& categories) {
  switch (type.kind) {
    case Kind::All:
      return "All";
    case Kind::Local:
      return "My Workflows";
    case Kind::Project:
      return "Repository Workflows";
    case Kind::Team:
      return "Team Workflows";
    case Kind::Category:
      // An index past the end gives an empty label.
      return type.category_index < categories.size() ? categories[type.category_index] : "";
  }
  return "";
}

std::string showing_announcement(const WorkflowType& type,
                                 const std::vector<std::string>& categories) {
  switch (type.kind) {
    case Kind::All:
      return "Showing all workflows";
    case Kind::Local:
      return "Showing my workflows";
    case Kind::Project:
      return "Showing project workflows";
    case Kind::Team:
      return "Showing team workflows";
    case Kind::Category:
      return "Showing workflows with category " + sidebar_label(type, categories);
  }
  return "";
}

WorkflowType sidebar_up(const WorkflowType& type, bool team_on) {
  switch (type.kind) {
    case Kind::All:
    case Kind::Local:
      return WorkflowType::all();
    case Kind::Team:
      return WorkflowType::local();
    case Kind::Project:
      // Team is skipped when it isn't shown, so Repository and My Workflows become neighbours.
      return team_on ? WorkflowType::team() : WorkflowType::local();
    case Kind::Category:
      // The index is unsigned, so 0 must be handled before subtracting; it leads back to the last
      // fixed entry.
      return type.category_index > 0 ? WorkflowType::category(type.category_index - 1)
                                     : WorkflowType::project();
  }
  return type;
}

WorkflowType sidebar_down(const WorkflowType& type, bool team_on, std::size_t category_count) {
  switch (type.kind) {
    case Kind::All:
      return WorkflowType::local();
    case Kind::Local:
      return team_on ? WorkflowType::team() : WorkflowType::project();
    case Kind::Team:
      return WorkflowType::project();
    case Kind::Project:
      return category_count > 0 ? WorkflowType::category(0) : type;
    case Kind::Category:
      // Without this, category_count - 1 would wrap around to a huge index.
      if (category_count == 0) return type;
      // With two categories, index 1 gives min(2, 1) = 1 and stays. An index left over from a
      // longer list, say 5, lands on 1 too.
      return WorkflowType::category(std::min(type.category_index + 1, category_count - 1));
  }
  return type;
}

}  // namespace vorn::workflows::view
