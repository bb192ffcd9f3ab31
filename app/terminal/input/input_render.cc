/*
 * Builds the element tree of the terminal's input: the prompt, the editor under it and the menus
 * that float over both. render takes the model's lock once and hands the locked model down through
 * render_locked to render_prompt_area, so one tree is drawn from one state of the model. Prompt
 * and editor form a column that is the base of a stack, to which the suggestions menu, the voltron
 * view and the command inspector are added as positioned children. Several places are found
 * through ids made of a prefix and a view's number, so a string must be the same where a position
 * is saved and where it is looked up.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/terminal/elements/terminal_action.h"
#include "app/terminal/input/command_inspector_box.h"
#include "app/terminal/input/input.h"
#include "app/terminal/input/input_layout.h"
#include "app/terminal/input/input_prompt.h"
#include "ui/elements/clipped.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_context.h"
#include "ui/elements/event_handler.h"
#include "ui/elements/flex.h"
#include "ui/elements/offset_positioning.h"
#include "ui/elements/save_position.h"
#include "ui/elements/stack.h"
#include "ui/elements/text.h"

namespace vorn::terminal::input {
namespace {

using theme::to_element_fill;
using vuvodo::ElementBox;
using vuvodo::Insets;

// Also used negated in render_prompt_area to undo the column's left padding, so both places must
// keep using the same value.
constexpr float kSideInset = 20;
constexpr float kMenuMargin = 12;
// The border takes up room of its own, so render_prompt_area subtracts this width from the
// prompt's top padding.
constexpr float kFrameBorder = 0.8f;

}  // namespace

// Half the terminal's height in whole lines, so that the cap does not cut through a line. A height
// of 600 with lines of 16 gives 600 / 2 / 16 = 18.75, rounded to 19 lines, a cap of 304.
float editor_max_height(float terminal_height, float line_height) {
  // Keeps a zero out of the division below, which would give infinity or NaN instead of a line
  // count.
  if (line_height <= 0) return 0;
  // Rounding can go past half: 100 / 2 / 20 = 2.5 becomes 3 lines, 60 of the 100.
  const float lines = std::max(std::round(terminal_height / 2 / line_height), 1.0f);
  return lines * line_height;
}

vuvodo::ElementBox Input::render(const vuvodo::AppContext& cx) const {
  // The guard lives until render_locked has returned. The reference passed down is protected only
  // for that long, so event handlers, which run later, must not capture it.
  auto locked = model->lock();
  return render_locked(*locked, *settings.read(), cx);
}

vuvodo::ElementBox Input::render_prompt_area(const TerminalModel& locked_model,
                                             const settings::Settings& current,
                                             const vuvodo::AppContext& cx) const {
  // With lines_a at 1 and cells 16 high this is 15.2, and the frame's 0.8 border brings the gap
  // back to 16.
  const float padding_top = current.spacing_metrics.lines_a * size_info.cell_height - kFrameBorder;
  // The shell's prompt grid carries its own left inset.
  const bool grid = prompt_form(locked_model.block_list(), has_typed) == PromptForm::Ps1Grid;
  // The locked model is passed beside these sources, so the prompt can be drawn without taking the
  // lock again.
  const PromptSources sources{cx.model(sessions), shell};
  std::string position_id = "prompt_area_" + std::to_string(view_id.value);
  // For the grid, a left padding of -20 cancels the 20 that render_locked puts left of the column.
  // The id is copied both into the handler and into SavePosition; moving it into either could
  // leave the other an empty string, as the order in which arguments are evaluated is not fixed.
  return vuvodo::boxed(vuvodo::SavePosition(
      vuvodo::EventHandler(
          vuvodo::Container(render_prompt(locked_model, sources, current, size_info, has_typed))
              .with_padding({.top = padding_top,
                             .left = grid ? -kSideInset : 0,
                             .bottom = current.spacing_metrics.points_a,
                             .right = grid ? 0 : kSideInset}))
          .on_right_mouse_down([position_id](vuvodo::EventContext& event_cx,
                                             const vuvodo::AppContext&, vuvodo::Vector2F position) {
            // Looked up when the button is pressed, since the area's place is known only after
            // layout, which follows this function.
            const std::optional<vuvodo::RectF> area =
                event_cx.stack_context().get_position(position_id);
            // Without a saved area there is no origin to measure from, so the press opens nothing.
            if (!area) return;
            // The menu gets a point relative to the area's corner: a press at (130, 215) over an
            // area starting at (100, 200) sends (30, 15).
            event_cx.dispatch_typed_action(
                TerminalAction(terminal_action::InputPromptContextMenu{position - area->min}));
          }),
      position_id));
}

vuvodo::ElementBox Input::render_locked(const TerminalModel& locked_model,
                                        const settings::Settings& current,
                                        const vuvodo::AppContext& cx) const {
  // An unfocused pane keeps its prompt but loses the editor, the workflow info, the press handlers
  // around the column and the suggestions menu.
  const bool unfocused = split_pane_state == SplitPaneState::Unfocused;
  const editor::EditorView& editor_view = cx.view(editor);
  // The editor's own font size wins over the setting. At size 10 with the fixed ratio this is 12;
  // it serves only to cap the editor's height.
  const float line_height =
      editor_view.font_size_override().value_or(current.font_size) *
      (editor_view.uses_line_height_setting ? current.line_height_ratio : 1.2f);

  // The unfocused placeholder is exactly 1 high. In the focused form the padding lies outside the
  // constrained box, so it adds to the cap: an editor capped at 304 takes up to 324 with its
  // bottom inset.
  ElementBox editor_area =
      unfocused ? vuvodo::boxed(vuvodo::ConstrainedBox(
                      vuvodo::SizeConstraint{{0, 1}, {std::numeric_limits<float>::infinity(), 1}},
                      vuvodo::Empty()))
                : vuvodo::boxed(
                      vuvodo::Container(vuvodo::ConstrainedBox(
                                            vuvodo::SizeConstraint{
                                                {0, 0},
                                                {std::numeric_limits<float>::infinity(),
                                                 editor_max_height(size_info.height, line_height)}},
                                            vuvodo::Clipped(editor.child_view())))
                          .with_padding(
                              {.top = 0, .left = 0, .bottom = kSideInset, .right = kSideInset}));

  vuvodo::Flex column = vuvodo::Flex::column();
  if (workflows_state && !unfocused) {
    column.add_child(workflows_state->more_info_view.child_view());
  }
  column.add_child(render_prompt_area(locked_model, current, cx));
  column.add_child(std::move(editor_area));

  ElementBox main_child;
  // The unfocused column is padded on both sides here. The focused one gets no right padding,
  // because the editor brings its own and the prompt grid is meant to reach the edge.
  if (unfocused) {
    main_child = vuvodo::boxed(
        vuvodo::Container(std::move(column))
            .with_padding({.top = 0, .left = kSideInset, .bottom = 0, .right = kSideInset}));
  } else {
    vuvodo::Flex row = vuvodo::Flex::row();
    row.add_child(vuvodo::boxed(vuvodo::Expanded(
        1.0f, vuvodo::Container(std::move(column))
                  .with_padding({.top = 0, .left = kSideInset, .bottom = 0, .right = 0}))));
    main_child = vuvodo::boxed(
        vuvodo::EventHandler(std::move(row))
            .on_left_mouse_down([](vuvodo::EventContext& event_cx, const vuvodo::AppContext&,
                                   vuvodo::Vector2F) {
              // Selections are cleared before focus moves to the input; the two actions have
              // different types, one for the terminal and one for the input.
              event_cx.dispatch_typed_action(TerminalAction(terminal_action::ClearSelections{}));
              event_cx.dispatch_typed_action(InputAction(input_action::FocusInputBox{}));
            })
            .on_middle_mouse_down([](vuvodo::EventContext& event_cx, const vuvodo::AppContext&,
                                     vuvodo::Vector2F) {
              event_cx.dispatch_typed_action(InputAction(input_action::PastePrimarySelection{}));
            }));
  }

  vuvodo::Stack stack;
  stack.add_child(std::move(main_child));
  // The second branch takes every mode except Closed and TabCompletion, so a mode added to the
  // variant would open at the input's corner like the history menu.
  if (!unfocused && std::holds_alternative<suggestions_mode::TabCompletion>(suggestions_mode)) {
    // At the cursor's column, above the whole input so that the prompt stays in sight; the
    // input stands at the pane's foot, so there is no room under it unless the window has none
    // above it either.
    stack.add_positioned_child(
        render_input_suggestions_menu(current),
        vuvodo::OffsetPositioning{
            .x = {.saved_position_id = "editor:cursor_" + std::to_string(editor.id().value),
                  .offset = 0,
                  .bounded = true,
                  .anchor = vuvodo::XAxisAnchor::Left,
                  .child_anchor = vuvodo::XAxisAnchor::Left},
            .y = {.saved_position_id = std::nullopt,
                  .offset = 0,
                  .bounded = false,
                  .anchor = vuvodo::YAxisAnchor::Top,
                  .child_anchor = vuvodo::YAxisAnchor::Bottom,
                  .flips = true},
        });
  } else if (!unfocused && !std::holds_alternative<suggestions_mode::Closed>(suggestions_mode)) {
    // Opens upward from the input's top-left corner.
    stack.add_positioned_child(render_input_suggestions_menu(current),
                               vuvodo::OffsetPositioning{
                                   .x = {.saved_position_id = std::nullopt,
                                         .offset = 0,
                                         .bounded = true,
                                         .anchor = vuvodo::XAxisAnchor::Left,
                                         .child_anchor = vuvodo::XAxisAnchor::Left},
                                   .y = {.saved_position_id = std::nullopt,
                                         .offset = 0,
                                         .bounded = false,
                                         .anchor = vuvodo::YAxisAnchor::Top,
                                         .child_anchor = vuvodo::YAxisAnchor::Bottom},
                               });
  }

  // The flag alone is not enough, as the view may be absent. Focus is not tested, unlike for the
  // suggestions menu.
  if (voltron_open && voltron) {
    // Over the terminal, just above the input's top-left corner.
    stack.add_positioned_child(voltron->child_view(),
                               vuvodo::OffsetPositioning{
                                   .x = {.saved_position_id = std::nullopt,
                                         .offset = 11,
                                         .bounded = true,
                                         .anchor = vuvodo::XAxisAnchor::Left,
                                         .child_anchor = vuvodo::XAxisAnchor::Left},
                                   .y = {.saved_position_id = std::nullopt,
                                         .offset = -11,
                                         .bounded = false,
                                         .anchor = vuvodo::YAxisAnchor::Top,
                                         .child_anchor = vuvodo::YAxisAnchor::Bottom},
                               });
  }

  if (command_x_ray) {
    // Above the inspected word, shown in an unfocused pane too.
    stack.add_positioned_child(
        render_command_inspector_box(*command_x_ray, current),
        vuvodo::OffsetPositioning::offset_from_top_left_of_stack_child(
            "editor:command_x_ray_" + std::to_string(editor.id().value), {0, 0},
            /*bounded=*/true, vuvodo::ChildAnchor::BottomLeft));
  }

  const theme::Fill outline = current.ui_builder.outline_color();
  // SavePosition is outermost, so the saved box includes the border.
  return vuvodo::boxed(
      vuvodo::SavePosition(vuvodo::Container(std::move(stack))
                               .with_border(vuvodo::Border{to_element_fill(outline), kFrameBorder,
                                                           true, false, false, false}),
                           "input_box_" + std::to_string(view_id.value)));
}

// Only called with an open menu, so whatever is not a completion is styled as history.
vuvodo::ElementBox Input::render_input_suggestions_menu(const settings::Settings& current) const {
  const theme::Fill outline = current.ui_builder.outline_color();
  // The completion menu is a narrow box with all corners round; the history menu spans the
  // input and sits on it.
  const bool completion = std::holds_alternative<suggestions_mode::TabCompletion>(suggestions_mode);
  // A completion menu has no side margin, which would push its left edge away from the cursor's
  // column.
  const float side = completion ? 0 : kMenuMargin;
  // The constraint encloses the margin too, so the 12 above the menu come out of its maximum
  // height.
  return vuvodo::boxed(vuvodo::ConstrainedBox(
      vuvodo::SizeConstraint{
          {0, 0},
          {completion ? kCompletionMenuMaxWidth : std::numeric_limits<float>::infinity(),
           kSuggestionsMenuMaxHeight}},
      vuvodo::Container(input_suggestions.child_view())
          .with_margin({.top = kMenuMargin, .left = side, .bottom = 0, .right = side})
          .with_background(to_element_fill(current.ui_builder.overlay_background()))
          .with_border(vuvodo::Border::all(1, to_element_fill(outline)))
          .with_corner_radius(
              vuvodo::CornerRadius::pixels(6, completion ? vuvodo::CornerRadius::Corners::All
                                                         : vuvodo::CornerRadius::Corners::Top))));
}

}  // namespace vorn::terminal::input
