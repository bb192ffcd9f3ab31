#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vuvodo {

// What lists and menus show for a binding: a default text and, per context name (such as
// "mac_menus"), an optional replacement.
struct BindingDescription {
  std::string text;
  std::optional<std::unordered_map<std::string, std::string>> custom_texts;

  explicit BindingDescription(std::string text) : text(std::move(text)) {}

  // Stores `custom_text` for the context name; with no name the record is returned unchanged.
  BindingDescription with_custom_description(std::optional<std::string_view> context_name,
                                             std::string_view custom_text) &&;

  // The text for the context name when one was stored for it, otherwise `text`.
  const std::string& in_context(std::optional<std::string_view> context_name) const;
};

}  // namespace vuvodo
