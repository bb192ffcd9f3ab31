#include "ui/presenter/presenter.h"

#include <utility>

#include "base/logging.h"
#include "ui/core/app_context.h"

namespace vuvodo {

Presenter::Presenter(WindowId window_id, std::shared_ptr<platform::Delegate> platform,
                     std::shared_ptr<fonts::Cache> font_cache,
                     std::shared_ptr<assets::Cache> assets)
    : window_id_(window_id),
      platform_(std::move(platform)),
      font_cache_(std::move(font_cache)),
      assets_(std::move(assets)) {}

void Presenter::invalidate(WindowInvalidation invalidation, const AppContext& cx) {
  for (EntityId view_id : invalidation.updated) {
    auto element = cx.render_view(window_id_, view_id);
    if (!element) {
      base::logger("vuvodo::presenter")
          ->error("View was not rendered, error: {}", element.error().to_string());
      continue;
    }
    rendered_views_.insert_or_assign(view_id, std::move(*element));
  }
  for (EntityId view_id : invalidation.removed) {
    rendered_views_.erase(view_id);
  }
}

EventDispatchResult Presenter::dispatch_event(Event event, const AppContext& cx) {
  auto root = cx.root_view_id(window_id_);
  if (!root) {
    return {};
  }
  auto tree = rendered_views_.find(*root);
  if (tree == rendered_views_.end()) {
    return {};
  }
  EventContext event_cx(*root);
  tree->second->dispatch_event(event, event_cx);
  return event_cx.take_result();
}

Scene Presenter::build_scene(Vector2F /*window_size*/, float scale_factor,
                             const AppContext& /*cx*/) {
  // Layout and paint join when elements can lay themselves out; the frame is counted already.
  ++frame_count_;
  return Scene(scale_factor);
}

}  // namespace vuvodo
