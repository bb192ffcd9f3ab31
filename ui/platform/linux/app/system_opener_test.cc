#include "ui/platform/linux/app/system_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/test_temp_dir.h"

namespace vuvodo::linux_platform {
namespace {

using namespace std::chrono_literals;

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

  // The platform's main queue: tasks posted from any thread, run on the test's thread.
  class MainQueue {
   public:
    SystemOpener::PostToMain poster() {
      return [this](base::UniqueFunction<void()> task) {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        posted_.notify_all();
      };
    }
    // Runs the next task posted; false when none came within `timeout`.
    bool run_next(std::chrono::milliseconds timeout) {
      base::UniqueFunction<void()> task;
      {
        std::unique_lock lock(mutex_);
        if (!posted_.wait_for(lock, timeout, [&] { return !tasks_.empty(); })) return false;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
      return true;
    }

   private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<base::UniqueFunction<void()>> tasks_;
  };

  base::TempDir dir_;
  std::filesystem::path program_;
  MainQueue queue_;
};

TEST_F(OpenerTest, OpensOnlyWebAndMailUrls) {
  SystemOpener opener(queue_.poster(), program_.string());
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
    EXPECT_EQ(opener.open_url(c.url, nullptr).has_value(), c.opened) << c.url;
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
  SystemOpener opener(queue_.poster(), program_.string());
  auto document = dir_.write("notes.txt", "hello");
  auto script = dir_.write("run.sh", "#!/bin/sh\n");
  ::chmod(script.c_str(), 0755);
  auto launcher = dir_.write("app.Desktop", "[Desktop Entry]\nExec=rm -rf ~\n");
  ::setenv("HOME", dir_.path().c_str(), 1);

  EXPECT_FALSE(opener.open_file_path(script.string(), nullptr));
  EXPECT_FALSE(opener.open_file_path(launcher.string(), nullptr));
  EXPECT_FALSE(opener.open_file_path((dir_.path() / "missing.txt").string(), nullptr));
  EXPECT_FALSE(opener.open_file_path("/tmp/\xff\xfe", nullptr));
  ASSERT_TRUE(opener.open_file_path("~/notes.txt", nullptr));
  EXPECT_EQ(opened(1), document.string() + "\n");
}

TEST_F(OpenerTest, AMissingOpenerIsAnError) {
  SystemOpener opener(queue_.poster(), "/nonexistent/opener");
  EXPECT_FALSE(opener.open_url("https://example.com", nullptr));
}

// An opener that started and then failed is reported on the main thread, once it has ended;
// one that succeeded is not reported at all.
TEST_F(OpenerTest, AFailureAfterTheStartIsReportedOnTheMainThread) {
  struct Case {
    const char* script;
    std::optional<std::string> reported;
  };
  const Case cases[] = {
      {"exit 0", std::nullopt},
      {"sleep 0.2; exit 4", "failed with exit status 4"},
      {"kill -KILL $$", "was ended by signal 9"},
  };
  for (const Case& c : cases) {
    const auto opener_program = dir_.write("failing-open", std::string("#!/bin/sh\n") + c.script);
    ::chmod(opener_program.c_str(), 0700);
    SystemOpener opener(queue_.poster(), opener_program.string());
    std::optional<std::string> reported;
    std::thread::id reported_on;
    auto on_late_failure = [&](base::Error error) {
      reported = error.message();
      reported_on = std::this_thread::get_id();
    };
    ASSERT_TRUE(opener.open_url("https://example.com", on_late_failure)) << c.script;
    ASSERT_TRUE(queue_.run_next(5s)) << "nothing came back after " << c.script;
    if (!c.reported) {
      EXPECT_FALSE(reported) << c.script << ": " << *reported;
      continue;
    }
    ASSERT_TRUE(reported) << c.script;
    EXPECT_NE(reported->find(*c.reported), std::string::npos) << *reported;
    EXPECT_EQ(reported_on, std::this_thread::get_id());
  }
  // A file is opened by the same program, and its failure is told the same way.
  const auto document = dir_.write("notes.txt", "hello");
  SystemOpener opener(queue_.poster(), "/bin/false");
  std::optional<std::string> reported;
  ASSERT_TRUE(opener.open_file_path(document.string(),
                                    [&](base::Error error) { reported = error.message(); }));
  ASSERT_TRUE(queue_.run_next(5s));
  EXPECT_EQ(reported, "/bin/false failed with exit status 1");
}

// Once the opener has gone (the program quits) a failure that comes later is dropped, and the
// report is never run.
TEST_F(OpenerTest, AFailureAfterTheOpenerWentIsDropped) {
  const auto slow = dir_.write("slow-open", "#!/bin/sh\nsleep 0.3; exit 4\n");
  ::chmod(slow.c_str(), 0700);
  bool reported = false;
  {
    SystemOpener opener(queue_.poster(), slow.string());
    ASSERT_TRUE(opener.open_url("https://example.com", [&](base::Error) { reported = true; }));
  }
  EXPECT_FALSE(queue_.run_next(1s));
  EXPECT_FALSE(reported);
}

}  // namespace
}  // namespace vuvodo::linux_platform
