#pragma once

#include <memory>

#include "app/terminal/model/grid/alt_screen.h"
#include "app/terminal/model/vt/handler.h"

namespace vorn::terminal {

// A primary screen and the alternate screen of full-screen programs, with the choice of the
// one shown. Both the terminal model (whose primary is the block list) and the replay tool
// route parsed output through it.
class ScreenPair {
 public:
  ScreenPair(const SizeInfo& size, std::shared_ptr<EventListener> events) : alt_(size, events) {}

  const AltScreen& alt_screen() const { return alt_; }
  AltScreen& alt_screen_mut() { return alt_; }
  bool alt_screen_active() const { return alt_active_; }

  // Mode 1049. Showing the alternate screen takes over the cursor of `primary`, the grid
  // shown until then; showing the screen already shown changes nothing.
  void show_alt_screen(bool shown, Grid& primary) {
    if (shown == alt_active_) return;
    if (shown) {
      alt_.enter(primary);
    } else {
      alt_.leave();
    }
    alt_active_ = shown;
  }

  // One screen operation: on the alternate screen while it is shown, else on `primary`.
  // `EveryScreen` operations reach the alternate screen and then `primary`, so that the pen
  // and the modes carry over when the screens switch.
  void route(ScreenOp op, base::FunctionRef<void(Screen&)> perform, Handler& primary) {
    if (op == ScreenOp::EveryScreen) {
      perform(alt_.grid_handler());
      primary.on_screen(op, perform);
    } else if (alt_active_) {
      perform(alt_.grid_handler());
    } else {
      primary.on_screen(op, perform);
    }
  }

 private:
  AltScreen alt_;
  bool alt_active_ = false;
};

}  // namespace vorn::terminal
