/*
 * Completes test names for phpunit-watcher from the list that phpunit prints, keeping only the
 * part after the class.
 */
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"

namespace vorn::completion::program_generators {
namespace {

// Lines of the form "Class::test".
GeneratorResults tests(std::string_view output) {
  if (output.starts_with("fatal:")) return GeneratorResults::nothing();
  GeneratorResults results;
  for (std::string_view line : split_at_newlines(output)) {
    const size_t colons = line.find("::");
    // Both sides of "::" must be non-empty: "A::b" passes, while "::b" and "A::" are dropped, as
    // are heading lines without "::".
    if (colons == std::string_view::npos || colons == 0 || colons + 2 >= line.size()) continue;
    results.suggestions.push_back(CatalogueSuggestion::make(line.substr(colons + 2)));
  }
  return results;
}

}  // namespace

CommandGenerators phpunit_watcher() {
  return CommandGenerators::make("phpunit-watcher")
      .add_generator("tests",
                     {GeneratorScript::fixed("phpunit --list-tests"), tests, RunsProjectCode::Yes});
}

}  // namespace vorn::completion::program_generators
