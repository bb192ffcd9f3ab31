#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "ui/elements/child_view.h"
#include "ui/core/counted_ref.h"
#include "ui/common/entity_id.h"
#include "ui/common/type_id.h"

namespace vuvodo {

class AppContext;

template <typename T>
class WeakViewHandle;
template <typename T>
class WeakModelHandle;

// A counted handle to a view of type T. Copy clones, move transfers, destruction releases.
// `cx` below is the store or a context lent out by it.
template <typename T>
class ViewHandle {
 public:
  ViewHandle(WindowId window_id, EntityId view_id, const std::shared_ptr<RefCounts>& ref_counts)
      : ref_(window_id, view_id, ref_counts) {}

  EntityId id() const { return ref_.id(); }
  WindowId window_id() const { return ref_.window_id(); }
  WeakViewHandle<T> downgrade() const { return WeakViewHandle<T>(window_id(), id()); }
  // Embeds the view's element tree in the tree of the view that renders this.
  ElementBox child_view() const { return boxed(ChildView(id())); }

  // A shared reference to the view, valid until the store is next changed.
  template <typename Cx>
  const T& as_ref(const Cx& cx) const {
    return cx.view(*this);
  }

  // Lends the view out to `f(T&, ViewContext<T>&)` and flushes at the end.
  template <typename Cx, typename F>
  decltype(auto) update(Cx& cx, F&& f) const {
    return cx.update_view(*this, std::forward<F>(f));
  }

  // Lends the view out to `f(const T&, ViewContext<T>&)`; flushes nothing.
  template <typename Cx, typename F>
  decltype(auto) read(Cx& cx, F&& f) const {
    return cx.read_view(*this, std::forward<F>(f));
  }

 private:
  friend class AnyViewHandle;
  CountedRef ref_;
};

// A counted handle to a model of type T.
template <typename T>
class ModelHandle {
 public:
  ModelHandle(EntityId model_id, const std::shared_ptr<RefCounts>& ref_counts)
      : ref_(std::nullopt, model_id, ref_counts) {}

  EntityId id() const { return ref_.id(); }
  WeakModelHandle<T> downgrade() const { return WeakModelHandle<T>(id()); }

  template <typename Cx>
  const T& as_ref(const Cx& cx) const {
    return cx.model(*this);
  }

  // Lends the model out to `f(T&, ModelContext<T>&)` and flushes at the end.
  template <typename Cx, typename F>
  decltype(auto) update(Cx& cx, F&& f) const {
    return cx.update_model(*this, std::forward<F>(f));
  }

  // Runs `f(const T&, const AppContext&)` with the model in place; flushes nothing.
  template <typename Cx, typename F>
  decltype(auto) read(Cx& cx, F&& f) const {
    return cx.read_model(*this, std::forward<F>(f));
  }

 private:
  CountedRef ref_;
};

// A counted handle to a view of any type; shares the count of the typed handles of the view.
class AnyViewHandle {
 public:
  // From a reference: a second counted handle.
  template <typename T>
  AnyViewHandle(const ViewHandle<T>& handle) : ref_(handle.ref_), view_type_(TypeId::of<T>()) {}
  // From a handle given up: takes its count over.
  template <typename T>
  AnyViewHandle(ViewHandle<T>&& handle)
      : ref_(std::move(handle.ref_)), view_type_(TypeId::of<T>()) {}

  EntityId id() const { return ref_.id(); }
  WindowId window_id() const { return ref_.window_id(); }
  TypeId view_type() const { return view_type_; }

 private:
  CountedRef ref_;
  TypeId view_type_;
};

// A view named by its ids; keeps nothing alive.
template <typename T>
class WeakViewHandle {
 public:
  WeakViewHandle(WindowId window_id, EntityId view_id) : window_id_(window_id), view_id_(view_id) {}

  EntityId id() const { return view_id_; }
  WindowId window_id() const { return window_id_; }

  // A strong handle while the view is in its window's view map (a lent-out view is absent).
  std::optional<ViewHandle<T>> upgrade(const AppContext& cx) const;

 private:
  WindowId window_id_;
  EntityId view_id_;
};

// A model named by its id; keeps nothing alive.
template <typename T>
class WeakModelHandle {
 public:
  explicit WeakModelHandle(EntityId model_id) : model_id_(model_id) {}

  EntityId id() const { return model_id_; }

  // A strong handle while the model is in the store's model map.
  std::optional<ModelHandle<T>> upgrade(const AppContext& cx) const;

 private:
  EntityId model_id_;
};

}  // namespace vuvodo
