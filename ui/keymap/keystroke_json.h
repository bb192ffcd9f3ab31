#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/strict_json.h"
#include "ui/common/keystroke.h"

namespace vuvodo {

// The stored form: {"ctrl":…,"alt":…,"shift":…,"cmd":…,"meta":…,"key":…} in that order.
nlohmann::ordered_json keystroke_json(const Keystroke& keystroke);
std::string keystroke_to_json(const Keystroke& keystroke);

// Reads the object form (all six members, any order, each once; other members skipped) or
// the array form (five booleans, then the key). The key is taken as stored, unchecked.
base::Result<Keystroke> read_keystroke(const base::strict_json::Value& value);
base::Result<Keystroke> keystroke_from_json(std::string_view text);

// Reads a keystroke kept in a setting. One that does not read, or whose key could not have
// been typed in a binding, is logged and ignored.
std::optional<Keystroke> read_stored_keystroke(std::string_view text);

}  // namespace vuvodo
