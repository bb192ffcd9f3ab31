/*
 * Drives the hotkey window through its states: no window, just shown, open and hidden. The hotkey
 * opens, shows or hides it, while a change of the active window either settles a just-shown window
 * into open or hides an open one. Both work on one shared state reached through
 * with_quake_mode_state and set_quake_mode, which keeps the window's id between calls. Bounds are
 * worked out afresh from the current settings and displays whenever the window is opened or
 * refitted.
 */
#include "app/workspace/quake_mode/quake_mode_actions.h"

#include <utility>

#include "app/services/server/usage_event.h"
#include "app/settings/quake_mode_bounds.h"
#include "app/workspace/quake_mode/quake_mode_window.h"
#include "ui/core/action_registry.h"

namespace vorn::quake_mode {
namespace {

using quake_mode::QuakeModeHidden;
using quake_mode::QuakeModeJustShown;
using quake_mode::QuakeModeNoWindow;
using quake_mode::QuakeModeOpen;
using quake_mode::QuakeModeState;

vuvodo::RectF quake_mode_bounds(const vuvodo::MutableAppContext& cx,
                                const settings::QuakeModeSettings& settings) {
  return settings::calculate_quake_mode_bounds_from_settings(
      settings, quake_mode_screen(*cx.platform, settings));
}

void record_open(const GlobalResourceHandles& handles, const vuvodo::MutableAppContext& cx) {
  server::send_usage_event_detached(telemetry::events::OpenQuakeModeWindow{}, *cx.background,
                                    *handles.server_api);
}

}  // namespace

vuvodo::RectF quake_mode_screen(const vuvodo::platform::Delegate& platform,
                                const settings::QuakeModeSettings& settings) {
  if (settings.pin_screen) {
    // A pinned display that the platform reports no bounds for is treated like no pin at all, so
    // the window still gets a screen.
    if (auto pinned =
            platform.bounds_for_display(vuvodo::platform_display_index(*settings.pin_screen))) {
      return *pinned;
    }
  }
  return platform.active_display_bounds();
}

void toggle_quake_mode_window(const GlobalResourceHandles& handles,
                              const QuakeModeWindowOpener& open_window,
                              vuvodo::MutableAppContext& cx) {
  QuakeModeState state = QuakeModeNoWindow{};
  quake_mode::with_quake_mode_state([&](QuakeModeState& current) {
    std::optional<vuvodo::WindowId> window_id = quake_mode::quake_mode_window_id(current);
    // Closing the window by hand leaves its id behind.
    state = window_id && !cx.windows.contains(*window_id) ? QuakeModeNoWindow{} : current;
  });
  // `settings` refers into this snapshot, so the snapshot has to stay alive until the function
  // returns.
  const auto snapshot = handles.settings.receiver.read();
  const settings::Settings& settings = *snapshot;

  if (std::holds_alternative<QuakeModeNoWindow>(state)) {
    const vuvodo::RectF bounds = quake_mode_bounds(cx, settings.quake_mode_settings);
    record_open(handles, cx);
    if (std::optional<vuvodo::WindowId> opened = open_window(cx, bounds, handles)) {
      quake_mode::set_quake_mode(QuakeModeJustShown{*opened});
    }
    return;
  }
  // States other than QuakeModeNoWindow carry an id, so the optional holds a value here.
  const vuvodo::WindowId window_id = *quake_mode::quake_mode_window_id(state);
  if (std::holds_alternative<QuakeModeHidden>(state)) {
    // Refitted before it is shown, so that it does not first appear on the display it was last
    // used on. The refit finds the window through the stored state, which still names it as
    // hidden.
    if (!settings.quake_mode_settings.pin_screen) {
      fit_quake_mode_window_within_active_screen(settings, cx);
    }
    cx.perform_window_command(window_id, vuvodo::platform::WindowCommand::ShowAndFocus);
    record_open(handles, cx);
    quake_mode::set_quake_mode(QuakeModeJustShown{window_id});
    return;
  }
  // Reached from both just shown and open: a second press hides the window even if no activation
  // came in between.
  cx.perform_window_command(window_id, vuvodo::platform::WindowCommand::Hide);
  quake_mode::set_quake_mode(QuakeModeHidden{window_id});
}

void update_quake_mode_state(const QuakeModeActiveWindowChange& change,
                             vuvodo::MutableAppContext& cx) {
  // With the setting off the state does not advance either: a just-shown window stays just shown,
  // and the first change after the setting is turned on merely makes it open.
  if (!change.settings.receiver.read()->quake_mode_settings.hide_window_when_unfocused) {
    return;
  }
  std::optional<vuvodo::WindowId> to_hide;
  quake_mode::with_quake_mode_state([&](QuakeModeState& state) {
    if (const auto* open = std::get_if<QuakeModeOpen>(&state)) {
      // An empty active_window differs from every id, so losing focus to another application hides
      // the window too.
      if (change.active_window != open->window_id) {
        to_hide = open->window_id;
        // Marked hidden before the command goes out below, so a further activation change finds
        // nothing left to hide.
        state = QuakeModeHidden{open->window_id};
      }
    } else if (const auto* shown = std::get_if<QuakeModeJustShown>(&state)) {
      // Happens whichever window became active, so activations that arrive while the window is
      // being shown cannot hide it at once.
      state = QuakeModeOpen{shown->window_id};
    }
  });
  if (to_hide) {
    cx.perform_window_command(*to_hide, vuvodo::platform::WindowCommand::Hide);
  }
}

void fit_quake_mode_window_within_active_screen(const settings::Settings& settings,
                                                vuvodo::MutableAppContext& cx) {
  quake_mode::with_quake_mode_state([&](QuakeModeState& state) {
    if (std::optional<vuvodo::WindowId> window_id = quake_mode::quake_mode_window_id(state)) {
      cx.set_window_bounds(*window_id, quake_mode_bounds(cx, settings.quake_mode_settings));
    }
  });
}

void register_quake_mode_actions(const vuvodo::App& app, QuakeModeWindowOpener open_window) {
  // The opener is moved into the handler, which keeps it for later presses. The type argument of
  // each registration is the type its handler takes, and dispatchers have to pass that same type.
  app.add_global_action<GlobalResourceHandles>(
      "root_view:toggle_quake_mode_window",
      [open_window = std::move(open_window)](const GlobalResourceHandles& handles,
                                             vuvodo::MutableAppContext& cx) {
        toggle_quake_mode_window(handles, open_window, cx);
      });
  app.add_global_action<QuakeModeActiveWindowChange>("root_view:update_quake_mode_state",
                                                     update_quake_mode_state);
  app.add_global_action<settings::Settings>("root_view:fit_quake_mode_window_within_active_screen",
                                            fit_quake_mode_window_within_active_screen);
}

}  // namespace vorn::quake_mode
