/*
 * Builds the panel's element tree from one settings snapshot: the selected feature's view on top,
 * the query row below, all inside a dismissable container. Nothing here changes the panel. Clicks
 * on the dropdown button and dismissals are dispatched as VoltronAction values, and
 * is_dropdown_open decides whether the menu is part of the tree.
 */
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/terminal/voltron/voltron.h"
#include "ui/elements/clipped.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/dismiss.h"
#include "ui/elements/event_context.h"
#include "ui/elements/event_handler.h"
#include "ui/elements/flex.h"
#include "ui/elements/save_position.h"
#include "ui/elements/stack.h"

namespace vorn::voltron {
namespace {

using theme::to_element_fill;
using vuvodo::ElementBox;

// Used as both minimum and maximum, so the panel's width is fixed, while its height may be
// anything from 0 to kPanelMaxHeight.
constexpr float kPanelWidth = 700;
constexpr float kPanelMaxHeight = 402;
constexpr const char* kDropdownPosition = "voltron:dropdown";

// The query field's height: the editor's font size at its line-height ratio.
float editor_line_height(const editor::EditorView& view, const settings::Settings& settings) {
  // The view's own font size wins over the settings. With an override of 10 and the line-height
  // setting off, the result is 10 * 1.2 = 12.
  const float font_size = view.font_size_override().value_or(settings.font_size);
  return font_size * (view.uses_line_height_setting ? settings.line_height_ratio : 1.2f);
}

}  // namespace

ElementBox Voltron::render(const vuvodo::AppContext& cx) const {
  // current and theme are references reached through the snapshot, so it has to stay in scope
  // until the tree is built.
  const auto snapshot = settings.read();
  const settings::Settings& current = *snapshot;
  const theme::VornTheme& theme = current.theme;
  const theme::Fill surface = current.ui_builder.overlay_background();

  // Equal minimum and maximum heights pin the field to one line, 1e9 leaves its width open, and
  // Clipped cuts off what would draw outside.
  ElementBox editor_box = vuvodo::boxed(vuvodo::ConstrainedBox(
      vuvodo::SizeConstraint{{0, editor_line_height(cx.view(editor), current)},
                             {1e9f, editor_line_height(cx.view(editor), current)}},
      vuvodo::Clipped(editor.child_view())));
  ElementBox query_content;
  // With a single feature there is nothing to switch to, so the row is the editor alone, without a
  // button or menu.
  if (features.size() == 1) {
    query_content = std::move(editor_box);
  } else {
    vuvodo::ui_components::Button button =
        current.ui_builder.button(ui_builder::ButtonVariant::Outlined, dropdown_mouse_state);
    button.content.value = vuvodo::ui_components::ButtonContent::TextAndIcon{
        .label = std::string(display_name(selected().name)),
        .icon = {"svg/chevron-up.svg", theme.main_text_color(surface).into_solid()},
        .icon_size = {15, 15},
        .gap = 10,
    };
    // SavePosition records where the button lands under kDropdownPosition. The menu below is
    // anchored by that name, so both uses must keep the same constant.
    auto dropdown = vuvodo::Stack().with_child(vuvodo::Container(vuvodo::SavePosition(
        vuvodo::ConstrainedBox(
            vuvodo::SizeConstraint{{0, 0}, {200, 1e9f}},
            vuvodo::EventHandler(std::move(button).build())
                .on_left_mouse_down([](vuvodo::EventContext& event_cx, const vuvodo::AppContext&,
                                       vuvodo::Vector2F) {
                  event_cx.dispatch_typed_action(VoltronAction{voltron_action::ToggleDropdown{}});
                })),
        kDropdownPosition)));
    // The menu is a positioned child of the stack, attached to the button's saved position instead
    // of taking a place in the query row.
    if (is_dropdown_open) {
      dropdown.add_positioned_child(
          vuvodo::boxed(
              vuvodo::Container(menu.child_view()).with_padding({.left = 30, .bottom = 6})),
          vuvodo::OffsetPositioning::offset_from_top_left_of_stack_child(
              kDropdownPosition, {0, -3}, false, vuvodo::ChildAnchor::BottomLeft)
              .flipping());
    }
    query_content = vuvodo::boxed(vuvodo::Flex::row()
                                      .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
                                      .with_child(vuvodo::Expanded(1.0f, std::move(editor_box)))
                                      .with_child(std::move(dropdown)));
  }
  // A percentage, turned into a 0 to 255 alpha below: 10 gives 10 * 255 / 100 = 25 and 20 gives
  // 51, rounded down. The product is computed as int, so it doesn't overflow the 8-bit type.
  const std::uint8_t search_percent =
      theme.detail(&theme::CustomDetails::voltron_search,
                   std::holds_alternative<theme::Lighter>(theme.details) ? 10 : 20);
  ElementBox query_row =
      vuvodo::boxed(vuvodo::Container(std::move(query_content))
                        .with_background(vuvodo::Fill::solid(
                            {0, 0, 0, static_cast<std::uint8_t>(search_percent * 255 / 100)}))
                        .with_padding({.top = 12, .left = 14, .bottom = 12, .right = 12}));

  // The feature view takes the height the query row leaves. The visitor is generic, so a further
  // alternative in the handle variant works here as long as it offers child_view().
  auto column = vuvodo::Flex::column()
                    .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
                    .with_child(vuvodo::Expanded(
                        1.0f, std::visit([](const auto& view) { return view.child_view(); },
                                         selected().handle)))
                    .with_child(std::move(query_row));
  ElementBox panel = vuvodo::boxed(
      vuvodo::Container(
          vuvodo::ConstrainedBox(
              vuvodo::SizeConstraint{{kPanelWidth, 0}, {kPanelWidth, kPanelMaxHeight}},
              std::move(column)))
          .with_background(to_element_fill(surface))
          .with_border(vuvodo::Border::all(1, to_element_fill(current.ui_builder.outline_color())))
          .with_corner_radius(vuvodo::CornerRadius::pixels(8))
          .with_margin({.top = 117}));
  return vuvodo::boxed(
      vuvodo::Dismiss(std::move(panel)).on_dismiss([](vuvodo::EventContext& event_cx) {
        event_cx.dispatch_typed_action(VoltronAction{voltron_action::Close{}});
      }));
}

}  // namespace vorn::voltron
