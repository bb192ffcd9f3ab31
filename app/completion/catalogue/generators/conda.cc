/*
 * Turns the printed output of three conda commands into completion suggestions. Each generator
 * pairs a fixed command line with a function that reads its output, and all three functions get
 * their lines from one helper that drops the first two. Environments and config keys are then cut
 * at a separator, while package lines are kept whole.
 */
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"

namespace vorn::completion::program_generators {
namespace {

// The trimmed output cut at line feeds, past its two heading lines.
std::vector<std::string_view> lines_after_headings(std::string_view output) {
  std::vector<std::string_view> lines;
  std::string_view rest = trim_white_space(output);
  for (size_t index = 0;; ++index) {
    const size_t end = rest.find('\n');
    if (index >= 2) lines.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

// A line without the separator is kept whole, since find then gives npos. With ':' the line
// "auto_update: true" gives "auto_update".
GeneratorResults up_to(std::string_view output, char separator) {
  GeneratorResults results;
  for (std::string_view line : lines_after_headings(output)) {
    results.suggestions.push_back(CatalogueSuggestion::make(line.substr(0, line.find(separator))));
  }
  return results;
}

GeneratorResults installed_packages(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : lines_after_headings(output)) {
    results.suggestions.push_back(CatalogueSuggestion::make(line));
  }
  return results;
}

GeneratorResults environments(std::string_view output) { return up_to(output, ' '); }
GeneratorResults configs(std::string_view output) { return up_to(output, ':'); }

}  // namespace

CommandGenerators conda() {
  return CommandGenerators::make("conda")
      .add_generator("get_installed_packages",
                     {GeneratorScript::fixed("conda list"), installed_packages})
      .add_generator("get_conda_environments",
                     {GeneratorScript::fixed("conda env list"), environments})
      .add_generator("get_conda_configs", {GeneratorScript::fixed("conda config --show"), configs});
}

}  // namespace vorn::completion::program_generators
