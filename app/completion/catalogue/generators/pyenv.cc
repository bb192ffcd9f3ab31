/*
 * Offers Python versions from two pyenv listings, each cut into lines and trimmed. The two parsers
 * share no state and differ in which lines they skip.
 */
#include <re2/re2.h>

#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/regex_match.h"
#include "app/completion/text/unicode_text.h"
#include "base/lines.h"

namespace vorn::completion::program_generators {
namespace {

GeneratorResults versions(std::string_view output) {
  GeneratorResults results;
  const auto lines = base::lines(output);
  for (size_t i = 1; i < lines.size(); ++i) {
    results.suggestions.push_back(CatalogueSuggestion::make(trim_white_space(lines[i])));
  }
  return results;
}

GeneratorResults global_versions(std::string_view output) {
  static const re2::RE2 current(R"(\s*\*)");
  GeneratorResults results;
  for (std::string_view line : base::lines(output)) {
    if (line.empty()) continue;
    std::string text(line);
    // Drops the marker of a selected version: `* 3.11.0 (set by /x)` becomes `3.11.0 (set by /x)`.
    if (matches_anywhere(current, text)) std::erase(text, '*');
    results.suggestions.push_back(CatalogueSuggestion::make(trim_white_space(text)));
  }
  return results;
}

}  // namespace

CommandGenerators pyenv() {
  return CommandGenerators::make("pyenv")
      .add_generator("version_list", {GeneratorScript::fixed("pyenv install -l"), versions})
      .add_generator("global_list", {GeneratorScript::fixed("pyenv versions"), global_versions});
}

}  // namespace vorn::completion::program_generators
