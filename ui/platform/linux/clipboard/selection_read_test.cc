/*
 * Calls read_selection() directly over a plain Xlib connection, without SDL or Clipboard. The
 * fixture supplies what the function requires of its caller: a connection nobody else uses and a
 * window that selects property changes. The tests cover the owner's possible states: absent,
 * sending up to or past the bound, and silent.
 */
#include "ui/platform/linux/clipboard/selection_read.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/test_temp_dir.h"
#include "ui/platform/linux/testing/xclip_owner.h"
#include "ui/platform/linux/testing/xvfb_display.h"

// Last: Xlib's macros clash with names in other headers.
#include <X11/Xlib.h>

namespace vuvodo::linux_platform {
namespace {

using namespace std::chrono_literals;

// A reader's connection and window on a display of its own.
class SelectionReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xvfb.ok()) << xvfb.error();
    display = XOpenDisplay(xvfb.name().c_str());
    ASSERT_NE(display, nullptr);
    // The window is never mapped; it serves as the place where the owner puts its answer.
    window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    // Pieces of a large content are announced by PropertyNotify events; without this mask the read
    // would time out waiting for the first one.
    XSelectInput(display, window, PropertyChangeMask);
  }
  void TearDown() override {
    // TearDown also runs after a failed assertion in SetUp, when the display may still be null.
    if (display != nullptr) XCloseDisplay(display);
  }

  // Reads until the owner xclip started has taken the selection.
  base::Result<std::optional<std::string>> read_once_owned(const SelectionReadLimits& limits) {
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    // read_selection() returns nothing at once when there is no owner, so reading before xclip is
    // ready would look like an empty clipboard. If the wait runs out, the read goes ahead and the
    // test fails on its result.
    for (auto deadline = std::chrono::steady_clock::now() + 5s;
         XGetSelectionOwner(display, clipboard) == None &&
         std::chrono::steady_clock::now() < deadline;) {
      std::this_thread::sleep_for(20ms);
    }
    return read_selection(display, window, "CLIPBOARD", "UTF8_STRING", limits);
  }

  testing::XvfbDisplay xvfb;
  base::TempDir dir;
  Display* display = nullptr;
  Window window = 0;
};

TEST_F(SelectionReadTest, NoOwnerGivesNothing) {
  auto none = read_selection(display, window, "CLIPBOARD", "UTF8_STRING", {});
  // Two layers: the read itself succeeded, and the optional inside it is empty.
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());
}

TEST_F(SelectionReadTest, ContentOverTheBoundIsRefusedWhetherWholeOrInPieces) {
  // 100 KiB comes in one property, 3 MiB in pieces.
  for (std::size_t size : {std::size_t{100} << 10, std::size_t{3} << 20}) {
    const auto file = dir.write("big.txt", std::string(size, 'x'));
    SelectionReadLimits limits;
    // One byte under the content: for 102400 bytes the bound is 102399, the property is fetched in
    // 102399 / 4 + 1 = 25600 units, which hold all 102400 bytes, and the size check still refuses
    // them.
    limits.max_bytes = size - 1;
    {
      testing::XclipOwner owner(xvfb.name(), "UTF8_STRING", file.string());
      auto read = read_once_owned(limits);
      ASSERT_FALSE(read.has_value()) << size;
      EXPECT_NE(read.error().message().find("more than"), std::string::npos);
    }
    // A content of exactly the bound is accepted. The first owner's scope has ended by now, since
    // read_once_owned() takes whichever owner it finds.
    limits.max_bytes = size;
    testing::XclipOwner owner(xvfb.name(), "UTF8_STRING", file.string());
    auto read = read_once_owned(limits);
    ASSERT_TRUE(read.has_value()) << read.error().message();
    ASSERT_TRUE(read->has_value());
    EXPECT_EQ((*read)->size(), size);
  }
}

TEST_F(SelectionReadTest, AnOwnerThatNeverAnswersEndsTheReadAtItsTimeout) {
  // Another client takes the selection and then reads none of its events.
  Display* silent = XOpenDisplay(xvfb.name().c_str());
  ASSERT_NE(silent, nullptr);
  Window owner = XCreateSimpleWindow(silent, DefaultRootWindow(silent), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(silent, XInternAtom(silent, "CLIPBOARD", False), owner, CurrentTime);
  // Makes the server handle the ownership request now; left in this connection's buffer, the read
  // would find no owner and return nothing.
  XSync(silent, False);

  SelectionReadLimits limits;
  // Shorter than the default of two seconds, to keep the test quick.
  limits.answer_timeout = 200ms;
  auto read = read_selection(display, window, "CLIPBOARD", "UTF8_STRING", limits);
  ASSERT_FALSE(read.has_value());
  EXPECT_EQ(read.error().message(), "the clipboard's owner did not answer in time");
  XCloseDisplay(silent);
}

}  // namespace
}  // namespace vuvodo::linux_platform
