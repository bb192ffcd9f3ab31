#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// Whether the text holds a C0 control character or DEL other than those in `kept`.
bool has_control_character(std::string_view text, std::string_view kept = {});

// `text` with each C0 control character and DEL shown as its picture (U+2400 + c, U+2421), so
// that a command that would do more than it shows cannot hide it. One character stays one
// character. The controls in `kept` (line breaks of a multi-line text) stay as they are.
std::string with_control_pictures(std::string_view text, std::string_view kept = {});

// Bytes from outside as text that does nothing where it is shown or logged: each invalid UTF-8
// sequence as U+FFFD, each C0 control character and DEL as its picture.
std::string printable_text(std::string_view bytes);

// `printable_text` of at most the first `max_bytes` of `bytes`, cut at a character boundary and
// ended with "…" when there was more: what a message quotes of a value from a file.
std::string printable_excerpt(std::string_view bytes, std::size_t max_bytes);

}  // namespace base
