#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include <SQLiteCpp/Database.h>

#include "app/workspace/persistence/migrations.h"
#include "base/error.h"

namespace vorn::sqlite {

// How long a statement waits for a lock that another process holds, such as the previous
// instance still writing while the application is relaunched.
inline constexpr int kBusyTimeoutMs = 5000;

// Opens (creating it 0600) and migrates the session database at `path`, then deletes the blocks
// that no pane references; foreign keys are enforced on the connection it returns. A failed
// migration leaves the file as it was.
base::Result<std::unique_ptr<SQLite::Database>> open_database(
    const std::filesystem::path& path,
    std::span<const embedded_migrations::EmbeddedMigration> migrations =
        embedded_migrations::migrations());

}  // namespace vorn::sqlite
