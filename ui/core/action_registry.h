#pragma once

// The action registry's templates: named, typed and global handlers wrapped into the store's
// type-erased forms, and the App forms that reach them.

#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "base/fatal.h"
#include "ui/core/action_accessibility.h"
#include "ui/core/app.h"
#include "ui/core/checked_downcast.h"
#include "ui/core/entity_access.h"
#include "ui/core/view.h"

namespace vuvodo {
namespace detail {

void log_argument_downcast_failure(std::string_view action_name);

}  // namespace detail

template <typename V, typename T, typename F>
void MutableAppContext::add_action(std::string_view name, F handler) {
  static_assert(View<V>);
  std::string owned_name(name);
  actions[ViewType::of<V>()][owned_name].push_back(
      [name = std::move(owned_name), handler = std::move(handler)](
          AnyView& view, AnyRef argument, MutableAppContext& store, WindowId window_id,
          EntityId view_id) mutable -> bool {
        const T* typed_argument = argument.downcast<T>();
        if (typed_argument == nullptr) {
          detail::log_argument_downcast_failure(name);
          return false;
        }
        V& typed_view = checked_downcast<V>(view.as_any_mut());
        ViewContext<V> cx(store, window_id, view_id);
        return handler(typed_view, *typed_argument, cx);
      });
}

template <typename V>
void MutableAppContext::add_typed_action() {
  static_assert(TypedActionView<V>);
  using A = typename V::Action;
  typed_actions[ActionType::of<A>()].try_emplace(
      ViewType::of<V>(), [](AnyView& view, AnyRef action, MutableAppContext& store,
                            WindowId window_id, EntityId view_id) {
        const A* typed_action = action.downcast<A>();
        if (typed_action == nullptr) {
          base::fatal("Handlers are hashed by action type");
        }
        V* typed_view = view.as_any_mut().downcast<V>();
        if (typed_view == nullptr) {
          base::fatal("Handlers are hashed by view type");
        }
        ViewContext<V> cx(store, window_id, view_id);
        typed_view->handle_action(*typed_action, cx);
        if constexpr (requires { typed_view->action_accessibility_contents(*typed_action, cx); }) {
          ActionAccessibilityContent<A> content =
              typed_view->action_accessibility_contents(*typed_action, cx);
          if (auto* ready = std::get_if<AccessibilityContent>(&content.value)) {
            store.announce_action(std::move(*ready));
          } else if (auto* build = std::get_if<typename ActionAccessibilityContent<A>::Builder>(
                         &content.value)) {
            store.announce_action((*build)(*typed_action));
          }
        }
      });
}

template <typename T, typename F>
void MutableAppContext::add_global_action(std::string_view name, F handler) {
  std::string owned_name(name);
  global_actions[owned_name].push_back([name = std::move(owned_name), handler = std::move(handler)](
                                           AnyRef argument, MutableAppContext& store) mutable {
    const T* typed_argument = argument.downcast<T>();
    if (typed_argument == nullptr) {
      detail::log_argument_downcast_failure(name);
      return;
    }
    handler(*typed_argument, store);
  });
}

template <typename V, typename T, typename F>
void App::add_action(std::string_view name, F handler) const {
  cell_->borrow_mut()->template add_action<V, T>(name, std::move(handler));
}

template <typename T, typename F>
void App::add_global_action(std::string_view name, F handler) const {
  cell_->borrow_mut()->template add_global_action<T>(name, std::move(handler));
}

}  // namespace vuvodo
