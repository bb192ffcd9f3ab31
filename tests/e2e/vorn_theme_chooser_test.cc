// The theme chooser of the real program under Xvfb, opened with its key binding
// (Ctrl+Alt+Shift+T on Linux, where GNOME keeps Ctrl+Alt+T): moving the selection repaints the
// window in the highlighted theme at once, Escape puts the earlier theme back, Enter keeps the
// choice, and the next start shows it again. The theme on screen is read from the colour of the
// terminal's background beside the panel.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

int brightness(const Rgb& colour) { return colour.r + colour.g + colour.b; }

class VornThemeChooserTest : public VornProcessTest {
 protected:
  // The terminal's background at the right of the window, away from text and the panel.
  std::optional<Rgb> background() const {
    std::optional<Screenshot> shot = Screenshot::of(xvfb.name(), xid);
    if (!shot || shot->width() < 100) return std::nullopt;
    return shot->at(shot->width() - 40, shot->height() / 2);
  }
  bool background_becomes(const std::function<bool(const Rgb&)>& wanted) const {
    return eventually([&] {
      std::optional<Rgb> now = background();
      return now && wanted(*now);
    });
  }
  void keys(const std::string& keys) const {
    (void)xdotool({"windowfocus", "--sync", xid});
    (void)xdotool({"key", "--delay", "80", keys});
  }
  std::optional<std::string> stored_theme() const {
    std::ifstream in(root.path() / "config" / "vorn" / "user_defaults.json");
    if (!in) return std::nullopt;
    nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
    if (!stored.is_object() || !stored.contains("Theme")) return std::nullopt;
    return stored["Theme"].get<std::string>();
  }
};

TEST_F(VornThemeChooserTest, PreviewsLiveRevertsOnEscapeAndKeepsASavedThemeAcrossARestart) {
  ASSERT_NO_FATAL_FAILURE(open_ready("themes-ready"));
  ASSERT_TRUE(background_becomes([](const Rgb& c) { return brightness(c) < 200; }))
      << "the default theme is dark";
  const Rgb dark = *background();

  // Opens on the current theme (Dark, the first row); Down moves to Light, then Dracula.
  keys("ctrl+alt+shift+t");
  keys("Down");
  EXPECT_TRUE(background_becomes([](const Rgb& c) { return brightness(c) > 600; }))
      << "Light is applied while it is highlighted";
  keys("Down");
  EXPECT_TRUE(background_becomes([&](const Rgb& c) { return brightness(c) < 400 && c != dark; }))
      << "Dracula is applied while it is highlighted";
  keys("Escape");
  EXPECT_TRUE(background_becomes([&](const Rgb& c) { return c == dark; }))
      << "Escape puts the theme back";
  EXPECT_EQ(stored_theme(), std::nullopt) << "browsing stores nothing";

  keys("ctrl+alt+shift+t");
  keys("Down");
  ASSERT_TRUE(background_becomes([](const Rgb& c) { return brightness(c) > 600; }));
  keys("Return");
  EXPECT_TRUE(eventually([&] { return stored_theme() == "\"Light\""; }));
  // The panel is gone and the shell takes the keys again, still in the light theme.
  EXPECT_TRUE(run_command(xid, "echo after-chooser", "after-chooser"));
  EXPECT_GT(brightness(background().value_or(Rgb{})), 600);
  ASSERT_TRUE(quit(vorn, xid).has_value());

  ASSERT_NO_FATAL_FAILURE(open_ready("themes-ready"));
  EXPECT_TRUE(background_becomes([](const Rgb& c) { return brightness(c) > 600; }))
      << "the saved theme is the theme of the next start";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// A theme chosen by editing the settings file while the program runs is applied at once, and
// so is the theme picked for the system's mode once the file says to follow it.
TEST_F(VornThemeChooserTest, AThemeChosenInTheSettingsFileByHandIsAppliedAtOnce) {
  ASSERT_NO_FATAL_FAILURE(open_ready("themes-ready"));
  ASSERT_TRUE(background_becomes([](const Rgb& c) { return brightness(c) < 200; }));
  const Rgb dark = *background();

  edit_user_default_by_hand("Theme", "\"Light\"");
  EXPECT_TRUE(background_becomes([](const Rgb& c) { return brightness(c) > 600; }))
      << "the edited theme is drawn";

  edit_user_default_by_hand("SelectedSystemThemes", R"({"light":"Dracula","dark":"Dracula"})");
  edit_user_default_by_hand("SystemTheme", "true");
  EXPECT_TRUE(background_becomes([&](const Rgb& c) { return brightness(c) < 400 && c != dark; }))
      << "the theme picked for the system's mode is drawn";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
