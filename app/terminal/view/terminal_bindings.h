#pragma once

#include "app/config/channel.h"
#include "ui/core/app.h"

namespace vorn::terminal {

// What decides which terminal bindings exist: the release channel and three feature flags,
// read once at registration.
struct TerminalBindingOptions {
  channel::Channel channel = channel::Channel::Stable;
  bool support_file_link = false;
  bool new_mac_menus = false;
  bool multi_block_selections = false;

  // The installed release channel and the process-wide flags.
  static TerminalBindingOptions current();
};

// Registers the terminal view's fixed key bindings, its menu-linked bindings and its
// rebindable "terminal:" actions on the application; called once at start-up.
void init(const vuvodo::App& app);
void register_bindings(const vuvodo::App& app, const TerminalBindingOptions& options);

}  // namespace vorn::terminal
