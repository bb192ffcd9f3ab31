/*
 * Turns the line-based output of several brew commands into suggestions. Each generator pairs a
 * fixed shell script with a function that reads its output line by line; the scripts do part of
 * the cleaning, so a script and its reader have to be changed together.
 */
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"

namespace vorn::completion::program_generators {
namespace {

GeneratorResults services(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : trimmed_lines(output)) {
    // A substring test, so a line with "unbound" anywhere in it is dropped, not just an exact
    // match.
    if (line.find("unbound") == std::string_view::npos) {
      results.suggestions.push_back(CatalogueSuggestion::make(line));
    }
  }
  return results;
}

GeneratorResults formulae(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : trimmed_lines(output)) {
    // Formula names hold no "=", so a line with one, such as a printed shell assignment, is not
    // taken for a formula.
    if (line.find('=') == std::string_view::npos) {
      results.suggestions.push_back(
          CatalogueSuggestion::with_description(line, "Installed formula"));
    }
  }
  return results;
}

GeneratorResults brew_info(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : trimmed_lines(output)) {
    // The formula folder lists Ruby files; cutting the three characters of ".rb" turns "wget.rb"
    // into "wget".
    const std::string_view value =
        line.ends_with(".rb") ? line.substr(0, line.size() - 3) : std::string_view();
    results.suggestions.push_back(CatalogueSuggestion::with_description(value, "formula"));
  }
  return results;
}

GeneratorResults uninstall_cask(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : trimmed_lines(output)) {
    results.suggestions.push_back(CatalogueSuggestion::with_description(line, "Installed formula"));
  }
  return results;
}

// Shared by the outdated formulae and the taps, whose commands print one name per line and need no
// filtering or description.
GeneratorResults brew_post_process(std::string_view output) {
  return {suggestions_of_trimmed_lines(output), false};
}

}  // namespace

// In the services script, sed cuts each row at its first space, leaving the name, and tail then
// drops the heading row. The names given here are the keys by which the generators are looked up,
// so renaming one breaks its callers.
CommandGenerators brew() {
  return CommandGenerators::make("brew")
      .add_generator(
          "services",
          {GeneratorScript::fixed("brew services list | sed -e 's/ .*//' | tail -n +2"), services})
      .add_generator("formulae_generator", {GeneratorScript::fixed("brew list -1"), formulae})
      .add_generator(
          "brew_info_generator",
          {GeneratorScript::fixed(
               "HBPATH=$(brew --repository); ls -1 $HBPATH/Library/Taps/homebrew/homebrew-core/"
               "Formula $HBPATH/Library/Taps/homebrew/homebrew-cask/Casks"),
           brew_info})
      .add_generator("uninstall_cask",
                     {GeneratorScript::fixed("brew list -1 --cask"), uninstall_cask})
      .add_generator("outdated_formula_generator",
                     {GeneratorScript::fixed("brew outdated -q"), brew_post_process})
      .add_generator("repositories_generator",
                     {GeneratorScript::fixed("brew tap"), brew_post_process});
}

}  // namespace vorn::completion::program_generators
