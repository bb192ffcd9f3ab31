/*
 * Replaces the installed bundle with a newer published release. A check passes its gates in order:
 * version, write permission, signature of the archive, then the signed manifest of the unpacked
 * tree; only after these are the old and new directories exchanged. UpdaterState carries what
 * outlasts a check: the installed version, releases refused earlier, a missing authorization and
 * the problem to show. The download directory is named after the update id and stays behind on
 * success and failure alike, until clean_up_update is called with the same id. The executable set
 * aside in bin/old stays until remove_old_executable_dir.
 */
#include "app/services/autoupdate/bundle_installer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/services/autoupdate/bundle_archive.h"
#include "app/services/autoupdate/bundle_manifest.h"
#include "app/services/autoupdate/bundle_signature.h"
#include "app/services/autoupdate/release_channel.h"
#include "app/services/autoupdate/release_fetch.h"
#include "app/services/autoupdate/release_version.h"

namespace vorn::autoupdate {
namespace {

namespace fs = std::filesystem;

// Reads the current errno, so it has to be called before any other call that may change it.
std::string errno_text() { return std::strerror(errno); }

// What the Account page says of a release this check would not install.
void note_refusal(UpdaterState& state, std::string_view version, std::string_view reason) {
  state.set_check_problem(fmt::format("{} was refused: {}", version, reason));
}

// Streams the body of `url` into the new file `path`, so that the download is never held whole.
base::Result<void> download_to_file(const base::http::Client& client, const std::string& url,
                                    const fs::path& path,
                                    std::optional<base::http::Error::Kind>* http_failure) {
  // O_EXCL makes this fail if anything, even a link, already has that name, so the bytes go into a
  // file created here.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    return base::make_error(fmt::format("cannot create {}: {}", path.string(), errno_text()));
  // Tells a disk failure from a network one: the callback can only return false to stop the
  // transfer, so the reason is kept here.
  std::string write_failure;
  base::http::Request request;
  request.url = url;
  auto written = client.send_streaming(request, [&](std::string_view piece) {
    // write() may take only part of a piece. Of 10000 bytes with 4096 written, 5904 remain for the
    // next turn. A call interrupted by a signal is repeated.
    while (!piece.empty()) {
      const ssize_t wrote = ::write(fd, piece.data(), piece.size());
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) {
        write_failure = fmt::format("cannot write {}: {}", path.string(), errno_text());
        return false;
      }
      piece.remove_prefix(static_cast<size_t>(wrote));
    }
    return true;
  });
  // Closed before any result is looked at, so that each return below leaves no descriptor open.
  // Some file systems report a failed write only at close.
  const bool closed = ::close(fd) == 0;
  // Looked at before `written`, because a transfer stopped by the callback is the disk's failure.
  // `http_failure` is then left as it was.
  if (!write_failure.empty()) return base::make_error(write_failure);
  if (!written) {
    if (http_failure != nullptr) *http_failure = written.error().kind;
    return base::make_error(written.error().message);
  }
  if (!closed)
    return base::make_error(fmt::format("cannot write {}: {}", path.string(), errno_text()));
  return {};
}

// Unpacks and checks the release next to the running bundle; what was staged is deleted when
// anything fails, so a refused release leaves nothing behind. `release_at_fault` tells a release
// that fails its checks from a failure of this machine.
base::Result<void> stage_release(const UpdaterConfig& config, const fs::path& archive,
                                 const fs::path& staged, std::string_view version,
                                 bool& release_at_fault) {
  release_at_fault = false;
  std::error_code error;
  // Clears what an interrupted attempt may have left. The error is not checked, since mkdir fails
  // anyway if something is still there.
  fs::remove_all(staged, error);
  // Gives the extraction the empty directory it needs, closed to other users until the release has
  // passed its checks.
  if (::mkdir(staged.c_str(), 0700) != 0) {
    return base::make_error(fmt::format("cannot create {}: {}", staged.string(), errno_text()));
  }
  // Called on the spot, so that a failed extraction and a failed verification both reach the one
  // cleanup below.
  auto staged_ok = [&]() -> base::Result<void> {
    if (auto extracted = extract_bundle_archive(archive, staged, &release_at_fault); !extracted) {
      return extracted;
    }
    // Extraction sets the flag itself; from here on a failure is a tree that does not match its
    // signed manifest, which is put down to the release.
    release_at_fault = true;
    return verify_bundle_tree(staged, config.public_key,
                              release_channel_names(config.channel).release_directory, version);
  }();
  if (!staged_ok) {
    updater_log()->error("Refusing the release {}: {}", version, staged_ok.error().to_string());
    fs::remove_all(staged, error);
  }
  return staged_ok;
}

}  // namespace

// Goes up from the executable: <bundle>/bin/<executable> gives <bundle>. The file name must be the
// channel's, its directory must be "bin" and the directory above must hold a manifest, so an
// executable started from elsewhere is not taken for an installed one.
base::Result<fs::path> get_bundle_path(const UpdaterConfig& config) {
  const fs::path bin = config.executable.parent_path();
  if (config.executable.filename() != release_channel_names(config.channel).executable_file_name ||
      bin.filename() != "bin" || !has_bundle_manifest(bin.parent_path())) {
    return base::make_error("No bundle found.");
  }
  return bin.parent_path();
}

bool may_replace_bundle(const fs::path& bundle) {
  auto log = updater_log();
  const fs::path parent = bundle.parent_path();
  // The parent must be writable too, because the new bundle is staged there and the two
  // directories are exchanged within it.
  if (::access(bundle.c_str(), W_OK) != 0 || ::access(parent.c_str(), W_OK) != 0) {
    log->info("App does not have writeability, needs authorization");
    return false;
  }
  log->info("App has writeabality");
  log->info("Writing a tmp file to determine if permissions are correct");
  // mkostemp fills in the X's in place, so afterwards `pattern` holds the real name that unlink
  // needs.
  std::string pattern = (parent / "permission_test.XXXXXX").string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return false;
  struct stat owner {};
  // Write access does not tell whether files can be given to the bundle's owner and group, so this
  // is tried on the probe file.
  const bool owned =
      ::stat(bundle.c_str(), &owner) == 0 && ::fchown(fd, owner.st_uid, owner.st_gid) == 0;
  const bool closed = ::close(fd) == 0;
  const bool removed = ::unlink(pattern.c_str()) == 0;
  // Combined only here, so that the probe file is closed and deleted even when the change of owner
  // failed.
  return owned && closed && removed;
}

// An empty UpdateReady means there is no update to announce: up to date, not newer, not authorized
// or refused before. UpdateReady{next} means the new bundle is already in place. An error means
// that the attempt failed, and `http_failure` is filled in only when a request was the cause.
UpdateCheckResult download_update_if_available(
    const UpdaterConfig& config, UpdaterState& state, const ChannelVersion& next,
    std::string_view update_id, std::optional<base::http::Error::Kind>* http_failure) {
  auto log = updater_log();
  const std::optional<ChannelVersion> installed = state.installed_version();
  if (!installed) {
    log->info("No tag set, not performing autoupdate.");
    return UpdateReady{};
  }
  auto bundle = get_bundle_path(config);
  if (!bundle) return tl::unexpected(bundle.error());
  // Compared before the version is parsed, so an installed version that has no release key still
  // counts as up to date when the same one is published.
  if (next.version == installed->version) {
    log->info("Current version {} is up to date, not performing autoupdate.", *installed);
    return UpdateReady{};
  }
  // Only a later release is installed: an older one published by mistake or by an attacker
  // who can write the version list would otherwise roll the bundle back.
  if (!release_version_key(next.version)) {
    note_refusal(state, next.version, "it is not a release version");
    return base::make_error(fmt::format("{:?} is not a release version", next.version));
  }
  if (!is_newer_release(next.version, installed->version)) {
    log->info("Published version {:?} is not newer than {}, not performing autoupdate.",
              next.version, *installed);
    note_refusal(state, next.version, fmt::format("it is older than {}", installed->version));
    return UpdateReady{};
  }
  if (!may_replace_bundle(*bundle)) {
    // Recorded with the version that could not be installed. The line after this block clears it
    // as soon as a check finds the bundle writable again.
    state.set_not_authorized(next);
    return UpdateReady{};
  }
  state.set_not_authorized(std::nullopt);
  const ReleaseChannelNames names = release_channel_names(config.channel);
  log->info("Current version {} is out of date, updating to version {} on channel {}", *installed,
            next.version, names.name_in_logs);

  const std::string url = update_url(config.release_base_url, config.channel, next.version);
  // The signature first: it is small, and it tells a release refused before from one published
  // anew under the same version.
  const base::http::Client signature_client({.send_timeout = config.request_timeout,
                                             .body_timeout = config.request_timeout,
                                             .total_timeout = config.request_timeout,
                                             .max_body_bytes = kSignatureBytes + 1});
  auto signature = http_get_body(signature_client, url + ".sig", http_failure);
  if (!signature) return tl::unexpected(signature.error().context("HTTP request failed"));
  const std::string signature_hash = sha256_hex(*signature);
  if (auto reason = state.refusal_reason(next.version, signature_hash)) {
    log->info("The release {} was refused before, not fetching it again.", next.version);
    // The remembered reason is noted again and the check ends without an error, having cost one
    // small request.
    note_refusal(state, next.version, *reason);
    return UpdateReady{};
  }
  const fs::path download_dir = config.temporary_directory / update_id;
  log->info("Creating download dir {:?}", download_dir.string());
  // mkdir also fails on an existing directory, so each attempt needs an update id whose directory
  // is not there yet.
  if (::mkdir(download_dir.c_str(), 0700) != 0) {
    return base::make_error(
        fmt::format("cannot create {}: {}", download_dir.string(), errno_text()));
  }
  const fs::path archive =
      download_dir / fmt::format("{}.{}.tar.zst", next.version, names.app_name);
  log->info("Fetching new archive at {}", url);
  // A client of its own, with the longer-running limits from the configuration: those of the
  // signature request would cut off an archive.
  const base::http::Client client({.send_timeout = config.download_timeout,
                                   .body_timeout = config.download_timeout,
                                   .total_timeout = config.download_timeout,
                                   .max_body_bytes = config.max_download_bytes});
  if (auto fetched = download_to_file(client, url, archive, http_failure); !fetched) {
    return tl::unexpected(fetched.error().context("HTTP request failed"));
  }
  log->info("Wrote archive to tempfile at {:?}", archive.string());
  // Nothing of the download is unpacked before its signature holds.
  if (auto valid = verify_detached_file(archive, *signature, config.public_key); !valid) {
    log->error("Refusing the release {}: {}", next.version, valid.error().to_string());
    base::Error refusal = valid.error();
    refusal.context("the release archive is not signed by us");
    // Only a true mismatch is remembered against this version and signature. Another failure, such
    // as an archive that cannot be read back, may pass next time, so it is noted but not held
    // against the release. The message is taken from `valid`, as `refusal` has context added.
    if (valid.error().message() == kSignatureMismatch) {
      state.refused(next.version, signature_hash, refusal.to_string());
    }
    note_refusal(state, next.version, refusal.to_string());
    return tl::unexpected(std::move(refusal));
  }

  // Staged beside the bundle and not in the temporary directory, because a rename works only
  // within one file system.
  const fs::path staged = bundle->parent_path() / versioned_app_name(config.channel, next.version);
  log->info("Copying app contents from {:?} to {:?}", archive.string(),
            bundle->parent_path().string());
  bool release_at_fault = false;
  if (auto ready = stage_release(config, archive, staged, next.version, release_at_fault); !ready) {
    // A failure of this machine, such as a full disk, is not recorded, so the next check tries the
    // same release again.
    if (release_at_fault) {
      state.refused(next.version, signature_hash, ready.error().to_string());
      note_refusal(state, next.version, ready.error().to_string());
    }
    return tl::unexpected(ready.error());
  }
  struct stat top {};
  // The staged directory was made with 0700. It takes on the mode of the bundle it replaces, for
  // example 0755, so that the same users can still enter it.
  if (::stat(bundle->c_str(), &top) == 0) ::chmod(staged.c_str(), top.st_mode & 07777);

  log->info("Renaming new app to original app name");
  // Exchanges the two directories in one step, so the bundle's path leads to a complete bundle at
  // every moment. A plain rename would fail on a directory that is not empty.
  if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, bundle->c_str(), RENAME_EXCHANGE) != 0) {
    // Copied before the removal, which may overwrite errno.
    const std::string why = errno_text();
    std::error_code ignored;
    fs::remove_all(staged, ignored);
    return base::make_error(fmt::format("cannot swap in the new bundle: {}", why));
  }
  // The staged path now holds the bundle that was replaced, with the running executable.
  const fs::path replaced_old_dir = staged / "bin/old";
  std::error_code error;
  // Handles a second update without a restart. Started from A, an update to B moves A's executable
  // to bin/old of B. On the update to C, the replaced bundle B has a bin/old, and A's executable
  // is taken from there, not B's from bin. Without bin/old, the replaced bundle's own executable
  // is the one to keep.
  const fs::path running = fs::is_directory(replaced_old_dir, error)
                               ? replaced_old_dir / names.executable_file_name
                               : staged / executable_path(config.channel);
  const fs::path old_dir = *bundle / "bin/old";
  // Made after the tree was verified, so bin/old is not among the files that check saw.
  if (!fs::is_directory(old_dir, error) && ::mkdir(old_dir.c_str(), 0755) != 0) {
    return base::make_error(fmt::format("cannot create {}: {}", old_dir.string(), errno_text()));
  }
  log->info("Moving old executable at path {:?} into new bundle at path {:?}", running.string(),
            old_dir.string());
  // A rename keeps the same file, so the running process still has its executable on disk. Failure
  // is only logged: the new bundle is already in place, and on Linux a process goes on running
  // after its file is deleted.
  if (::rename(running.c_str(), (old_dir / names.executable_file_name).c_str()) != 0) {
    log->error("Failed to move executable in old path");
  }
  log->info("Removing old app from disk");
  fs::remove_all(staged, error);
  if (error)
    return base::make_error(fmt::format("cannot remove {}: {}", staged.string(), error.message()));

  state.installed(next);
  log->info("Set installed version to {}", next);
  // The bundle was replaced either way; the result names `next` only if it differs from the
  // configured release tag.
  if (next.version == config.release_tag) return UpdateReady{};
  return UpdateReady{next};
}

// Does nothing when the check ended before the directory was made. A failed removal is only
// logged, so the caller cannot tell.
void clean_up_update(const UpdaterConfig& config, std::string_view update_id) {
  const fs::path download_dir = config.temporary_directory / update_id;
  std::error_code error;
  if (!fs::exists(download_dir, error)) return;
  updater_log()->info("Cleaning up download dir {:?}", download_dir.string());
  fs::remove_all(download_dir, error);
  if (error) {
    updater_log()->error("Error cleaning up download dir {:?}: {}", download_dir.string(),
                         error.message());
  }
}

base::Result<void> remove_old_executable_dir(const fs::path& bundle) {
  updater_log()->info("Removing old executable dir...");
  const fs::path old_dir = bundle / "bin/old";
  struct stat info {};
  // No bin/old means there is nothing to remove, which counts as success. lstat does not follow a
  // link, so a link in this place is reported as an error and what it points to is left alone.
  if (::lstat(old_dir.c_str(), &info) != 0) return {};
  if (!S_ISDIR(info.st_mode)) return base::make_error("old executable path is not a directory");
  std::error_code error;
  fs::remove_all(old_dir, error);
  if (error)
    return base::make_error(fmt::format("cannot remove {}: {}", old_dir.string(), error.message()));
  return {};
}

}  // namespace vorn::autoupdate
