/*
 * Exercises signatures, the manifest text, link chains and whole bundle trees, mostly through
 * tables of named cases. The signature tests hold the in-memory and the file check to the same
 * verdicts. The tree tests build a signed bundle in a temporary directory, change one thing and
 * expect verification to name it. Keys are generated afresh, so no test depends on a stored one.
 */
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
  // Dropping the first byte leaves 63, which has to be refused on length before a 64-byte
  // signature is read from it.
  EXPECT_FALSE(verify_detached("release bytes", signature.substr(1), key.public_key));
  // A missing key has its own message, so a build without one is not mistaken for a bad release.
  auto no_key = verify_detached("release bytes", signature, "");
  ASSERT_FALSE(no_key);
  EXPECT_EQ(no_key.error().message(), "no valid release signing key is configured");
}

// The check that reads a file a piece at a time holds and fails exactly as the one over bytes
// in memory.
TEST(BundleSignature, AFileVerifiesAsItsBytesDo) {
  const SigningKeyPair key = generate_signing_key_pair();
  base::TempDir dir;
  // Longer than one read, and not a multiple of it.
  std::string message(200'003, '\0');
  // Since 131 is odd, the pattern goes through all 256 byte values before it repeats. The length
  // makes three full reads of 65,536 bytes and a tail of 3,395.
  for (size_t i = 0; i < message.size(); ++i) message[i] = static_cast<char>(i * 131 + 7);
  const std::string signature = *sign_detached(message, key.secret_key);
  // S + the group order: the same point, but not the canonical form a signature must use.
  std::string s_plus_order = signature;
  // Least significant byte first, the order in which the signature stores S.
  const unsigned char order[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7,
                                   0xa2, 0xde, 0xf9, 0xde, 0x14, 0,    0,    0,    0,    0,    0,
                                   0,    0,    0,    0,    0,    0,    0,    0,    0,    0x10};
  unsigned carry = 0;
  // Adds byte by byte into the signature's second half, where S lies. A sum of 0x1dd, for
  // instance, leaves 0xdd and carries 1. S is below the order, so the total still fits in 32 bytes
  // and no carry is left at the end.
  for (int i = 0; i < 32; ++i) {
    const unsigned sum = static_cast<unsigned char>(s_plus_order[32 + i]) + order[i] + carry;
    s_plus_order[32 + i] = static_cast<char>(sum & 0xff);
    carry = sum >> 8;
  }
  // Takes its bytes by value, so the originals stay intact for the cases that follow.
  auto flipped = [](std::string bytes, size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
    return bytes;
  };
  struct SignedFileCase {
    const char* name;
    std::string message;
    std::string signature;
    std::string public_key;
    bool holds;
  };
  // The changed message byte falls in the third read. Offset 3 of the signature lies in R (bytes 0
  // to 31) and offset 40 in S (bytes 32 to 63), so each half is damaged on its own.
  const SignedFileCase cases[] = {
      {"the signed bytes", message, signature, key.public_key, true},
      {"a changed byte", flipped(message, 150'000), signature, key.public_key, false},
      {"one byte short", message.substr(0, message.size() - 1), signature, key.public_key, false},
      {"one byte more", message + "x", signature, key.public_key, false},
      {"a changed R", message, flipped(signature, 3), key.public_key, false},
      {"a changed S", message, flipped(signature, 40), key.public_key, false},
      {"S plus the order", message, s_plus_order, key.public_key, false},
      {"another key", message, signature, generate_signing_key_pair().public_key, false},
      {"a short signature", message, signature.substr(1), key.public_key, false},
      {"nothing signed", "", *sign_detached("", key.secret_key), key.public_key, true},
  };
  for (const SignedFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The temporary stream closes at the end of this statement, so the whole message is in the
    // file before it is verified.
    std::ofstream(dir.path() / "file", std::ios::binary | std::ios::trunc) << c.message;
    EXPECT_EQ(verify_detached(c.message, c.signature, c.public_key).has_value(), c.holds);
    auto from_file = verify_detached_file(dir.path() / "file", c.signature, c.public_key);
    EXPECT_EQ(from_file.has_value(), c.holds);
    // Every failing case here is a signature that does not hold, so the text must be exactly the
    // mismatch, without the context a read error carries.
    if (!from_file) {
      EXPECT_EQ(from_file.error().to_string(), kSignatureMismatch);
    }
  }
  // Signature and key are good here, which leaves opening the file as the only thing that can
  // fail.
  EXPECT_FALSE(verify_detached_file(dir.path() / "missing", signature, key.public_key));
}

TEST(BundleManifest, TextRoundTrips) {
  // One entry of each kind, with the fields that do not apply left at their defaults; those are
  // not written and must come back the same.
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
  // The map holds links only, so a target that is not in it counts as an ordinary name. For "above
  // the top", two ".." use up share/icons and the third has nothing left to remove. "A link to the
  // top" passes because reaching the top is still inside; going through it and up once more is
  // not.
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

// Gives each test a freshly signed bundle with its own directory and key. `dir` must stay declared
// before `bundle`, whose initialiser uses it; SetUp runs once all members exist.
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
  // The directory above the bundle has no manifest, so the answer depends on the exact root given.
  EXPECT_FALSE(has_bundle_manifest(dir.path()));
}

TEST_F(BundleTreeTest, EveryChangeToTheTreeOrManifestIsFound) {
  struct TreeChangeCase {
    const char* name;
    std::function<void(const fs::path&)> change;
    const char* error;
  };
  // Each change is caught at a different step: the signature cases before the tree is scanned, the
  // others while the two lists are compared.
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
         // The old link has to go first, as creating one over an existing path fails. The new
         // target stays inside the bundle, so it is the comparison with the manifest that catches
         // it, not the link check.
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
    // Rebuilding the tree keeps one case's change from showing up in the next.
    fs::remove_all(bundle);
    testing::write_test_bundle(bundle, "stable", "stable", kVersion, key);
    c.change(bundle);
    auto verified = verify();
    ASSERT_FALSE(verified);
    // Looks for a fragment, because some errors carry further context around the expected words.
    EXPECT_NE(verified.error().to_string().find(c.error), std::string::npos)
        << verified.error().to_string();
  }
}

// A signed manifest that lists a chain of links out of the tree is refused all the same.
TEST_F(BundleTreeTest, ASignedChainOfLinksOutOfTheTreeIsRefused) {
  // Read as plain text, x/l/.. would be x. Followed properly, x/l is the top of the bundle and
  // ".." leaves it.
  fs::create_directories(bundle / "x");
  fs::create_symlink("..", bundle / "x/l");
  fs::create_symlink("l/..", bundle / "x/l2");
  // Signing comes after the links are made, so the manifest lists them and the refusal can only
  // come from where they lead.
  testing::sign_test_bundle(bundle, "stable", kVersion, key);
  auto verified = verify();
  ASSERT_FALSE(verified);
  EXPECT_EQ(verified.error().to_string(), "x/l2 points out of the bundle");
}

TEST_F(BundleTreeTest, TheManifestMustNameTheExpectedChannelAndVersion) {
  // The signature is genuine and the tree untouched; only the version asked for differs.
  auto wrong_version =
      verify_bundle_tree(bundle, key.public_key, "stable", "v0.2022.09.08.00.00.stable_00");
  ASSERT_FALSE(wrong_version);
  EXPECT_EQ(wrong_version.error().to_string(),
            "the bundle is stable v0.2022.09.07.14.56.stable_00, expected stable "
            "v0.2022.09.08.00.00.stable_00");
  EXPECT_FALSE(verify_bundle_tree(bundle, key.public_key, "beta", kVersion));
  // Channel and version match here, so it is the foreign key that must cause the failure.
  EXPECT_FALSE(
      verify_bundle_tree(bundle, generate_signing_key_pair().public_key, "stable", kVersion));
}

}  // namespace
}  // namespace vorn::autoupdate
