#pragma once

#include <memory>
#include <optional>

#include "ui/core/app.h"

namespace vorn::app_menus {

// The store owns the menu bar, so its items hold the store only weakly: a strong reference
// would keep both alive for ever.
class WeakApp {
 public:
  explicit WeakApp(const vuvodo::App& app)
      : cell_(app.update([](vuvodo::MutableAppContext& store) { return store.weak_self; })) {}
  // From inside an update, where the App cannot be entered again.
  explicit WeakApp(const vuvodo::MutableAppContext& store) : cell_(store.weak_self) {}

  // The application while its store lives.
  std::optional<vuvodo::App> lock() const {
    std::shared_ptr<vuvodo::AppCell> cell = cell_.lock();
    if (!cell) {
      return std::nullopt;
    }
    return vuvodo::App::from_store(*cell->borrow());
  }

 private:
  std::weak_ptr<vuvodo::AppCell> cell_;
};

}  // namespace vorn::app_menus
