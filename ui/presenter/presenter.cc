/*
 * Rendering and drawing are separate steps that meet in the stored element trees. Invalidation
 * renders views into that store, building a scene runs layout, after-layout and paint over it, and
 * event dispatch walks the same trees together with the last scene. Layout is also handed the
 * parent links that the ancestor lookup climbs, so chains reflect what has been laid out.
 */
#include "ui/presenter/presenter.h"

#include <algorithm>
#include <utility>

#include "base/logging.h"
#include "ui/elements/layout_context.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {

Presenter::Presenter(WindowId window_id,
                     std::shared_ptr<text_layout::LayoutPlatform> layout_platform,
                     std::shared_ptr<fonts::Cache> font_cache,
                     std::shared_ptr<assets::Cache> assets)
    : window_id_(window_id),
      font_cache_(std::move(font_cache)),
      asset_cache_(std::move(assets)),
      text_layout_cache_(std::move(layout_platform)) {}

void Presenter::invalidate(WindowInvalidation invalidation, const RenderView& render_view) {
  for (EntityId view_id : invalidation.updated) {
    // A view in both sets is not rendered, since its tree would be erased just below.
    if (invalidation.removed.contains(view_id)) {
      continue;
    }
    auto element = render_view(view_id);
    if (!element) {
      base::logger("vuvodo::presenter")
          ->warn("View was not rendered, error: {}", element.error().to_string());
      continue;
    }
    rendered_views_.insert_or_assign(view_id, std::move(*element));
  }
  // Only the view's own link goes. A child that names it as parent keeps that link, so the child's
  // chain then starts at the removed id.
  for (EntityId view_id : invalidation.removed) {
    rendered_views_.erase(view_id);
    parents_.erase(view_id);
  }
}

SharedScene Presenter::build_scene(Vector2F window_size, float scale_factor,
                                   fonts::ThinStrokes thin_strokes,
                                   std::optional<EntityId> root_view, const AppContext& app) {
  if (root_view) {
    LayoutContext layout_cx(rendered_views_, parents_, *font_cache_, text_layout_cache_);
    layout_cx.layout(*root_view, SizeConstraint{{0, 0}, window_size}, app);
    AfterLayoutContext after_layout_cx(rendered_views_, *font_cache_);
    after_layout_cx.after_layout(*root_view, app);
  }
  auto scene = std::make_shared<Scene>(scale_factor, thin_strokes);
  if (scene_) scene->expect_like(*scene_);
  if (root_view) {
    PaintContext paint_cx(rendered_views_, *font_cache_, *asset_cache_, stack_context_, *scene,
                          window_size);
    paint_cx.paint(*root_view, {0, 0}, app);
  }
  // Replaced only after painting, because the new scene takes its expected sizes from the previous
  // one.
  scene_ = std::move(scene);
  text_layout_cache_.finish_frame();
  ++scene_count_;
  return scene_;
}

EventDispatchResult Presenter::dispatch_event(DispatchedEvent event,
                                              std::optional<EntityId> root_view,
                                              const AppContext& app) {
  EventContext cx(scene_, rendered_views_, *font_cache_, stack_context_);
  if (root_view) {
    cx.dispatch_event_on_view(*root_view, event, app);
  }
  return cx.take_result();
}

std::vector<EntityId> Presenter::ancestors(EntityId view_id) const {
  std::vector<EntityId> chain{view_id};
  // Climbs from the view upwards, giving leaf, middle, root, which is reversed at the end. An id
  // without a parent entry comes back alone.
  for (auto parent = parents_.find(view_id); parent != parents_.end();
       parent = parents_.find(parent->second)) {
    // A cycle cannot come from one layout pass, but a stale entry must not hang the caller.
    if (std::find(chain.begin(), chain.end(), parent->second) != chain.end()) {
      break;
    }
    chain.push_back(parent->second);
  }
  std::reverse(chain.begin(), chain.end());
  return chain;
}

}  // namespace vuvodo
