#pragma once

#include <optional>
#include <string>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>

// Reading and binding the column values of the session database's rows.
namespace vorn::sqlite {

inline std::optional<std::string> optional_text(const SQLite::Column& column) {
  if (column.isNull()) {
    return std::nullopt;
  }
  return column.getString();
}

inline std::optional<float> optional_float(const SQLite::Column& column) {
  if (column.isNull()) {
    return std::nullopt;
  }
  return static_cast<float>(column.getDouble());
}

template <typename T>
void bind_optional(SQLite::Statement& statement, int index, const std::optional<T>& value) {
  if (value) {
    statement.bind(index, *value);
  } else {
    statement.bind(index);
  }
}

// Identifiers and styled text are raw bytes.
inline void bind_bytes(SQLite::Statement& statement, int index, const std::string& bytes) {
  statement.bind(index, bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace vorn::sqlite
