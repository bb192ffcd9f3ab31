#include "ui/core/app_context.h"

namespace vuvodo {

AppContext::AppContext(std::shared_ptr<fonts::Cache> font_cache)
    : ref_counts(std::make_shared<RefCounts>()), font_cache(std::move(font_cache)) {}

std::optional<EntityId> AppContext::root_view_id(WindowId window_id) const {
  auto window = windows.find(window_id);
  if (window == windows.end() || !window->second.root_view) {
    return std::nullopt;
  }
  return window->second.root_view->id();
}

base::Result<ElementBox> AppContext::render_view(WindowId window_id, EntityId view_id) const {
  auto window = windows.find(window_id);
  if (window == windows.end()) {
    return base::make_error("window not found");
  }
  auto view = window->second.views.find(view_id);
  if (view == window->second.views.end()) {
    return base::make_error("view not found");
  }
  return view->second->render(*this);
}

}  // namespace vuvodo
