#include "ui/platform/linux/clipboard/clipboard.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "base/subprocess.h"
#include "base/test_temp_dir.h"
#include "ui/platform/linux/clipboard/uri_list.h"
#include "ui/platform/linux/testing/xvfb_display.h"

extern char** environ;

namespace vuvodo::linux_platform {
namespace {

using platform::ClipboardContent;
using platform::Paths;
using platform::PlainText;

TEST(UriList, KeepsLocalFilesOnly) {
  struct Case {
    const char* list;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {"file:///home/u/a.txt\r\nfile:///home/u/b%20c.txt\r\n", {"/home/u/a.txt", "/home/u/b c.txt"}},
      {"# a comment\nfile://localhost/tmp/x\n", {"/tmp/x"}},
      {"https://example.com/a\nfile://other-host/tmp/y\nfile:///tmp/z", {"/tmp/z"}},
      {"file:///bad%2\nfile:///nul%00here\nfile:///%E2%9C%93", {"/\xE2\x9C\x93"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(paths_from_uri_list(c.list), c.paths) << c.list;
  }
}

// xclip as the other client: it owns the clipboard with the file's bytes until it is stopped.
class XclipOwner {
 public:
  XclipOwner(const std::string& display, const std::string& target, const std::string& file) {
    std::string display_var = "DISPLAY=" + display;
    std::vector<std::string> env = {display_var};
    for (char** var = environ; *var != nullptr; ++var) {
      if (std::string_view(*var).rfind("DISPLAY=", 0) != 0) {
        env.emplace_back(*var);
      }
    }
    std::vector<char*> envp;
    for (auto& entry : env) {
      envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    // -quiet keeps it in the foreground, so the pid is the one that serves.
    const char* argv[] = {"xclip", "-quiet", "-selection", "clipboard", "-t",
                          target.c_str(), "-i", file.c_str(), nullptr};
    if (posix_spawnp(&pid_, "xclip", nullptr, nullptr, const_cast<char**>(argv), envp.data()) !=
        0) {
      pid_ = -1;
    }
  }
  ~XclipOwner() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }

 private:
  pid_t pid_ = -1;
};

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xvfb.ok()) << xvfb.error();
    ::setenv("DISPLAY", xvfb.name().c_str(), 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    clipboard = std::make_unique<Clipboard>(xvfb.name().c_str());
  }
  void TearDown() override {
    clipboard.reset();
    SDL_Quit();
  }

  // Reads until the content is `expected` or a few seconds pass (the peer takes the selection
  // a moment after it starts).
  ClipboardContent read_until(const ClipboardContent& expected) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    ClipboardContent content = clipboard->read();
    while (content != expected && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      content = clipboard->read();
    }
    return content;
  }

  // xclip's output for the clipboard, while this thread keeps SDL answering.
  std::string xclip_output() {
    base::ProcessOptions options;
    options.environment = {{"DISPLAY", xvfb.name()}};
    auto output = std::async(std::launch::async, [&] {
      return base::run_process({"xclip", "-o", "-selection", "clipboard"}, options);
    });
    while (output.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
      SDL_PumpEvents();
    }
    auto result = output.get();
    return result && result->succeeded() ? result->stdout_bytes : "<xclip failed>";
  }

  testing::XvfbDisplay xvfb;
  base::TempDir dir;
  std::unique_ptr<Clipboard> clipboard;
};

TEST_F(ClipboardTest, AnEmptyClipboardReadsAsEmptyText) {
  EXPECT_EQ(clipboard->read(), ClipboardContent{PlainText{""}});
}

TEST_F(ClipboardTest, TextRoundTripsWithAnotherClient) {
  const std::string text = "echo \"héllo\" ✓\nsecond line";
  clipboard->write(text);
  EXPECT_EQ(clipboard->read(), ClipboardContent{PlainText{text}});
  EXPECT_EQ(xclip_output(), text);

  auto file = dir.write("copied.txt", "from xclip ✓");
  XclipOwner owner(xvfb.name(), "UTF8_STRING", file.string());
  EXPECT_EQ(read_until(PlainText{"from xclip ✓"}), ClipboardContent{PlainText{"from xclip ✓"}});
}

TEST_F(ClipboardTest, CopiedFilesReadAsTheirPathsInOrder) {
  auto list = dir.write("list", "file:///home/user/a%20b.txt\r\nfile:///home/user/c.txt\r\n");
  XclipOwner owner(xvfb.name(), "text/uri-list", list.string());
  ClipboardContent expected = Paths{{"/home/user/a b.txt", "/home/user/c.txt"}};
  EXPECT_EQ(read_until(expected), expected);
}

}  // namespace
}  // namespace vuvodo::linux_platform
