#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/settings/theme/terminal_colors.h"

namespace vorn::app_state {

// The stored text of a tab colour: a one-document YAML text, "---\nred\n".
std::string tab_color_to_yaml(theme::AnsiColorIdentifier color);

// None unless `text` is one YAML document that holds one of the eight names.
std::optional<theme::AnsiColorIdentifier> tab_color_from_yaml(std::string_view text);

}  // namespace vorn::app_state
