/*
 * Turns the user's ssh config and known hosts file into host suggestions for ssh. Each generator
 * pairs a fixed `cat` command with the parser for its output; both parsers go line by line and
 * skip the lines they can't use.
 */
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"
#include "base/lines.h"

namespace vorn::completion::program_generators {
namespace {

// "Host a b" lines of an ssh config, wildcard patterns left out; the last name of a line.
GeneratorResults hosts(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : base::lines(output)) {
    const std::string_view trimmed = trim_white_space(line);
    // The star is looked for in the whole line, so `Host web *.lan` gives nothing, not even `web`.
    // A bare `Host` loses its space to the trim and is skipped too.
    if (!trimmed.starts_with("Host ") || trimmed.find('*') != std::string_view::npos) continue;
    const std::vector<std::string_view> words = split_at(trimmed, " ");
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
      if (word->empty()) continue;
      results.suggestions.push_back(CatalogueSuggestion::with_description(*word, "SSH Host"));
      break;
    }
  }
  return results;
}

// The host is what stands before a line's first space: `web ssh-rsa KEY` gives `web`.
GeneratorResults known_hosts(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : base::lines(output)) {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) continue;
    results.suggestions.push_back(
        CatalogueSuggestion::with_description(line.substr(0, space), "SSH Host"));
  }
  return results;
}

}  // namespace

CommandGenerators ssh() {
  return CommandGenerators::make("ssh")
      .add_generator("hosts", {GeneratorScript::fixed("cat ~/.ssh/config"), hosts})
      .add_generator("addresses", {GeneratorScript::fixed("cat ~/.ssh/config"), hosts})
      .add_generator("known_hosts",
                     {GeneratorScript::fixed("cat ~/.ssh/known_hosts"), known_hosts});
}

}  // namespace vorn::completion::program_generators
