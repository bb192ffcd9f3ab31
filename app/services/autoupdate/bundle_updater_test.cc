/*
 * Drives BundleUpdater end to end against a loopback HTTP server, with signed archives and a
 * bundle tree in a temporary directory. The fixture installs a bundle carrying this build's tag
 * and snapshots it; a test then publishes a release, makes an updater from config() and looks at
 * the result, the folded state, the files on disk and the requests that arrived. The server's
 * answers and request log last for a whole test, so archive counts add up across its checks and
 * updaters. What an updater remembers, such as a refused release, ends with that updater.
 */
#include "app/services/autoupdate/bundle_updater.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <future>
#include <random>

#include "app/config/release_tag.h"
#include "app/services/autoupdate/bundle_installer.h"
#include "app/services/autoupdate/release_fetch.h"
#include "app/services/autoupdate/test_release_bundle.h"
#include "base/test_http_server.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"
#include "base/test_wait.h"

namespace vorn::autoupdate {
namespace {

namespace fs = std::filesystem;
using channel::Channel;

// The bundle installed is this very build's; the releases published are later ones.
const std::string kOldTag = channel::release_tag_of_build(Channel::Stable);
constexpr const char* kNewTag = "v0.2099.10.01.09.30.stable_00";
// Later than kNewTag, so a test can publish two updates in a row, or put one release's tree under
// the other's name.
constexpr const char* kNewerTag = "v0.2099.11.02.08.00.stable_00";

// Only the stable entry varies; the other channels get a fixed 2022 version. `changelogs` is
// pasted in as it stands, so it must already be valid JSON, and an empty one leaves the key out.
std::string version_list_naming(std::string_view stable, std::string_view changelogs = "") {
  std::string text = "{";
  for (const char* name : {"dev", "preview", "canary", "beta"}) {
    text += fmt::format("\"{}\": {{\"version\": \"v0.2022.09.07.14.56.{}_00\"}}, ", name, name);
  }
  text += fmt::format("\"stable\": {{\"version\": \"{}\"}}", stable);
  if (!changelogs.empty()) text += fmt::format(", \"changelogs\": {}", changelogs);
  return text + "}";
}

// The process's peak resident memory in bytes since the last `reset_peak_memory`.
size_t peak_resident_bytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel reports this value in kB. The prefix is six characters long, and stoul skips the
    // blanks and stops at the unit: "VmHWM:  2048 kB" gives 2048 * 1024 = 2097152.
    if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6)) * 1024;
  }
  ADD_FAILURE() << "no VmHWM in /proc/self/status";
  return 0;
}

// Lowers the peak to what is resident now.
void reset_peak_memory() {
  ::malloc_trim(0);
  // On Linux, writing 5 here resets VmHWM to the current resident size. The heap is trimmed first,
  // so that freed but still resident pages do not raise the starting point and hide later growth.
  std::ofstream("/proc/self/clear_refs") << "5";
}

// A bundle installed at <tmp>/opt/Vorn, and a loopback release directory the test publishes
// signed archives to.
class BundleUpdaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Readable by an unprivileged user, for the permission test.
    ::chmod(dir.path().c_str(), 0755);
    fs::create_directories(tmp);
    testing::write_test_bundle(bundle, "stable", "stable", kOldTag, key);
    // Taken once the bundle is complete; tests in which nothing may be installed compare the tree
    // with this at their end.
    before = testing::tree_snapshot(bundle);
  }

  // The tree of release `tag` as its archive's entries.
  std::vector<ArchiveEntry> release_entries(std::string_view tag,
                                            std::string_view channel = "stable") {
    // The directory name joins channel and tag, as in "stable-" followed by kNewTag. Tests read
    // the same path to get the tree they expect after an installation, so the two must agree.
    const fs::path tree = dir.path() / "release-trees" / fmt::format("{}-{}", channel, tag);
    // A tree is written once per channel and tag; later calls read the one on disk.
    if (!fs::exists(tree)) testing::write_test_bundle(tree, channel, "stable", tag, key);
    auto entries = read_bundle_tree(tree);
    EXPECT_TRUE(entries) << entries.error().to_string();
    return *entries;
  }

  // How a release departs from a good one. A null signer means the fixture's own key, so a default
  // Publish gives a properly signed archive.
  struct Publish {
    const SigningKeyPair* signer = nullptr;
    bool tamper = false;
  };
  // Names `tag` in the version list and serves `entries` as its archive with a signature.
  void publish(std::string_view tag, const std::vector<ArchiveEntry>& entries, Publish how) {
    // The signature is made over the untouched bytes, before any tampering, so a tampered archive
    // comes with a signature that was right for the original bytes.
    std::string bytes = *write_bundle_archive(entries);
    const std::string signature =
        *sign_detached(bytes, (how.signer ? *how.signer : key).secret_key);
    // XOR with 0x20 flips one bit, so the middle byte is sure to differ: 0x41 becomes 0x61, for
    // example.
    if (how.tamper) bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x20);
    // Publishing again replaces this answer, which is how a test moves the channel from one
    // release to the next.
    server.answer("/channel_versions.json", {.body = version_list_naming(tag)});
    const std::string archive = fmt::format("/releases/stable/{}/Vorn.tar.zst", tag);
    server.answer(archive, {.body = bytes, .content_type = "application/zstd"});
    server.answer(archive + ".sig",
                  {.body = signature, .content_type = "application/octet-stream"});
  }
  void publish(std::string_view tag) { publish(tag, release_entries(tag), {}); }

  // Builds a new value on each call, so a test can change one field without touching other
  // updaters. The terminate callback captures the fixture and only counts, so the test process
  // survives a relaunch.
  UpdaterConfig config() {
    return UpdaterConfig{.channel = Channel::Stable,
                         .release_tag = kOldTag,
                         .channel_versions_url = server.url() + "/channel_versions.json",
                         .release_base_url = server.url() + "/releases",
                         .public_key = key.public_key,
                         .executable = bundle / "bin/stable",
                         .temporary_directory = tmp,
                         .terminate = [this] { ++terminated; }};
  }

  size_t archive_requests() const {
    size_t n = 0;
    // Signature requests end in ".tar.zst.sig" and do not match, so this counts downloads of the
    // archive alone.
    for (const auto& request : server.requests()) n += request.path.ends_with(".tar.zst") ? 1 : 0;
    return n;
  }

  base::TempDir dir;
  // bundle and tmp are computed from dir during construction, so dir has to stay declared above
  // them.
  fs::path bundle = dir.path() / "opt/Vorn";
  fs::path tmp = dir.path() / "tmp";
  SigningKeyPair key = generate_signing_key_pair();
  base::http::testing::TestHttpServer server;
  // Path within the bundle, mapped to entry kind, permission bits and contents.
  std::map<std::string, std::tuple<int, unsigned, std::string>> before;
  int terminated = 0;
};

// Follows one updater through three checks: the first installs kNewTag, the second finds nothing
// newer, the third installs kNewerTag over it.
TEST_F(BundleUpdaterTest, ANewerReleaseIsVerifiedStagedAndSwappedIn) {
  publish(kNewTag);
  BundleUpdater updater(config());
  base::LogCapture log("vorn::autoupdate::mac");
  auto result = updater.check_for_update();
  ASSERT_TRUE(result) << result.error().to_string();
  EXPECT_EQ(result->installed, (ChannelVersion{kNewTag, std::nullopt}));
  EXPECT_EQ(updater.get_update_state(), AutoupdateState::ReadyToInstall);
  EXPECT_EQ(updater.state().installed_version(), (ChannelVersion{kNewTag, std::nullopt}));
  EXPECT_EQ(pending_release(updater), (ChannelVersion{kNewTag, std::nullopt}));
  EXPECT_EQ(pending_release(NoUpdater()), std::nullopt);

  // The new release in place, with the running executable moved aside into it.
  auto expected =
      testing::tree_snapshot(dir.path() / "release-trees" / fmt::format("stable-{}", kNewTag));
  // The release tree has no bin/old, so the two entries for the moved executable are added by
  // hand. Its contents carry the old tag, which shows that it was moved and not overwritten.
  expected["bin/old"] = {static_cast<int>(BundleEntry::Kind::Directory), 0755, ""};
  expected["bin/old/stable"] = {static_cast<int>(BundleEntry::Kind::File), 0755,
                                testing::marker_executable(kOldTag)};
  EXPECT_EQ(testing::tree_snapshot(bundle), expected);
  // The bundle must be the only entry beside itself: a staging directory or displaced tree left
  // next to it would show up here.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir.path() / "opt"), {}),
            std::vector<fs::path>{bundle});
  EXPECT_TRUE(fs::is_empty(tmp));
  EXPECT_NE(log.text().find("Checking for update on channel stable_release.  Update id is "),
            std::string::npos);
  EXPECT_EQ(
      log.count(fmt::format(
          "info: Set installed version to ChannelVersion {{ version: \"{}\", update_by: None }}",
          kNewTag)),
      1u);
  const auto requests = server.requests();
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.front().path, "/channel_versions.json");
  // The value after "r=" changes between runs, so only the length is compared: two characters plus
  // seven, nine in all.
  EXPECT_EQ(requests.front().query.size(), std::string("r=1234567").size());

  // Another check finds the bundle up to date and keeps the state.
  auto again = updater.check_for_update();
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->installed);
  EXPECT_EQ(updater.get_update_state(), AutoupdateState::ReadyToInstall);
  // The second check asked for the version list again but stopped before the archive, so the count
  // stays at one.
  EXPECT_EQ(archive_requests(), 1u);

  // A second installation in this process moves the executable that is still running.
  publish(kNewerTag);
  ASSERT_TRUE(updater.check_for_update());
  // After two installations the file set aside is still the kOldTag one, because that is what this
  // process was started from; the kNewTag executable in between was never the running one.
  EXPECT_EQ(testing::tree_snapshot(bundle)["bin/old/stable"],
            (std::tuple<int, unsigned, std::string>{static_cast<int>(BundleEntry::Kind::File), 0755,
                                                    testing::marker_executable(kOldTag)}));
  EXPECT_EQ(testing::tree_snapshot(bundle)["bundle-manifest"],
            testing::tree_snapshot(dir.path() / "release-trees" /
                                   fmt::format("stable-{}", kNewerTag))["bundle-manifest"]);
}

// A release of the size a real one has, of bytes that do not compress, goes to disk as it
// arrives and is verified and unpacked from there: the check's peak memory stays far below the
// archive's size.
TEST_F(BundleUpdaterTest, AnUpdateNeverHoldsTheWholeArchive) {
  constexpr size_t kPayloadBytes = size_t{96} << 20;
  // A check that held the archive in memory even once would grow by more than 96 MiB, well past
  // this limit, while buffers and ordinary allocations have 50 MiB of room.
  constexpr size_t kAllowedGrowth = size_t{50} << 20;
  const fs::path tree = dir.path() / "release-trees/large";
  testing::write_test_bundle(tree, "stable", "stable", kNewTag, key);
  {
    // The enclosing block closes the stream, so the payload is completely on disk before the tree
    // is signed and read.
    std::ofstream payload(tree / "share/payload", std::ios::binary);
    // A fixed seed gives the same payload on each run, and random words keep zstd from shrinking
    // it.
    std::mt19937_64 random(84);
    // One block is 1 MiB, or 131072 words of eight bytes, so the loop writes 96 blocks and ends at
    // exactly kPayloadBytes, the size checked after the installation.
    std::vector<uint64_t> block((size_t{1} << 20) / sizeof(uint64_t));
    for (size_t written = 0; written < kPayloadBytes; written += block.size() * sizeof(uint64_t)) {
      for (uint64_t& word : block) word = random();
      payload.write(reinterpret_cast<const char*>(block.data()),
                    static_cast<std::streamsize>(block.size() * sizeof(uint64_t)));
    }
  }
  // The payload was added after write_test_bundle, so the tree is signed again; a file the
  // manifest does not list would get the release refused.
  testing::sign_test_bundle(tree, "stable", kNewTag, key);
  const fs::path archive = dir.path() / "large.tar.zst";
  {
    // Entries and archive bytes live only in this block. They are freed before the measurement
    // starts, and the server answers from the file instead of a copy in memory.
    auto entries = read_bundle_tree(tree);
    ASSERT_TRUE(entries) << entries.error().to_string();
    auto bytes = write_bundle_archive(*entries);
    ASSERT_TRUE(bytes) << bytes.error().to_string();
    // Shows that the payload really did not compress; a small archive would let the memory limit
    // pass without proving anything.
    ASSERT_GT(bytes->size(), kPayloadBytes);
    std::ofstream(archive, std::ios::binary) << *bytes;
    const std::string path = fmt::format("/releases/stable/{}/Vorn.tar.zst", kNewTag);
    server.answer(path, {.content_type = "application/zstd", .file = archive});
    server.answer(path + ".sig", {.body = *sign_detached(*bytes, key.secret_key),
                                  .content_type = "application/octet-stream"});
    server.answer("/channel_versions.json", {.body = version_list_naming(kNewTag)});
  }
  BundleUpdater updater(config());

  // The reset has to come before the baseline is read: the peak from building the archive would
  // otherwise hide the growth of the check.
  reset_peak_memory();
  const size_t before_check = peak_resident_bytes();
  auto result = updater.check_for_update();
  // Read right after the check, before the assertions allocate. The peak does not fall without a
  // reset, so the unsigned difference cannot wrap.
  const size_t growth = peak_resident_bytes() - before_check;
  RecordProperty("peak_memory_growth_bytes", std::to_string(growth));

  ASSERT_TRUE(result) << result.error().to_string();
  EXPECT_EQ(result->installed, (ChannelVersion{kNewTag, std::nullopt}));
  EXPECT_EQ(fs::file_size(bundle / "share/payload"), kPayloadBytes);
  EXPECT_LT(growth, kAllowedGrowth) << "the check's peak memory grew by " << (growth >> 20)
                                    << " MB for an archive of " << (kPayloadBytes >> 20) << " MB";
  EXPECT_TRUE(fs::is_empty(tmp));
}

// A release that failed its checks is not fetched again by later checks of the process; the next
// start, or a release published anew under that version (another signature), is fetched.
TEST_F(BundleUpdaterTest, ARefusedReleaseIsNotFetchedAgain) {
  publish(kNewTag, release_entries(kNewTag), {.tamper = true});
  BundleUpdater updater(config());
  ASSERT_FALSE(updater.check_for_update());
  base::LogCapture log("vorn::autoupdate::mac");
  // Each repeat succeeds with nothing installed, since it downloads nothing that could fail. Both
  // log the refusal, hence the count of two below, and the archive count stays at one.
  for (int check = 0; check < 2; ++check) {
    auto again = updater.check_for_update();
    ASSERT_TRUE(again) << again.error().to_string();
    EXPECT_FALSE(again->installed);
  }
  EXPECT_EQ(archive_requests(), 1u);
  EXPECT_EQ(log.count(fmt::format("info: The release {} was refused before, not fetching it again.",
                                  kNewTag)),
            2u);
  // A check clears the problem when it starts, so finding it here shows that a skipped download
  // reports the old refusal again.
  ASSERT_TRUE(updater.check_problem());
  EXPECT_TRUE(updater.check_problem()->starts_with(
      fmt::format("{} was refused: the release archive is not signed by us", kNewTag)))
      << *updater.check_problem();
  EXPECT_EQ(updater.get_update_state(), AutoupdateState::NoUpdate);
  EXPECT_TRUE(fs::is_empty(tmp));
  // The memory of refusals is kept by the updater, not on disk, so a new one downloads the archive
  // a second time.
  EXPECT_FALSE(BundleUpdater(config()).check_for_update()) << "a new start fetches it again";
  EXPECT_EQ(archive_requests(), 2u);

  // Published anew under the same version, a release is fetched again; one whose contents fail
  // after its signature holds is remembered as well.
  auto extra = release_entries(kNewTag);
  // Signed with the right key but missing from the manifest, so this release passes the signature
  // check and fails on its contents. The changed archive also has another signature than the
  // refused one.
  extra.push_back({{"bin/extra", BundleEntry::Kind::File, 0755, "", ""}, "#!/bin/sh\n"});
  publish(kNewTag, extra, {});
  ASSERT_FALSE(updater.check_for_update());
  // The first of these two checks fetches and refuses, the second only remembers, so the count
  // goes from two to three and not to four.
  ASSERT_TRUE(updater.check_for_update());
  EXPECT_EQ(archive_requests(), 3u);

  // A refusal blocks only the release it was made for: a later version installs normally on the
  // same updater.
  publish(kNewerTag);
  auto mended = updater.check_for_update();
  ASSERT_TRUE(mended) << mended.error().to_string();
  EXPECT_EQ(mended->installed, (ChannelVersion{kNewerTag, std::nullopt}));
  EXPECT_EQ(archive_requests(), 4u);
}

// A disk that fills while the release is unpacked is this machine's trouble: the release is
// fetched again by the next check.
TEST_F(BundleUpdaterTest, AReleaseThatFailedOnAFullDiskIsFetchedAgain) {
  // A file that compresses well: the download fits under the limit below, the file does not.
  const fs::path tree = dir.path() / "release-trees/roomy";
  testing::write_test_bundle(tree, "stable", "stable", kNewTag, key);
  // 65536 equal bytes shrink to almost nothing in the archive but need twice the 32768 bytes that
  // the limit below allows one file.
  std::ofstream(tree / "share/notes") << std::string(size_t{1} << 16, 'x');
  ::chmod((tree / "share/notes").c_str(), 0644);
  // The notes file and its mode were set after the bundle was written, so the manifest has to be
  // made again to match them.
  testing::sign_test_bundle(tree, "stable", kNewTag, key);
  auto entries = read_bundle_tree(tree);
  ASSERT_TRUE(entries) << entries.error().to_string();
  publish(kNewTag, *entries, {});
  BundleUpdater updater(config());
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with EFBIG, which the updater can report.
  const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // Only the soft limit is lowered; with the hard limit unchanged, the process may raise it back
  // without privileges.
  small.rlim_cur = size_t{1} << 15;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  auto full = updater.check_for_update();
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, old_handler);
  // The limit and the handler are restored before this line because a failed ASSERT returns at
  // once and would leave both in force for later tests.
  ASSERT_FALSE(full);
  EXPECT_NE(full.error().to_string().find(std::strerror(EFBIG)), std::string::npos)
      << full.error().to_string();
  auto retried = updater.check_for_update();
  ASSERT_TRUE(retried) << retried.error().to_string();
  EXPECT_EQ(retried->installed, (ChannelVersion{kNewTag, std::nullopt}));
  // One download by the failed check and one by the retry: an error of the local disk is not
  // remembered as a refusal.
  EXPECT_EQ(archive_requests(), 2u);
}

// Runs one table of bad releases through the same steps. For each, the bundle, its parent
// directory, the temporary directory and the state must look as if no release had been found, and
// the problem must name the reason.
TEST_F(BundleUpdaterTest, ARefusedReleaseLeavesTheBundleByteForByte) {
  using Kind = BundleEntry::Kind;
  const SigningKeyPair stranger = generate_signing_key_pair();
  // `entries` is a function so that a case's tree is built when its turn comes, under its own
  // trace. `error` is a part of the expected message, not the whole of it.
  struct RefusedReleaseCase {
    const char* name;
    std::function<std::vector<ArchiveEntry>()> entries;
    Publish how;
    std::string error;
  };
  // Adds an entry to the finished release without renewing its manifest. The archive is signed
  // afterwards, so the signature holds and the checks on the contents have to catch the entry.
  auto with = [this](ArchiveEntry extra) {
    auto entries = release_entries(kNewTag);
    entries.push_back(std::move(extra));
    return entries;
  };
  const RefusedReleaseCase cases[] = {
      {"a tampered archive",
       [&] { return release_entries(kNewTag); },
       {.tamper = true},
       "the release archive is not signed by us"},
      {"a signature by another key",
       [&] { return release_entries(kNewTag); },
       {.signer = &stranger},
       "the release archive is not signed by us"},
      {"an extra file",
       [&] {
         return with({{"bin/extra", Kind::File, 0755, "", ""}, "#!/bin/sh\n"});
       },
       {},
       "bin/extra is not listed in the manifest"},
      {"another version inside",
       [&] { return release_entries(kNewerTag); },
       {},
       fmt::format("the bundle is stable {}, expected stable", kNewerTag)},
      {"another channel inside",
       [&] { return release_entries(kNewTag, "beta"); },
       {},
       "the bundle is beta"},
      {"a ../ entry",
       [&] {
         return with({{"../escape", Kind::File, 0644, "", ""}, "x"});
       },
       {},
       "refusing the archive"},
      {"a link out of the tree",
       [&] {
         // Resolved from bin/, the first step up reaches the bundle's root and the other three
         // lead above it.
         return with({{"bin/evil", Kind::Symlink, 0, "", "../../../.."}, ""});
       },
       {},
       "links out of the bundle"},
  };
  for (const RefusedReleaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    publish(kNewTag, c.entries(), c.how);
    // A fresh updater for each case, since the cases share kNewTag and an updater skips releases
    // that it has refused before.
    BundleUpdater updater(config());
    auto result = updater.check_for_update();
    ASSERT_FALSE(result);
    EXPECT_NE(result.error().to_string().find(c.error), std::string::npos)
        << result.error().to_string();
    EXPECT_EQ(testing::tree_snapshot(bundle), before);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir.path() / "opt"), {}),
              std::vector<fs::path>{bundle});
    EXPECT_TRUE(fs::is_empty(tmp));
    EXPECT_EQ(updater.get_update_state(), AutoupdateState::NoUpdate);
    // What the Account page says instead of "up to date".
    EXPECT_EQ(updater.check_problem(),
              fmt::format("{} was refused: {}", kNewTag, result.error().to_string()));
  }
}

// An equal version is simply up to date. An older one is refused with a problem, yet the check
// itself still succeeds, and neither case downloads an archive.
TEST_F(BundleUpdaterTest, TheSameOrAnOlderReleaseDownloadsNothing) {
  const std::string older = "v0.2022.08.01.00.00.stable_00";
  struct OldReleaseCase {
    std::string tag;
    std::optional<std::string> problem;
  };
  const OldReleaseCase cases[] = {
      {kOldTag, std::nullopt},
      {older, fmt::format("{} was refused: it is older than {}", older, kOldTag)},
  };
  for (const OldReleaseCase& c : cases) {
    SCOPED_TRACE(c.tag);
    publish(c.tag);
    BundleUpdater updater(config());
    auto result = updater.check_for_update();
    ASSERT_TRUE(result) << result.error().to_string();
    EXPECT_FALSE(result->installed);
    EXPECT_EQ(updater.get_update_state(), AutoupdateState::NoUpdate);
    EXPECT_EQ(updater.check_problem(), c.problem);
  }
  EXPECT_EQ(archive_requests(), 0u);
  EXPECT_EQ(testing::tree_snapshot(bundle), before);
}

// A newer release is published first, so a missing download is due to the configuration and not to
// a lack of updates. The first two configurations end in an error, the one without a tag in a
// success that installs nothing.
TEST_F(BundleUpdaterTest, AChannelWithoutReleasesOrABuildWithoutABundleFails) {
  publish(kNewTag);
  UpdaterConfig local = config();
  local.channel = Channel::Local;
  auto unsupported = BundleUpdater(local).check_for_update();
  ASSERT_FALSE(unsupported);
  EXPECT_EQ(unsupported.error().to_string(),
            "Local and integration channel binaries don't support autoupdate");
  UpdaterConfig loose = config();
  // This path lies outside opt/Vorn, so no bundle is found around the executable.
  loose.executable = dir.path() / "bin/stable";
  auto no_bundle = BundleUpdater(loose).check_for_update();
  ASSERT_FALSE(no_bundle);
  EXPECT_EQ(no_bundle.error().to_string(), "No bundle found.");
  UpdaterConfig untagged = config();
  // With an empty tag the updater starts without an installed version to compare the release with.
  untagged.release_tag.clear();
  auto no_tag = BundleUpdater(untagged).check_for_update();
  ASSERT_TRUE(no_tag);
  EXPECT_FALSE(no_tag->installed);
  EXPECT_EQ(archive_requests(), 0u);
}

TEST_F(BundleUpdaterTest, ADownloadOverTheSizeCapIsRefused) {
  publish(kNewTag);
  UpdaterConfig capped = config();
  // Far smaller than the published archive, so the check has to stop with an error and leave
  // neither a changed bundle nor a partial file behind.
  capped.max_download_bytes = 64;
  BundleUpdater updater(capped);
  auto result = updater.check_for_update();
  ASSERT_FALSE(result);
  EXPECT_NE(result.error().to_string().find("body exceeds 64 bytes"), std::string::npos)
      << result.error().to_string();
  EXPECT_EQ(testing::tree_snapshot(bundle), before);
  EXPECT_TRUE(fs::is_empty(tmp));
}

TEST_F(BundleUpdaterTest, AnUnreachableServiceIsLoggedAsAWarning) {
  UpdaterConfig offline = config();
  // A refused connection counts as a Connect failure, which check_for_update logs as a warning;
  // other HTTP failures would appear as errors.
  offline.channel_versions_url = base::http::testing::closed_port_url() + "/channel_versions.json";
  base::LogCapture log("vorn::autoupdate::mac");
  BundleUpdater updater(offline);
  auto result = updater.check_for_update();
  ASSERT_FALSE(result);
  EXPECT_NE(log.text().find("warning: Error installing new version: error sending request"),
            std::string::npos)
      << log.text();
  EXPECT_EQ(updater.get_update_state(), AutoupdateState::NoUpdate);
  // No release was refused here, so the problem is the general text that check_for_update adds
  // itself.
  EXPECT_EQ(updater.check_problem(),
            fmt::format("the update check failed: {}", result.error().to_string()));
  // A later check that finds the service again clears it.
  publish(kOldTag);
  BundleUpdater online(config());
  ASSERT_TRUE(online.check_for_update());
  EXPECT_EQ(online.check_problem(), std::nullopt);
}

// Keeps one check waiting on a slow answer in another thread while this thread starts a second one
// on the same updater.
TEST_F(BundleUpdaterTest, ASecondCheckWhileOneRunsReturnsAtOnce) {
  publish(kOldTag);
  // Replaces the answer that publish has just set. The half second of delay holds the first check
  // open long enough for the second to meet it.
  server.answer("/channel_versions.json",
                {.body = version_list_naming(kOldTag), .delay = std::chrono::milliseconds(500)});
  BundleUpdater updater(config());
  // Subscribed before the first check starts, so that its opening change is not missed.
  auto changes = updater.state_changes();
  ASSERT_TRUE(changes);
  auto first = std::async(std::launch::async, [&] { return updater.check_for_update(); });
  // A request can only arrive after begin_check has succeeded, so from here on the first check is
  // known to hold the claim.
  ASSERT_TRUE(base::wait_until([&] { return !server.requests().empty(); }));
  EXPECT_EQ(updater.get_update_state(), AutoupdateState::Downloading);
  // Followers hear of the start from the checking thread, and of the end below.
  EXPECT_TRUE(changes->try_recv());
  base::LogCapture log("vorn::autoupdate::mac");
  auto second = updater.check_for_update();
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->installed);
  EXPECT_EQ(log.count("info: Update check already in progress, not starting new one"), 1u);
  ASSERT_TRUE(first.get());
  // Counted after the first check has ended: the only request is its own, so the second never
  // reached the network.
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(updater.get_update_state(), AutoupdateState::NoUpdate);
  // Drains whatever is queued, since it is enough that at least one change followed the one read
  // above.
  bool heard_end = false;
  while (changes->try_recv()) heard_end = true;
  EXPECT_TRUE(heard_end);
}

// Runs a check as a user who cannot write the bundle and exits 0 when the state is right.
void check_without_write_access(const UpdaterConfig& config, const std::string& download) {
  // The group goes first, because a process that has given up root may no longer change it. Exit
  // code 2 sets a failed switch apart from code 1, a wrong state.
  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
  BundleUpdater updater(config);
  auto result = updater.check_for_update();
  // The order matters: `result` is tested before it is dereferenced.
  const bool right = result && !result->installed &&
                     updater.get_update_state() == AutoupdateState::AvailableButNotAuthorized &&
                     updater.state().not_authorized() == ChannelVersion{kNewTag, std::nullopt} &&
                     manual_download_url(updater) == download &&
                     pending_release(updater) == ChannelVersion{kNewTag, std::nullopt};
  // _Exit skips exit handlers and static destructors, which belong to the test process this child
  // came from.
  std::_Exit(right ? 0 : 1);
}

TEST_F(BundleUpdaterTest, AReadOnlyBundleIsAvailableButNotAuthorized) {
  publish(kNewTag);
  // The check needs its download directory only once it may install; make it writable anyway
  // so only the bundle's own permissions decide.
  ::chmod(tmp.c_str(), 0777);
  ::chmod(bundle.c_str(), 0555);
  ::chmod(bundle.parent_path().c_str(), 0555);
  const UpdaterConfig read_only = config();
  // The call runs in a child process, so the dropped privileges end with it and the remaining
  // tests keep theirs.
  EXPECT_EXIT(
      check_without_write_access(
          read_only, fmt::format("{}/releases/stable/{}/Vorn.tar.zst", server.url(), kNewTag)),
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(manual_download_url(NoUpdater()), std::nullopt);
  // An updater that has not checked yet has no release to offer, even though the bundle is
  // read-only.
  EXPECT_EQ(manual_download_url(BundleUpdater(read_only)), std::nullopt);
  ::chmod(bundle.parent_path().c_str(), 0755);
  ::chmod(bundle.c_str(), 0755);
  EXPECT_EQ(archive_requests(), 0u);
  EXPECT_EQ(testing::tree_snapshot(bundle), before);
}

TEST_F(BundleUpdaterTest, RelaunchStartsTheNewExecutableAndQuits) {
  base::LogCapture log("vorn::autoupdate::mac");
  BundleUpdater updater(config());
  // Before any check nothing is ready, so the call only logs and terminate is not run.
  updater.relaunch_for_update();
  EXPECT_EQ(log.count("info: No update to install, not relaunching"), 1u);
  EXPECT_EQ(terminated, 0);

  publish(kNewTag);
  ASSERT_TRUE(updater.check_for_update());
  updater.relaunch_for_update();
  EXPECT_EQ(terminated, 1);
  // Starting the relaunch leaves the folded state as it was, so pending_release goes on naming the
  // new release.
  EXPECT_EQ(updater.get_update_state(), AutoupdateState::ReadyToInstall);
  const fs::path marker = dir.path() / "opt/relaunched";
  // The new executable runs detached and writes the marker in its own time, so the test has to
  // wait for it.
  ASSERT_TRUE(base::wait_until([&] { return fs::exists(marker); }));
  std::ifstream in(marker);
  // The marker holds the process id that the relaunch passed in the environment, which must be
  // this process's.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::to_string(::getpid()));
  // terminate only counts here, so the process is still alive to ask again; begin_relaunch
  // refuses, and the count stays at one.
  updater.relaunch_for_update();
  EXPECT_EQ(log.count("info: Relaunch already in progress."), 1u);
  EXPECT_EQ(terminated, 1);
}

TEST_F(BundleUpdaterTest, TheMovedExecutableIsRemovedAtTheNextStart) {
  // Having no bin/old is a success, so a start that follows no update needs no special case.
  EXPECT_TRUE(remove_old_executable_dir(bundle));
  publish(kNewTag);
  BundleUpdater updater(config());
  ASSERT_TRUE(updater.check_for_update());
  ASSERT_TRUE(fs::exists(bundle / "bin/old/stable"));
  EXPECT_TRUE(remove_old_executable_dir(bundle));
  EXPECT_FALSE(fs::exists(bundle / "bin/old"));
  EXPECT_TRUE(fs::exists(bundle / "bin/stable"));
  // A plain file in that place is reported as an error and not deleted.
  std::ofstream(bundle / "bin/old") << "not a directory";
  auto refused = remove_old_executable_dir(bundle);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().to_string(), "old executable path is not a directory");
}

// Stable takes its changelog from the version list, dev from a file beside the release. The result
// has two levels: the outer one tells failure from success, the inner one whether there is a
// changelog.
TEST_F(BundleUpdaterTest, TheChangelogComesFromTheReleaseOrTheVersionList) {
  const std::string stable_log =
      "{\"dev\": {}, \"beta\": {}, \"canary\": {}, \"preview\": {}, \"stable\": {\"" +
      std::string(kOldTag) +
      "\": {\"date\": \"2022-09-07T14:56:00Z\", \"sections\": [{\"title\": \"New\", \"items\": "
      "[\"Tabs\"]}]}}}";
  server.answer("/channel_versions.json", {.body = version_list_naming(kOldTag, stable_log)});
  auto stable = get_current_changelog(config());
  ASSERT_TRUE(stable && *stable) << (stable ? "none" : stable.error().to_string());
  EXPECT_EQ((*stable)->sections, (std::vector<Section>{{"New", {"Tabs"}}}));

  UpdaterConfig dev = config();
  dev.channel = Channel::Dev;
  server.answer(fmt::format("/releases/dev/{}/changelog.json", kOldTag),
                {.body = "{\"date\": \"2022-09-07T14:56:00Z\", \"sections\": []}"});
  auto released = get_current_changelog(dev);
  ASSERT_TRUE(released && *released);
  EXPECT_TRUE((*released)->sections.empty());

  // This body is not JSON. The failure is logged and the call still succeeds, and as the version
  // list has no dev changelogs, the answer is none.
  server.answer(fmt::format("/releases/dev/{}/changelog.json", kOldTag), {.body = "<html>"});
  base::LogCapture log("vorn::autoupdate::mac");
  auto fallback = get_current_changelog(dev);
  ASSERT_TRUE(fallback);
  EXPECT_FALSE(*fallback);
  EXPECT_NE(log.text().find("error: Failed to fetch changelog.json: "), std::string::npos);

  UpdaterConfig integration = config();
  integration.channel = Channel::Integration;
  auto none = get_current_changelog(integration);
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);
  // Noted just before the call, so the comparison at the end shows that an empty version list URL
  // leads to no request at all.
  const size_t asked = server.requests().size();
  UpdaterConfig unconfigured = config();
  unconfigured.channel_versions_url.clear();
  auto nothing = get_current_changelog(unconfigured);
  ASSERT_TRUE(nothing);
  EXPECT_FALSE(*nothing);
  EXPECT_EQ(server.requests().size(), asked);
}

}  // namespace
}  // namespace vorn::autoupdate
