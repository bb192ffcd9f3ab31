/*
 * Records one frame as a list of layers holding primitives. A stack of layer indices tells where
 * drawing goes: starting a layer appends it and pushes its index, while stopping only pops, so
 * finished layers stay in the list in the order they were started. Rectangles, images and icons
 * usually also leave their clipped area in the layer's hit-test tree, which the coverage query
 * reads for the layers above an element.
 */
#include "ui/scene/scene.h"

#include <limits>
#include <utility>

#include "base/fatal.h"

namespace vuvodo {

const RectF& MAX_RECT() {
  static const RectF rect{{0, 0},
                          {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}};
  return rect;
}

// The root layer exists and is active from the start, so drawing needs no started layer.
Scene::Scene(float scale_factor, fonts::ThinStrokes thin_strokes)
    : active_layer_index_stack_{0},
      layers_(1),
      scale_factor_(scale_factor),
      thin_strokes_(thin_strokes) {}

void Scene::expect_like(const Scene& previous) {
  expected_.clear();
  for (const Layer& layer : previous.layers_) {
    expected_.emplace_back(layer.rects.size(), layer.glyphs.size());
  }
  // Covers the layers that already exist; later ones reserve when they are started.
  for (size_t i = 0; i < layers_.size(); ++i) reserve_expected(i);
}

void Scene::reserve_expected(size_t layer_index) {
  if (layer_index >= expected_.size()) return;
  layers_[layer_index].rects.reserve(expected_[layer_index].first);
  layers_[layer_index].glyphs.reserve(expected_[layer_index].second);
}

void Scene::start_layer(std::optional<RectF> clip_bounds) {
  Layer layer;
  // A given clip replaces the enclosing one and is not intersected with it; without one the
  // enclosing clip is inherited. It must be read before the push, while the enclosing layer is
  // still active.
  layer.clip_bounds = clip_bounds ? clip_bounds : active_layer().clip_bounds;
  active_layer_index_stack_.push_back(layers_.size());
  layers_.push_back(std::move(layer));
  reserve_expected(layers_.size() - 1);
}

void Scene::stop_layer() {
  if (active_layer_index_stack_.size() <= 1) {
    base::fatal("popped the last layer from active_layer_index_stack");
  }
  active_layer_index_stack_.pop_back();
}

size_t Scene::active_layer_index() const {
  if (active_layer_index_stack_.empty() || active_layer_index_stack_.back() >= layers_.size()) {
    base::fatal("no active layer in the scene");
  }
  return active_layer_index_stack_.back();
}

Layer& Scene::active_layer() { return layers_[active_layer_index()]; }

void Scene::record_covered(Layer& layer, const RectF& bounds) {
  if (!layer.clip_bounds) {
    layer.hit_test_tree.insert(bounds);
  } else if (bounds.intersects(*layer.clip_bounds)) {
    // Only the visible part counts: with a clip from x 0 to 100, bounds from 80 to 120 record 80
    // to 100.
    layer.hit_test_tree.insert(bounds.intersection(*layer.clip_bounds));
  }
}

scene::Rect& Scene::draw_rect(const RectF& bounds) {
  record_covered(active_layer(), bounds);
  return draw_rect_without_recording(bounds);
}

// The reference lets the caller set the styles, but it lasts only until the next rectangle in the
// same layer, which may reallocate the vector.
scene::Rect& Scene::draw_rect_without_recording(const RectF& bounds) {
  auto& rects = active_layer().rects;
  scene::Rect& rect = rects.emplace_back();
  rect.bounds = bounds;
  return rect;
}

void Scene::draw_image(const RectF& bounds, SharedBitmap image, float opacity) {
  Layer& layer = active_layer();
  layer.images.push_back(scene::Image{bounds, std::move(image), opacity});
  record_covered(layer, bounds);
}

void Scene::draw_icon(const RectF& bounds, SharedBitmap image, float opacity, base::ColorU color) {
  Layer& layer = active_layer();
  layer.icons.push_back(scene::Icon{bounds, std::move(image), opacity, color});
  record_covered(layer, bounds);
}

scene::Glyph& Scene::draw_glyph(Vector2F position, fonts::GlyphId glyph_id, fonts::FontId font_id,
                                base::ColorU color, float font_size) {
  // Glyphs leave no hit-test area, so text alone never covers what lies below.
  auto& glyphs = active_layer().glyphs;
  scene::Glyph& glyph = glyphs.emplace_back();
  glyph.glyph_key = {glyph_id, font_id, font_size};
  glyph.position = position;
  glyph.color = color;
  return glyph;
}

std::optional<RectF> Scene::visible_rect(const ElementOrigin& origin, Vector2F size) const {
  // Without a clip the area still begins at the window's top-left corner: an element at x -10 and
  // 30 wide is visible from 0 to 20.
  const RectF* clip = &MAX_RECT();
  if (origin.z_index < layers_.size() && layers_[origin.z_index].clip_bounds) {
    clip = &*layers_[origin.z_index].clip_bounds;
  }
  RectF rect = RectF::from_origin_and_size(origin.position, size);
  // The strict test alone would let a zero-width element through inside a wide clip.
  if (!(size.x > 0 && size.y > 0) || !rect.intersects(*clip)) {
    return std::nullopt;
  }
  return rect.intersection(*clip);
}

bool Scene::is_covered(Vector2F point, uint16_t z_index) const {
  // Starts one above the element's own layer, so with three layers and z_index 1 only layer 2 is
  // asked.
  for (size_t i = size_t{z_index} + 1; i < layers_.size(); ++i) {
    if (!layers_[i].is_overlay && layers_[i].hit_test_tree.contains(point)) {
      return true;
    }
  }
  return false;
}

}  // namespace vuvodo
