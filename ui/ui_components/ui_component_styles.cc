/*
 * Combines optional styles field by field; a component's default and its state styles go through
 * the same merge.
 */
#include "ui/ui_components/ui_component_styles.h"

namespace vuvodo::ui_components {
namespace {

template <typename T>
std::optional<T> pick(const std::optional<T>& base, const std::optional<T>& override_value) {
  // Presence decides, not the value: an override width of 0 replaces 10, while an absent one can't
  // clear it.
  return override_value ? override_value : base;
}

}  // namespace

UiComponentStyles UiComponentStyles::merge(const UiComponentStyles& base,
                                           const UiComponentStyles& o) {
  // A field left out of this list would come back empty from each merge, so a new style field
  // needs a line here.
  return {
      .background = pick(base.background, o.background),
      .foreground = pick(base.foreground, o.foreground),
      .border_color = pick(base.border_color, o.border_color),
      .font_family_id = pick(base.font_family_id, o.font_family_id),
      .width = pick(base.width, o.width),
      .height = pick(base.height, o.height),
      .coords = pick(base.coords, o.coords),
      .border_width = pick(base.border_width, o.border_width),
      .border_radius = pick(base.border_radius, o.border_radius),
      .font_size = pick(base.font_size, o.font_size),
      .padding = pick(base.padding, o.padding),
      .margin = pick(base.margin, o.margin),
      .variant = pick(base.variant, o.variant),
      .font_color = pick(base.font_color, o.font_color),
      .font_weight = pick(base.font_weight, o.font_weight),
  };
}

void merge_into_every_state(UiComponentStyles& default_style,
                            std::initializer_list<std::optional<UiComponentStyles>*> states,
                            const UiComponentStyles& override_style) {
  // A state that already has a style gets nothing from the default: state width 10, default font
  // size 12 and override height 4 give width 10, height 4 and no font size.
  for (std::optional<UiComponentStyles>* state : states) {
    *state = UiComponentStyles::merge(style_or_default(*state, default_style), override_style);
  }
  default_style = UiComponentStyles::merge(default_style, override_style);
}

}  // namespace vuvodo::ui_components
