#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vorn::workflows::view {

// What the panel shows: a fixed sidebar entry or the category at `category_index`.
struct WorkflowType {
  enum class Kind : std::uint8_t { All = 0, Local = 1, Project = 2, Category = 3, Team = 4 };
  Kind kind = Kind::All;
  std::size_t category_index = 0;

  static WorkflowType all() { return {Kind::All, 0}; }
  static WorkflowType local() { return {Kind::Local, 0}; }
  static WorkflowType project() { return {Kind::Project, 0}; }
  static WorkflowType team() { return {Kind::Team, 0}; }
  static WorkflowType category(std::size_t index) { return {Kind::Category, index}; }

  // A category equals another only with the same index.
  friend bool operator==(const WorkflowType& a, const WorkflowType& b) {
    return a.kind == b.kind && (a.kind != Kind::Category || a.category_index == b.category_index);
  }
};

// The fixed sidebar entries in order: All, My Workflows, Team (when shown), Repository.
std::vector<WorkflowType> fixed_sidebar_entries(bool team_on);

// "All", "My Workflows", "Repository Workflows", "Team Workflows" or the category's name.
std::string sidebar_label(const WorkflowType& type, const std::vector<std::string>& categories);
// "Showing all workflows"...: what a change of the shown type announces.
std::string showing_announcement(const WorkflowType& type,
                                 const std::vector<std::string>& categories);

// The sidebar's up and down keys, which never wrap; `category_count` categories follow the
// fixed entries.
WorkflowType sidebar_up(const WorkflowType& type, bool team_on);
WorkflowType sidebar_down(const WorkflowType& type, bool team_on, std::size_t category_count);

}  // namespace vorn::workflows::view
