// The real program's menus under Xvfb and openbox, as a user sees them: a menu opened near the
// window's foot is drawn whole inside it, the shortcut screen's menu hangs under its button and
// Escape gives the keys back to the input, and the history panel's menu shows the theme of the
// moment and opens at the first click after the panel was closed with it open.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/e2e/vorn_under_window_manager.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

// The dark theme's menu background, which the history panel's result list shares.
constexpr Rgb kDarkMenu{51, 51, 51};
// The history panel's query row in the dark theme.
constexpr Rgb kDarkPanelQueryRow{41, 41, 41};
// The input's own prompt (the working directory) in the dark theme.
constexpr Rgb kDarkPrompt{0xFF, 0x8F, 0xFD};
// The program's menu strip at the window's top, a grey of its own in every theme.
constexpr int kMenuStripHeight = 30;

class VornMenusTest : public VornUnderWindowManagerTest {
 protected:
  std::optional<Screenshot> shot() const { return Screenshot::of(xvfb.name(), xid); }

  // How many pixels under the menu strip (which keeps its own grey) show `colour`.
  int pixels_of(Rgb colour) const {
    const std::optional<Screenshot> now = shot();
    if (!now) return -1;
    int count = 0;
    for (const Rgb& pixel : now->crop({0, kMenuStripHeight, now->width() - 1, now->height() - 1}))
      count += pixel == colour;
    return count;
  }

  void keys(const std::string& keys) const {
    (void)xdotool({"windowfocus", "--sync", xid});
    (void)xdotool({"key", "--delay", "80", keys});
  }

  // The box of the dark menu's background lowest in the window, once it holds still.
  std::optional<Box> menu_box() const {
    return settled_place_of(xvfb.name(), xid, kDarkMenu, std::chrono::seconds(10));
  }

  // Fails the test when the menu's background reaches the window's edge: its frame (padding,
  // rounded border) is cut there.
  void expect_inside(const Box& menu, const Screenshot& in, const std::string& what) const {
    EXPECT_GT(menu.top, 0) << what;
    EXPECT_GT(menu.left, 0) << what;
    EXPECT_LT(menu.bottom, in.height() - 1) << what << " runs off the window's foot";
    EXPECT_LT(menu.right, in.width() - 1) << what;
  }
};

TEST_F(VornMenusTest, MenusOpenedAtTheWindowsFootAreDrawnWholeInsideIt) {
  ASSERT_NO_FATAL_FAILURE(open_ready("menus-ready"));
  // One block whose output fills the pane down to the input.
  ASSERT_TRUE(run_command(xid, "seq 1 80", "80"));
  std::optional<Screenshot> before = Screenshot::settled(xvfb.name(), xid);
  ASSERT_TRUE(before);
  const int without_menu = pixels_of(kDarkMenu);
  const std::optional<Box> prompt =
      before->find(kDarkPrompt, Box{0, before->height() / 2, 400, before->height() - 1});
  ASSERT_TRUE(prompt) << "no prompt in the input";

  // The block's menu, right-clicked just above the input.
  click_at(xid, 300, prompt->top - 40, 3);
  std::optional<Box> block_menu = menu_box();
  ASSERT_TRUE(block_menu) << "no block menu";
  std::optional<Screenshot> shown = shot();
  ASSERT_TRUE(shown);
  // The block items and the pane items: far taller than the room under the click.
  EXPECT_GT(block_menu->bottom - block_menu->top, 250);
  expect_inside(*block_menu, *shown, "the block menu");
  if (HasFailure()) shown->save_for_failure("block-menu");
  keys("Escape");
  ASSERT_TRUE(eventually([&] { return pixels_of(kDarkMenu) < without_menu + 1000; }))
      << "the menu stayed";

  // The prompt's menu, right-clicked on the input's prompt at the window's foot.
  click_at(xid, prompt->center_x(), prompt->center_y(), 3);
  std::optional<Box> prompt_menu = menu_box();
  ASSERT_TRUE(prompt_menu) << "no prompt menu";
  shown = shot();
  ASSERT_TRUE(shown);
  expect_inside(*prompt_menu, *shown, "the prompt menu");
  if (HasFailure()) shown->save_for_failure("prompt-menu");
  keys("Escape");
}

TEST_F(VornMenusTest, TheShortcutScreensMenuHangsUnderItsButtonAndEscapeGivesTheKeysBack) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  vorn = start();
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  // The empty session shows its shortcut rows, and under them the "…" button: the lowest marks
  // drawn in the middle of the pane.
  std::optional<Box> button;
  ASSERT_TRUE(eventually([&] {
    const std::optional<Screenshot> now = shot();
    if (!now) return false;
    const Box middle{now->width() / 4, 100, now->width() * 3 / 4, now->height() - 150};
    button.reset();
    for (int y = middle.bottom; y >= middle.top && !button; --y) {
      for (int x = middle.left; x <= middle.right; ++x) {
        if (now->at(x, y) != Rgb{}) {
          button = Box{x, y, x, y};
          break;
        }
      }
    }
    return button.has_value();
  })) << "no shortcut screen";
  const int without_menu = pixels_of(kDarkMenu);
  // The dots' lowest pixel: the button is round about it.
  click_at(xid, button->left + 1, button->top - 1);
  const std::optional<Box> menu = menu_box();
  ASSERT_TRUE(menu) << "no menu";
  // Hung under the button, reaching left and right of it.
  EXPECT_GT(menu->top, button->top);
  EXPECT_LT(menu->top, button->top + 60);
  EXPECT_LT(menu->left, button->left);
  EXPECT_GT(menu->right, button->left);
  if (HasFailure()) {
    if (std::optional<Screenshot> now = shot()) now->save_for_failure("shortcut-menu");
  }

  keys("Escape");
  EXPECT_TRUE(eventually([&] { return pixels_of(kDarkMenu) < without_menu + 1000; }))
      << "the menu stayed";
  // What is typed next reaches the input and runs.
  EXPECT_TRUE(run_command(xid, "echo after-the-menu", "after-the-menu"));
}

TEST_F(VornMenusTest, TheHistoryPanelsMenuShowsTheThemeOfTheMomentAndOpensAtTheFirstClick) {
  ASSERT_NO_FATAL_FAILURE(open_ready("history-ready"));
  const int without_panel = pixels_of(kDarkMenu);
  keys("ctrl+r");
  std::optional<Box> query_row;
  ASSERT_TRUE(eventually([&] {
    const std::optional<Screenshot> now = shot();
    query_row = now ? now->find(kDarkPanelQueryRow) : std::nullopt;
    return query_row && query_row->right - query_row->left > 300;
  })) << "no history panel";
  // The "History Search" button at the query row's right end.
  const int button_x = query_row->right - 82;
  const int button_y = query_row->center_y();
  const auto open_menu_pixels = [&] { return pixels_of(kDarkMenu); };
  const int panel_only = open_menu_pixels();
  click_at(xid, button_x, button_y);
  ASSERT_TRUE(eventually([&] { return open_menu_pixels() > panel_only + 5000; }))
      << "the menu did not open";

  // A new theme while the menu shows: the menu is drawn in it too, not in the dark one.
  keys("ctrl+alt+shift+t");
  keys("Down");
  EXPECT_TRUE(eventually([&] { return open_menu_pixels() < without_panel + 1000; }))
      << "the menu kept the dark theme";
  if (HasFailure()) {
    if (std::optional<Screenshot> now = shot()) now->save_for_failure("menu-theme");
  }
  keys("Escape");
  ASSERT_TRUE(eventually([&] { return open_menu_pixels() > panel_only + 5000; }))
      << "the dark theme did not come back with the menu open";

  // Escape closes the panel with its menu open; reopened, one click opens the menu.
  keys("Escape");
  ASSERT_TRUE(eventually([&] { return open_menu_pixels() < without_panel + 1000; }))
      << "the panel stayed";
  keys("ctrl+r");
  ASSERT_TRUE(eventually([&] { return open_menu_pixels() >= panel_only - 500; }))
      << "the panel did not reopen";
  const int reopened = open_menu_pixels();
  EXPECT_LT(reopened, panel_only + 2000) << "the panel reopened with its menu shown";
  click_at(xid, button_x, button_y);
  EXPECT_TRUE(eventually([&] { return open_menu_pixels() > reopened + 5000; }))
      << "the first click after reopening opened nothing";
}

}  // namespace
}  // namespace vorn::e2e
