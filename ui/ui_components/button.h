#pragma once

#include <optional>
#include <string>
#include <variant>

#include "base/color.h"
#include "ui/common/geometry.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/mouse_state.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vuvodo::ui_components {

// What an `Icon` element is made from: an asset path and the colour it is drawn in.
struct IconData {
  const char* path = "";
  base::ColorU color{};
};

struct ButtonContent {
  struct Empty {};
  struct Text {
    std::string label{};
  };
  struct CenteredText {
    std::string label{};
  };
  struct Icon {
    IconData icon{};
  };
  struct TextAndIcon {
    std::string label{};
    IconData icon{};
    Vector2F icon_size{};
    // Between the label and the icon.
    float gap = 0;
    bool label_first = true;
    bool fill_main_axis = false;
    MainAxisAlignment main_axis_alignment = MainAxisAlignment::Start;
  };
  std::variant<Empty, Text, CenteredText, Icon, TextAndIcon> value{};
};

// A clickable box around a label, an icon or both, styled by the pointer's state. The caller
// attaches `on_click` and the other callbacks to the `Hoverable` that `build` returns.
struct Button {
  ButtonContent content{};
  UiComponentStyles default_style{};
  std::optional<UiComponentStyles> hovered_style{};
  std::optional<UiComponentStyles> clicked_style{};
  std::optional<UiComponentStyles> disabled_style{};
  MouseStateHandle mouse_state{};
  bool disabled = false;

  // Merges into every state's style, a missing one starting from the default: afterwards all
  // four are set.
  Button with_style(const UiComponentStyles& override_style) &&;
  Hoverable build() &&;

  // The style for the pointer's state; a press whose pointer has left shows the default.
  const UiComponentStyles& style_for(const MouseState& state) const;
};

}  // namespace vuvodo::ui_components
