/*
 * Turns the output of `ps` into process numbers described by their command, and that of `kill -l`
 * into signal names. Both post-processes skip text that does not fit, without logging it.
 */
#include <re2/re2.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "app/completion/catalogue/generators/all_matches.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"
#include "base/lines.h"

namespace vorn::completion::program_generators {
namespace {

// "pid command" lines, listed by process number: the engine's order of texts would put 10
// before 9.
GeneratorResults processes(std::string_view output) {
  std::vector<std::pair<uint64_t, CatalogueSuggestion>> numbered;
  for (std::string_view line : base::lines(output)) {
    const std::vector<std::string_view> words = split_white_space(line);
    if (words.size() < 2) continue;
    uint64_t pid = 0;
    const auto [end, error] =
        std::from_chars(words[0].data(), words[0].data() + words[0].size(), pid);
    // The whole word has to be a number that fits 64 bits: for "12a" the reading stops at the "a",
    // short of the word's end, and the line is skipped.
    if (error != std::errc() || end != words[0].data() + words[0].size()) continue;
    numbered.emplace_back(pid, CatalogueSuggestion::with_description(words[0], words[1]));
  }
  std::ranges::stable_sort(numbered, {}, &std::pair<uint64_t, CatalogueSuggestion>::first);
  // The `true` asks for the order to be kept; without it the sorting above would be lost.
  GeneratorResults results{{}, true};
  for (auto& [pid, suggestion] : numbered) results.suggestions.push_back(std::move(suggestion));
  return results;
}

GeneratorResults signal_names(std::string_view output) {
  // Runs of letters, digits and underscores count as names, so "HUP INT" gives two and spaces or
  // line breaks merely separate them.
  static const re2::RE2 RE(R"((\w+))");
  GeneratorResults results;
  for (const auto& groups : all_matches(RE, output)) {
    results.suggestions.push_back(CatalogueSuggestion::make(*groups[1]));
  }
  return results;
}

}  // namespace

CommandGenerators kill() {
  return CommandGenerators::make("kill")
      .add_generator("process", {GeneratorScript::fixed("ps axo pid,comm | sed 1d"), processes})
      .add_generator("signal_name", {GeneratorScript::fixed("env kill -l"), signal_names});
}

}  // namespace vorn::completion::program_generators
