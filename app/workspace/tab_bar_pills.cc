/*
 * Builds the two alternative tips controls of the bar: the welcome-tips pill and the
 * resource-centre button. The second has two looks, a pill with a progress count and a bare icon,
 * and the pill contains the same icon, so a change to the icon shows in both. The `render_`
 * functions add the mouse handling and the click action, while the `build_` functions only draw
 * for a given hover state. Progress counts are printed as the caller passes them.
 */
#include "app/workspace/tab_bar_pills.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "app/onboarding/tips/tip.h"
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

using theme::to_element_fill;
using vuvodo::ElementBox;

// x 1 puts the child at the right edge, y 0 at the middle of the height.
constexpr vuvodo::Vector2F kRightCentred{1, 0};

// Equal minimum and maximum fix the width, while the height stays free.
vuvodo::SizeConstraint exact_width(float width) {
  return {{width, 0}, {width, vuvodo::kUnbounded}};
}

vuvodo::Border pill_border(const TabBarColors& colors) {
  return vuvodo::Border::all(1, to_element_fill(colors.pill_border));
}

}  // namespace

ElementBox render_welcome_tips_pill(const settings::Settings& settings,
                                    const vuvodo::MouseStateHandle& mouse_state,
                                    std::size_t tips_used) {
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::VornTheme& theme = builder.theme;
  const TabBarColors colors = TabBarColors::of(builder);
  // The total is the size of the checklist, so it follows when rows are added or removed. The text
  // colour is chosen against the accent, because that is the pill's background.
  auto label = builder
                   .span(fmt::format("Welcome Tips {}/{}", tips_used,
                                     tips::welcome_checklist_actions().size()))
                   .with_style({.font_size = 10,
                                .font_color = theme.main_text_color(theme.accent).into_solid()})
                   .build();
  // The label is moved into the pill, so this builder can run only once: a second run would find a
  // moved-from label. It ignores the mouse state, and the pill looks the same when hovered.
  vuvodo::Hoverable pill(mouse_state, [&](const vuvodo::MouseState&) {
    return vuvodo::ConstrainedBox(exact_width(120),
                                  vuvodo::Container(vuvodo::Align(std::move(label)))
                                      .with_background(to_element_fill(theme.accent))
                                      .with_border(pill_border(colors))
                                      .with_margin(vuvodo::Insets::uniform(4))
                                      .with_padding(vuvodo::Insets::uniform(2))
                                      .with_corner_radius(vuvodo::CornerRadius::pixels(12)));
  });
  std::move(pill).on_click(dispatch_on_click(wa::ToggleWelcomeTips{}));
  // The 10 px gap on the right is added outside the saved position, so the stored rectangle ends
  // where the pill's box does.
  return vuvodo::boxed(
      vuvodo::Align(vuvodo::Container(vuvodo::SavePosition(std::move(pill), "welcome_tips_pill"))
                        .with_padding({.right = 10}),
                    kRightCentred));
}

ElementBox build_resource_center_icon(const settings::Settings& settings, bool hovered) {
  const TabBarColors colors = TabBarColors::of(settings.ui_builder);
  // 3 px of padding on each side of the 26 px square leaves 20 px for the icon.
  vuvodo::Container icon =
      vuvodo::Container(vuvodo::Icon("svg/resource-center.svg", kTabBarIconGrey))
          .with_padding(vuvodo::Insets::uniform(3));
  if (hovered) {
    // The highlight is put on the bar's surface colour before it becomes a fill, unlike that of
    // the overflow icon, which is used as it is. A radius of 50 % turns the square into a circle.
    icon =
        std::move(icon)
            .with_background(to_element_fill(colors.accent_highlight.on_background(colors.surface)))
            .with_corner_radius(vuvodo::CornerRadius::percentage(50));
  }
  // `render_resource_center_icon` saves the same key again around the whole item, so renaming it
  // here means renaming it there and in the tests.
  return vuvodo::boxed(vuvodo::Align(
      vuvodo::SavePosition(
          vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({26, 26}), std::move(icon)),
          "resource_center_button"),
      kRightCentred));
}

ElementBox build_get_started_pill(const settings::Settings& settings, bool hovered,
                                  std::size_t tips_used) {
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const TabBarColors colors = TabBarColors::of(builder);
  auto title = vuvodo::Container(builder.wrappable_text("Getting Started", false)
                                     .with_style({.font_family_id = settings.ui_font_family,
                                                  .font_size = 11,
                                                  .font_weight = vuvodo::fonts::Weight::Medium})
                                     .build())
                   .with_padding({.left = 12, .right = 5});
  // With two tips used this reads "2/5". The constant is only the printed total and does not cap
  // the count.
  auto progress =
      vuvodo::Container(vuvodo::Text(fmt::format("{}/{}", tips_used, kGettingStartedTipsCount),
                                     settings.ui_font_family, 11)
                            .with_line_height_ratio(1.2f)
                            .with_color(builder.theme.sub_text_color(colors.surface).into_solid()))
          .with_padding({.right = 6});
  // Margin and border take 4 + 1 px on each side of the 150, which leaves 140 for the row. The two
  // texts are its only flexible child, so the factor 4 is weighed against no other.
  vuvodo::Flex row = vuvodo::Flex::row();
  row.add_child(vuvodo::boxed(vuvodo::Expanded(
      4, vuvodo::Flex::row().with_child(std::move(title)).with_child(std::move(progress)))));
  // The hover state is that of the whole pill, so pointing at the text also lights up the icon's
  // circle.
  row.add_child(build_resource_center_icon(settings, hovered));
  return vuvodo::boxed(vuvodo::ConstrainedBox(
      exact_width(150), vuvodo::Container(std::move(row))
                            .with_border(pill_border(colors))
                            .with_margin(vuvodo::Insets::uniform(4))
                            .with_corner_radius(vuvodo::CornerRadius::percentage(50))));
}

ElementBox render_resource_center_icon(const settings::Settings& settings,
                                       const vuvodo::MouseStateHandle& mouse_state,
                                       bool tips_completed, std::size_t tips_used) {
  // The look is chosen inside the `Hoverable`, so both looks share one mouse state and one click
  // action.
  vuvodo::Hoverable item(mouse_state, [&](const vuvodo::MouseState& state) {
    return tips_completed ? build_resource_center_icon(settings, state.is_hovered)
                          : build_get_started_pill(settings, state.is_hovered, tips_used);
  });
  std::move(item).on_click(dispatch_on_click(wa::ToggleResourceCenter{}));
  return vuvodo::boxed(vuvodo::Align(
      vuvodo::SavePosition(std::move(item), "resource_center_button"), kRightCentred));
}

}  // namespace vorn::workspace
