/*
 * Checks the compiled-in files through the public lookup: which paths are found, that releasing
 * pages leaves the bytes readable, and that the listed files start as their format requires. The
 * tests read the real embedded data, so renaming or dropping one of the files named here makes
 * them fail. The page test depends on its order of steps, because reading a released page brings
 * it back.
 */
#include "app/config/assets/assets.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace vorn {
namespace {

TEST(AssetsTest, FindsExactPathsOnly) {
  // The path is a temporary string that is gone after this statement. The result stays valid
  // because it views the embedded bytes, not the path.
  auto zsh = Assets::get("bootstrap/" + std::string("zsh") + ".sh");
  ASSERT_TRUE(zsh.has_value());
  EXPECT_NE(zsh->find("Bootstrapped"), std::string_view::npos);
  // Comparing the optionals compares contents; the check on data() further down is the one that
  // shows both lookups return the same memory.
  EXPECT_EQ(Assets::get("bootstrap\\zsh.sh"), zsh);
  auto add = Assets::get("svg/add.svg");
  ASSERT_TRUE(add.has_value());
  EXPECT_EQ(Assets::get("svg\\add.svg"), add);
  EXPECT_EQ(add->data(), Assets::get("svg/add.svg")->data());  // never copied
  // Near misses: a leading slash, another case, a trailing space, an unknown file, an empty path,
  // dot segments, which are not resolved, and a bare directory.
  for (const char* miss : {"/svg/add.svg", "SVG/add.svg", "svg/add.svg ", "bootstrap/tcsh.sh", "",
                           "./svg/add.svg", "svg/../svg/add.svg", "svg"}) {
    EXPECT_FALSE(Assets::get(miss).has_value()) << miss;
  }
}

// Whether the page at `address` is mapped into this process, as its page map says.
bool page_is_present(const void* address) {
  const int map = ::open("/proc/self/pagemap", O_RDONLY);
  // A page map that cannot be opened or read counts as present, so the check after the release
  // fails instead of passing without having looked.
  if (map < 0) return true;
  std::uint64_t entry = 0;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  // The map holds one 8-byte entry for each virtual page, in address order. With 4096-byte pages,
  // address 0x5000 is page 5 and its entry is at offset 40.
  const auto offset = static_cast<off_t>(reinterpret_cast<std::uintptr_t>(address) / page * 8);
  const bool read = ::pread(map, &entry, sizeof entry, offset) == sizeof entry;
  ::close(map);
  // Bit 63 of an entry says that the page is in memory.
  return !read || (entry >> 63) != 0;
}

TEST(AssetsTest, ReleasedPagesReadBackUnchanged) {
  const std::string_view font = *Assets::get("fonts/lato/Lato-Regular.ttf");
  const std::string before(font);  // every page read
  // A byte in the middle is used because the pages at either end may be shared with neighbouring
  // assets, and those are not released.
  const std::string_view middle = font.substr(font.size() / 2, 1);
  ASSERT_TRUE(page_is_present(middle.data()));
  Assets::release_pages("fonts/lato/Lato-Regular.ttf");
  // This has to come before the comparison below, which reads the whole font and so loads its
  // pages again.
  EXPECT_FALSE(page_is_present(middle.data()));
  EXPECT_EQ(font, before);
  // An asset smaller than a page has no page of its own to give back; a missing one none.
  const std::string icon(*Assets::get("svg/add.svg"));
  ASSERT_LT(icon.size(), 4096u);
  Assets::release_pages("svg/add.svg");
  Assets::release_pages("fonts/none.ttf");
  EXPECT_EQ(*Assets::get("svg/add.svg"), icon);
}

TEST(AssetsTest, ProviderNamesTheMissingPathAsGiven) {
  EXPECT_EQ(*Assets::provide("png/dev_icon.png"), *Assets::get("png/dev_icon.png"));
  // The second path misses because of its case, not its backslash. The message must still show
  // that backslash, although the lookup itself turns it into a slash.
  for (const char* miss : {"/svg/add.svg", "SVG\\add.svg", "svg/add.svg "}) {
    auto bytes = Assets::provide(miss);
    ASSERT_FALSE(bytes) << miss;
    EXPECT_EQ(bytes.error().message(), std::string("no asset exists at path ") + miss);
  }
}

TEST(AssetsTest, EveryListedFileIsEmbeddedInItsFormat) {
  struct Kind {
    std::string_view directory;
    std::string_view magic;
  };
  // The first entry whose directory text begins the path decides, and the loop then stops. The
  // text need not end at a slash: "resources/mac/vorn" and "resources/mac/Embedded" tell two kinds
  // of file in one directory apart. An empty magic fits any content, so bootstrap and onboarding
  // files are only checked to exist and hold something.
  const Kind kinds[] = {{"svg/", "<svg "},
                        {"jpg/", "\xff\xd8\xff"},
                        {"png/", "\x89PNG\r\n\x1a\n"},
                        {"resources/mac/vorn", "\x89PNG"},
                        {"resources/mac/Embedded", "<?xml"},
                        {"scripts/", "#!/usr/bin/env zsh"},
                        {"bootstrap/", ""},
                        {"onboarding/", ""}};
  // Each path is written out, so a file that drops out of the embedded set fails under its own
  // name. A path that fits none of the kinds above would get no format check.
  const char* paths[] = {"bootstrap/bash.sh",
                         "bootstrap/fish.sh",
                         "bootstrap/zsh.sh",
                         "bootstrap/zsh_pre_bootstrap.sh",
                         "jpg/dark_city_bg.jpg",
                         "jpg/jellyfish_bg.jpg",
                         "jpg/koi_bg.jpg",
                         "jpg/leafy_bg.jpg",
                         "jpg/marble_bg.jpg",
                         "jpg/pink_city_bg.jpg",
                         "jpg/received_referral_reward_bg.jpg",
                         "jpg/red_rock_bg.jpg",
                         "jpg/sent_referral_reward_bg.jpg",
                         "jpg/snowy_bg.jpg",
                         "jpg/vorn-team-bg.jpg",
                         "onboarding/welcome_to_vorn.txt",
                         "png/dev_icon.png",
                         "png/team_workflows.png",
                         "resources/mac/Embedded-Info.plist",
                         "resources/mac/vorn_install_image.png",
                         "scripts/capture.zsh",
                         "svg/add.svg",
                         "svg/bell.svg",
                         "svg/bookmark.svg",
                         "svg/bookmark_filled.svg",
                         "svg/check-filled-circle.svg",
                         "svg/check-skinny.svg",
                         "svg/check-thick.svg",
                         "svg/chevron-down.svg",
                         "svg/chevron-left-skinny.svg",
                         "svg/chevron-up-skinny.svg",
                         "svg/chevron-up.svg",
                         "svg/chevrons-up.svg",
                         "svg/close.svg",
                         "svg/color-logo-with-dark-title.svg",
                         "svg/color-logo-with-light-title.svg",
                         "svg/completion-argument.svg",
                         "svg/completion-file.svg",
                         "svg/completion-flag.svg",
                         "svg/completion-folder.svg",
                         "svg/completion-gitbranch.svg",
                         "svg/completion-subcommand.svg",
                         "svg/copy.svg",
                         "svg/dashed-rectangle.svg",
                         "svg/discord-logo.svg",
                         "svg/dropdown-triangle.svg",
                         "svg/ellipse.svg",
                         "svg/feedback.svg",
                         "svg/find.svg",
                         "svg/floppy-disk.svg",
                         "svg/gitbook-logo.svg",
                         "svg/history.svg",
                         "svg/horizontal-overflow.svg",
                         "svg/info.svg",
                         "svg/key.svg",
                         "svg/logo-with-color.svg",
                         "svg/monochrome-logo-with-title.svg",
                         "svg/no_color_ellipse.svg",
                         "svg/overflow.svg",
                         "svg/play-white.svg",
                         "svg/resource-center.svg",
                         "svg/shadow.svg",
                         "svg/shirt.svg",
                         "svg/sparkle.svg",
                         "svg/theme.svg",
                         "svg/upper-left-triangle.svg",
                         "svg/warning.svg"};
  for (const char* path : paths) {
    auto bytes = Assets::get(path);
    // A missing file ends the test here, since the checks below read its bytes; a wrong format is
    // only recorded and the loop goes on.
    ASSERT_TRUE(bytes.has_value()) << path;
    EXPECT_FALSE(bytes->empty()) << path;
    for (const Kind& kind : kinds) {
      if (std::string_view(path).starts_with(kind.directory)) {
        EXPECT_TRUE(bytes->starts_with(kind.magic)) << path;
        break;
      }
    }
  }
}

TEST(AssetsTest, ZshPreBootstrapAnnouncesTheShell) {
  auto pre = Assets::get("bootstrap/zsh_pre_bootstrap.sh");
  ASSERT_TRUE(pre.has_value());
  // The exact size ties the two checks below together: the tail from 137 is seven characters,
  // which ends at 144.
  ASSERT_EQ(pre->size(), 144u);
  // The doubled backslashes mean that the script holds the escapes as text, for printf to turn
  // into bytes. The command up to the quote is 23 characters, and four escapes of four characters
  // make 39.
  EXPECT_EQ(pre->substr(0, 39), " unsetopt ZLE; printf '\\x1b\\x50\\x24\\x64");
  EXPECT_EQ(pre->substr(137), "\\x9c'\n\n");
}

}  // namespace
}  // namespace vorn
