#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorn::settings {

// "true" or "false".
std::string bool_json(bool value);
// The shortest text that reads back to `value`, always with a fraction or exponent ("13.0");
// "null" when not finite.
std::string float_json(float value);
// A JSON string with its quotes.
std::string string_json(std::string_view text);

// None unless `text` is exactly a JSON value of the form.
std::optional<bool> read_bool_json(std::string_view text);
std::optional<float> read_float_json(std::string_view text);
std::optional<std::string> read_string_json(std::string_view text);

}  // namespace vorn::settings
