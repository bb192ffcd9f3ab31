/*
 * Renders generator names as debug text and yields a script's text, which is either stored as it
 * is or built from the command's words on every call.
 */
#include "app/completion/signatures/generator.h"

#include <fmt/format.h>

namespace vorn::completion {

std::string debug_form(const GeneratorName& name) {
  return fmt::format("GeneratorName({:?})", name.text);
}

std::string debug_form(const FilterTemplateSuggestion& name) {
  return fmt::format("FilterTemplateSuggestion({:?})", name.text);
}

std::string GeneratorScript::text_for(const std::vector<std::string_view>& words) const {
  if (const auto* fixed = std::get_if<std::string>(&value)) return *fixed;
  return std::get<DynamicScript>(value)(words);
}

}  // namespace vorn::completion
