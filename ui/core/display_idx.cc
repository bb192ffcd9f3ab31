#include "ui/core/display_idx.h"

namespace vuvodo {

std::string debug_string(const DisplayIdx& display) {
  if (const auto* external = std::get_if<DisplayIdx::External>(&display.screen)) {
    return fmt::format("External({})", external->index);
  }
  return "Primary";
}

void to_json(nlohmann::json& json, const DisplayIdx& display) {
  if (const auto* external = std::get_if<DisplayIdx::External>(&display.screen)) {
    json = nlohmann::json{{"External", external->index}};
  } else {
    json = "Primary";
  }
}

void from_json(const nlohmann::json& json, DisplayIdx& display) {
  if (json.is_string() && json.get<std::string>() == "Primary") {
    display.screen = DisplayIdx::Primary{};
    return;
  }
  if (json.is_object() && json.size() == 1) {
    if (auto primary = json.find("Primary"); primary != json.end() && primary->is_null()) {
      display.screen = DisplayIdx::Primary{};
      return;
    }
    if (auto external = json.find("External"); external != json.end()) {
      display.screen = DisplayIdx::External{external->get<size_t>()};
      return;
    }
  }
  throw nlohmann::json::other_error::create(
      501, "unknown variant, expected `Primary` or `External`", &json);
}

}  // namespace vuvodo
