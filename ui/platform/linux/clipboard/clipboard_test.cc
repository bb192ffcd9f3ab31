/*
 * Exercises uri-list parsing on its own, then the whole Clipboard against a virtual X display on
 * which xclip plays the other client. The fixture starts the display, then SDL, then the
 * Clipboard, and takes the last two down in reverse order. SDL answers requests for our own
 * content while its events are pumped, so the helpers run the blocking side on another thread and
 * pump on this one. Tests that let xclip take a selection poll with read_until() instead of
 * reading once.
 */
#include "ui/platform/linux/clipboard/clipboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "base/subprocess.h"
#include "base/test_temp_dir.h"
#include "ui/platform/linux/clipboard/uri_list.h"
#include "ui/platform/linux/testing/xclip_owner.h"
#include "ui/platform/linux/testing/xvfb_display.h"

namespace vuvodo::linux_platform {
namespace {

using platform::ClipboardContent;
using platform::Paths;
using platform::PlainText;
using testing::XclipOwner;

// The fourth list shows the three fates of an escape: "%2" is cut short and its line is dropped,
// "%00" would decode to a NUL and is dropped too, and "%E2%9C%93" decodes to the three UTF-8 bytes
// of a check mark. The third ends without a newline, so its last line must still be taken.
TEST(UriList, KeepsLocalFilesOnly) {
  struct Case {
    const char* list;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {"file:///home/u/a.txt\r\nfile:///home/u/b%20c.txt\r\n",
       {"/home/u/a.txt", "/home/u/b c.txt"}},
      {"# a comment\nfile://localhost/tmp/x\n", {"/tmp/x"}},
      {"https://example.com/a\nfile://other-host/tmp/y\nfile:///tmp/z", {"/tmp/z"}},
      {"file:///bad%2\nfile:///nul%00here\nfile:///%E2%9C%93", {"/\xE2\x9C\x93"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(paths_from_uri_list(c.list), c.paths) << c.list;
  }
}

class ClipboardTest : public ::testing::Test {
 protected:
  // DISPLAY is set before SDL_Init, which reads it to choose the X server; set later, SDL would
  // open the desktop's own display or none.
  void SetUp() override {
    ASSERT_TRUE(xvfb.ok()) << xvfb.error();
    ::setenv("DISPLAY", xvfb.name().c_str(), 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    clipboard = std::make_unique<Clipboard>(xvfb.name().c_str());
  }
  void TearDown() override {
    // The Clipboard goes while SDL is still initialised, and the display, a member, outlives both.
    clipboard.reset();
    SDL_Quit();
  }

  // A read on another thread, as the views make it, while this one keeps SDL answering for our
  // own window (and first sends what SDL has queued, as the main loop would have).
  base::Result<ClipboardContent> read(Selection selection = Selection::Clipboard) {
    SDL_PumpEvents();
    // The lambda captures by reference, which holds because the future is waited for before this
    // function returns.
    auto content = std::async(std::launch::async, [&] { return clipboard->read(selection); });
    while (content.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
      SDL_PumpEvents();
    }
    return content.get();
  }

  // Reads until the content is `expected` or a few seconds pass (the peer takes the selection
  // a moment after it starts).
  base::Result<ClipboardContent> read_until(const ClipboardContent& expected,
                                            Selection selection = Selection::Clipboard) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    base::Result<ClipboardContent> content = read(selection);
    // A failed read compares unequal to `expected`, so errors are retried as well; at the deadline
    // the last result is returned and the caller's assertion shows it.
    while (content != expected && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      content = read(selection);
    }
    return content;
  }

  // xclip's output for the selection, while this thread keeps SDL answering.
  std::string xclip_output(const std::string& selection = "clipboard") {
    base::ProcessOptions options;
    options.environment = {{"DISPLAY", xvfb.name()}};
    // xclip runs as its own process and asks our window for the content, so waiting for it without
    // pumping would leave its request unanswered.
    auto output = std::async(std::launch::async, [&] {
      return base::run_process({"xclip", "-o", "-selection", selection}, options);
    });
    while (output.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
      SDL_PumpEvents();
    }
    auto result = output.get();
    // The marker text makes a failed run differ from an empty selection.
    return result && result->succeeded() ? result->stdout_bytes : "<xclip failed>";
  }

  // Declared first and so destroyed last, after the Clipboard and the files that use it.
  testing::XvfbDisplay xvfb;
  base::TempDir dir;
  std::unique_ptr<Clipboard> clipboard;
};

TEST_F(ClipboardTest, AnEmptyClipboardReadsAsEmptyText) {
  // With no owner the read succeeds with empty text; it is not an error.
  EXPECT_EQ(read(), ClipboardContent{PlainText{""}});
}

TEST_F(ClipboardTest, TextRoundTripsWithAnotherClient) {
  const std::string text = "echo \"héllo\" ✓\nsecond line";
  clipboard->write(text);
  // Both directions of our own content: first read back by ourselves, then by xclip.
  EXPECT_EQ(read(), ClipboardContent{PlainText{text}});
  EXPECT_EQ(xclip_output(), text);

  auto file = dir.write("copied.txt", "from xclip ✓");
  XclipOwner owner(xvfb.name(), "UTF8_STRING", file.string());
  // Until xclip takes the selection, a read still returns the text written above, so a single read
  // could see the old content.
  EXPECT_EQ(read_until(PlainText{"from xclip ✓"}), ClipboardContent{PlainText{"from xclip ✓"}});
}

// xclip hands over anything larger than a quarter of the request limit in pieces.
TEST_F(ClipboardTest, LargeTextArrivesWhole) {
  for (std::size_t size : {std::size_t{1} << 20, std::size_t{10} << 20}) {
    std::string text;
    text.reserve(size);
    // Numbered lines make a lost, repeated or swapped piece change the text; the resize then cuts
    // the last line to the exact size.
    for (std::size_t i = 0; text.size() < size; ++i) text += "line " + std::to_string(i) + "\n";
    text.resize(size);
    auto file = dir.write("large.txt", text);
    XclipOwner owner(xvfb.name(), "UTF8_STRING", file.string());
    const auto content = read_until(PlainText{text});
    ASSERT_TRUE(content.has_value()) << content.error().message();
    const auto* plain = std::get_if<PlainText>(&*content);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->text.size(), size);
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of text.
    EXPECT_TRUE(plain->text == text);
  }
}

// What was selected goes to the primary selection and leaves the clipboard alone; a large
// primary selection arrives in pieces, as a large clipboard does.
TEST_F(ClipboardTest, ThePrimarySelectionIsItsOwnAndArrivesWhole) {
  // Both selections are written before either is read, so a write that landed in the wrong one
  // would show up in the reads.
  clipboard->write("on the clipboard");
  clipboard->write("selected ✓", Selection::Primary);
  EXPECT_EQ(read(Selection::Primary), ClipboardContent{PlainText{"selected ✓"}});
  EXPECT_EQ(read(), ClipboardContent{PlainText{"on the clipboard"}});
  EXPECT_EQ(xclip_output("primary"), "selected ✓");

  std::string text;
  for (std::size_t i = 0; text.size() < (std::size_t{1} << 20); ++i) {
    text += "selected line " + std::to_string(i) + "\n";
  }
  auto file = dir.write("selected.txt", text);
  XclipOwner owner(xvfb.name(), "UTF8_STRING", file.string(), "primary");
  const auto content = read_until(PlainText{text}, Selection::Primary);
  ASSERT_TRUE(content.has_value()) << content.error().message();
  EXPECT_TRUE(*content == ClipboardContent{PlainText{text}});
  // xclip now owns the primary selection while the clipboard is still ours and unchanged.
  EXPECT_EQ(read(), ClipboardContent{PlainText{"on the clipboard"}});
}

TEST_F(ClipboardTest, CopiedFilesReadAsTheirPathsInOrder) {
  auto list = dir.write("list", "file:///home/user/a%20b.txt\r\nfile:///home/user/c.txt\r\n");
  XclipOwner owner(xvfb.name(), "text/uri-list", list.string());
  // The space comes from "%20", and the order of the list is part of the comparison.
  ClipboardContent expected = Paths{{"/home/user/a b.txt", "/home/user/c.txt"}};
  EXPECT_EQ(read_until(expected), expected);
}

}  // namespace
}  // namespace vuvodo::linux_platform
