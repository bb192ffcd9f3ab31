#pragma once

#include <optional>

#include "ui/elements/hoverable.h"
#include "ui/elements/mouse_state.h"
#include "ui/elements/stack.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vuvodo::ui_components {

// An on/off track with a round thumb at its left (off) or right (on) end; the style's height is
// the thumb's diameter and the track is twice as long. The caller attaches the toggling action
// to the `Hoverable` that `build` returns.
struct Switch {
  // The thumb's pointer state, for its halo.
  MouseStateHandle mouse_state{};
  // The whole switch's pointer state: a second Hoverable on the thumb's handle would lock it
  // twice while the thumb is built.
  MouseStateHandle switch_mouse_state{};
  // How much larger than the thumb its halo is under the pointer; none draws no halo.
  std::optional<float> hover_halo{};
  bool checked = false;
  UiComponentStyles default_style{};
  std::optional<UiComponentStyles> checked_style{};

  Stack render_switch(const UiComponentStyles& style) const;
  Hoverable build() &&;
};

}  // namespace vuvodo::ui_components
