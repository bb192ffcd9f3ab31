#pragma once

#include "app/terminal/model/vt/handler.h"

namespace vorn::terminal {

// A receiver of one screen alone, which ignores everything else: a prompt being rendered, a
// grid fed directly.
class SingleScreenHandler final : public Handler {
 public:
  explicit SingleScreenHandler(Screen& screen) : screen_(screen) {}
  void on_screen(ScreenOp, base::FunctionRef<void(Screen&)> perform) override { perform(screen_); }

 private:
  Screen& screen_;
};

}  // namespace vorn::terminal
