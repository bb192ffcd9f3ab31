#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "base/error.h"
#include "ui/fonts/cache.h"
#include "ui/fonts/glyph_key.h"
#include "ui/fonts/thin_strokes.h"
#include "ui/platform/linux/renderer/atlas.h"

namespace vuvodo::linux_platform {

struct GlyphCacheKey {
  fonts::GlyphKey glyph;
  float scale_factor = 0;
  uint8_t subpixel_variant = 0;

  friend bool operator==(const GlyphCacheKey& a, const GlyphCacheKey& b) {
    return a.glyph == b.glyph && a.subpixel_variant == b.subpixel_variant &&
           fonts::GlyphKey{0, {}, a.scale_factor} == fonts::GlyphKey{0, {}, b.scale_factor};
  }
};

struct GlyphCacheKeyHash {
  std::size_t operator()(const GlyphCacheKey& key) const {
    std::size_t h = fonts::GlyphKeyHash{}(key.glyph);
    h = fonts::hash_combine(h, fonts::hash_exact_float(key.scale_factor));
    return fonts::hash_combine(h, key.subpixel_variant);
  }
};

// Rasterised glyphs packed into atlases, one set of atlases for masks and one for colour.
// Bounded: once a kind has its most atlases, a full one makes room by clearing the atlas whose
// glyphs were used least recently, never one used in the current frame. Needs a current GL
// context.
class GlyphCache {
 public:
  static constexpr size_t kMaxAtlasesPerKind = 4;

  GlyphCache(fonts::ThinStrokes thin_strokes, std::shared_ptr<fonts::Cache> fonts,
             size_t max_atlases_per_kind = kMaxAtlasesPerKind);

  // Throws every atlas and glyph away when the setting differs from the cache's.
  void update_config(fonts::ThinStrokes thin_strokes);
  // Marks the start of a frame, for deciding which glyphs are in use.
  void begin_frame() { ++frame_; }
  // Nothing for a glyph without an image (a space).
  base::Result<std::optional<GlyphTextureOffset>> get(const fonts::GlyphKey& key,
                                                      uint8_t subpixel_variant, float scale_factor);
  const Atlas& atlas(TextureId id) const;

  fonts::ThinStrokes thin_strokes() const { return thin_strokes_; }
  size_t atlas_count() const { return atlases_.size(); }
  size_t glyph_count() const { return glyphs_.size(); }
  // Changes whenever glyph images already handed out may have been overwritten.
  uint64_t generation() const { return generation_; }

 private:
  struct AtlasState {
    std::unique_ptr<Atlas> atlas;
    uint64_t last_used_frame = 0;
  };
  // A fresh or reclaimed atlas of the kind; none when every one is in use this frame.
  std::optional<TextureId> make_room(AtlasKind kind);

  std::map<TextureId, AtlasState> atlases_;
  std::unordered_map<GlyphCacheKey, GlyphTextureOffset, GlyphCacheKeyHash> glyphs_;
  std::shared_ptr<fonts::Cache> fonts_;
  std::optional<TextureId> current_[2];
  fonts::ThinStrokes thin_strokes_;
  size_t max_atlases_per_kind_;
  TextureId next_id_ = 0;
  uint64_t frame_ = 1;
  uint64_t generation_ = 0;
};

}  // namespace vuvodo::linux_platform
