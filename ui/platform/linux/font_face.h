#pragma once

#include <ft2build.h>

#include <memory>
#include <optional>
#include <string>
#include FT_FREETYPE_H
#include <hb.h>

#include "base/error.h"
#include "ui/common/geometry.h"
#include "ui/fonts/font_id.h"
#include "ui/fonts/font_metrics.h"
#include "ui/platform/linux/font_matching.h"

namespace vuvodo::linux_platform {

// One opened face: its bytes, a HarfBuzz font at one unit per font unit and a FreeType face.
// The HarfBuzz side is immutable and safe on any thread; the FreeType face only under the
// store's FreeType lock.
class FontFace {
 public:
  // Takes a reference to `bytes`. Must be called under the FreeType lock.
  static base::Result<std::unique_ptr<FontFace>> open(FT_Library library, hb_blob_t* bytes,
                                                      int index);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  hb_font_t* hb_font() const { return hb_font_; }
  FT_Face ft_face() const { return ft_face_; }
  const fonts::FontMetrics& metrics() const { return metrics_; }
  // Empty when the file names none.
  const std::string& postscript_name() const { return postscript_name_; }
  const FaceTraits& traits() const { return traits_; }
  bool is_color() const { return is_color_; }

  std::optional<fonts::GlyphId> glyph_for_char(char32_t character) const;
  // Font units.
  Vector2F advance(fonts::GlyphId glyph) const;
  // Font units, y up; none for a glyph the face does not have.
  std::optional<RectF> bounds(fonts::GlyphId glyph) const;

 private:
  FontFace() = default;

  hb_blob_t* blob_ = nullptr;
  hb_font_t* hb_font_ = nullptr;
  FT_Face ft_face_ = nullptr;
  fonts::FontMetrics metrics_;
  std::string postscript_name_;
  FaceTraits traits_;
  bool is_color_ = false;
};

}  // namespace vuvodo::linux_platform
