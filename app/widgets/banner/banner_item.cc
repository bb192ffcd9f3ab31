/*
 * Turns one banner item into an element, either coloured text or a link with its own styles, at
 * the settings' large font size.
 */
#include "app/widgets/banner/banner_item.h"

#include "ui/elements/container.h"
#include "ui/elements/text.h"
#include "ui/ui_components/link.h"

namespace vorn::banner {

vuvodo::ElementBox BannerItem::render(const settings::Settings& settings) const {
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const float font_size = settings.ui_large_font_size;
  if (const auto* text = std::get_if<Text>(&value)) {
    // The colour is chosen against the overlay background, the same surface the banner paints
    // behind its items.
    const base::ColorU color =
        builder.theme.main_text_color(builder.overlay_background()).into_solid();
    // At size 14 the line is 16.8 tall.
    return vuvodo::boxed(vuvodo::Text(text->text, settings.ui_font_family, font_size)
                             .with_line_height_ratio(1.2f)
                             .with_color(color));
  }
  // The variant has two alternatives, so once `Text` is ruled out this `get` finds a `Link`.
  const auto& link = std::get<Link>(value);
  const ui_builder::LinkStyles styles = builder.link_styles();
  // The border width of 2 and the bottom margin of -2 set below must stay equal and opposite for
  // the two to cancel.
  vuvodo::ui_components::Link component{.text = link.text,
                                        .url = link.url,
                                        .default_style = styles.normal,
                                        .hovered_style = styles.hovered,
                                        .clicked_style = styles.clicked,
                                        .mouse_state = link.mouse_state};
  // The underline hangs below the line instead of making it taller.
  return vuvodo::boxed(
      vuvodo::Container(
          std::move(component).with_style({.border_width = 2.0f, .font_size = font_size}).build())
          .with_margin({.bottom = -2.0f}));
}

}  // namespace vorn::banner
