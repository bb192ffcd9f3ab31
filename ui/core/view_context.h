#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/fatal.h"
#include "base/logging.h"
#include "base/unique_function.h"
#include "ui/common/any_box.h"
#include "ui/core/checked_downcast.h"
#include "ui/core/effect.h"
#include "ui/core/entity_context.h"
#include "ui/core/handles.h"
#include "ui/core/mutable_app_context.h"
#include "ui/core/view.h"
#include "ui/platform/notifications.h"

namespace vuvodo {

// What a view receives whenever the store lends it out. Operations only record effects and
// registrations; the store carries them out at the flush that ends the outermost update.
template <typename T>
class ViewContext : public EntityContext {
 public:
  ViewContext(MutableAppContext& store, WindowId window_id, EntityId view_id)
      : EntityContext(store), window_id_(window_id), view_id_(view_id) {}
  ViewContext(const ViewContext&) = delete;
  ViewContext& operator=(const ViewContext&) = delete;

  WindowId window_id() const { return window_id_; }
  EntityId view_id() const { return view_id_; }

  // Lookups, updates and reads of other entities, as the store does them.
  template <typename U>
  const U& view(const ViewHandle<U>& handle) const {
    return store_.view(handle);
  }
  template <typename U, typename F>
  decltype(auto) update_view(const ViewHandle<U>& handle, F&& f) {
    return store_.update_view(handle, std::forward<F>(f));
  }
  template <typename U, typename F>
  decltype(auto) read_view(const ViewHandle<U>& handle, F&& f) {
    return store_.read_view(handle, std::forward<F>(f));
  }

  // A child view in this view's window: `build(ViewContext<S>&)` returns the S.
  template <typename S, typename Build>
  ViewHandle<S> add_view(Build&& build) {
    return store_.template add_view<S>(window_id_, std::forward<Build>(build));
  }
  // A child view that takes typed actions (a TypedActionView): its type's handler is registered
  // first, and the first registration for the type stays. Needs action_registry.h.
  template <typename S, typename Build>
  ViewHandle<S> add_typed_action_view(Build&& build) {
    store_.template add_typed_action<S>();
    return add_view<S>(std::forward<Build>(build));
  }

  // Focus for a view, which may live in another window.
  template <typename U>
  void focus(const ViewHandle<U>& handle) {
    AnyViewHandle counted(handle);
    store_.effects.push_back(effect::Focus{counted.window_id(), counted.id()});
  }
  void focus_self() { store_.effects.push_back(effect::Focus{window_id_, view_id_}); }
  // Schedules this view's redraw.
  void notify() { store_.effects.push_back(effect::ViewNotification{window_id_, view_id_}); }

  template <typename Argument>
  void dispatch_global_action(std::string_view name, Argument argument) {
    store_.effects.push_back(effect::GlobalAction{name, AnyBox::make(std::move(argument))});
  }

  // The rectangle saved under the id when the window was last painted.
  std::optional<RectF> element_position_by_id(std::string id) const {
    auto presenter = store_.presenters.find(window_id_);
    if (presenter == store_.presenters.end()) {
      return std::nullopt;
    }
    return presenter->second->borrow()->saved_position(id);
  }

  // Runs once after this window's next drawn frame; it must not call into the store.
  void on_next_frame_drawn(base::UniqueFunction<void()> callback) {
    store_.next_frame_callbacks[window_id_].push_back(std::move(callback));
  }

  // Switches key-binding dispatch off and on for the whole window (a set, not a counter).
  void disable_key_bindings_dispatching() {
    base::logger("vuvodo::core")->info("disabling actions for window id {}", window_id_);
    store_.key_binding_disabled_windows.insert(window_id_);
  }
  void enable_key_bindings_dispatching() {
    base::logger("vuvodo::core")->info("enabling actions for window id {}", window_id_);
    store_.key_binding_disabled_windows.erase(window_id_);
  }

  // `on_error(T&, NotificationSendError, ViewContext<T>&)` runs at most once, only when
  // delivery fails, and not at all when this view is gone by then.
  template <typename F>
  void send_desktop_notification(platform::UserNotification notification, F&& on_error) {
    store_.platform->send_desktop_notification(
        std::move(notification),
        call_back_later<platform::NotificationSendError>(std::forward<F>(on_error)));
  }

  // `on_outcome(T&, RequestPermissionsOutcome, ViewContext<T>&)` runs once, with the outcome.
  template <typename F>
  void request_desktop_notification_permissions(F&& on_outcome) {
    store_.platform->request_desktop_notification_permissions(
        call_back_later<platform::RequestPermissionsOutcome>(std::forward<F>(on_outcome)));
  }

  // The desktop's opener (Delegate::open_url, open_file_path); `on_late_failure(T&, base::Error,
  // ViewContext<T>&)` runs at most once, when the opener started and then failed, and not at all
  // when this view is gone by then.
  template <typename F>
  base::Result<void> open_url(std::string_view url, F&& on_late_failure) {
    return store_.platform->open_url(
        url, call_back_later<base::Error>(std::forward<F>(on_late_failure)));
  }
  template <typename F>
  base::Result<void> open_file_path(std::string_view path, F&& on_late_failure) {
    return store_.platform->open_file_path(
        path, call_back_later<base::Error>(std::forward<F>(on_late_failure)));
  }

  // Queues an event for this view's subscribers.
  template <typename E = typename T::Event>
  void emit(std::type_identity_t<E> event) {
    store_.effects.push_back(effect::Event{view_id_, AnyBox::make<E>(std::move(event))});
  }

  // `f(T&, ViewHandle<V> emitter, const V::Event&, ViewContext<T>&)` for each event of the view.
  template <typename V, typename F>
  void subscribe_to_view(const ViewHandle<V>& emitter, F&& f) {
    subscribe<typename V::Event>(emitter.id(), emitter.downgrade(), std::forward<F>(f));
  }

  // `f(T&, ModelHandle<M> emitter, const M::Event&, ViewContext<T>&)` for each event of the model.
  template <typename M, typename F>
  void subscribe_to_model(const ModelHandle<M>& emitter, F&& f) {
    subscribe<typename M::Event>(emitter.id(), emitter.downgrade(), std::forward<F>(f));
  }

  // Tasks (spawn.h); each callback runs on the main thread as an update of this view, and not at
  // all when the view or its window has gone by then.
  // `work()` runs on the background pool; `callback(T&, output, ViewContext<T>&)` receives what
  // it returns (`callback(T&, ViewContext<T>&)` when it returns nothing).
  template <typename Work, typename Callback>
  void spawn(Work work, Callback callback);
  // `wait.poll(base::PollContext&)` is polled on the main thread until it gives its output,
  // which `callback(T&, output, ViewContext<T>&)` receives.
  template <typename Wait, typename Callback>
  void spawn_local(Wait wait, Callback callback);
  // `on_item(T&, item, ViewContext<T>&)` receives each item of the stream, each in its own update;
  // `on_done(T&, ViewContext<T>&)` runs once at its end.
  template <typename Stream, typename OnItem, typename OnDone>
  void spawn_stream_local(Stream stream, OnItem on_item, OnDone on_done);
  // From an item callback: ends the stream after this item.
  void stop_stream() { stop_stream_ = true; }
  bool stream_stop_requested() const { return stop_stream_; }

  // `f(T&, ModelHandle<M> observed, ViewContext<T>&)` each time the model is notified.
  template <typename M, typename F>
  void observe(const ModelHandle<M>& observed, F&& f) {
    store_.observations[observed.id()].push_back(HeldByView<EntityId>{
        window_id_, view_id_,
        [f = std::forward<F>(f)](AnyMut observer, EntityId observed_id, MutableAppContext& store,
                                 WindowId window_id, EntityId view_id) mutable {
          T& self = checked_downcast<T>(observer);
          ModelHandle<M> handle(observed_id, store.ref_counts);
          ViewContext cx(store, window_id, view_id);
          f(self, std::move(handle), cx);
        }});
  }

 private:
  template <typename>
  friend class ViewContext;

  // A platform callback that finds this view again when it runs: as one update of the store it
  // kept alive, with the view lent out. Skipped when the window or view has gone.
  template <typename Result, typename F>
  base::UniqueFunction<void(Result)> call_back_later(F&& f) {
    auto cell = store_.weak_self.lock();
    if (!cell) {
      base::fatal("weak ref to app should be defined");
    }
    return [cell = std::move(cell), window_id = window_id_, view_id = view_id_,
            f = std::forward<F>(f)](Result result) mutable {
      auto store = cell->borrow_mut();
      ++store->pending_flushes;
      if (std::unique_ptr<AnyView> view = store->take_view(window_id, view_id)) {
        T* typed = view->as_any_mut().template downcast<T>();
        if (typed == nullptr) {
          base::fatal("Should be able to downcast to mutable view.");
        }
        ViewContext cx(*store, window_id, view_id);
        f(*typed, std::move(result), cx);
        store->put_back_view(window_id, view_id, std::move(view));
      }
      store->flush_effects();
    };
  }

  // The callback runs only while the emitter is in the store (a lent-out emitter is absent).
  template <typename Event, typename WeakEmitter, typename F>
  void subscribe(EntityId emitter_id, WeakEmitter weak, F&& f) {
    store_.subscriptions[emitter_id].push_back(HeldByView<AnyRef>{
        window_id_, view_id_,
        [weak, f = std::forward<F>(f)](AnyMut subscriber, AnyRef event, MutableAppContext& store,
                                       WindowId window_id, EntityId view_id) mutable {
          auto strong = weak.upgrade(store);
          if (!strong) {
            return;
          }
          T& self = checked_downcast<T>(subscriber);
          const Event& typed_event = checked_downcast<const Event>(event);
          ViewContext cx(store, window_id, view_id);
          f(self, std::move(*strong), typed_event, cx);
        }});
  }

  WindowId window_id_;
  EntityId view_id_;
  bool stop_stream_ = false;
};

}  // namespace vuvodo
