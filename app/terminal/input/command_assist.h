#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/terminal/model/session/session.h"

namespace vorn::terminal::input {

// What the completion engine knows of the session a request is for.
struct CompletionContext {
  std::shared_ptr<const Session> session;
  std::optional<std::string> working_directory;
};

// The input's door to the completion engine. Until the engine lands, `NoCommandAssist` answers
// with nothing: no completion menu opens, no command is described and no workflow is selected,
// so the input keeps no state for them.
class CommandAssist {
 public:
  virtual ~CommandAssist() = default;

  // The whole line the engine's first suggestion makes of `text`; none when it has nothing.
  // Runs on a background thread.
  virtual std::optional<std::string> complete_line(std::string_view text,
                                                   const CompletionContext& context) const = 0;
};

class NoCommandAssist final : public CommandAssist {
 public:
  std::optional<std::string> complete_line(std::string_view,
                                           const CompletionContext&) const override {
    return std::nullopt;
  }
};

}  // namespace vorn::terminal::input
