/*
 * Offers the targets of a makefile, each with a description drawn from its comments. The script
 * prints the makefile, one regular expression walks the text rule by rule, and each match becomes
 * a suggestion unless its target is one of make's special names. The pattern's group numbers are
 * shared knowledge: 1 is the comment block above, 2 the target, 3 the comment on the rule's line.
 */
#include <re2/re2.h>

#include <algorithm>
#include <array>

#include "app/completion/catalogue/generators/all_matches.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"

namespace vorn::completion::program_generators {
namespace {

// Comment lines above a rule, then any special-target lines, the target, and a comment after
// the rule on its own line. That comment is sought only on the rule's line: a comment on the
// next line belongs to the rule below it.
const re2::RE2& MAKE_TARGET_RE() {
  // From "# Build it", ".PHONY: build" and "build: src ## Compile" on three lines, group 1 is the
  // first line, group 2 is "build" and group 3 is "Compile". The special-target line is consumed
  // between them, so it does not part the comment from its rule.
  static const re2::RE2 pattern(
      R"((?m)((?:^#.*\n)*)(?:^\.[A-Z_]+:.*\n)*(^\S*?):.*?(?:[ \t]#+[ \t]*(.+))?$)");
  return pattern;
}

const re2::RE2& STARTS_WITH_COMMENT() {
  static const re2::RE2 pattern(R"(^#+\s*)");
  return pattern;
}

// Compares the whole name, case included. It is still needed beside the pattern, which captures a
// special target in group 2 when no rule follows directly on the next line.
bool is_special_target(std::string_view target) {
  static constexpr std::array<std::string_view, 15> SPECIAL_TARGETS = {".PHONY",
                                                                       ".SUFFIXES",
                                                                       ".DEFAULT",
                                                                       ".PRECIOUS",
                                                                       ".INTERMEDIATE",
                                                                       ".SECONDARY",
                                                                       ".SECONDEXPANSION",
                                                                       ".DELETE_ON_ERROR",
                                                                       ".IGNORE",
                                                                       ".LOW_RESOLUTION_TIME",
                                                                       ".SILENT",
                                                                       ".EXPORT_ALL_VARIABLES",
                                                                       ".NOTPARALLEL",
                                                                       ".ONESHELL",
                                                                       ".POSIX"};
  return std::find(SPECIAL_TARGETS.begin(), SPECIAL_TARGETS.end(), target) != SPECIAL_TARGETS.end();
}

std::string description_of(std::optional<std::string_view> above,
                           std::optional<std::string_view> after) {
  // The comment on the rule's line wins over the block above it; one that is only white space
  // counts as absent.
  if (after && !trim_white_space(*after).empty()) return std::string(trim_white_space(*after));
  if (!above || trim_white_space(*above).empty()) return "Make target";
  // A block of "# Build" and "# Fast" ends up as "Build", a line feed, then "# Fast".
  std::string comment(trim_white_space(*above));
  // Anchored, so only the first comment line loses its hash marks.
  re2::RE2::Replace(&comment, STARTS_WITH_COMMENT(), "");
  return std::string(trim_white_space(comment));
}

GeneratorResults list_targets_post_process(std::string_view output) {
  GeneratorResults results;
  for (const auto& groups : all_matches(MAKE_TARGET_RE(), output)) {
    // Group 2 is optional in the match, so it is tested before it is dereferenced.
    if (!groups[2] || is_special_target(*groups[2])) continue;
    CatalogueSuggestion suggestion = CatalogueSuggestion::with_description(
        trim_white_space(*groups[2]), description_of(groups[1], groups[3]));
    suggestion.priority = Priority::top(80);
    results.suggestions.push_back(std::move(suggestion));
  }
  return results;
}

}  // namespace

CommandGenerators make() {
  return CommandGenerators::make("make").add_generator(
      "list_targets", {GeneratorScript::fixed("cat [Mm]akefile"), list_targets_post_process});
}

}  // namespace vorn::completion::program_generators
