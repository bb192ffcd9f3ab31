#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/core/entity_id.h"
#include "ui/core/event.h"
#include "ui/common/geometry.h"
#include "ui/core/window_invalidation.h"
#include "ui/elements/assets_cache.h"
#include "ui/elements/element.h"
#include "ui/elements/event_context.h"
#include "ui/platform/delegate.h"
#include "ui/fonts/cache.h"
#include "ui/scene/scene.h"

namespace vuvodo {

class AppContext;

// Turns one window's views into frames: keeps each view's rendered element tree and builds the
// window's scene from them.
class Presenter {
 public:
  Presenter(WindowId window_id, std::shared_ptr<platform::Delegate> platform,
            std::shared_ptr<fonts::Cache> font_cache, std::shared_ptr<assets::Cache> assets);

  // Renders every updated view again and forgets every removed one.
  void invalidate(WindowInvalidation invalidation, const AppContext& cx);

  Scene build_scene(Vector2F window_size, float scale_factor, const AppContext& cx);

  // Hands the event to the root view's element tree; nothing happens without a root view.
  EventDispatchResult dispatch_event(Event event, const AppContext& cx);

  // The view ids from the window's root down to `view_id`, `view_id` last. Parent links are
  // recorded by child-view elements; until the element tree has them, every view stands alone.
  std::vector<EntityId> ancestors(EntityId view_id) const { return {view_id}; }

  // The rectangle a position-saving element recorded under the id at the last paint.
  std::optional<RectF> saved_position(std::string_view id) const {
    auto it = saved_positions_.find(std::string(id));
    return it == saved_positions_.end() ? std::nullopt : std::optional<RectF>(it->second);
  }

  // The number of scenes built so far.
  uint64_t frame_count() const { return frame_count_; }

 private:
  WindowId window_id_;
  std::shared_ptr<platform::Delegate> platform_;
  std::shared_ptr<fonts::Cache> font_cache_;
  std::shared_ptr<assets::Cache> assets_;
  std::unordered_map<EntityId, ElementBox> rendered_views_;
  std::unordered_map<std::string, RectF> saved_positions_;
  uint64_t frame_count_ = 0;
};

}  // namespace vuvodo
