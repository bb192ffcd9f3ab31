#pragma once

// The real program on a desktop: openbox runs on the test's display before the program starts,
// so its window is decorated, given the keyboard and resized as a window manager does.

#include <gtest/gtest.h>

#include <memory>

#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_manager.h"

namespace vorn::e2e {

class VornUnderWindowManagerTest : public VornProcessTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xvfb.ok()) << xvfb.error();
    openbox = std::make_unique<WindowManager>(xvfb.name(), root.path() / "openbox");
    ASSERT_TRUE(openbox->started()) << "openbox did not start";
    ASSERT_TRUE(eventually([&] { return managed(xvfb.name()); }))
        << "openbox never took the screen";
  }

  // Ends the program the test left running, before the window manager and the display go.
  void TearDown() override {
    if (!vorn.valid()) return;
    auto ended = quit(vorn, xid);
    ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
    EXPECT_TRUE(ended_cleanly(*ended));
  }

  std::unique_ptr<WindowManager> openbox;
};

}  // namespace vorn::e2e
