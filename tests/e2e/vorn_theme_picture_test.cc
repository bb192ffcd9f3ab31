// A custom theme's background picture in the real program under Xvfb: a theme file in
// ~/.vorn/themes naming a picture (relative to that folder, or by an absolute path) shows the
// picture behind the terminal, and a theme whose picture is missing keeps its colours and says
// once, not on every frame, that the picture cannot be drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_screenshot.h"
#include "ui/platform/linux/renderer/png_file.h"

namespace vorn::e2e {
namespace {

// The picture's one colour, which no built-in colour of the theme below has.
constexpr Rgb kThemePictureColour{20, 200, 60};

// A theme on black whose picture shows fully (opacity 100), so the window shows the picture.
std::string theme_file_naming(const std::string& picture) {
  return "background: '#000000'\n"
         "accent: '#00c2ff'\n"
         "foreground: '#ffffff'\n"
         "details: darker\n"
         "background_image:\n"
         "  path: '" +
         picture +
         "'\n"
         "  opacity: 100\n"
         "terminal_colors:\n"
         "  normal: {black: '#000000', red: '#ff0000', green: '#00ff00', yellow: '#ffff00',\n"
         "           blue: '#0000ff', magenta: '#ff00ff', cyan: '#00ffff', white: '#ffffff'}\n"
         "  bright: {black: '#111111', red: '#ff1111', green: '#11ff11', yellow: '#ffff11',\n"
         "           blue: '#1111ff', magenta: '#ff11ff', cyan: '#11ffff', white: '#ffffff'}\n";
}

class VornThemePictureTest : public VornProcessTest {
 protected:
  // Writes ~/.vorn/themes/meadow.yaml naming `picture` and makes it the stored theme.
  void use_theme_naming(const std::string& picture) {
    const fs::path file = root.write("home/.vorn/themes/meadow.yaml", theme_file_naming(picture));
    nlohmann::json kind = {{"Custom", {{"name", "Meadow"}, {"path", file.string()}}}};
    write_user_defaults({{"Theme", kind.dump()}});
  }
  void write_picture(const fs::path& path) const {
    fs::create_directories(path.parent_path());
    vuvodo::Bitmap picture{{64, 48}, {}};
    for (int i = 0; i < 64 * 48; ++i) {
      picture.rgba.insert(picture.rgba.end(), {kThemePictureColour.r, kThemePictureColour.g,
                                               kThemePictureColour.b, 255});
    }
    ASSERT_TRUE(vuvodo::linux_platform::write_png(path, picture).has_value());
  }
  // The terminal's background at the right of the window, away from text.
  std::optional<Rgb> background() const {
    std::optional<Screenshot> shot = Screenshot::of(xvfb.name(), xid);
    if (!shot || shot->width() < 100) return std::nullopt;
    return shot->at(shot->width() - 40, shot->height() / 2);
  }
};

TEST_F(VornThemePictureTest, APictureNamedRelativelyOrAbsolutelyIsDrawnBehindTheTerminal) {
  struct Case {
    const char* what;
    fs::path picture_file;
    std::string named_as;
  };
  const fs::path themes = root.path() / "home" / ".vorn" / "themes";
  const fs::path elsewhere = root.path() / "pictures" / "meadow.png";
  const Case cases[] = {
      {"relative to the themes folder", themes / "pics" / "meadow.png", "pics/meadow.png"},
      {"by an absolute path outside it", elsewhere, elsewhere.string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(write_picture(c.picture_file));
    use_theme_naming(c.named_as);
    ASSERT_NO_FATAL_FAILURE(open_ready("picture-ready"));
    const bool shown = eventually([&] { return background() == kThemePictureColour; });
    if (!shown) {
      if (std::optional<Screenshot> shot = Screenshot::of(xvfb.name(), xid)) {
        shot->save_for_failure("theme-picture");
      }
    }
    EXPECT_TRUE(shown) << "the picture is drawn behind the terminal";
    auto ended = quit(vorn, xid);
    ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
    EXPECT_EQ(output_of(*ended).find("Unable to render image"), std::string::npos)
        << output_of(*ended);
    fs::remove(c.picture_file);
  }
}

TEST_F(VornThemePictureTest, AMissingPictureKeepsTheThemesColoursAndIsReportedOnce) {
  use_theme_naming("pics/gone.png");
  ASSERT_NO_FATAL_FAILURE(open_ready("missing-picture-ready"));
  // Frames keep coming while commands run and print.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(run_command(xid, "echo frame-" + std::to_string(i), "frame-" + std::to_string(i)));
  }
  EXPECT_EQ(background(), (Rgb{0, 0, 0})) << "the theme's black background still shows";
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  const std::string output = output_of(*ended);
  // One line of the log names the picture, however many frames were drawn.
  size_t reports = 0;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    reports += line.find("gone.png") != std::string::npos;
  EXPECT_EQ(reports, 1u) << output;
}

}  // namespace
}  // namespace vorn::e2e
