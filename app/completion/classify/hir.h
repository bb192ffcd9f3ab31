#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/completion/signatures/signature.h"
#include "base/span.h"

// The command model that completion reasons about.
namespace vorn::completion::hir {

// An argument word, outer quotes removed; also the expanded name of an external command.
struct PlainWord {
  std::string text;
  friend bool operator==(const PlainWord&, const PlainWord&) = default;
};
// A variable reference, `$` included.
struct EnvVariable {
  std::string text;
  base::Span span;
  friend bool operator==(const EnvVariable&, const EnvVariable&) = default;
};
// The head of a catalogued command.
struct CommandName {
  friend bool operator==(const CommandName&, const CommandName&) = default;
};
// A word that fits nowhere in the signature.
struct UnexpectedWord {
  friend bool operator==(const UnexpectedWord&, const UnexpectedWord&) = default;
};
using Expression = std::variant<PlainWord, EnvVariable, CommandName, UnexpectedWord>;

struct SpannedExpression {
  Expression expr;
  base::Span span;
  friend bool operator==(const SpannedExpression&, const SpannedExpression&) = default;
};

struct AbsentSwitch {
  friend bool operator==(const AbsentSwitch&, const AbsentSwitch&) = default;
};
struct PresentSwitch {
  base::Span flag;
  friend bool operator==(const PresentSwitch&, const PresentSwitch&) = default;
};
struct AbsentValue {
  friend bool operator==(const AbsentValue&, const AbsentValue&) = default;
};
struct PresentValue {
  base::Span flag;
  SpannedExpression value;
  friend bool operator==(const PresentValue&, const PresentValue&) = default;
};
using NamedValue = std::variant<AbsentSwitch, PresentSwitch, AbsentValue, PresentValue>;

// Flags and options by name, in the order first given; a repeated name replaces the value.
class NamedArguments {
 public:
  void insert(std::string name, NamedValue value);
  void insert_mandatory(std::string name, base::Span flag, SpannedExpression value);

  const NamedValue* get(std::string_view name) const;
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  const std::vector<std::pair<std::string, NamedValue>>& entries() const { return entries_; }

  friend bool operator==(const NamedArguments&, const NamedArguments&) = default;

 private:
  std::vector<std::pair<std::string, NamedValue>> entries_;
};

struct CommandCallInfo {
  SpannedExpression head;
  std::optional<std::vector<SpannedExpression>> positional;
  std::optional<NamedArguments> named;
  std::optional<base::Span> post_whitespace;
  base::Span span;

  // Every option name of the signature, dashes and all, as absent.
  void set_initial_flags(const Signature& signature);

  friend bool operator==(const CommandCallInfo&, const CommandCallInfo&) = default;
};

struct ShellCommand {
  std::string name;
  base::Span name_span;
  CommandCallInfo args;

  // The option whose value ends furthest right: the one being typed.
  std::optional<std::pair<std::string_view, base::Span>> last_named_argument() const;

  friend bool operator==(const ShellCommand&, const ShellCommand&) = default;
};

struct ExternalCommand {
  std::string name;
  base::Span name_span;
  CommandCallInfo args;

  static ExternalCommand make(std::string name, base::Span name_span, base::Span span);

  friend bool operator==(const ExternalCommand&, const ExternalCommand&) = default;
};

using Command = std::variant<ShellCommand, ExternalCommand>;

}  // namespace vorn::completion::hir
