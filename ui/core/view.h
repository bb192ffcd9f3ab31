#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "ui/elements/element.h"
#include "ui/common/context.h"

namespace vuvodo {

class AppContext;
template <typename T>
class ViewContext;

// What every view type provides:
//   using Event = ...;                       the values it emits to its subscribers
//   static std::string_view ui_name();       one text per view type; its keymap context name
//   ElementBox render(const AppContext&) const;
// and, optionally:
//   void on_focus(ViewContext<V>&);  void on_blur(ViewContext<V>&);
//   Context keymap_context(const AppContext&) const;
//   std::string window_title(const AppContext&) const;  a root view's name for its window, as
//                                                       the Window menu lists it
template <typename V>
concept View = requires(const V& view, const AppContext& cx) {
  typename V::Event;
  { V::ui_name() } -> std::convertible_to<std::string_view>;
  { view.render(cx) } -> std::convertible_to<ElementBox>;
};

// A view that handles its own action type:
//   using Action = ...;  void handle_action(const Action&, ViewContext<V>&);
template <typename V>
concept TypedActionView = View<V> &&
    requires(V& view, const typename V::Action& action, ViewContext<V>& cx) {
  view.handle_action(action, cx);
};

// The keymap context of a view that does not make its own: exactly its ui_name.
template <View V>
Context default_keymap_context() {
  Context context;
  context.set.insert(std::string(V::ui_name()));
  return context;
}

}  // namespace vuvodo
