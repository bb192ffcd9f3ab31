/*
 * Turns a `DisplayIdx` into its debug text and platform index, and reads it back from strict JSON,
 * where failures come back as error results.
 */
#include "ui/core/display_idx.h"

namespace vuvodo {

std::string debug_string(const DisplayIdx& display) {
  if (const auto* external = std::get_if<DisplayIdx::External>(&display.screen)) {
    return fmt::format("External({})", external->index);
  }
  return "Primary";
}

size_t platform_display_index(const DisplayIdx& display) {
  const auto* external = std::get_if<DisplayIdx::External>(&display.screen);
  return external != nullptr ? external->index + 1 : 0;
}

base::Result<DisplayIdx> read_display_idx(const base::strict_json::Value& value) {
  const auto* members = value.object();
  // Only an object whose single member is "External" carries an index. Other shapes, among them
  // {"Primary": null}, go on to `read_variant_name`, which yields the name or the error.
  if (members != nullptr && members->size() == 1 && members->front().key == "External") {
    auto index = base::strict_json::read_unsigned<size_t>(members->front().value);
    if (!index) {
      return tl::unexpected(index.error());
    }
    return DisplayIdx{DisplayIdx::External{*index}};
  }
  auto name = base::strict_json::read_variant_name(value);
  if (!name) {
    return tl::unexpected(name.error());
  }
  if (*name == "Primary") {
    return DisplayIdx{DisplayIdx::Primary{}};
  }
  return base::make_error(
      fmt::format("unknown variant `{}`, expected one of `Primary`, `External`", *name));
}

}  // namespace vuvodo
