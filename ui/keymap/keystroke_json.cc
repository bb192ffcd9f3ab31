#include "ui/keymap/keystroke_json.h"

#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "base/logging.h"

namespace vuvodo {
namespace {

using nlohmann::json;

constexpr std::string_view kKeyName = "key";

// Parses JSON text, failing when an object names one member twice.
base::Result<json> parse_rejecting_duplicates(std::string_view text) {
  std::vector<std::set<std::string>> open_objects;
  std::optional<std::string> duplicate;
  auto track_members = [&](int, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::object_start) {
      open_objects.emplace_back();
    } else if (event == json::parse_event_t::object_end) {
      open_objects.pop_back();
    } else if (event == json::parse_event_t::key && !duplicate) {
      const auto& name = parsed.get_ref<const std::string&>();
      if (!open_objects.back().insert(name).second) {
        duplicate = name;
      }
    }
    return true;
  };
  try {
    json value = json::parse(text.begin(), text.end(), track_members);
    if (duplicate) {
      return base::make_error(fmt::format("duplicate field `{}`", *duplicate));
    }
    return value;
  } catch (const json::parse_error& error) {
    return base::make_error(error.what());
  }
}

// The six values in field order, from either stored form.
base::Result<std::array<const json*, 6>> fields_of(const json& value) {
  std::array<const json*, 6> fields{};
  if (value.is_array()) {
    if (value.size() != fields.size()) {
      return base::make_error(
          fmt::format("invalid length {}, expected an array of 6 elements", value.size()));
    }
    for (size_t i = 0; i < fields.size(); ++i) {
      fields[i] = &value[i];
    }
    return fields;
  }
  if (!value.is_object()) {
    return base::make_error("invalid type: expected a keystroke object or array");
  }
  for (size_t i = 0; i < fields.size(); ++i) {
    std::string_view name = i < kKeystrokeModifiers.size() ? kKeystrokeModifiers[i].word : kKeyName;
    auto member = value.find(name);
    if (member == value.end()) {
      return base::make_error(fmt::format("missing field `{}`", name));
    }
    fields[i] = &*member;
  }
  return fields;
}

}  // namespace

std::string keystroke_to_json(const Keystroke& keystroke) {
  nlohmann::ordered_json value;
  for (const KeystrokeModifier& modifier : kKeystrokeModifiers) {
    value[std::string(modifier.word)] = keystroke.*modifier.flag;
  }
  value[std::string(kKeyName)] = keystroke.key;
  return value.dump();
}

base::Result<Keystroke> keystroke_from_json(std::string_view text) {
  base::Result<json> value = parse_rejecting_duplicates(text);
  if (!value) {
    return tl::unexpected(value.error());
  }
  base::Result<std::array<const json*, 6>> fields = fields_of(*value);
  if (!fields) {
    return tl::unexpected(fields.error());
  }
  Keystroke keystroke;
  for (size_t i = 0; i < kKeystrokeModifiers.size(); ++i) {
    const json& held = *(*fields)[i];
    if (!held.is_boolean()) {
      return base::make_error(
          fmt::format("invalid type for `{}`: expected a boolean", kKeystrokeModifiers[i].word));
    }
    keystroke.*kKeystrokeModifiers[i].flag = held.get<bool>();
  }
  const json& key = *(*fields)[kKeystrokeModifiers.size()];
  if (!key.is_string()) {
    return base::make_error("invalid type for `key`: expected a string");
  }
  keystroke.key = key.get<std::string>();
  return keystroke;
}

std::optional<Keystroke> read_stored_keystroke(std::string_view text) {
  base::Result<Keystroke> keystroke =
      keystroke_from_json(text).and_then([](Keystroke stored) -> base::Result<Keystroke> {
        // The key must be one that a binding text could name.
        base::Result<Keystroke> reparsed = Keystroke::parse(stored.normalized());
        if (!reparsed) {
          return reparsed;
        }
        if (*reparsed != stored) {
          return base::make_error(fmt::format("Invalid keystroke `{}`", stored.normalized()));
        }
        return stored;
      });
  if (!keystroke) {
    base::logger("vuvodo::keymap")
        ->warn("Ignoring stored keystroke: {}", keystroke.error().to_string());
    return std::nullopt;
  }
  return std::move(*keystroke);
}

}  // namespace vuvodo
