/*
 * Turns the props into the bar's element tree. `render_tab_bar` walks the tabs in order, has
 * `tab_component` settle the styles, colours and rename state of each, builds the result at once
 * and then appends the controls to the right of the tabs. Neither function keeps anything between
 * calls: the mouse states come in as handles inside the props, and a changed prop shows only when
 * the bar is rendered again.
 */
#include "app/workspace/tab_bar.h"

#include <utility>

#include "app/config/flag_states.h"
#include "app/onboarding/tips/tips_completed.h"
#include "app/settings/theme/element_fill.h"
#include "app/workspace/tab_bar_colors.h"
#include "app/workspace/tab_bar_new_tab_button.h"
#include "app/workspace/tab_bar_overflow_icon.h"
#include "app/workspace/tab_bar_pills.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/flex.h"
#include "ui/elements/size_constraint.h"

namespace vorn::workspace {
namespace {

using vuvodo::ui_components::UiComponentStyles;

constexpr float kTabBarLeftPadding = 75;
constexpr float kTabBarRightPadding = 5;
// Half the flex factor of a tab, which is 1: with three tabs the factors add up to 3.5, of which
// the spacer has 0.5.
constexpr float kSpacerFlex = 0.5f;

}  // namespace

// `tab_index` must be below `props.tabs.size()`, as the lookup is unchecked. `active_tab_index` is
// only compared, so a value past the end just leaves every tab inactive.
TabComponent tab_component(const TabBarProps& props, std::size_t tab_index,
                           const settings::Settings& settings) {
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::VornTheme& theme = builder.theme;
  const TabBarColors colors = TabBarColors::of(builder);
  const TabBarTab& tab = props.tabs[tab_index];
  const bool is_active = tab_index == props.active_tab_index;

  TabComponent component{
      .tab_mouse_state = tab.tab_mouse_state,
      .close_button_mouse_state = tab.close_button_mouse_state,
      .rename_editor = props.rename_editor,
      .title = tab.title,
      .tab_index = tab_index,
      .default_styles = {.font_family_id = builder.ui_font_family,
                         .font_size = builder.ui_font_size,
                         .font_color = theme.sub_text_color(colors.surface).into_solid()},
      .active_styles = {.border_color = theme::to_element_fill(theme.accent),
                        .font_color = theme.main_text_color(colors.surface).into_solid(),
                        .font_weight = vuvodo::fonts::Weight::Medium},
      .hovered_styles = {.background = theme::to_element_fill(colors.accent_highlight)},
      .ui_builder = builder,
      .is_renaming = is_active && props.tab_rename_in_progress &&
                     features::is_enabled(features::FeatureFlag::TabRename),
      .is_active = is_active,
  };
  // With a colour set, the gradient takes the place of the plain hover background, and the solid
  // colour that of the accent border, which `TabComponent` draws only on the active tab.
  if (tab.color) {
    const base::ColorU color = tab_color(theme, *tab.color);
    component.color_background = theme::VerticalGradient{theme.background.into_solid(), color};
    component.color_border = theme::Fill::solid(color);
  }
  return component;
}

vuvodo::ElementBox render_tab_bar(const TabBarProps& props, UpdateStage update,
                                  const settings::Settings& settings) {
  const TabBarColors colors = TabBarColors::of(settings.ui_builder);
  const bool resource_center = tips::resource_center_in_use(settings);

  vuvodo::Flex row = vuvodo::Flex::row();
  // Room for the tabs and at most four more children: new-tab button, spacer, tips pill or
  // resource-centre button, overflow icon.
  row.reserve_children(props.tabs.size() + 4);
  for (std::size_t i = 0; i < props.tabs.size(); ++i) {
    row.add_child(tab_component(props, i, settings).build());
  }
  row.add_child(render_new_tab_button(settings.ui_builder, props.mouse_states.new_tab_button));
  row.add_child(vuvodo::boxed(vuvodo::Expanded(kSpacerFlex, vuvodo::Empty())));
  // The resource centre wins even when the welcome tips are hidden. The two branches count
  // different things, so each passes its own counter.
  if (resource_center) {
    row.add_child(render_resource_center_icon(settings, props.mouse_states.resource_center_button,
                                              props.tips_completed, props.getting_started_used));
  } else if (!props.welcome_tips_hidden) {
    row.add_child(
        render_welcome_tips_pill(settings, props.mouse_states.welcome_tips_pill, props.tips_used));
  }
  row.add_child(render_tab_overflow_menu(
      settings, update, props.mouse_states.tab_bar_overflow_button, props.overflow_menu_open));

  // The border goes around the fixed 34 px box, not into it, so the whole bar is 35 px high.
  return vuvodo::boxed(
      vuvodo::Container(
          vuvodo::ConstrainedBox({{0, kTabBarHeight}, {vuvodo::kUnbounded, kTabBarHeight}},
                                 std::move(row)))
          .with_border({.fill = theme::to_element_fill(colors.line), .width = 1, .bottom = true})
          .with_padding({.left = kTabBarLeftPadding, .right = kTabBarRightPadding}));
}

}  // namespace vorn::workspace
