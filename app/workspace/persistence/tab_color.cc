/*
 * Turns a tab colour into its stored text and back, both ways through the same name table.
 */
#include "app/workspace/persistence/tab_color.h"

#include <fmt/format.h>

#include "base/strict_yaml.h"

namespace vorn::app_state {

std::string tab_color_to_yaml(theme::AnsiColorIdentifier color) {
  return fmt::format("---\n{}\n", base::name_of(color, theme::kAnsiColorIdentifierNames));
}

std::optional<theme::AnsiColorIdentifier> tab_color_from_yaml(std::string_view text) {
  auto document = base::yaml::parse_document(text);
  // Unparsable text and a document holding a map or list both mean no colour.
  if (!document || !document->IsScalar()) {
    return std::nullopt;
  }
  return base::value_named(document->Scalar(), theme::kAnsiColorIdentifierNames);
}

}  // namespace vorn::app_state
