/*
 * Writes a tab colour as a small YAML document and reads it back, giving no value for text that
 * does not parse or names no colour.
 */
#include "app/persistence/tab_color.h"

#include <yaml-cpp/yaml.h>

#include <fmt/format.h>

namespace vorn::app_state {

std::string tab_color_to_yaml(AnsiColorIdentifier color) {
  return fmt::format("---\n{}\n", color);
}

std::optional<AnsiColorIdentifier> tab_color_from_yaml(std::string_view text) {
  try {
    const YAML::Node node = YAML::Load(std::string(text));
    // Empty text loads as a null node, which is not a scalar.
    if (!node.IsScalar()) {
      return std::nullopt;
    }
    return base::value_named(node.Scalar(), kAnsiColorNames);
  } catch (const YAML::Exception&) {
    return std::nullopt;
  }
}

}  // namespace vorn::app_state
