// Builds a self-updating bundle from a built executable and its signed release archive:
//   vorn_make_bundle --executable build/release/app/vorn --channel stable --key-file KEY
//                    --desktop packaging/vorn.desktop --icon ICON --out build/bundle
// writes build/bundle/<App>/ (bin/<name>, share/..., the signed manifest) and
// build/bundle/<App>.tar.zst with its .sig. The key file holds the hex secret key, so the key
// never shows in the process list; `--generate-key FILE` makes one and prints the public key
// to configure as VORN_RELEASE_PUBLIC_KEY. The bundle's version is the one the executable reports
// (`--version`), which must be of the bundle's channel.

#include <fmt/format.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "app/services/autoupdate/bundle_archive.h"
#include "app/services/autoupdate/bundle_manifest.h"
#include "app/services/autoupdate/bundle_signature.h"
#include "app/services/autoupdate/release_channel.h"
#include "app/services/autoupdate/release_version.h"
#include "base/hex.h"
#include "base/read_file.h"
#include "base/subprocess.h"

namespace {

namespace fs = std::filesystem;
namespace au = vorn::autoupdate;
using vorn::channel::Channel;

// Returns 1 so that a failing step in main can report and exit in a single return statement.
int make_bundle_fail(const std::string& message) {
  std::fprintf(stderr, "vorn_make_bundle: %s\n", message.c_str());
  return 1;
}

// Replaces the whole file. The stream is closed before it is tested because buffered bytes may
// fail to reach the disk only then, and chmod sets the exact mode whatever the umask or an older
// file's mode was.
bool write_bytes(const fs::path& path, std::string_view bytes, mode_t mode) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  return out && ::chmod(path.c_str(), mode) == 0;
}

// Matches a channel by its release directory name, the same string that later goes into the
// manifest and the version check, so one spelling serves all three. An unknown name gives nullopt.
std::optional<Channel> release_channel_named(std::string_view name) {
  for (Channel channel :
       {Channel::Stable, Channel::Beta, Channel::Canary, Channel::Preview, Channel::Dev}) {
    if (au::release_channel_names(channel).release_directory == name) return channel;
  }
  return std::nullopt;
}

// The release tag the executable reports of itself ("vorn <tag>"), checked to be a tag of the
// channel: an updater compares the running program's tag with the bundle's.
base::Result<std::string> executable_version(const std::string& executable, Channel channel) {
  base::ProcessOptions options;
  // An executable that hangs on --version ends the build step with an error instead of blocking
  // it.
  options.timeout = std::chrono::seconds(30);
  auto ran = base::run_process({executable, "--version"}, options);
  if (!ran) return tl::unexpected(std::move(ran.error()));
  std::string_view out = ran->stdout_bytes;
  while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.remove_suffix(1);
  // Both a clean exit and the "vorn " prefix are needed, since a failing program may still have
  // printed something.
  if (!ran->succeeded() || !out.starts_with("vorn ")) {
    return base::make_error(executable + " --version did not report a version");
  }
  // Five is the length of "vorn ", so what remains is the bare tag, its trailing newline already
  // trimmed above.
  std::string version(out.substr(5));
  if (!au::release_version_key(version)) {
    return base::make_error(
        fmt::format("{} reports {:?}, which is not a release tag", executable, version));
  }
  // The dot and underscore delimit the channel name inside the tag: for a directory named "beta"
  // the tag must contain ".beta_", so a longer word that merely contains "beta" does not match.
  const std::string suffix =
      fmt::format(".{}_", au::release_channel_names(channel).release_directory);
  if (version.find(suffix) == std::string::npos) {
    return base::make_error(
        fmt::format("{} is {}, not a build of the {} channel (the build's VORN_RELEASE_CHANNEL)",
                    executable, version, au::release_channel_names(channel).release_directory));
  }
  return version;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  // Arguments are taken in pairs, and a repeated option keeps its last value. With argc 4, as in
  // "--out x --icon", the loop reads one pair and stops before the lone "--icon"; the even argc
  // then makes the next line reject it.
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  if (argc % 2 == 0) return make_bundle_fail("every option takes a value");

  // Handled before the required options are checked, so key generation works with no other option
  // given.
  if (options.count("--generate-key")) {
    const au::SigningKeyPair pair = au::generate_signing_key_pair();
    const fs::path key_file = options["--generate-key"];
    // An existing key file is not overwritten, as that would lose the secret key that matches an
    // already configured public key.
    if (fs::exists(key_file)) return make_bundle_fail(key_file.string() + " exists already");
    if (!write_bytes(key_file, base::hex_encode(pair.secret_key) + "\n", 0600)) {
      return make_bundle_fail("cannot write " + key_file.string());
    }
    std::printf("%s\n", base::hex_encode(pair.public_key).c_str());
    return 0;
  }
  for (const char* required : {"--executable", "--channel", "--key-file", "--out"}) {
    if (!options.count(required)) return make_bundle_fail(fmt::format("{} is required", required));
  }
  const std::optional<Channel> channel = release_channel_named(options["--channel"]);
  if (!channel) return make_bundle_fail("--channel must be stable, beta, canary, preview or dev");
  auto version = executable_version(options["--executable"], *channel);
  if (!version) return make_bundle_fail(version.error().to_string());
  auto key_text = base::read_file(options["--key-file"], 1024);
  if (!key_text) return make_bundle_fail(key_text.error().to_string());
  // Key generation ends the file with a newline, which has to go before the text is decoded as
  // hex.
  while (!key_text->empty() && std::isspace(static_cast<unsigned char>(key_text->back()))) {
    key_text->pop_back();
  }
  auto secret_key = base::hex_decode(*key_text);
  if (!secret_key) return make_bundle_fail("the key file does not hold a hex key");

  const au::ReleaseChannelNames names = au::release_channel_names(*channel);
  const fs::path out = options["--out"];
  const fs::path bundle = out / names.app_name;
  std::error_code error;
  // The scan below lists what it finds in this directory, so files left by an earlier run would
  // otherwise end up in the manifest and the archive.
  fs::remove_all(bundle, error);
  fs::create_directories(bundle / "bin", error);
  fs::create_directories(bundle / "share/applications", error);
  fs::create_directories(bundle / "share/icons", error);
  if (error) return make_bundle_fail("cannot create " + bundle.string());
  // Reads the source whole, up to 2 GiB, and writes it at a path relative to the bundle. The
  // size_t matters: shifting a plain int by 31 does not give that positive limit.
  auto copy = [&](const std::string& from, const fs::path& to, mode_t mode) {
    auto bytes = base::read_file(from, size_t{1} << 31);
    return bytes && write_bytes(bundle / to, *bytes, mode);
  };
  if (!copy(options["--executable"], au::executable_path(*channel), 0755)) {
    return make_bundle_fail("cannot copy the executable");
  }
  if (options.count("--desktop") &&
      !copy(options["--desktop"], "share/applications/vorn.desktop", 0644)) {
    return make_bundle_fail("cannot copy the desktop entry");
  }
  if (options.count("--icon") && !copy(options["--icon"], "share/icons/vorn.png", 0644)) {
    return make_bundle_fail("cannot copy the icon");
  }
  // Created directories take their mode from the umask; this gives each one 0755, the empty name
  // standing for the bundle's root, before the tree is scanned.
  for (const char* dir : {"", "bin", "share", "share/applications", "share/icons"}) {
    ::chmod((bundle / dir).c_str(), 0755);
  }

  // The order matters here: the payload must be complete before the scan, and the manifest and its
  // signature are written after it, since a manifest cannot list a digest or size of itself.
  auto entries = au::scan_bundle_tree(bundle);
  if (!entries) return make_bundle_fail(entries.error().to_string());
  const std::string manifest = au::bundle_manifest_text(
      au::BundleManifest{std::string(names.release_directory), *version, std::move(*entries)});
  // The signature covers exactly the string written below, so the text must not be changed or
  // reformatted between signing and writing.
  auto manifest_signature = au::sign_detached(manifest, *secret_key);
  if (!manifest_signature) return make_bundle_fail(manifest_signature.error().to_string());
  if (!write_bytes(bundle / au::kBundleManifestName, manifest, 0644) ||
      !write_bytes(bundle / au::kBundleManifestSignatureName, *manifest_signature, 0644)) {
    return make_bundle_fail("cannot write the manifest");
  }

  // The tree is read again so that the archive also carries the manifest and its signature, which
  // did not exist at the first scan.
  auto tree = au::read_bundle_tree(bundle);
  if (!tree) return make_bundle_fail(tree.error().to_string());
  auto archive = au::write_bundle_archive(*tree);
  if (!archive) return make_bundle_fail(archive.error().to_string());
  // A second signature, over the compressed archive's bytes, lets a download be checked before it
  // is unpacked.
  auto archive_signature = au::sign_detached(*archive, *secret_key);
  if (!archive_signature) return make_bundle_fail(archive_signature.error().to_string());
  // The archive goes beside the bundle directory, not inside it, so it is not part of the tree it
  // packs.
  const fs::path archive_path = out / (std::string(names.app_name) + ".tar.zst");
  if (!write_bytes(archive_path, *archive, 0644) ||
      !write_bytes(archive_path.string() + ".sig", *archive_signature, 0644)) {
    return make_bundle_fail("cannot write the archive");
  }
  std::printf("%s\n%s\n", bundle.c_str(), archive_path.c_str());
  return 0;
}
