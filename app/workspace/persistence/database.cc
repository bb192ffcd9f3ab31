#include "app/workspace/persistence/database.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <system_error>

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

// SQLite writes even to a file it then refuses: a rolled-back transaction pads a file that is not
// a whole number of pages up to the next page. So a file already there is read first, without
// write access, and one that is damaged is refused before anything may write to it.
base::Result<void> check_existing_database(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size == 0) return {};  // nothing there yet: the migrations build it
  constexpr std::string_view kMagic{"SQLite format 3\0", 16};
  std::string header(100, '\0');
  std::ifstream file(path, std::ios::binary);
  file.read(header.data(), static_cast<std::streamsize>(header.size()));
  if (file.gcount() < 16 || std::string_view(header).substr(0, 16) != kMagic) {
    return base::make_error("file is not a database");
  }
  if (file.gcount() < static_cast<std::streamsize>(header.size())) {
    return base::make_error("database disk image is malformed (its header is cut short)");
  }
  // The page size is big-endian at offset 16; 1 stands for 65536.
  const auto page_size_field = static_cast<std::uint32_t>(
      (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]));
  const std::uint32_t page_size = page_size_field == 1 ? 65536 : page_size_field;
  if (page_size < 512 || (page_size & (page_size - 1)) != 0 || size % page_size != 0) {
    return base::make_error(fmt::format(
        "database disk image is malformed ({} bytes is not a whole number of pages)", size));
  }
  try {
    SQLite::Database db(path, SQLite::OPEN_READONLY, kBusyTimeoutMs);
    SQLite::Statement check(db, "PRAGMA quick_check(1)");
    if (check.executeStep() && check.getColumn(0).getString() != "ok") {
      return base::make_error(
          fmt::format("database disk image is malformed ({})", check.getColumn(0).getString()));
    }
  } catch (const SQLite::Exception& e) {
    return base::make_error(e.what());
  }
  return {};
}

}  // namespace

base::Result<std::unique_ptr<SQLite::Database>> open_database(
    const std::filesystem::path& path,
    std::span<const embedded_migrations::EmbeddedMigration> migrations) {
  if (auto checked = check_existing_database(path); !checked) {
    return tl::unexpected(base::Error(
        fmt::format("Failed to perform migrations: {}", checked.error().to_string())));
  }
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
