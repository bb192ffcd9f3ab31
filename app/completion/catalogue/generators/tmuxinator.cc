/*
 * Completes tmuxinator's project names and the running tmux sessions, from one fixed command each.
 * Both parsers give nothing when the output starts with `fatal:`.
 */
#include "app/completion/catalogue/generators/program_generators.h"
#include "base/lines.h"

namespace vorn::completion::program_generators {
namespace {

GeneratorResults projects(std::string_view output) {
  if (output.starts_with("fatal:")) return GeneratorResults::nothing();
  GeneratorResults results;
  // Whether the output is empty or holds the heading alone, the loop from 1 never runs.
  const std::vector<std::string_view> lines = base::lines(output);
  // The first line is the heading.
  for (size_t i = 1; i < lines.size(); ++i) {
    results.suggestions.push_back(CatalogueSuggestion::with_description(lines[i], "Project"));
  }
  return results;
}

// `tmux ls` lines: "name: details".
GeneratorResults session_names(std::string_view output) {
  if (output.starts_with("fatal:")) return GeneratorResults::nothing();
  GeneratorResults results;
  for (std::string_view line : base::lines(output)) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    // The cut is at the first colon only: `main: 2 windows (10:05)` gives `main` with ` 2 windows
    // (10:05)`, its leading space and later colon kept.
    results.suggestions.push_back(
        CatalogueSuggestion::with_description(line.substr(0, colon), line.substr(colon + 1)));
  }
  return results;
}

}  // namespace

CommandGenerators tmuxinator() {
  return CommandGenerators::make("tmuxinator")
      .add_generator("projects", {GeneratorScript::fixed("tmuxinator list -n"), projects})
      .add_generator("session_names", {GeneratorScript::fixed("tmux ls"), session_names});
}

}  // namespace vorn::completion::program_generators
