#include "app/completion/catalogue/generators/program_generators.h"

namespace vorn::completion::program_generators {
namespace {

// Scripts node can run come first; other files are dropped.
std::optional<CatalogueSuggestion> node_files(CatalogueSuggestion suggestion, bool is_folder) {
  if (is_folder) return suggestion;
  if (!suggestion.value.ends_with(".js") && !suggestion.value.ends_with(".mjs")) {
    return std::nullopt;
  }
  suggestion.priority = Priority::top(76);
  return suggestion;
}

}  // namespace

CommandGenerators node() {
  return CommandGenerators::make("node").add_filter_template("filter-node-files", node_files);
}

}  // namespace vorn::completion::program_generators
