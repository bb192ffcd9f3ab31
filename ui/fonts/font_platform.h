#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "ui/common/geometry.h"
#include "ui/fonts/font_id.h"
#include "ui/fonts/font_info.h"
#include "ui/fonts/font_metrics.h"
#include "ui/fonts/properties.h"
#include "ui/fonts/rasterized_glyph.h"

namespace vuvodo::fonts {

// The platform's font store: the only place that opens font files. Safe to call from any
// thread. Glyph metrics are in font units; raster sizes in device pixels.
class FontPlatform {
 public:
  virtual ~FontPlatform() = default;

  // The first of `names` that is an installed family.
  virtual base::Result<FamilyId> load_font_family(const std::vector<std::string>& names) = 0;
  // A family from font files held in memory (one face per file). The bytes are read in place,
  // never copied: they must outlive the platform (the program's embedded files do).
  virtual base::Result<FamilyId> load_family_from_bytes(
      std::string_view name, const std::vector<std::string_view>& files) = 0;
  virtual std::vector<FontInfo> load_all_fonts() = 0;
  virtual std::optional<std::string> load_family_name_from_id(FamilyId family) = 0;
  virtual FontId select_font(FamilyId family, Properties properties) = 0;
  virtual std::vector<FontId> fallback_fonts(FontId font) = 0;
  virtual FontMetrics font_metrics(FontId font) = 0;
  virtual base::Result<Vector2F> glyph_advance(FontId font, GlyphId glyph) = 0;
  // y grows upward, as font units do.
  virtual base::Result<RectF> glyph_typographic_bounds(FontId font, GlyphId glyph) = 0;
  virtual std::optional<GlyphId> glyph_for_char(FontId font, char32_t character) = 0;
  virtual base::Result<RectI> glyph_raster_bounds(FontId font, GlyphId glyph, float font_size,
                                                  Vector2F scale, bool thin_strokes) = 0;
  // `subpixel_variant` shifts the glyph right by that many thirds of a pixel.
  virtual base::Result<RasterizedGlyph> rasterize_glyph(FontId font, GlyphId glyph, float font_size,
                                                        Vector2F scale, uint8_t subpixel_variant,
                                                        bool thin_strokes, CanvasFormat format) = 0;
};

}  // namespace vuvodo::fonts
