#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "base/error.h"
#include "base/fatal.h"
#include "ui/core/any_view.h"
#include "ui/common/entity_id.h"
#include "ui/core/handles.h"
#include "ui/core/ref_counts.h"
#include "ui/core/window.h"
#include "ui/elements/element.h"
#include "ui/fonts/cache.h"
#include "ui/keymap/matcher.h"

namespace vuvodo {

// The read-only part of the store, used while rendering and for lookups.
class AppContext {
 public:
  explicit AppContext(std::shared_ptr<fonts::Cache> font_cache);
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  std::unordered_map<EntityId, std::unique_ptr<AnyModel>> models;
  std::unordered_map<WindowId, Window> windows;
  std::shared_ptr<RefCounts> ref_counts;
  std::shared_ptr<fonts::Cache> font_cache;
  // Readable while rendering, so that a view can show the keys that run its commands now.
  Matcher keystroke_matcher;

  std::optional<EntityId> root_view_id(WindowId window_id) const;

  // The view's element tree; fails with "window not found" or "view not found" (also while the
  // view is lent out).
  base::Result<ElementBox> render_view(WindowId window_id, EntityId view_id) const;

  // Lookups. These read-only forms stop the program with lower-case messages; the store's own
  // forms (MutableAppContext) use capitalised ones.
  template <typename T>
  const T& view(const ViewHandle<T>& handle) const {
    return lookup_view<T>(handle, "window does not exist", "circular view reference",
                          "downcast should be type safe");
  }
  template <typename T>
  const T& model(const ModelHandle<T>& handle) const {
    return lookup_model<T>(handle, "circular model reference", "downcast should be type safe");
  }

 protected:
  template <typename T>
  const T& lookup_view(const ViewHandle<T>& handle, const char* no_window, const char* no_view,
                       const char* bad_type) const {
    auto window = windows.find(handle.window_id());
    if (window == windows.end()) {
      base::fatal(no_window);
    }
    auto view = window->second.views.find(handle.id());
    if (view == window->second.views.end()) {
      base::fatal(no_view);
    }
    const T* typed = view->second->as_any().template downcast<T>();
    if (typed == nullptr) {
      base::fatal(bad_type);
    }
    return *typed;
  }

  template <typename T>
  const T& lookup_model(const ModelHandle<T>& handle, const char* no_model,
                        const char* bad_type) const {
    auto model = models.find(handle.id());
    if (model == models.end()) {
      base::fatal(no_model);
    }
    const T* typed = model->second->as_any().template downcast<T>();
    if (typed == nullptr) {
      base::fatal(bad_type);
    }
    return *typed;
  }
};

template <typename T>
std::optional<ViewHandle<T>> WeakViewHandle<T>::upgrade(const AppContext& cx) const {
  auto window = cx.windows.find(window_id_);
  if (window == cx.windows.end() || !window->second.views.contains(view_id_)) {
    return std::nullopt;
  }
  return ViewHandle<T>(window_id_, view_id_, cx.ref_counts);
}

template <typename T>
std::optional<ModelHandle<T>> WeakModelHandle<T>::upgrade(const AppContext& cx) const {
  if (!cx.models.contains(model_id_)) {
    return std::nullopt;
  }
  return ModelHandle<T>(model_id_, cx.ref_counts);
}

}  // namespace vuvodo
