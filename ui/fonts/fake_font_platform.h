/*
 * Answers font questions from tables and formulas instead of font files, so that a test can
 * predict results by arithmetic. A test fills the public maps, hands the store to the code under
 * test and then reads the call counts. The counts have a mutex of their own, which is released
 * before a question is answered.
 */
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ui/fonts/font_platform.h"

namespace vuvodo::fonts {

// For tests of the memo: a store of made-up fonts that counts every question it is asked.
// Font n has 1000 units per em, covers the characters listed for it, gives glyph id
// (character + n) and advance (character, 0).
class FakeFontPlatform final : public FontPlatform {
 public:
  struct Font {
    std::u32string covered;
    std::vector<FontId> fallbacks;
  };
  // Questions read these maps without the lock, so fill them before other threads start asking.
  std::map<FontId, Font> fonts;
  std::map<FamilyId, FontId> families;
  // While set, every advance question fails with this message, and is still counted.
  std::optional<std::string> advance_error;

  // `operation` must match the string given to count(); an unknown name yields 0, just like a
  // question not yet asked. Loading, listing and rasterising are not counted.
  int calls(const std::string& operation) const {
    std::lock_guard lock(mutex_);
    auto found = calls_.find(operation);
    return found == calls_.end() ? 0 : found->second;
  }

  base::Result<FamilyId> load_font_family(const std::vector<std::string>&) override {
    return base::make_error("not a real store");
  }
  base::Result<FamilyId> load_family_from_bytes(std::string_view,
                                                const std::vector<std::string_view>&) override {
    return base::make_error("not a real store");
  }
  std::vector<FontInfo> load_all_fonts() override { return {}; }
  std::optional<std::string> load_family_name_from_id(FamilyId) override { return {}; }
  FontId select_font(FamilyId family, Properties) override {
    count("select_font");
    // at() throws std::out_of_range for a family the test did not register.
    return families.at(family);
  }
  std::vector<FontId> fallback_fonts(FontId font) override {
    count("fallback_fonts");
    return fonts.at(font).fallbacks;
  }
  FontMetrics font_metrics(FontId) override {
    count("font_metrics");
    FontMetrics metrics;
    metrics.units_per_em = 1000;
    metrics.ascent = 800;
    metrics.descent = -200;
    return metrics;
  }
  base::Result<Vector2F> glyph_advance(FontId, GlyphId glyph) override {
    count("glyph_advance");
    if (advance_error) return base::make_error(*advance_error);
    return Vector2F{static_cast<float>(glyph), 0};
  }
  base::Result<RectF> glyph_typographic_bounds(FontId, GlyphId glyph) override {
    count("glyph_typographic_bounds");
    // The width equals the glyph id: glyph 109 spans x from 10 to 119.
    return RectF{{10, -100}, {10 + static_cast<float>(glyph), 500}};
  }
  std::optional<GlyphId> glyph_for_char(FontId font, char32_t character) override {
    count("glyph_for_char");
    if (fonts.at(font).covered.find(character) == std::u32string::npos) return std::nullopt;
    // For example, 'a' (97) in font 2 is glyph 99.
    return static_cast<GlyphId>(character) + static_cast<GlyphId>(font);
  }
  base::Result<RectI> glyph_raster_bounds(FontId, GlyphId, float, Vector2F, bool thin) override {
    count("glyph_raster_bounds");
    last_thin_strokes = thin;
    return RectI{{0, -10}, {5, 0}};
  }
  base::Result<RasterizedGlyph> rasterize_glyph(FontId, GlyphId, float, Vector2F, uint8_t, bool,
                                                CanvasFormat) override {
    return base::make_error("not a real store");
  }

  // The flag of the latest raster bounds question; atomic because it is written outside the mutex.
  std::atomic<bool> last_thin_strokes = false;

 private:
  void count(const std::string& operation) {
    std::lock_guard lock(mutex_);
    ++calls_[operation];
  }
  // Mutable so that the const calls() can lock it.
  mutable std::mutex mutex_;
  std::map<std::string, int> calls_;
};

}  // namespace vuvodo::fonts
