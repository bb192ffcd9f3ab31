/*
 * Groups workflows by tag and supplies the orderings and comparisons the list is built on.
 * group_workflows makes one shared record per workflow and places it under each tag; the other
 * functions read those groups without changing them.
 */
#include "app/terminal/workflows/workflow_groups.h"

#include <algorithm>
#include <utility>

namespace vorn::workflows::view {
namespace {

char fold_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view source_label(WorkflowSource source) {
  switch (source) {
    case WorkflowSource::BuiltIn:
      return "Built-in";
    case WorkflowSource::Local:
      return "My Workflows";
    case WorkflowSource::Project:
      return "Repository";
    case WorkflowSource::Team:
      return "Team";
  }
  // Reached only for a value outside the enum.
  return "Built-in";
}

TagGroups group_workflows(std::vector<Workflow> workflows) {
  TagGroups groups;
  for (Workflow& workflow : workflows) {
    // The workflow is moved from here on, so the code below reads the tags through `shared`.
    auto shared = std::make_shared<const Workflow>(std::move(workflow));
    if (shared->tags.empty()) {
      groups[std::nullopt].push_back(shared);
      continue;
    }
    for (const std::string& tag : shared->tags) groups[tag].push_back(shared);
  }
  return groups;
}

bool same_groups(const TagGroups& a, const TagGroups& b) {
  // Passing both end iterators makes maps or lists of different lengths unequal instead of reading
  // past the shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.first == y.first &&
           std::equal(x.second.begin(), x.second.end(), y.second.begin(), y.second.end(),
                      [](const SharedWorkflow& p, const SharedWorkflow& q) { return *p == *q; });
  });
}

std::vector<std::string> compute_category_names(const WorkflowGroups& groups) {
  std::vector<std::string> names;
  for (const auto& [source, tags] : groups) {
    for (const auto& [tag, list] : tags) {
      // Untagged workflows have no key text and form no category.
      if (tag) names.push_back(*tag);
    }
  }
  // Sorting first brings equal tags together for std::unique.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool name_before(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // The unsigned comparison sorts non-ASCII bytes after ASCII, whether or not char is signed.
    return static_cast<unsigned char>(fold_ascii(x)) < static_cast<unsigned char>(fold_ascii(y));
  });
}

}  // namespace vorn::workflows::view
