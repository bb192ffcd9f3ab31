#include "app/workspace/persistence/initialize.h"

#include <sys/stat.h>

#include <chrono>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/workspace/persistence/test_support.h"
#include "base/private_files.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::sqlite {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

struct Recorded {
  std::vector<std::pair<std::string, std::string>> events;
  RecordUsageEvent recorder() {
    return [this](std::string_view name, std::string payload) {
      events.emplace_back(name, std::move(payload));
    };
  }
};

unsigned mode_of(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

TEST(Initialize, FirstStartCreatesAPrivateFileAndStartsTheWriter) {
  base::TempDir home;
  const auto dir = home.path() / "data";
  ASSERT_TRUE(base::create_private_directory(dir).has_value());
  Recorded recorded;
  auto result = initialize({dir, recorded.recorder(), [] { return true; }});
  ASSERT_TRUE(result.data.has_value());
  EXPECT_TRUE(result.data->app_state.windows.empty());
  ASSERT_TRUE(result.writer.has_value());
  EXPECT_TRUE(recorded.events.empty());
  EXPECT_EQ(mode_of(dir), 0700U);
  EXPECT_EQ(mode_of(dir / "vorn.sqlite"), 0600U);

  // Whatever SQLite creates beside the file is as private as the file.
  EXPECT_TRUE(result.writer->sender().send(DeleteBlocks{{"p"}}));
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    EXPECT_EQ(mode_of(entry.path()), 0600U) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 1U);  // the write-ahead log is there while the writer runs
}

TEST(Initialize, DataDirectoryComesFromXdgDataHomeAndIsMadePrivate) {
  base::TempDir home;
  ::setenv("XDG_DATA_HOME", (home.path() / "share").c_str(), 1);
  auto dir = application_data_directory();
  ::unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(dir.has_value());
  EXPECT_EQ(*dir, home.path() / "share" / "vorn");
  EXPECT_EQ(mode_of(*dir), 0700U);
}

TEST(Initialize, FailuresAreLoggedRecordedAndLeaveNoWriter) {
  base::LogCapture log("vorn::sqlite");
  {
    Recorded recorded;
    auto result = initialize({base::make_error("no home"), recorded.recorder(), [] {
                                return true;
                              }});
    EXPECT_FALSE(result.data.has_value());
    EXPECT_FALSE(result.writer.has_value());
    EXPECT_TRUE(recorded.events.empty());
    EXPECT_EQ(log.count("error: Failed to get the user application data directory no home"), 1U);
  }
  {
    base::TempDir dir;
    dir.write("vorn.sqlite", std::string(4096, 'x'));
    Recorded recorded;
    auto result = initialize({dir.path(), recorded.recorder(), [] { return true; }});
    EXPECT_FALSE(result.data.has_value());
    EXPECT_FALSE(result.writer.has_value());
    ASSERT_EQ(recorded.events.size(), 1U);
    EXPECT_EQ(recorded.events[0].first, "Database Startup Error");
    EXPECT_THAT(recorded.events[0].second, StartsWith("\""));
    EXPECT_THAT(log.text(), HasSubstr("error: Failed to initialize sqlite "));
    // The user's file is not replaced.
    EXPECT_EQ(dir.read("vorn.sqlite"), std::string(4096, 'x'));
  }
}

TEST(Initialize, ARelaunchWaitsForTheOldInstanceInsteadOfFailing) {
  base::TempDir dir;
  testing::open(dir.path() / "vorn.sqlite");
  SQLite::Database old_instance(dir.path() / "vorn.sqlite", SQLite::OPEN_READWRITE);
  old_instance.exec("BEGIN IMMEDIATE");
  std::thread finish_old([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    old_instance.exec("COMMIT");
  });
  Recorded recorded;
  auto result = initialize({dir.path(), recorded.recorder(), [] { return true; }});
  finish_old.join();
  EXPECT_TRUE(recorded.events.empty());
  EXPECT_TRUE(result.data.has_value());
  EXPECT_TRUE(result.writer.has_value());
}

}  // namespace
}  // namespace vorn::sqlite
