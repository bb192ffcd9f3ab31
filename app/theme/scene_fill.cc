/*
 * Converts a theme fill into the scene's fill type, keeping solid colours and the direction of
 * gradients.
 */
#include "app/theme/scene_fill.h"

#include <variant>

namespace vorn::theme {

vuvodo::Fill scene_fill(const Fill& fill) {
  struct Convert {
    vuvodo::Fill operator()(const Solid& solid) const { return vuvodo::Fill::solid(solid.color); }
    vuvodo::Fill operator()(const VerticalGradient& gradient) const {
      return vuvodo::Fill::gradient(vuvodo::Gradient::vertical(gradient.top, gradient.bottom));
    }
    vuvodo::Fill operator()(const HorizontalGradient& gradient) const {
      return vuvodo::Fill::gradient(vuvodo::Gradient::horizontal(gradient.left, gradient.right));
    }
  };
  // Convert needs an overload for each alternative of the fill, so a new kind fails to compile
  // here.
  return std::visit(Convert{}, fill.variant());
}

}  // namespace vorn::theme
