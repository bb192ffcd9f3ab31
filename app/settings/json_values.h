#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace vorn::settings {

// "true" or "false".
std::string bool_json(bool value);
// The shortest text that reads back to `value`, always with a fraction or exponent ("13.0");
// "null" when not finite.
std::string float_json(float value);
// A JSON string with its quotes.
std::string string_json(std::string_view text);

// An error, saying what the text holds instead, unless `text` is exactly a JSON value of the
// form.
base::Result<bool> read_bool_json(std::string_view text);
// Any JSON number, as the nearest float.
base::Result<float> read_float_json(std::string_view text);
base::Result<std::string> read_string_json(std::string_view text);

}  // namespace vorn::settings
