/*
 * Runs `defaults domains` and offers each name in its single comma-separated line as a suggestion
 * without a description.
 */
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"

namespace vorn::completion::program_generators {
namespace {

// `defaults domains` prints one comma-separated line.
GeneratorResults domains(std::string_view output) {
  GeneratorResults results;
  for (std::string_view domain : split_at(trim_white_space(output), ",")) {
    // The cut at "," leaves the space that follows it: "a, b" splits into "a" and " b", so each
    // piece is trimmed on its own.
    results.suggestions.push_back(CatalogueSuggestion::make(trim_white_space(domain)));
  }
  return results;
}

}  // namespace

CommandGenerators defaults() {
  return CommandGenerators::make("defaults")
      .add_generator("domain_generator", {GeneratorScript::fixed("defaults domains"), domains});
}

}  // namespace vorn::completion::program_generators
