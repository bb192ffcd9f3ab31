/*
 * Completes kubens arguments from two fixed commands, one listing the namespaces other than the
 * current one and one printing the current one.
 */
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"

namespace vorn::completion::program_generators {
namespace {

GeneratorResults namespaces(std::string_view output) {
  return {suggestions_of_non_empty_lines(output), false};
}

GeneratorResults current(std::string_view output) {
  // The output is used whole as a single suggestion, so an empty one has to be turned away first.
  if (output.empty()) return GeneratorResults::nothing();
  return {{CatalogueSuggestion::make(output)}, false};
}

}  // namespace

CommandGenerators kubens() {
  return CommandGenerators::make("kubens")
      .add_generator("kubens_context",
                     {GeneratorScript::fixed("kubens | grep -v $(kubens -c)"), namespaces})
      .add_generator("context", {GeneratorScript::fixed("kubens -c"), current});
}

}  // namespace vorn::completion::program_generators
