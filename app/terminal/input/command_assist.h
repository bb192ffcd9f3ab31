#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/completion/engine/completer.h"
#include "app/completion/engine/session_context.h"
#include "app/completion/engine/suggestion_results.h"
#include "base/match_type.h"

namespace vorn::terminal::input {

// The input's door to the completion engine. Neither call runs a generator: each notes the runs
// it lacks in the context's generator outputs, for the input to start (ask_with_generators.h).
// The input makes them on background threads only.
class CommandAssist {
 public:
  virtual ~CommandAssist() = default;

  // The suggestions for the word that ends where `text` ends.
  virtual std::optional<completion::SuggestionResults> suggestions(
      std::string_view text, const completion::SessionContext& context,
      base::Matcher matcher) const = 0;
  // What the command inspector shows for the word under `offset`.
  virtual std::optional<completion::CommandDescription> describe(
      std::string_view line, uint64_t offset, const completion::SessionContext& context) const = 0;
};

// The completion engine itself.
class CompletionEngine final : public CommandAssist {
 public:
  std::optional<completion::SuggestionResults> suggestions(
      std::string_view text, const completion::SessionContext& context,
      base::Matcher matcher) const override {
    return completion::suggestions(text, text.size(), context, matcher);
  }
  std::optional<completion::CommandDescription> describe(
      std::string_view line, uint64_t offset,
      const completion::SessionContext& context) const override {
    return completion::describe(line, offset, context, base::Matcher::ExactPrefix);
  }
};

}  // namespace vorn::terminal::input
