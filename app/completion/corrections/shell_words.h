#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/shell_quote.h"
#include "base/span.h"

namespace vorn::corrections {

// One piece of a command line as a POSIX shell reads it.
struct ShellWord {
  enum class Kind : uint8_t {
    // An argument: quotes and escapes resolved, expansions (`$VAR`, `$(…)`, `~`) kept as typed.
    Word,
    // A control operator (`&&`, `||`, `|`, `;`, `&`, a parenthesis, a line feed) as typed.
    Operator,
    // A redirection with its target (`2>&1`, `> out.txt`, `<<EOF`) as typed.
    Redirection,
  };
  Kind kind = Kind::Word;
  std::string value;
  // Where the piece stands in the typed text.
  base::Span span;

  friend bool operator==(const ShellWord&, const ShellWord&) = default;
};

// The pieces of a command line as `shell` reads it: blanks, quotes, backslashes, comments,
// substitutions, control operators and redirections. Nothing for an unterminated quote or
// substitution, or a backslash at the very end.
std::optional<std::vector<ShellWord>> split_shell_words(std::string_view text,
                                                        base::ShellKind shell);

}  // namespace vorn::corrections
