/*
 * Keeps named arguments in a list searched from the front, seeds it with absent entries from a
 * signature, and finds the value furthest right in the line. Writes go through `insert`, which
 * holds each name to one entry.
 */
#include "app/completion/classify/hir.h"

namespace vorn::completion::hir {

void NamedArguments::insert(std::string name, NamedValue value) {
  for (auto& [existing, held] : entries_) {
    if (existing == name) {
      // The entry keeps its old place, so list order need not match the order of values in the
      // line.
      held = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(name), std::move(value));
}

void NamedArguments::insert_mandatory(std::string name, base::Span flag, SpannedExpression value) {
  insert(std::move(name), PresentValue{flag, std::move(value)});
}

const NamedValue* NamedArguments::get(std::string_view name) const {
  for (const auto& [existing, value] : entries_) {
    if (existing == name) return &value;
  }
  return nullptr;
}

void CommandCallInfo::set_initial_flags(const Signature& signature) {
  if (!signature.options || signature.options->empty()) return;
  if (!named) named.emplace();
  for (const Opt& option : *signature.options) {
    const bool takes_values = option.arguments && !option.arguments->empty();
    for (const std::string& name : option.names) {
      named->insert(name, takes_values ? NamedValue(AbsentValue{}) : NamedValue(AbsentSwitch{}));
    }
  }
}

std::optional<std::pair<std::string_view, base::Span>> ShellCommand::last_named_argument() const {
  if (!args.named) return std::nullopt;
  std::optional<std::pair<std::string_view, base::Span>> last;
  for (const auto& [name, value] : args.named->entries()) {
    const auto* present = std::get_if<PresentValue>(&value);
    // In `--out a --two 1 2 --out b`, `out` comes first in the list but holds the last value, so
    // span ends are compared. The returned name is a view into this command.
    if (present != nullptr && (!last || present->value.span.end > last->second.end)) {
      last = std::pair{std::string_view(name), present->value.span};
    }
  }
  return last;
}

ExternalCommand ExternalCommand::make(std::string name, base::Span name_span, base::Span span) {
  // Copies `name` before the return statement moves it away.
  CommandCallInfo args{SpannedExpression{PlainWord{name}, name_span}, std::nullopt, std::nullopt,
                       std::nullopt, span};
  return {std::move(name), name_span, std::move(args)};
}

}  // namespace vorn::completion::hir
