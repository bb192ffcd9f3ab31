#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "ui/common/action.h"
#include "ui/common/any_box.h"
#include "ui/common/entity_id.h"
#include "ui/common/timers.h"
#include "ui/common/cursor.h"

namespace vuvodo {

// An action an element raised, with the view whose element raised it.
struct TypedActionRaised {
  EntityId view_id;
  std::unique_ptr<Action> action;
};
struct NamedActionRaised {
  EntityId view_id;
  std::string name;
  AnyBox argument;
};
using RaisedAction = std::variant<TypedActionRaised, NamedActionRaised>;

struct SetCursor {
  Cursor cursor;
};
struct ResetCursor {};
// No change, a cursor to set, or back to the arrow.
using CursorRequest = std::variant<std::monostate, SetCursor, ResetCursor>;

// What the elements asked for while one event went down a window's element tree.
struct EventDispatchResult {
  std::vector<RaisedAction> actions;  // in the order raised
  std::unordered_set<EntityId> views_to_notify;
  TimerRequests timers;
  CursorRequest cursor;
};

// Handed to elements while an event goes down the tree; collects what they ask for on behalf
// of the view whose tree is being visited.
class EventContext {
 public:
  explicit EventContext(EntityId view_id) : view_id_(view_id) {}

  EntityId view_id() const { return view_id_; }

  template <typename A>
  void dispatch_typed_action(A action) {
    result_.actions.push_back(
        TypedActionRaised{view_id_, std::make_unique<ActionHolder<A>>(std::move(action))});
  }
  template <typename Argument>
  void dispatch_action(std::string name, Argument argument) {
    result_.actions.push_back(
        NamedActionRaised{view_id_, std::move(name), AnyBox::make(std::move(argument))});
  }
  void notify() { result_.views_to_notify.insert(view_id_); }
  // Re-renders this view `delay` after `now` (the main loop's clock); returns the timer's id.
  TimerId notify_after(std::chrono::nanoseconds delay, base::Deadline now) {
    return result_.timers.notify_after(view_id_, delay, now).first;
  }
  void cancel_timer(TimerId id) { result_.timers.cancel(id); }
  void set_cursor(Cursor cursor) { result_.cursor = SetCursor{cursor}; }
  void reset_cursor() { result_.cursor = ResetCursor{}; }

  EventDispatchResult take_result() { return std::move(result_); }

 private:
  EntityId view_id_;
  EventDispatchResult result_;
};

}  // namespace vuvodo
