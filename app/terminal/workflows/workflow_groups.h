#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/workflows/workflow.h"

namespace vorn::workflows::view {

// Where a listed workflow comes from.
enum class WorkflowSource : std::uint8_t { BuiltIn = 0, Local = 1, Project = 2, Team = 3 };

// What a row and the info box show of the source: "Built-in", "My Workflows"...
std::string_view source_label(WorkflowSource source);

// Records are read once and shared by every list they stand in.
using SharedWorkflow = std::shared_ptr<const Workflow>;

// A group's key: one tag text, or none for the workflows that have no tags.
using WorkflowTag = std::optional<std::string>;
using TagGroups = std::map<WorkflowTag, std::vector<SharedWorkflow>>;
using WorkflowGroups = std::map<WorkflowSource, TagGroups>;

// Each workflow under each of its tags, in the order given (a tag written twice puts it in that
// list twice); untagged ones under none.
TagGroups group_workflows(std::vector<Workflow> workflows);

// The same tags, each with an element-by-element equal list.
bool same_groups(const TagGroups& a, const TagGroups& b);

// Every distinct tag of every source, sorted by bytes.
std::vector<std::string> compute_category_names(const WorkflowGroups& groups);

// Names in the order the lists show them: bytes with A-Z folded to a-z.
bool name_before(std::string_view a, std::string_view b);

}  // namespace vorn::workflows::view
