/*
 * Exercises the migrations against real database files in temporary directories. Most tests first
 * build a file at some earlier point of the history, put rows in it, then open it through the
 * normal start-up path and compare schema, rows or raw bytes. Two concerns run through them: data
 * carried across schema changes keeps its meaning, and a file that cannot be migrated is left
 * unchanged. Connections used for preparation are closed in inner scopes or helpers before the
 * step under test, so that no handle of the test itself interferes with it.
 */
#include "app/workspace/persistence/migrations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SQLiteCpp/Exception.h>

#include <fstream>
#include <functional>

#include "app/workspace/persistence/database.h"
#include "app/workspace/persistence/read_state.h"
#include "app/workspace/persistence/test_support.h"
#include "base/read_file.h"
#include "base/test_temp_dir.h"

namespace vorn::sqlite {
namespace {

using embedded_migrations::EmbeddedMigration;
using embedded_migrations::migrations;
using embedded_migrations::run_migrations;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::column;

// Serves both as a count and as an offset: first(11) ends with the quake_mode column, and
// subspan(11) starts at the migration after it. An entry inserted earlier in the list would shift
// both.
constexpr size_t kAtQuakeMode = 11;  // 20220308174505 is the eleventh migration

// Keeps the order given. Comparing the result with a query sorted by version therefore relies on
// the list being in version order.
std::vector<std::string> versions(std::span<const EmbeddedMigration> list) {
  std::vector<std::string> out;
  for (const auto& m : list) {
    out.emplace_back(m.version);
  }
  return out;
}

// Brings the file at `path` to the state after `list`, keeping no connection open.
void migrate_to(const std::filesystem::path& path, std::span<const EmbeddedMigration> list) {
  SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // run_migrations leaves the transaction to its caller, so the helper begins and commits one. The
  // ASSERT below leaves this helper alone, not the test that called it.
  db.exec("BEGIN");
  auto ran = run_migrations(db, list);
  db.exec("COMMIT");
  ASSERT_TRUE(ran.has_value()) << ran.error().to_string();
}

// What a run may not change: the schema and every row of the tables that hold data.
std::vector<std::string> snapshot(SQLite::Database& db) {
  // Indexes that SQLite creates by itself have no sql text, and joining text with NULL gives NULL,
  // so they show up as "NULL" entries and still count in the comparison.
  auto rows = column(db, "SELECT name || ': ' || sql FROM sqlite_master ORDER BY name");
  for (const auto& line : column(db, "SELECT version FROM __schema_migrations ORDER BY version")) {
    rows.push_back(line);
  }
  // Origins are included because a later migration rewrites them: a run that was not undone would
  // show here even if the schema looked the same.
  for (const auto& line : column(db, "SELECT id || ',' || origin_y FROM windows ORDER BY id")) {
    rows.push_back(line);
  }
  return rows;
}

TEST(Migrations, FreshFileGetsAllAndReopeningRunsNone) {
  base::TempDir dir;
  const auto path = dir.path() / "vorn.sqlite";
  // The returned handle is dropped; what matters is the file this leaves behind, which the next
  // connection reads.
  testing::open(path);
  SQLite::Database db(path, SQLite::OPEN_READWRITE);
  EXPECT_EQ(column(db, "SELECT version FROM __schema_migrations ORDER BY version"),
            versions(migrations()));
  // A second run over a complete file must find every version recorded and so return an empty
  // list.
  db.exec("BEGIN");
  auto again = run_migrations(db, migrations());
  db.exec("COMMIT");
  ASSERT_TRUE(again.has_value()) << again.error().to_string();
  EXPECT_THAT(*again, IsEmpty());
  EXPECT_THAT(column(db, "PRAGMA foreign_key_check"), IsEmpty());

  // The final columns, in order.
  const std::vector<std::pair<std::string, std::vector<std::string>>> tables = {
      {"windows",
       {"id", "active_tab_index", "window_width", "window_height", "origin_x", "origin_y",
        "quake_mode"}},
      {"tabs", {"id", "window_id", "custom_title", "color"}},
      {"pane_nodes", {"id", "tab_id", "parent_pane_node_id", "flex", "is_leaf"}},
      {"pane_branches", {"id", "pane_node_id", "horizontal"}},
      {"pane_leaves", {"uuid", "pane_node_id", "cwd", "is_active"}},
      {"blocks",
       {"id", "pane_leaf_uuid", "stylized_command", "stylized_output", "pwd", "git_branch",
        "virtual_env", "conda_env", "exit_code", "did_execute", "completed_ts", "start_ts", "ps1",
        "honor_ps1"}},
      {"app", {"id", "active_window_id"}},
      {"workflows", {"id", "data"}},
      {"users", {"id", "firebase_uid"}},
  };
  for (const auto& [table, columns] : tables) {
    // cid is the position of a column in its table. Columns added by ALTER TABLE come last, as
    // quake_mode does, and the comparison also proves that dropped ones, such as the cwd of tabs,
    // are gone.
    EXPECT_EQ(column(db, "SELECT name FROM pragma_table_info('" + table + "') ORDER BY cid"),
              columns)
        << table;
  }
}

TEST(Migrations, FileAtQuakeModeGetsTheLaterOnesInOrder) {
  base::TempDir dir;
  const auto path = dir.path() / "vorn.sqlite";
  migrate_to(path, migrations().first(kAtQuakeMode));
  SQLite::Database db(path, SQLite::OPEN_READWRITE);
  db.exec("BEGIN");
  auto ran = run_migrations(db, migrations());
  db.exec("COMMIT");
  ASSERT_TRUE(ran.has_value()) << ran.error().to_string();
  // Of 17 migrations 11 are recorded, so the remaining 6 must run, in list order.
  EXPECT_EQ(*ran, versions(migrations().subspan(kAtQuakeMode)));
  // The literal versions pin the constant down: with a wrong kAtQuakeMode the comparison above
  // would still hold, as both sides would shift together.
  EXPECT_EQ(ran->front(), "20220315191604");
  EXPECT_EQ(ran->back(), "20220824040424");
  EXPECT_EQ(column(db, "SELECT COUNT(*) FROM __schema_migrations GROUP BY version HAVING "
                       "COUNT(*) > 1"),
            std::vector<std::string>{});
}

TEST(Migrations, OldTabsBecomeRootLeavesWithTheirDirectories) {
  base::TempDir dir;
  const auto path = dir.path() / "vorn.sqlite";
  // After two migrations tabs still has its cwd column and no pane tables exist, which is the
  // layout that the third one converts.
  migrate_to(path, migrations().first(2));
  {
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    // The second tab has no directory, to check that a NULL is carried over and does not cost the
    // tab its leaf.
    db.exec(
        "INSERT INTO windows (id, active_tab_index) VALUES (1, 1);"
        "INSERT INTO tabs (id, window_id, cwd) VALUES (1, 1, '/home/a'), (2, 1, NULL);");
  }
  auto db = testing::open(path);
  EXPECT_THAT(column(*db, "PRAGMA foreign_key_check"), IsEmpty());
  // IFNULL is needed because a NULL parent would turn the whole joined text into NULL. The nodes
  // were inserted in tab order into an empty table, so tab 1 gets node 1 and tab 2 gets node 2.
  EXPECT_EQ(column(*db,
                   "SELECT tab_id || ' ' || is_leaf || ' ' || IFNULL(parent_pane_node_id, '-') "
                   "FROM pane_nodes ORDER BY id"),
            (std::vector<std::string>{"1 1 -", "2 1 -"}));
  auto data = read_sqlite_data(*db);
  ASSERT_TRUE(data.has_value());
  ASSERT_EQ(data->app_state.windows.size(), 1U);
  const auto& tabs = data->app_state.windows[0].tabs;
  ASSERT_EQ(tabs.size(), 2U);
  // The former integer ids serve as the identifiers, as their digits.
  EXPECT_EQ(tabs[0].root, testing::leaf("1", "/home/a", false));
  // Leaf row 2 became the text '2' and then a one-byte blob, which is read back as "2". The last
  // argument is false because is_active was added with a default of FALSE.
  EXPECT_EQ(tabs[1].root, testing::leaf("2", std::nullopt, false));
  EXPECT_EQ(data->app_state.windows[0].active_tab_index, 1U);
}

TEST(Migrations, OriginsMoveToTheNewVerticalConvention) {
  base::TempDir dir;
  const auto path = dir.path() / "vorn.sqlite";
  migrate_to(path, migrations().first(kAtQuakeMode));
  {
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    // Row 1 has origin 100 and height 600, so the rewrite gives -100 - 2 * 600 = -1300. Row 2 has
    // neither value, so the WHERE clause passes over it and its origin stays NULL.
    db.exec(
        "INSERT INTO windows (id, active_tab_index, window_width, window_height, origin_x, "
        "origin_y) VALUES (1, 0, 800, 600, 10, 100), (2, 0, NULL, NULL, NULL, NULL)");
  }
  auto db = testing::open(path);
  EXPECT_EQ(column(*db, "SELECT origin_y FROM windows ORDER BY id"),
            (std::vector<std::string>{"-1300.0", "NULL"}));
}

TEST(Migrations, RootOrHasParentIsEnforced) {
  base::TempDir dir;
  auto db = testing::open(dir.path() / "vorn.sqlite");
  // Node 1 is a root that the accepted child row below can name as its parent.
  db->exec(
      "INSERT INTO windows (id, active_tab_index) VALUES (1, 0);"
      "INSERT INTO tabs (id, window_id) VALUES (1, 1);"
      "INSERT INTO pane_nodes (id, tab_id, is_leaf) VALUES (1, 1, 0);");
  // Each pair is the parent and the flex, spliced into the statement as SQL. Both set or both NULL
  // satisfies one arm of the constraint; a mixed pair fails both arms. IS NULL yields true or
  // false, so the check cannot pass by being unknown.
  const std::vector<std::pair<std::string, bool>> rows = {
      {"NULL, NULL", true}, {"1, 0.5", true}, {"1, NULL", false}, {"NULL, 0.5", false}};
  for (const auto& [values, accepted] : rows) {
    const auto insert = "INSERT INTO pane_nodes (tab_id, parent_pane_node_id, flex, is_leaf) "
                        "VALUES (1, " + values + ", 1)";
    if (accepted) {
      EXPECT_NO_THROW(db->exec(insert)) << values;
    } else {
      EXPECT_THROW(db->exec(insert), SQLite::Exception) << values;
    }
  }
}

TEST(Migrations, AFailingMigrationLeavesTheFileAsItWas) {
  base::TempDir dir;
  const auto path = dir.path() / "vorn.sqlite";
  migrate_to(path, migrations().first(kAtQuakeMode));
  std::vector<std::string> before;
  {
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    // Gives the origin rewrite something to change: within the failed run this row goes from 100
    // to -1300, and the rollback has to bring back 100.
    db.exec(
        "INSERT INTO windows (id, active_tab_index, window_width, window_height, origin_x, "
        "origin_y) VALUES (1, 0, 800, 600, 10, 100)");
    before = snapshot(db);
  }
  // The later migrations succeed (one rewrites origins) before the broken one fails.
  std::vector<EmbeddedMigration> list(migrations().begin(), migrations().end());
  // The CREATE succeeds before the INSERT fails, so the table doomed must vanish along with the
  // migrations that ran before it.
  list.push_back({"20990101000000", "CREATE TABLE doomed (a); INSERT INTO missing VALUES (1);"});
  auto failed = open_database(path, list);
  ASSERT_FALSE(failed.has_value());
  // The opening words are added by open_database; from "migration" on, the text comes from
  // run_migrations.
  EXPECT_THAT(failed.error().to_string(),
              ::testing::StartsWith("Failed to perform migrations migration 20990101000000"));
  SQLite::Database db(path, SQLite::OPEN_READONLY);
  EXPECT_EQ(snapshot(db), before);
}

// A file of another program, which the first migrations cannot build on: refused, it keeps every
// byte, its header's journal mode included.
TEST(Migrations, ARefusedFileIsLeftByteForByte) {
  base::TempDir dir;
  const auto path = dir.path() / "vorn.sqlite";
  {
    SQLite::Database other(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // The first migration is a bare SQL comment and succeeds, so by the time the second one
    // collides with this table, the bookkeeping table and one record have been written and have to
    // be undone.
    other.exec("CREATE TABLE windows (title TEXT); INSERT INTO windows VALUES ('theirs')");
  }
  const auto before = base::read_file(path, 1 << 20);
  ASSERT_TRUE(before.has_value());

  auto refused = open_database(path);
  ASSERT_FALSE(refused.has_value());
  EXPECT_THAT(refused.error().to_string(), ::testing::HasSubstr("table windows already exists"));
  EXPECT_EQ(base::read_file(path, 1 << 20), before);
}

// A session file with a window in it, made by the migrations themselves.
std::string migrated_file_bytes(const std::filesystem::path& path) {
  migrate_to(path, migrations());
  {
    // The scope closes the connection before the bytes are read, so the inserted row has reached
    // the file.
    SQLite::Database db(path, SQLite::OPEN_READWRITE);
    db.exec("INSERT INTO windows (id, active_tab_index) VALUES (1, 0)");
  }
  auto bytes = base::read_file(path, 1 << 20);
  // ASSERT macros need a function returning void, so this one reports with EXPECT and hands back
  // an empty string.
  EXPECT_TRUE(bytes.has_value());
  return bytes.value_or("");
}

// One way of spoiling a file, with a fragment of the message expected for it. A case that needs no
// migrations of its own leaves extra out.
struct RefusedFileCase {
  std::string name;
  // Leaves a file at the path that `open_database` must refuse, and the migrations it runs with.
  std::function<void(const std::filesystem::path&)> make;
  std::string error;
  std::vector<EmbeddedMigration> extra = {};
};

// Whatever makes the migrations refuse a file, every byte of it stays as it was.
TEST(Migrations, EveryRefusedFileIsLeftByteForByte) {
  const std::vector<RefusedFileCase> cases = {
      {"cut short of a whole page",
       [](const std::filesystem::path& path) {
         const std::string whole = migrated_file_bytes(path);
         // resize_file would lengthen a smaller file instead of cutting it, so the size is checked
         // first.
         ASSERT_GT(whole.size(), 3489U);
         std::filesystem::resize_file(path, 3489);
       },
       "malformed"},
      {"cut inside its header",
       [](const std::filesystem::path& path) {
         migrated_file_bytes(path);
         // A SQLite header takes 100 bytes, so 60 cut it in the middle.
         std::filesystem::resize_file(path, 60);
       },
       "malformed"},
      {"not a database",
       [](const std::filesystem::path& path) {
         std::ofstream(path, std::ios::binary) << std::string(4096, 'x');
       },
       "not a database"},
      {"a page overwritten",
       [](const std::filesystem::path& path) {
         const std::string whole = migrated_file_bytes(path);
         // Opening for both input and output keeps the existing content; output alone would
         // truncate the file.
         std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
         // With pages of 4096 bytes this is 16 bytes into the second page. The first page, and the
         // header with it, stays intact.
         file.seekp(4096 + 16);
         file << std::string(200, '\xff');
       },
       "malformed"},
      {"a failing step after a version from a later release",
       [](const std::filesystem::path& path) {
         migrated_file_bytes(path);
         SQLite::Database db(path, SQLite::OPEN_READWRITE);
         // The recorded version is not in the list and is passed over. All the regular migrations
         // are recorded too, so the extra one is the first to run, and it fails.
         db.exec("INSERT INTO __schema_migrations (version) VALUES ('20990101000000')");
       },
       "migration 20990201000000 failed",
       {{"20990201000000", "CREATE TABLE doomed (a); INSERT INTO missing VALUES (1);"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    base::TempDir dir;
    const auto path = dir.path() / "vorn.sqlite";
    c.make(path);
    const auto before = base::read_file(path, 1 << 20);
    ASSERT_TRUE(before.has_value());

    std::vector<EmbeddedMigration> list(migrations().begin(), migrations().end());
    list.insert(list.end(), c.extra.begin(), c.extra.end());
    auto refused = open_database(path, list);
    ASSERT_FALSE(refused.has_value());
    EXPECT_THAT(refused.error().to_string(), ::testing::HasSubstr(c.error));
    EXPECT_EQ(base::read_file(path, 1 << 20), before);
    // A journal left behind could be replayed into the file at the next open, changing it after
    // the comparison had passed.
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-journal"));
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal"));
  }
}

// Another process holds the file's write lock for longer than a start-up waits.
TEST(Migrations, ALockedFileIsLeftByteForByte) {
  base::TempDir dir;
  const auto path = dir.path() / "vorn.sqlite";
  // Six migrations are still to run, so the refused start has real work that it could have begun.
  migrate_to(path, migrations().first(kAtQuakeMode));
  const auto before = base::read_file(path, 1 << 20);
  ASSERT_TRUE(before.has_value());
  SQLite::Database holder(path, SQLite::OPEN_READWRITE);
  // A second connection in the same process plays the other one, since SQLite locks between
  // connections. It writes nothing, so its rollback below cannot account for a changed byte.
  holder.exec("BEGIN EXCLUSIVE");

  auto refused = open_database(path);
  ASSERT_FALSE(refused.has_value());
  EXPECT_THAT(refused.error().to_string(), ::testing::HasSubstr("locked"));
  holder.exec("ROLLBACK");
  EXPECT_EQ(base::read_file(path, 1 << 20), before);
}

}  // namespace
}  // namespace vorn::sqlite
