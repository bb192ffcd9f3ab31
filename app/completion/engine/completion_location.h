#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/completion/classify/hir.h"
#include "app/completion/classify/parse_error.h"
#include "app/completion/engine/session_context.h"
#include "app/completion/parser/lite_command.h"
#include "base/span.h"

namespace vorn::completion {

namespace location {
// A program, alias, function or path to run.
struct Command {
  friend bool operator==(const Command&, const Command&) = default;
};
// An option of the command; no `flag` while nothing of it is typed.
struct Flag {
  base::Span command_span;
  std::string command_name;
  std::optional<base::Spanned<std::string>> flag;
  friend bool operator==(const Flag&, const Flag&) = default;
};
// A value: a positional argument or the value of an option.
struct Argument {
  base::Span command_span;
  std::optional<std::string> command_name;
  std::optional<std::string> parameter_name;
  friend bool operator==(const Argument&, const Argument&) = default;
};
// A variable reference: the word starts with "$".
struct Variable {
  friend bool operator==(const Variable&, const Variable&) = default;
};
// The file a redirection reads or writes.
struct Redirection {
  friend bool operator==(const Redirection&, const Redirection&) = default;
};
}  // namespace location

using LocationType = std::variant<location::Command, location::Flag, location::Argument,
                                  location::Variable, location::Redirection>;
using CompletionLocation = base::Spanned<LocationType>;

using ClassifiedCommand = std::pair<hir::Command, std::optional<ParseError>>;

// What the word that ends at the end of `text` is, in `command` as `classified` reads it; empty
// only when the text ends in the body of a here-document.
std::vector<CompletionLocation> completion_location(const SessionContext& context,
                                                    std::string_view text,
                                                    const LiteCommand& command,
                                                    const ClassifiedCommand* classified);

}  // namespace vorn::completion
