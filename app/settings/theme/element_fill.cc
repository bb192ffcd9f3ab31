/*
 * Converts a theme fill to the element library's fill by visiting its variant.
 */
#include "app/settings/theme/element_fill.h"

namespace vorn::theme {

vuvodo::Fill to_element_fill(const Fill& fill) {
  // There is one overload per alternative, so a new kind of fill does not compile here until it
  // gets its own.
  struct Visitor {
    vuvodo::Fill operator()(const Solid& solid) const { return vuvodo::Fill::solid(solid.color); }
    vuvodo::Fill operator()(const VerticalGradient& g) const {
      return vuvodo::Fill::gradient(vuvodo::Gradient::vertical(g.top, g.bottom));
    }
    vuvodo::Fill operator()(const HorizontalGradient& g) const {
      return vuvodo::Fill::gradient(vuvodo::Gradient::horizontal(g.left, g.right));
    }
  };
  return std::visit(Visitor{}, fill.variant());
}

}  // namespace vorn::theme
