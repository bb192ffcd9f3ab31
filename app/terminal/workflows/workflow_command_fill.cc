/*
 * Turns a workflow's command into text for the input and notes where each replacement landed. It
 * first collects the placeholders of all arguments, then sorts them by position and copies the
 * command once from left to right, so every recorded range refers to the finished text.
 */
#include "app/terminal/workflows/workflow_command_fill.h"

#include <algorithm>
#include <string_view>

namespace vorn::workflows::view {
namespace {

struct Placeholder {
  std::size_t argument = 0;
  std::size_t start = 0;
  std::size_t end = 0;
  std::string_view replacement;
};

}  // namespace

FilledCommand fill_workflow_command(const Workflow& workflow) {
  std::vector<Placeholder> found;
  for (std::size_t i = 0; i < workflow.arguments.size(); ++i) {
    const Argument& argument = workflow.arguments[i];
    const std::string pattern = "{{" + argument.name + "}}";
    // A view into the workflow, which outlives this call; the text is copied only when appended.
    const std::string_view replacement =
        argument.default_value ? std::string_view(*argument.default_value) : argument.name;
    for (std::size_t at = workflow.command.find(pattern); at != std::string::npos;
         at = workflow.command.find(pattern, at + pattern.size())) {
      found.push_back({i, at, at + pattern.size(), replacement});
    }
  }
  // Being stable, the sort lets the argument listed first win when two share a name.
  std::stable_sort(found.begin(), found.end(),
                   [](const Placeholder& a, const Placeholder& b) { return a.start < b.start; });

  FilledCommand filled;
  std::size_t copied = 0;
  for (const Placeholder& placeholder : found) {
    // For "{{a{{b}}}}" with both names listed, the outer placeholder sets `copied` to 10, so the
    // inner one at 3 is skipped.
    if (placeholder.start < copied) continue;
    filled.text.append(workflow.command, copied, placeholder.start - copied);
    const std::size_t start = filled.text.size();
    filled.text.append(placeholder.replacement);
    const ByteRange range{start, filled.text.size()};
    // Stored before the range is added, so the size is this replacement's rank, counted from 0.
    filled.argument_occurrences[placeholder.argument].push_back(filled.ranges.size());
    filled.argument_ranges[placeholder.argument].push_back(range);
    filled.ranges.push_back(range);
    copied = placeholder.end;
  }
  filled.text.append(workflow.command, copied, std::string::npos);
  return filled;
}

}  // namespace vorn::workflows::view
