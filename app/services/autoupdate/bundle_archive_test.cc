/*
 * Builds archives with write_bundle_archive, puts them on disk in a temporary directory and checks
 * both the result of unpacking and what it leaves behind. One test sends a signed bundle through
 * the round trip; others feed in entries that must be refused, which works because the writer does
 * not check what it is given. The last one lowers a limit of the whole process and restores it
 * before it asserts anything.
 */
#include "app/services/autoupdate/bundle_archive.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "app/services/autoupdate/test_release_bundle.h"
#include "base/test_temp_dir.h"

namespace vorn::autoupdate {
namespace {

namespace fs = std::filesystem;

class BundleArchiveTest : public ::testing::Test {
 protected:
  // Extracts `entries` into a fresh directory "out" beside "release.tar.zst".
  base::Result<void> extract(const std::vector<ArchiveEntry>& entries) {
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    auto bytes = write_bundle_archive(entries);
    EXPECT_TRUE(bytes) << bytes.error().to_string();
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before it is unpacked.
    std::ofstream(dir.path() / "release.tar.zst", std::ios::binary) << *bytes;
    // The cases of one test share the fixture, so what the previous case unpacked has to go first.
    fs::remove_all(out);
    fs::create_directories(out);
    return extract_bundle_archive(dir.path() / "release.tar.zst", out);
  }

  base::TempDir dir;
  // Initialised from `dir`, which must therefore be declared first. Being two levels down keeps a
  // climbing entry within the temporary directory: "../escape" would land at unpacked/escape,
  // where the test looks for it.
  fs::path out = dir.path() / "unpacked/out";
};

TEST_F(BundleArchiveTest, ABundleRoundTripsWithModesAndLinks) {
  const SigningKeyPair key = generate_signing_key_pair();
  testing::write_test_bundle(dir.path() / "Vorn", "stable", "stable",
                             "v0.2022.09.07.14.56.stable_00", key);
  auto entries = read_bundle_tree(dir.path() / "Vorn");
  ASSERT_TRUE(entries) << entries.error().to_string();
  auto extracted = extract(*entries);
  ASSERT_TRUE(extracted) << extracted.error().to_string();
  EXPECT_EQ(testing::tree_snapshot(out), testing::tree_snapshot(dir.path() / "Vorn"));
  // Verifying the unpacked copy shows that the manifest and signature came through as well.
  EXPECT_TRUE(verify_bundle_tree(out, key.public_key, "stable", "v0.2022.09.07.14.56.stable_00"));
}

TEST_F(BundleArchiveTest, EntriesThatLeaveTheTreeAreRefused) {
  using Kind = BundleEntry::Kind;
  const ArchiveEntry bin{{"bin", Kind::Directory, 0755, "", ""}, ""};
  struct HostileEntryCase {
    const char* name;
    std::vector<ArchiveEntry> entries;
    const char* error;
  };
  // The two chains hold the same links in opposite order. With x/l2 first, each link passes on
  // arrival and the final pass refuses it; with x/l first, x/l2 is refused on arrival. The write
  // through a link fails on the ".." in its name.
  const HostileEntryCase cases[] = {
      {"a parent part", {bin, {{"bin/../../escape", Kind::File, 0644, "", ""}, "x"}}, "\"..\""},
      {"a leading parent", {{{"../escape", Kind::File, 0644, "", ""}, "x"}}, "\"..\""},
      {"an absolute path", {{{"/tmp/vorn-escape", Kind::File, 0644, "", ""}, "x"}}, "absolute"},
      {"a link out", {bin, {{"bin/evil", Kind::Symlink, 0, "", "../../.."}, ""}}, "links out"},
      {"an absolute link", {bin, {{"bin/evil", Kind::Symlink, 0, "", "/etc"}, ""}}, "links out"},
      {"a chain whose later link turns it out",
       {{{"x", Kind::Directory, 0755, "", ""}, ""},
        {{"x/l2", Kind::Symlink, 0, "", "l/.."}, ""},
        {{"x/l", Kind::Symlink, 0, "", ".."}, ""}},
       "\"x/l2\" links out"},
      {"a chain through an earlier link",
       {{{"x", Kind::Directory, 0755, "", ""}, ""},
        {{"x/l", Kind::Symlink, 0, "", ".."}, ""},
        {{"x/l2", Kind::Symlink, 0, "", "l/.."}, ""}},
       "\"x/l2\" links out"},
      {"a write through a link",
       {bin,
        {{"bin/inside", Kind::Symlink, 0, "", "."}, ""},
        {{"bin/inside/../../escape", Kind::File, 0644, "", ""}, "x"}},
       "\"..\""},
  };
  for (const HostileEntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto extracted = extract(c.entries);
    ASSERT_FALSE(extracted);
    // Matching part of the message shows that the entry was refused for the intended reason and
    // not by some other failure.
    EXPECT_NE(extracted.error().to_string().find(c.error), std::string::npos)
        << extracted.error().to_string();
    // Only places outside `out` are checked: entries unpacked before the refusal may remain inside
    // it.
    EXPECT_FALSE(fs::exists(dir.path() / "unpacked/escape"));
    EXPECT_FALSE(fs::exists(dir.path() / "escape"));
    EXPECT_FALSE(fs::exists("/tmp/vorn-escape"));
  }
}

TEST_F(BundleArchiveTest, AnythingButAZstdTarIsRefused) {
  std::ofstream(dir.path() / "release.tar.zst", std::ios::binary) << "not an archive at all";
  fs::create_directories(out);
  EXPECT_FALSE(extract_bundle_archive(dir.path() / "release.tar.zst", out));
  EXPECT_TRUE(fs::is_empty(out));
}

// A file size limit fails the unpacking's writes as a full disk does; the error then names the
// system's reason, not only libarchive's "Write failed".
TEST_F(BundleArchiveTest, AWriteThatFailsSaysWhy) {
  using Kind = BundleEntry::Kind;
  // 65536 bytes unpacked, well over the 4096 allowed below. The archive is written to disk before
  // the limit drops.
  auto bytes =
      write_bundle_archive({{{"big", Kind::File, 0644, "", ""}, std::string(1 << 16, 'x')}});
  ASSERT_TRUE(bytes) << bytes.error().to_string();
  std::ofstream(dir.path() / "release.tar.zst", std::ios::binary) << *bytes;
  fs::create_directories(out);

  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // By default SIGXFSZ kills the process. Ignored, it lets the write fail with EFBIG instead.
  const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // Only the soft limit is lowered; with the hard limit untouched, it can be raised again without
  // privileges.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  auto extracted = extract_bundle_archive(dir.path() / "release.tar.zst", out);
  ::setrlimit(RLIMIT_FSIZE, &before);
  ::signal(SIGXFSZ, old_handler);

  // Asserted only after limit and handler are restored, since a failing ASSERT leaves the test at
  // once.
  ASSERT_FALSE(extracted);
  EXPECT_NE(extracted.error().to_string().find(std::strerror(EFBIG)), std::string::npos)
      << extracted.error().to_string();
}

}  // namespace
}  // namespace vorn::autoupdate
