#pragma once

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <memory>
#include <span>

#include "app/workspace/persistence/migrations.h"
#include "base/error.h"

namespace vorn::sqlite {

// How long a statement waits for a lock that another process holds, such as the previous
// instance still writing while the application is relaunched.
inline constexpr int kBusyTimeoutMs = 5000;

// Opens (creating it 0600) and migrates the session database at `path`; foreign keys are
// enforced on the connection it returns. A failed migration leaves the file as it was.
base::Result<std::unique_ptr<SQLite::Database>> open_database(
    const std::filesystem::path& path,
    std::span<const embedded_migrations::EmbeddedMigration> migrations =
        embedded_migrations::migrations());

// Blocks of panes that are no longer saved are never read again. Only after a layout that read
// in full: a pane whose rows did not read still owns its blocks.
base::Result<void> delete_unreferenced_blocks(SQLite::Database& db);

// Copies the database, as it stands, to a new private file beside `path`, and names it.
base::Result<std::filesystem::path> keep_unreadable_copy(SQLite::Database& db,
                                                         const std::filesystem::path& path);

}  // namespace vorn::sqlite
