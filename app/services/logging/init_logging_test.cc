#include "app/services/logging/init_logging.h"

#include <sys/stat.h>

#include <cstdlib>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/logging.h"
#include "base/test_captured_streams.h"
#include "base/test_temp_dir.h"

namespace vorn {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

TEST(LogDestination, FileOnlyWhenNobodyWatchesTheStreams) {
  struct Case {
    bool tty, ci, integration, file;
  };
  const Case cases[] = {
      {false, false, false, true}, {true, false, false, false}, {false, true, false, false},
      {false, false, true, false}, {true, true, false, false},  {true, false, true, false},
      {false, true, true, false},  {true, true, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(use_log_file({c.tty, c.ci, c.integration}), c.file)
        << c.tty << c.ci << c.integration;
  }
}

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  void set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class InitLogging : public ::testing::Test {
 protected:
  void TearDown() override {
    base::init_logging({.file_path = (dir_.path() / "after.log").string()});
  }
  base::TempDir dir_;
  ScopedEnv env_;
};

TEST_F(InitLogging, StartedByTheDesktopLogsToAPrivateFileUnderTheStateHome) {
  env_.set("XDG_STATE_HOME", (dir_.path() / "state").c_str());
  base::TempDir streams_dir;
  std::string out;
  {
    base::CapturedStreams streams(streams_dir);
    ASSERT_TRUE(init_logging(spdlog::level::info, {}, "vorn.log", nullptr).has_value());
    base::logger("vorn::test")->info("Performance metrics collector started");
    base::logger("vorn::test")->flush();
    out = streams.out();
  }
  EXPECT_EQ(out, "stdout is a tty false, in CI false.  using logfile: true\n");
  const auto file = dir_.path() / "state" / "vorn" / "vorn.log";
  EXPECT_THAT(dir_.read(file), MatchesRegex(R"(..:..:.. \[INFO\] Performance metrics collector started.)"));
  struct stat info {};
  ASSERT_EQ(stat(file.parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700U);
}

TEST_F(InitLogging, InCiTheRecordsGoToTheTerminalAndNoFileIsMade) {
  env_.set("XDG_STATE_HOME", (dir_.path() / "state").c_str());
  base::TempDir streams_dir;
  std::string out;
  {
    base::CapturedStreams streams(streams_dir);
    ASSERT_TRUE(init_logging(spdlog::level::info, {.in_ci = true}, "vorn.log", nullptr));
    base::logger("vorn::test")->info("hello");
    out = streams.out();
  }
  EXPECT_THAT(out, HasSubstr("stdout is a tty false, in CI true.  using logfile: false\n"));
  EXPECT_THAT(out, HasSubstr("INFO"));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "state"));
}

TEST_F(InitLogging, VornLogNamesTheLevelAndAnUnknownNameLeavesTheCallersLevel) {
  struct Case {
    const char* value;
    std::optional<spdlog::level::level_enum> level;
  };
  const Case cases[] = {{nullptr, std::nullopt},
                        {"", std::nullopt},
                        {"debug", spdlog::level::debug},
                        {"trace", spdlog::level::trace},
                        {"off", spdlog::level::off},
                        {"verbose", std::nullopt}};
  for (const Case& c : cases) {
    env_.set("VORN_LOG", c.value);
    EXPECT_EQ(LogEnvironment::of_process().level, c.level) << (c.value ? c.value : "unset");
  }

  env_.set("XDG_STATE_HOME", (dir_.path() / "state").c_str());
  base::TempDir streams_dir;
  {
    base::CapturedStreams streams(streams_dir);
    ASSERT_TRUE(init_logging(spdlog::level::info, {.level = spdlog::level::debug}, "vorn.log",
                             nullptr));
    base::logger("vorn::test")->debug("shown at debug");
    base::logger("vorn::test")->flush();
  }
  EXPECT_THAT(dir_.read(dir_.path() / "state" / "vorn" / "vorn.log"), HasSubstr("shown at debug"));
}

TEST_F(InitLogging, WithoutAHomeDirectoryItFails) {
  env_.set("XDG_STATE_HOME", nullptr);
  env_.set("HOME", nullptr);
  auto file = create_log_file("vorn.log");
  ASSERT_FALSE(file.has_value());
  EXPECT_EQ(file.error().to_string(),
            "could not locate home directory in order to create a log file");
}

}  // namespace
}  // namespace vorn
