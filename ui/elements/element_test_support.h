#pragma once

// Shared by the element tests: a leaf element of chosen size that remembers what it was
// offered, and a harness that runs whole frames through a real presenter.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/core/app_context.h"
#include "ui/elements/event_context.h"
#include "ui/elements/layout_context.h"
#include "ui/elements/paint_context.h"
#include "ui/presenter/presenter.h"

namespace vuvodo::testing {

// A leaf that takes `wanted` (each component limited by the constraint's maximum; infinite
// means "all there is"), draws one covering rectangle when `draws`, and on a mouse event inside
// its visible, uncovered area logs its name and, when `raises`, an action.
class Probe final : public SizedElement {
 public:
  explicit Probe(Vector2F wanted, std::string name = "", bool draws = false)
      : wanted_(wanted), name_(std::move(name)), draws_(draws) {}

  Vector2F layout(SizeConstraint constraint, LayoutContext&, const AppContext&) override {
    offered = constraint;
    return store_size(max(min(wanted_, constraint.max), constraint.min));
  }
  void paint(Vector2F origin, PaintContext& cx, const AppContext&) override {
    record_origin(origin, cx);
    if (draws_) {
      cx.scene().draw_rect(RectF::from_origin_and_size(origin, *size_));
    }
  }
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx, const AppContext&) override {
    auto position = event::position(event);
    if (!position || !origin_ || cx.scene() == nullptr) return false;
    auto visible = cx.scene()->visible_rect(*origin_, *size_);
    if (!visible || !visible->contains(*position) ||
        cx.scene()->is_covered(*position, origin_->z_index)) {
      return false;
    }
    if (log) log->push_back(name_);
    if (on_hit) on_hit(cx);
    return true;
  }

  std::optional<SizeConstraint> offered;
  std::shared_ptr<std::vector<std::string>> log;
  std::function<void(EventContext&)> on_hit;

 private:
  Vector2F wanted_;
  std::string name_;
  bool draws_;
};

// Builds frames of one root element through a presenter, as a window would.
class FrameHarness {
 public:
  explicit FrameHarness(
      std::shared_ptr<text_layout::LayoutPlatform> layout_platform = nullptr,
      std::shared_ptr<fonts::Cache> font_cache = std::make_shared<fonts::Cache>(nullptr))
      : app(font_cache),
        presenter(WindowId::next(), std::move(layout_platform), font_cache,
                  std::make_shared<assets::Cache>()) {}

  SharedScene frame(ElementBox root, Vector2F window_size = {100, 100}) {
    WindowInvalidation invalidation;
    invalidation.updated.insert(root_id);
    presenter.invalidate(std::move(invalidation),
                         [&](EntityId) -> base::Result<ElementBox> { return std::move(root); });
    return presenter.build_scene(window_size, 1, fonts::ThinStrokes::Never, root_id, app);
  }
  // Another frame of the trees already rendered.
  SharedScene again(Vector2F window_size = {100, 100}) {
    return presenter.build_scene(window_size, 1, fonts::ThinStrokes::Never, root_id, app);
  }
  EventDispatchResult send(DispatchedEvent event) {
    return presenter.dispatch_event(std::move(event), root_id, app);
  }

  AppContext app;
  EntityId root_id = EntityId::next();
  Presenter presenter;
};

// Keeps a pointer to an element while handing its ownership on.
template <ElementType E>
ElementBox keep(E element, E*& pointer) {
  auto box = std::make_unique<E>(std::move(element));
  pointer = box.get();
  return box;
}

}  // namespace vuvodo::testing
