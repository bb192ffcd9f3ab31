#include <re2/re2.h>

#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/regex_match.h"
#include "app/completion/text/unicode_text.h"
#include "base/lines.h"

namespace vorn::completion::program_generators {
namespace {

// Without a leading "warning:" or "error:" line.
std::string_view filter_messages(std::string_view output) {
  if (!output.starts_with("warning:") && !output.starts_with("error:")) return output;
  const size_t newline = output.find('\n');
  return newline == std::string_view::npos ? std::string_view() : output.substr(newline + 1);
}

CatalogueSuggestion branch(std::string_view value, std::string_view description) {
  CatalogueSuggestion suggestion = CatalogueSuggestion::with_description(value, description);
  suggestion.kind = SuggestionKind::GitBranch;
  return suggestion;
}

GeneratorResults post_process_branches(std::string_view output) {
  static const re2::RE2 first_word(R"(\S+)");
  const std::string_view filtered = filter_messages(output);
  if (filtered.starts_with("fatal:")) return GeneratorResults::nothing();
  GeneratorResults results{{}, true};
  for (std::string_view line : base::lines(filtered)) {
    const std::string_view trimmed = trim_white_space(line);
    if (trimmed.empty() || trimmed.starts_with("HEAD")) continue;
    const auto found = first_match(first_word, line);
    const std::string_view word = found ? *found->front() : std::string_view();
    if (word == "*") {
      if (line.find("HEAD detached") != std::string_view::npos) continue;
      std::string value(line);
      std::erase(value, '*');
      CatalogueSuggestion current = branch(trim_white_space(value), "Current branch");
      current.priority = Priority::top(100);
      results.suggestions.push_back(std::move(current));
    } else if (word == "+") {
      std::string value(line);
      std::erase(value, '+');
      results.suggestions.push_back(branch(trim_white_space(value), "Branch"));
    } else {
      results.suggestions.push_back(branch(trimmed, "Branch"));
    }
  }
  return results;
}

}  // namespace

CommandGenerators git() {
  return CommandGenerators::make("git").add_generator(
      "local_branches",
      {GeneratorScript::fixed("git --no-optional-locks branch --no-color --sort=-committerdate"),
       post_process_branches});
}

}  // namespace vorn::completion::program_generators
