#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

namespace vuvodo {

// The name of a type without its namespaces, for logs: "Close" for `vorn::tips::tips_action::Close`
// (template arguments stay: "Select<int>").
std::string short_type_name(const std::type_info& type);

// Formats a variant as the name of the alternative it holds: the fmt form of an action type that
// has no text of its own, so the logs name the action instead of a mangled type.
template <typename V>
struct AlternativeNameFormatter : fmt::formatter<std::string_view> {
  auto format(const V& value, fmt::format_context& ctx) const {
    const std::string name = std::visit(
        [](const auto& alternative) { return short_type_name(typeid(alternative)); }, value);
    return fmt::formatter<std::string_view>::format(name, ctx);
  }
};

}  // namespace vuvodo
