#pragma once

#include <optional>

#include "base/color.h"
#include "ui/common/geometry.h"
#include "ui/fonts/glyph_key.h"
#include "ui/scene/bitmap.h"
#include "ui/scene/styles.h"

namespace vuvodo::scene {

// A rounded, bordered, optionally shadowed rectangle; a new one is transparent with no border.
struct Rect {
  RectF bounds;
  Fill background;
  Border border;
  CornerRadius corner_radius;
  std::optional<DropShadow> drop_shadow;
};

struct Image {
  RectF bounds;
  SharedBitmap asset;
  float opacity = 1;
};

// An image tinted with one colour when drawn.
struct Icon {
  RectF bounds;
  SharedBitmap asset;
  float opacity = 1;
  base::ColorU color;
};

// The glyph fades out across the window x range from `start` to `end`.
struct HorizontalFade {
  float start = 0;
  float end = 0;
  friend bool operator==(const HorizontalFade&, const HorizontalFade&) = default;
};

struct Glyph {
  fonts::GlyphKey glyph_key;
  // The glyph's origin on the baseline.
  Vector2F position;
  std::optional<HorizontalFade> fade;
  base::ColorU color;
};

}  // namespace vuvodo::scene
