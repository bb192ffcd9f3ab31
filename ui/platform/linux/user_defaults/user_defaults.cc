/*
 * Serves settings from an in-memory map that mirrors a JSON file, comparing the file's stamp
 * before each read or write so that outside edits enter the map first. Loading swaps in a new map
 * only once the whole text has parsed, and writing turns the whole map back into JSON and replaces
 * the file. Both a load and a successful write record the stamp in loaded_, which is how the
 * program's own saves are told from outside edits. Const reads may reload the cached state and no
 * lock guards it, so callers on several threads must take turns.
 */
#include "ui/platform/linux/user_defaults/user_defaults.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/control_pictures.h"
#include "base/json_text.h"
#include "base/logging.h"
#include "base/private_files.h"
#include "base/strict_json.h"
#include "base/unreadable_copy_path.h"

namespace vuvodo::linux_platform {
namespace {

// Larger than any real set of preferences; a bigger file is not ours.
constexpr std::uintmax_t kMaxFileSize = 16 * 1024 * 1024;

}  // namespace

std::filesystem::path UserDefaults::default_path() {
  std::filesystem::path config;
  // An empty or relative value fails the leading-slash test, and HOME is used instead.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr) {
    config = std::filesystem::path(home) / ".config";
  }
  return config / "vorn" / "user_defaults.json";
}

UserDefaults::UserDefaults(std::filesystem::path path, Notice notice)
    : path_(std::move(path)), notice_(std::move(notice)) {
  // This can already call the notice, so whatever the notice captures must exist before
  // construction.
  load();
}

base::Result<UserDefaults::Values> UserDefaults::parse(std::string_view text,
                                                       std::vector<std::string>& repeated) {
  // The strict reader bounds the nesting and keeps repeated keys, so they can be told of.
  auto value = base::strict_json::parse(text);
  if (!value) {
    return tl::unexpected(std::move(value.error()));
  }
  const auto* object = value->object();
  if (object == nullptr) {
    return base::make_error(fmt::format("expected an object, found {}", value->kind()));
  }
  std::map<std::string_view, int> seen;
  for (const auto& member : *object) {
    // Testing for exactly 2 reports a key once however often it recurs: three "Theme" members
    // count 1, 2, 3 and add one entry.
    if (++seen[member.key] == 2) repeated.push_back(member.key);
  }
  // The same text read again as a tree whose values print as JSON; the later of repeated keys
  // wins, as in most readers of hand-written JSON.
  const nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
  Values values;
  for (const auto& [key, member] : tree.items()) {
    if (member.is_string()) {
      values.insert_or_assign(key, Stored{member.get<std::string>(), false});
    } else {
      // The flag keeps 20 and "20" apart: both have the text 20, but only the bare number is
      // stored with true, and write needs that to put each back in its own form.
      values.insert_or_assign(key, Stored{base::json_text(member), true});
    }
  }
  return values;
}

void UserDefaults::tell(const std::string& message) const {
  if (notice_) {
    notice_(message);  // which logs it
  } else {
    base::logger("vuvodo::platform")->error("{}", message);
  }
}

// Empty when there is no file, so a file that stays missing compares equal and causes no reload.
// The inode catches a replacement by rename even if size and time happen to match.
std::optional<UserDefaults::Stamp> UserDefaults::stamp() const {
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0) return std::nullopt;
  std::error_code error;
  const auto modified = std::filesystem::last_write_time(path_, error);
  return Stamp{.modified = modified,
               .size = static_cast<std::uintmax_t>(info.st_size),
               .inode = info.st_ino};
}

// Several edits between two calls count as one change, and a deletion counts too.
void UserDefaults::reload_if_changed() const {
  if (stamp() == loaded_) return;
  ++outside_changes_;
  load();
}

std::uint64_t UserDefaults::outside_changes() const {
  reload_if_changed();
  return outside_changes_;
}

void UserDefaults::load() const {
  // Stamped before reading, so an edit that lands during the read differs from the stamp and is
  // picked up next time. A bad file is stamped as well, so it is told once and not on every read.
  loaded_ = stamp();
  load_error_.reset();
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) {
    return;
  }
  std::string problem;
  auto size = std::filesystem::file_size(path_, error);
  if (error) {
    problem = error.message();
  } else if (size > kMaxFileSize) {
    problem = fmt::format("the file has {} bytes, more than defaults ever take", size);
  } else {
    std::ifstream in(path_, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> repeated;
    // A failed open sets the fail bit without end-of-file, so it is caught here and not parsed as
    // empty text.
    if (!in.good() && !in.eof()) {
      problem = "the file cannot be read";
    } else if (auto parsed = parse(text, repeated)) {
      values_ = std::move(*parsed);
      for (const std::string& key : repeated) {
        tell(fmt::format("user defaults in {} hold \"{}\" more than once; the last one is used",
                         path_.string(), base::printable_text(key)));
      }
      return;
    } else {
      // What the reader quotes of the file may hold any bytes.
      problem = base::printable_text(parsed.error().to_string());
    }
  }
  // Left where it is, so the user can mend it; the values read before stay in use.
  load_error_ = fmt::format(
      "user defaults in {} are unreadable ({}); their settings are not applied, and the file "
      "is left as it is until a setting is saved, which keeps it as a copy beside it",
      path_.string(), problem);
  tell(*load_error_);
}

std::optional<std::string> UserDefaults::read(std::string_view key) const {
  reload_if_changed();
  auto found = values_.find(key);
  if (found == values_.end()) {
    return std::nullopt;
  }
  return found->second.text;
}

base::Result<void> UserDefaults::write(std::string_view key, std::string value) {
  reload_if_changed();
  std::error_code error;
  if (load_error_ && std::filesystem::exists(path_, error)) {
    // Keep what the user wrote before the file is replaced.
    const std::filesystem::path backup = base::unreadable_copy_path(path_);
    std::filesystem::rename(path_, backup, error);
    if (error) {
      return base::make_error(
          fmt::format("{}, and it could not be kept aside: {}", *load_error_, error.message()));
    }
    tell(fmt::format("user defaults in {} were unreadable; kept as {} before {} was saved",
                     path_.string(), backup.string(), key));
    load_error_.reset();
  }
  auto previous = values_;
  // A written key becomes a JSON string whatever it was: saving 21 over a bare 20 puts "21" in the
  // file, which still reads as 21.
  values_.insert_or_assign(std::string(key), Stored{std::move(value), false});
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [k, v] : values_) {
    // The text came from this file's own JSON, so it reads back.
    object[k] =
        v.written_as_json ? nlohmann::json::parse(v.text, nullptr, false) : nlohmann::json(v.text);
  }
  auto replaced = base::create_private_directory(path_.parent_path()).and_then([&] {
    return base::replace_private_file(path_, base::json_text(object, 2) + "\n");
  });
  if (replaced) {
    loaded_ = stamp();
  } else {
    // Memory goes back to the earlier values, so later reads don't return a setting that was never
    // saved.
    values_ = std::move(previous);
    base::logger("vuvodo::platform")->error("{}", replaced.error().to_string());
  }
  return replaced;
}

}  // namespace vuvodo::linux_platform
