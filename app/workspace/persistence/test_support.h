/*
 * Builds layout snapshots and blocks in short form, and opens and queries the session database.
 * `leaf` and `branch` nest into a pane tree that `tab` wraps, while `open` and `column` let a test
 * compare stored rows with plain strings.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "app/terminal/model/blocks/serialized_block.h"
#include "app/workspace/persistence/app_state.h"
#include "app/workspace/persistence/database.h"

// Small fixtures for tests of the session database.
namespace vorn::sqlite::testing {

inline app_state::PaneNodeSnapshot leaf(std::string uuid, std::optional<std::string> cwd = {},
                                        bool active = false) {
  return {app_state::PaneLeafSnapshot{{std::move(uuid)}, std::move(cwd), active}};
}

inline app_state::PaneNodeSnapshot branch(
    app_state::Axis axis, std::vector<app_state::PaneChildSnapshot> children) {
  return {app_state::PaneBranchSnapshot{axis, std::move(children)}};
}

inline app_state::TabSnapshot tab(app_state::PaneNodeSnapshot root) {
  return app_state::TabSnapshot{.custom_title = {}, .root = std::move(root), .color = {}};
}

inline terminal::SerializedBlock block(std::string command, uint64_t exit_code = 0) {
  terminal::SerializedBlock b;
  b.stylized_command = std::move(command);
  // Bold escape sequences surround the text, so the stored output holds control bytes too.
  b.stylized_output = "\x1b[1mout\x1b[0m";
  b.exit_code = exit_code;
  b.did_execute = true;
  return b;
}

// Throws on failure, which lets a fixture open its database in a member initializer.
inline std::unique_ptr<SQLite::Database> open(const std::filesystem::path& path) {
  auto db = open_database(path);
  if (!db) {
    throw std::runtime_error(db.error().to_string());
  }
  return std::move(*db);
}

// The first column of every row `sql` returns, as text.
inline std::vector<std::string> column(SQLite::Database& db, const std::string& sql) {
  std::vector<std::string> values;
  SQLite::Statement query(db, sql);
  while (query.executeStep()) {
    // A NULL becomes the word "NULL", so it cannot be told from a text column holding that word.
    values.push_back(query.getColumn(0).isNull() ? "NULL" : query.getColumn(0).getString());
  }
  return values;
}

}  // namespace vorn::sqlite::testing
