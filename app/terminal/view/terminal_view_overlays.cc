// The overlays the view draws over its blocks: the shortcut screen of an empty session, the
// marker of the focused split pane and the sticky command header (the snackbar).

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/feature_flag.h"
#include "app/settings/keyboard/command_binding.h"
#include "app/settings/shortcut/keyboard_shortcut.h"
#include "app/settings/shortcut/shortcut_line.h"
#include "app/terminal/model/blocks/block_height_item.h"
#include "app/terminal/view/command_summary.h"
#include "app/terminal/view/terminal_view.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/icon.h"
#include "ui/elements/offset_positioning.h"
#include "ui/elements/save_position.h"
#include "ui/elements/stack.h"
#include "ui/elements/text.h"

namespace vorn::terminal {
namespace {

// As a maximum height it sets no limit, so the child can take the height it needs.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kMarkerSize = 15;
constexpr float kSnackbarWidth = 180;
constexpr float kSnackbarBandHeight = 42;

base::ColorU at_percent(const theme::Fill& fill, uint8_t percent) {
  return fill.with_opacity(percent).into_solid();
}

// A key cap a little wider than its text: single keys are square, modifier names longer.
shortcut::ShortcutIcon key_cap(const std::string& text, float font_size) {
  // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so a three-byte
  // symbol counts as one and gets the square cap. At font size 10 that cap is 20 wide, and one for
  // a four-letter name is (4 * 0.6 + 0.8) * 10 = 32.
  const float characters = static_cast<float>(
      std::ranges::count_if(text, [](char c) { return (static_cast<uint8_t>(c) & 0xC0) != 0x80; }));
  return {text.c_str(), characters <= 1 ? 2 * font_size : (characters * 0.6f + 0.8f) * font_size};
}

// The texts of the caps of the key that runs the registered action now, the user's own
// binding included; none when it has no key.
std::optional<std::vector<std::string>> key_cap_texts(const vuvodo::Keymap& keymap,
                                                      std::string_view action) {
  const std::vector<vuvodo::Keystroke> keystrokes =
      keyboard::registered_action_keystrokes(keymap, action);
  if (keystrokes.empty()) return std::nullopt;
  std::vector<std::string> texts;
  // The keys belong to the temporary that create returns, and the range-for keeps that temporary
  // alive until the loop ends. The texts are collected in a vector of their own because it is gone
  // afterwards.
  for (const shortcut::Key& key : shortcut::KeyboardShortcut::create(keystrokes, {}).keys) {
    texts.push_back(key.text());
  }
  return texts;
}

}  // namespace

// Stacks the shortcut list and an overflow button. Turning the shortcuts setting off removes the
// list; the button stays, so its menu can still be reached.
vuvodo::ElementBox TerminalView::render_shortcut_screen(const settings::Settings& settings,
                                                        const vuvodo::Keymap& keymap) const {
  const float fs = settings.font_size;
  const theme::Fill overlay = settings.ui_builder.overlay_background();
  const theme::Fill sub_text = settings.theme.sub_text_color(overlay);
  vuvodo::Stack screen;

  if (settings.shortcuts) {
    struct Row {
      const char* label;
      std::string_view action;
    };
    const Row rows[] = {
        {"A.I. Command Search", "input:toggle_natural_language_command_search"},
        {"Command Palette", "workspace:toggle_command_palette"},
        {"Search Command History", "input:search_command_history"},
        {"Search Workflows", "input:toggle_workflows"},
    };
    vuvodo::Flex column = vuvodo::Flex::column();
    for (const Row& row : rows) {
      // A command that no key runs now is not offered.
      const std::optional<std::vector<std::string>> keys = key_cap_texts(keymap, row.action);
      if (!keys) continue;
      std::vector<shortcut::ShortcutIcon> caps;
      for (const std::string& key : *keys) caps.push_back(key_cap(key, fs));
      shortcut::Shortcut line{shortcut::Shortcut::Labeled{row.label, {}}};
      // The line holds pointers into caps, so caps has to be complete first: another push_back
      // could move its elements. Both caps and keys live until render_shortcut has returned.
      for (const shortcut::ShortcutIcon& cap : caps) {
        std::get<shortcut::Shortcut::Labeled>(line.value).icons.push_back(&cap);
      }
      column.add_child(vuvodo::boxed(
          vuvodo::Container(shortcut::render_shortcut(line, settings.ui_font_family,
                                                      at_percent(sub_text, 40), fs, 2 * fs))
              .with_padding({.bottom = 6})));
    }
    // The position saved under this name is what the button below hangs from, so the two strings
    // must match.
    screen.add_child(vuvodo::boxed(vuvodo::Align(
        vuvodo::boxed(vuvodo::SavePosition(
            vuvodo::ConstrainedBox({{0, 0}, {20 * fs, kUnbounded}}, std::move(column)),
            "shortcut_screen")),
        {0, 0})));
  }

  const bool highlighted = [&] {
    auto state = shortcuts_overflow_button_state_.lock();
    return state->is_hovered || state->is_clicked;
  }();
  vuvodo::Container button =
      vuvodo::Container(vuvodo::Icon("svg/horizontal-overflow.svg", at_percent(sub_text, 60)))
          .with_padding({.top = 6, .left = 6, .bottom = 6, .right = 6})
          .with_corner_radius(vuvodo::CornerRadius::percentage(50));
  if (highlighted)
    button = std::move(button).with_background(vuvodo::Fill::solid(at_percent(sub_text, 5)));
  // The button scales with the font: at size 14 it is 28 square, and the padding of 6 on each side
  // leaves 16 for the icon.
  vuvodo::ElementBox overflow = vuvodo::boxed(vuvodo::ConstrainedBox(
      vuvodo::SizeConstraint::strict({2 * fs, 2 * fs}),
      vuvodo::SavePosition(
          vuvodo::Hoverable(shortcuts_overflow_button_state_,
                            [&](const vuvodo::MouseState&) { return std::move(button); })
              .on_click([](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
                // The click only sends an action; the menu is drawn by a later render that finds
                // shortcuts_menu_open set.
                cx.dispatch_typed_action(
                    TerminalAction(terminal_action::ShowShortcutsOptionMenu{}));
              }),
          "shortcut_overflow_button")));
  vuvodo::Stack buttons = vuvodo::Stack().with_child(std::move(overflow));
  if (context_menus_.shortcuts_menu_open) {
    // Hung under its button, its left edge a little left of the button's.
    constexpr float kShortcutsMenuLeftOfButton = 84.545456f;
    // The menu view must exist whenever the flag is set. The vertical offset counts from the
    // button's top: at font size 14 it is 6 + 28 = 34, the button's height and a gap of 6.
    buttons.add_positioned_child(
        context_menus_.shortcuts_menu->child_view(),
        vuvodo::OffsetPositioning::offset_from_top_left_of_stack_child(
            "shortcut_overflow_button", {-kShortcutsMenuLeftOfButton, 6 + 2 * fs}, false,
            vuvodo::ChildAnchor::TopLeft)
            .flipping());
  }
  vuvodo::ConstrainedBox button_stack({{0, 0}, {25 * fs, kUnbounded}}, std::move(buttons));
  if (settings.shortcuts) {
    // Hung from the list's bottom, so it stays off the last row whatever the rows and font size;
    // a centring wrapper here would spread over the input.
    screen.add_positioned_child(
        vuvodo::boxed(std::move(button_stack)),
        vuvodo::OffsetPositioning::offset_from_bottom_left_of_stack_child(
            "shortcut_screen", {0, 0}, false, vuvodo::ChildAnchor::TopLeft));
  } else {
    // Without the list there is no shortcut_screen position to hang from, so the button is centred
    // by itself.
    screen.add_child(vuvodo::boxed(vuvodo::Align(vuvodo::boxed(std::move(button_stack)), {0, 0})));
  }
  return vuvodo::boxed(std::move(screen));
}

std::optional<vuvodo::ElementBox> TerminalView::render_split_pane_marker(
    const settings::Settings& settings) const {
  if (split_pane_state_ != SplitPaneState::Focused &&
      split_pane_state_ != SplitPaneState::Maximized) {
    return std::nullopt;
  }
  return vuvodo::boxed(vuvodo::ConstrainedBox(
      vuvodo::SizeConstraint::strict({kMarkerSize, kMarkerSize}),
      vuvodo::Icon("svg/upper-left-triangle.svg", settings.theme.accent.into_solid())));
}

// Shows the header for the block at the top visible line while the end of its command is out of
// view. Positions are counted in lines, not pixels. Each early return means that no header is
// drawn.
std::optional<vuvodo::ElementBox> TerminalView::render_snackbar_container(
    const TerminalModel& model, const settings::Settings& settings, bool alt_screen_active) const {
  if (!features::is_enabled(features::FeatureFlag::BlockBasedSnackbar)) return std::nullopt;
  if (alt_screen_active || split_pane_state_ == SplitPaneState::Unfocused) return std::nullopt;
  const BlockList& blocks = model.block_list();
  const float cell_height = size_info_.cell_height;
  if (cell_height <= 0) return std::nullopt;
  const float visible_lines = visible_height_ / cell_height;
  // With no fixed top line the view follows the end of the list. A list of 100 lines in a view of
  // 600 pixels with cells of 20 shows 30 lines, so the top is 70; a list shorter than the view
  // gives 0, not a negative line.
  const float top = scroll_position_.fixed_top_line().value_or(
      std::max(0.0f, blocks.block_heights().summary().height - visible_lines));

  base::sum_tree::Cursor<BlockHeightItem, BlockHeight, BlockHeightSummary> cursor(
      blocks.block_heights());
  cursor.seek(BlockHeight{top}, base::sum_tree::Bias::Right);
  const BlockHeightItem* item = cursor.item();
  // Past the end there is no item, and an item that is not a block has no command to show.
  if (item == nullptr || item->kind != BlockHeightItem::Kind::Block) return std::nullopt;
  // The cursor's sum covers what lies before the item, so its block count is this block's index:
  // three blocks above give index 3.
  const BlockIndex index(cursor.sum_position().block_count);
  if (index.value >= blocks.blocks().size()) return std::nullopt;
  const Block& block = *blocks.blocks()[index.value];
  const std::string text = command_summary(block);
  if (text.empty()) return std::nullopt;
  const float bottom = blocks.block_top(index) + block.command_bottom_offset();
  // The bottom is the line where the command part ends. With top 70 and 30 visible lines, a block
  // at 60 with an offset of 2 ends at 62 and gets the header; one at 69 ends at 71, still in view,
  // and gets none. An end exactly at the top line counts as out of view.
  if (top < bottom && bottom < top + visible_lines) return std::nullopt;

  const theme::VornTheme& theme = settings.theme;
  // A copy, so the lock is released at once and all colours follow the same state.
  const vuvodo::MouseState state = *snackbar_state_.lock();
  theme::Fill background = theme.snackbar_background_color();
  theme::Fill text_color = theme.main_text_color(background);
  theme::Fill border = theme.accent.with_opacity(40);
  // Tested before hovering, since the pointer is normally over the header while it presses.
  if (state.is_clicked) {
    background = theme.snackbar_active_background_color();
    text_color = theme.sub_text_color(background);
    border = theme.accent.with_opacity(20);
  } else if (state.is_hovered) {
    background = theme.snackbar_hover_background_color();
    text_color = theme.sub_text_color(background);
    border = background;
  }
  const base::ColorU color = text_color.into_solid();
  vuvodo::Flex content = vuvodo::Flex::row();
  // Icon and text are capped at 28 and 124, together 152 of the header's width of 180.
  content.add_child(vuvodo::boxed(vuvodo::Align(
      vuvodo::boxed(vuvodo::ConstrainedBox(
          {{0, 0}, {28, kUnbounded}}, vuvodo::Container(vuvodo::Icon("svg/chevrons-up.svg", color))
                                          .with_padding({.top = 4.5f, .bottom = 4.5f}))),
      {-1, 0})));
  content.add_child(vuvodo::boxed(
      vuvodo::ConstrainedBox({{0, 0}, {124, kUnbounded}},
                             vuvodo::Text(text, settings.monospace_font_family, settings.font_size)
                                 .with_line_height_ratio(1.2f)
                                 .with_color(color))));
  vuvodo::Container pill =
      vuvodo::Container(std::move(content))
          .with_background(vuvodo::Fill::solid(background.into_solid()))
          .with_border(vuvodo::Border::all(1.8f, vuvodo::Fill::solid(border.into_solid())))
          .with_margin({.top = 9})
          .with_corner_radius(vuvodo::CornerRadius::percentage(50));
  // Captured by value: a click passes on the block this header was drawn for, even if the view has
  // scrolled since, and needs no access to the model.
  const BlockIndex topmost_block = index;
  vuvodo::ElementBox snackbar = vuvodo::boxed(vuvodo::ConstrainedBox(
      {{kSnackbarWidth, 0}, {kSnackbarWidth, kUnbounded}},
      vuvodo::Hoverable(snackbar_state_, [&](const vuvodo::MouseState&) { return std::move(pill); })
          .on_click([topmost_block](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                    vuvodo::Vector2F) {
            cx.dispatch_typed_action(TerminalAction(terminal_action::MaybeDismissToolTip{false}));
            cx.dispatch_typed_action(
                TerminalAction(terminal_action::JumpToPreviousCommand{topmost_block}));
          })));
  // Minimum and maximum height are equal, so the band is 42 high whatever it holds, with the
  // header at its top. The top margin of 9 leaves 33 for the pill.
  return vuvodo::boxed(
      vuvodo::ConstrainedBox({{0, kSnackbarBandHeight}, {kUnbounded, kSnackbarBandHeight}},
                             vuvodo::Align(std::move(snackbar), {0, -1})));
}

}  // namespace vorn::terminal
