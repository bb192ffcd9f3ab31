#pragma once

#include <type_traits>
#include <utility>

#include "ui/core/any_box.h"
#include "ui/core/checked_downcast.h"
#include "ui/core/effect.h"
#include "ui/core/handles.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo {

// What a model receives whenever the store lends it out.
template <typename T>
class ModelContext {
 public:
  ModelContext(MutableAppContext& store, EntityId model_id) : store_(store), model_id_(model_id) {}
  ModelContext(const ModelContext&) = delete;
  ModelContext& operator=(const ModelContext&) = delete;

  MutableAppContext& app() { return store_; }
  const MutableAppContext& app() const { return store_; }
  operator const AppContext&() const { return store_; }
  EntityId model_id() const { return model_id_; }

  template <typename M>
  const M& model(const ModelHandle<M>& handle) const {
    return store_.model(handle);
  }
  template <typename M, typename F>
  decltype(auto) update_model(const ModelHandle<M>& handle, F&& f) {
    return store_.update_model(handle, std::forward<F>(f));
  }
  template <typename M, typename F>
  decltype(auto) read_model(const ModelHandle<M>& handle, F&& f) {
    return store_.read_model(handle, std::forward<F>(f));
  }

  template <typename M, typename Build>
  ModelHandle<M> add_model(Build&& build) {
    return store_.template add_model<M>(std::forward<Build>(build));
  }

  // Queues an event for this model's subscribers.
  template <typename E = typename T::Event>
  void emit(std::type_identity_t<E> event) {
    store_.effects.push_back(effect::Event{model_id_, AnyBox::make<E>(std::move(event))});
  }
  // Queues a notification for this model's observers.
  void notify() { store_.effects.push_back(effect::ModelNotification{model_id_}); }

  // `f(T&, const M::Event&, ModelContext<T>&)` for each event of the model. Unlike the view
  // forms it looks no emitter up, so a model may subscribe to its own events.
  template <typename M, typename F>
  void subscribe(const ModelHandle<M>& emitter, F&& f) {
    store_.subscriptions[emitter.id()].push_back(HeldByModel<AnyRef>{
        model_id_, [f = std::forward<F>(f)](AnyMut subscriber, AnyRef event,
                                            MutableAppContext& store, EntityId model_id) mutable {
          T& self = checked_downcast<T>(subscriber);
          const auto& typed_event = checked_downcast<const typename M::Event>(event);
          ModelContext cx(store, model_id);
          f(self, typed_event, cx);
        }});
  }

  // Tasks (spawn.h), as for views: `callback(T&, output, ModelContext<T>&)` runs on the main
  // thread as an update of this model, and not at all when the model has gone by then.
  template <typename Work, typename Callback>
  void spawn(Work work, Callback callback);
  template <typename Wait, typename Callback>
  void spawn_local(Wait wait, Callback callback);

  // `f(T&, ModelHandle<M> observed, ModelContext<T>&)` each time the model is notified.
  template <typename M, typename F>
  void observe(const ModelHandle<M>& observed, F&& f) {
    store_.observations[observed.id()].push_back(HeldByModel<EntityId>{
        model_id_, [f = std::forward<F>(f)](AnyMut observer, EntityId observed_id,
                                            MutableAppContext& store, EntityId model_id) mutable {
          T& self = checked_downcast<T>(observer);
          ModelHandle<M> handle(observed_id, store.ref_counts);
          ModelContext cx(store, model_id);
          f(self, std::move(handle), cx);
        }});
  }

 private:
  MutableAppContext& store_;
  EntityId model_id_;
};

}  // namespace vuvodo
