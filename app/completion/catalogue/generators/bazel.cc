#include <re2/re2.h>

#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/regex_match.h"
#include "base/lines.h"

namespace vorn::completion::program_generators {
namespace {

const re2::RE2& FILE_RE() {
  static const re2::RE2 pattern(R"(----.(.*)/BUILD)");
  return pattern;
}

const re2::RE2& BAZEL_RE() {
  static const re2::RE2 pattern(R"re(name = "(.*)")re");
  return pattern;
}

// Marker lines "----<path of a BUILD file>" set the package for the rule names that follow.
GeneratorResults bazel_targets(std::string_view output) {
  GeneratorResults results;
  std::string prefix;
  for (std::string_view line : base::lines(output)) {
    if (const auto file = first_match(FILE_RE(), line)) {
      prefix = std::string((*file)[1].value_or("")) + ":";
    } else if (const auto rule = first_match(BAZEL_RE(), line)) {
      CatalogueSuggestion target = CatalogueSuggestion::with_description(
          prefix + std::string((*rule)[1].value_or("")), "Bazel target");
      target.priority = Priority::top(80);
      results.suggestions.push_back(std::move(target));
    }
  }
  return results;
}

}  // namespace

CommandGenerators bazel() {
  // The walk is bounded in depth: a Tab in a home folder must not search the whole disk. A loop
  // over the command's words rather than an array, which bash would expand to its first element.
  return CommandGenerators::make("bazel").add_generator(
      "build_file",
      {GeneratorScript::fixed("for f in $(find ./ -maxdepth 12 -name BUILD); do echo \"----$f\"; "
                              "\\cat \"$f\"; done"),
       bazel_targets});
}

}  // namespace vorn::completion::program_generators
