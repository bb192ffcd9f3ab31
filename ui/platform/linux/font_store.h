#pragma once

#include <ft2build.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include FT_FREETYPE_H

#include "ui/fonts/font_platform.h"
#include "ui/platform/linux/face_descriptor.h"
#include "ui/platform/linux/font_face.h"
#include "ui/platform/linux/font_matching.h"
#include "ui/text_layout/layout_platform.h"

namespace vuvodo::linux_platform {

// The fonts of the process over fontconfig, FreeType and HarfBuzz: it hands out font and
// family ids, answers glyph and metric questions and lays text out. Installed faces are
// opened on first use. Safe on any thread; FreeType faces are used under one lock.
class FontStore final : public fonts::FontPlatform, public text_layout::LayoutPlatform {
 public:
  FontStore();
  ~FontStore() override;
  FontStore(const FontStore&) = delete;
  FontStore& operator=(const FontStore&) = delete;

  // fonts::FontPlatform
  base::Result<fonts::FamilyId> load_font_family(const std::vector<std::string>& names) override;
  base::Result<fonts::FamilyId> load_family_from_bytes(
      std::string_view name, const std::vector<std::string_view>& files) override;
  std::vector<fonts::FontInfo> load_all_fonts() override;
  std::optional<std::string> load_family_name_from_id(fonts::FamilyId family) override;
  fonts::FontId select_font(fonts::FamilyId family, fonts::Properties properties) override;
  std::vector<fonts::FontId> fallback_fonts(fonts::FontId font) override;
  fonts::FontMetrics font_metrics(fonts::FontId font) override;
  base::Result<Vector2F> glyph_advance(fonts::FontId font, fonts::GlyphId glyph) override;
  base::Result<RectF> glyph_typographic_bounds(fonts::FontId font, fonts::GlyphId glyph) override;
  std::optional<fonts::GlyphId> glyph_for_char(fonts::FontId font, char32_t character) override;
  base::Result<RectI> glyph_raster_bounds(fonts::FontId font, fonts::GlyphId glyph, float font_size,
                                          Vector2F scale, bool thin_strokes) override;
  base::Result<fonts::RasterizedGlyph> rasterize_glyph(fonts::FontId font, fonts::GlyphId glyph,
                                                       float font_size, Vector2F scale,
                                                       uint8_t subpixel_variant, bool thin_strokes,
                                                       fonts::CanvasFormat format) override;

  // text_layout::LayoutPlatform
  text_layout::Line layout_line(std::string_view text, std::span<const text_layout::StyleRun> runs,
                                float font_size, float line_height_ratio, float max_width,
                                text_layout::ClipDirection clip_direction) override;
  text_layout::TextFrame layout_text(std::string_view text,
                                     std::span<const text_layout::StyleRun> runs, float font_size,
                                     float line_height_ratio, float max_width,
                                     float max_height) override;

  // The face behind an id, opened on first use; none when its file cannot be read.
  const FontFace* face(fonts::FontId font);

 private:
  struct Record;
  struct Family {
    std::string name;
    std::vector<fonts::FontId> fonts;
  };

  std::shared_ptr<Record> record(fonts::FontId font) const;
  fonts::FontId push_font(std::shared_ptr<Record> record);
  std::optional<fonts::FontId> descriptor_to_font_id(const FaceDescriptor& descriptor);
  fonts::FamilyId store_family(fonts::FamilyId id, std::string name,
                               std::vector<fonts::FontId> fonts);
  // The font that draws characters outside every style run.
  fonts::FontId default_font();
  // The font of `font` or of its fallbacks that has `character`; `font` itself when none has.
  fonts::FontId font_for_char(fonts::FontId font, char32_t character);

  struct ShapedLine;
  // Characters [begin, end) of `text` itemised by the fonts that have them and shaped.
  ShapedLine shape(std::u32string_view text, std::size_t begin, std::size_t end,
                   std::span<const text_layout::StyleRun> runs, float font_size);
  text_layout::Line layout_line_with_offset(std::string_view text,
                                            std::span<const text_layout::StyleRun> runs,
                                            float font_size, float line_height_ratio,
                                            float max_width,
                                            text_layout::ClipDirection clip_direction,
                                            std::size_t char_offset);

  FT_Library library_ = nullptr;
  // Guards every use of a FreeType face and the library.
  std::mutex freetype_mutex_;

  std::atomic<std::size_t> next_family_id_ = 0;
  std::atomic<std::size_t> next_font_id_ = 0;
  mutable std::shared_mutex mutex_;
  std::unordered_map<fonts::FamilyId, Family> families_;
  std::unordered_map<fonts::FontId, std::shared_ptr<Record>> fonts_;
  std::unordered_map<std::string, fonts::FontId> ids_by_name_;
  // Cascades are the same for every face of a family: computed once per family name.
  std::unordered_map<std::string, std::vector<fonts::FontId>> cascades_;
  std::optional<fonts::FontId> default_font_;
};

}  // namespace vuvodo::linux_platform
