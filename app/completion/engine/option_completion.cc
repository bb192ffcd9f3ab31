/*
 * Turns an option location into suggestions taken from one signature's options. The entry point
 * looks at what is typed so far (nothing, "-", "--..." or "-...") and decides which of two lists
 * to build, long or short, and which goes first. Each list is sorted on its own before the two are
 * joined, so long and short names are not interleaved by these sorts.
 */
#include "app/completion/engine/option_completion.h"

#include "base/logging.h"

namespace vorn::completion {
namespace {

auto& flag_log() {
  static const auto logger = base::logger("vorn::completer::engine::flag");
  return logger;
}

// Both sides are compared without the dashes: for "--ver" the query is "ver" and the option
// "--version" is tried as "version". An option with several long names can give several
// suggestions.
std::vector<MatchedSuggestion> long_options(const Signature& signature, base::Matcher matcher,
                                            std::string_view query) {
  std::vector<MatchedSuggestion> found;
  for (const Opt& option : *signature.options) {
    for (const std::string& name : option.names) {
      if (!name.starts_with("--")) continue;
      const std::string_view candidate = std::string_view(name).substr(2);
      std::optional<base::MatchType> match = base::get_match_type(matcher, query, candidate);
      if (!match) continue;
      found.push_back({Suggestion::with_same_display_and_replacement(
                           name, option.description, SuggestionType::Option, option.priority),
                       std::move(*match)});
    }
  }
  sort_in_display_order(found);
  return found;
}

std::vector<MatchedSuggestion> short_options(const Signature& signature, std::string_view typed) {
  std::vector<MatchedSuggestion> found;
  for (const Opt& option : *signature.options) {
    for (const std::string& name : option.names) {
      // A bare "-" passes this test but has an empty candidate, which find() locates in any text,
      // so the next check drops it.
      if (!name.starts_with('-') || name.starts_with("--")) continue;
      const std::string_view candidate = std::string_view(name).substr(1);
      // Letters already in the cluster are not offered again.
      if (typed.find(candidate) != std::string_view::npos) continue;
      // With "l" typed, the name "-a" is shown as "-a" and replaced by "-la". The matcher is not
      // consulted, so every name left counts as a prefix match.
      found.push_back(
          {Suggestion::make(name, "-" + std::string(typed) + std::string(candidate),
                            option.description, SuggestionType::Option, option.priority),
           base::MatchType{base::MatchType::Prefix{}}});
    }
  }
  sort_in_display_order(found);
  return found;
}

}  // namespace

CompletionResults complete_options(base::Matcher matcher, const CompletionLocation& location,
                                   const Signature* signature) {
  const auto* flag = std::get_if<location::Flag>(&location.item);
  // The helpers dereference options unchecked, so a signature without them has to stop here.
  if (flag == nullptr || signature == nullptr || !signature->options) return {};
  std::vector<MatchedSuggestion> first;
  std::vector<MatchedSuggestion> second;
  if (!flag->flag) {
    first = long_options(*signature, matcher, "");
    second = short_options(*signature, "");
  } else if (const std::string_view word = flag->flag->item; word == "-") {
    first = short_options(*signature, "");
    second = long_options(*signature, matcher, "");
  } else if (word.starts_with("--")) {
    // Tested before the single dash, because "--x" starts with '-' too and would end up among the
    // short options.
    first = long_options(*signature, matcher, word.substr(2));
  } else if (word.starts_with('-')) {
    first = short_options(*signature, word.substr(1));
  } else {
    flag_log()->info("Reached option completion branch that should be unreachable");
    return {};
  }
  CompletionResults results = CompletionResults::from(std::move(first));
  results.extend(CompletionResults::from(std::move(second)));
  return results;
}

}  // namespace vorn::completion
