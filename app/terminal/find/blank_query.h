#pragma once

#include <string_view>

namespace vorn::terminal::find {

// True when `text` holds nothing but Unicode white space (or nothing at all). Invalid UTF-8
// counts as content: it is something the user typed.
bool is_blank_query(std::string_view text);

}  // namespace vorn::terminal::find
