// The hotkey window of the real program under Xvfb, driven by xdotool: with the hotkey window on
// and a hotkey set in the settings, the hotkey opens the panel along the top of the screen,
// focusing another X client hides it, the hotkey shows the same panel again, and once the
// panel's shell has exited and its window gone, the hotkey opens a new one.

#include "tests/e2e/vorn_hotkey_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/vorn_process.h"

namespace vorn::e2e {
namespace {

class VornHotkeyWindowTest : public WithHotkeyWindow<VornProcessTest> {
 protected:
  std::pair<int, int> position_of(const std::string& window) const {
    auto geometry = xdotool({"getwindowgeometry", "--shell", window});
    if (!geometry || !geometry->succeeded()) return {-1, -1};
    const auto value = [&](const std::string& name) {
      const size_t at = geometry->stdout_bytes.find(name + "=");
      return at == std::string::npos
                 ? -1
                 : std::atoi(geometry->stdout_bytes.c_str() + at + name.size() + 1);
    };
    return {value("X"), value("Y")};
  }

  bool hotkey_registered() const {
    return eventually([&] {
      return started_programs.back().progress->output().stdout_bytes.find(kHotkeyRegistered) !=
             std::string::npos;
    });
  }
};

TEST_F(VornHotkeyWindowTest, TheHotkeyShowsHidesAndReopensThePanel) {
  ASSERT_NO_FATAL_FAILURE(open_ready("hotkey-ready"));
  ASSERT_TRUE(hotkey_registered()) << "the hotkey was never registered";

  (void)xdotool({"key", kHotkey});
  const std::string first = one_window_besides();
  ASSERT_FALSE(first.empty()) << "the hotkey opened no panel";
  // The screen is 1280 x 800; the default is 100 % x 30 % at the top.
  EXPECT_EQ(position_of(first), (std::pair{0, 0}));
  EXPECT_EQ(window_size(first), (std::pair{1280, 240}));

  ASSERT_NO_FATAL_FAILURE(focus_another_client());
  EXPECT_TRUE(eventually([&] { return windows_besides().empty(); }))
      << "focusing another client left the panel shown";

  (void)xdotool({"key", kHotkey});
  EXPECT_EQ(one_window_besides(), first) << "the hotkey did not show the same panel again";

  // The panel's shell ends, and its window with it.
  type_line(first, "exit");
  ASSERT_TRUE(eventually([&] { return windows_besides().empty(); }))
      << "the panel stayed after exit";
  ASSERT_NO_FATAL_FAILURE(focus_another_client());
  (void)xdotool({"key", kHotkey});
  const std::string fresh = one_window_besides();
  EXPECT_FALSE(fresh.empty()) << "after the panel was closed the hotkey opened none";
  EXPECT_NE(fresh, first);

  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
}

}  // namespace
}  // namespace vorn::e2e
