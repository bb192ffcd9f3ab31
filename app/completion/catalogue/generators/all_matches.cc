/*
 * Runs RE2 over the text repeatedly and stores one row per match, with the whole match first and
 * then the capture groups. The cells are views into the caller's text, so it must outlive the
 * result.
 */
#include "app/completion/catalogue/generators/all_matches.h"

namespace vorn::completion {

std::vector<std::vector<std::optional<std::string_view>>> all_matches(const re2::RE2& pattern,
                                                                      std::string_view text) {
  const re2::StringPiece input(text.data(), text.size());
  std::vector<re2::StringPiece> groups(static_cast<size_t>(pattern.NumberOfCapturingGroups()) + 1);
  std::vector<std::vector<std::optional<std::string_view>>> matches;
  size_t at = 0;
  while (at <= text.size() && pattern.Match(input, at, text.size(), re2::RE2::UNANCHORED,
                                            groups.data(), static_cast<int>(groups.size()))) {
    std::vector<std::optional<std::string_view>>& match = matches.emplace_back();
    for (const re2::StringPiece& group : groups) {
      // A group that took no part in the match has null data and becomes nullopt; one that matched
      // nothing stays an empty view.
      if (group.data() == nullptr) {
        match.emplace_back();
      } else {
        match.emplace_back(std::string_view(group.data(), group.size()));
      }
    }
    const size_t end = static_cast<size_t>(groups[0].data() - text.data()) + groups[0].size();
    // Without the extra step an empty match would be found again forever. `x*` on "ab" matches at
    // 0, 1 and 2, then `at` is 3 and the loop ends.
    at = groups[0].empty() ? end + 1 : end;
  }
  return matches;
}

}  // namespace vorn::completion
