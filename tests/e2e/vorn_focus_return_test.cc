// Every modal, panel and palette of the workspace in the real program under Xvfb gives the
// keyboard back to the shell when Escape closes it: each is opened as a user opens it (its key,
// or its row in the command palette), shown, closed with Escape, and then a typed command must
// run in the pane and its output be stored.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/vorn_under_window_manager.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

// How a view is opened: keys pressed, or a row of the command palette chosen by its query.
struct Opener {
  std::string name;
  std::string keys;
  std::string palette_query;
};

const std::vector<Opener>& openers() {
  static const std::vector<Opener> table = {
      {"command palette", "ctrl+shift+p", ""},
      {"navigation palette", "", "Toggle navigation palette"},
      {"launch configuration palette", "", "Launch configuration palette"},
      {"launch configuration save dialog", "", "Save new launch configuration"},
      {"settings", "", "Open settings"},
      {"keybindings editor", "", "Open keybindings editor"},
      {"theme picker", "", "Open theme picker"},
      {"resource center", "ctrl+shift+slash", ""},
      // Bound to ctrl-shift-I as written, which this build's Ctrl+Shift chord takes: Ctrl+Alt.
      {"command search", "ctrl+alt+i", ""},
      {"invite modal", "", "Invite People"},
      {"changelog", "", "View latest changelog"},
      {"tab rename", "", "Rename the current tab"},
  };
  return table;
}

class VornFocusReturnTest : public VornUnderWindowManagerTest {
 protected:
  std::optional<Screenshot> settled() const { return Screenshot::settled(xvfb.name(), xid); }

  void open(const Opener& opener) const {
    (void)xdotool({"windowfocus", "--sync", xid});
    if (!opener.keys.empty()) {
      (void)xdotool({"key", opener.keys});
      return;
    }
    (void)xdotool({"key", "ctrl+shift+p"});
    (void)xdotool({"type", "--delay", "30", opener.palette_query});
    (void)xdotool({"key", "Return"});
  }

  // Whether the window came to show something else than `before`, beyond a blinking cursor.
  bool shows_more_than(const Screenshot& before) const {
    return eventually(
        [&] {
          const std::optional<Screenshot> now = Screenshot::of(xvfb.name(), xid);
          if (!now || now->width() != before.width() || now->height() != before.height()) {
            return false;
          }
          int changed = 0;
          for (int y = 0; y < now->height(); ++y) {
            for (int x = 0; x < now->width(); ++x) changed += now->at(x, y) != before.at(x, y);
          }
          return changed > 200;
        },
        10s);
  }
};

TEST_F(VornFocusReturnTest, EscapeOnEveryModalPanelAndPaletteGivesTheKeysBackToTheShell) {
  // The resource center is drawn only with the onboarding features on.
  write_user_defaults({{"OnboardingFeaturesEnabled", "true"}});
  // The program with the command search, which no channel turns on yet.
  ASSERT_NO_FATAL_FAILURE(open_ready("focus-ready", VORN_COMMAND_SEARCH_EXECUTABLE));
  for (size_t row = 0; row < openers().size(); ++row) {
    const Opener& opener = openers()[row];
    SCOPED_TRACE(opener.name);
    const std::optional<Screenshot> before = settled();
    ASSERT_TRUE(before) << "the window never held still";
    open(opener);
    const bool shown = shows_more_than(*before);
    EXPECT_TRUE(shown) << "it did not open";
    if (!shown) before->save_for_failure("not-opened-" + std::to_string(row));
    std::this_thread::sleep_for(300ms);
    (void)xdotool({"key", "Escape"});
    const std::string marker = "back-from-" + std::to_string(row);
    EXPECT_TRUE(run_command(xid, "echo " + marker, marker)) << "the keys did not reach the shell";
    if (HasFailure()) {
      if (const std::optional<Screenshot> now = settled()) {
        now->save_for_failure("after-" + std::to_string(row));
      }
      break;
    }
  }
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
  if (HasFailure()) ADD_FAILURE() << output_of(*ended);
}

// With the resource center open beside the pane, Escape on the command palette gives the keys
// back to where they were before it opened: to the panel, whose Escape then closes it, or to the
// shell, once a click has put them there.
TEST_F(VornFocusReturnTest, EscapeOnThePaletteBesideTheResourceCenterGivesTheKeysBack) {
  write_user_defaults({{"OnboardingFeaturesEnabled", "true"}});
  ASSERT_NO_FATAL_FAILURE(open_ready("focus-ready"));
  const auto press_settled = [&](const std::string& keys) {
    (void)xdotool({"windowfocus", "--sync", xid});
    (void)xdotool({"key", keys});
    std::this_thread::sleep_for(500ms);
  };

  press_settled("ctrl+shift+slash");
  press_settled("ctrl+shift+p");
  press_settled("Escape");
  // Back in the panel: its Escape closes it and the shell has the keys.
  press_settled("Escape");
  EXPECT_TRUE(run_command(xid, "echo from-the-panel", "from-the-panel"));

  press_settled("ctrl+shift+slash");
  const auto [width, height] = window_size(xid);
  click_at(xid, width / 4, height / 2);
  std::this_thread::sleep_for(500ms);
  press_settled("ctrl+shift+p");
  press_settled("Escape");
  EXPECT_TRUE(run_command(xid, "echo beside-the-panel", "beside-the-panel"));

  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
  if (HasFailure()) ADD_FAILURE() << output_of(*ended);
}

}  // namespace
}  // namespace vorn::e2e
