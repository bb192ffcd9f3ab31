#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "ui/common/entity_id.h"
#include "ui/common/geometry.h"
#include "ui/common/window_invalidation.h"
#include "ui/assets/cache.h"
#include "ui/elements/element.h"
#include "ui/elements/event_context.h"
#include "ui/elements/rendered_views.h"
#include "ui/elements/stack_context.h"
#include "ui/fonts/cache.h"
#include "ui/fonts/thin_strokes.h"
#include "ui/scene/scene.h"
#include "ui/text_layout/layout_cache.h"
#include "ui/text_layout/layout_platform.h"

namespace vuvodo {

class AppContext;

// Turns one window's views into frames: keeps each view's latest element tree, builds the
// window's scene from the root view's tree and routes input events down it.
class Presenter {
 public:
  // Renders one view of the window, as the application core does it.
  using RenderView = std::function<base::Result<ElementBox>(EntityId view_id)>;

  Presenter(WindowId window_id, std::shared_ptr<text_layout::LayoutPlatform> layout_platform,
            std::shared_ptr<fonts::Cache> font_cache, std::shared_ptr<assets::Cache> assets);

  // Renders every updated view again (a failure keeps its previous tree) and forgets every
  // removed one.
  void invalidate(WindowInvalidation invalidation, const RenderView& render_view);

  // Lays out, after-lays-out and paints the root view's tree; a window without a root view
  // gets a scene with only its empty root layer.
  SharedScene build_scene(Vector2F window_size, float scale_factor, fonts::ThinStrokes thin_strokes,
                          std::optional<EntityId> root_view, const AppContext& app);

  // Offers the event to the root view's tree and returns what the elements asked for.
  EventDispatchResult dispatch_event(DispatchedEvent event, std::optional<EntityId> root_view,
                                     const AppContext& app);

  // The view ids from the window's root down to `view_id`, `view_id` last.
  std::vector<EntityId> ancestors(EntityId view_id) const;

  // The rectangle last saved under the key while painting.
  std::optional<RectF> saved_position(std::string_view key) const {
    return stack_context_.get_position(key);
  }

  uint64_t scene_count() const { return scene_count_; }
  // The last scene built; none before the first frame.
  const SharedScene& scene() const { return scene_; }
  WindowId window_id() const { return window_id_; }

 private:
  uint64_t scene_count_ = 0;
  WindowId window_id_;
  SharedScene scene_;
  RenderedViews rendered_views_;
  ViewParents parents_;
  std::shared_ptr<fonts::Cache> font_cache_;
  std::shared_ptr<assets::Cache> asset_cache_;
  text_layout::LayoutCache text_layout_cache_;
  StackContext stack_context_;
};

}  // namespace vuvodo
