// Every window of the real program keeps showing its whole picture, whatever its other windows
// do: a second window opened, moved over the first, moved off it and closed, and the hotkey
// window shown and hidden, leave the first window's menu strip, tab bar, prompt and a command's
// output on screen, and typing there still draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/vorn_hotkey_window.h"
#include "tests/e2e/vorn_under_window_manager.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

// A command's output printed on this background, which nothing else on screen has.
constexpr Rgb kWindowPicturesOutput{200, 30, 40};
// The prompt's working directory, in the built-in prompt's pink.
constexpr Rgb kWindowPicturesPrompt{255, 143, 253};
// The menu strip and the tab bar, with their labels, lie in the window's top rows.
constexpr int kWindowPicturesChromeHeight = 70;

class VornWindowPicturesTest : public VornUnderWindowManagerTest {
 protected:
  // Where the coloured cells of a command that echoes `text` show in the window, once it ran.
  std::optional<Box> run_coloured(const std::string& window, const std::string& text) {
    if (!run_command(window, coloured_cells_then(kWindowPicturesOutput, text), text)) {
      return std::nullopt;
    }
    std::optional<Box> place = settled_place_of(xvfb.name(), window, kWindowPicturesOutput);
    if (!place) {
      if (std::optional<Screenshot> shot = Screenshot::of(xvfb.name(), window)) {
        shot->save_for_failure("no-" + text);
      }
    }
    return place;
  }

  // Decorated, the window at its first size reaches past the screen, where it cannot be read.
  void fit_on_screen() {
    (void)xdotool({"windowsize", xid, "900", "700"});
    ASSERT_TRUE(eventually([&] { return window_size(xid) == std::pair{900, 700}; }));
  }

  // What a window must show of its picture in `visible` (the part no other window covers): light
  // text in its top rows (the menu strip's and the tab bar's labels), the prompt and the coloured
  // output of a command, each where it was.
  void expect_whole_picture(const std::string& window, const Box& visible,
                            const std::optional<Box>& output_place, const std::string& what) {
    const std::optional<Screenshot> shot = Screenshot::settled(xvfb.name(), window, visible);
    ASSERT_TRUE(shot) << what << ": the window never held still showing more than one colour";
    const Box chrome{visible.left, 0, visible.right, kWindowPicturesChromeHeight};
    const std::vector<Rgb> chrome_pixels = shot->crop(chrome);
    const bool labels = std::any_of(chrome_pixels.begin(), chrome_pixels.end(),
                                    [](Rgb p) { return p.r > 150 && p.g > 150 && p.b > 150; });
    const bool prompt = shot->find(kWindowPicturesPrompt, visible).has_value();
    const std::optional<Box> output = shot->find(kWindowPicturesOutput, visible);
    const bool output_in_place = output && (!output_place || *output == *output_place);
    EXPECT_TRUE(labels) << what << ": no menu strip or tab bar";
    EXPECT_TRUE(prompt) << what << ": no prompt";
    EXPECT_TRUE(output_in_place) << what << ": the command's output is not where it was";
    if (!labels || !prompt || !output_in_place) shot->save_for_failure(what);
  }
};

TEST_F(VornWindowPicturesTest, ASecondWindowOpenedMovedOverlappingAndClosedLeavesTheFirstsPicture) {
  ASSERT_NO_FATAL_FAILURE(open_ready("pictures-ready"));
  ASSERT_NO_FATAL_FAILURE(fit_on_screen());
  const std::optional<Box> output = run_coloured(xid, "kept-output");
  ASSERT_TRUE(output) << "the command's output never showed";
  const std::pair<int, int> size = window_size(xid);
  const Box whole{0, 0, size.first - 1, size.second - 1};
  ASSERT_NO_FATAL_FAILURE(expect_whole_picture(xid, whole, output, "alone"));

  const std::string second = open_second_window();
  ASSERT_FALSE(second.empty()) << "ctrl+shift+n opened no window";
  ASSERT_TRUE(Screenshot::settled(xvfb.name(), second)) << "the second window never drew";

  // The window manager puts both at the top left; the second covers all of the first.
  struct Step {
    const char* what;
    int x, y;
    // What of the first window stays uncovered.
    Box visible;
  };
  const Step steps[] = {
      {"moved-off", 700, 400, {0, 0, 650, size.second - 1}},
      {"overlapping", 300, 300, {0, 0, 150, size.second - 1}},
      {"moved-off-again", 700, 400, {0, 0, 650, size.second - 1}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    (void)xdotool({"windowmove", "--sync", second, std::to_string(step.x), std::to_string(step.y)});
    ASSERT_NO_FATAL_FAILURE(expect_whole_picture(xid, step.visible, output, step.what));
  }

  // Typing into the first window draws there, beside the second window.
  (void)xdotool({"windowactivate", "--sync", xid});
  ASSERT_TRUE(run_command(xid, "echo typed-beside", "typed-beside"));
  ASSERT_TRUE(run_coloured(xid, "output-beside")) << "the new output never showed";
  ASSERT_NO_FATAL_FAILURE(
      expect_whole_picture(xid, steps[2].visible, std::nullopt, "typed-beside"));

  // The second window's shell ends, and the window with it.
  type_line(second, "exit");
  ASSERT_TRUE(eventually([&] { return shown_windows() == std::vector<std::string>{xid}; }))
      << "the second window stayed";
  ASSERT_NO_FATAL_FAILURE(expect_whole_picture(xid, whole, std::nullopt, "closed"));
  const std::optional<Box> last = run_coloured(xid, "output-after");
  ASSERT_TRUE(last) << "typing after the second window closed drew nothing";
  ASSERT_NO_FATAL_FAILURE(expect_whole_picture(xid, whole, last, "typed-after"));
}

using VornHotkeyWindowPicturesTest = WithHotkeyWindow<VornWindowPicturesTest>;

TEST_F(VornHotkeyWindowPicturesTest, TheHotkeyWindowShownAndHiddenLeavesTheMainWindowsPicture) {
  ASSERT_NO_FATAL_FAILURE(open_ready("hotkey-pictures-ready"));
  ASSERT_NO_FATAL_FAILURE(fit_on_screen());
  const std::optional<Box> output = run_coloured(xid, "kept-output");
  ASSERT_TRUE(output) << "the command's output never showed";
  ASSERT_TRUE(eventually([&] {
    return started_programs.back().progress->output().stdout_bytes.find(kHotkeyRegistered) !=
           std::string::npos;
  })) << "the hotkey was never registered";
  const Box whole{0, 0, window_size(xid).first - 1, window_size(xid).second - 1};

  for (int shown = 0; shown < 2; ++shown) {
    SCOPED_TRACE("shown " + std::to_string(shown + 1) + " times");
    (void)xdotool({"key", kHotkey});
    const std::string panel = one_window_besides();
    ASSERT_FALSE(panel.empty()) << "the hotkey showed no panel";
    ASSERT_TRUE(Screenshot::settled(xvfb.name(), panel)) << "the panel never drew";
    // The hotkey hides the panel it showed.
    (void)xdotool({"key", kHotkey});
    ASSERT_TRUE(eventually([&] { return windows_besides().empty(); })) << "the panel stayed shown";
    ASSERT_NO_FATAL_FAILURE(expect_whole_picture(xid, whole, output, "panel-hidden"));
  }
  const std::optional<Box> typed = run_coloured(xid, "output-after-panel");
  ASSERT_TRUE(typed) << "typing after the panel hid drew nothing";
  ASSERT_NO_FATAL_FAILURE(expect_whole_picture(xid, whole, typed, "typed-after-panel"));
}

}  // namespace
}  // namespace vorn::e2e
