#include "ui/assets/drawn_svg_path.h"

#include <fmt/format.h>

namespace vuvodo::assets {

std::string drawn_svg_path(std::string_view svg_path, Vector2I size) {
  return fmt::format("drawn/{}/{}x{}.png", svg_path, size.x, size.y);
}

}  // namespace vuvodo::assets
