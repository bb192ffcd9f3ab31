#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>

#include "ui/fonts/cache.h"

namespace vorn::terminal {

struct GlyphCacheKey {
  char32_t character = 0;
  vuvodo::fonts::FontId font{};
  friend bool operator==(const GlyphCacheKey&, const GlyphCacheKey&) = default;
};

struct GlyphCacheKeyHash {
  size_t operator()(const GlyphCacheKey& key) const noexcept {
    return std::hash<size_t>()(static_cast<size_t>(key.font) * 0x9E3779B97F4A7C15ull ^
                               key.character);
  }
};

// The glyph (and the font that has it) for a character in a font, misses included, shared by
// every grid of one paint so that a frame asks the font cache once per character.
using GlyphCache = std::unordered_map<GlyphCacheKey, std::optional<vuvodo::fonts::GlyphAndFont>,
                                      GlyphCacheKeyHash>;

// The cached answer, asking the font cache (with fallback fonts) on a miss.
inline const std::optional<vuvodo::fonts::GlyphAndFont>& cached_glyph(GlyphCache& cache,
                                                                      vuvodo::fonts::Cache& fonts,
                                                                      vuvodo::fonts::FontId font,
                                                                      char32_t c) {
  auto [it, inserted] = cache.try_emplace(GlyphCacheKey{c, font});
  if (inserted) it->second = fonts.glyph_for_char(font, c, true);
  return it->second;
}

}  // namespace vorn::terminal
