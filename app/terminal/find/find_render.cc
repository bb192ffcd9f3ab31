/*
 * Draws the find bar: a search icon, the query field with its match counter, a divider, two
 * arrows, three toggles and a close button. Find::render takes one snapshot of the settings and
 * hands it to the per-button methods, which build on button_box and toggle. Sizes come from
 * label_size, so the bar scales with the font. Each button sits in a button_slot, which redraws it
 * by hover state and dispatches its FindAction on a click. Nothing here changes the bar's state.
 */
#include <optional>
#include <string>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/terminal/find/find.h"
#include "app/terminal/find/find_bar_colors.h"
#include "ui/elements/align.h"
#include "ui/elements/clipped.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/icon.h"
#include "ui/elements/offset_positioning.h"
#include "ui/elements/rect.h"
#include "ui/elements/save_position.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/stack.h"
#include "ui/elements/text.h"

namespace vorn::terminal::find {
namespace {

using theme::to_element_fill;
using vuvodo::ElementBox;
using vuvodo::Insets;

// Width of the row of controls; the bar's right padding of 14 comes on top of it.
constexpr float kBarWidth = 450;
// Shared by the label text and label_size, so one line of text is as tall as the square it sits
// in: a font size of 10 gives 12 for both.
constexpr float kLabelLineHeightRatio = 1.2f;
constexpr Insets kFieldPadding{.top = 15, .bottom = 15};
// There is no right padding, so neighbouring buttons are 5 apart rather than 10.
constexpr Insets kButtonSlot{.top = 8, .left = 5, .bottom = 8};

// The query field's line height: it has no font size or line-height ratio of its own.
float label_size(const settings::Settings& settings) {
  return settings.font_size * kLabelLineHeightRatio;
}

// The fill is reduced to one solid colour, as text is drawn in a single colour.
vuvodo::Text label_text(std::string text, const settings::Settings& settings,
                        const theme::Fill& color) {
  return vuvodo::Text(std::move(text), settings.ui_font_family, settings.font_size)
      .with_color(color.into_solid())
      .with_line_height_ratio(kLabelLineHeightRatio);
}

// The strict constraint forces the icon to `size` on both axes, whatever room the parent offers.
ElementBox icon(const char* path, const theme::Fill& color, float size) {
  return vuvodo::boxed(vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({size, size}),
                                              vuvodo::Icon(path, color.into_solid())));
}

// Every button: its label, `size` square, in a padded box with rounded corners. A toggle's
// label square is saved under `label_position`.
vuvodo::Container button_box(ElementBox label, float size,
                             std::optional<std::string> label_position = std::nullopt) {
  // The label may be smaller than its square; {0, 0} centres it there.
  ElementBox square = vuvodo::boxed(vuvodo::ConstrainedBox(
      vuvodo::SizeConstraint::strict({size, size}), vuvodo::Align(std::move(label), {0, 0})));
  // Saved inside the padding, so the position is that of the bare label square and not of the
  // whole button. The tooltip is placed against it.
  if (label_position) {
    square = vuvodo::boxed(vuvodo::SavePosition(std::move(square), std::move(*label_position)));
  }
  // With a font size of 10 the padded box is 12 + 2 * 7 = 26 on each side.
  return vuvodo::Container(std::move(square))
      .with_padding(Insets::uniform(7))
      .with_corner_radius(vuvodo::CornerRadius::pixels(4));
}

// The tooltip's right edge on the label's, its top 10 below the label's bottom; it may overflow
// the window.
vuvodo::OffsetPositioning tooltip_positioning(const char* label_position) {
  return {
      .x = {.saved_position_id = std::string(label_position),
            .offset = 0,
            .bounded = false,
            .anchor = vuvodo::XAxisAnchor::Right,
            .child_anchor = vuvodo::XAxisAnchor::Right},
      .y = {.saved_position_id = std::string(label_position),
            .offset = 10,
            .bounded = false,
            .anchor = vuvodo::YAxisAnchor::Bottom,
            .child_anchor = vuvodo::YAxisAnchor::Top},
  };
}

// What tells one toggle from another. `label_position` must be unique among the toggles, since the
// tooltip is placed by looking that name up. Both strings are borrowed pointers; the callers pass
// literals.
struct ToggleLook {
  ElementBox label;
  const char* label_position;
  const char* tooltip;
};

// Draws a toggle from two independent flags: `on` sets the border, while the background shows
// hover first and `on` second. The tooltip is added only while hovered.
ElementBox toggle(ToggleLook look, bool on, bool hovered, const settings::Settings& settings) {
  const FindBarColors colors = FindBarColors::of(settings.ui_builder);
  // An option that is off still gets a border of width 1, fully transparent, so switching it
  // changes the border's colour and not its width.
  const theme::Fill border = on ? colors.selected : theme::Fill::solid(base::ColorU{0, 0, 0, 0});
  vuvodo::Container box =
      button_box(std::move(look.label), label_size(settings), look.label_position)
          .with_border(vuvodo::Border::all(1, to_element_fill(border)));
  // Hover wins over the selected fill. An option that is on can still be told apart while hovered,
  // because its border keeps the selected colour.
  if (hovered) {
    box = std::move(box).with_background(to_element_fill(colors.hover_background));
  } else if (on) {
    box = std::move(box).with_background(to_element_fill(colors.selected));
  }
  if (!hovered) return vuvodo::boxed(std::move(box));
  // The box goes in first, so the tooltip is stacked over it; its place comes from the saved label
  // position, not from the flow of the row.
  vuvodo::Stack stack;
  stack.add_child(vuvodo::boxed(std::move(box)));
  stack.add_positioned_child(vuvodo::boxed(settings.ui_builder.tool_tip(look.tooltip).build()),
                             tooltip_positioning(look.label_position));
  return vuvodo::boxed(std::move(stack));
}

// A hover region on `state` that draws `build(hovered)` and turns a click into `action`.
template <typename Build>
ElementBox button_slot(const vuvodo::MouseStateHandle& state, FindAction action, Build build) {
  // The slot padding lies outside the Hoverable, so the gap between two buttons neither lights up
  // nor takes clicks.
  return vuvodo::boxed(
      vuvodo::Container(
          vuvodo::Hoverable(
              state, [&](const vuvodo::MouseState& mouse) { return build(mouse.is_hovered); })
              .on_click([action](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                 vuvodo::Vector2F) { cx.dispatch_typed_action(action); }))
          .with_padding(kButtonSlot));
}

}  // namespace

// The stored index counts from zero and the text from one: index 2 of 7 gives "3/7". With no
// focused match the position is 0, as in "0/5" or "0/0".
std::string Find::counter_text() const {
  return fmt::format("{}/{}", focused_match_index ? *focused_match_index + 1 : 0, match_count);
}

// Draws either arrow, chosen by `direction`. Without matches it is dim and shows no hover
// background, yet its slot still dispatches the click, so the action handler has to cope with zero
// matches.
ElementBox Find::render_next_match_button(const settings::Settings& settings,
                                          const vuvodo::AppContext&, bool hovered,
                                          Direction direction) const {
  const FindBarColors colors = FindBarColors::of(settings.ui_builder);
  const bool has_matches = match_count > 0;
  // No position is saved for the arrows, as they have no tooltip to place.
  vuvodo::Container box =
      button_box(icon(direction == Direction::Up ? "svg/chevron-up.svg" : "svg/chevron-down.svg",
                      has_matches ? colors.text : colors.dim_text, label_size(settings)),
                 label_size(settings));
  if (hovered && has_matches) {
    box = std::move(box).with_background(to_element_fill(colors.hover_background));
  }
  return vuvodo::boxed(std::move(box));
}

// Unlike the arrows, this button does not depend on the matches: its icon has the full text colour
// and it answers to hover even when the count is zero.
ElementBox Find::render_close_button(const settings::Settings& settings, const vuvodo::AppContext&,
                                     bool hovered) const {
  const FindBarColors colors = FindBarColors::of(settings.ui_builder);
  vuvodo::Container box =
      button_box(icon("svg/close.svg", colors.text, label_size(settings)), label_size(settings));
  if (hovered) box = std::move(box).with_background(to_element_fill(colors.hover_background));
  return vuvodo::boxed(std::move(box));
}

// The label is text, not an icon, and keeps the same colour whether the option is on or off; the
// state shows in the border and background that toggle adds.
ElementBox Find::render_regex_toggle(const settings::Settings& settings, const vuvodo::AppContext&,
                                     bool hovered) const {
  const FindBarColors colors = FindBarColors::of(settings.ui_builder);
  return toggle({vuvodo::boxed(label_text(". *", settings, colors.text)), "regex_toggle_icon",
                 "Regex toggle"},
                regex, hovered, settings);
}

// Uses an icon at label size, so its square matches those of the two text toggles.
ElementBox Find::render_find_within_block_button(const settings::Settings& settings,
                                                 const vuvodo::AppContext&, bool hovered) const {
  const FindBarColors colors = FindBarColors::of(settings.ui_builder);
  return toggle({icon("svg/dashed-rectangle.svg", colors.text, label_size(settings)),
                 "find_in_block_icon", "Find in selected block"},
                find_in_block, hovered, settings);
}

// `case_sensitive` is read afresh on each render, so the view has to be redrawn after the flag
// changes.
ElementBox Find::render_case_sensitive_button(const settings::Settings& settings,
                                              const vuvodo::AppContext&, bool hovered) const {
  const FindBarColors colors = FindBarColors::of(settings.ui_builder);
  return toggle({vuvodo::boxed(label_text("Aa", settings, colors.text)), "case_sensitive_icon",
                 "Case sensitive search"},
                case_sensitive, hovered, settings);
}

// Builds the whole element tree anew from the current settings and the bar's fields. Hover state
// outlives a render because it is kept in button_mouse_states.
ElementBox Find::render(const vuvodo::AppContext& cx) const {
  // `settings` below refers into this snapshot, so the snapshot must stay alive until the tree is
  // built. It also keeps the font size and theme the same for all parts of one frame.
  const auto snapshot = this->settings.read();
  const settings::Settings& settings = *snapshot;
  const FindBarColors colors = FindBarColors::of(settings.ui_builder);
  const float s = label_size(settings);
  const ButtonMouseStates& states = button_mouse_states;

  // The height is pinned to one line while the width is free. Clipped keeps a query longer than
  // the field from being painted over the counter.
  auto query_field = vuvodo::Container(vuvodo::ConstrainedBox({{0, s}, {vuvodo::kUnbounded, s}},
                                                              vuvodo::Clipped(editor.child_view())))
                         .with_padding({.top = 15, .left = 10, .bottom = 15});
  // The field takes the width that the counter leaves. A change from "0/0" to "12/345" narrows the
  // field and does not move the buttons on the right.
  auto query_and_counter =
      vuvodo::Flex::row()
          .with_child(vuvodo::Expanded(1, std::move(query_field)))
          .with_child(vuvodo::Container(label_text(counter_text(), settings, colors.text))
                          .with_padding(kFieldPadding));
  // The height follows the font: at size 10 the line is 12 + 16 = 28, and 42 with its padding,
  // equal to the query field's 12 + 15 + 15.
  auto divider =
      vuvodo::Container(vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({1, s + 16}),
                                               vuvodo::Rect().with_background(to_element_fill(
                                                   colors.hover_background.with_opacity(20)))))
          .with_padding({.top = 7, .left = 12, .bottom = 7});

  // Children run from left to right. The outer Expanded absorbs the spare width, which pushes the
  // divider and buttons to the right end. The toggles' slots are saved under names of their own,
  // separate from the label positions used for tooltips.
  auto row =
      vuvodo::Flex::row()
          .with_child(vuvodo::Container(icon("svg/find.svg", colors.text, s))
                          .with_padding({.top = 15, .left = 12, .bottom = 15}))
          .with_child(vuvodo::Expanded(1, std::move(query_and_counter)))
          .with_child(std::move(divider))
          .with_child(button_slot(states.previous_match, FindAction::Up,
                                  [&](bool hovered) {
                                    return render_next_match_button(settings, cx, hovered,
                                                                    Direction::Up);
                                  }))
          .with_child(button_slot(states.next_match, FindAction::Down,
                                  [&](bool hovered) {
                                    return render_next_match_button(settings, cx, hovered,
                                                                    Direction::Down);
                                  }))
          .with_child(vuvodo::SavePosition(
              button_slot(states.regex, FindAction::ToggleRegexSearch,
                          [&](bool hovered) { return render_regex_toggle(settings, cx, hovered); }),
              "toggle_regex_button"))
          .with_child(vuvodo::SavePosition(
              button_slot(states.find_in_block, FindAction::ToggleFindInBlock,
                          [&](bool hovered) {
                            return render_find_within_block_button(settings, cx, hovered);
                          }),
              "find_in_block_button"))
          .with_child(vuvodo::SavePosition(
              button_slot(states.case_sensitivity, FindAction::ToggleCaseSensitivity,
                          [&](bool hovered) {
                            return render_case_sensitive_button(settings, cx, hovered);
                          }),
              "case_sensitive_button"))
          .with_child(button_slot(states.close, FindAction::Close, [&](bool hovered) {
            return render_close_button(settings, cx, hovered);
          }));

  // Equal minimum and maximum widths fix the row at 450, while the height is left to the content.
  auto bar =
      vuvodo::Container(
          vuvodo::ConstrainedBox({{kBarWidth, 0}, {kBarWidth, vuvodo::kUnbounded}}, std::move(row)))
          .with_background(to_element_fill(colors.background))
          .with_border(vuvodo::Border::all(1, to_element_fill(colors.outline)))
          .with_corner_radius(vuvodo::CornerRadius::pixels(6))
          .with_padding({.right = 14});
  // {1, -1} aligns to the right and top. The outer padding holds the bar 10 from the top and 20
  // from the right, so in a window 520 wide its right edge is at 500.
  return vuvodo::boxed(vuvodo::Align(
      vuvodo::Container(vuvodo::boxed(std::move(bar))).with_padding({.top = 10, .right = 20}),
      {1, -1}));
}

}  // namespace vorn::terminal::find
