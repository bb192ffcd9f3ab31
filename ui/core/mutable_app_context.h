#pragma once

#include <spdlog/common.h>
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/unique_function.h"
#include "ui/assets/cache.h"
#include "ui/common/action.h"
#include "ui/common/any_box.h"
#include "ui/common/event.h"
#include "ui/common/geometry.h"
#include "ui/common/timers.h"
#include "ui/common/window_invalidation.h"
#include "ui/core/app_context.h"
#include "ui/core/app_focus_info.h"
#include "ui/core/background.h"
#include "ui/core/draw_frame_time.h"
#include "ui/core/effect.h"
#include "ui/core/foreground.h"
#include "ui/core/menu_keys.h"
#include "ui/core/ref_cell.h"
#include "ui/core/subscription.h"
#include "ui/core/task_callback.h"
#include "ui/core/task_done.h"
#include "ui/elements/event_context.h"
#include "ui/fonts/thin_strokes.h"
#include "ui/keymap/matcher.h"
#include "ui/menus/popup_menu.h"
#include "ui/platform/platform.h"
#include "ui/presenter/presenter.h"

namespace vuvodo {

template <typename T>
class ViewContext;
template <typename T>
class ModelContext;

// What add_window returns: the platform window is absent when the platform failed to open it.
template <typename T>
struct AddedWindow {
  WindowId window_id;
  ViewHandle<T> root_view;
  std::shared_ptr<platform::Window> platform_window;
};

using ActionType = TypeId;
using ViewType = TypeId;

// Handles a named action for one view; true when it handled it.
using NamedActionHandler = base::UniqueFunction<bool(AnyView& view, AnyRef argument,
                                                     MutableAppContext&, WindowId, EntityId)>;
using TypedActionHandler = base::UniqueFunction<void(AnyView& view, AnyRef action,
                                                     MutableAppContext&, WindowId, EntityId)>;
using GlobalActionHandler = base::UniqueFunction<void(AnyRef argument, MutableAppContext&)>;
using InvalidationCallback = base::UniqueFunction<void(WindowInvalidation, MutableAppContext&)>;

enum class AccessibilityVerbosity : uint8_t { VERBOSE = 0, CONCISE = 1 };

// The store: every window, view and model, the registries and the effect queue. Lives on the
// main thread inside one RefCell, reached through App. Code running inside the store uses the
// MutableAppContext it was given and never goes back through an App.
class MutableAppContext : public AppContext {
 public:
  MutableAppContext(std::shared_ptr<platform::Platform> platform,
                    std::shared_ptr<Foreground> foreground);

  // Named, typed and global actions, filled by the action registry.
  std::unordered_map<ViewType, std::unordered_map<std::string, std::vector<NamedActionHandler>>>
      actions;
  std::unordered_map<ActionType, std::unordered_map<ViewType, TypedActionHandler>> typed_actions;
  std::unordered_map<WindowId, std::shared_ptr<RefCell<Presenter>>> presenters;
  std::unordered_map<std::string, std::vector<GlobalActionHandler>> global_actions;
  std::weak_ptr<RefCell<MutableAppContext>> weak_self;
  std::unordered_map<EntityId, std::vector<Subscription>> subscriptions;
  std::unordered_map<EntityId, std::vector<Observation>> observations;
  std::unordered_map<WindowId, WindowInvalidation> window_invalidations;
  std::unordered_map<WindowId, InvalidationCallback> invalidation_callbacks;
  std::unordered_set<WindowId> key_binding_disabled_windows;
  std::unordered_map<WindowId, std::optional<RectF>> window_bounds;
  std::unordered_map<WindowId, std::shared_ptr<RefCell<std::optional<Event>>>>
      last_mouse_moved_events;
  std::shared_ptr<Foreground> foreground;
  std::shared_ptr<Background> background;
  uint64_t next_task_id = 0;
  std::deque<Effect> effects;
  size_t pending_flushes = 0;
  std::shared_ptr<platform::Platform> platform;
  std::shared_ptr<assets::Cache> assets;
  AppFocusInfo app_focus_info;
  std::optional<base::UniqueFunction<void()>> first_frame_drawn_callback;
  // Keys never carry meta: it is folded into alt.
  std::unordered_map<Keystroke, effect::GlobalAction> global_shortcuts;
  // Shared so that a menu callback which installs new menus leaves the running ones alive.
  std::shared_ptr<platform::MainMenu> main_menu;
  MenuKeys menu_keys;
  std::unordered_map<WindowId, std::vector<base::UniqueFunction<void()>>> next_frame_callbacks;
  std::optional<base::Sender<DrawFrameTimeMs>> draw_frame_time_sender;
  std::unordered_map<WindowId, size_t> redraw_counts;
  // Frames each window has drawn, for the debug log: an idle window draws none.
  std::unordered_map<WindowId, std::uint64_t> frames_drawn;
  base::UniqueFunction<void(Event&)> event_munger;
  fonts::ThinStrokes thin_strokes = fonts::ThinStrokes::OnLowDpiDisplays;
  bool flushing_effects = false;
  AccessibilityVerbosity accessibility_verbosity = AccessibilityVerbosity::VERBOSE;
  // Tasks: the continuation of each one in flight, the notice of each finished one, and the
  // pending view-notification timers.
  std::unordered_map<TaskId, TaskCallback> task_callbacks;
  TaskDoneChannel task_done_channel;
  std::unordered_map<TimerId, base::TimerHandle> timers;

  // Closes one update scope; the last one drains the effect queue and redraws.
  void flush_effects();
  // Removes every entity whose last strong handle was released.
  void remove_dropped_items();
  // Forgets a closing window: its record (and views), presenter and every per-window table.
  void clear_window_state(WindowId window_id);

  // Marks the view for rendering at the next redraw.
  void notify_view_observers(WindowId window_id, EntityId view_id);
  void focus(WindowId window_id, EntityId view_id);
  // True when the window's focused view is this view or lies inside it.
  bool check_view_or_child_focused(WindowId window_id, EntityId view_id);

  // Action registry (templates in action_registry.h). Later registrations run first; a view
  // type keeps the first typed-action handler registered for it.
  // `handler(V&, const T& argument, ViewContext<V>&)` returns true when it handled the action.
  template <typename V, typename T, typename F>
  void add_action(std::string_view name, F handler);
  // Registers the TypedActionView V's handler under V's action type.
  template <typename V>
  void add_typed_action();
  // `handler(const T& argument, MutableAppContext&)`.
  template <typename T, typename F>
  void add_global_action(std::string_view name, F handler);
  // Announces what a typed action did, without its help text when asked to be concise.
  void announce_action(AccessibilityContent content);

  // Dispatch along a responder chain: the window's view ids, root first, innermost last.
  // Named: every handler of the innermost views that have one until one reports it handled,
  // then the global handlers of the name. True when a view handled it.
  bool dispatch_action(WindowId window_id, std::span<const EntityId> chain, std::string_view name,
                       AnyRef argument, spdlog::level::level_enum level);
  // Typed: only the innermost view whose type has a handler. True when a view handled it.
  bool dispatch_typed_action(WindowId window_id, std::span<const EntityId> chain,
                             const Action& action, spdlog::level::level_enum level);
  // Runs the global handlers of the name, newest first.
  void dispatch_global_action(std::string_view name, AnyRef argument);
  // Along the chain of the given view, as its window's presenter knows it.
  bool dispatch_action_for_view(WindowId window_id, EntityId view_id, std::string_view name,
                                AnyRef argument);
  void dispatch_typed_action_for_view(WindowId window_id, EntityId view_id, const Action& action);

  // Key bindings. The keymap contexts of a chain's views, in chain order; fails with "View {}
  // in responder chain does not exist".
  base::Result<std::vector<Context>> contexts_from_responder_chain(
      WindowId window_id, std::span<const EntityId> chain) const;
  // The contexts of the view and its ancestors, root first; empty after a logged failure.
  std::vector<Context> contexts_for_window_and_view(WindowId window_id, EntityId view_id) const;
  // What can act in the view, for the command palette; an outer duplicate trigger is dropped.
  std::vector<BindingLens> key_bindings_for_view(WindowId window_id, EntityId view_id) const;
  // The entry a custom tag fires for the active window's focused view.
  std::optional<BindingLens> active_binding_for_custom_action(uint64_t tag) const;
  // While the menus are brought up to date for one key-down, every item asks for the focused
  // view's keymap contexts and nothing can change them: between these two calls the first
  // answer serves every item.
  void start_keeping_focused_contexts() { kept_focused_contexts_.emplace(); }
  void stop_keeping_focused_contexts() { kept_focused_contexts_.reset(); }
  // Offers a keystroke to the chain, focused view first, and dispatches what matches as a
  // typed action. True when an action was handled or some view waits for more keystrokes.
  base::Result<bool> dispatch_keystroke(WindowId window_id, std::span<const EntityId> chain,
                                        const Keystroke& keystroke, bool ime_open);
  // Dispatches the typed action a custom tag selects along the chain; true when handled.
  base::Result<bool> dispatch_custom_action(uint64_t tag, WindowId window_id,
                                            std::span<const EntityId> chain);

  // System-wide shortcuts: the keystroke runs the named global action with the argument. A
  // keystroke registered again replaces its earlier action.
  template <typename T>
  void register_global_shortcut(Keystroke keystroke, std::string_view name, T argument) {
    register_global_shortcut(std::move(keystroke),
                             effect::GlobalAction{name, AnyBox::make(std::move(argument))});
  }
  void register_global_shortcut(Keystroke keystroke, effect::GlobalAction action);
  void unregister_global_shortcut(Keystroke keystroke);
  // Hands each window's pending invalidation to its redraw callback.
  void update_windows();
  // Asks the window manager about one window; nothing for a window that has closed.
  void perform_window_command(WindowId window_id, platform::WindowCommand command);
  void set_window_bounds(WindowId window_id, RectF bounds);

  // Opens a window whose root view `build(ViewContext<T>&)` makes; the root is focused.
  template <typename T, typename Build>
  AddedWindow<T> add_window(platform::WindowStyle style, std::optional<RectF> bounds,
                            Build&& build);
  // Every view of the window whose type is T; absent for an unknown window.
  template <typename T>
  std::optional<std::vector<ViewHandle<T>>> views_of_type(WindowId window_id) const;
  // The window's last mouse-moved cell, created empty on first request.
  std::shared_ptr<RefCell<std::optional<Event>>> get_last_mouse_moved_event(WindowId window_id);
  // Re-renders the invalidated views (none after a resize), lays the window out and hands the
  // new scene to the platform window.
  void redraw_window(platform::WindowContext& window, WindowId window_id,
                     std::shared_ptr<RefCell<Presenter>> presenter,
                     std::optional<WindowInvalidation> invalidation);

  // Event intake: the munger, key bindings, the element tree and what its elements asked for.
  // True when a binding consumed the event or an element raised an action or a notification.
  bool handle_window_event(Event event, WindowId window_id,
                           const std::shared_ptr<RefCell<Presenter>>& presenter);

  // Entity creation.
  template <typename T, typename Build>
  ViewHandle<T> add_view(WindowId window_id, Build&& build);
  template <typename T, typename Build>
  ModelHandle<T> add_model(Build&& build);

  // Lookups, updates and reads through handles (capitalised fatal messages).
  template <typename T>
  const T& view(const ViewHandle<T>& handle) const {
    return lookup_view<T>(handle, "Window does not exist", "Circular view reference",
                          "Downcast is type safe");
  }
  template <typename T>
  const T& model(const ModelHandle<T>& handle) const {
    return lookup_model<T>(handle, "Circular model reference", "Downcast is type safe");
  }
  template <typename T, typename F>
  decltype(auto) update_view(const ViewHandle<T>& handle, F&& f);
  template <typename T, typename F>
  decltype(auto) read_view(const ViewHandle<T>& handle, F&& f);
  template <typename T, typename F>
  decltype(auto) update_model(const ModelHandle<T>& handle, F&& f);
  template <typename T, typename F>
  decltype(auto) read_model(const ModelHandle<T>& handle, F&& f);

  // Lending a view out: takes it out of its window (null when the window or view is absent)...
  std::unique_ptr<AnyView> take_view(WindowId window_id, EntityId view_id);
  // ...and puts it back; returns it when its window has gone meanwhile, for the caller to drop.
  std::unique_ptr<AnyView> put_back_view(WindowId window_id, EntityId view_id,
                                         std::unique_ptr<AnyView> view);

  // Delivers an emitted event or a model notification to its registered records.
  void deliver_event(EntityId emitter, const AnyBox& event);
  void deliver_model_notification(EntityId model_id);

  // Tasks (spawn.h, tasks.cc). Each start takes the next task id and relays what comes to the
  // record the caller registers under it; no relay runs before the caller returns to the loop.
  // `wait.poll(base::PollContext&)` gives its output once it is done.
  template <typename Wait>
  TaskId spawn_local(Wait wait);
  // `stream.poll_next(base::PollContext&)` gives items until it ends; `record` is registered
  // for it here, as it owns the stream's relay.
  template <typename Stream>
  TaskId spawn_stream_local(Stream stream, task_callback::OnViewFromStream record);
  // Hands one output or stream item to the task's record as one update; for a stream, true asks
  // for it to end.
  bool relay_task_output(TaskId task_id, AnyBox output);
  // Delivers the end of a stream.
  void stream_completed(TaskId task_id);
  // Announces a finished task on `task_done_channel`, from a later turn of the main queue.
  void task_done(TaskId task_id);
  // Arms the timers one event dispatch requested, then cancels those it asked to cancel.
  void schedule_timers(WindowId window_id, TimerRequests requests);

 private:
  struct FocusedContexts {
    std::optional<std::pair<WindowId, EntityId>> view;
    std::vector<Context> contexts;
  };
  // Kept only between start_ and stop_keeping_focused_contexts.
  mutable std::optional<FocusedContexts> kept_focused_contexts_;

  // Steps of add_window that need no view type: opening the platform window and wiring it up.
  std::shared_ptr<platform::Window> open_platform_window(WindowId window_id,
                                                         platform::WindowStyle style,
                                                         std::optional<RectF> bounds);
  void handle_effect(Effect effect);
  // Runs one lent-out view hook, destroying the view when its window went meanwhile.
  template <typename F>
  void with_lent_view(WindowId window_id, EntityId view_id, F&& f);
  template <typename Payload>
  void deliver(
      std::unordered_map<
          EntityId, std::vector<std::variant<HeldByModel<Payload>, HeldByView<Payload>>>>& records,
      EntityId key, Payload payload);
};

}  // namespace vuvodo
