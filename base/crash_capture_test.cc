#include "base/crash_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "base/fatal.h"
#include "base/test_temp_dir.h"

namespace base {
namespace {

namespace fs = std::filesystem;

// A write to an unmapped page that is not null: the sanitizer build's null check would end
// the process itself before the write faulted.
void unmapped_write() {
  volatile char* volatile nowhere = reinterpret_cast<char*>(std::uintptr_t{16});
  *nowhere = 1;
}
void uncaught() {
  try {
    throw std::runtime_error("boom");
  } catch (...) {
    std::terminate();
  }
}

// Each crash in a child process of its own; the parent finds what it left on disk.
TEST(CrashCaptureDeathTest, EveryWayOfCrashingLeavesItsReport) {
  struct Case {
    const char* name;
    void (*crash)();
    const char* first_line;
  };
  const Case cases[] = {
      {"raised", [] { ::raise(SIGSEGV); }, "fatal signal SIGSEGV (11)"},
      {"unmapped write", unmapped_write, "fatal signal SIGSEGV (11) at address 0x10"},
      {"abort", [] { std::abort(); }, "fatal signal SIGABRT (6)"},
      // Its abort must not replace the report: the first one wins.
      {"fatal", [] { fatal("Circular view update"); }, "Circular view update"},
      {"terminate", uncaught, "uncaught exception: boom"},
      {"other thread", [] { std::thread([] { ::raise(SIGBUS); }).join(); },
       "fatal signal SIGBUS (7)"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const fs::path folder = dir.path() / "reports";
    EXPECT_DEATH(
        {
          if (!install_crash_capture(folder)) std::_Exit(0);
          c.crash();
        },
        "")
        << c.name;
    const std::vector<CrashReport> reports = pending_crash_reports(folder);
    ASSERT_EQ(reports.size(), 1u) << c.name;
    EXPECT_EQ(reports[0].text.substr(0, reports[0].text.find('\n')), c.first_line) << c.name;
    EXPECT_NE(reports[0].text.find("backtrace:\n"), std::string::npos) << c.name;
    struct stat info {};
    ASSERT_EQ(::stat(reports[0].file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << c.name;
  }
}

TEST(CrashCapture, OnlyTheNewestFewReportsAreKept) {
  TempDir dir;
  const auto now = fs::file_time_type::clock::now();
  for (int i = 0; i < 7; ++i) {
    const fs::path file = dir.write("crash-" + std::to_string(i) + "-1.txt", std::to_string(i));
    fs::last_write_time(file, now - std::chrono::hours(10 - i));
  }
  dir.write("notes.txt", "not a report");
  const std::vector<CrashReport> reports = pending_crash_reports(dir.path(), 5);
  ASSERT_EQ(reports.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(reports[i].text, std::to_string(i + 2));
  EXPECT_FALSE(fs::exists(dir.path() / "crash-0-1.txt"));
  EXPECT_FALSE(fs::exists(dir.path() / "crash-1-1.txt"));
  EXPECT_TRUE(fs::exists(dir.path() / "notes.txt"));
}

}  // namespace
}  // namespace base
