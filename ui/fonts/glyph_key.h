#pragma once

#include <cmath>
#include <cstddef>
#include <functional>

#include "ui/fonts/font_id.h"

namespace vuvodo::fonts {

// One glyph of one font at one size; scenes record glyphs by it and the glyph cache keys its
// rasterised glyphs by it.
struct GlyphKey {
  GlyphId glyph_id = 0;
  FontId font_id{};
  float font_size = 0;

  // Sizes compare exactly, with every NaN equal to every other.
  friend bool operator==(const GlyphKey& a, const GlyphKey& b) {
    return a.glyph_id == b.glyph_id && a.font_id == b.font_id &&
           (a.font_size == b.font_size || (std::isnan(a.font_size) && std::isnan(b.font_size)));
  }
};

// Hashes a float by its exact value, every NaN alike and +0 and -0 alike, matching the
// equality above.
inline std::size_t hash_exact_float(float value) {
  if (std::isnan(value)) return std::hash<float>{}(NAN);
  if (value == 0) return std::hash<float>{}(0.0f);
  return std::hash<float>{}(value);
}

inline std::size_t hash_combine(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

struct GlyphKeyHash {
  std::size_t operator()(const GlyphKey& key) const {
    std::size_t h = std::hash<GlyphId>{}(key.glyph_id);
    h = hash_combine(h, std::hash<FontId>{}(key.font_id));
    return hash_combine(h, hash_exact_float(key.font_size));
  }
};

}  // namespace vuvodo::fonts
