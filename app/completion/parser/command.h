#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/span.h"

namespace vorn::completion {

struct Command;
struct Part;
using SpannedCommand = base::Spanned<Command>;
using SpannedPart = base::Spanned<Part>;

// Plain text: quotes removed, escapes resolved.
struct Literal {
  std::string text;
  friend bool operator==(const Literal&, const Literal&) = default;
};
// A command substitution, `$( )` or backticks, whose end was found.
struct Subshell {
  std::vector<SpannedCommand> commands;
  friend bool operator==(const Subshell&, const Subshell&);
};
// A command substitution inside which the line ends.
struct UnclosedSubshell {
  std::vector<SpannedCommand> commands;
  friend bool operator==(const UnclosedSubshell&, const UnclosedSubshell&);
};
// A word of two or more adjacent pieces; its pieces are never concatenations themselves.
struct Concatenation {
  std::vector<SpannedPart> parts;
  friend bool operator==(const Concatenation&, const Concatenation&);
};

// One word, or one piece of a word.
struct Part {
  std::variant<Literal, Subshell, UnclosedSubshell, Concatenation> value;
  friend bool operator==(const Part&, const Part&) = default;
};

// Where a command's input or output goes: the operator, descriptor number included, and the
// target word, absent while nothing of it is typed. Spanned from the operator to the target.
struct Redirection {
  base::Span operator_span;
  std::optional<SpannedPart> target;
  friend bool operator==(const Redirection&, const Redirection&) = default;
};

// One simple command: its words in order, and its redirections, which are not words of it.
struct Command {
  std::vector<SpannedPart> parts;
  std::vector<base::Spanned<Redirection>> redirections;
  friend bool operator==(const Command&, const Command&) = default;
};

// Defined once `Command` and `Part` are complete: comparing their lists needs both.
inline bool operator==(const Subshell& a, const Subshell& b) { return a.commands == b.commands; }
inline bool operator==(const UnclosedSubshell& a, const UnclosedSubshell& b) {
  return a.commands == b.commands;
}
inline bool operator==(const Concatenation& a, const Concatenation& b) {
  return a.parts == b.parts;
}

// The word as text: substitutions show as "$(...)".
std::string part_text(const Part& part);

}  // namespace vorn::completion
