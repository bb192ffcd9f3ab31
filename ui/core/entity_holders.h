/*
 * Wraps concrete view and model types so that the store can keep them behind common base classes.
 * Calls go straight to the wrapped object, and callers get back to its real type through as_any or
 * as_any_mut and a downcast.
 */
#pragma once

#include <string_view>
#include <utility>

#include "ui/core/any_view.h"
#include "ui/core/app_context.h"
#include "ui/core/view.h"
#include "ui/core/view_context.h"

namespace vuvodo {

// Adapts a view type to AnyView. The view is built in place by its builder.
template <View V>
class ViewHolder final : public AnyView {
 public:
  template <typename Build>
  ViewHolder(Build& build, ViewContext<V>& cx) : view_(build(cx)) {}

  AnyRef as_any() const override { return AnyRef::of(view_); }
  AnyMut as_any_mut() override { return AnyMut::of(view_); }
  std::string_view ui_name() const override { return V::ui_name(); }
  ElementBox render(const AppContext& cx) const override { return view_.render(cx); }

  void on_focus(MutableAppContext& store, WindowId window_id, EntityId view_id) override {
    // The hook is optional: a view without a matching on_focus compiles to an empty body. A hook
    // with a different signature does not match either and is silently left out.
    if constexpr (requires(ViewContext<V> & cx) { view_.on_focus(cx); }) {
      ViewContext<V> cx(store, window_id, view_id);
      view_.on_focus(cx);
    }
  }

  void on_blur(MutableAppContext& store, WindowId window_id, EntityId view_id) override {
    if constexpr (requires(ViewContext<V> & cx) { view_.on_blur(cx); }) {
      ViewContext<V> cx(store, window_id, view_id);
      view_.on_blur(cx);
    }
  }

  Context keymap_context(const AppContext& cx) const override {
    // Checked on a const view, so a non-const keymap_context is not found and the default for the
    // type is used.
    if constexpr (requires { view_.keymap_context(cx); }) {
      return view_.keymap_context(cx);
    } else {
      return default_keymap_context<V>();
    }
  }

  std::optional<std::string> window_title(const AppContext& cx) const override {
    if constexpr (requires { view_.window_title(cx); }) {
      return view_.window_title(cx);
    } else {
      return std::nullopt;
    }
  }

 private:
  V view_;
};

// Adapts a model type to AnyModel.
template <typename M>
class ModelHolder final : public AnyModel {
 public:
  // The context type is left open, so this class does not have to name the model context.
  template <typename Build, typename Cx>
  ModelHolder(Build& build, Cx& cx) : model_(build(cx)) {}

  AnyRef as_any() const override { return AnyRef::of(model_); }
  AnyMut as_any_mut() override { return AnyMut::of(model_); }

 private:
  M model_;
};

}  // namespace vuvodo
