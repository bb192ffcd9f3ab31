/*
 * Wraps a reference to the store and forwards model operations to it, so that code holding a
 * context need not fetch the store first. It owns nothing, and the store must outlive it.
 */
#pragma once

#include <utility>

#include "ui/core/handles.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo {

// What both update contexts offer: the store, and reads, updates and creation of models.
class EntityContext {
 public:
  explicit EntityContext(MutableAppContext& store) : store_(store) {}
  EntityContext(const EntityContext&) = delete;
  EntityContext& operator=(const EntityContext&) = delete;

  MutableAppContext& app() { return store_; }
  const MutableAppContext& app() const { return store_; }
  // The implicit conversion lets a context be passed wherever a function asks for read access
  // through AppContext, as with a handle's read-only lookups.
  operator const AppContext&() const { return store_; }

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

 protected:
  MutableAppContext& store_;
};

}  // namespace vuvodo
