#pragma once

#include <optional>
#include <string_view>

#include "app/workspace/empty_panel.h"
#include "app/workspace/workspace_action.h"
#include "ui/core/view_context.h"

namespace vorn::workspace {

// The palette frame, showing one child palette at a time. It emits when it closes itself.
class PaletteView : public EmptyPanel {
 public:
  struct Closed {};
  using Event = Closed;
  static std::string_view ui_name() { return "PaletteView"; }

  void set_child_palette(PaletteMode mode, vuvodo::ViewContext<PaletteView>& cx) {
    child_ = mode;
    cx.notify();
  }
  std::optional<PaletteMode> child_palette() const { return child_; }

 private:
  std::optional<PaletteMode> child_;
};

}  // namespace vorn::workspace
