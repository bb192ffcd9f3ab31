/*
 * Table test of the resource parser on literal strings, so it needs no X server.
 */
#include "ui/platform/linux/app/x11_ui_scale.h"

#include <gtest/gtest.h>

#include <string>

namespace vuvodo::linux_platform {
namespace {

struct ResourceCase {
  std::string resources;
  float scale;
};

TEST(X11UiScaleTest, XftDpiOver96IsTheScaleAndAnythingElseGivesOne) {
  // The accepted rows vary the layout: other entries around it, blanks about the name, a carriage
  // return, no final newline. The rejected numbers fail at different checks: "nan" and "inf" are
  // not finite, while 1e30 parses but exceeds the upper bound.
  const ResourceCase cases[] = {
      {"", 1.0f},
      {"Xft.antialias:\t1\nXft.hinting:\t1\n", 1.0f},
      {"Xft.dpi:\t192\n", 2.0f},
      {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.rgba:\trgb\n", 1.5f},
      {"Xft.dpi: 120.0", 1.25f},
      {"  Xft.dpi :\t96\r\n", 1.0f},
      // Other resources that merely end in dpi are not the desktop's scale.
      {"Xterm.dpi:\t192\nXft.dpix:\t192\n", 1.0f},
      {"Xft.dpi:\t0\n", 1.0f},
      {"Xft.dpi:\t-192\n", 1.0f},
      {"Xft.dpi:\tgarbage\n", 1.0f},
      {"Xft.dpi:\t192dpi\n", 1.0f},
      {"Xft.dpi:\t\n", 1.0f},
      {"Xft.dpi:\tnan\n", 1.0f},
      {"Xft.dpi:\tinf\n", 1.0f},
      {"Xft.dpi:\t1e30\n", 1.0f},
      {"Xft.dpi\n", 1.0f},
  };
  for (const ResourceCase& c : cases) {
    // Printing the resource text identifies the failing row.
    EXPECT_FLOAT_EQ(ui_scale_from_resources(c.resources), c.scale) << c.resources;
  }
}

}  // namespace
}  // namespace vuvodo::linux_platform
