#pragma once

#include <optional>
#include <string>

#include "ui/elements/container.h"
#include "ui/elements/mouse_state.h"
#include "ui/ui_components/browser_launcher.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vuvodo::ui_components {

// A text that opens `url` in the web browser when clicked, underlined when its style has a
// border width.
struct Link {
  std::string text{};
  std::optional<std::string> url{};
  UiComponentStyles default_style{};
  std::optional<UiComponentStyles> hovered_style{};
  std::optional<UiComponentStyles> clicked_style{};
  MouseStateHandle mouse_state{};
  // None: the application's (default_browser_launcher).
  BrowserLauncher launcher{};

  Link with_style(const UiComponentStyles& override_style) &&;
  Container build() &&;

  const UiComponentStyles& style_for(const MouseState& state) const;
};

// What a click on a link does: nothing without a URL; a refused URL or a launch that fails is
// logged and otherwise ignored.
void open_link(const std::optional<std::string>& url, const BrowserLauncher& launcher);

}  // namespace vuvodo::ui_components
