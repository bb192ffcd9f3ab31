/*
 * Exercises logging from the outside: each test points `init_logging` at a file in a temporary
 * directory or at captured standard streams, logs through `logger`, then reads back what was
 * written. The fixture puts the process in a zone other than UTC first and moves the loggers to
 * another file afterwards. Both the zone and the choice of sinks are process-wide, so each test
 * calls `init_logging` itself before it logs.
 */
#include "base/logging.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/test_captured_streams.h"
#include "base/test_temp_dir.h"

namespace base {
namespace {

// gmtime_r ignores TZ, so the result stays UTC under the fixture's zone. The formatted text must
// fit 32 bytes with its terminator; "%H:%M" needs six.
std::string utc_now(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, format, &tm);
  return text;
}

class Logging : public ::testing::Test {
 protected:
  void SetUp() override {
    // A zone far from UTC, so that a local time would show.
    setenv("TZ", "XST-5:30", 1);
    // POSIX offsets count westwards, so "-5:30" lies ahead of UTC: 14:03 UTC would show as 19:33,
    // wrong in both hour and minute.
    tzset();
  }
  void TearDown() override {
    // Runs while `dir_` still exists, since members are destroyed only after TearDown.
    init_logging({.file_path = (dir_.path() / "after.log").string()});
    unsetenv("TZ");
    tzset();
  }
  TempDir dir_;
};

TEST_F(Logging, FileRecordsAreUtcWithUpperCaseLevelsAndNothingBelowInfo) {
  const auto path = dir_.path() / "vorn.log";
  init_logging({.file_path = path.string()});
  const auto minute = utc_now("%H:%M");
  auto log = logger("vorn::test");
  log->info("Performance metrics collector started");
  log->warn("low disk");
  log->error("broken {}", 1);
  log->debug("hidden");
  log->flush();
  const auto text = dir_.read("vorn.log");
  const std::regex line(R"((\d\d:\d\d):\d\d \[(INFO|WARN|ERROR)\] (.*))");
  std::vector<std::string> levels;
  std::vector<std::string> messages;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    std::smatch m;
    // The whole line has to match, so a debug record that slipped through would fail here by its
    // level name.
    ASSERT_TRUE(std::regex_match(l, m, line)) << l;
    // The minute may turn between sampling and logging: with 14:03 sampled and 14:04 logged, the
    // second comparison passes.
    EXPECT_TRUE(m[1] == minute || m[1] == utc_now("%H:%M")) << l;
    levels.push_back(m[2]);
    messages.push_back(m[3]);
  }
  EXPECT_THAT(levels, ::testing::ElementsAre("INFO", "WARN", "ERROR"));
  EXPECT_THAT(messages, ::testing::ElementsAre("Performance metrics collector started",
                                               "low disk", "broken 1"));
  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600U);
}

// A process killed without warning keeps every record it wrote: none waits in a buffer.
TEST_F(Logging, EveryRecordIsInTheFileAsSoonAsItIsLogged) {
  const auto path = dir_.path() / "vorn.log";
  init_logging({.file_path = path.string()});
  auto log = logger("vorn::test");
  // No flush before the reads: the record must be in the file by the time the call returns.
  log->info("started");
  EXPECT_THAT(dir_.read("vorn.log"), ::testing::EndsWith("[INFO] started\n"));
  log->warn("low disk");
  EXPECT_THAT(dir_.read("vorn.log"), ::testing::EndsWith("[WARN] low disk\n"));
}

TEST_F(Logging, ASecondRunAppendsAndTheFileIsRotatedAtItsBound) {
  const auto path = dir_.path() / "vorn.log";
  dir_.write("vorn.log", "00:00:00 [INFO] first run\n", std::filesystem::perms(0644));
  init_logging({.file_path = path.string(), .max_file_bytes = 4096, .max_rotated_files = 1});
  auto log = logger("vorn::test");
  log->info("second run");
  log->flush();
  EXPECT_THAT(dir_.read("vorn.log"), ::testing::StartsWith("00:00:00 [INFO] first run\n"));
  // At up to 32 bytes a line this writes nearly 16 KB, several times the 4096-byte bound, so the
  // file rotates more than once and a second old file would show up if it were kept.
  for (int i = 0; i < 500; ++i) {
    log->info("filler line {}", i);
  }
  log->flush();
  EXPECT_LE(std::filesystem::file_size(path), 4096U);
  EXPECT_LE(std::filesystem::file_size(dir_.path() / "vorn.1.log"), 4096U);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "vorn.2.log"));
  // Walking the directory checks the mode of the rotated file as well as the current one.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    struct stat info {};
    ASSERT_EQ(stat(entry.path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U) << entry.path();
  }
}

TEST_F(Logging, TerminalSendsErrorsToStderrAndTheRestToStdout) {
  std::string out;
  std::string err;
  {
    CapturedStreams streams(dir_);
    init_logging({});
    auto log = logger("vorn::test");
    log->info("to stdout");
    log->error("to stderr");
    log->flush();
    out = streams.out();
    err = streams.err();
  }
  // The dots beside the brackets match the escape byte and the last dot the newline; 34 is blue,
  // 31 red. The whole text must match, so a record on the wrong stream fails.
  EXPECT_THAT(out, ::testing::MatchesRegex(R"(..:..:.. \[.\[34mINFO.\[0m\] to stdout.)"));
  EXPECT_THAT(err, ::testing::MatchesRegex(R"(..:..:.. \[.\[31mERROR.\[0m\] to stderr.)"));
}

TEST_F(Logging, SecretsNeverReachTheLog) {
  init_logging({.file_path = (dir_.path() / "vorn.log").string()});
  auto log = logger("vorn::test");
  log->info("opened vorn://auth/desktop_redirect?refresh_token=s3cret for me@example.com");
  log->flush();
  const auto text = dir_.read("vorn.log");
  EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("s3cret")));
  EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("me@example.com")));
  // The query is masked as a whole, while scheme, host and path stay legible.
  EXPECT_THAT(text, ::testing::HasSubstr("vorn://auth/desktop_redirect?<masked> for <email>"));
}

}  // namespace
}  // namespace base
