// The element tree of one session, built afresh every frame.

#include <limits>

#include "app/terminal/elements/alt_screen_element.h"
#include "app/terminal/elements/terminal_size_element.h"
#include "app/terminal/view/block_list_composition.h"
#include "app/terminal/view/bootstrap_complete.h"
#include "app/terminal/view/link_ranges.h"
#include "app/terminal/view/terminal_view.h"
#include "app/terminal/view/view_log.h"
#include "ui/core/app_context.h"
#include "ui/elements/clipped.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/flex.h"
#include "ui/elements/offset_positioning.h"
#include "ui/elements/stack.h"

namespace vorn::terminal {

// Builds the element tree for one frame from a settings snapshot, the locked model and the view's
// own state. render_context copies out what the block list and alternate screen elements need to
// know about links, selection, scrolling and focus. render first takes its decisions from the
// model under the lock, releases it, then picks the main content and puts the notice above it and
// the input below. The split-pane marker, link tooltip, snackbar, find bar and menus are added to
// a stack after that column.
TerminalViewRenderContext TerminalView::render_context(const vuvodo::AppContext& cx) const {
  TerminalViewRenderContext context;
  context.size_info = size_info_;
  if (links_.link_under_mouse) context.highlighted_link = link_range(*links_.link_under_mouse);
  if (links_.hovered_link) context.tooltip_link = link_range(*links_.hovered_link);
  context.selected_ranges = block_selection_.selected_blocks.ranges();
  context.input_box_position_key = input_box_position_id();
  context.scroll_position = scroll_position_.fixed_top_line();
  auto window = cx.windows.find(self_.window_id());
  context.is_focused = window != cx.windows.end() && window->second.focused_view == self_.id();
  context.is_selecting = block_selection_.is_selecting_text;
  context.context_menu_open = context_menus_.is_open();
  context.show_output_cursor = notify_.show_output_cursor;
  context.pane_inactive = split_pane_state_ == SplitPaneState::Unfocused;
  context.line_shell = line_shell(cx);
  return context;
}

vuvodo::ElementBox TerminalView::render(const vuvodo::AppContext& cx) const {
  // The named snapshot keeps the settings alive for the whole of render, since everything below
  // works through a reference into it.
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  bool alt_screen_active = false;
  bool shows_input = true;
  bool empty_session = false;
  std::optional<vuvodo::ElementBox> snackbar;
  {
    // Only the decisions are taken under the lock: the elements lock the model themselves
    // while they lay out and paint, and the lock is not re-entrant.
    auto model = model_->lock();
    alt_screen_active = model->alt_screen_active();
    // A long-running command hides the input only once the session has bootstrapped; before that
    // stage the input stays, even if the active block has been running for long.
    const bool command_runs = model->block_list().active_block().is_active_and_long_running() &&
                              is_bootstrapped(model->block_list().bootstrap_stage());
    shows_input = !alt_screen_active && !command_runs;
    // The total height decides, not the number of blocks, so a session whose blocks all have zero
    // height still counts as empty.
    empty_session = model->block_list().block_heights().summary().height < kHeightEpsilon;
    snackbar = render_snackbar_container(*model, settings, alt_screen_active);
  }
  const TerminalViewRenderContext context = render_context(cx);
  vuvodo::ElementBox main = vuvodo::boxed(vuvodo::Empty());
  if (alt_screen_active) {
    main = vuvodo::boxed(vuvodo::Clipped(vuvodo::boxed(
        AltScreenElement(model_, context, settings, screen_layout_channel_.sender()))));
  } else if (empty_session && split_pane_state_ == SplitPaneState::NotSplit) {
    // The shortcut screen is added to the block list rather than replacing it. In a split pane,
    // focused or maximized ones included, an empty session gets the plain block list.
    main = vuvodo::boxed(
        vuvodo::Stack()
            .with_child(render_block_list_element(context, settings, cx))
            .with_child(render_shortcut_screen(settings, cx.keystroke_matcher.keymap())));
  } else {
    main = render_block_list_element(context, settings, cx);
  }
  auto column = vuvodo::Flex::column();
  if (auto notice = render_notice_banner())
    column = std::move(column).with_child(std::move(*notice));
  // The main content is the flexible child, so it takes the height that the notice and the input
  // leave over.
  column = std::move(column).with_child(
      vuvodo::Expanded(1.0f, vuvodo::boxed(vuvodo::Container(std::move(main)))));
  if (shows_input) column = std::move(column).with_child(render_input());
  auto stack = vuvodo::Stack().with_child(std::move(column));
  if (auto marker = render_split_pane_marker(settings)) {
    stack.add_positioned_child(
        std::move(*marker),
        vuvodo::OffsetPositioning{{std::nullopt, 0, true}, {std::nullopt, 0, true}});
  }
  add_link_tooltip(stack, settings);
  if (snackbar) stack = std::move(stack).with_child(std::move(*snackbar));
  if (find_bar_shown_) stack = std::move(stack).with_child(find_.child_view());
  stack = with_open_menus(std::move(stack));
  // The width set aside is the scrollbar gutter for the block list and 0 for the alternate screen.
  return vuvodo::boxed(TerminalSizeElement(
      vuvodo::boxed(std::move(stack)), size_channel_.sender(),
      vuvodo::Vector2F{alt_screen_active ? 0.0f : kScrollbarGutterWidth, 0.0f}));
}

}  // namespace vorn::terminal
