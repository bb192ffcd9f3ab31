#pragma once

namespace vorn::terminal::input {

// The editor grows with its text up to about half the terminal, in whole lines, at least one:
// max(round(height / 2 / line height), 1) lines.
float editor_max_height(float terminal_height, float line_height);

// The suggestions menu's size caps; the completion menu is a narrow box, the history menu spans
// the input.
inline constexpr float kSuggestionsMenuMaxHeight = 185;
inline constexpr float kCompletionMenuMaxWidth = 310;

}  // namespace vorn::terminal::input
