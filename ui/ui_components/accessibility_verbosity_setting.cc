/*
 * Converts the verbosity setting to and from JSON text through one name table, so that reading and
 * writing agree on the spelling.
 */
#include "ui/ui_components/accessibility_verbosity_setting.h"

#include <array>

#include "base/enum_names.h"
#include "base/strict_json.h"

namespace vuvodo::ui_components {
namespace {

constexpr std::array<base::EnumName<AccessibilityVerbosity>, 2> kNames{{
    {AccessibilityVerbosity::VERBOSE, "VERBOSE"},
    {AccessibilityVerbosity::CONCISE, "CONCISE"},
}};

}  // namespace

base::Result<AccessibilityVerbosity> read_accessibility_verbosity(std::string_view json) {
  return base::strict_json::read_text(json, [](const base::strict_json::Value& value) {
    return base::strict_json::read_enum(value, kNames);
  });
}

// The names are plain capital letters, so quoting them needs no JSON escaping.
std::string write_accessibility_verbosity(AccessibilityVerbosity verbosity) {
  return "\"" + std::string(base::name_of(verbosity, kNames)) + "\"";
}

}  // namespace vuvodo::ui_components
