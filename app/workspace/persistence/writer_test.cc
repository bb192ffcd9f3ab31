/*
 * Tests the writer at three levels: the transaction functions called directly on an open database,
 * the writer thread driven through its handles, and whole child processes for a full disk and a
 * kill, which would harm the test process itself. Results are read back with plain SQL through
 * `column`, or through `read_sqlite_data` where a round trip matters. Thread tests call `finish`
 * before their final checks, because a successful send only means that the event was accepted, not
 * that it is stored.
 */
#include "app/workspace/persistence/writer.h"

#include <SQLiteCpp/Exception.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/workspace/persistence/read_state.h"
#include "app/workspace/persistence/test_support.h"
#include "app/workspace/persistence/writer_transactions.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::sqlite {
namespace {

using app_state::AppState;
using app_state::Axis;
using app_state::WindowSnapshot;
using testing::branch;
using testing::column;
using testing::leaf;
using testing::tab;

// The far corner lies right of and below the origin, so these bounds pass the width check that
// other tests break on purpose.
AppState one_window(app_state::TabSnapshot only_tab) {
  AppState state;
  state.windows.push_back(WindowSnapshot{.bounds = app_state::WindowBounds{0, 0, 800, 600},
                                         .tabs = {std::move(only_tab)}});
  state.active_window_index = 0;
  return state;
}

workflows::Workflow workflow(std::string name, std::string command) {
  workflows::Workflow w;
  w.name = std::move(name);
  w.command = std::move(command);
  return w;
}

// No thread runs in these tests: a call's rows are in place when it returns and can be read on the
// same connection.
class WriterTransactions : public ::testing::Test {
 protected:
  base::TempDir dir_;
  std::unique_ptr<SQLite::Database> db_ = testing::open(dir_.path() / "vorn.sqlite");
};

TEST_F(WriterTransactions, ATwelfthBlockDeletesTheOldestLeavingEleven) {
  const app_state::PaneUuid pane{"pane"};
  const app_state::PaneUuid other{"other"};
  // Another pane's block is stored first and is thus the oldest of all, so the test fails if old
  // blocks are counted over the whole table instead of for each pane.
  ASSERT_TRUE(save_block(*db_, other, testing::block("elsewhere")).has_value());
  for (int i = 1; i <= 12; ++i) {
    ASSERT_TRUE(save_block(*db_, pane, testing::block(std::to_string(i))).has_value());
  }
  std::vector<std::string> newest;
  // Twelve blocks were saved and number 1 is gone, which leaves 2 to 12, eleven in all.
  for (int i = 2; i <= 12; ++i) {
    newest.push_back(std::to_string(i));
  }
  EXPECT_EQ(column(*db_,
                   "SELECT stylized_command FROM blocks WHERE pane_leaf_uuid = "
                   "CAST('pane' AS BLOB) ORDER BY id"),
            newest);
  EXPECT_EQ(column(*db_,
                   "SELECT COUNT(*) FROM blocks WHERE pane_leaf_uuid = "
                   "CAST('other' AS BLOB)"),
            std::vector<std::string>{"1"});
  ASSERT_TRUE(delete_blocks(*db_, pane).has_value());
  EXPECT_EQ(column(*db_, "SELECT stylized_command FROM blocks"),
            std::vector<std::string>{"elsewhere"});
}

TEST_F(WriterTransactions, AVerticalTwoPaneTreeIsWrittenAsThreeNodesBreadthFirst) {
  auto state = one_window(
      tab(branch(Axis::Vertical, {{0.3F, leaf("top", "/t", true)}, {0.7F, leaf("bottom")}})));
  ASSERT_TRUE(save_app_state(*db_, state).has_value());
  // Each node becomes a text of its leaf flag, its parent's distance from the smallest id and its
  // flex, so the check does not depend on the ids themselves. "0 - -" is the root: a branch with
  // neither parent nor flex. The long fractions are 0.3F and 0.7F widened from float to double.
  EXPECT_EQ(column(*db_,
                   "SELECT is_leaf || ' ' || IFNULL(parent_pane_node_id - (SELECT MIN(id) FROM "
                   "pane_nodes), '-') || ' ' || IFNULL(flex, '-') FROM pane_nodes ORDER BY id"),
            (std::vector<std::string>{"0 - -", "1 0 0.300000011920929", "1 0 0.699999988079071"}));
  EXPECT_EQ(column(*db_, "SELECT horizontal FROM pane_branches"), std::vector<std::string>{"0"});
  EXPECT_EQ(column(*db_, "SELECT CAST(uuid AS TEXT) FROM pane_leaves ORDER BY pane_node_id"),
            (std::vector<std::string>{"top", "bottom"}));
}

TEST_F(WriterTransactions, DeeperTreesAreWrittenLevelByLevel) {
  auto state = one_window(
      tab(branch(Axis::Horizontal,
                 {{1, branch(Axis::Vertical, {{1, leaf("a")}, {1, leaf("b")}})}, {1, leaf("c")}})));
  ASSERT_TRUE(save_app_state(*db_, state).has_value());
  // Root, its two children, then the grandchildren.
  EXPECT_EQ(column(*db_,
                   "SELECT IFNULL(CAST(l.uuid AS TEXT), 'branch') FROM pane_nodes n LEFT JOIN "
                   "pane_leaves l ON l.pane_node_id = n.id ORDER BY n.id"),
            (std::vector<std::string>{"branch", "branch", "c", "a", "b"}));
}

TEST_F(WriterTransactions, SavedLayoutReadsBackTheSame) {
  AppState state;
  for (int w = 0; w < 3; ++w) {
    // The windows differ in origin and quake mode, and the negative y covers a window that starts
    // above the zero line.
    WindowSnapshot window{.bounds = app_state::WindowBounds{float(w), -50, 800, 650},
                          .active_tab_index = 1,
                          .quake_mode = w == 2};
    for (int t = 0; t < 2; ++t) {
      auto snapshot =
          tab(branch(Axis::Horizontal,
                     {{0.5F, leaf(fmt::format("{}{}a", w, t), "/x", true)},
                      {0.5F, branch(Axis::Vertical, {{1, leaf(fmt::format("{}{}b", w, t))},
                                                     {2, leaf(fmt::format("{}{}c", w, t))}})}}));
      // One tab has a title and no colour, the other a colour and no title, so both fields are
      // saved once set and once empty.
      snapshot.custom_title = t == 0 ? std::optional<std::string>("title") : std::nullopt;
      snapshot.color = t == 1 ? std::optional(theme::AnsiColorIdentifier::Magenta) : std::nullopt;
      window.tabs.push_back(std::move(snapshot));
    }
    state.windows.push_back(std::move(window));
  }
  state.active_window_index = 2;
  ASSERT_TRUE(save_app_state(*db_, state).has_value());
  ASSERT_TRUE(save_app_state(*db_, state).has_value());  // replaces, never appends
  auto data = read_sqlite_data(*db_);
  ASSERT_TRUE(data.has_value());
  // Compares whole windows, so the order of tabs and panes, the flex values and the active flags
  // must all survive.
  EXPECT_EQ(data->app_state.windows, state.windows);
  EXPECT_EQ(data->app_state.active_window_index, 2U);
}

TEST_F(WriterTransactions, AFailedStatementKeepsTheOldLayout) {
  auto old_state = one_window(tab(leaf("old")));
  ASSERT_TRUE(save_app_state(*db_, old_state).has_value());
  // The first window is valid, so the save has something to undo when the second one fails.
  auto broken = one_window(tab(leaf("new")));
  // A second window whose far corner lies left of its origin breaks the width check.
  broken.windows.push_back(WindowSnapshot{.bounds = app_state::WindowBounds{100, 0, 50, 10},
                                          .tabs = {tab(leaf("other"))}});
  auto saved = save_app_state(*db_, broken);
  ASSERT_FALSE(saved.has_value());
  EXPECT_THAT(saved.error().to_string(), ::testing::HasSubstr("CHECK constraint failed"));
  auto data = read_sqlite_data(*db_);
  ASSERT_TRUE(data.has_value());
  // The old pane is back and "new" is nowhere: the whole save was rolled back, not only the
  // failing statement.
  EXPECT_EQ(data->app_state.windows, old_state.windows);
}

TEST_F(WriterTransactions, ForeignKeysStayEnforcedAfterALayoutSave) {
  ASSERT_TRUE(save_app_state(*db_, one_window(tab(leaf("p")))).has_value());
  // SQLite keeps this setting for each connection, so it is asked on the one that did the save.
  EXPECT_EQ(column(*db_, "PRAGMA foreign_keys"), std::vector<std::string>{"1"});
  // No window has id 999, so the insert must be refused.
  EXPECT_THROW(db_->exec("INSERT INTO tabs (window_id) VALUES (999)"), SQLite::Exception);
}

TEST_F(WriterTransactions, WorkflowsAreReplacedAndReadBack) {
  // Saved first so that the next save has a row to replace; "stale" must not be read back.
  ASSERT_TRUE(save_workflows(*db_, {workflow("stale", "true")}).has_value());
  const std::vector<workflows::Workflow> saved = {workflow("first", "ls {{dir}}"),
                                                  workflow("second", "git status")};
  ASSERT_TRUE(save_workflows(*db_, saved).has_value());
  // The ids start from 0 again with the second list, as the first list's row is gone.
  EXPECT_EQ(column(*db_, "SELECT id FROM workflows ORDER BY id"),
            (std::vector<std::string>{"0", "1"}));
  auto data = read_sqlite_data(*db_);
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(data->workflows, saved);
}

struct WriterThread : ::testing::Test {
  // The setting is read through `restore_` on the writer thread, hence the atomic.
  void start(bool restore) {
    restore_ = restore;
    auto handles = start_writer(testing::open(dir_.path() / "vorn.sqlite"),
                                [this] { return restore_.load(); });
    ASSERT_TRUE(handles.has_value());
    writer_.emplace(std::move(*handles));
  }
  // Waits until the writer has handled everything sent so far.
  std::unique_ptr<SQLite::Database> finish() {
    writer_->finish();
    // A new connection, since the writer's own went with its thread.
    return testing::open(dir_.path() / "vorn.sqlite");
  }

  base::TempDir dir_;
  std::atomic<bool> restore_{true};
  // Declared last and so destroyed first: its destructor joins the thread before `restore_` and
  // `dir_`, which the thread uses, are gone.
  std::optional<WriterHandles> writer_;
};

TEST_F(WriterThread, BlocksAndLayoutAreSavedOnlyWhileRestorationIsOn) {
  base::LogCapture log("vorn::sqlite");
  start(false);
  const auto& sender = writer_->sender();
  // True although nothing will be stored: the setting is asked on the writer's side and does not
  // change what the sender gets back.
  EXPECT_TRUE(sender.send(SaveAppState{one_window(tab(leaf("p")))}));
  EXPECT_TRUE(sender.send(
      SaveBlock{{"p"}, std::make_shared<const terminal::SerializedBlock>(testing::block("ls"))}));
  EXPECT_TRUE(sender.send(SaveWorkflows{{workflow("w", "ls")}}));
  auto db = finish();
  EXPECT_EQ(column(*db, "SELECT COUNT(*) FROM windows"), std::vector<std::string>{"0"});
  EXPECT_EQ(column(*db, "SELECT COUNT(*) FROM blocks"), std::vector<std::string>{"0"});
  // Workflows are not part of the session, so they are saved with restoration off too.
  EXPECT_EQ(column(*db, "SELECT COUNT(*) FROM workflows"), std::vector<std::string>{"1"});
  // The senders going, or a finish at a quit, is how every run ends: nothing is logged as an
  // error.
  EXPECT_EQ(log.text().find("error:"), std::string::npos) << log.text();
}

TEST_F(WriterThread, EventsAreHandledInOrderAndFailuresAreLoggedAndForgotten) {
  base::LogCapture log("vorn::sqlite");
  start(true);
  const auto& sender = writer_->sender();
  auto block = std::make_shared<const terminal::SerializedBlock>(testing::block("make"));
  EXPECT_TRUE(sender.send(SaveAppState{one_window(tab(leaf("p")))}));
  // Layout saves are coalesced: let this one land before the next replaces it.
  SQLite::Database watcher(dir_.path() / "vorn.sqlite", SQLite::OPEN_READONLY, kBusyTimeoutMs);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Polls through a separate read-only connection for at most ten seconds; after that the test
  // goes on and its later checks decide.
  while (column(watcher, "SELECT COUNT(*) FROM pane_leaves") != std::vector<std::string>{"1"} &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Save, delete, save must leave exactly one row. Handled in another order, the three events
  // would leave none or two.
  EXPECT_TRUE(sender.send(SaveBlock{{"p"}, block}));
  EXPECT_TRUE(sender.send(DeleteBlocks{{"p"}}));
  EXPECT_TRUE(sender.send(SaveBlock{{"p"}, block}));
  auto bad = one_window(tab(leaf("q")));
  // The far corner (0, 0) lies left of the origin (10, 10), so the width check rejects this layout
  // and pane p stays.
  bad.windows[0].bounds = app_state::WindowBounds{10, 10, 0, 0};
  EXPECT_TRUE(sender.send(SaveAppState{bad}));
  auto db = finish();
  EXPECT_EQ(column(*db, "SELECT COUNT(*) FROM blocks"), std::vector<std::string>{"1"});
  EXPECT_EQ(column(*db, "SELECT CAST(uuid AS TEXT) FROM pane_leaves"),
            std::vector<std::string>{"p"});
  size_t failures = 0;
  for (const auto& line : log.lines()) {
    failures += line.starts_with("error: Error saving app state ") ? 1 : 0;
  }
  // One line only, because a failed layout is not tried again, unlike a failed block.
  EXPECT_EQ(failures, 1U);
}

TEST_F(WriterThread, LayoutSavesNeverWaitAndTheNewestOneIsWritten) {
  start(true);
  // Hold the database so the writer stalls on its first transaction while we keep sending.
  SQLite::Database blocker(dir_.path() / "vorn.sqlite", SQLite::OPEN_READWRITE);
  // Takes SQLite's write lock at once; readers could go on, but the writer cannot start a
  // transaction until the rollback below.
  blocker.exec("BEGIN IMMEDIATE");
  const auto& sender = writer_->sender();
  auto block = std::make_shared<const terminal::SerializedBlock>(testing::block("x"));
  EXPECT_TRUE(sender.send(SaveAppState{one_window(tab(leaf("p0")))}));
  // The writer takes the first wake-up and stalls on it, so this many blocks then fill the
  // channel.
  for (size_t i = 0; i < kWriterChannelCapacity; ++i) {
    ASSERT_TRUE(sender.send(SaveBlock{{"p0"}, block}));
  }
  // The channel is full now; these would wait if they were queued.
  const auto started = std::chrono::steady_clock::now();
  for (int i = 1; i <= 50; ++i) {
    // Each layout replaces the one before it in the pending slot, so the call returns at once even
    // with no room in the channel.
    ASSERT_TRUE(sender.send(SaveAppState{one_window(tab(leaf(fmt::format("p{}", i))))}));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
  blocker.exec("ROLLBACK");
  auto db = finish();
  // p50 was the last layout sent; the ones it replaced in the slot are never written.
  EXPECT_EQ(column(*db, "SELECT CAST(uuid AS TEXT) FROM pane_leaves"),
            std::vector<std::string>{"p50"});
}

// At quit some view may still hold a sender: finishing writes everything sent before it all the
// same, and ends the thread instead of waiting for that sender to go.
TEST_F(WriterThread, FinishWritesWhatWasSentWhileAnotherSenderIsStillHeld) {
  start(true);
  // This copy keeps the channel open, so the thread cannot end by running out of senders; only the
  // finishing flag stops it.
  const WriterSender kept = writer_->sender();
  auto block = std::make_shared<const terminal::SerializedBlock>(testing::block("make"));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(kept.send(SaveBlock{{"p"}, block}));
  ASSERT_TRUE(kept.send(SaveAppState{one_window(tab(leaf("p")))}));
  auto db = finish();
  // The same block object sent five times gives five rows, since each save is a row of its own.
  EXPECT_EQ(column(*db, "SELECT COUNT(*) FROM blocks"), std::vector<std::string>{"5"});
  EXPECT_EQ(column(*db, "SELECT CAST(uuid AS TEXT) FROM pane_leaves"),
            std::vector<std::string>{"p"});
  // The receiver went with the thread, so the channel is closed and the send reports failure
  // instead of waiting.
  EXPECT_FALSE(kept.send(SaveBlock{{"p"}, block})) << "the writer took a request after it ended";
}

// The child of the full-disk test: what it finds wrong is its exit code.
enum FullDiskStep : int {
  kNoWriter = 1,
  kFirstBlockNotSaved,
  kNoProblemTold,
  kProblemNotCleared,
};

int write_through_a_full_disk(const std::filesystem::path& path) {
  // Past the file size limit a write fails instead of ending the process.
  ::signal(SIGXFSZ, SIG_IGN);
  watch::Channel<SavingProblem> problem = watch::channel(SavingProblem{});
  // The short retry lets several tries fit into the ten-second waits below; with the default of
  // five seconds there would be room for one or two.
  auto handles = start_writer(
      open_database(path).value(), [] { return true; },
      {.saving_problem = problem.sender, .unsaved_blocks_retry = std::chrono::milliseconds(20)});
  if (!handles) return kNoWriter;
  const auto send = [&](std::string command, size_t output_bytes, std::string pane = "p") {
    auto block = testing::block(std::move(command));
    block.stylized_output = std::string(output_bytes, 'o');
    handles->sender().send(
        SaveBlock{{std::move(pane)}, std::make_shared<const terminal::SerializedBlock>(block)});
  };
  // The condition is tested once more after the loop, so one that comes true just at the deadline
  // still counts.
  const auto within_10s = [](auto done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  };
  SQLite::Database watcher(path, SQLite::OPEN_READONLY, kBusyTimeoutMs);
  // Shows that the writer works before the limit is set, and gives the files a size to measure.
  send("before", 10);
  if (!within_10s([&] {
        return column(watcher, "SELECT COUNT(*) FROM blocks") == std::vector<std::string>{"1"};
      })) {
    return kFirstBlockNotSaved;
  }

  // No room beyond what the files already take: a block of a megabyte does not fit.
  rlimit room{};
  ::getrlimit(RLIMIT_FSIZE, &room);
  // A file that does not exist counts as 0 bytes, since the log file may be absent.
  const auto size = [&](const std::string& suffix) {
    std::error_code missing;
    const auto bytes = std::filesystem::file_size(path.string() + suffix, missing);
    return missing ? 0 : bytes;
  };
  rlimit full = room;
  // The limit applies to each file separately, so the larger of the two sizes keeps both from
  // growing past it. Only the soft limit is lowered; the hard one stays, which is what allows
  // raising it again later.
  full.rlim_cur = std::max(size(""), size("-wal"));
  ::setrlimit(RLIMIT_FSIZE, &full);
  send("full 1", 1 << 20);
  // Waits behind "full 1" in the writer's list until the delete below removes it.
  send("closed pane", 1 << 20, "q");
  send("full 2", 1 << 20);
  // A pane closed meanwhile takes its unsaved blocks with it.
  handles->sender().send(DeleteBlocks{{"q"}});
  // The problem may be told at the first failure, before the later events are handled. The final
  // rows are the same either way, because a "closed pane" block stored in the meantime is deleted
  // by its own event.
  if (!within_10s([&] { return problem.receiver.read()->has_value(); })) return kNoProblemTold;
  ::setrlimit(RLIMIT_FSIZE, &room);
  // The problem is cleared only once no block is waiting, so this also waits for the kept blocks
  // to be stored.
  if (!within_10s([&] { return !problem.receiver.read()->has_value(); })) {
    return kProblemNotCleared;
  }
  send("after", 10);
  // The caller ends the process right after this function, so "after" must be on disk by now.
  handles->finish();
  return 0;
}

// Blocks that finish while the disk is full are kept and written, in order, once there is room
// again; meanwhile the writer says why nothing is saved. The room is this process's file size
// limit, so the writer runs in a child of its own.
TEST(WriterFullDisk, BlocksOfTheFullPeriodAreWrittenOnceThereIsRoomAgain) {
  base::TempDir dir;
  const auto path = dir.path() / "vorn.sqlite";
  // The connection is a temporary, closed at the end of this statement: the file exists before the
  // fork, and no open SQLite connection is carried into the child.
  testing::open(path);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  // `_exit` skips destructors and exit handlers, so the child does not tear down its copy of `dir`
  // while the parent still needs the directory.
  if (child == 0) _exit(write_through_a_full_disk(path));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // An exit status has a meaning only if the child exited by itself, so this is checked before the
  // step is read.
  ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the child failed at step " << WEXITSTATUS(status);
  auto db = testing::open(path);
  // "closed pane" is missing, and the rest stand in the order they were sent, with "after" behind
  // the blocks that had to wait.
  EXPECT_EQ(column(*db, "SELECT CAST(stylized_command AS TEXT) FROM blocks ORDER BY id"),
            (std::vector<std::string>{"before", "full 1", "full 2", "after"}));
  EXPECT_EQ(column(*db, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

// A writer killed in the middle of its work leaves a database that opens and holds a prefix of
// what was sent.
TEST(WriterCrash, KillDuringAThousandWritesLeavesAPrefix) {
  base::TempDir dir;
  const auto path = dir.path() / "vorn.sqlite";
  constexpr int kWrites = 1000;
  std::vector<app_state::PaneChildSnapshot> panes;
  // Each block gets a pane of its own, so the limit on blocks for each pane never deletes a row
  // and the row count equals the number of writes done.
  for (int i = 0; i < kWrites; ++i) {
    panes.push_back({1.0F, leaf(fmt::format("{:04}", i))});
  }
  const auto layout = one_window(tab(branch(Axis::Horizontal, std::move(panes))));
  // Saved through a temporary connection, closed before the fork as in the full-disk test.
  ASSERT_TRUE(save_app_state(*testing::open(path), layout).has_value());

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto handles = start_writer(open_database(path).value(), [] { return true; });
    for (int i = 0; i < kWrites; ++i) {
      auto b = std::make_shared<const terminal::SerializedBlock>(
          testing::block(fmt::format("{:04}", i)));
      handles->sender().send(SaveBlock{{fmt::format("{:04}", i)}, b});
      // Spreads the thousand sends over at least half a second, which gives the parent time to
      // strike in the middle.
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // Keeps the child alive until the signal, so that it cannot end normally first.
    pause();
    _exit(0);
  }
  SQLite::Database watcher(path, SQLite::OPEN_READONLY, 1000);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int stored = 0;
  // Waits for a hundred stored blocks, so that the kill hits a writer at work and the prefix is
  // long enough to mean something.
  while (stored < 100 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Made anew in each round, so the earlier read ends and the count sees what was committed
    // since.
    SQLite::Statement count(watcher, "SELECT COUNT(*) FROM blocks");
    count.executeStep();
    stored = count.getColumn(0).getInt();
  }
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Shows that the signal ended the child and that it did not exit on its own.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_GE(stored, 100);

  auto db = open_database(path);
  ASSERT_TRUE(db.has_value()) << db.error().to_string();
  auto commands = column(**db, "SELECT stylized_command FROM blocks ORDER BY id");
  // More blocks may have been committed between the last count and the kill, but none already
  // counted may be lost.
  ASSERT_GE(commands.size(), size_t(stored));
  // All thousand rows would mean that the kill came too late to interrupt anything.
  ASSERT_LT(commands.size(), size_t(kWrites));
  for (size_t i = 0; i < commands.size(); ++i) {
    // Row i must hold the i-th block sent, so a gap or a swap in the prefix fails here.
    ASSERT_EQ(commands[i], fmt::format("{:04}", i));
  }
  EXPECT_EQ(column(**db, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

}  // namespace
}  // namespace vorn::sqlite
