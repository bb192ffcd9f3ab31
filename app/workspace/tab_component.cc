/*
 * Builds the element for a single tab from styles that the caller has already settled. `build`
 * wires the mouse actions and passes the hover state to `render_tab_container`, which picks the
 * title or the rename editor, adds the close button and then layers border and background by
 * active, coloured and hovered state. Clicks change nothing here: they are dispatched as workspace
 * actions that carry the tab's index. A style that is needed but unset is fatal.
 */
#include "app/workspace/tab_component.h"

#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/workspace/workspace_action.h"
#include "app/workspace/workspace_render_click.h"
#include "base/fatal.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/save_position.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/text.h"

namespace vorn::workspace {
namespace {

using vuvodo::ElementBox;
using vuvodo::ui_components::Coords;
using vuvodo::ui_components::UiComponentStyles;

constexpr float kTitleLineHeightRatio = 1.2f;
constexpr float kContentLeftPadding = 5;
constexpr float kFramePadding = 0.5f;
constexpr float kActiveBorderWidth = 3;
// Border plus padding stay at the frame's half pixel.
constexpr float kActiveBottomPadding = kFramePadding - kActiveBorderWidth;
// Lets the active border reach one pixel below the frame, where the bar has its 1 px line.
constexpr float kActiveBorderOutset = 1;
constexpr uint8_t kColorHoveredPercent = 60;
constexpr uint8_t kColorPercent = 40;

}  // namespace

// The key follows the tab's place, not its identity: the fourth tab has "close_tab_button:3", and
// after a move another tab has that key.
std::string close_tab_button_position(std::size_t tab_index) {
  return "close_tab_button:" + std::to_string(tab_index);
}

ElementBox TabComponent::build() const {
  const vuvodo::SizeConstraint width{{kTabMinWidth, 0}, {kTabMaxWidth, vuvodo::kUnbounded}};
  // The builder uses `this`, and `render_tab_bar` calls `build` on a temporary, so it must run
  // before `build` returns.
  vuvodo::Hoverable hoverable(tab_mouse_state, [&](const vuvodo::MouseState& state) {
    return render_tab_container(state.is_hovered);
  });
  // These handlers run long after the component is gone, so they hold the index by value. Right
  // and middle click stay available during a rename.
  std::move(hoverable)
      .on_right_click([index = tab_index](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                          vuvodo::Vector2F position) {
        cx.dispatch_typed_action(WorkspaceAction(wa::ToggleTabRightClickMenu{index, position}));
      })
      .on_middle_click(dispatch_on_click(wa::CloseTab{tab_index}));
  // During a rename the left button belongs to the editor; a click or double click there must not
  // activate the tab or start another rename.
  if (!is_renaming) {
    std::move(hoverable).on_click(
        [index = tab_index, close_button = close_button_mouse_state](
            vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
          // The close button's own click closes the tab; activating it first would flash it.
          if (close_button.lock()->is_hovered) return;
          cx.dispatch_typed_action(WorkspaceAction(wa::ActivateTab{index}));
        });
    // As the tab menu's "Rename tab" does.
    std::move(hoverable).on_double_click(dispatch_on_click(wa::RenameTab{tab_index}));
  }
  // Tabs share the width equally through the factor 1, within the minimum and maximum set above.
  return vuvodo::boxed(vuvodo::Expanded(1, vuvodo::ConstrainedBox(width, std::move(hoverable))));
}

ElementBox TabComponent::render_close_tab_button(bool hovered) const {
  ElementBox button;
  if (hovered) {
    button = vuvodo::boxed(ui_builder
                               .animated_button(close_button_mouse_state, "svg/close.svg",
                                                std::nullopt, kCloseTabButtonSize)
                               .build()
                               .on_click(dispatch_on_click(wa::CloseTab{tab_index})));
  } else {
    // An empty box of the button's size keeps the title from shifting when the button appears on
    // hover.
    button = vuvodo::boxed(vuvodo::ConstrainedBox(
        vuvodo::SizeConstraint::strict({kCloseTabButtonSize, kCloseTabButtonSize}),
        vuvodo::Empty()));
  }
  return vuvodo::boxed(
      vuvodo::Align(vuvodo::SavePosition(std::move(button), close_tab_button_position(tab_index))));
}

ElementBox TabComponent::render_tab_container(bool hovered) const {
  // The active styles go on top of the defaults: an active tab gets its own border, text colour
  // and weight but keeps the default font family and size, which the active set leaves open.
  const UiComponentStyles styles =
      is_active ? UiComponentStyles::merge(default_styles, active_styles) : default_styles;
  // All three are dereferenced below, so a missing one has to stop here.
  if (!styles.font_color || !styles.font_family_id || !styles.font_size) {
    base::fatal("a tab's styles should set its font family, size and colour");
  }

  ElementBox content;
  // If a rename is on but no editor was given, the plain title is drawn. The editor's transparent
  // background lets the tab's own colour show through.
  if (is_renaming && rename_editor) {
    content = vuvodo::boxed(
        ui_builder.text_input(*rename_editor)
            .with_style({.background = vuvodo::Fill::solid({0, 0, 0, 0}),
                         .padding = Coords{.top = 10, .bottom = 5, .left = 5, .right = 5}})
            .build());
  } else {
    content = vuvodo::boxed(
        vuvodo::Text(title, *styles.font_family_id, *styles.font_size)
            .with_line_height_ratio(kTitleLineHeightRatio)
            .with_color(*styles.font_color)
            .with_properties({.weight = styles.font_weight.value_or(vuvodo::fonts::Weight::Normal)})
            .with_soft_wrap(false));
  }
  vuvodo::Flex row = vuvodo::Flex::row();
  row.add_child(vuvodo::boxed(vuvodo::Expanded(
      1, vuvodo::Align(
             vuvodo::Container(std::move(content)).with_padding({.left = kContentLeftPadding})))));
  row.add_child(render_close_tab_button(hovered));

  // Half a pixel of padding on every side, which the active tab replaces below.
  vuvodo::Container frame =
      vuvodo::Container(std::move(row)).with_padding(vuvodo::Insets::uniform(kFramePadding));
  if (is_active) {
    vuvodo::Fill border_fill;
    // The tab's own colour takes precedence over the accent from the styles. An inactive coloured
    // tab gets no border, although its `color_border` is set.
    if (color_border) {
      border_fill = theme::to_element_fill(*color_border);
    } else if (styles.border_color) {
      border_fill = *styles.border_color;
    } else {
      base::fatal("the active tab's styles should set its border colour");
    }
    // The bottom padding is 0.5 - 3 = -2.5 px, so with the 3 px border the content sits as in an
    // inactive tab and does not jump on activation.
    frame = std::move(frame)
                .with_border({.fill = border_fill, .width = kActiveBorderWidth, .bottom = true})
                .with_padding({kFramePadding, kFramePadding, kActiveBottomPadding, kFramePadding})
                .with_overdraw({.bottom = kActiveBorderOutset});
  }
  // A coloured tab shows its hover by a stronger tint, 60 instead of 40 %, and never uses the
  // hover background. A tab that is neither coloured nor hovered gets no background, so the bar
  // shows through.
  if (color_background) {
    frame = std::move(frame).with_background(theme::to_element_fill(
        color_background->with_opacity(hovered ? kColorHoveredPercent : kColorPercent)));
  } else if (hovered) {
    if (!hovered_styles.background) {
      base::fatal("a hovered tab's styles should set its background");
    }
    frame = std::move(frame).with_background(*hovered_styles.background);
  }
  return vuvodo::boxed(std::move(frame));
}

}  // namespace vorn::workspace
