#pragma once

#include <string>
#include <string_view>

namespace vorn::util {

// Whether the text holds a C0 control character or DEL.
bool has_control_character(std::string_view text);

// `text` with each C0 control character and DEL shown as its picture (U+2400 + c, U+2421), so
// that a command that would do more than it shows cannot hide it. One character stays one
// character.
std::string with_control_pictures(std::string_view text);

}  // namespace vorn::util
