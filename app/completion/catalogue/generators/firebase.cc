#include <re2/re2.h>

#include "app/completion/catalogue/generators/all_matches.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"

namespace vorn::completion::program_generators {
namespace {

// The first cell of each row of the box-drawn table.
const re2::RE2& RE() {
  static const re2::RE2 pattern("(?m)^\u2502 (\\w.*?)\u2502");
  return pattern;
}

GeneratorResults projects(std::string_view output) {
  GeneratorResults results;
  const auto rows = all_matches(RE(), output);
  // The first row is the heading.
  for (size_t i = 1; i < rows.size(); ++i) {
    results.suggestions.push_back(
        CatalogueSuggestion::with_description(trim_white_space(*rows[i][1]), "ProjectAlias"));
  }
  return results;
}

}  // namespace

CommandGenerators firebase() {
  return CommandGenerators::make("firebase")
      .add_generator("project_aliases",
                     {GeneratorScript::fixed("firebase projects:list"), projects});
}

}  // namespace vorn::completion::program_generators
