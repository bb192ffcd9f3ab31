#include "ui/platform/linux/app/system_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "base/test_temp_dir.h"

namespace vuvodo::linux_platform {
namespace {

// A stand-in for xdg-open that records the arguments it was given, one per line.
class OpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = dir_.path() / "fake-open";
    std::ofstream(program_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '"
                            << (dir_.path() / "opened").string() << "'\n";
    ::chmod(program_.c_str(), 0700);
  }

  // What the fake received, once `lines` arguments have arrived (or after two seconds).
  std::string opened(size_t lines) {
    std::string text;
    for (int i = 0; i < 200; ++i) {
      std::ifstream in(dir_.path() / "opened");
      std::stringstream all;
      all << in.rdbuf();
      text = all.str();
      if (static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) >= lines) {
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return text;
  }

  base::TempDir dir_;
  std::filesystem::path program_;
};

TEST_F(OpenerTest, OpensOnlyWebAndMailUrls) {
  SystemOpener opener(program_.string());
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.com/a?b=c;$(touch x)", true},
      {"HTTP://example.com", true},
      {"mailto:someone@example.com", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ssh://host", false},
      {"no scheme at all", false},
      {"https://example.com/\nsecond-line", false},
  };
  std::string expected;
  for (const Case& c : cases) {
    EXPECT_EQ(opener.open_url(c.url).has_value(), c.opened) << c.url;
    if (c.opened) {
      expected += std::string(c.url) + "\n";
    }
  }
  // Each URL arrives as one argument, untouched by any shell; the openers run concurrently.
  auto sorted_lines = [](const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
  };
  EXPECT_EQ(sorted_lines(opened(3)), sorted_lines(expected));
}

TEST_F(OpenerTest, OpensDocumentsButNotWhatWouldRun) {
  SystemOpener opener(program_.string());
  auto document = dir_.write("notes.txt", "hello");
  auto script = dir_.write("run.sh", "#!/bin/sh\n");
  ::chmod(script.c_str(), 0755);
  auto launcher = dir_.write("app.Desktop", "[Desktop Entry]\nExec=rm -rf ~\n");
  ::setenv("HOME", dir_.path().c_str(), 1);

  EXPECT_FALSE(opener.open_file_path(script.string()));
  EXPECT_FALSE(opener.open_file_path(launcher.string()));
  EXPECT_FALSE(opener.open_file_path((dir_.path() / "missing.txt").string()));
  EXPECT_FALSE(opener.open_file_path("/tmp/\xff\xfe"));
  ASSERT_TRUE(opener.open_file_path("~/notes.txt"));
  EXPECT_EQ(opened(1), document.string() + "\n");
}

TEST(SystemOpener, AMissingOpenerIsAnError) {
  SystemOpener opener("/nonexistent/opener");
  EXPECT_FALSE(opener.open_url("https://example.com"));
}

}  // namespace
}  // namespace vuvodo::linux_platform
