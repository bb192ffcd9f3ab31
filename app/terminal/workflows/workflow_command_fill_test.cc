/*
 * Checks the filled text of a command together with the positions recorded for its replacements.
 * Each case is filled once and compared in full, and the ranges are checked by cutting the text
 * with them, so a wrong offset shows up as a wrong piece.
 */
#include "app/terminal/workflows/workflow_command_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorn::workflows::view {
namespace {

// The fixed name plays no part in filling; only the command and the arguments do.
Workflow with_arguments(std::string command, std::vector<Argument> arguments) {
  Workflow workflow;
  workflow.name = "w";
  workflow.command = std::move(command);
  workflow.arguments = std::move(arguments);
  return workflow;
}

// Offsets are in bytes, as substr counts them. In the last case the two-byte letter and the space
// put the three-byte arrow at [3, 6).
std::vector<std::string> pieces(const FilledCommand& filled) {
  std::vector<std::string> out;
  for (const ByteRange& range : filled.ranges) {
    out.push_back(filled.text.substr(range.first, range.second - range.first));
  }
  return out;
}

TEST(WorkflowCommandFillTest, PlaceholdersBecomeDefaultsOrNamesWithTheirRanges) {
  struct FillCase {
    Workflow workflow;
    std::string text;
    std::vector<std::string> pieces;
    // Maps an argument's list position to its ranks in the text. In the `cp` case `dst` is listed
    // first but replaced second, giving 0 -> {1}, while `src` gives 1 -> {0, 2}.
    std::map<std::size_t, std::vector<std::size_t>> occurrences;
  };
  const std::vector<FillCase> cases = {
      {with_arguments("tar -czf {{archive}} {{dir}} {{files}}",
                      {{"archive", {}, {}}, {"dir", {}, "."}, {"files", {}, {}}}),
       "tar -czf archive . files",
       {"archive", ".", "files"},
       {{0, {0}}, {1, {1}}, {2, {2}}}},
      // Listed out of text order, one used twice: ranks follow the text.
      {with_arguments("cp {{src}} {{dst}} && ls {{src}}", {{"dst", {}, "/tmp"}, {"src", {}, {}}}),
       "cp src /tmp && ls src",
       {"src", "/tmp", "src"},
       {{0, {1}}, {1, {0, 2}}}},
      {with_arguments("dig +short {{domain}} txt", {{"domain", {}, {}}}),
       "dig +short domain txt",
       {"domain"},
       {{0, {0}}}},
      // Unlisted braces stay; an argument that does not occur gets nothing.
      {with_arguments("echo {{x}} {{y}}", {{"y", {}, {}}, {"unused", {}, {}}}),
       "echo {{x}} y",
       {"y"},
       {{0, {0}}}},
      // A placeholder inside an earlier one is left as written.
      {with_arguments("{{a{{b}}}}", {{"a{{b}}", {}, "A"}, {"b", {}, "B"}}), "A", {"A"}, {{0, {0}}}},
      {with_arguments("ls", {}), "ls", {}, {}},
      {with_arguments("\xC3\xA9 {{n}}", {{"n", {}, "\xE2\x86\x92"}}),
       "\xC3\xA9 \xE2\x86\x92",
       {"\xE2\x86\x92"},
       {{0, {0}}}},
  };
  for (const FillCase& c : cases) {
    const FilledCommand filled = fill_workflow_command(c.workflow);
    EXPECT_EQ(filled.text, c.text) << c.workflow.command;
    EXPECT_EQ(pieces(filled), c.pieces) << c.workflow.command;
    EXPECT_EQ(filled.argument_occurrences, c.occurrences) << c.workflow.command;
    // The ranges grouped by argument must add up to the flat list, so none is recorded in one
    // place and missed in the other.
    std::size_t total = 0;
    for (const auto& [argument, ranges] : filled.argument_ranges) {
      total += ranges.size();
      for (const ByteRange& range : ranges) {
        EXPECT_LE(range.second, filled.text.size());
      }
    }
    EXPECT_EQ(total, filled.ranges.size()) << c.workflow.command;
  }
}

}  // namespace
}  // namespace vorn::workflows::view
