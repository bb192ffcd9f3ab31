#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/settings/workflows/workflow.h"

namespace vorn::workflows::view {

// A byte range [first, second) of a text.
using ByteRange = std::pair<std::size_t, std::size_t>;
// Keyed by the argument's position in the workflow's argument list.
using ArgumentRanges = std::map<std::size_t, std::vector<ByteRange>>;

// A workflow's command with every "{{name}}" replaced by the argument's default value, or its
// name when it has none.
struct FilledCommand {
  std::string text;
  // Where each argument's replacements stand in `text`.
  ArgumentRanges argument_ranges;
  // Each argument's occurrences, by rank among all replacements in text order.
  std::map<std::size_t, std::vector<std::size_t>> argument_occurrences;
  // Every replacement in text order.
  std::vector<ByteRange> ranges;
};

// Placeholders are found left to right for each argument in list order; one that overlaps a
// placeholder starting earlier is left as written.
FilledCommand fill_workflow_command(const Workflow& workflow);

}  // namespace vorn::workflows::view
