#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/unique_function.h"
#include "ui/core/entity_access.h"
#include "ui/core/mutable_app_context.h"
#include "ui/core/ref_cell.h"
#include "ui/platform/platform.h"

namespace vuvodo {

using AppCell = RefCell<MutableAppContext>;

// The front through which the platform and start-up code reach the store. Every App is one
// reference to the same store; copying one is cheap.
class App {
 public:
  // Fails with kNotOnMainThread off the main thread.
  static base::Result<App> create(std::shared_ptr<platform::Platform> platform);

  // Runs `f(MutableAppContext&)` as one update and returns its result.
  template <typename F>
  decltype(auto) update(F&& f) const {
    auto store = cell_->borrow_mut();
    ++store->pending_flushes;
    return detail::call_then([&]() -> decltype(auto) { return f(*store); },
                             [&] { store->flush_effects(); });
  }

  bool has_window_invalidations(WindowId window_id) const;
  std::shared_ptr<RefCell<Presenter>> presenter(WindowId window_id) const;
  bool is_window_open(WindowId window_id) const;
  std::vector<WindowId> window_ids() const;

  // A model and its first handle; what its builder queued runs before this returns.
  template <typename T, typename Build>
  ModelHandle<T> add_model(Build&& build) const {
    return update([&](MutableAppContext& store) {
      return store.template add_model<T>(std::forward<Build>(build));
    });
  }

  // Opens a window without bounds; see MutableAppContext::add_window.
  template <typename T, typename Build>
  AddedWindow<T> add_window(platform::WindowStyle style, Build&& build) const {
    auto store = cell_->borrow_mut();
    return store->template add_window<T>(style, std::nullopt, std::forward<Build>(build));
  }

  // Every view of the window whose type is T, in ascending id order; absent for an unknown
  // window.
  template <typename T>
  std::optional<std::vector<ViewHandle<T>>> views_of_type(WindowId window_id) const {
    auto store = cell_->borrow();
    auto handles = store->template views_of_type<T>(window_id);
    if (handles) {
      std::sort(handles->begin(), handles->end(),
                [](const auto& a, const auto& b) { return a.id() < b.id(); });
    }
    return handles;
  }

  // Runs at the next drawn frame of any window; replaces a callback set earlier.
  void on_first_frame_drawn(base::UniqueFunction<void()> callback) const;
  // The frame bookkeeping, called when the platform reports the window's frame drawn.
  void on_frame_drawn(WindowId window_id) const;
  // Raises the last-user-action timestamp to now.
  static void record_last_active_timestamp();
  // Replaces the hook that may rewrite every event before dispatch.
  void set_event_munger(base::UniqueFunction<void(Event&)> munger) const;
  // Offers a standard command of the window's platform menu to its responder chain.
  void dispatch_standard_action(WindowId window_id, StandardAction action) const;

  // The App of a store that is still alive; the program stops when it is gone.
  static App from_store(const MutableAppContext& store);

 private:
  explicit App(std::shared_ptr<AppCell> cell) : cell_(std::move(cell)) {}

  std::shared_ptr<AppCell> cell_;
};

}  // namespace vuvodo
