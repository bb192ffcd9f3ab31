#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "base/timer_queue.h"
#include "ui/common/action.h"
#include "ui/common/any_box.h"
#include "ui/common/cursor.h"
#include "ui/common/entity_id.h"
#include "ui/common/timers.h"
#include "ui/elements/element.h"
#include "ui/elements/rendered_views.h"
#include "ui/elements/stack_context.h"
#include "ui/fonts/cache.h"
#include "ui/scene/scene.h"

namespace vuvodo {

struct TypedAction {
  std::unique_ptr<Action> action;
};
struct NamedAction {
  std::string name;
  AnyBox argument;
};

// An action an element raised, with the innermost view it was raised in.
struct DispatchedAction {
  EntityId view_id;
  std::variant<TypedAction, NamedAction> action;
};

struct SetCursor {
  Cursor cursor;
  // Of the element that asked; the highest wins.
  uint16_t z_index = 0;
};
struct ResetCursor {};
// No change, a cursor to set, or back to the arrow.
using CursorRequest = std::variant<std::monostate, SetCursor, ResetCursor>;

// What the elements asked for while one event went down a window's element tree; the core
// carries it out once the dispatch is over.
struct EventDispatchResult {
  std::vector<DispatchedAction> dispatched_actions;  // in the order raised
  std::unordered_set<EntityId> views_to_notify;
  TimerRequests timers;
  CursorRequest cursor_request;
};

// Handed to elements while an event goes down the tree; collects what they ask for on behalf
// of the innermost view the event is travelling through.
class EventContext {
 public:
  // `scene` is the last one built, none before the first frame.
  EventContext(SharedScene scene, RenderedViews& rendered_views, fonts::Cache& font_cache,
               const StackContext& stack_context)
      : scene_(std::move(scene)),
        rendered_views_(rendered_views),
        font_cache_(font_cache),
        stack_context_(stack_context) {}

  // Offers the event to the view's tree; false when the view has none.
  bool dispatch_event_on_view(EntityId view_id, const DispatchedEvent& event,
                              const AppContext& app);

  // For coverage and visibility tests; null before the first frame.
  const Scene* scene() const { return scene_.get(); }
  const StackContext& stack_context() const { return stack_context_; }
  fonts::Cache& font_cache() { return font_cache_; }

  template <typename A>
  void dispatch_typed_action(A action) {
    EntityId view_id = current_view("current view id should be defined for typed action");
    result_.dispatched_actions.push_back(
        {view_id, TypedAction{std::make_unique<ActionHolder<A>>(std::move(action))}});
  }
  template <typename Argument>
  void dispatch_action(std::string name, Argument argument) {
    EntityId view_id = current_view("current view id should be defined for action");
    result_.dispatched_actions.push_back(
        {view_id, NamedAction{std::move(name), AnyBox::make(std::move(argument))}});
  }
  // Re-renders the current view after the dispatch.
  void notify();
  // Re-renders the current view `delay` after `now` (the main loop's clock); returns the
  // timer's id and deadline.
  std::pair<TimerId, base::Deadline> notify_after(std::chrono::nanoseconds delay,
                                                  base::Deadline now);
  void cancel_notify_after(TimerId id) { result_.timers.cancel(id); }
  // Among several requests the one from the highest layer wins, the last at equal height.
  void set_cursor(Cursor cursor, uint16_t z_index);
  // Back to the arrow, unless an element asked for a cursor.
  void reset_cursor();

  EventDispatchResult take_result() { return std::move(result_); }

 private:
  EntityId current_view(const char* message) const;

  SharedScene scene_;
  RenderedViews& rendered_views_;
  fonts::Cache& font_cache_;
  const StackContext& stack_context_;
  // The views whose trees the event is travelling through, innermost last.
  std::vector<EntityId> view_stack_;
  EventDispatchResult result_;
};

}  // namespace vuvodo
