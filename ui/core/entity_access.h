/*
 * Creates views, models and windows in the store and runs callbacks on them. An update takes the
 * entity out of its map, hands it to the callback with a fresh context, puts it back and then
 * flushes, so a nested update of the same entity finds it missing and stops the program.
 * Operations that flush raise pending_flushes first and end with flush_effects, which lets effects
 * queued by nested calls wait for the outermost one.
 */
#pragma once

// The store's template operations on entities: creation, update and read through handles.
// Defined here, after the contexts and holders they need.

#include <memory>
#include <type_traits>
#include <utility>

#include "base/fatal.h"
#include "ui/core/entity_holders.h"
#include "ui/core/model_context.h"
#include "ui/core/mutable_app_context.h"
#include "ui/core/view_context.h"

namespace vuvodo {
namespace detail {

// Calls `f`, then `after`, and returns what `f` returned.
template <typename F, typename After>
decltype(auto) call_then(F&& f, After&& after) {
  // A void result cannot be stored in a variable, hence the two branches.
  if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
    f();
    after();
  } else {
    // `auto` holds the result by value, so a callback that returns a reference gives its caller a
    // copy, taken before `after` runs.
    auto result = f();
    after();
    return result;
  }
}

}  // namespace detail

template <typename T, typename Build>
ViewHandle<T> MutableAppContext::add_view(WindowId window_id, Build&& build) {
  // The id is drawn before the view is built, because the builder's context must already name the
  // view it is creating.
  EntityId view_id = EntityId::next();
  ++pending_flushes;
  ViewContext<T> cx(*this, window_id, view_id);
  auto view = std::make_unique<ViewHolder<T>>(build, cx);
  // The window is looked up after the builder has run, since the builder has the whole store at
  // hand and may change the window map.
  auto window = windows.find(window_id);
  if (window == windows.end()) {
    base::fatal("Window does not exist");
  }
  window->second.views.insert_or_assign(view_id, std::move(view));
  window_invalidations[window_id].updated.insert(view_id);
  ViewHandle<T> handle(window_id, view_id, ref_counts);
  flush_effects();
  return handle;
}

template <typename T, typename Build>
ModelHandle<T> MutableAppContext::add_model(Build&& build) {
  // Raised before the builder runs, so effects it queues wait at least until the model is in the
  // map.
  ++pending_flushes;
  EntityId model_id = EntityId::next();
  ModelContext<T> cx(*this, model_id);
  auto model = std::make_unique<ModelHolder<T>>(build, cx);
  models.insert_or_assign(model_id, std::move(model));
  flush_effects();
  return ModelHandle<T>(model_id, ref_counts);
}

template <typename T, typename F>
decltype(auto) MutableAppContext::update_view(const ViewHandle<T>& handle, F&& f) {
  ++pending_flushes;
  // Checked apart from the view itself, so that a closed window and a view already lent out end
  // with different messages.
  if (!windows.contains(handle.window_id())) {
    base::fatal("Window does not exist");
  }
  // The view leaves its window for the length of the callback. A null result means that an update
  // or read further up the stack holds it.
  std::unique_ptr<AnyView> view = take_view(handle.window_id(), handle.id());
  if (!view) {
    base::fatal("Circular view update");
  }
  T* typed = view->as_any_mut().template downcast<T>();
  if (typed == nullptr) {
    base::fatal("Downcast is type safe");
  }
  std::unique_ptr<AnyView> orphan;
  // The view goes back before the flush, so effects that reach for it find it in place.
  return detail::call_then(
      [&]() -> decltype(auto) {
        ViewContext<T> cx(*this, handle.window_id(), handle.id());
        return f(*typed, cx);
      },
      [&] {
        // A view whose window went while it was lent out is dropped after the flush.
        orphan = put_back_view(handle.window_id(), handle.id(), std::move(view));
        flush_effects();
        orphan.reset();
      });
}

template <typename T, typename F>
decltype(auto) MutableAppContext::read_view(const ViewHandle<T>& handle, F&& f) {
  if (!windows.contains(handle.window_id())) {
    base::fatal("Window does not exist");
  }
  // A read lends the view out just as an update does, because its context reaches the mutable
  // store. Reading a view within its own update or read is therefore fatal, while reading a
  // different one is fine. No flush is requested here.
  std::unique_ptr<AnyView> view = take_view(handle.window_id(), handle.id());
  if (!view) {
    base::fatal("Circular view update");
  }
  const T* typed = view->as_any().template downcast<T>();
  if (typed == nullptr) {
    base::fatal("Downcast is type safe");
  }
  return detail::call_then(
      [&]() -> decltype(auto) {
        ViewContext<T> cx(*this, handle.window_id(), handle.id());
        return f(*typed, cx);
      },
      [&] { put_back_view(handle.window_id(), handle.id(), std::move(view)); });
}

template <typename T, typename F>
decltype(auto) MutableAppContext::update_model(const ModelHandle<T>& handle, F&& f) {
  // Extracting the node removes the model from the map without destroying it. A nested update gets
  // an empty node and ends in the fatal call.
  auto node = models.extract(handle.id());
  if (node.empty()) {
    base::fatal("Circular model update");
  }
  ++pending_flushes;
  T* typed = node.mapped()->as_any_mut().template downcast<T>();
  if (typed == nullptr) {
    base::fatal("Downcast is type safe");
  }
  return detail::call_then(
      [&]() -> decltype(auto) {
        ModelContext<T> cx(*this, handle.id());
        return f(*typed, cx);
      },
      [&] {
        // Reinserted ahead of the flush, so observers that run in it can look the model up.
        models.insert_or_assign(handle.id(), std::move(node.mapped()));
        flush_effects();
      });
}

template <typename T, typename F>
decltype(auto) MutableAppContext::read_model(const ModelHandle<T>& handle, F&& f) {
  // Unlike a view, a model stays in the map while it is read, so reads of one model may nest. A
  // model that is being updated is absent and counts as not existing.
  auto model = models.find(handle.id());
  if (model == models.end()) {
    base::fatal("Model does not exist");
  }
  const T* typed = model->second->as_any().template downcast<T>();
  if (typed == nullptr) {
    base::fatal("Downcast is type safe");
  }
  return f(*typed, static_cast<const AppContext&>(*this));
}

template <typename T, typename Build>
AddedWindow<T> MutableAppContext::add_window(platform::WindowStyle style,
                                             std::optional<RectF> bounds, Build&& build) {
  WindowId window_id = WindowId::next();
  // An empty entry has to come first, since add_view is fatal for a window that is not in the map.
  windows.emplace(window_id, Window{});
  ViewHandle<T> root = add_view<T>(window_id, std::forward<Build>(build));
  // Looked up afresh, because add_view ran the builder and possibly a flush, and either may have
  // changed the map.
  auto window = windows.find(window_id);
  if (window == windows.end()) {
    base::fatal("Window does not exist");
  }
  window->second.root_view = AnyViewHandle(root);
  focus(window_id, root.id());
  // Braced initialisers are evaluated left to right, so the platform window opens last, when the
  // root view is stored and has been given focus.
  return AddedWindow<T>{window_id, std::move(root), open_platform_window(window_id, style, bounds)};
}

template <typename T>
std::optional<std::vector<ViewHandle<T>>> MutableAppContext::views_of_type(
    WindowId window_id) const {
  // An unknown window gives nullopt, whereas a known window without views of this type gives an
  // empty vector.
  auto window = windows.find(window_id);
  if (window == windows.end()) {
    return std::nullopt;
  }
  std::vector<ViewHandle<T>> handles;
  for (const auto& [view_id, view] : window->second.views) {
    if (view->as_any().type() == TypeId::of<T>()) {
      handles.emplace_back(window_id, view_id, ref_counts);
    }
  }
  return handles;
}

}  // namespace vuvodo

#include "ui/core/spawn.h"
