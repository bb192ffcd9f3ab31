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

base::Result<std::map<std::string, std::string, std::less<>>> parse_defaults(
    std::string_view text) {
  auto value = base::strict_json::parse(text);
  if (!value) {
    return tl::unexpected(std::move(value.error()));
  }
  const auto* object = value->object();
  if (object == nullptr) {
    return base::make_error(fmt::format("expected an object, found {}", value->kind()));
  }
  std::map<std::string, std::string, std::less<>> values;
  for (const auto& member : *object) {
    const auto* text_value = std::get_if<std::string>(&member.value.data());
    if (text_value == nullptr) {
      return base::make_error(
          fmt::format("the value of \"{}\" is {}, not a string", member.key, member.value.kind()));
    }
    if (!values.emplace(member.key, *text_value).second) {
      return base::make_error(fmt::format("the key \"{}\" appears twice", member.key));
    }
  }
  return values;
}

}  // namespace

std::filesystem::path UserDefaults::default_path() {
  std::filesystem::path config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr) {
    config = std::filesystem::path(home) / ".config";
  }
  return config / "vorn" / "user_defaults.json";
}

UserDefaults::UserDefaults(std::filesystem::path path) : path_(std::move(path)) { load(); }

std::optional<UserDefaults::Stamp> UserDefaults::stamp() const {
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0) return std::nullopt;
  std::error_code error;
  const auto modified = std::filesystem::last_write_time(path_, error);
  return Stamp{.modified = modified,
               .size = static_cast<std::uintmax_t>(info.st_size),
               .inode = info.st_ino};
}

void UserDefaults::reload_if_changed() const {
  if (stamp() == loaded_) return;
  if (load_error_ && std::filesystem::exists(path_)) {
    return;  // the unreadable file that could not be moved aside is still there
  }
  load_error_.reset();
  ++outside_changes_;
  load();
}

std::uint64_t UserDefaults::outside_changes() const {
  reload_if_changed();
  return outside_changes_;
}

void UserDefaults::load() const {
  loaded_ = stamp();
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
    if (!in.good() && !in.eof()) {
      problem = "the file cannot be read";
    } else if (auto parsed = parse_defaults(text)) {
      values_ = std::move(*parsed);
      return;
    } else {
      // What the reader quotes of the file may hold any bytes.
      problem = base::printable_text(parsed.error().to_string());
    }
  }
  // Keep what the user had: the next write would replace it otherwise.
  const std::filesystem::path backup = base::unreadable_copy_path(path_);
  std::filesystem::rename(path_, backup, error);
  load_error_ = error ? fmt::format(
                            "user defaults in {} are unreadable ({}) and could not be "
                            "moved aside: {}",
                            path_.string(), problem, error.message())
                      : fmt::format("user defaults in {} are unreadable ({}); kept as {}",
                                    path_.string(), problem, backup.string());
  base::logger("vuvodo::platform")->error("{}", *load_error_);
}

std::optional<std::string> UserDefaults::read(std::string_view key) const {
  reload_if_changed();
  auto found = values_.find(key);
  if (found == values_.end()) {
    return std::nullopt;
  }
  return found->second;
}

base::Result<void> UserDefaults::write(std::string_view key, std::string value) {
  reload_if_changed();
  if (load_error_ && std::filesystem::exists(path_)) {
    // The unreadable file could not be moved aside: never overwrite it.
    return base::make_error(*load_error_);
  }
  auto previous = values_;
  values_.insert_or_assign(std::string(key), std::move(value));
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [k, v] : values_) {
    object[k] = v;
  }
  auto replaced = base::create_private_directory(path_.parent_path()).and_then([&] {
    return base::replace_private_file(path_, base::json_text(object, 2) + "\n");
  });
  if (replaced) {
    loaded_ = stamp();
  } else {
    values_ = std::move(previous);
    base::logger("vuvodo::platform")->error("{}", replaced.error().to_string());
  }
  return replaced;
}

}  // namespace vuvodo::linux_platform
