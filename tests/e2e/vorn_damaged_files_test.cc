// The user's own files damaged before the real program starts under Xvfb: it opens its window
// all the same, tells of them in a toast, names each in its log by its full path without a raw
// byte of the file, and leaves what the user wrote as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "base/test_hostile_yaml.h"
#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

using VornDamagedFilesTest = VornProcessTest;

// The messages of the records of `log` that name `file`: each line without its time and its
// level, which the terminal's log colours.
std::string messages_naming(const std::string& log, const fs::path& file) {
  std::istringstream lines(log);
  std::string naming;
  for (std::string line; std::getline(lines, line);) {
    if (line.find(file.string()) == std::string::npos) continue;
    const std::size_t level_end = line.find("] ");
    naming += line.substr(level_end == std::string::npos ? 0 : level_end + 2) + "\n";
  }
  return naming;
}

TEST_F(VornDamagedFilesTest, FilesDamagedBeforeTheStartAreToldAndLeftAsTheyWere) {
  // 20 KB of key bindings that stand for 20 MB, and a theme and settings whose errors would
  // quote a terminal's control sequences.
  std::string bindings = "a:add: &a " + std::string(20'000, 'x') + "\n";
  for (int i = 0; i < 1'000; ++i) bindings += "k" + std::to_string(i) + ": *a\n";
  const fs::path keybindings = root.write("home/.vorn/keybindings.yaml", bindings);
  const fs::path theme =
      root.write("home/.vorn/themes/broken.yaml", "background: \"\\\x1b]0;owned\x07\"\n");
  // Settings cut off after a title-setting sequence: not JSON at all.
  const std::string defaults_text = "{\"FontSize\": \"\x1b]0;owned\x07";
  const fs::path defaults = root.write("config/vorn/user_defaults.json", defaults_text);
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  vorn = start();
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";

  // Shown with the first frames, and gone after its ten seconds; the window works meanwhile.
  std::optional<Screenshot> shown;
  EXPECT_TRUE(eventually([&] {
    shown = Screenshot::of(xvfb.name(), xid);
    return shown && shown->error_toast_pixels() > 2000;
  })) << "no toast";
  if (HasFailure() && shown) shown->save_for_failure("no-toast");
  // The message names the files and says why: it wraps onto more lines in a taller box instead
  // of being cut at the toast's width. One line of it is 46 pixels tall with the padding.
  if (shown) {
    int top = shown->height(), bottom = -1;
    for (int y = shown->height() / 2; y < shown->height(); ++y) {
      for (int x = 0; x < shown->width(); ++x) {
        const Rgb p = shown->at(x, y);
        if (p.r > 110 && p.r > p.g + 30 && p.g > p.b + 30) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    }
    EXPECT_GT(bottom - top, 60) << "the toast shows one line";
    if (HasFailure()) shown->save_for_failure("toast-cut");
  }
  EXPECT_TRUE(run_command(xid, "echo damaged-ready", "damaged-ready"));
  EXPECT_TRUE(eventually([&] {
    const std::optional<Screenshot> now = Screenshot::of(xvfb.name(), xid);
    return now && now->error_toast_pixels() < 500;
  })) << "the toast stayed";

  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended) << ended.error().to_string();
  const std::string& log = ended->stdout_bytes;
  EXPECT_NE(log.find("Unable to deserialize stored keybindings in \"" + keybindings.string() +
                     "\": aliases expand the document past"),
            std::string::npos)
      << output_of(*ended);
  EXPECT_NE(log.find("Failed to parse config file at \"" + theme.string() + "\""),
            std::string::npos)
      << output_of(*ended);
  EXPECT_NE(log.find("user defaults in " + defaults.string() + " are unreadable"),
            std::string::npos)
      << output_of(*ended);
  for (const fs::path& file : {keybindings, theme, defaults}) {
    const std::string naming = messages_naming(log, file);
    EXPECT_EQ(naming.find_first_of("\x1b\x07"), std::string::npos) << "quoted raw: " << naming;
  }
  EXPECT_EQ(root.read("home/.vorn/keybindings.yaml"), bindings);
  // Its bytes are kept beside it before the program saves a setting over it.
  std::string kept;
  for (const auto& entry : fs::directory_iterator(defaults.parent_path())) {
    if (entry.path().filename().string().starts_with("user_defaults.json.unreadable-")) {
      kept = file_text(entry.path());
    }
  }
  EXPECT_EQ(kept, defaults_text);
}

// A theme with one colour that does not read is still the theme: the window is drawn on its
// background, and the toast and the log name the key that was ignored.
TEST_F(VornDamagedFilesTest, AThemeWithABadColourIsDrawnAndTheKeyTold) {
  const fs::path theme = root.write(
      "home/.vorn/themes/bad_value.yaml",
      "background: '#204060'\n"
      "accent: '#00c2ff'\n"
      "foreground: 'white'\n"
      "details: darker\n"
      "terminal_colors:\n"
      "  normal: {black: '#000000', red: '#zzzzzz', green: '#00ff00', yellow: '#ffff00',\n"
      "           blue: '#0000ff', magenta: '#ff00ff', cyan: '#00ffff', white: '#ffffff'}\n"
      "  bright: {black: '#111111', red: '#ff1111', green: '#11ff11', yellow: '#ffff11',\n"
      "           blue: '#1111ff', magenta: '#ff11ff', cyan: '#11ffff', white: '#ffffff'}\n");
  nlohmann::json kind = {{"Custom", {{"name", "Bad Value"}, {"path", theme.string()}}}};
  write_user_defaults({{"Theme", kind.dump()}});
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  vorn = start();
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";

  std::optional<Screenshot> shown;
  EXPECT_TRUE(eventually([&] {
    shown = Screenshot::of(xvfb.name(), xid);
    return shown && shown->error_toast_pixels() > 2000;
  })) << "no toast";
  EXPECT_TRUE(run_command(xid, "echo theme-ready", "theme-ready"));
  // The terminal's background at the right of the window, away from text and the toast.
  EXPECT_TRUE(eventually([&] {
    const std::optional<Screenshot> now = Screenshot::of(xvfb.name(), xid);
    return now && now->width() > 100 &&
           now->at(now->width() - 40, now->height() / 2) == Rgb{0x20, 0x40, 0x60};
  })) << "the theme's background is not drawn";

  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended) << ended.error().to_string();
  const std::string& log = ended->stdout_bytes;
  for (const std::string key : {"foreground", "terminal_colors.normal.red"}) {
    EXPECT_NE(log.find(key + " was ignored: "), std::string::npos) << key << "\n"
                                                                    << output_of(*ended);
  }
  EXPECT_EQ(log.find("Failed to parse config file at \"" + theme.string()), std::string::npos)
      << output_of(*ended);
}

}  // namespace
}  // namespace vorn::e2e
