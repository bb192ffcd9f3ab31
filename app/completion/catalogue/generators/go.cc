#include "app/completion/catalogue/generators/program_generators.h"

namespace vorn::completion::program_generators {
namespace {

// Every piece between line feeds, the empty one after a final line feed included.
GeneratorResults tools(std::string_view output) {
  GeneratorResults results;
  while (true) {
    const size_t end = output.find('\n');
    results.suggestions.push_back(CatalogueSuggestion::make(output.substr(0, end)));
    if (end == std::string_view::npos) break;
    output.remove_prefix(end + 1);
  }
  return results;
}

}  // namespace

// The go that runs, never the toolchain a go.mod's `toolchain` line names, which go would fetch
// and run.
constexpr std::string_view kGoOwnToolchainTools = "GOTOOLCHAIN=local go tool";

CommandGenerators go() {
  return CommandGenerators::make("go").add_generator(
      "tool_generator", {GeneratorScript::fixed(kGoOwnToolchainTools), tools});
}

}  // namespace vorn::completion::program_generators
