/*
 * Builds a clickable text whose style follows the pointer, and opens its URL when clicked. The
 * text goes into the element when it is drawn, while the URL and launcher move into the click
 * callback, which works without the Link. Failures end in the log, as a click has no caller to
 * report to.
 */
#include "ui/ui_components/link.h"

#include <utility>

#include "base/logging.h"
#include "ui/common/openable_url.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/text.h"
#include "ui/ui_components/default_browser_launcher.h"
#include "ui/ui_components/styled_elements.h"

namespace vuvodo::ui_components {

Link Link::with_style(const UiComponentStyles& override_style) && {
  merge_into_every_state(default_style, {&hovered_style, &clicked_style}, override_style);
  return std::move(*this);
}

const UiComponentStyles& Link::style_for(const MouseState& state) const {
  if (state.is_hovered && state.is_clicked) return style_or_default(clicked_style, default_style);
  if (state.is_hovered) return style_or_default(hovered_style, default_style);
  return default_style;
}

Container Link::build() && {
  MouseStateHandle handle = mouse_state;
  // Touches only the text and the styles, because the URL and launcher are moved away below.
  Hoverable hoverable(handle, [this](const MouseState& state) -> ElementBox {
    const UiComponentStyles& style = style_for(state);
    Text label = styled_text(std::move(text), style, 14);
    if (!style.border_width) {
      return boxed(std::move(label));
    }
    // Just one edge flag is set, so the border is drawn as an underline.
    Border underline{
        style.border_color.value_or(Fill::none()), *style.border_width, false, false, true, false};
    return boxed(Container(std::move(label)).with_border(underline));
  });
  return Container(std::move(hoverable)
                       .with_cursor(Cursor::PointingHand)
                       .on_click([url = std::move(url), launcher = std::move(launcher)](
                                     EventContext&, const AppContext&, Vector2F) {
                         // The default is looked up at the click, so a launcher set after the link
                         // was built is still used.
                         open_link(url, launcher ? launcher : default_browser_launcher());
                       }));
}

void open_link(const std::optional<std::string>& url, const BrowserLauncher& launcher) {
  if (!url) {
    return;
  }
  base::Result<void> opened = check_openable_url(*url);
  if (opened) {
    // Calling an empty std::function would throw, so a missing launcher becomes an ordinary error
    // and is logged like a refused URL.
    opened = launcher ? launcher(*url) : base::make_error("no browser launcher is set");
  }
  if (!opened) {
    // The URL itself stays out of the log: it may carry a query string.
    base::logger("vuvodo::ui_components::link")
        ->info("Failed to launch web browser {}", opened.error().to_string());
  }
}

}  // namespace vuvodo::ui_components
