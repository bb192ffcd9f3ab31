#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/color.h"
#include "ui/common/geometry.h"
#include "ui/fonts/font_id.h"
#include "ui/fonts/thin_strokes.h"
#include "ui/scene/bitmap.h"
#include "ui/scene/element_origin.h"
#include "ui/scene/layer.h"

namespace vuvodo {

// Stands for "no clip" wherever a clip rectangle is needed: (0, 0) to the largest float.
const RectF& MAX_RECT();

// One window's drawing for one frame: layers in paint order, each with its primitives, its clip
// and what it covers for the mouse. Filled during paint, then frozen and shared.
//
// The draw operations return the new primitive for styling; the reference is good until the
// next draw into the same layer.
class Scene {
 public:
  Scene(float scale_factor, fonts::ThinStrokes thin_strokes);

  // Sizes each layer's rectangle and glyph lists like those of the same layer of `previous`:
  // one frame is mostly like the last, and a list that grows as it fills is copied each time
  // it outgrows its room.
  void expect_like(const Scene& previous);

  // With a clip the new layer takes it unchanged; without one it inherits the active layer's.
  void start_layer(std::optional<RectF> clip_bounds);
  void stop_layer();
  // The active layer stays drawn but stops counting as covering.
  void mark_active_layer_overlay() { active_layer().is_overlay = true; }

  scene::Rect& draw_rect(const RectF& bounds);
  // For decoration that must not block the mouse.
  scene::Rect& draw_rect_without_recording(const RectF& bounds);
  void draw_image(const RectF& bounds, SharedBitmap image, float opacity);
  void draw_icon(const RectF& bounds, SharedBitmap image, float opacity, base::ColorU color);
  // Glyphs never cover anything.
  scene::Glyph& draw_glyph(Vector2F position, fonts::GlyphId glyph_id, fonts::FontId font_id,
                           base::ColorU color, float font_size);

  const std::vector<Layer>& layers() const { return layers_; }
  // The layer draws go into; its index is what painted elements record as their z-index.
  size_t active_layer_index() const;
  float scale_factor() const { return scale_factor_; }
  fonts::ThinStrokes thin_strokes() const { return thin_strokes_; }

  // The part of the element's rectangle that its layer's clip lets through.
  std::optional<RectF> visible_rect(const ElementOrigin& origin, Vector2F size) const;
  // Whether something recorded in a layer after `z_index` that is not an overlay covers the
  // point, edges included.
  bool is_covered(Vector2F point, uint16_t z_index) const;

  // A keystroke recorder is on screen: the window gives its keys to the elements before the
  // menus, so a recorded shortcut does not also run its menu item.
  void capture_keystrokes() { captures_keystrokes_ = true; }
  bool captures_keystrokes() const { return captures_keystrokes_; }

 private:
  Layer& active_layer();
  void reserve_expected(size_t layer_index);
  void record_covered(Layer& layer, const RectF& bounds);

  std::vector<size_t> active_layer_index_stack_;
  std::vector<Layer> layers_;
  // Per layer, the rectangles and glyphs the previous frame had.
  std::vector<std::pair<size_t, size_t>> expected_;
  float scale_factor_;
  fonts::ThinStrokes thin_strokes_;
  bool captures_keystrokes_ = false;
};

using SharedScene = std::shared_ptr<const Scene>;

}  // namespace vuvodo
