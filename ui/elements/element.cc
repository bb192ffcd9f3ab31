/*
 * Derives an element's layer and rectangle from what layout and paint left behind; the rectangle
 * needs both, so an element laid out but not yet painted has none.
 */
#include "ui/elements/element.h"

#include "base/fatal.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {

std::optional<uint16_t> Element::z_index() const {
  auto painted = origin();
  return painted ? std::optional<uint16_t>(painted->z_index) : std::nullopt;
}

std::optional<RectF> Element::bounds() const {
  auto painted = origin();
  auto measured = size();
  if (!painted || !measured) {
    return std::nullopt;
  }
  return RectF::from_origin_and_size(painted->position, *measured);
}

// Takes the layer active at the call, so call it before opening a layer of one's own.
void SizedElement::record_origin(Vector2F origin, const PaintContext& cx) {
  origin_ = ElementOrigin{origin, cx.z_index()};
}

Vector2F SizedElement::size_at_paint(const char* message) const {
  if (!size_) {
    base::fatal(message);
  }
  return *size_;
}

}  // namespace vuvodo
