/*
 * Draws the control at the bar's right end in one of two shapes and wires its click.
 * `render_tab_overflow_menu` decides whether the control reacts to the pointer, and
 * `build_tab_overflow_icon` picks the shape from the update stage. Two positions are saved, an
 * inner one around the shape and an outer one around the whole button, and both exist whether the
 * menu is open or closed.
 */
#include "app/workspace/tab_bar_overflow_icon.h"

#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/workspace/tab_bar_colors.h"
#include "app/workspace/workspace_render_click.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/icon.h"
#include "ui/elements/save_position.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/text.h"

namespace vorn::workspace {
namespace {

using vuvodo::ElementBox;

constexpr base::ColorU kUpdateOrange{194, 128, 0, 255};
constexpr float kIconBox = 28;

ElementBox update_available_pill(const settings::Settings& settings) {
  auto label = vuvodo::Text("Update Available", settings.ui_font_family, 12)
                   .with_line_height_ratio(1.2f)
                   .with_color(kUpdateOrange);
  auto icon = vuvodo::ConstrainedBox({{0, kIconBox}, {vuvodo::kUnbounded, kIconBox}},
                                     vuvodo::Icon("svg/overflow.svg", kUpdateOrange));
  // The label and the icon share the width 3 to 1. Margin, border and padding take 4 + 1 + 2 px on
  // each side of the 150, which leaves 136: 102 for the label and 34 for the icon.
  vuvodo::Flex row = vuvodo::Flex::row()
                         .with_child(vuvodo::Expanded(3, vuvodo::Align(std::move(label))))
                         .with_child(vuvodo::Expanded(1, vuvodo::Align(std::move(icon))));
  // Minimum and maximum width are equal, so the pill is 150 px wide whatever the label measures;
  // the margin lies inside that width.
  return vuvodo::boxed(vuvodo::ConstrainedBox(
      {{150, 0}, {150, vuvodo::kUnbounded}},
      vuvodo::Container(std::move(row))
          .with_border(vuvodo::Border::all(1, vuvodo::Fill::solid(kUpdateOrange)))
          .with_margin(vuvodo::Insets::uniform(4))
          .with_padding(vuvodo::Insets::uniform(2))
          .with_corner_radius(vuvodo::CornerRadius::percentage(50))));
}

ElementBox overflow_icon(const settings::Settings& settings, bool hovered) {
  vuvodo::Container icon = vuvodo::Container(vuvodo::Icon("svg/overflow.svg", kTabBarIconGrey));
  // Only the background changes on hover. The box below is a strict 28 px square, so the highlight
  // moves no neighbour.
  if (hovered) {
    icon = std::move(icon)
               .with_background(
                   theme::to_element_fill(TabBarColors::of(settings.ui_builder).accent_highlight))
               .with_corner_radius(vuvodo::CornerRadius::pixels(2));
  }
  return vuvodo::boxed(vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({kIconBox, kIconBox}),
                                              std::move(icon)));
}

}  // namespace

ElementBox build_tab_overflow_icon(const settings::Settings& settings, UpdateStage update,
                                   bool hovered) {
  // The pill takes no `hovered` argument and looks the same under the pointer.
  ElementBox icon = update == UpdateStage::ReadyToInstall ? update_available_pill(settings)
                                                          : overflow_icon(settings, hovered);
  return vuvodo::boxed(vuvodo::SavePosition(std::move(icon), "overflow_menu_button"));
}

ElementBox render_tab_overflow_menu(const settings::Settings& settings, UpdateStage update,
                                    const vuvodo::MouseStateHandle& mouse_state, bool menu_open) {
  ElementBox button;
  // Without a `Hoverable` around it the button has no click handler, so a click on it dispatches
  // no toggle while the menu is open.
  if (menu_open) {
    button = build_tab_overflow_icon(settings, update, false);
  } else {
    // The builder captures the arguments by reference, so it must run before this function
    // returns.
    vuvodo::Hoverable hoverable(mouse_state, [&](const vuvodo::MouseState& state) {
      return build_tab_overflow_icon(settings, update, state.is_hovered);
    });
    std::move(hoverable).on_click(dispatch_on_click(wa::ToggleTabBarOverflowMenu{}));
    button = vuvodo::boxed(std::move(hoverable));
  }
  // This outer position is the anchor of the menu and has to be saved in both branches, above all
  // while the menu is open.
  return vuvodo::boxed(vuvodo::Align(
      vuvodo::SavePosition(std::move(button), kTabBarOverflowButtonPosition), {1, 0}));
}

}  // namespace vorn::workspace
