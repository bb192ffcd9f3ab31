#pragma once

#include "app/config/channel.h"
#include "ui/core/app.h"

namespace vorn::editor {

// What decides which editor bindings exist: the release channel and three feature flags.
struct EditorBindingOptions {
  channel::Channel channel = channel::Channel::Stable;
  bool command_x_ray = false;
  bool new_mac_menus = false;
  bool multi_cursor_key_bindings = false;

  // The installed release channel and the process-wide flags.
  static EditorBindingOptions current();
};

// Registers the editor's fixed key bindings, its menu-linked bindings and its rebindable named
// actions on the application; called once at start-up.
void init(const vuvodo::App& app);
void register_bindings(const vuvodo::App& app, const EditorBindingOptions& options);

}  // namespace vorn::editor
