#pragma once

#include <string>
#include <string_view>

#include "ui/common/geometry.h"

namespace vuvodo::assets {

// The asset path of the picture of the SVG asset at `svg_path` drawn at `size` pixels during
// the build. The icons a window shows come drawn this way: drawing them from their SVG needs
// librsvg, which brings megabytes of libraries into the process.
std::string drawn_svg_path(std::string_view svg_path, Vector2I size);

}  // namespace vuvodo::assets
