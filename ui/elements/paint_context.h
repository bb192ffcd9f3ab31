#pragma once

#include <algorithm>
#include <cstdint>

#include "ui/common/entity_id.h"
#include "ui/assets/cache.h"
#include "ui/elements/rendered_views.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/stack_context.h"
#include "ui/fonts/cache.h"
#include "ui/scene/scene.h"

namespace vuvodo {

// Handed to elements during paint: the scene being built and what it is built from.
class PaintContext {
 public:
  PaintContext(RenderedViews& rendered_views, fonts::Cache& font_cache, assets::Cache& asset_cache,
               StackContext& stack_context, Scene& scene,
               Vector2F window_size = {kUnbounded, kUnbounded})
      : rendered_views_(rendered_views),
        font_cache_(font_cache),
        asset_cache_(asset_cache),
        stack_context_(stack_context),
        scene_(scene),
        window_size_(window_size) {}

  // Paints the view's tree at the origin; skips a view without a tree.
  void paint(EntityId view_id, Vector2F origin, const AppContext& app);

  Scene& scene() { return scene_; }
  const Scene& scene() const { return scene_; }
  // The index of the active layer, as painted elements record it.
  // Saturates past the 65,536th layer rather than wrapping onto lower layers.
  uint16_t z_index() const {
    return static_cast<uint16_t>(std::min<size_t>(scene_.active_layer_index(), UINT16_MAX));
  }
  StackContext& stack_context() { return stack_context_; }
  const StackContext& stack_context() const { return stack_context_; }
  fonts::Cache& font_cache() { return font_cache_; }
  assets::Cache& asset_cache() { return asset_cache_; }
  // What the window shows, from (0, 0): the popups that must be seen whole stay inside it.
  Vector2F window_size() const { return window_size_; }

 private:
  RenderedViews& rendered_views_;
  fonts::Cache& font_cache_;
  assets::Cache& asset_cache_;
  StackContext& stack_context_;
  Scene& scene_;
  Vector2F window_size_;
};

}  // namespace vuvodo
