/*
 * Finds and deletes what an interrupted installation left beside the bundle and in the temporary
 * directory. A candidate must match the installer's naming and be a real directory of the current
 * user before remove_tree deletes it. Failed removals are gathered in one result while the search
 * goes on.
 */
#include "app/services/autoupdate/update_leftovers.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "app/services/autoupdate/release_channel.h"
#include "app/services/autoupdate/release_version.h"
#include "app/services/autoupdate/update_id.h"

namespace vorn::autoupdate {
namespace {

namespace fs = std::filesystem;

// A directory itself, not a link to one, that this user owns.
bool is_own_directory(const fs::path& path) {
  // lstat describes a link itself, where stat would follow it and report a linked directory as a
  // directory.
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

bool is_own_file(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

// Whether `name` is `prefix` + a release tag + `suffix`.
bool names_a_release(std::string_view name, std::string_view prefix, std::string_view suffix) {
  // The length test keeps prefix and suffix from overlapping and leaves at least one character for
  // the tag. With prefix "App(" and suffix ")", "App(v0.2022.10.01.09.30.stable_00)" leaves the
  // tag, while "App()" is refused.
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(suffix)) {
    return false;
  }
  name.remove_prefix(prefix.size());
  name.remove_suffix(suffix.size());
  return release_version_key(name).has_value();
}

// A download directory holds the archives the installer names there, and nothing else.
bool is_download_directory(const fs::path& dir, std::string_view app_name) {
  if (!is_update_id(dir.filename().string()) || !is_own_directory(dir)) return false;
  const std::string suffix = fmt::format(".{}.tar.zst", app_name);
  std::error_code error;
  // An empty directory is not taken for a download, and neither is one whose listing broke off,
  // since its unseen entries could be foreign.
  bool any = false;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    if (!is_own_file(it->path()) || !names_a_release(it->path().filename().string(), "", suffix)) {
      return false;
    }
    any = true;
  }
  return any && !error;
}

void remove_tree(const fs::path& path, base::Result<void>& first_failure) {
  std::error_code error;
  fs::remove_all(path, error);
  // Only the first failure is kept; later ones are dropped.
  if (error && first_failure) {
    first_failure =
        base::make_error(fmt::format("cannot remove {}: {}", path.string(), error.message()));
  }
}

}  // namespace

base::Result<void> remove_interrupted_installs(const UpdaterConfig& config,
                                               const fs::path& bundle) {
  const std::string_view app_name = release_channel_names(config.channel).app_name;
  base::Result<void> outcome;
  std::error_code error;
  const std::string staged_prefix = fmt::format("{}(", app_name);
  for (fs::directory_iterator it(bundle.parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    // The bundle in use is spared even if its own name has the versioned form.
    if (it->path() != bundle &&
        names_a_release(it->path().filename().string(), staged_prefix, ")") &&
        is_own_directory(it->path())) {
      remove_tree(it->path(), outcome);
    }
  }
  // Both loops share `error` for listing only. remove_tree has its own, so a failed removal does
  // not end the search.
  if (!config.temporary_directory.empty()) {
    for (fs::directory_iterator it(config.temporary_directory, error), end; !error && it != end;
         it.increment(error)) {
      if (is_download_directory(it->path(), app_name)) remove_tree(it->path(), outcome);
    }
  }
  return outcome;
}

}  // namespace vorn::autoupdate
