#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "base/error.h"
#include "ui/common/geometry.h"
#include "ui/fonts/concurrent_memo.h"
#include "ui/fonts/font_id.h"
#include "ui/fonts/font_metrics.h"
#include "ui/fonts/font_platform.h"
#include "ui/fonts/glyph_key.h"
#include "ui/fonts/properties.h"
#include "ui/fonts/thin_strokes.h"

namespace vuvodo::fonts {

// A glyph and the font that has it (the asked font or one of its fallbacks).
struct GlyphAndFont {
  GlyphId glyph_id = 0;
  FontId font_id{};
  friend bool operator==(const GlyphAndFont&, const GlyphAndFont&) = default;
};

// The shared memo in front of the platform's font store: every distinct font question reaches
// the platform once, errors included. Safe to use from any thread.
class Cache {
 public:
  explicit Cache(std::shared_ptr<FontPlatform> platform);

  // Loading families and listing fonts go to the store directly.
  FontPlatform& platform() const { return *platform_; }

  FontId select_font(FamilyId family, Properties properties);
  FontMetrics metrics(FontId font);
  // A memoised answer is returned whatever `use_fallback` says.
  std::optional<GlyphAndFont> glyph_for_char(FontId font, char32_t character, bool use_fallback);
  // In points at `font_size`.
  base::Result<Vector2F> glyph_advance(FontId font, GlyphId glyph, float font_size);
  // In points at `font_size`; y grows upward.
  base::Result<RectF> glyph_typographic_bounds(FontId font, GlyphId glyph, float font_size);
  // Memoised by key and scale; the thin-strokes setting is only passed on.
  base::Result<RectI> glyph_raster_bounds(const GlyphKey& key, Vector2F scale,
                                          ThinStrokes thin_strokes);
  // The width of the 'm' of the family's default face; every loaded family has one.
  float em_width(FamilyId family, float font_size);

 private:
  struct SelectionKey {
    FamilyId family;
    Properties properties;
    friend bool operator==(const SelectionKey&, const SelectionKey&) = default;
  };
  struct SelectionKeyHash {
    std::size_t operator()(const SelectionKey& key) const;
  };
  struct CharKey {
    FontId font;
    char32_t character;
    friend bool operator==(const CharKey&, const CharKey&) = default;
  };
  struct CharKeyHash {
    std::size_t operator()(const CharKey& key) const;
  };
  struct GlyphOfFont {
    FontId font;
    GlyphId glyph;
    friend bool operator==(const GlyphOfFont&, const GlyphOfFont&) = default;
  };
  struct GlyphOfFontHash {
    std::size_t operator()(const GlyphOfFont& key) const;
  };
  struct RasterKey {
    GlyphKey glyph;
    Vector2F scale;
    // Scales compare exactly, NaN equal to NaN, as the glyph key's size does.
    friend bool operator==(const RasterKey& a, const RasterKey& b) {
      return a.glyph == b.glyph && GlyphKey{0, {}, a.scale.x} == GlyphKey{0, {}, b.scale.x} &&
             GlyphKey{0, {}, a.scale.y} == GlyphKey{0, {}, b.scale.y};
    }
  };
  struct RasterKeyHash {
    std::size_t operator()(const RasterKey& key) const;
  };

  std::optional<GlyphAndFont> lookup_with_fallback(FontId font, char32_t character);

  ConcurrentMemo<SelectionKey, FontId, SelectionKeyHash> selections_;
  std::shared_ptr<FontPlatform> platform_;
  ConcurrentMemo<FontId, FontMetrics> metrics_;
  ConcurrentMemo<CharKey, std::optional<GlyphAndFont>, CharKeyHash> glyphs_;
  ConcurrentMemo<GlyphOfFont, base::Result<Vector2F>, GlyphOfFontHash> advances_;
  ConcurrentMemo<GlyphOfFont, base::Result<RectF>, GlyphOfFontHash> typographic_bounds_;
  ConcurrentMemo<RasterKey, base::Result<RectI>, RasterKeyHash> raster_bounds_;
};

}  // namespace vuvodo::fonts
