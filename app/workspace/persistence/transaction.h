#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include "base/error.h"

namespace vorn::sqlite {

// Runs `statements` inside one immediate transaction: committed when `statements` returns,
// rolled back when it throws. Database errors come back as the error.
template <typename Statements>
base::Result<void> in_transaction(SQLite::Database& db, Statements statements) {
  try {
    db.exec("BEGIN IMMEDIATE");
  } catch (const SQLite::Exception& e) {
    return base::make_error(e.what());
  }
  try {
    statements();
    db.exec("COMMIT");
    return {};
  } catch (const SQLite::Exception& e) {
    try {
      db.exec("ROLLBACK");
    } catch (const SQLite::Exception&) {
      // SQLite has already rolled back after errors such as a full disk.
    }
    return base::make_error(e.what());
  }
}

}  // namespace vorn::sqlite
