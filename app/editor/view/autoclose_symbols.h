#pragma once

#include <optional>
#include <string_view>

namespace vorn::editor {

// The closing symbol typed text opens ("(" → ")", quotes close themselves), if any.
std::optional<std::string_view> closing_symbol_for(std::string_view opening);
// Whether typed text is one of the closing symbols, which typing may step over.
bool is_closing_symbol(std::string_view text);

}  // namespace vorn::editor
