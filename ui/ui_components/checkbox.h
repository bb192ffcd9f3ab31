#pragma once

#include <optional>
#include <string>

#include "ui/elements/container.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/mouse_state.h"
#include "ui/ui_components/button.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vuvodo::ui_components {

struct CheckboxLabel {
  std::string text{};
  UiComponentStyles style{};
};

// A square box with a check mark and a halo under the pointer; the style's font size is the
// box's side. The caller attaches the toggling action to the `Hoverable` that `build` returns.
struct Checkbox {
  UiComponentStyles default_style{};
  std::optional<UiComponentStyles> checked_style{};
  std::optional<UiComponentStyles> disabled_style{};
  IconData check_icon{};
  bool disabled = false;
  bool checked = false;
  MouseStateHandle mouse_state{};
  // Drawn 4 points to the right of the box.
  std::optional<CheckboxLabel> label{};

  // The box, with room around it for the halo.
  Container render_checkbox(const MouseState& state) const;
  Hoverable build() &&;
};

}  // namespace vuvodo::ui_components
