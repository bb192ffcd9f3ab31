#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace base {

// The user's home directory, looked up once; absent when there is none or it is not UTF-8.
const std::optional<std::string>& HOME_DIR();

// How a typed path may start at the home directory ("~/", "$HOME/" or "${HOME}/"): the shell
// expands each of them.
std::optional<std::string_view> home_prefix(std::string_view path);

// `text` as one unquoted bash word (`WordQuoting::word`), for command lines that bash runs.
std::string escape(std::string_view text);

// Either the caller's text, borrowed, or a new string.
class BorrowedOrOwned {
 public:
  explicit BorrowedOrOwned(std::string_view borrowed) : text_(borrowed) {}
  explicit BorrowedOrOwned(std::string owned) : text_(std::move(owned)) {}

  bool is_borrowed() const { return std::holds_alternative<std::string_view>(text_); }
  std::string_view view() const {
    return std::visit([](const auto& t) { return std::string_view(t); }, text_);
  }

 private:
  std::variant<std::string_view, std::string> text_;
};

// Shortens a path under `home` (given without a trailing slash) to start with "~".
BorrowedOrOwned user_friendly_path_with_home(std::string_view path, std::string_view home);

struct PathSplit {
  std::filesystem::path directory;   // the directory to list
  std::string_view typed_directory;  // the typed text up to and including its last slash
  std::string_view base_name;        // the rest of the typed text
};

// Splits a partially typed path into the directory to list and the name being completed.
PathSplit with_path_split_basename(std::string_view current_dir, std::string_view partial,
                                   const std::optional<std::string>& home_dir);

}  // namespace base
