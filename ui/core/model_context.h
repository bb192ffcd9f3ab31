#pragma once

#include <type_traits>
#include <utility>

#include "ui/common/any_box.h"
#include "ui/core/checked_downcast.h"
#include "ui/core/effect.h"
#include "ui/core/entity_context.h"
#include "ui/core/handles.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo {

// What a model receives whenever the store lends it out.
template <typename T>
class ModelContext : public EntityContext {
 public:
  ModelContext(MutableAppContext& store, EntityId model_id)
      : EntityContext(store), model_id_(model_id) {}
  ModelContext(const ModelContext&) = delete;
  ModelContext& operator=(const ModelContext&) = delete;

  EntityId model_id() const { return model_id_; }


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
  EntityId model_id_;
};

}  // namespace vuvodo
