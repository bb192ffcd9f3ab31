#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/common/geometry.h"

namespace vuvodo::assets {

// The asset path of the picture of the SVG asset at `svg_path` drawn at `size` pixels during
// the build. The icons a window shows come drawn this way: drawing them from their SVG needs
// librsvg, which brings megabytes of libraries into the process.
std::string drawn_svg_path(std::string_view svg_path, Vector2I size);

// One picture to draw, as the build names it: "svg/icon.svg=WIDTHxHEIGHT".
struct DrawnSvg {
  std::string svg_path;
  Vector2I size;
};

// The picture `word` names, or nothing when it is not of that form or a side is not positive.
std::optional<DrawnSvg> parse_drawn_svg(std::string_view word);

}  // namespace vuvodo::assets
