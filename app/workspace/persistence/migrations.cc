/*
 * Holds the schema history of the session database as compiled-in SQL and brings an open database
 * up to date with it. The run reads the recorded versions into a set, walks a sorted copy of the
 * list it was given, and executes whatever the set lacks. The SQL of a migration and the row that
 * records it share one savepoint, so neither lasts without the other. The caller must have begun a
 * transaction and ends it itself; a failure comes back as an error naming the version that was
 * running.
 */
#include "app/workspace/persistence/migrations.h"

#include <algorithm>
#include <array>
#include <set>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

namespace vorn::sqlite::embedded_migrations {
namespace {

// Executed at the start of a run, so IF NOT EXISTS is what lets a second run pass. A record
// supplies just the version; run_on fills itself in.
constexpr std::string_view kBookkeeping = R"sql(
CREATE TABLE IF NOT EXISTS __schema_migrations (
  version TEXT PRIMARY KEY NOT NULL,
  run_on DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP
);
)sql";

// A database that has recorded a version skips its SQL for good, so an edit to an existing entry
// never reaches it: a schema change needs a new entry with a later version. The stated size has to
// match too, since missing initialisers would leave entries with an empty version.
constexpr std::array<EmbeddedMigration, 17> kMigrations = {{
    {"20211014155402", "-- An empty database: the first run only creates the file."},
    {"20211018232826", R"sql(
CREATE TABLE windows (
  id INTEGER PRIMARY KEY NOT NULL,
  active_tab_index INTEGER NOT NULL CHECK (active_tab_index >= 0),
  window_width FLOAT CHECK (window_width >= 0),
  window_height FLOAT CHECK (window_height >= 0),
  origin_x FLOAT,
  origin_y FLOAT
);
CREATE TABLE tabs (
  id INTEGER PRIMARY KEY NOT NULL,
  window_id INTEGER NOT NULL REFERENCES windows(id),
  cwd TEXT
);
)sql"},
    {"20211103015315", R"sql(
CREATE TABLE pane_nodes (
  id INTEGER PRIMARY KEY NOT NULL,
  tab_id INTEGER NOT NULL REFERENCES tabs(id),
  parent_pane_node_id INTEGER REFERENCES pane_nodes(id),
  flex FLOAT,
  is_leaf BOOLEAN NOT NULL,
  CONSTRAINT root_or_has_parent CHECK (
    (parent_pane_node_id IS NULL AND flex IS NULL) OR
    (parent_pane_node_id IS NOT NULL AND flex IS NOT NULL))
);
CREATE TABLE pane_branches (
  id INTEGER PRIMARY KEY NOT NULL,
  pane_node_id INTEGER NOT NULL UNIQUE REFERENCES pane_nodes(id),
  horizontal BOOLEAN NOT NULL
);
CREATE TABLE pane_leaves (
  id INTEGER PRIMARY KEY NOT NULL,
  pane_node_id INTEGER NOT NULL UNIQUE REFERENCES pane_nodes(id),
  cwd TEXT
);
-- Every tab so far held one pane: it becomes the root leaf of its tree.
INSERT INTO pane_nodes (tab_id, parent_pane_node_id, flex, is_leaf)
  SELECT id, NULL, NULL, TRUE FROM tabs ORDER BY id;
INSERT INTO pane_leaves (pane_node_id, cwd)
  SELECT pane_nodes.id, tabs.cwd FROM pane_nodes JOIN tabs ON pane_nodes.tab_id = tabs.id
  ORDER BY pane_nodes.id;
ALTER TABLE tabs DROP COLUMN cwd;
)sql"},
    {"20211201215358", R"sql(
ALTER TABLE pane_leaves ADD COLUMN is_active BOOLEAN NOT NULL DEFAULT FALSE;
)sql"},
    {"20211215212030", R"sql(
ALTER TABLE pane_leaves RENAME TO old_pane_leaves;
CREATE TABLE pane_leaves (
  uuid BLOB PRIMARY KEY NOT NULL,
  pane_node_id INTEGER NOT NULL UNIQUE REFERENCES pane_nodes(id),
  cwd TEXT,
  is_active BOOLEAN NOT NULL DEFAULT FALSE
);
-- A carried-over pane keeps its old row id, as the bytes of its digits, for its identifier.
INSERT INTO pane_leaves (uuid, pane_node_id, cwd, is_active)
  SELECT CAST(CAST(id AS TEXT) AS BLOB), pane_node_id, cwd, is_active FROM old_pane_leaves;
DROP TABLE old_pane_leaves;
CREATE TABLE blocks (
  id INTEGER PRIMARY KEY,
  pane_leaf_uuid BLOB NOT NULL,
  stylized_command TEXT NOT NULL,
  stylized_output TEXT NOT NULL,
  pwd TEXT,
  git_branch TEXT,
  virtual_env TEXT,
  conda_env TEXT,
  exit_code INTEGER NOT NULL,
  did_execute BOOLEAN NOT NULL
);
)sql"},
    {"20220110225517", R"sql(
DROP TABLE blocks;
CREATE TABLE blocks (
  id INTEGER PRIMARY KEY,
  pane_leaf_uuid BLOB NOT NULL,
  stylized_command BLOB NOT NULL,
  stylized_output BLOB NOT NULL,
  pwd TEXT,
  git_branch TEXT,
  virtual_env TEXT,
  conda_env TEXT,
  exit_code INTEGER NOT NULL,
  did_execute BOOLEAN NOT NULL
);
)sql"},
    {"20220112230722", "ALTER TABLE blocks ADD COLUMN completed_ts DATETIME;"},
    {"20220114214817", R"sql(
CREATE TABLE app (
  id INTEGER PRIMARY KEY,
  active_window_id INTEGER REFERENCES windows(id)
);
)sql"},
    {"20220201162952", "ALTER TABLE blocks ADD COLUMN start_ts DATETIME;"},
    {"20220201193919", R"sql(
ALTER TABLE blocks ADD COLUMN ps1 TEXT;
ALTER TABLE blocks ADD COLUMN honor_ps1 BOOLEAN NOT NULL DEFAULT FALSE;
)sql"},
    {"20220308174505", "ALTER TABLE windows ADD COLUMN quake_mode BOOLEAN NOT NULL DEFAULT FALSE;"},
    {"20220315191604", R"sql(
-- The screen position of an origin used to be origin_y - height and is now -(origin_y + height):
-- rewritten so that every window stays where it was. A row without a height keeps its origin.
UPDATE windows SET origin_y = -origin_y - 2 * window_height
  WHERE origin_y IS NOT NULL AND window_height IS NOT NULL;
)sql"},
    {"20220516235820", "ALTER TABLE tabs ADD COLUMN custom_title TEXT;"},
    {"20220729164418", R"sql(
CREATE TABLE users (
  id INTEGER NOT NULL PRIMARY KEY,
  firebase_uid TEXT NOT NULL UNIQUE
);
)sql"},
    {"20220729164904", R"sql(
CREATE TABLE workflows (
  id INTEGER NOT NULL PRIMARY KEY,
  data TEXT NOT NULL,
  last_updated_at DATETIME NOT NULL,
  user_id INTEGER NOT NULL REFERENCES users(id)
);
)sql"},
    // A column with a foreign key cannot be dropped in place: the table is rebuilt.
    {"20220816213506", R"sql(
CREATE TABLE new_workflows (
  id INTEGER NOT NULL PRIMARY KEY,
  data TEXT NOT NULL
);
INSERT INTO new_workflows (id, data) SELECT id, data FROM workflows;
DROP TABLE workflows;
ALTER TABLE new_workflows RENAME TO workflows;
)sql"},
    {"20220824040424", "ALTER TABLE tabs ADD COLUMN color TEXT;"},
}};

}  // namespace

// The span views constant static storage, so it and the string views in it stay valid for the
// whole program.
std::span<const EmbeddedMigration> migrations() { return kMigrations; }

base::Result<std::vector<std::string>> run_migrations(SQLite::Database& db,
                                                      std::span<const EmbeddedMigration> list) {
  // The caller's list is read-only, so a copy is sorted. The entries are views, and no SQL text is
  // copied.
  std::vector<EmbeddedMigration> pending(list.begin(), list.end());
  // Versions of equal length in digits sort as text just as they do as numbers.
  std::ranges::sort(pending, {}, &EmbeddedMigration::version);
  std::vector<std::string> ran;
  // Names the step for the error message; it holds this text until the first pending migration
  // replaces it.
  std::string current = "the bookkeeping table";
  try {
    db.exec(std::string(kBookkeeping));
    std::set<std::string> recorded;
    SQLite::Statement versions(db, "SELECT version FROM __schema_migrations");
    while (versions.executeStep()) {
      recorded.insert(versions.getColumn(0).getString());
    }
    // Membership decides, not the highest recorded version: an unrecorded migration runs even if
    // later ones are recorded, and a recorded version absent from the list is ignored.
    for (const auto& migration : pending) {
      if (recorded.contains(std::string(migration.version))) {
        continue;
      }
      current = migration.version;
      // Outside a transaction, this savepoint would start one of its own and its release would
      // commit, so migrations before a failing one would stay in the file.
      db.exec("SAVEPOINT migration");
      try {
        db.exec(std::string(migration.sql));
        SQLite::Statement record(db, "INSERT INTO __schema_migrations (version) VALUES (?)");
        record.bind(1, std::string(migration.version));
        record.exec();
      } catch (const SQLite::Exception&) {
        // ROLLBACK TO undoes the work but leaves the savepoint open, hence the RELEASE after it.
        // The caller's transaction stays open, and the rethrow keeps the original message for the
        // outer handler.
        db.exec("ROLLBACK TO migration");
        db.exec("RELEASE migration");
        throw;
      }
      db.exec("RELEASE migration");
      ran.emplace_back(migration.version);
    }
  } catch (const SQLite::Exception& e) {
    return base::make_error(fmt::format("migration {} failed: {}", current, e.what()));
  }
  return ran;
}

}  // namespace vorn::sqlite::embedded_migrations
