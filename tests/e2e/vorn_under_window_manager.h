#pragma once

// The real program on a desktop: openbox runs on the test's display before the program starts,
// so its window is decorated, given the keyboard and resized as a window manager does.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_manager.h"

namespace vorn::e2e {

// `Fixture` (a VornProcessTest) with openbox on its display before its own set-up runs.
template <typename Fixture>
class UnderWindowManager : public Fixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(this->xvfb.ok()) << this->xvfb.error();
    ASSERT_NO_FATAL_FAILURE(place_windows_top_left());
    openbox = std::make_unique<WindowManager>(this->xvfb.name(), this->root.path() / "openbox");
    ASSERT_TRUE(openbox->started()) << "openbox did not start";
    ASSERT_TRUE(this->eventually([&] { return managed(this->xvfb.name()); }))
        << "openbox never took the screen";
    ASSERT_NO_FATAL_FAILURE(Fixture::SetUp());
  }

  // Ends the program the test left running, before the window manager and the display go.
  void TearDown() override {
    Fixture::TearDown();
    if (!this->vorn.valid()) return;
    auto ended = this->quit(this->vorn, this->xid);
    ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
    EXPECT_TRUE(this->ended_cleanly(*ended));
  }

  // Opens another window with Ctrl+Shift+N beside the test's one and gives its id; empty when
  // none came.
  std::string open_second_window() const {
    this->press(this->xid, "ctrl+shift+n");
    std::vector<std::string> others;
    const bool opened = this->eventually([&] {
      others = this->shown_windows();
      std::erase(others, this->xid);
      return others.size() == 1;
    });
    return opened ? others.front() : std::string();
  }

  std::unique_ptr<WindowManager> openbox;

 private:
  // The program centres its 1024 x 768 window on the 1280 x 800 screen, and the title bar then
  // pushes its lower edge off the screen, whose pixels the server never reads back: openbox's
  // own configuration, but with the program's windows placed at the screen's top left.
  void place_windows_top_left() {
    std::ifstream in("/etc/xdg/openbox/rc.xml");
    std::string rc(std::istreambuf_iterator<char>(in), {});
    const std::size_t end = rc.find("</applications>");
    ASSERT_NE(end, std::string::npos) << "no openbox configuration to start from";
    rc.insert(end,
              "<application class=\"vorn\"><position force=\"yes\"><x>0</x><y>0</y>"
              "</position></application>\n");
    this->root.write("openbox/openbox/rc.xml", rc);
  }
};

using VornUnderWindowManagerTest = UnderWindowManager<VornProcessTest>;

}  // namespace vorn::e2e
