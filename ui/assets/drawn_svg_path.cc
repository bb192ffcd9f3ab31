/*
 * Builds the asset path of a picture drawn ahead of time and parses the text that orders one.
 */
#include "ui/assets/drawn_svg_path.h"

#include <fmt/format.h>

#include <cstdio>

namespace vuvodo::assets {

std::string drawn_svg_path(std::string_view svg_path, Vector2I size) {
  return fmt::format("drawn/{}/{}x{}.png", svg_path, size.x, size.y);
}

std::optional<DrawnSvg> parse_drawn_svg(std::string_view word) {
  const auto equals = word.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  // sscanf reads up to a terminator, which a view need not have.
  const std::string size(word.substr(equals + 1));
  int width = 0;
  int height = 0;
  char after = 0;
  // The trailing %c catches leftovers: "14x28" converts two values, "14x14px" three and "14x" one,
  // so only exactly two will do.
  if (std::sscanf(size.c_str(), "%dx%d%c", &width, &height, &after) != 2) return std::nullopt;
  if (width <= 0 || height <= 0) return std::nullopt;
  return DrawnSvg{std::string(word.substr(0, equals)), {width, height}};
}

}  // namespace vuvodo::assets
