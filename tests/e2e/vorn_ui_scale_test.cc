// The program on an X11 desktop that asks for a scale through its resource database (Xft.dpi
// in RESOURCE_MANAGER on the root window, as `xrdb` sets it): at 192 dpi everything is drawn
// at twice its size, a cell of text twice as tall and wide as with no such resource; a value
// that is no dpi (0, negative, garbage) leaves the UI at 1x.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_screenshot.h"

// After the screenshot header, which brings Xlib in last.
#include <X11/Xatom.h>

namespace vorn::e2e {
namespace {

// The background of the printed cells, blank so that no glyph covers it, to find them on screen.
constexpr Rgb kCells{200, 30, 40};
constexpr int kPrintedCells = 8;

// The display's resource database, set as `xrdb` sets it (an empty text takes it away); the test
// server never resets, so what is set stays for the program's next start.
class Resources {
 public:
  explicit Resources(const std::string& display_name)
      : display_(XOpenDisplay(display_name.c_str())) {}
  ~Resources() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;
  bool ok() const { return display_ != nullptr; }

  void set(const std::string& resources) {
    if (resources.empty()) {
      XDeleteProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER);
    } else {
      XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8,
                      PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                      static_cast<int>(resources.size()));
    }
    XSync(display_, False);
  }

 private:
  Display* display_;
};

struct CellsSize {
  int width = 0;
  int height = 0;
};

class VornUiScaleTest : public VornProcessTest {
 protected:
  // Starts the program under `resources`, prints a row of coloured cells and gives the size
  // they are drawn at; the program is ended again and its data removed for the next start.
  std::optional<CellsSize> printed_cells_under(Resources& database, const std::string& resources) {
    database.set(resources);
    vorn = start();
    xid = window();
    if (xid.empty()) return std::nullopt;
    // At 2x the window opens larger than the screen, which a screenshot cannot read.
    (void)xdotool({"windowsize", "--sync", xid, "1000", "700"});
    (void)xdotool({"windowmove", "--sync", xid, "0", "0"});
    std::optional<Box> cells;
    if (run_command(xid,
                    fmt::format("printf '\\033\\13348;2;{};{};{}m%{}s\\033\\1330m\\n' ''; "
                                "echo printed",
                                kCells.r, kCells.g, kCells.b, kPrintedCells),
                    "printed")) {
      cells = settled_place_of(xvfb.name(), xid, kCells);
    }
    auto ended = quit(vorn, xid);
    EXPECT_TRUE(ended.has_value()) << (ended ? "" : ended.error().to_string());
    if (ended) {
      EXPECT_TRUE(ended_cleanly(*ended));
    }
    fs::remove_all(root.path() / "data");
    if (!cells) {
      ADD_FAILURE() << "no printed cells under \"" << resources << "\"";
      return std::nullopt;
    }
    return CellsSize{cells->right - cells->left + 1, cells->bottom - cells->top + 1};
  }
};

TEST_F(VornUiScaleTest, XftDpiScalesTheDrawnUiAndBadValuesLeaveIt) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  Resources database(xvfb.name());
  ASSERT_TRUE(database.ok()) << "no connection to the display";
  const std::optional<CellsSize> unscaled = printed_cells_under(database, "");
  ASSERT_TRUE(unscaled);
  const std::optional<CellsSize> doubled =
      printed_cells_under(database, "Xft.dpi:\t192\nXft.antialias:\t1\n");
  ASSERT_TRUE(doubled);
  EXPECT_NEAR(doubled->height, 2 * unscaled->height, 2);
  EXPECT_NEAR(doubled->width, 2 * unscaled->width, 2);

  for (const std::string bad : {"0", "-96", "garbage"}) {
    const std::optional<CellsSize> left = printed_cells_under(database, "Xft.dpi:\t" + bad + "\n");
    ASSERT_TRUE(left) << bad;
    EXPECT_EQ(left->height, unscaled->height) << bad;
    EXPECT_EQ(left->width, unscaled->width) << bad;
  }
}

}  // namespace
}  // namespace vorn::e2e
