#include "base/path.h"

#include <pwd.h>
#include <re2/re2.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "base/fatal.h"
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

const RE2& SHELL_ESCAPE_PATTERN() {
  static const RE2* pattern = [] {
    auto* compiled = new RE2(R"(([ "$'\\#=\[\]!><|;{}()*?&`~]))");
    if (!compiled->ok()) {
      base::fatal("Shell escape regex should be valid");
    }
    return compiled;
  }();
  return *pattern;
}

// How a typed path may start at the home directory; the shell expands each of them.
constexpr std::array<std::string_view, 3> kHomePrefixes = {"~/", "$HOME/", "${HOME}/"};

std::optional<std::string_view> home_prefix(std::string_view path) {
  for (std::string_view prefix : kHomePrefixes) {
    if (path.starts_with(prefix)) return prefix;
  }
  return std::nullopt;
}

bool is_control_byte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}

// A control byte cannot stay raw on a command line: the terminal turns a carriage return
// into Enter, so the rest of the name would run as a second command. The $'...' form spells
// every such byte as a printable escape; `!` is spelled too so no history expansion sees it.
std::string ansi_c_quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string quoted = "$'";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '\'') {
      quoted += '\\';
      quoted += c;
    } else if (is_control_byte(c) || c == '!') {
      quoted += "\\x";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 0xf];
    } else {
      quoted += c;
    }
  }
  quoted += '\'';
  return quoted;
}

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

const std::optional<std::string>& HOME_DIR() {
  static const std::optional<std::string> home = look_up_home_dir();
  return home;
}

std::string escape(std::string_view text) {
  if (text.empty()) {
    return "''";
  }
  if (std::any_of(text.begin(), text.end(), is_control_byte)) {
    return ansi_c_quoted(text);
  }
  // The pattern's characters; most names hold none, and a listing escapes thousands of them.
  static constexpr std::string_view kSpecial = " \"$'\\#=[]!><|;{}()*?&`~";
  if (text.find_first_of(kSpecial) == std::string_view::npos) return std::string(text);
  std::string escaped(text);
  RE2::GlobalReplace(&escaped, SHELL_ESCAPE_PATTERN(), R"(\\\1)");
  return escaped;
}

std::string shell_escape(std::string_view path) {
  if (const auto prefix = home_prefix(path)) {
    return std::string(*prefix) + escape(path.substr(prefix->size()));
  }
  return escape(path);
}

std::string shell_escaped_paths(std::span<const std::string> paths) {
  std::string text;
  for (const std::string& path : paths) {
    if (!text.empty()) text += ' ';
    text += escape(path);
  }
  return text;
}

BorrowedOrOwned user_friendly_path_with_home(std::string_view path, std::string_view home) {
  if (!starts_with(path, home)) {
    return BorrowedOrOwned(path);
  }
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
    directory = std::filesystem::path(current_dir) / "/";
  } else if (const auto prefix = home_prefix(partial)) {
    directory = home / partial.substr(prefix->size(), last_slash + 1 - prefix->size());
  } else {
    directory = std::filesystem::path(current_dir) / typed_directory;
  }
  return {std::move(directory), typed_directory, base_name};
}

}  // namespace base
