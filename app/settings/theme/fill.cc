/*
 * Does the colour arithmetic behind theme fills. Opacity, blending and contrast are defined for
 * single colours and applied to a fill's stops through map_stops, which keeps the fill's kind.
 * Where two fills cannot be paired stop by stop, into_solid first reduces one of them to a single
 * colour.
 */
#include "app/settings/theme/fill.h"

#include <algorithm>
#include <cmath>

#include "base/contrast.h"

namespace vorn::theme {
namespace {

// The clamp comes before the cast because converting an out-of-range float to uint8_t is
// undefined. Fractions are dropped: 229.5 gives 229.
uint8_t clamp_trunc(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

// Applies `f` to every stop, keeping the variant.
template <typename F>
Fill map_stops(const Fill& fill, F f) {
  return std::visit(
      [&](const auto& v) -> Fill {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, Solid>) {
          return Solid{f(v.color)};
        } else if constexpr (std::is_same_v<V, VerticalGradient>) {
          return VerticalGradient{f(v.top), f(v.bottom)};
        } else {
          return HorizontalGradient{f(v.left), f(v.right)};
        }
      },
      fill.variant());
}

}  // namespace

base::ColorU scale_alpha(base::ColorU color, uint8_t percent) {
  color.a = clamp_trunc(static_cast<float>(color.a) * (static_cast<float>(percent) / 100.0f));
  return color;
}

base::ColorU blend_colors(base::ColorU base_color, base::ColorU overlay) {
  // The order matters when both are transparent: the overlay is returned, not the base.
  if (base_color.a == 0 || overlay.a == 255) return overlay;
  if (overlay.a == 0) return base_color;
  // The overlay's alpha becomes a whole percentage, rounded up: 128 is 50.2%, so it weighs 0.51,
  // and 254 already weighs 1.
  const float weight = std::ceil(static_cast<float>(overlay.a) / 255.0f * 100.0f) / 100.0f;
  auto mix = [weight](uint8_t o, uint8_t b) {
    return clamp_trunc(static_cast<float>(o) * weight + static_cast<float>(b) * (1.0f - weight));
  };
  // An opaque base stays opaque; otherwise the result takes the mean of both alphas, so 100 and 51
  // give 75.
  const uint8_t alpha =
      base_color.a == 255
          ? 255
          : clamp_trunc((static_cast<float>(base_color.a) + static_cast<float>(overlay.a)) * 0.5f);
  return {mix(overlay.r, base_color.r), mix(overlay.g, base_color.g), mix(overlay.b, base_color.b),
          alpha};
}

Fill Fill::with_opacity(uint8_t percent) const {
  return map_stops(*this, [percent](base::ColorU c) { return scale_alpha(c, percent); });
}

base::ColorU Fill::into_solid() const {
  auto mean = [](base::ColorU a, base::ColorU b) {
    auto half = [](uint8_t x, uint8_t y) {
      return clamp_trunc((static_cast<float>(x) + static_cast<float>(y)) * 0.5f);
    };
    return base::ColorU{half(a.r, b.r), half(a.g, b.g), half(a.b, b.b), 255};
  };
  if (const auto* solid = std::get_if<Solid>(&variant_)) return solid->color;
  if (const auto* v = std::get_if<VerticalGradient>(&variant_)) return mean(v->top, v->bottom);
  const auto& h = std::get<HorizontalGradient>(variant_);
  return mean(h.left, h.right);
}

Fill Fill::blend(const Fill& overlay) const {
  // A solid base takes on the overlay's kind, while a solid overlay further down keeps the base's.
  if (const auto* base_solid = std::get_if<Solid>(&variant_)) {
    return map_stops(overlay, [&](base::ColorU o) { return blend_colors(base_solid->color, o); });
  }
  if (const auto* over_solid = std::get_if<Solid>(&overlay.variant())) {
    return map_stops(*this, [&](base::ColorU b) { return blend_colors(b, over_solid->color); });
  }
  if (const auto* a = std::get_if<VerticalGradient>(&variant_)) {
    if (const auto* b = std::get_if<VerticalGradient>(&overlay.variant())) {
      return VerticalGradient{blend_colors(a->top, b->top), blend_colors(a->bottom, b->bottom)};
    }
  }
  if (const auto* a = std::get_if<HorizontalGradient>(&variant_)) {
    if (const auto* b = std::get_if<HorizontalGradient>(&overlay.variant())) {
      return HorizontalGradient{blend_colors(a->left, b->left), blend_colors(a->right, b->right)};
    }
  }
  // Only gradients of different directions get here. The base becomes its opaque mean, so black to
  // white turns into grey 127, and the overlay's direction wins.
  const base::ColorU flat = into_solid();
  return map_stops(overlay, [&](base::ColorU o) { return blend_colors(flat, o); });
}

Fill Fill::on_background(const Fill& background) const {
  // Every stop is judged against this one averaged colour, not against the background stop beneath
  // it.
  const base::ColorU under = background.into_solid();
  return map_stops(*this, [&](base::ColorU c) { return base::on_background(c, under); });
}

}  // namespace vorn::theme
