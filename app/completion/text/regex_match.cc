/*
 * Runs RE2 over string views, either collecting the groups of the first match or only testing for
 * one. The captured views point into the caller's text, which must outlive them.
 */
#include "app/completion/text/regex_match.h"

namespace vorn::completion {

std::optional<std::vector<std::optional<std::string_view>>> first_match(const re2::RE2& pattern,
                                                                        std::string_view text) {
  // RE2's count leaves out the whole match, which takes slot 0.
  const int groups = pattern.NumberOfCapturingGroups() + 1;
  std::vector<re2::StringPiece> found(static_cast<size_t>(groups));
  const re2::StringPiece input(text.data(), text.size());
  if (!pattern.Match(input, 0, input.size(), re2::RE2::UNANCHORED, found.data(), groups)) {
    return std::nullopt;
  }
  std::vector<std::optional<std::string_view>> captures;
  for (const re2::StringPiece& group : found) {
    // A null pointer marks a group that took no part: "(a)|b" on "b" gives "b", then an absent
    // entry.
    if (group.data() == nullptr) {
      captures.emplace_back();
    } else {
      captures.emplace_back(std::string_view(group.data(), group.size()));
    }
  }
  return captures;
}

bool matches_anywhere(const re2::RE2& pattern, std::string_view text) {
  return re2::RE2::PartialMatch(re2::StringPiece(text.data(), text.size()), pattern);
}

}  // namespace vorn::completion
