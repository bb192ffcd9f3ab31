/*
 * Plain value types that say why a command line does not parse. A ParseError holds one reason:
 * either a word that differs from what was expected, or a fault in the arguments of a command,
 * which nests a second variant naming the fault. The types own their strings, so an error can
 * outlive the line it was found in, and they compare member by member.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "base/span.h"

namespace vorn::completion {

// What is wrong with the words of a command against its signature.
namespace argument_error {
struct MissingMandatoryPositional {
  std::optional<std::string> name;
  size_t position = 0;
  friend bool operator==(const MissingMandatoryPositional&,
                         const MissingMandatoryPositional&) = default;
};
struct MissingValueForName {
  std::string name;  // without dashes
  size_t found = 0;
  friend bool operator==(const MissingValueForName&, const MissingValueForName&) = default;
};
struct UnexpectedArgument {
  base::Span span;
  std::string word;
  friend bool operator==(const UnexpectedArgument&, const UnexpectedArgument&) = default;
};
// Has the same fields as UnexpectedArgument. The separate type keeps the two apart, since variants
// that hold different alternatives are never equal.
struct UnexpectedFlag {
  base::Span span;  // of the unknown flag, or of the unknown character of a cluster
  std::string word;
  friend bool operator==(const UnexpectedFlag&, const UnexpectedFlag&) = default;
};
struct MalformedFlag {
  base::Span span;
  std::string word;
  friend bool operator==(const MalformedFlag&, const MalformedFlag&) = default;
};
}  // namespace argument_error

using ArgumentError =
    std::variant<argument_error::MissingMandatoryPositional, argument_error::MissingValueForName,
                 argument_error::UnexpectedArgument, argument_error::UnexpectedFlag,
                 argument_error::MalformedFlag>;

namespace parse_error_reason {
struct Mismatch {
  std::string expected;
  base::Spanned<std::string> actual;
  friend bool operator==(const Mismatch&, const Mismatch&) = default;
};
struct ArgumentError {
  base::Spanned<std::string> command;
  // Qualified because inside this struct the plain name ArgumentError means the struct itself, not
  // the variant.
  completion::ArgumentError error;
  friend bool operator==(const ArgumentError&, const ArgumentError&) = default;
};
}  // namespace parse_error_reason

using ParseErrorReason =
    std::variant<parse_error_reason::Mismatch, parse_error_reason::ArgumentError>;

struct ParseError {
  ParseErrorReason reason;
  friend bool operator==(const ParseError&, const ParseError&) = default;
};

}  // namespace vorn::completion
