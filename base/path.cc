/*
 * Finds the home directory and converts between the typed, displayed and file-system forms of a
 * path. `HOME_DIR` keeps one lookup for the whole process, while the shortening and splitting
 * functions take the home directory as an argument. Those two work on text alone and do not check
 * that a path exists.
 */
#include "base/path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "base/shell_quote.h"
#include "base/utf8.h"

namespace base {
namespace {

std::optional<std::string> look_up_home_dir() {
  std::string home;
  if (const char* env = std::getenv("HOME"); env != nullptr && *env != '\0') {
    home = env;
  } else {
    std::vector<char> buffer(1024);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means that the entry did not fit, so the buffer doubles: 1024, 2048 and so on.
    // `pw_dir` points into this buffer and is therefore copied into `home` before the block ends.
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
      buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr || found->pw_dir == nullptr) {
      return std::nullopt;
    }
    home = found->pw_dir;
  }
  if (!base::is_valid_utf8(home)) {
    return std::nullopt;
  }
  return home;
}

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::optional<std::string_view> home_prefix(std::string_view path) {
  // The slash belongs to each prefix, so neither a bare "~" nor "~user/x" matches.
  for (const std::string_view prefix :
       {std::string_view("~/"), std::string_view("$HOME/"), std::string_view("${HOME}/")}) {
    if (path.starts_with(prefix)) return prefix;
  }
  return std::nullopt;
}

const std::optional<std::string>& HOME_DIR() {
  // Initialised once, even with several threads calling; a later change of HOME goes unnoticed.
  static const std::optional<std::string> home = look_up_home_dir();
  return home;
}

std::string escape(std::string_view text) { return WordQuoting{}.word(text); }

// A borrowed result points into `path`, which must then outlive it.
BorrowedOrOwned user_friendly_path_with_home(std::string_view path, std::string_view home) {
  if (!starts_with(path, home)) {
    return BorrowedOrOwned(path);
  }
  // With home "/home/u", "/home/u/a" leaves "/a" and becomes "~/a", while "/home/user2" leaves
  // "ser2" and falls through.
  std::string_view rest = path.substr(home.size());
  if (rest.empty()) {
    return BorrowedOrOwned(std::string("~"));
  }
  if (rest.front() == '/') {
    return BorrowedOrOwned("~/" + std::string(rest.substr(1)));
  }
  // A sibling whose name merely extends home's last component: shown as it is.
  return BorrowedOrOwned(path);
}

// The two views in the result point into `partial` and are valid only as long as its text.
PathSplit with_path_split_basename(std::string_view current_dir, std::string_view partial,
                                   const std::optional<std::string>& home_dir) {
  const size_t last_slash = partial.rfind('/');
  if (last_slash == std::string_view::npos) {
    return {std::filesystem::path(current_dir), partial.substr(0, 0), partial};
  }
  std::string_view typed_directory = partial.substr(0, last_slash + 1);
  std::string_view base_name = partial.substr(last_slash + 1);
  const std::filesystem::path home = home_dir ? std::filesystem::path(*home_dir) : "";
  std::filesystem::path directory;
  if (typed_directory.size() == 1) {
    // Appending an absolute path replaces what stands before it, so a lone "/" gives the root.
    directory = std::filesystem::path(current_dir) / "/";
  } else if (const auto prefix = home_prefix(partial)) {
    // For "$HOME/a/b" the prefix has 6 characters and the last slash is at 7, so 2 characters,
    // "a/", are appended to home. The prefix ends in a slash itself, so the length cannot go below
    // zero.
    directory = home / partial.substr(prefix->size(), last_slash + 1 - prefix->size());
  } else {
    // An absolute typed directory such as "/usr/" likewise replaces `current_dir`.
    directory = std::filesystem::path(current_dir) / typed_directory;
  }
  return {std::move(directory), typed_directory, base_name};
}

}  // namespace base
