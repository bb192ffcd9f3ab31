#pragma once

#include <string_view>

#include "ui/common/any_box.h"
#include "ui/core/app.h"

namespace vorn::app_menus {

// Dispatches a global action by name with an argument whose type only the caller's provider
// knows; the handler checks it.
inline void dispatch_boxed_global_action(const vuvodo::App& app, std::string_view name,
                                         const vuvodo::AnyBox& argument) {
  app.update([&](vuvodo::MutableAppContext& store) {
    store.dispatch_global_action(name, argument.as_ref());
  });
}

}  // namespace vorn::app_menus
