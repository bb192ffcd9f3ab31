/*
 * Runs the whole startup against real files in temporary folders, covering a first start, each
 * early failure, a locked database, and sessions that read in full or only in part. The tests look
 * at what a user would be left with: the returned state, the files and their permissions, the log
 * lines and the recorded usage events. Tests that look into the database after a start first drop
 * the writer handles and then open the file again.
 */
#include "app/workspace/persistence/initialize.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/workspace/persistence/test_support.h"
#include "base/private_files.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::sqlite {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Optional;
using ::testing::StartsWith;

// Collects usage events in memory. The returned function holds a pointer to this object, which
// must therefore stay in place and outlive whatever may still call it.
struct Recorded {
  std::vector<std::pair<std::string, std::string>> events;
  RecordUsageEvent recorder() {
    return [this](std::string_view name, std::string payload) {
      events.emplace_back(name, std::move(payload));
    };
  }
};

// Keeps the permission bits only, so the result compares directly with values such as 0600. A path
// that cannot be read fails the test, but the function still returns.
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
  // An empty problem means that everything is being saved.
  EXPECT_EQ(*result.saving_problem.read(), std::nullopt);

  // Whatever SQLite creates beside the file is as private as the file.
  EXPECT_TRUE(result.writer->sender().send(DeleteBlocks{{"p"}}));
  // Each entry is checked without naming it, so a side file that SQLite adds is covered too.
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    EXPECT_EQ(mode_of(entry.path()), 0600U) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 1U);  // the write-ahead log is there while the writer runs
}

// The `share` folder does not exist beforehand, so the missing parent has to be handled as well.
TEST(Initialize, DataDirectoryComesFromXdgDataHomeAndIsMadePrivate) {
  base::TempDir home;
  ::setenv("XDG_DATA_HOME", (home.path() / "share").c_str(), 1);
  // The variable belongs to the whole process. It is unset again before the first ASSERT, which
  // would return at once on failure and leave it set for later tests.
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
    auto result =
        initialize({base::make_error("no home"), recorded.recorder(), [] { return true; }});
    EXPECT_FALSE(result.data.has_value());
    EXPECT_FALSE(result.writer.has_value());
    // Without a data directory initialize returns before it records anything, so only the log and
    // the saving problem tell of it.
    EXPECT_TRUE(recorded.events.empty());
    EXPECT_EQ(log.count("error: Failed to get the user application data directory no home"), 1U);
    EXPECT_THAT(*result.saving_problem.read(), Optional(HasSubstr("no home")));
  }
  {
    base::TempDir dir;
    // No SQLite header, so the read-only check refuses the file before anything opens it for
    // writing. That is why its content can be compared byte for byte below.
    dir.write("vorn.sqlite", std::string(4096, 'x'));
    Recorded recorded;
    auto result = initialize({dir.path(), recorded.recorder(), [] { return true; }});
    EXPECT_FALSE(result.data.has_value());
    EXPECT_FALSE(result.writer.has_value());
    ASSERT_EQ(recorded.events.size(), 1U);
    EXPECT_EQ(recorded.events[0].first, "Database Startup Error");
    // The payload is a JSON string, so it begins with a quote.
    EXPECT_THAT(recorded.events[0].second, StartsWith("\""));
    EXPECT_THAT(log.text(), HasSubstr("error: Failed to initialize sqlite "));
    // The user's file is not replaced.
    EXPECT_EQ(dir.read("vorn.sqlite"), std::string(4096, 'x'));
    EXPECT_THAT(
        *result.saving_problem.read(),
        Optional(AllOf(HasSubstr((dir.path() / "vorn.sqlite").string() + " could not be opened"),
                       HasSubstr("file is not a database"))));
  }
}

TEST(Initialize, ARelaunchWaitsForTheOldInstanceInsteadOfFailing) {
  base::TempDir dir;
  // Creates and migrates the file. The connection is a temporary and closes at the end of this
  // statement.
  testing::open(dir.path() / "vorn.sqlite");
  SQLite::Database old_instance(dir.path() / "vorn.sqlite", SQLite::OPEN_READWRITE);
  // Takes the write lock at once, without writing anything, as an old instance in the middle of a
  // save would.
  old_instance.exec("BEGIN IMMEDIATE");
  // The lock is held for 300 ms, far below the 5000 ms of kBusyTimeoutMs, so waiting succeeds.
  // Only this thread uses the old connection until the join.
  std::thread finish_old([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    old_instance.exec("COMMIT");
  });
  Recorded recorded;
  auto result = initialize({dir.path(), recorded.recorder(), [] { return true; }});
  // Joined before the checks: destroying a thread that is still joinable would end the process.
  finish_old.join();
  EXPECT_TRUE(recorded.events.empty());
  EXPECT_TRUE(result.data.has_value());
  EXPECT_TRUE(result.writer.has_value());
}

TEST(Initialize, AFailureInADataPathThatIsNotUtf8IsRecordedAsValidJson) {
  base::TempDir home;
  // The byte FF never occurs in valid UTF-8, yet Linux allows it in a file name. The path ends up
  // in the error text and so in the JSON payload.
  const auto dir = home.path() / "data-\xff";
  ASSERT_TRUE(base::create_private_directory(dir).has_value());
  // A folder where the database should be cannot be opened as one.
  std::filesystem::create_directory(dir / "vorn.sqlite");
  Recorded recorded;
  auto result = initialize({dir, recorded.recorder(), [] { return true; }});
  EXPECT_FALSE(result.writer.has_value());
  ASSERT_EQ(recorded.events.size(), 1U);
  EXPECT_EQ(recorded.events[0].first, "Database Startup Error");
  // With exceptions turned off, invalid JSON gives a discarded value, which then fails the
  // is_string check instead of throwing.
  auto payload = nlohmann::json::parse(recorded.events[0].second, nullptr, false);
  ASSERT_TRUE(payload.is_string()) << recorded.events[0].second;
  // The bad byte comes back as EF BF BD, the UTF-8 form of the replacement character U+FFFD.
  EXPECT_THAT(payload.get<std::string>(), HasSubstr("data-\xef\xbf\xbd"));
}

// A saved session with two panes, each with a block, and a block of a pane no longer saved.
void save_two_panes(const std::filesystem::path& path) {
  auto db = testing::open(path);
  // The casts store the identifiers as bytes. SQLite never treats a text and a blob as equal, so a
  // plain 'p' would not match a blob 'p'. No leaf has the identifier 'gone', which makes the third
  // block the orphan.
  db->exec(R"sql(
    INSERT INTO windows (id, active_tab_index) VALUES (1, 0);
    INSERT INTO tabs (id, window_id) VALUES (1, 1), (2, 1);
    INSERT INTO pane_nodes (id, tab_id, is_leaf) VALUES (1, 1, 1), (2, 2, 1);
    INSERT INTO pane_leaves (uuid, pane_node_id) VALUES (CAST('p' AS BLOB), 1),
                                                        (CAST('q' AS BLOB), 2);
    INSERT INTO blocks (pane_leaf_uuid, stylized_command, stylized_output, exit_code,
                        did_execute) VALUES (CAST('p' AS BLOB), 'first', '', 0, 1),
                                            (CAST('q' AS BLOB), 'second', '', 0, 1),
                                            (CAST('gone' AS BLOB), 'orphan', '', 0, 1);
  )sql");
}

std::vector<std::filesystem::path> copies_in(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> copies;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    // Matched by prefix, so the tests need not know how the rest of the name is made.
    if (entry.path().filename().string().starts_with("vorn.sqlite.unreadable-")) {
      copies.push_back(entry.path());
    }
  }
  return copies;
}

// Here unread_tabs is 0, so initialize takes the deleting branch: the orphan goes, the blocks of
// both saved panes stay, and no copy is made.
TEST(Initialize, ALayoutThatReadsInFullDropsBlocksOfPanesNoLongerSaved) {
  base::TempDir dir;
  save_two_panes(dir.path() / "vorn.sqlite");
  Recorded recorded;
  auto result = initialize({dir.path(), recorded.recorder(), [] { return true; }});
  ASSERT_TRUE(result.data.has_value());
  // Drops the writer handles before the file is opened again for checking.
  result.writer.reset();
  auto db = testing::open(dir.path() / "vorn.sqlite");
  EXPECT_THAT(testing::column(*db, "SELECT stylized_command FROM blocks ORDER BY id"),
              ::testing::ElementsAre("first", "second"));
  EXPECT_TRUE(copies_in(dir.path()).empty());
}

TEST(Initialize, ALayoutThatDoesNotReadKeepsEveryBlockAndACopy) {
  base::TempDir dir;
  const auto path = dir.path() / "vorn.sqlite";
  save_two_panes(path);
  {
    // The second tab's leaf row goes missing.
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    // Node 2 still claims to be a leaf but has no leaf row, so its tab cannot be read. The block
    // 'second' now looks unreferenced too, and the deletion would take it along with the orphan.
    db.exec("DELETE FROM pane_leaves WHERE pane_node_id = 2");
  }
  base::LogCapture log("vorn::sqlite");
  Recorded recorded;
  auto result = initialize({dir.path(), recorded.recorder(), [] { return true; }});
  ASSERT_TRUE(result.data.has_value());
  // Only the damaged tab is lost; the other one is still restored.
  EXPECT_EQ(result.data->app_state.windows.at(0).tabs.size(), 1U);
  result.writer.reset();

  const std::vector<std::filesystem::path> copies = copies_in(dir.path());
  ASSERT_EQ(copies.size(), 1U);
  EXPECT_EQ(mode_of(copies[0]), 0600U);
  SQLite::Database copy(copies[0], SQLite::OPEN_READONLY);
  // The copy holds all three blocks, as the database stood before the writer started.
  EXPECT_THAT(testing::column(copy, "SELECT stylized_command FROM blocks ORDER BY id"),
              ::testing::ElementsAre("first", "second", "orphan"));
  auto db = testing::open(path);
  // The original keeps them as well, because the deletion was skipped.
  EXPECT_THAT(testing::column(*db, "SELECT stylized_command FROM blocks ORDER BY id"),
              ::testing::ElementsAre("first", "second", "orphan"));
  // The log names the copy, so that it can be found.
  EXPECT_THAT(log.lines(), ::testing::Contains(HasSubstr(copies[0].filename().string())));
}

}  // namespace
}  // namespace vorn::sqlite
