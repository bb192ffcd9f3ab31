#include "app/completion/catalogue/generators/program_generators.h"
#include "base/lines.h"

namespace vorn::completion::program_generators {
namespace {

// `pip list` prints a heading and its underline, then one package per line.
GeneratorResults list_packages_post_process(std::string_view output) {
  GeneratorResults results;
  // Cut into lines, so the final line feed gives no empty package.
  const std::vector<std::string_view> lines = base::lines(output);
  for (size_t i = 2; i < lines.size(); ++i) {
    results.suggestions.push_back(CatalogueSuggestion::make(lines[i]));
  }
  return results;
}

CommandGenerators packages_of(std::string_view program) {
  return CommandGenerators::make(program).add_generator(
      "list_packages",
      {GeneratorScript::fixed(std::string(program) + " list"), list_packages_post_process});
}

}  // namespace

CommandGenerators pip() { return packages_of("pip"); }

CommandGenerators pip_3() { return packages_of("pip3"); }

}  // namespace vorn::completion::program_generators
