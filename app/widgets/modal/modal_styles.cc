/*
 * Produces the modal's style records in two layers: fixed sizes and paddings set once, and the
 * colours and font taken from the settings, which restyle() merges over them at creation and again
 * after a relevant change.
 */
#include "app/widgets/modal/modal_styles.h"

#include "app/settings/theme/element_fill.h"

namespace vorn::modal {

using vuvodo::ui_components::BorderRadius;
using vuvodo::ui_components::Coords;
using vuvodo::ui_components::UiComponentStyles;

namespace {

constexpr float kFrameWidth = 440;
constexpr float kFrameHeight = 480;
constexpr float kHeaderHeight = 70;

// Only the followed field is set, so the merge in restyle() leaves the rest of the frame's style
// alone.
UiComponentStyles followed_frame_style(const settings::Settings& settings) {
  return {.border_color = theme::to_element_fill(settings.ui_builder.outline_color())};
}

UiComponentStyles followed_header_style(const settings::Settings& settings) {
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  return {.font_family_id = builder.ui_font_family,
          .font_color = builder.theme.main_text_color(builder.overlay_background()).into_solid()};
}

}  // namespace

ModalStyles default_modal_styles(const settings::Settings& settings) {
  ModalStyles styles{
      .modal = {.width = kFrameWidth,
                .height = kFrameHeight,
                .border_width = 1,
                .border_radius = BorderRadius::pixels(8)},
      .header = {.height = kHeaderHeight,
                 .font_size = 20,
                 .padding = Coords{.top = 20, .bottom = 15, .left = 28, .right = 28}},
      .body = {.height = kFrameHeight - kHeaderHeight, .padding = Coords::uniform(28)},
  };
  // Fills in the border colour, title font and title colour, which the modal's render()
  // dereferences without a check.
  restyle(styles, settings);
  return styles;
}

// Must cover each setting the two followed_ functions read; one left out would change without a
// redraw.
bool restyle_needed(const settings::Settings& next, const settings::Settings& previous) {
  return next.ui_builder.theme != previous.ui_builder.theme ||
         next.ui_builder.ui_font_family != previous.ui_builder.ui_font_family;
}

void restyle(ModalStyles& styles, const settings::Settings& settings) {
  styles.modal = UiComponentStyles::merge(styles.modal, followed_frame_style(settings));
  styles.header = UiComponentStyles::merge(styles.header, followed_header_style(settings));
}

}  // namespace vorn::modal
