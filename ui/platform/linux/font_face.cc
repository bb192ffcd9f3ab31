/*
 * Opens one face from font bytes in memory and answers glyph queries on it in font units, with y
 * pointing up. FreeType and HarfBuzz both read the same blob: FreeType supplies the names, flags
 * and tables, HarfBuzz the character mapping, advances and extents. Metrics and traits are
 * computed once in `open`, so later queries need only the two handles.
 */
#include "ui/platform/linux/font_face.h"

#include <algorithm>

#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_TABLES_H

namespace vuvodo::linux_platform {
namespace {

// OpenType width classes 1..9 as fractions of normal width.
float stretch_of_width_class(int width_class) {
  static constexpr float kStretch[] = {0.5f,   0.625f, 0.75f, 0.875f, 1.0f,
                                       1.125f, 1.25f,  1.5f,  2.0f};
  // Out-of-range classes are clamped first: 0 counts as 1 and gives 0.5, 5 gives 1.0, and 12
  // counts as 9 and gives 2.0.
  return kStretch[std::clamp(width_class, 1, 9) - 1];
}

FaceTraits traits_of(FT_Face face) {
  FaceTraits traits;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // FreeType marks a missing OS/2 table with version 0xFFFF; the style flags then decide between
  // bold and the default weight.
  if (os2 != nullptr && os2->version != 0xFFFF) {
    traits.weight = std::clamp<int>(os2->usWeightClass, 1, 1000);
    traits.stretch = stretch_of_width_class(os2->usWidthClass);
    constexpr FT_UShort kObliqueBit = 1 << 9;
    if (os2->fsSelection & kObliqueBit) traits.style = fonts::Style::Oblique;
  } else if (face->style_flags & FT_STYLE_FLAG_BOLD) {
    traits.weight = 700;
  }
  // Oblique from the OS/2 table wins, since FreeType can set its italic flag for oblique faces
  // too.
  if (traits.style == fonts::Style::Normal && (face->style_flags & FT_STYLE_FLAG_ITALIC)) {
    traits.style = fonts::Style::Italic;
  }
  return traits;
}

// FreeType leaves the scalable metrics of bitmap-only faces (colour emoji) at 0; HarfBuzz
// reads them from the tables all the same.
fonts::FontMetrics metrics_of(FT_Face face, hb_font_t* font) {
  fonts::FontMetrics metrics;
  metrics.units_per_em = hb_face_get_upem(hb_font_get_face(font));
  if (FT_IS_SCALABLE(face)) {
    metrics.ascent = face->ascender;
    metrics.descent = face->descender;
    // The descender is negative below the baseline: ascender 800, descender -200 and height 1200
    // leave a gap of 200. A height smaller than the two together gives 0.
    metrics.line_gap = std::max<float>(0, face->height - (face->ascender - face->descender));
  } else {
    hb_font_extents_t extents;
    hb_font_get_h_extents(font, &extents);
    metrics.ascent = static_cast<float>(extents.ascender);
    metrics.descent = static_cast<float>(extents.descender);
    metrics.line_gap = static_cast<float>(extents.line_gap);
  }
  metrics.underline_position = face->underline_position;
  metrics.underline_thickness = face->underline_thickness;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // The cap height and x-height fields exist only from version 2 of the table on.
  if (os2 != nullptr && os2->version >= 2 && os2->version != 0xFFFF) {
    metrics.cap_height = os2->sCapHeight;
    metrics.x_height = os2->sxHeight;
  }
  metrics.bounding_box =
      RectF{{static_cast<float>(face->bbox.xMin), static_cast<float>(face->bbox.yMin)},
            {static_cast<float>(face->bbox.xMax), static_cast<float>(face->bbox.yMax)}};
  return metrics;
}

}  // namespace

base::Result<std::unique_ptr<FontFace>> FontFace::open(FT_Library library, hb_blob_t* bytes,
                                                       int index) {
  std::unique_ptr<FontFace> face(new FontFace());
  // FreeType doesn't copy the bytes, so the face holds its own reference to the blob. On an early
  // return the destructor releases whatever has been set up so far.
  face->blob_ = hb_blob_reference(bytes);
  unsigned int length = 0;
  const char* data = hb_blob_get_data(face->blob_, &length);
  if (length == 0 || FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data),
                                        static_cast<FT_Long>(length), index, &face->ft_face_)) {
    face->ft_face_ = nullptr;
    return base::make_error("not a font file FreeType can read");
  }
  hb_face_t* hb_face = hb_face_create(face->blob_, static_cast<unsigned>(index));
  face->hb_font_ = hb_font_create(hb_face);
  // The font keeps its own reference to the HarfBuzz face, so this one can go.
  hb_face_destroy(hb_face);
  hb_font_make_immutable(face->hb_font_);
  if (const char* name = FT_Get_Postscript_Name(face->ft_face_)) face->postscript_name_ = name;
  face->metrics_ = metrics_of(face->ft_face_, face->hb_font_);
  if (face->metrics_.units_per_em == 0) return base::make_error("font has no units per em");
  face->traits_ = traits_of(face->ft_face_);
  face->is_color_ = FT_HAS_COLOR(face->ft_face_);
  return face;
}

FontFace::~FontFace() {
  // The blob goes last, because both handles read from its bytes.
  if (hb_font_) hb_font_destroy(hb_font_);
  if (ft_face_) FT_Done_Face(ft_face_);
  hb_blob_destroy(blob_);
}

std::optional<fonts::GlyphId> FontFace::glyph_for_char(char32_t character) const {
  hb_codepoint_t glyph = 0;
  // Glyph 0 is the face's "missing glyph" picture, so it counts as not covered.
  if (!hb_font_get_nominal_glyph(hb_font_, character, &glyph) || glyph == 0) return std::nullopt;
  return glyph;
}

Vector2F FontFace::advance(fonts::GlyphId glyph) const {
  return {static_cast<float>(hb_font_get_glyph_h_advance(hb_font_, glyph)), 0};
}

std::optional<RectF> FontFace::bounds(fonts::GlyphId glyph) const {
  hb_glyph_extents_t extents;
  if (glyph >= static_cast<fonts::GlyphId>(ft_face_->num_glyphs)) return std::nullopt;
  // A glyph without extents gives an empty rectangle, while an id past the last glyph gives none
  // at all.
  if (!hb_font_get_glyph_extents(hb_font_, glyph, &extents)) return RectF{};
  const float left = static_cast<float>(extents.x_bearing);
  const float top = static_cast<float>(extents.y_bearing);
  // HarfBuzz heights are negative with y up: a top of 700 and a height of -710 put the bottom at
  // -10.
  return RectF{{left, top + static_cast<float>(extents.height)},
               {left + static_cast<float>(extents.width), top}};
}

}  // namespace vuvodo::linux_platform
