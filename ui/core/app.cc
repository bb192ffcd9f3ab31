#include "ui/core/app.h"

#include <utility>

#include "base/fatal.h"
#include "base/logging.h"
#include "ui/core/last_user_action.h"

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

App App::from_store(const MutableAppContext& store) {
  auto cell = store.weak_self.lock();
  if (!cell) {
    base::fatal("weak ref to app should be defined");
  }
  return App(std::move(cell));
}

void App::on_first_frame_drawn(base::UniqueFunction<void()> callback) const {
  cell_->borrow_mut()->first_frame_drawn_callback = std::move(callback);
}

void App::on_frame_drawn(WindowId window_id) const {
  // Run outside the borrow: the callback may update the store.
  if (auto first = std::exchange(cell_->borrow_mut()->first_frame_drawn_callback, std::nullopt)) {
    (*first)();
  }
  auto store = cell_->borrow_mut();
  if (auto callbacks = store->next_frame_callbacks.extract(window_id); !callbacks.empty()) {
    for (auto& callback : callbacks.mapped()) {
      callback();
    }
  }
  // Looked up once: this runs for every frame, and a lookup takes the registry's lock.
  static const auto log = base::logger("vuvodo::core");
  log->debug("window {} drew frame {}", window_id, ++store->frames_drawn[window_id]);
  size_t redraws = std::exchange(store->redraw_counts[window_id], 0);
  // Several updates in one turn of the loop each ask for a redraw, and the window draws the last
  // scene once: ordinary coalescing, worth a note while debugging and no more.
  if (redraws > 1) {
    log->debug("redraw_frame was called {} times before the frame was drawn", redraws);
  }
}

void App::record_last_active_timestamp() { record_user_action_now(); }

void App::set_event_munger(base::UniqueFunction<void(Event&)> munger) const {
  cell_->borrow_mut()->event_munger = std::move(munger);
}

}  // namespace vuvodo
