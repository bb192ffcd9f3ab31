#pragma once

#include "ui/common/entity_id.h"
#include "ui/elements/element.h"

namespace vuvodo {

// Embeds another view's tree, so one window tree spans many views while each view is rendered
// on its own.
class ChildView final : public SizedElement {
 public:
  explicit ChildView(EntityId view_id) : view_id_(view_id) {}

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override;
  void after_layout(AfterLayoutContext& cx, const AppContext& app) override;
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override;

  EntityId view_id() const { return view_id_; }

 private:
  EntityId view_id_;
};

}  // namespace vuvodo
