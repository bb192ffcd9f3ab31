/*
 * Stores the hotkey window's settings as JSON and reads them back, supplies the default sizes, and
 * decides which keystrokes may serve as a global hotkey. Reading passes from
 * read_quake_mode_settings through quake_mode_from_value to a reader for each member, and an edge
 * name or size that does not read is returned as an error. The edge names in kPinPositionNames
 * serve both directions, as values and as the keys of the size map.
 */
#include "app/settings/quake_mode_settings.h"

#include <array>
#include <nlohmann/json.hpp>

#include "base/json_text.h"
#include "base/strict_json.h"
#include "ui/keymap/keystroke_json.h"

namespace vorn::settings {
namespace {

using base::strict_json::read_bool;
using base::strict_json::read_string;
using base::strict_json::read_unsigned;
using base::strict_json::RecordReader;
using base::strict_json::Value;
using Json = nlohmann::ordered_json;

constexpr std::array<base::EnumName<QuakeModePinPosition>, 4> kPinPositionNames = {{
    {QuakeModePinPosition::Top, "Top"},
    {QuakeModePinPosition::Bottom, "Bottom"},
    {QuakeModePinPosition::Left, "Left"},
    {QuakeModePinPosition::Right, "Right"},
}};

base::Result<QuakeModePinPosition> read_pin_position(const Value& value) {
  return base::strict_json::read_enum(value, kPinPositionNames);
}

base::Result<SizePercentages> read_size(const Value& value) {
  RecordReader record(value, RecordReader::Form::kObjectOrArray);
  SizePercentages size;
  record.required("width", size.width, read_unsigned<std::uint8_t>);
  record.required("height", size.height, read_unsigned<std::uint8_t>);
  return record.finish(size);
}

// A map, not a record: a later entry for an edge replaces an earlier one.
base::Result<std::map<QuakeModePinPosition, SizePercentages>> read_sizes(const Value& value) {
  const Value::Object* members = value.object();
  // Unlike the records in this format, the sizes cannot be given as an array, since each one needs
  // its edge as a key.
  if (members == nullptr) {
    return base::make_error(fmt::format("invalid type: {}, expected a map", value.kind()));
  }
  std::map<QuakeModePinPosition, SizePercentages> sizes;
  for (const auto& member : *members) {
    // The key is wrapped as a value so that edge names go through the same check as
    // active_pin_position.
    auto edge = read_pin_position(Value(member.key));
    auto size = read_size(member.value);
    // One bad entry rejects the whole map. If both halves are bad, the error about the edge is the
    // one reported.
    if (!edge || !size) {
      return tl::unexpected(edge ? size.error() : edge.error());
    }
    sizes[*edge] = *size;
  }
  return sizes;
}

base::Result<QuakeModeSettings> quake_mode_from_value(const Value& value) {
  RecordReader record(value, RecordReader::Form::kObjectOrArray);
  QuakeModeSettings settings;
  // The keybinding and the screen are the two members that may be unset; append_json writes them
  // as null in that case.
  record.optional("keybinding", settings.keybinding, vuvodo::read_keystroke);
  record.required("active_pin_position", settings.active_pin_position, read_pin_position);
  record.required("pin_position_to_size_percentages", settings.pin_position_to_size_percentages,
                  read_sizes);
  record.optional("pin_screen", settings.pin_screen, vuvodo::read_display_idx);
  record.required("hide_window_when_unfocused", settings.hide_window_when_unfocused, read_bool);
  return record.finish(std::move(settings));
}

}  // namespace

const std::map<QuakeModePinPosition, SizePercentages>& DEFAULT_QUAKE_MODE_SIZE_PERCENTAGES() {
  // Being local, the table is filled on the first call, so a QuakeModeSettings built during static
  // initialisation elsewhere still gets complete defaults. Every edge needs an entry, because the
  // bounds code looks edges up with at().
  static const std::map<QuakeModePinPosition, SizePercentages> sizes = {
      {QuakeModePinPosition::Top, {100, 30}},
      {QuakeModePinPosition::Bottom, {100, 30}},
      {QuakeModePinPosition::Left, {40, 100}},
      {QuakeModePinPosition::Right, {40, 100}},
  };
  return sizes;
}

void append_json(std::string& out, const QuakeModeSettings& settings) {
  Json json;
  json["keybinding"] = settings.keybinding ? vuvodo::keystroke_json(*settings.keybinding) : Json();
  json["active_pin_position"] = base::name_of(settings.active_pin_position, kPinPositionNames);
  // Starts as an object so that an empty map is written as {}; a plain Json() would give null,
  // which read_sizes refuses.
  Json sizes = Json::object();
  // The map is ordered by edge, so entries come out as Top, Bottom, Left, Right however they were
  // inserted.
  for (const auto& [edge, size] : settings.pin_position_to_size_percentages) {
    Json entry;
    entry["width"] = size.width;
    entry["height"] = size.height;
    sizes[std::string(base::name_of(edge, kPinPositionNames))] = entry;
  }
  json["pin_position_to_size_percentages"] = sizes;
  json["pin_screen"] = settings.pin_screen ? Json(*settings.pin_screen) : Json();
  json["hide_window_when_unfocused"] = settings.hide_window_when_unfocused;
  out += base::json_text(json);
}

base::Result<QuakeModeSettings> read_quake_mode_settings(std::string_view text) {
  return base::strict_json::read_text(text, quake_mode_from_value);
}

// Shift is left out of the test on purpose: Ctrl+Shift+A passes, while Shift+A and a bare function
// key do not.
bool is_global_hotkey(const vuvodo::Keystroke& keystroke) {
  return keystroke.ctrl || keystroke.alt || keystroke.cmd || keystroke.meta;
}

}  // namespace vorn::settings
