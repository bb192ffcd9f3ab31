/*
 * Converts single settings values to and from JSON text. The writers build the text directly,
 * except for strings, which go through the JSON library for escaping; the readers hand the whole
 * text to the strict parser together with a function for the expected type.
 */
#include "app/settings/json_values.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>

#include "base/json_text.h"
#include "base/strict_json.h"

namespace vorn::settings {

std::string bool_json(bool value) { return value ? "true" : "false"; }

std::string float_json(float value) {
  // JSON has no spelling for NaN or infinity.
  if (!std::isfinite(value)) return "null";
  std::string text = fmt::format("{}", value);
  // 13 formats as "13" and becomes "13.0"; "0.5" and "1e+20" already show that they are floats and
  // stay as they are.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

std::string string_json(std::string_view text) {
  return base::json_text(nlohmann::json(std::string(text)));
}

base::Result<bool> read_bool_json(std::string_view text) {
  return base::strict_json::read_text(text, base::strict_json::read_bool);
}

base::Result<float> read_float_json(std::string_view text) {
  return base::strict_json::read_text(
      text, [](const base::strict_json::Value& value) -> base::Result<float> {
        return std::visit(
            [&](const auto& number) -> base::Result<float> {
              using N = std::decay_t<decltype(number)>;
              // Matches exact types, so a boolean would not slip through as 1 or 0.
              if constexpr (std::is_same_v<N, std::int64_t> || std::is_same_v<N, std::uint64_t> ||
                            std::is_same_v<N, double>) {
                // Integers above 2^24 may lose their last digits: 16777217 becomes 16777216.
                return static_cast<float>(number);
              } else {
                return base::make_error(
                    fmt::format("invalid type: {}, expected a number", value.kind()));
              }
            },
            value.data());
      });
}

base::Result<std::string> read_string_json(std::string_view text) {
  return base::strict_json::read_text(text, base::strict_json::read_string);
}

}  // namespace vorn::settings
