// The overlays of the terminal view: the shortcut screen of an empty session, the marker of the
// focused split pane and the snackbar of the command scrolled above the view, each looked at
// in the frame the view hands its window and drawn by the offscreen renderer.

#include <gtest/gtest.h>

#include <string>

#include "app/config/scoped_flag.h"
#include "app/settings/keyboard/custom_action.h"
#include "app/settings/theme/element_fill.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "app/terminal/input/input_bindings.h"
#include "app/terminal/view/terminal_view_selection_test_support.h"
#include "base/test_source_dir.h"
#include "ui/platform/linux/renderer/gl_test_fixture.h"
#include "ui/platform/linux/renderer/golden_image.h"
#include "ui/platform/linux/renderer/renderer.h"

namespace vorn::terminal::testing {
namespace {

namespace ta = terminal_action;

class TerminalViewOverlaysTest : public vuvodo::linux_platform::GlTest, public BlockViewFixture {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    const theme::VornTheme dark = theme::built_in_theme(theme::ThemeKind::Dark);
    settings.sender.update([&](settings::Settings& s) { s.replace_theme(dark); });
    host_background = theme::to_element_fill(dark.background);
  }

  // The commands of the shortcut screen as the program registers them: the input's with every
  // feature the program turns on, and the workspace's command palette on its menu's key (the
  // action itself, which the workspace above this layer owns, stands in as any action).
  void register_shortcut_commands(input::InputBindingOptions options) {
    input::register_bindings(app, options);
    vuvodo::RegisteredAction palette = vuvodo::RegisteredAction::make(
        "workspace:toggle_command_palette", "Toggle command palette", TerminalAction(ta::Copy{}));
    palette.trigger = keyboard::menu_trigger(keyboard::CustomAction::CommandPalette);
    app.register_actions({std::move(palette)});
  }
  static constexpr input::InputBindingOptions kProgramOptions{
      .new_mac_menus = true, .workflows = true, .open_ai = true};

  void set_state(SplitPaneState state) {
    update([&](TerminalView& terminal, TerminalView::Cx& cx) {
      terminal.set_split_pane_state(state, cx);
    });
    platform->run_until_idle();
  }
  // Icons of the accent colour in the top-left corner: the split-pane marker.
  size_t markers() {
    const base::ColorU accent = settings.receiver.read()->theme.accent.into_solid();
    size_t count = 0;
    for (const vuvodo::Layer& layer : last_frame().layers()) {
      for (const auto& icon : layer.icons) {
        count += icon.color == accent && icon.bounds.min == vuvodo::Vector2F{0, 0} &&
                 icon.bounds.size() == vuvodo::Vector2F{15, 15};
      }
    }
    return count;
  }
  void expect_golden(const std::string& name) {
    const vuvodo::Vector2F size = headless(*window).size();
    use_target({static_cast<int>(size.x), static_cast<int>(size.y)});
    vuvodo::linux_platform::Renderer renderer(
        app.update([](vuvodo::MutableAppContext& store) { return store.font_cache; }),
        vuvodo::fonts::ThinStrokes::OnLowDpiDisplays);
    vuvodo::linux_platform::expect_golden_image(
        base::test_source_dir() / "app/terminal/view/testdata", draw(renderer, last_frame()), name);
  }
};

// The keys are those that run the commands now: Ctrl+Alt+R opens the workflows.
TEST_F(TerminalViewOverlaysTest, AnEmptySessionShowsTheShortcutScreen) {
  register_shortcut_commands(kProgramOptions);
  open_with_blocks({}, {420, 400});
  ASSERT_TRUE(saved_position("shortcut_screen")) << "no shortcut screen";
  ASSERT_TRUE(saved_position("shortcut_overflow_button"));
  expect_golden("shortcut_screen-dark");

  // The overflow button opens the shortcut option menu.
  click_saved("shortcut_overflow_button");
  platform->run_until_idle();
  EXPECT_TRUE(read(
      [](const TerminalView& terminal) { return terminal.context_menus().shortcuts_menu_open; }));
}

// A key the user bound is shown in place of the default one, as soon as the view draws
// again; a command that no key runs (here the command search, its feature off) is left out.
TEST_F(TerminalViewOverlaysTest, TheShortcutScreenShowsTheKeysBoundNow) {
  register_shortcut_commands({.new_mac_menus = true, .workflows = true, .open_ai = false});
  open_with_blocks({}, {420, 400});
  app.set_custom_trigger(
      "input:toggle_workflows",
      vuvodo::Trigger{vuvodo::Trigger::Keystrokes{{*vuvodo::Keystroke::parse("ctrl-alt-w")}}});
  update([](TerminalView&, TerminalView::Cx& cx) { cx.notify(); });
  expect_golden("shortcut_screen_rebound-dark");
}

// A key sequence is shown whole, Ctrl Alt X then P: its first key alone does nothing.
TEST_F(TerminalViewOverlaysTest, TheShortcutScreenShowsAKeySequenceWhole) {
  register_shortcut_commands({.new_mac_menus = true, .workflows = true, .open_ai = false});
  open_with_blocks({}, {420, 400});
  app.set_custom_trigger("workspace:toggle_command_palette",
                         vuvodo::Trigger{vuvodo::Trigger::Keystrokes{
                             {*vuvodo::Keystroke::parse("ctrl-alt-x"), *vuvodo::Keystroke::parse("p")}}});
  update([](TerminalView&, TerminalView::Cx& cx) { cx.notify(); });
  expect_golden("shortcut_screen_sequence-dark");
}

// The button sits under the list at its left edge, so it covers none of the rows, the last one
// included, at any font size.
TEST_F(TerminalViewOverlaysTest, TheOverflowButtonSitsUnderTheShortcutList) {
  open_with_blocks({}, {420, 400});
  for (const float font_size : {10.0f, 13.0f, 20.0f}) {
    SCOPED_TRACE(font_size);
    settings.sender.update([&](settings::Settings& s) { s.font_size = font_size; });
    platform->run_until_idle();
    const auto list = saved_position("shortcut_screen");
    const auto button = saved_position("shortcut_overflow_button");
    ASSERT_TRUE(list && button);
    EXPECT_GE(button->min.y, list->max.y);
    EXPECT_FLOAT_EQ(button->min.x, list->min.x);
  }
}

TEST_F(TerminalViewOverlaysTest, WithShortcutsOffOnlyTheOverflowButtonShows) {
  settings.sender.update([](settings::Settings& s) { s.shortcuts = false; });
  open_with_blocks({}, {420, 300});
  EXPECT_FALSE(saved_position("shortcut_screen"));
  EXPECT_TRUE(saved_position("shortcut_overflow_button"));
}

TEST_F(TerminalViewOverlaysTest, TheSplitPaneMarkerShowsInTheFocusedAndMaximizedPaneOnly) {
  open_with_blocks({{"ls", "notes.txt  src\r\n"}}, {420, 200});
  struct Case {
    SplitPaneState state;
    size_t markers;
  };
  const Case cases[] = {{SplitPaneState::NotSplit, 0},
                        {SplitPaneState::Focused, 1},
                        {SplitPaneState::Unfocused, 0},
                        {SplitPaneState::Maximized, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    set_state(c.state);
    EXPECT_EQ(markers(), c.markers);
  }
  set_state(SplitPaneState::Focused);
  expect_golden("split_pane_marker-dark");
}

TEST_F(TerminalViewOverlaysTest, TheSnackbarShowsTheCommandScrolledAboveTheView) {
  const features::testing::ScopedFlag snackbar(features::FeatureFlag::BlockBasedSnackbar, true);
  std::string output;
  for (int i = 1; i <= 40; ++i) output += std::to_string(i) + "\r\n";
  open_with_blocks({{"seq 1 40", output}}, {420, 300});
  update([](TerminalView&, TerminalView::Cx& cx) { cx.notify(); });
  platform->run_until_idle();
  expect_golden("snackbar-dark");
}

}  // namespace
}  // namespace vorn::terminal::testing
