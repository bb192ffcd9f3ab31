#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/completion/engine/session_context.h"
#include "app/completion/engine/suggestion_results.h"
#include "base/match_type.h"

namespace vorn::completion {

// The ranked suggestions for the word that ends at `offset`, with the span they replace;
// none when no location is found.
std::optional<SuggestionResults> suggestions(std::string_view line, uint64_t offset,
                                             const SessionContext& context, base::Matcher matcher);

// What the command inspector shows for the word under `offset`.
struct CommandDescription {
  uint64_t start = 0;
  uint64_t end = 0;
  std::string token;
  std::optional<std::string> description;
  SuggestionType suggestion_type = SuggestionType::Argument;

  friend bool operator==(const CommandDescription&, const CommandDescription&) = default;
};

// The word under `offset` (a cursor just after a word counts) and the suggestion that has
// exactly its text; none when there is no such word or suggestion. It reads directories and
// session files: never call it on the main thread.
std::optional<CommandDescription> describe(std::string_view line, uint64_t offset,
                                           const SessionContext& context, base::Matcher matcher);

}  // namespace vorn::completion
