#include "app/services/autoupdate/bundle_manifest.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "app/services/autoupdate/bundle_links.h"
#include "app/services/autoupdate/bundle_signature.h"
#include "app/services/autoupdate/test_release_bundle.h"
#include "base/test_temp_dir.h"

namespace vorn::autoupdate {
namespace {

namespace fs = std::filesystem;

TEST(BundleSignature, VerifiesOnlyTheSignedBytesWithTheRightKey) {
  const SigningKeyPair key = generate_signing_key_pair();
  const SigningKeyPair other = generate_signing_key_pair();
  const std::string signature = *sign_detached("release bytes", key.secret_key);
  EXPECT_TRUE(verify_detached("release bytes", signature, key.public_key));
  EXPECT_FALSE(verify_detached("release bytez", signature, key.public_key));
  EXPECT_FALSE(verify_detached("release bytes", signature, other.public_key));
  EXPECT_FALSE(verify_detached("release bytes", signature.substr(1), key.public_key));
  auto no_key = verify_detached("release bytes", signature, "");
  ASSERT_FALSE(no_key);
  EXPECT_EQ(no_key.error().message(), "no valid release signing key is configured");
}

TEST(BundleManifest, TextRoundTrips) {
  const BundleManifest manifest{
      "stable",
      "v0.2022.09.07.14.56.stable_00",
      {{"bin", BundleEntry::Kind::Directory, 0755, "", ""},
       {"bin/stable", BundleEntry::Kind::File, 0755, std::string(64, 'a'), ""},
       {"share/link", BundleEntry::Kind::Symlink, 0, "", "../bin/stable"}}};
  auto read = parse_bundle_manifest(bundle_manifest_text(manifest));
  ASSERT_TRUE(read) << read.error().to_string();
  EXPECT_EQ(*read, manifest);
  EXPECT_FALSE(
      parse_bundle_manifest("{\"channel\": \"stable\", \"version\": \"v\", \"entries\": "
                            "[{\"path\": \"x\", \"kind\": \"fifo\"}]}"));
}

TEST(BundleLinks, EveryLinkIsFollowedToTheEndOfItsChain) {
  struct LinkChainCase {
    const char* name;
    BundleLinks links;
    const char* link;
    bool inside;
  };
  const LinkChainCase cases[] = {
      {"a sibling", {{"share/icons/a.png", "vorn.png"}}, "share/icons/a.png", true},
      {"up to another folder",
       {{"share/icons/a.png", "../../bin/stable"}},
       "share/icons/a.png",
       true},
      {"dots that come back", {{"share/a", "./b/../c"}}, "share/a", true},
      {"above the top", {{"share/icons/a.png", "../../../etc/passwd"}}, "share/icons/a.png", false},
      {"the top's parent", {{"a", ".."}}, "a", false},
      {"absolute", {{"bin/x", "/usr/bin/sh"}}, "bin/x", false},
      {"empty", {{"bin/x", ""}}, "bin/x", false},
      {"down then out", {{"bin/x", "y/../../.."}}, "bin/x", false},
      {"a link to the top", {{"x/l", ".."}, {"x/l2", "l/.."}}, "x/l", true},
      {"through a link to the top", {{"x/l", ".."}, {"x/l2", "l/.."}}, "x/l2", false},
      {"through a link into a folder", {{"x/l", ".."}, {"x/l3", "l/share"}}, "x/l3", true},
      {"a chain of links inside", {{"a/b", "../c"}, {"c", "d/e"}}, "a/b", true},
      {"a chain ending absolute", {{"a", "b"}, {"b", "/etc"}}, "a", false},
      {"a chain ending out", {{"a/b", "../c"}, {"c", "../x"}}, "a/b", false},
      {"a loop", {{"a", "b"}, {"b", "a"}}, "a", false},
      {"a link to itself", {{"a", "a"}}, "a", false},
  };
  for (const LinkChainCase& c : cases) {
    EXPECT_EQ(link_stays_inside(c.links, c.link), c.inside) << c.name;
  }
}

class BundleTreeTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::write_test_bundle(bundle, "stable", "stable", kVersion, key); }
  base::Result<void> verify() {
    return verify_bundle_tree(bundle, key.public_key, "stable", kVersion);
  }

  static constexpr const char* kVersion = "v0.2022.09.07.14.56.stable_00";
  base::TempDir dir;
  fs::path bundle = dir.path() / "Vorn";
  SigningKeyPair key = generate_signing_key_pair();
};

TEST_F(BundleTreeTest, AnUntouchedBundleVerifies) {
  auto verified = verify();
  EXPECT_TRUE(verified) << verified.error().to_string();
  EXPECT_TRUE(has_bundle_manifest(bundle));
  EXPECT_FALSE(has_bundle_manifest(dir.path()));
}

TEST_F(BundleTreeTest, EveryChangeToTheTreeOrManifestIsFound) {
  struct TreeChangeCase {
    const char* name;
    std::function<void(const fs::path&)> change;
    const char* error;
  };
  const TreeChangeCase cases[] = {
      {"an extra file", [](const fs::path& b) { std::ofstream(b / "bin/extra") << "x"; },
       "bin/extra is not listed in the manifest"},
      {"a missing file", [](const fs::path& b) { fs::remove(b / "share/vorn.desktop"); },
       "share/vorn.desktop is missing but listed in the manifest"},
      {"changed bytes", [](const fs::path& b) { std::ofstream(b / "bin/stable") << "#!/bin/sh\n"; },
       "bin/stable differs from the manifest"},
      {"changed mode", [](const fs::path& b) { ::chmod((b / "share/vorn.desktop").c_str(), 0666); },
       "share/vorn.desktop differs from the manifest"},
      {"a retargeted link",
       [](const fs::path& b) {
         fs::remove(b / "share/icons/vorn-link.png");
         fs::create_symlink("../vorn.desktop", b / "share/icons/vorn-link.png");
       },
       "share/icons/vorn-link.png differs from the manifest"},
      {"an edited manifest",
       [](const fs::path& b) { std::ofstream(b / kBundleManifestName, std::ios::app) << " "; },
       "the manifest's signature is not valid"},
      {"no signature", [](const fs::path& b) { fs::remove(b / kBundleManifestSignatureName); },
       "the manifest is not signed"},
  };
  for (const TreeChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(bundle);
    testing::write_test_bundle(bundle, "stable", "stable", kVersion, key);
    c.change(bundle);
    auto verified = verify();
    ASSERT_FALSE(verified);
    EXPECT_NE(verified.error().to_string().find(c.error), std::string::npos)
        << verified.error().to_string();
  }
}

// A signed manifest that lists a chain of links out of the tree is refused all the same.
TEST_F(BundleTreeTest, ASignedChainOfLinksOutOfTheTreeIsRefused) {
  fs::create_directories(bundle / "x");
  fs::create_symlink("..", bundle / "x/l");
  fs::create_symlink("l/..", bundle / "x/l2");
  auto entries = scan_bundle_tree(bundle);
  ASSERT_TRUE(entries) << entries.error().to_string();
  const std::string manifest =
      bundle_manifest_text(BundleManifest{"stable", kVersion, std::move(*entries)});
  std::ofstream(bundle / kBundleManifestName, std::ios::binary | std::ios::trunc) << manifest;
  std::ofstream(bundle / kBundleManifestSignatureName, std::ios::binary | std::ios::trunc)
      << *sign_detached(manifest, key.secret_key);
  auto verified = verify();
  ASSERT_FALSE(verified);
  EXPECT_EQ(verified.error().to_string(), "x/l2 points out of the bundle");
}

TEST_F(BundleTreeTest, TheManifestMustNameTheExpectedChannelAndVersion) {
  auto wrong_version =
      verify_bundle_tree(bundle, key.public_key, "stable", "v0.2022.09.08.00.00.stable_00");
  ASSERT_FALSE(wrong_version);
  EXPECT_EQ(wrong_version.error().to_string(),
            "the bundle is stable v0.2022.09.07.14.56.stable_00, expected stable "
            "v0.2022.09.08.00.00.stable_00");
  EXPECT_FALSE(verify_bundle_tree(bundle, key.public_key, "beta", kVersion));
  EXPECT_FALSE(
      verify_bundle_tree(bundle, generate_signing_key_pair().public_key, "stable", kVersion));
}

}  // namespace
}  // namespace vorn::autoupdate
