/*
 * Assembles the workspace's element tree from the ready-made elements in a WorkspaceRenderInput.
 * render_workspace has layer_stack put the tab bar and the main row in a column, with the banner,
 * menus and overlays stacked above it, then lays the result over the theme's colour or image. The
 * helpers move elements out of the shared input, so each may be used only once per render. The
 * place saved for the whole stack is the one the tab's right-click menu is measured from.
 */
#include "app/workspace/workspace_render.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/config/flag_states.h"
#include "app/onboarding/tips/tips_completed.h"
#include "app/settings/theme/element_fill.h"
#include "app/workspace/tab_bar_overflow_icon.h"
#include "app/workspace/workspace_render_update_banner.h"
#include "ui/elements/clipped.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/image.h"
#include "ui/elements/offset_positioning.h"
#include "ui/elements/save_position.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/stack.h"

namespace vorn::workspace {
namespace {

using features::FeatureFlag;
using vuvodo::ElementBox;

// Weighed against the theme chooser's factor of 1. In a row 1180 wide with both side panels open,
// the resource center takes its 280 and the remaining 900 splits into 200 for the chooser and 700
// for the content.
constexpr float kContentFlex = 3.5f;
constexpr float kResourceCenterWidth = 280;
constexpr float kOverflowMenuGap = 10;

// From the stack's top-left corner; `bounded` keeps the child inside the stack.
vuvodo::OffsetPositioning from_stack_top_left(vuvodo::Vector2F offset, bool bounded) {
  return {
      .x = {.saved_position_id = std::nullopt,
            .offset = offset.x,
            .bounded = bounded,
            .anchor = vuvodo::XAxisAnchor::Left,
            .child_anchor = vuvodo::XAxisAnchor::Left},
      .y = {.saved_position_id = std::nullopt,
            .offset = offset.y,
            .bounded = bounded,
            .anchor = vuvodo::YAxisAnchor::Top,
            .child_anchor = vuvodo::YAxisAnchor::Top},
  };
}

// Right edge on the overflow button's right edge, top just below it.
vuvodo::OffsetPositioning under_overflow_button() {
  // Both axes use the rectangle saved under this key, so the menu follows the button when the tab
  // bar changes. A button whose right edge is at 800 and bottom at 34 puts the menu's right edge
  // at 800 and its top at 44.
  const std::string key = kTabBarOverflowButtonPosition;
  return vuvodo::OffsetPositioning{
      .x = {.saved_position_id = key,
            .offset = 0,
            .bounded = false,
            .anchor = vuvodo::XAxisAnchor::Right,
            .child_anchor = vuvodo::XAxisAnchor::Right},
      .y = {.saved_position_id = key,
            .offset = kOverflowMenuGap,
            .bounded = false,
            .anchor = vuvodo::YAxisAnchor::Bottom,
            .child_anchor = vuvodo::YAxisAnchor::Top},
  }
      .flipping();
}

ElementBox content(WorkspaceRenderInput& input) {
  // The notebook needs both its element and the feature flag; then it shares the width equally
  // with the panes. Otherwise the panes fill the space alone.
  if (input.notebook && features::is_enabled(FeatureFlag::Notebooks)) {
    return vuvodo::boxed(
        vuvodo::Flex::row()
            .with_child(vuvodo::Expanded(0.5f, std::move(*input.notebook)))
            .with_child(vuvodo::Expanded(0.5f, std::move(input.active_pane_group))));
  }
  return std::move(input.active_pane_group);
}

ElementBox main_row(WorkspaceRenderInput& input, const settings::Settings& settings) {
  vuvodo::Flex row =
      vuvodo::Flex::row().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch);
  if (input.theme_chooser) {
    row.add_child(vuvodo::boxed(vuvodo::Expanded(1, std::move(*input.theme_chooser))));
  }
  row.add_child(vuvodo::boxed(vuvodo::Expanded(kContentFlex, content(input))));
  // toggle_resource_center tests the same condition before it moves the focus, so the panel is not
  // focused while it is left out here.
  if (input.resource_center && tips::resource_center_in_use(settings)) {
    // Equal minimum and maximum widths fix the panel at that width, while its height is left open
    // for the row to stretch.
    row.add_child(vuvodo::boxed(vuvodo::ConstrainedBox(
        {{kResourceCenterWidth, 0}, {kResourceCenterWidth, vuvodo::kUnbounded}},
        std::move(*input.resource_center))));
  }
  return vuvodo::boxed(std::move(row));
}

// The order of the calls is the stacking order, later ones on top: the palette covers the
// changelog, and the settings modal covers the palette. Overlays that are not set are skipped.
void add_overlays(WorkspaceOverlays& overlays, vuvodo::Stack& stack) {
  auto add = [&](std::optional<ElementBox>& overlay, bool clipped) {
    if (!overlay) return;
    stack.add_child(clipped ? vuvodo::boxed(vuvodo::Clipped(std::move(*overlay)))
                            : std::move(*overlay));
  };
  add(overlays.command_search, false);
  add(overlays.welcome_tips, false);
  add(overlays.changelog_modal, false);
  add(overlays.palette, false);
  add(overlays.settings_modal, false);
  add(overlays.referral_modal, true);
  add(overlays.reward_modal, true);
  add(overlays.launch_config_save_modal, false);
  if (overlays.toasts) {
    constexpr float kToastMaxWidth = 500;
    constexpr float kToastBottomGap = 24;
    // The negative offset lifts the toasts from the bottom edge: in a stack 800 high they end at
    // 776. They are centred and at most 500 wide, with no limit on their height.
    stack.add_positioned_child(
        vuvodo::boxed(vuvodo::ConstrainedBox({{0, 0}, {kToastMaxWidth, INFINITY}},
                                             std::move(*overlays.toasts))),
        {.x = {.saved_position_id = std::nullopt,
               .offset = 0,
               .bounded = true,
               .anchor = vuvodo::XAxisAnchor::Middle,
               .child_anchor = vuvodo::XAxisAnchor::Middle},
         .y = {.saved_position_id = std::nullopt,
               .offset = -kToastBottomGap,
               .bounded = true,
               .anchor = vuvodo::YAxisAnchor::Bottom,
               .child_anchor = vuvodo::YAxisAnchor::Bottom}});
  }
}

ElementBox layer_stack(WorkspaceRenderInput& input, const settings::Settings& settings) {
  vuvodo::Flex column =
      vuvodo::Flex::column()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
          .with_child(render_tab_bar(input.tab_bar, input.update.stage, settings));
  if (input.history_banner) column.add_child(std::move(*input.history_banner));
  // Expanded gives the main row the height left over by the tab bar and, when present, the history
  // banner.
  column.add_child(vuvodo::boxed(vuvodo::Expanded(1, main_row(input, settings))));
  vuvodo::Stack stack;
  stack.add_child(vuvodo::boxed(std::move(column)));
  if (auto banner = autoupdate_banner_element(settings, input.update, input.server_now,
                                              input.tab_bar.mouse_states)) {
    // Placed on the stack and not in the column, so the banner lies over the content just below
    // the tab bar without pushing it down.
    stack.add_positioned_child(std::move(*banner), from_stack_top_left({0, kTabBarHeight}, true));
  }
  if (input.overflow_menu) {
    stack.add_positioned_child(std::move(*input.overflow_menu), under_overflow_button());
  }
  if (input.right_click_menu) {
    // The position is already relative to the workspace's corner, as toggle_tab_right_click_menu
    // subtracts it; bounding keeps a menu opened near an edge inside the workspace.
    stack.add_positioned_child(std::move(input.right_click_menu->menu),
                               from_stack_top_left(input.right_click_menu->position, true));
  }
  // Added last, so modals and toasts lie above the menus and the update banner.
  add_overlays(input.overlays, stack);
  return vuvodo::boxed(std::move(stack));
}

}  // namespace

ElementBox render_workspace(WorkspaceRenderInput input, const settings::Settings& settings) {
  const theme::VornTheme& theme = settings.theme;
  // Saves the place of the whole stack under the key that toggle_tab_right_click_menu looks up to
  // convert a click.
  ElementBox layers =
      vuvodo::boxed(vuvodo::SavePosition(layer_stack(input, settings), kWorkspacePosition));
  if (!theme.background_image) {
    return vuvodo::boxed(vuvodo::Container(std::move(layers))
                             .with_background(theme::to_element_fill(theme.background)));
  }
  const theme::Image& image = *theme.background_image;
  // The image's opacity is turned into that of the colour above it: 30 gives 70, and 100 gives 0.
  // Values over 100 are capped first, since 150 would otherwise yield -50 and wrap to 206 in the
  // uint8_t.
  const auto see_through = static_cast<uint8_t>(100 - std::min<uint8_t>(image.opacity, 100));
  vuvodo::Stack stack;
  // The image itself is drawn at full strength; the background colour laid over it does the
  // dimming.
  stack.add_child(vuvodo::boxed(vuvodo::Image(image.load_path(input.themes_dir)).with_opacity(1)));
  stack.add_child(vuvodo::boxed(
      vuvodo::Container(std::move(layers))
          .with_background(theme::to_element_fill(theme.background.with_opacity(see_through)))));
  return vuvodo::boxed(std::move(stack));
}

}  // namespace vorn::workspace
