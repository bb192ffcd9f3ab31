#pragma once

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "app/settings/settings.h"
#include "app/settings/theme/element_fill.h"
#include "app/widgets/menu/choice_dispatch.h"
#include "app/widgets/menu/menu_colors.h"
#include "app/widgets/menu/menu_item.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/icon.h"
#include "ui/elements/rect.h"
#include "ui/elements/save_position.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/text.h"

namespace vorn::menu {

// Paddings of a single entry's row, the inset of every row, and the room between an entry's
// label and its shortcut.
inline constexpr float kItemVerticalPadding = 5;
inline constexpr float kItemHorizontalPadding = 14;
inline constexpr float kRowInset = 14;
inline constexpr float kShortcutGap = 16;
// The copy button's side; it takes a share of the entry with the label.
inline constexpr float kCopyButtonSize = 16;

// Inside a row whose cells lie side by side a part cannot take a share of the width: the cell
// is laid out without a width limit, so its parts keep their own sizes there.
enum class Parts { Expanded, Natural };

inline vuvodo::ElementBox share_of_row(float flex, vuvodo::ElementBox part, Parts parts) {
  if (parts == Parts::Natural) return part;
  return vuvodo::boxed(vuvodo::Expanded(flex, std::move(part)));
}

inline vuvodo::ElementBox render_label(const MenuItemLabel& label, const theme::Fill& color,
                                       std::optional<vuvodo::fonts::FamilyId> font_family,
                                       const settings::Settings& settings, float horizontal_padding,
                                       Parts parts) {
  if (const auto* text = std::get_if<TextLabel>(&label)) {
    auto element =
        vuvodo::Text(text->text, font_family.value_or(settings.ui_builder.ui_font_family),
                     settings.ui_builder.ui_font_size)
            .with_line_height_ratio(1.2f)
            .with_color(color.into_solid())
            .with_min_font_size(5);
    return share_of_row(4, vuvodo::boxed(std::move(element)), parts);
  }
  const auto& icon = std::get<IconLabel>(label);
  const float side = 3 * horizontal_padding;
  return vuvodo::boxed(vuvodo::ConstrainedBox(
      vuvodo::SizeConstraint::strict({side, side}),
      vuvodo::Container(vuvodo::Icon(icon.path, icon.color.into_solid()).with_opacity(1))));
}

// The copy button at the row's end; it works on disabled entries too.
template <typename A>
std::optional<vuvodo::ElementBox> render_icon(const MenuItemFields<A>& fields,
                                              const settings::Settings& settings, Parts parts) {
  if (!fields.icon) return std::nullopt;
  auto button =
      settings.ui_builder.copy_button(fields.icon->mouse_state, kCopyButtonSize)
          .build()
          .on_click([action = fields.icon->action](vuvodo::EventContext& cx,
                                                   const vuvodo::AppContext&, vuvodo::Vector2F) {
            if (action) dispatch_icon_action(cx, *action);
          });
  return share_of_row(1, vuvodo::boxed(vuvodo::Align(std::move(button), {1, 0})), parts);
}

// Never given a share of the row: the label gives way to it, so it shows whole.
template <typename A>
std::optional<vuvodo::ElementBox> render_key_shortcut(const MenuItemFields<A>& fields,
                                                      const settings::Settings& settings) {
  if (!fields.key_shortcut) return std::nullopt;
  auto text = vuvodo::Text(*fields.key_shortcut, settings.ui_builder.ui_font_family,
                           settings.ui_builder.ui_font_size)
                  .with_line_height_ratio(1.2f)
                  .with_soft_wrap(false)
                  .with_color(muted_color(settings.ui_builder).into_solid());
  return vuvodo::boxed(vuvodo::Container(std::move(text)).with_margin({.left = kShortcutGap}));
}

// One clickable entry or cell: label, copy button and shortcut text, on the highlight while hovered
// or selected. A click on an enabled entry with an action chooses it.
template <typename A>
vuvodo::ElementBox render_fields(const MenuItemFields<A>& fields, std::size_t row, std::size_t item,
                                 bool selected, const settings::Settings& settings,
                                 float vertical_padding, float horizontal_padding, Parts parts) {
  const theme::VornTheme& theme = settings.theme;
  vuvodo::Hoverable hoverable(fields.mouse_state, [&](const vuvodo::MouseState& state) {
    const bool highlighted = state.is_hovered || selected;
    // A single entry spans the menu, its shortcut at the far end.
    vuvodo::Flex content =
        parts == Parts::Natural
            ? vuvodo::Flex::row()
            : vuvodo::Flex::row()
                  .with_main_axis_size(vuvodo::MainAxisSize::Max)
                  .with_main_axis_alignment(vuvodo::MainAxisAlignment::SpaceBetween);
    content.add_child(render_label(fields.label,
                                   label_color(settings.ui_builder, fields.disabled, highlighted),
                                   fields.font_family, settings, horizontal_padding, parts));
    if (auto icon = render_icon(fields, settings, parts)) {
      content.add_child(std::move(*icon));
    }
    if (auto shortcut = render_key_shortcut(fields, settings)) {
      content.add_child(std::move(*shortcut));
    }
    auto box = vuvodo::Container(std::move(content))
                   .with_padding({vertical_padding, horizontal_padding, vertical_padding,
                                  horizontal_padding});
    if (!fields.disabled && highlighted) {
      box = std::move(box).with_background(
          theme::to_element_fill(highlight_fill(theme, fields.accent_highlight)));
    }
    return box;
  });
  // The hoverable's setters change it in place.
  std::move(hoverable).with_cursor(vuvodo::Cursor::PointingHand);
  if (!fields.disabled) {
    std::move(hoverable).on_click(
        [action = fields.on_select_action, index = SelectIndex{row, item}](
            vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
          if (action) dispatch_choice(cx, index, *action);
        });
  }
  const std::string* text = fields.label_text();
  return vuvodo::boxed(vuvodo::SavePosition(std::move(hoverable), text ? *text : std::string()));
}

// One row of the menu. `selected_item` is the menu's selected cell, none counting as cell 0.
template <typename A>
vuvodo::ElementBox render_row(const MenuItem<A>& row_item, std::size_t row,
                              std::optional<std::size_t> selected_item, bool selected_row,
                              const settings::Settings& settings, float width) {
  constexpr float kRowMargin = 4;
  if (const auto* fields = row_item.as_item()) {
    return render_fields(*fields, row, 0, selected_row, settings, kItemVerticalPadding,
                         kItemHorizontalPadding, Parts::Expanded);
  }
  vuvodo::ElementBox inner;
  if (const auto* cells = row_item.as_items_row()) {
    const std::size_t n = cells->items.size();
    const float padding =
        n == 0 ? 0 : std::round((width - 2 * kRowInset) / static_cast<float>(n) / 5);
    vuvodo::Flex flex = vuvodo::Flex::row()
                            .with_main_axis_size(vuvodo::MainAxisSize::Max)
                            .with_main_axis_alignment(vuvodo::MainAxisAlignment::Center)
                            .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start);
    for (std::size_t i = 0; i < n; ++i) {
      const bool selected = selected_row && i == selected_item.value_or(0);
      flex.add_child(render_fields(cells->items[i], row, i, selected, settings,
                                   kItemVerticalPadding, padding, Parts::Natural));
    }
    inner = vuvodo::boxed(std::move(flex));
  } else {
    inner = vuvodo::boxed(vuvodo::ConstrainedBox(
        {{0, 1}, {vuvodo::kUnbounded, 1}},
        vuvodo::Rect().with_background(theme::to_element_fill(muted_color(settings.ui_builder)))));
  }
  return vuvodo::boxed(vuvodo::Container(std::move(inner))
                           .with_margin({kRowMargin, 0, kRowMargin, 0})
                           .with_padding({0, kRowInset, 0, kRowInset}));
}

}  // namespace vorn::menu
