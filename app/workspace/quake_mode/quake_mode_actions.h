#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "ui/common/geometry.h"
#include "ui/core/app.h"

namespace vorn::quake_mode {

// What the hotkey window needs of the application around it: opening a window of the
// application's content at `bounds` with the pinned-panel style; none when the platform could
// not open one.
using QuakeModeWindowOpener = std::function<std::optional<vuvodo::WindowId>(
    vuvodo::MutableAppContext&, vuvodo::RectF, const GlobalResourceHandles&)>;

// The argument of "root_view:update_quake_mode_state": the window that has just become active,
// none when no window of ours is.
struct QuakeModeActiveWindowChange {
  watch::Channel<settings::Settings> settings;
  std::optional<vuvodo::WindowId> active_window;
};

// The hotkey: hides the window while it is shown, shows it while hidden (refitted to the active
// display first unless it is pinned to one), and opens a new one when there is none or the last
// one was closed.
void toggle_quake_mode_window(const GlobalResourceHandles& handles,
                              const QuakeModeWindowOpener& open_window,
                              vuvodo::MutableAppContext& cx);
// With hide-when-unfocused on: the first change of the active window after a show leaves the
// window shown; a later change to any other window, or to none, hides it.
void update_quake_mode_state(const QuakeModeActiveWindowChange& change,
                             vuvodo::MutableAppContext& cx);
// Moves the window to the bounds the settings give on its screen, when there is one.
void fit_quake_mode_window_within_active_screen(const settings::Settings& settings,
                                                vuvodo::MutableAppContext& cx);

// The display the window goes on: the pinned one while the platform still has it, else the
// active one.
vuvodo::RectF quake_mode_screen(const vuvodo::platform::Delegate& platform,
                                const settings::QuakeModeSettings& settings);

// "root_view:toggle_quake_mode_window" (argument: the application's handles), dispatched by
// the global hotkey; "root_view:update_quake_mode_state" (a QuakeModeActiveWindowChange),
// dispatched when the active window changes and when the application resigns active;
// "root_view:fit_quake_mode_window_within_active_screen" (a copy of the Settings), dispatched
// when the displays change.
void register_quake_mode_actions(const vuvodo::App& app, QuakeModeWindowOpener open_window);

}  // namespace vorn::quake_mode
