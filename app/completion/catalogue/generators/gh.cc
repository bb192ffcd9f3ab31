/*
 * Lists pull requests and aliases from the GitHub CLI as suggestions. Both readers split the
 * output at line feeds and skip lines that do not have the expected shape; pull requests are
 * matched by a pattern over the whole line, aliases are cut at colons.
 */
#include <re2/re2.h>

#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"

namespace vorn::completion::program_generators {
namespace {

// One line of the tab-separated pull-request listing.
const re2::RE2& GH_RE() {
  // The status must be the last column and one of the two words, so a line with anything after it
  // does not match.
  static const re2::RE2 pattern(
      R"(^(?P<id>[\d]+)\t(?P<name>.+)\t(?P<branch>.*)\t(?P<status>OPEN|DRAFT)$)");
  return pattern;
}

GeneratorResults pull_requests(std::string_view output) {
  GeneratorResults results;
  for (std::string_view piece : split_at_newlines(output)) {
    std::string id, name, branch;
    // Three outputs for four groups: the status decides whether the line matches but is not read.
    // "12", "Fix crash" and "fix-crash" give "12" described as "#Fix crash | fix-crash".
    if (!re2::RE2::FullMatch(re2::StringPiece(piece.data(), piece.size()), GH_RE(), &id, &name,
                             &branch)) {
      continue;
    }
    results.suggestions.push_back(
        CatalogueSuggestion::with_description(id, "#" + name + " | " + branch));
  }
  return results;
}

// "name: expansion" lines; the expansion ends at its first colon.
GeneratorResults gh_aliases(std::string_view output) {
  GeneratorResults results;
  for (std::string_view piece : split_at_newlines(output)) {
    const std::vector<std::string_view> fields = split_at(piece, ":");
    // A line without a colon is no alias and is skipped. "co: pr checkout" gives "co" described as
    // "pr checkout".
    if (fields.size() < 2) continue;
    results.suggestions.push_back(CatalogueSuggestion::with_description(
        trim_white_space(fields[0]), trim_white_space(fields[1])));
  }
  return results;
}

}  // namespace

CommandGenerators gh() {
  return CommandGenerators::make("gh")
      .add_generator("list_pr", {GeneratorScript::fixed("gh pr list"), pull_requests})
      .add_generator("list_alias", {GeneratorScript::fixed("gh alias list"), gh_aliases});
}

}  // namespace vorn::completion::program_generators
