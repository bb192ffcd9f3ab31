#pragma once

#include <cstdint>
#include <vector>

#include "ui/common/geometry.h"
#include "ui/platform/linux/renderer/frame_records.h"

namespace vuvodo::linux_platform {

// What a frame draws where, boiled down to one hash per tile of the drawable: a tile whose hash
// is the same in two frames had the same records drawn over it in the same order, so its pixels
// are the same too.
class DamageTiles {
 public:
  static constexpr int32_t kTileWidth = 32;
  static constexpr int32_t kTileHeight = 16;
  // More separate rectangles than this are drawn as their bounding box: each costs one pass
  // over every draw.
  static constexpr size_t kMaxRects = 8;

  // Forgets every tile and sizes the grid for a drawable of `size`.
  void reset(Vector2I size);
  // Mixes `hash` into every tile the pixels from `left`/`top` (inclusive) to `right`/`bottom`
  // (exclusive) touch; the box is clipped to the drawable. Order matters, as it does in drawing.
  void add(int64_t left, int64_t top, int64_t right, int64_t bottom, uint64_t hash);

  // The device-pixel rectangles (rows from the top) covering every tile that differs from
  // `previous`: all of the drawable when the sizes differ, none when nothing changed.
  std::vector<ScissorRect> damage_since(const DamageTiles& previous) const;

  Vector2I size() const { return size_; }

 private:
  Vector2I size_{0, 0};
  int32_t columns_ = 0;
  int32_t rows_ = 0;
  std::vector<uint64_t> hashes_;
};

}  // namespace vuvodo::linux_platform
