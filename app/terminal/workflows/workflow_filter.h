#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/terminal/workflows/workflow_groups.h"
#include "app/terminal/workflows/workflow_type.h"

namespace vorn::workflows::view {

struct ActiveWorkflow {
  SharedWorkflow workflow;
  WorkflowSource source = WorkflowSource::BuiltIn;
  // The name and the command with ASCII letters lowered, made once when the list is gathered
  // rather than on every keystroke.
  std::string lower_name;
  std::string lower_command;
};

// The entries `type` shows, sorted by name (equal names keep the order gathered), with a
// workflow that stands twice in a row from one source kept once.
std::vector<ActiveWorkflow> compute_active_workflows(const WorkflowGroups& groups,
                                                     const WorkflowType& type,
                                                     const std::vector<std::string>& categories);

// How a row matched the query.
enum class WorkflowMatchKind : std::uint8_t { Name = 0, Command = 1, Tag = 2, Unfiltered = 3 };

struct WorkflowMatch {
  // Index into the active list.
  std::size_t index = 0;
  WorkflowMatchKind kind = WorkflowMatchKind::Unfiltered;
  std::int64_t score = 0;
  // Byte offsets of the matched characters in the name (Name) or the command (Command).
  std::vector<std::size_t> matched_bytes;
  friend bool operator==(const WorkflowMatch&, const WorkflowMatch&) = default;
};

// The active entries that match `query`, fuzzily by name or command or else by a tag holding it,
// best first; equal scores keep the name order. An empty query keeps every entry.
std::vector<WorkflowMatch> filter_workflows(const std::vector<ActiveWorkflow>& active,
                                            std::string_view query);

}  // namespace vorn::workflows::view
