/*
 * Answers questions about fonts and glyphs from memo tables, going to the font platform to fill in
 * a missing entry. Advances and typographic bounds are stored in font units and scaled to the
 * requested size on the way out, so one entry serves all sizes. Raster bounds depend on size and
 * scale, so both are part of their key. Failures are remembered like values and handed out again
 * as errors.
 */
#include "ui/fonts/cache.h"

#include <utility>

#include "base/fatal.h"

namespace vuvodo::fonts {
namespace {

// A memoised error is handed out as a fresh error with the same message.
template <typename T>
base::Result<T> repeat_error(const base::Result<T>& memo) {
  // Just the message survives the copy; anything else the stored error holds is not passed on.
  if (memo) return *memo;
  return base::make_error(memo.error().message());
}

}  // namespace

std::size_t Cache::SelectionKeyHash::operator()(const SelectionKey& key) const {
  std::size_t h = std::hash<FamilyId>{}(key.family);
  h = hash_combine(h, static_cast<std::size_t>(key.properties.style));
  return hash_combine(h, static_cast<std::size_t>(key.properties.weight));
}

std::size_t Cache::CharKeyHash::operator()(const CharKey& key) const {
  return hash_combine(std::hash<FontId>{}(key.font), key.character);
}

std::size_t Cache::GlyphOfFontHash::operator()(const GlyphOfFont& key) const {
  return hash_combine(std::hash<FontId>{}(key.font), key.glyph);
}

std::size_t Cache::RasterKeyHash::operator()(const RasterKey& key) const {
  std::size_t h = GlyphKeyHash{}(key.glyph);
  // Both axes enter the hash because the bounds are computed for one exact scale.
  h = hash_combine(h, hash_exact_float(key.scale.x));
  return hash_combine(h, hash_exact_float(key.scale.y));
}

Cache::Cache(std::shared_ptr<FontPlatform> platform) : platform_(std::move(platform)) {}

FontId Cache::select_font(FamilyId family, Properties properties) {
  return selections_.get_or_compute({family, properties},
                                    [&] { return platform_->select_font(family, properties); });
}

FontMetrics Cache::metrics(FontId font) {
  return metrics_.get_or_compute(font, [&] { return platform_->font_metrics(font); });
}

std::optional<GlyphAndFont> Cache::lookup_with_fallback(FontId font, char32_t character) {
  // The first font in the platform's order that has the character wins. Passing false keeps the
  // search one level deep, so fonts that name each other as fallbacks cannot recurse without end.
  for (FontId fallback : platform_->fallback_fonts(font)) {
    if (auto found = glyph_for_char(fallback, character, false)) return found;
  }
  return std::nullopt;
}

std::optional<GlyphAndFont> Cache::glyph_for_char(FontId font, char32_t character,
                                                  bool use_fallback) {
  // The callback can enter this same table again through lookup_with_fallback(), so
  // get_or_compute() must allow nested calls. A glyph id means something only together with the
  // font returned beside it, which may differ from the one asked for.
  return glyphs_.get_or_compute({font, character}, [&]() -> std::optional<GlyphAndFont> {
    if (auto glyph = platform_->glyph_for_char(font, character)) {
      return GlyphAndFont{*glyph, font};
    }
    if (!use_fallback) return std::nullopt;
    return lookup_with_fallback(font, character);
  });
}

base::Result<Vector2F> Cache::glyph_advance(FontId font, GlyphId glyph, float font_size) {
  auto advance = advances_.get_or_compute({font, glyph},
                                          [&] { return platform_->glyph_advance(font, glyph); });
  if (!advance) return repeat_error(advance);
  // Font units become a size by way of the em: an advance of 500 with 1000 units per em at size 10
  // gives 5.
  const float scale = font_size / static_cast<float>(metrics(font).units_per_em);
  return Vector2F{advance->x * scale, advance->y * scale};
}

base::Result<RectF> Cache::glyph_typographic_bounds(FontId font, GlyphId glyph, float font_size) {
  auto bounds = typographic_bounds_.get_or_compute(
      {font, glyph}, [&] { return platform_->glyph_typographic_bounds(font, glyph); });
  if (!bounds) return repeat_error(bounds);
  const float scale = font_size / static_cast<float>(metrics(font).units_per_em);
  return RectF{{bounds->min.x * scale, bounds->min.y * scale},
               {bounds->max.x * scale, bounds->max.y * scale}};
}

base::Result<RectI> Cache::glyph_raster_bounds(const GlyphKey& key, Vector2F scale,
                                               ThinStrokes thin_strokes) {
  // Nothing is scaled afterwards, since the platform is already given the font size and scale.
  return repeat_error(raster_bounds_.get_or_compute({key, scale}, [&] {
    return platform_->glyph_raster_bounds(key.font_id, key.glyph_id, key.font_size, scale,
                                          uses_thin_strokes(thin_strokes, scale.x));
  }));
}

// Measures the drawn box of the letter m in the family's default properties, which is neither its
// advance nor the font's nominal em. A family without a measurable m ends the program, so it must
// be checked before it gets here.
float Cache::em_width(FamilyId family, float font_size) {
  const FontId font = select_font(family, Properties{});
  const auto m = glyph_for_char(font, U'm', false);
  if (!m) base::fatal("we verify in Config::new that the font has an 'm' glyph");
  const auto bounds = glyph_typographic_bounds(font, m->glyph_id, font_size);
  if (!bounds) {
    base::fatal(
        "we verify in Config::new that we can measure the typographic bounds of the 'm' glyph");
  }
  return bounds->max.x - bounds->min.x;
}

}  // namespace vuvodo::fonts
