/*
 * Writes and reads a spacing mode as JSON text through one shared name table, so both directions
 * agree on the spelling.
 */
#include "app/settings/spacing_mode.h"

#include <array>
#include <nlohmann/json.hpp>

#include "base/json_text.h"
#include "base/strict_json.h"

namespace vorn::settings {
namespace {

// A new enumerator needs a row here, and the array size must grow with it.
constexpr std::array<base::EnumName<SpacingMode>, 2> kNames = {{
    {SpacingMode::Normal, "Normal"},
    {SpacingMode::Compact, "Compact"},
}};

}  // namespace

void append_json(std::string& out, SpacingMode mode) {
  out += base::json_text(nlohmann::json(base::name_of(mode, kNames)));
}

base::Result<SpacingMode> read_spacing_mode(std::string_view text) {
  return base::strict_json::read_text(text, [](const base::strict_json::Value& v) {
    return base::strict_json::read_enum(v, kNames);
  });
}

}  // namespace vorn::settings
