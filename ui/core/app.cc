#include "ui/core/app.h"

namespace vuvodo {

base::Result<App> App::create(std::shared_ptr<platform::Platform> platform) {
  auto foreground = Foreground::create(platform);
  if (!foreground) {
    return tl::unexpected(std::move(foreground.error()));
  }
  auto cell = std::make_shared<AppCell>(std::move(platform), std::move(*foreground));
  cell->borrow_mut()->weak_self = cell;
  return App(std::move(cell));
}

bool App::has_window_invalidations(WindowId window_id) const {
  auto store = cell_->borrow();
  auto it = store->window_invalidations.find(window_id);
  return it != store->window_invalidations.end() && !it->second.empty();
}

std::shared_ptr<RefCell<Presenter>> App::presenter(WindowId window_id) const {
  auto store = cell_->borrow();
  auto it = store->presenters.find(window_id);
  return it == store->presenters.end() ? nullptr : it->second;
}

bool App::is_window_open(WindowId window_id) const {
  return cell_->borrow()->windows.contains(window_id);
}

std::vector<WindowId> App::window_ids() const {
  auto store = cell_->borrow();
  std::vector<WindowId> ids;
  for (const auto& [id, window] : store->windows) {
    ids.push_back(id);
  }
  return ids;
}

}  // namespace vuvodo
