/*
 * Finds a glyph's place in an atlas, rasterising and packing it on the first request. Each atlas
 * kind has one current atlas that takes new glyphs; when it is full, another is created or the
 * least recently used one is cleared. Frame stamps protect atlases already used in this frame, so
 * begin_frame() has to run between frames or nothing can be reclaimed.
 */
#include "ui/platform/linux/renderer/glyph_cache.h"

#include <fmt/format.h>

#include <limits>

#include "base/fatal.h"

namespace vuvodo::linux_platform {

GlyphCache::GlyphCache(fonts::ThinStrokes thin_strokes, std::shared_ptr<fonts::Cache> fonts,
                       size_t max_atlases_per_kind)
    : fonts_(std::move(fonts)),
      thin_strokes_(thin_strokes),
      max_atlases_per_kind_(max_atlases_per_kind) {}

void GlyphCache::update_config(fonts::ThinStrokes thin_strokes) {
  if (thin_strokes == thin_strokes_) return;
  glyphs_.clear();
  atlases_.clear();
  // Placements handed out earlier now name atlases that are gone. The current IDs must be reset
  // too, and next_id_ runs on, so old IDs are not reused.
  ++generation_;
  current_[0].reset();
  current_[1].reset();
  thin_strokes_ = thin_strokes;
}

const Atlas& GlyphCache::atlas(TextureId id) const {
  auto found = atlases_.find(id);
  if (found == atlases_.end()) base::fatal("texture ID should be in atlas");
  return *found->second.atlas;
}

std::optional<TextureId> GlyphCache::make_room(AtlasKind kind) {
  size_t of_kind = 0;
  TextureId oldest = 0;
  uint64_t oldest_frame = std::numeric_limits<uint64_t>::max();
  for (const auto& [id, state] : atlases_) {
    if (state.atlas->kind() != kind) continue;
    ++of_kind;
    if (state.last_used_frame < oldest_frame) {
      oldest = id;
      oldest_frame = state.last_used_frame;
    }
  }
  if (of_kind < max_atlases_per_kind_) {
    const TextureId id = next_id_++;
    atlases_[id] = {std::make_unique<Atlas>(Atlas::kSize, id, kind), frame_};
    return id;
  }
  // The oldest stamp being this frame's means that all atlases of the kind are in use. A limit of
  // 0 also ends here, as oldest_frame keeps its maximum.
  if (oldest_frame >= frame_) return std::nullopt;
  // Entries left behind would be cache hits pointing at texels that other glyphs overwrite.
  std::erase_if(glyphs_, [oldest](const auto& entry) { return entry.second.texture == oldest; });
  atlases_[oldest].atlas->clear();
  ++generation_;
  return oldest;
}

base::Result<std::optional<GlyphTextureOffset>> GlyphCache::get(const fonts::GlyphKey& key,
                                                                uint8_t subpixel_variant,
                                                                float scale_factor) {
  const GlyphCacheKey cache_key{key, scale_factor, subpixel_variant};
  if (auto hit = glyphs_.find(cache_key); hit != glyphs_.end()) {
    // A hit has to refresh the stamp as well, or make_room() could clear an atlas this frame draws
    // from.
    atlases_[hit->second.texture].last_used_frame = frame_;
    return hit->second;
  }
  const Vector2F scale{scale_factor, scale_factor};
  auto bounds = fonts_->glyph_raster_bounds(key, scale, thin_strokes_);
  if (!bounds) return tl::unexpected(bounds.error());
  if (bounds->width() == 0 && bounds->height() == 0) return std::nullopt;
  auto raster = fonts_->platform().rasterize_glyph(
      key.font_id, key.glyph_id, key.font_size, scale, subpixel_variant,
      fonts::uses_thin_strokes(thin_strokes_, scale_factor), fonts::CanvasFormat::Rgba8);
  if (!raster) return tl::unexpected(raster.error());

  const AtlasKind kind = raster->is_emoji ? AtlasKind::Color : AtlasKind::Mask;
  std::optional<TextureId>& current = current_[static_cast<size_t>(kind)];
  // A fresh atlas takes any image that is not too large, so this runs at most twice.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!current) {
      current = make_room(kind);
      if (!current) return base::make_error("every glyph atlas is in use in this frame");
    }
    AtlasState& state = atlases_[*current];
    auto inserted = state.atlas->insert(*raster);
    if (auto* offset = std::get_if<GlyphTextureOffset>(&inserted)) {
      state.last_used_frame = frame_;
      glyphs_.emplace(cache_key, *offset);
      return *offset;
    }
    // Another atlas would not help, so the current one stays in place for smaller glyphs.
    if (std::get<AtlasInsertError>(inserted) == AtlasInsertError::TooLarge) {
      return base::make_error(
          fmt::format("couldn't fit glyph into texture atlas: {}", key.glyph_id));
    }
    // This atlas is full; without a current one, the second attempt asks make_room() for space.
    current.reset();
  }
  return base::make_error("every glyph atlas is in use in this frame");
}

}  // namespace vuvodo::linux_platform
