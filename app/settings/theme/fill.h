#pragma once

#include <cstdint>
#include <variant>

#include "base/color.h"

namespace vorn::theme {

struct Solid {
  base::ColorU color;
  friend bool operator==(const Solid&, const Solid&) = default;
};
struct VerticalGradient {
  base::ColorU top;
  base::ColorU bottom;
  friend bool operator==(const VerticalGradient&, const VerticalGradient&) = default;
};
struct HorizontalGradient {
  base::ColorU left;
  base::ColorU right;
  friend bool operator==(const HorizontalGradient&, const HorizontalGradient&) = default;
};

// A theme's way of painting an area: one colour or a two-stop gradient.
class Fill {
 public:
  using Variant = std::variant<Solid, VerticalGradient, HorizontalGradient>;

  Fill(Solid solid) : variant_(solid) {}                     // NOLINT: a fill
  Fill(VerticalGradient gradient) : variant_(gradient) {}    // NOLINT: a fill
  Fill(HorizontalGradient gradient) : variant_(gradient) {}  // NOLINT: a fill
  static Fill solid(base::ColorU color) { return Solid{color}; }

  const Variant& variant() const { return variant_; }

  // Every stop's alpha scaled by `percent` (above 100 raises it, at most to 255).
  Fill with_opacity(uint8_t percent) const;
  // A solid fill's colour; for a gradient the mean of its stops, opaque.
  base::ColorU into_solid() const;
  // `overlay` laid over this fill.
  Fill blend(const Fill& overlay) const;
  // This fill made readable on `background`, stop by stop.
  Fill on_background(const Fill& background) const;

  friend bool operator==(const Fill&, const Fill&) = default;

 private:
  Variant variant_;
};

// `color`'s alpha scaled by `percent`, truncated and limited to 0..255.
base::ColorU scale_alpha(base::ColorU color, uint8_t percent);

// `overlay` laid over `base_color`.
base::ColorU blend_colors(base::ColorU base_color, base::ColorU overlay);

}  // namespace vorn::theme
