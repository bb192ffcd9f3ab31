#pragma once

#include "ui/core/app.h"

namespace vorn::terminal::input {

// Which input bindings exist: three feature flags, read once at start-up.
struct InputBindingOptions {
  bool new_mac_menus = false;
  bool workflows = false;
  bool open_ai = false;

  static InputBindingOptions current();
};

// Registers the input's fixed bindings and its rebindable named actions; called once at
// start-up.
void init(const vuvodo::App& app);
void register_bindings(const vuvodo::App& app, const InputBindingOptions& options);

}  // namespace vorn::terminal::input
