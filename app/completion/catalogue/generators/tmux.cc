/*
 * Completes tmux's sessions, clients, panes, windows and buffers by running tmux's own listing
 * commands. The generators differ only in their script, since one parser reads the output of them
 * all.
 */
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "base/lines.h"

namespace vorn::completion::program_generators {
namespace {

// tmux's listings print "name: details[: more]": the name, described by what follows up to the
// next colon.
GeneratorResults tmux_post_process(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : base::lines(output)) {
    const std::vector<std::string_view> pieces = split_at(line, ":");
    // A line without a colon splits into a single piece, so `pieces[1]` would be out of range.
    if (pieces.size() < 2) continue;
    // `main: 2 windows (10:05)` gives `main`, described by ` 2 windows (10`.
    results.suggestions.push_back(CatalogueSuggestion::with_description(pieces[0], pieces[1]));
  }
  return results;
}

Generator listing(std::string_view script) {
  return {GeneratorScript::fixed(script), tmux_post_process};
}

}  // namespace

CommandGenerators tmux() {
  return CommandGenerators::make("tmux")
      .add_generator("target_session", listing("tmux ls"))
      .add_generator("target_client", listing("tmux lsc"))
      .add_generator("src_pane", listing("tmux lsp"))
      .add_generator("window_name", listing("tmux lsw"))
      .add_generator("buffer_name", listing("tmux lsb"));
}

}  // namespace vorn::completion::program_generators
