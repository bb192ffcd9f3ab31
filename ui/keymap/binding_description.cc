/*
 * Keeps a default text with replacements per context name, and looks up which one to show.
 */
#include "ui/keymap/binding_description.h"

namespace vuvodo {

BindingDescription BindingDescription::with_custom_description(
    std::optional<std::string_view> context_name, std::string_view custom_text) && {
  if (context_name) {
    // The map is created with the first replacement; a second one for the same name overwrites the
    // first.
    if (!custom_texts) {
      custom_texts.emplace();
    }
    (*custom_texts)[std::string(*context_name)] = std::string(custom_text);
  }
  return std::move(*this);
}

const std::string& BindingDescription::in_context(
    std::optional<std::string_view> context_name) const {
  if (context_name && custom_texts) {
    auto custom = custom_texts->find(std::string(*context_name));
    if (custom != custom_texts->end()) {
      return custom->second;
    }
  }
  return text;
}

}  // namespace vuvodo
