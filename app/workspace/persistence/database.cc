#include "app/workspace/persistence/database.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include <optional>

#include "app/workspace/persistence/transaction.h"
#include "base/private_files.h"
#include "base/unreadable_copy_path.h"

namespace vorn::sqlite {
namespace {

base::Result<void> migrate(SQLite::Database& db,
                           std::span<const embedded_migrations::EmbeddedMigration> migrations) {
  // Rebuilding a table needs foreign keys off, and the switch is ignored inside a transaction.
  db.exec("PRAGMA foreign_keys = OFF");
  std::optional<base::Error> failure;
  auto ran = in_transaction(db, [&] {
    auto run = embedded_migrations::run_migrations(db, migrations);
    if (!run) {
      failure = std::move(run.error());
      throw SQLite::Exception("migrations failed");
    }
    SQLite::Statement check(db, "PRAGMA foreign_key_check");
    if (check.executeStep()) {
      failure = base::Error(
          fmt::format("foreign key violation in table {}", check.getColumn(0).getString()));
      throw SQLite::Exception("foreign key check failed");
    }
  });
  if (!ran) {
    return tl::unexpected(
        base::Error(fmt::format("Failed to perform migrations {}",
                                failure ? failure->to_string() : ran.error().to_string())));
  }
  db.exec("PRAGMA foreign_keys = ON");
  return {};
}

}  // namespace

base::Result<std::unique_ptr<SQLite::Database>> open_database(
    const std::filesystem::path& path,
    std::span<const embedded_migrations::EmbeddedMigration> migrations) {
  if (auto created = base::create_private_file(path); !created) {
    return tl::unexpected(std::move(created.error()));
  }
  try {
    auto db = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                 kBusyTimeoutMs);
    db->exec("PRAGMA synchronous = NORMAL");
    if (auto migrated = migrate(*db, migrations); !migrated) {
      return tl::unexpected(std::move(migrated.error()));
    }
    // The write-ahead log keeps a killed writer from leaving a torn file and lets the next
    // instance read while the old one finishes. Switched on only now: it rewrites the file's
    // header, and a file the migrations refuse is left as it was.
    db->exec("PRAGMA journal_mode = WAL");
    return db;
  } catch (const SQLite::Exception& e) {
    return base::make_error(e.what());
  }
}

base::Result<void> delete_unreferenced_blocks(SQLite::Database& db) {
  try {
    db.exec("DELETE FROM blocks WHERE pane_leaf_uuid NOT IN (SELECT uuid FROM pane_leaves)");
    return {};
  } catch (const SQLite::Exception& e) {
    return base::make_error(e.what());
  }
}

base::Result<std::filesystem::path> keep_unreadable_copy(SQLite::Database& db,
                                                         const std::filesystem::path& path) {
  const std::filesystem::path copy = base::unreadable_copy_path(path);
  // Made first so that the copy is as private as the database.
  if (auto created = base::create_private_file(copy); !created) {
    return tl::unexpected(std::move(created.error()));
  }
  try {
    SQLite::Statement vacuum(db, "VACUUM INTO ?");
    vacuum.bind(1, copy.string());
    vacuum.exec();
    return copy;
  } catch (const SQLite::Exception& e) {
    return base::make_error(e.what());
  }
}

}  // namespace vorn::sqlite
