#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <SQLiteCpp/Database.h>

#include "base/error.h"

namespace vorn::sqlite::embedded_migrations {

// One compiled-in migration: its 14-digit version and the SQL it runs as one batch. There are no
// down migrations.
struct EmbeddedMigration {
  std::string_view version;
  std::string_view sql;
};

// Every migration of the session database, in version order.
std::span<const EmbeddedMigration> migrations();

// Runs, each in its own savepoint, every migration of `list` whose version is not yet recorded,
// in version order, and records it. Runs inside the caller's transaction; the first failure
// stops the run and is returned, so the caller's rollback leaves the file as it was. Returns the
// versions it ran.
base::Result<std::vector<std::string>> run_migrations(SQLite::Database& db,
                                                      std::span<const EmbeddedMigration> list);

}  // namespace vorn::sqlite::embedded_migrations
