// The Window menu of the real program under Xvfb and openbox lists the open windows: one row per
// window below the menu's own items, and choosing a row brings that window to the front with
// the keyboard.

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "tests/e2e/vorn_under_window_manager.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

// The Window menu's place among the menu strip's titles: Vorn, File, Edit, View, Tab, Blocks,
// Window, Help.
constexpr std::size_t kWindowMenuTitle = 6;
// The strip is 24 pixels high; its titles are drawn across its middle.
constexpr int kStripTextTop = 6;
constexpr int kStripTextBottom = 18;

class VornWindowMenuTest : public VornUnderWindowManagerTest {
 protected:
  // The horizontal middle of each title the strip draws, left to right: runs of columns that
  // differ from the strip's background, titles being farther apart than a title's letters.
  std::vector<int> strip_titles(const Screenshot& shot) const {
    const Rgb background = shot.at(shot.width() - 4, 2);
    std::vector<int> middles;
    int start = -1, last = -1;
    for (int x = 0; x < shot.width(); ++x) {
      bool drawn = false;
      for (int y = kStripTextTop; y <= kStripTextBottom && !drawn; ++y) {
        drawn = shot.at(x, y) != background;
      }
      if (!drawn) continue;
      if (last >= 0 && x - last > 12) {
        middles.push_back((start + last) / 2);
        start = -1;
      }
      if (start < 0) start = x;
      last = x;
    }
    if (start >= 0) middles.push_back((start + last) / 2);
    return middles;
  }

  // Opens the Window menu of `window` and returns where its list ends and a column inside it:
  // down from the strip, the run of pixels under the title that the opening changed.
  std::optional<std::pair<int, int>> open_window_menu(const std::string& window) const {
    (void)xdotool({"windowactivate", "--sync", window});
    const std::optional<Screenshot> closed = Screenshot::settled(xvfb.name(), window);
    if (!closed) return std::nullopt;
    const std::vector<int> titles = strip_titles(*closed);
    if (titles.size() <= kWindowMenuTitle) {
      ADD_FAILURE() << "the strip shows " << titles.size() << " titles";
      closed->save_for_failure("strip");
      return std::nullopt;
    }
    const int x = titles[kWindowMenuTitle];
    click_at(window, x, 12);
    std::optional<int> bottom;
    eventually([&] {
      const std::optional<Screenshot> open = Screenshot::settled(xvfb.name(), window);
      if (!open) return false;
      int y = 26;
      while (y < open->height() && open->at(x, y) == closed->at(x, y)) ++y;
      int last = -1;
      for (int gap = 0; y < open->height() && gap < 6; ++y) {
        if (open->at(x, y) != closed->at(x, y)) {
          last = y;
          gap = 0;
        } else {
          ++gap;
        }
      }
      if (last > 60) bottom = last;
      return bottom.has_value();
    });
    if (!bottom) return std::nullopt;
    return std::pair(*bottom, x);
  }

  std::string active_window() const {
    auto active = xdotool({"getactivewindow"});
    if (!active || !active->succeeded()) return "";
    return trimmed(active->stdout_bytes);
  }
};

TEST_F(VornWindowMenuTest, TheWindowMenuListsTheOpenWindowsAndRaisesTheOneChosen) {
  ASSERT_NO_FATAL_FAILURE(open_ready("window-menu-ready"));
  const auto alone = open_window_menu(xid);
  ASSERT_TRUE(alone) << "the Window menu never opened";
  press(xid, "Escape");

  const std::string second = open_second_window();
  ASSERT_FALSE(second.empty()) << "ctrl+shift+n opened no window";
  ASSERT_TRUE(eventually([&] { return active_window() == second; }));

  // One more window, one more row at the list's end: the windows in the order they opened.
  const auto both = open_window_menu(second);
  ASSERT_TRUE(both) << "the Window menu never opened in the second window";
  const int row = both->first - alone->first;
  ASSERT_GT(row, 16) << "the list did not grow by a row for the second window";
  click_at(second, both->second, both->first - row - row / 2);
  EXPECT_TRUE(eventually([&] { return active_window() == xid; }))
      << "choosing the first window's row left " << active_window() << " in front";
  EXPECT_TRUE(run_command(xid, "echo typed-in-first", "typed-in-first"));

  const auto from_first = open_window_menu(xid);
  ASSERT_TRUE(from_first) << "the Window menu never opened in the first window";
  click_at(xid, from_first->second, from_first->first - row / 2);
  EXPECT_TRUE(eventually([&] { return active_window() == second; }))
      << "choosing the second window's row left " << active_window() << " in front";
}

}  // namespace
}  // namespace vorn::e2e
