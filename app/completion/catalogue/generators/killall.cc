#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"

namespace vorn::completion::program_generators {
namespace {

GeneratorResults user_names(std::string_view output) {
  return {suggestions_of_trimmed_lines(output), false};
}

// Only commands listed by path: the last path component, described by the whole path.
GeneratorResults process_names(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : trimmed_lines(output)) {
    const size_t slash = line.rfind('/');
    if (slash == std::string_view::npos || slash + 1 == line.size()) continue;
    results.suggestions.push_back(
        CatalogueSuggestion::with_description(line.substr(slash + 1), line));
  }
  return results;
}

}  // namespace

CommandGenerators killall() {
  return CommandGenerators::make("killall")
      .add_generator("user_name",
                     {GeneratorScript::fixed("dscl . -list /Users | grep -v '^_'"), user_names})
      .add_generator("process_name",
                     {GeneratorScript::fixed("ps -A -o comm | sort -u"), process_names});
}

}  // namespace vorn::completion::program_generators
