/*
 * Suggests tar files for completion: the shell lists the current folder, grep keeps the names that
 * match, and the lines left over become the suggestions.
 */
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"

namespace vorn::completion::program_generators {
namespace {

GeneratorResults tar_files(std::string_view output) {
  return {suggestions_of_trimmed_lines(output), false};
}

}  // namespace

CommandGenerators tar() {
  return CommandGenerators::make("tar").add_generator(
      "list_tar_files", {GeneratorScript::fixed("ls -1 | grep '.tar'"), tar_files});
}

}  // namespace vorn::completion::program_generators
