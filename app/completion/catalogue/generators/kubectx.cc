/*
 * Completes kubectx arguments by pairing fixed shell commands with functions that turn their
 * output into suggestions.
 */
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"

namespace vorn::completion::program_generators {
namespace {

GeneratorResults delete_context(std::string_view output) {
  GeneratorResults results;
  // Added before the output is looked at, so "." is offered even when no context is listed.
  results.suggestions.push_back(
      CatalogueSuggestion::with_description(".", "Delete current context"));
  for (CatalogueSuggestion& line : suggestions_of_non_empty_lines(output)) {
    results.suggestions.push_back(std::move(line));
  }
  return results;
}

GeneratorResults contexts(std::string_view output) {
  // The current context is already gone here, filtered out by the grep in the script; false leaves
  // preserve_order off.
  return {suggestions_of_non_empty_lines(output), false};
}

GeneratorResults current_context(std::string_view output) {
  // Without this check an empty output would still yield one suggestion, since the whole output is
  // passed on unsplit.
  if (output.empty()) return GeneratorResults::nothing();
  return {{CatalogueSuggestion::make(output)}, false};
}

}  // namespace

CommandGenerators kubectx() {
  return CommandGenerators::make("kubectx")
      .add_generator("delete_context", {GeneratorScript::fixed("kubectx"), delete_context})
      .add_generator("kubectx_context",
                     {GeneratorScript::fixed("kubectx | grep -v $(kubectx -c)"), contexts})
      .add_generator("context", {GeneratorScript::fixed("kubectx -c"), current_context});
}

}  // namespace vorn::completion::program_generators
