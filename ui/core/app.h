#pragma once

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

// What add_window returns: the platform window is absent when the platform failed to open it.
template <typename T>
struct AddedWindow {
  WindowId window_id;
  ViewHandle<T> root_view;
  std::shared_ptr<platform::Window> platform_window;
};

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

  std::shared_ptr<AppCell> cell() const { return cell_; }

 private:
  explicit App(std::shared_ptr<AppCell> cell) : cell_(std::move(cell)) {}

  std::shared_ptr<AppCell> cell_;
};

}  // namespace vuvodo
