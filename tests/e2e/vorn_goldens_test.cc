// Goldens of the real program under Xvfb, each reached as a user gets there: the tab bar's
// overflow menu that a click on the ⋮ at the right end of the tab bar opens, and a
// long-running command, whose block takes the pane while the input is hidden; and a pane of
// three blocks, one failed, one bookmarked with its mark and one selected.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "base/test_source_dir.h"
#include "tests/e2e/vorn_process.h"
#include "ui/platform/linux/renderer/golden_image.h"

// Last: the Xlib macros it brings would rename what comes after it.
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

// Where the ⋮ of the tab bar stands, from the window's right edge and top.
constexpr int kIconFromRight = 20;
constexpr int kIconY = 41;
// The menu hangs under the icon, right-aligned with it. Its first row names the build's
// version, which changes with every build: the golden starts below it, at the separator.
constexpr int kMenuWidth = 320;
constexpr int kMenuTop = 58;
constexpr int kMenuBottom = 330;
constexpr int kBelowVersionRow = 100;
// The lower part of the pane, where the input stands while no command runs.
constexpr int kPaneBottomHeight = 220;

// The cells each of the three blocks prints, to find it on screen.
constexpr Rgb kFailedCells{200, 30, 40};
constexpr Rgb kBookmarkedCells{30, 160, 60};
constexpr Rgb kSelectedCells{40, 60, 200};
// A block's header (its directory and how long it ran, which differs from run to run) lies
// this far above the first row of its output, in the left half of the pane.
constexpr int kHeaderAbove = 50;
constexpr int kHeaderBelow = 26;

class VornGoldensTest : public VornProcessTest {
 protected:
  // The blocks are cleared, so that the pane holds only what comes next, under a directory that
  // reads the same on every machine.
  void clear_blocks_at_root() {
    ASSERT_TRUE(run_command(xid, "cd / && echo at-root", "at-root"));
    press(xid, "ctrl+shift+k");
  }

  void expect_golden(const Screenshot& shot, const Box& area, const std::string& name) {
    vuvodo::linux_platform::expect_golden_image(base::test_source_dir() / "tests/e2e/testdata",
                                                shot.bitmap_of(area), name);
    if (HasFailure()) shot.save_for_failure(name);
  }
  void expect_quits() {
    auto ended = quit(vorn, xid);
    ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
    EXPECT_TRUE(ended_cleanly(*ended));
  }
};

TEST_F(VornGoldensTest, TheTabBarsOverflowMenuOpensUnderItsIcon) {
  ASSERT_NO_FATAL_FAILURE(open_ready("overflow-ready"));
  const std::optional<Screenshot> closed = Screenshot::settled(xvfb.name(), xid);
  ASSERT_TRUE(closed);
  const int width = closed->width();
  const Box menu{width - kMenuWidth, kMenuTop, width - 1, kMenuBottom};

  click_at(xid, width - kIconFromRight, kIconY);
  // The pointer rests on the icon, away from the menu's rows.
  std::optional<Screenshot> open;
  ASSERT_TRUE(eventually([&] {
    open = Screenshot::settled(xvfb.name(), xid, menu);
    return open && open->crop(menu) != closed->crop(menu);
  })) << "the click opened no menu";
  expect_golden(*open, {menu.left, kBelowVersionRow, menu.right, menu.bottom},
                "tab_bar_overflow_menu");
  expect_quits();
}

TEST_F(VornGoldensTest, ALongRunningCommandHidesTheInput) {
  ASSERT_NO_FATAL_FAILURE(open_ready("long-running-ready"));
  ASSERT_NO_FATAL_FAILURE(clear_blocks_at_root());
  type_line(xid, "sleep 60");
  ASSERT_TRUE(eventually([&] { return runs_below(pid_of(xid), "sleep"); }));
  // The block turns long-running, and the input goes, once the command has run a moment.
  std::this_thread::sleep_for(2s);
  // Off the window, so that no block is hovered.
  (void)xdotool({"mousemove", "--sync", "1275", "795"});
  const std::optional<Screenshot> shot = Screenshot::settled(xvfb.name(), xid);
  ASSERT_TRUE(shot);
  const Box pane{0, shot->height() - kPaneBottomHeight, shot->width() - 1, shot->height() - 1};
  expect_golden(*shot, pane, "long_running_command");
  press(xid, "ctrl+c");
  expect_quits();
}

TEST_F(VornGoldensTest, AFailedABookmarkedAndASelectedBlock) {
  ASSERT_NO_FATAL_FAILURE(open_ready("three-blocks-ready"));
  ASSERT_NO_FATAL_FAILURE(clear_blocks_at_root());
  ASSERT_TRUE(run_command(xid, coloured_cells_then(kFailedCells, "failed") + "; false", "failed"));
  ASSERT_TRUE(run_command(xid, coloured_cells_then(kBookmarkedCells, "bookmarked"), "bookmarked"));
  ASSERT_TRUE(run_command(xid, coloured_cells_then(kSelectedCells, "selected"), "selected"));
  const std::optional<Box> failed = settled_place_of(xvfb.name(), xid, kFailedCells);
  const std::optional<Box> bookmarked = settled_place_of(xvfb.name(), xid, kBookmarkedCells);
  const std::optional<Box> selected = settled_place_of(xvfb.name(), xid, kSelectedCells);
  ASSERT_TRUE(failed && bookmarked && selected) << "the blocks' cells are not on screen";

  click_at(xid, bookmarked->center_x(), bookmarked->center_y());
  std::this_thread::sleep_for(500ms);
  press(xid, "ctrl+shift+b");
  std::this_thread::sleep_for(500ms);
  click_at(xid, selected->center_x(), selected->center_y());
  std::this_thread::sleep_for(500ms);
  (void)xdotool({"mousemove", "--sync", "1275", "795"});
  const std::optional<Screenshot> shot = Screenshot::settled(xvfb.name(), xid);
  ASSERT_TRUE(shot);

  const Box pane{0, failed->top - kHeaderAbove - 10, shot->width() - 1, selected->bottom + 40};
  vuvodo::Bitmap drawn = shot->bitmap_of(pane);
  for (const Box& cells : {*failed, *bookmarked, *selected}) {
    for (int y = cells.top - kHeaderAbove; y < cells.top - kHeaderBelow; ++y) {
      for (int x = 0; x < shot->width() / 2; ++x) {
        const size_t at = (static_cast<size_t>(y - pane.top) * drawn.size.x + x) * 4;
        drawn.rgba[at] = drawn.rgba[at + 1] = drawn.rgba[at + 2] = 0;
      }
    }
  }
  vuvodo::linux_platform::expect_golden_image(base::test_source_dir() / "tests/e2e/testdata", drawn,
                                              "three_blocks");
  if (HasFailure()) shot->save_for_failure("three_blocks");
  expect_quits();
}

}  // namespace
}  // namespace vorn::e2e
