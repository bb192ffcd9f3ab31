// The self-update of the real program under Xvfb. The older Dev-channel test bundle is installed
// from its signed archive into a temp dir and started from its bin/; the loopback test service
// publishes the newer release. The program downloads and verifies it, offers it in its banner,
// and when the user takes it comes back as the newer version with the user's session, opening on
// that version's changelog. A release whose signature does not hold is refused and the running
// version stays. The Account page follows the check as it goes and names a refusal.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/services/autoupdate/bundle_manifest.h"
#include "base/test_source_dir.h"
#include "tests/e2e/vorn_dev_bundle_test.h"
#include "tests/e2e/vorn_settings_window.h"
#include "tests/e2e/window_screenshot.h"
#include "ui/platform/linux/renderer/golden_image.h"

namespace vorn::e2e {
namespace {

constexpr const char* kNewTag = VORN_UPDATE_NEW_TAG;
// The banner of an update past its deadline, and its button's white label.
constexpr Rgb kOverdueBanner{143, 103, 33};
constexpr Rgb kWhite{255, 255, 255};
// The changelog modal's frame in the restored 1024 x 768 window.
constexpr Box kChangelogModal{247, 133, 776, 693};
// From the top of the Account page to below its version row, the identity row empty, and the
// page's width inside the settings window.
constexpr int kVersionRowDepth = 130;
constexpr int kAccountPageWidth = 520;
// The fill of the "Relaunch Vorn" button, and of the badge at the row's other end.
constexpr Rgb kWarnButton{194, 128, 0};

class VornSelfUpdateTest : public VornSettingsWindow<VornDevBundleTest> {
 protected:
  ~VornSelfUpdateTest() override {
    if (relaunched > 0) ::kill(relaunched, SIGTERM);
    (void)ended(relaunched);
  }

  // Publishes the newer release on the dev channel, due by a time the service's clock (at
  // 2026-01-01) has passed, so the banner offers it as soon as it is installed. A `signature`
  // replaces the archive's own.
  void publish_new_release(const std::optional<std::string>& signature = std::nullopt) {
    const fs::path release = fs::path("releases") / "dev" / kNewTag;
    fs::create_directories(root.path() / release);
    const std::string archive = VORN_UPDATE_NEW_ARCHIVE;
    fs::create_symlink(archive, root.path() / release / "VornDev.tar.zst");
    if (signature) {
      root.write(release / "VornDev.tar.zst.sig", *signature);
    } else {
      fs::create_symlink(archive + ".sig", root.path() / release / "VornDev.tar.zst.sig");
    }
    std::ostringstream versions;
    versions << "{";
    for (const char* channel : {"preview", "canary", "beta", "stable"}) {
      versions << "\"" << channel << "\": {\"version\": \"" << kOldTag << "\"}, ";
    }
    versions << "\"dev\": {\"version\": \"" << kNewTag
             << "\", \"update_by\": \"2025-12-01T00:00:00+00:00\"}}";
    root.write("releases/channel_versions.json", versions.str());
    // Late on the 2nd west of UTC, already the 3rd in UTC: the header keeps the release's own
    // day. The older release publishes none, so only the newer one opens on its changelog.
    root.write(release / "changelog.json",
               R"({"date": "2026-01-02T23:30:00-08:00", "sections": [)"
               R"({"title": "New features", "items": ["Updates install themselves", )"
               R"("Tabs come back after a restart"]}, )"
               R"({"title": "Fixes", "items": ["Faster start-up"]}]})");
  }

  // The newer release's signature comes `delay` after it is asked for, so a check stays under way
  // that long.
  void delay_new_signature(std::chrono::milliseconds delay) {
    service.script_path(std::string("/releases/dev/") + kNewTag + "/VornDev.tar.zst.sig",
                        {.body = file_text(std::string(VORN_UPDATE_NEW_ARCHIVE) + ".sig"),
                         .content_type = "application/octet-stream",
                         .delay = delay});
  }

  // The Account page's header and version row, once they hold still, compared with `golden`.
  void expect_version_row(const Box& page, const std::string& golden) {
    const Box row{page.left, page.top, page.left + kAccountPageWidth - 1,
                  page.top + kVersionRowDepth};
    const auto shot = Screenshot::settled(xvfb.name(), xid, row);
    ASSERT_TRUE(shot.has_value()) << "the Account page does not hold still";
    vuvodo::linux_platform::expect_golden_image(
        base::test_source_dir() / "tests" / "e2e" / "testdata", shot->bitmap_of(row), golden);
  }

  // Starts the program from the bundle's bin/ and waits until its shell has run `echo
  // <marker>`.
  void start_bundle(const std::string& marker) {
    ASSERT_NO_FATAL_FAILURE(open_bundle());
    ASSERT_TRUE(run_command(xid, "echo " + marker, marker)) << log();
  }

  // A shown window of the program owned by a process other than `old_pid`; empty when none
  // came. It is told by its owner alone: the X server gives a client that connects after the old
  // instance has gone the ids the old one had, so the new window can have the old one's id.
  std::string relaunched_window(pid_t old_pid) const {
    std::string found;
    eventually(
        [&] {
          for (const std::string& shown : shown_windows()) {
            const pid_t pid = pid_of(shown);
            if (pid > 0 && pid != old_pid) found = shown;
          }
          return !found.empty();
        },
        60s);
    return found;
  }

  // Waits until process `pid` (not a child of the test) has gone.
  static bool ended(pid_t pid) {
    return pid <= 0 || eventually([&] { return ::kill(pid, 0) != 0; }, 30s);
  }

  pid_t relaunched = -1;
};

TEST_F(VornSelfUpdateTest, TheBannerInstallsTheNewerReleaseAndRelaunchesIntoIt) {
  publish_new_release();
  ASSERT_NO_FATAL_FAILURE(start_bundle("before-update"));
  press(xid, "ctrl+shift+t");
  ASSERT_TRUE(saved_tabs_become(2)) << log();
  const pid_t old_pid = pid_of(xid);

  // The update is downloaded, verified and swapped in before the banner offers it.
  std::optional<Screenshot> shot;
  std::optional<Box> banner;
  const bool offered = eventually(
      [&] {
        shot = Screenshot::of(xvfb.name(), xid);
        banner = shot ? shot->find(kOverdueBanner) : std::nullopt;
        return banner && banner->bottom - banner->top >= 30 && banner->right - banner->left > 500;
      },
      60s);
  if (!offered && shot) shot->save_for_failure("no-banner");
  ASSERT_TRUE(offered) << log();
  EXPECT_NE(file_text(bundle() / autoupdate::kBundleManifestName).find(kNewTag), std::string::npos);
  // The button sits at the banner's right end: its label's last white column is on it.
  int label_end = -1;
  for (int x = banner->left; x <= banner->right; ++x) {
    for (int y = banner->top; y <= banner->bottom; ++y) {
      if (shot->at(x, y) == kWhite) label_end = x;
    }
  }
  ASSERT_GT(label_end, banner->center_x());
  click_at(xid, label_end, banner->center_y());

  const std::string new_xid = relaunched_window(old_pid);
  ASSERT_FALSE(new_xid.empty()) << "no relaunched window\n" << log();
  relaunched = pid_of(new_xid);
  ASSERT_EQ(vorn.wait_for(30s), std::future_status::ready) << "the old instance still runs";
  auto first = vorn.get();
  ASSERT_TRUE(first.has_value()) << first.error().to_string();
  EXPECT_TRUE(ended_cleanly(*first));

  // The new instance runs the bundle's executable, which is the newer version.
  std::error_code error;
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(relaunched) + "/exe", error),
            bundle() / "bin" / "dev");
  EXPECT_TRUE(eventually([&] {
    return log().find(std::string("and version Some(\"") + kNewTag + "\")") != std::string::npos;
  })) << log();
  // The old executable, moved aside by the swap, is gone after the new start.
  EXPECT_FALSE(fs::exists(bundle() / "bin" / "old"));

  // The first start of the newer version opens on its changelog, which is then marked as shown.
  ASSERT_TRUE(eventually([&] {
    return log().find(std::string("Marking changelog ") + kNewTag + " as shown") !=
           std::string::npos;
  })) << log();
  const auto changelog = Screenshot::settled(xvfb.name(), new_xid, kChangelogModal);
  ASSERT_TRUE(changelog.has_value()) << "the changelog does not hold still";
  vuvodo::linux_platform::expect_golden_image(
      base::test_source_dir() / "tests" / "e2e" / "testdata", changelog->bitmap_of(kChangelogModal),
      "self_update_changelog");
  // Escape closes it and gives the keyboard back to the terminal.
  press(new_xid, "Escape");

  // The session came back: both tabs and the block from before the update, and its shell runs.
  ASSERT_TRUE(run_command(new_xid, "echo after-update", "after-update")) << log();
  EXPECT_EQ(saved_tabs(), 2);
  EXPECT_EQ(outputs_of("echo before-update").size(), 1u);

  ::kill(relaunched, SIGTERM);
  EXPECT_TRUE(ended(relaunched));
  relaunched = -1;
}

TEST_F(VornSelfUpdateTest, AReleaseWhoseSignatureDoesNotHoldIsRefused) {
  std::string signature = file_text(std::string(VORN_UPDATE_NEW_ARCHIVE) + ".sig");
  ASSERT_FALSE(signature.empty());
  signature[0] = static_cast<char>(signature[0] ^ 0x01);
  publish_new_release(signature);
  auto before = autoupdate::scan_bundle_tree(bundle());
  ASSERT_TRUE(before) << before.error().to_string();
  const std::string manifest = file_text(bundle() / autoupdate::kBundleManifestName);

  ASSERT_NO_FATAL_FAILURE(start_bundle("signature-check"));
  const std::string refused =
      std::string("Refusing the release ") + kNewTag + ": the signature does not match";
  ASSERT_TRUE(eventually([&] { return log().find(refused) != std::string::npos; }, 60s)) << log();
  // The download directory the check cleaned up.
  const std::string cleaning = "Cleaning up download dir \"";
  ASSERT_TRUE(eventually([&] { return log().find(cleaning) != std::string::npos; })) << log();
  const std::string text = log();
  const size_t from = text.find(cleaning) + cleaning.size();
  const fs::path download_dir = text.substr(from, text.find('"', from) - from);
  EXPECT_EQ(download_dir.parent_path(), root.path() / "tmp");
  EXPECT_TRUE(eventually([&] { return !fs::exists(download_dir); }));

  // Nothing was unpacked or swapped: the bundle is as it was and nothing is staged beside it.
  auto after = autoupdate::scan_bundle_tree(bundle());
  ASSERT_TRUE(after) << after.error().to_string();
  EXPECT_EQ(*after, *before);
  EXPECT_EQ(file_text(bundle() / autoupdate::kBundleManifestName), manifest);
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(bundle().parent_path())) {
    beside.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(beside, std::vector<std::string>{"VornDev"});
  EXPECT_EQ(log().find("Renaming new app"), std::string::npos);
  // The running version stays and offers nothing.
  auto shot = Screenshot::of(xvfb.name(), xid);
  ASSERT_TRUE(shot.has_value());
  EXPECT_FALSE(shot->find(kOverdueBanner).has_value());
  EXPECT_TRUE(run_command(xid, "echo still-running", "still-running")) << log();
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The page shows the check under way and, without anything else redrawing it, what the check
// found when it ends.
TEST_F(VornSelfUpdateTest, TheAccountPageFollowsTheCheckToTheRelaunchButton) {
  publish_new_release();
  delay_new_signature(8s);
  ASSERT_NO_FATAL_FAILURE(start_bundle("page-follows"));
  const std::optional<Box> page = open_settings_page(0);
  ASSERT_TRUE(page);
  ASSERT_TRUE(service.requests_to(std::string("/releases/dev/") + kNewTag + "/VornDev.tar.zst")
                  .empty())
      << "the check ended before the page opened";
  ASSERT_NO_FATAL_FAILURE(expect_version_row(*page, "account_update_checking"));
  const auto relaunch = look_for(
      [&](const Screenshot& shot) -> std::optional<Box> {
        auto band = shot.find(kWarnButton, Box{page->left + kAccountPageWidth / 2, page->top,
                                               page->left + kAccountPageWidth - 1, page->bottom});
        return band && is_button(*band) ? band : std::nullopt;
      },
      "no-relaunch-button");
  ASSERT_TRUE(relaunch) << log();
  ASSERT_NO_FATAL_FAILURE(expect_version_row(*page, "account_update_ready"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// A refused release is named on the page, and the page offers another check.
TEST_F(VornSelfUpdateTest, TheAccountPageNamesARefusedRelease) {
  std::string signature = file_text(std::string(VORN_UPDATE_NEW_ARCHIVE) + ".sig");
  ASSERT_FALSE(signature.empty());
  signature[0] = static_cast<char>(signature[0] ^ 0x01);
  publish_new_release(signature);
  ASSERT_NO_FATAL_FAILURE(start_bundle("page-refusal"));
  ASSERT_TRUE(eventually([&] { return log().find("Refusing the release") != std::string::npos; },
                         60s))
      << log();
  const std::optional<Box> page = open_settings_page(0);
  ASSERT_TRUE(page);
  ASSERT_NO_FATAL_FAILURE(expect_version_row(*page, "account_update_refused"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The running version's changelog opens at its first start; its inspect key, pressed as a Linux
// keyboard presses the program's keys, shows the same text in an editor.
TEST_F(VornSelfUpdateTest, TheChangelogsInspectKeyShowsItsTextInAnEditor) {
  publish_installed_version_only();
  publish_installed_changelog();
  // The changelog takes the keyboard as it opens: no command is run first.
  ASSERT_NO_FATAL_FAILURE(open_bundle());
  ASSERT_TRUE(eventually([&] {
    return log().find(std::string("Marking changelog ") + kOldTag + " as shown") !=
           std::string::npos;
  })) << log();
  const auto sections = Screenshot::settled(xvfb.name(), xid, kChangelogModal);
  ASSERT_TRUE(sections.has_value()) << "the changelog does not hold still";

  press(xid, "ctrl+shift+i");
  std::optional<Screenshot> inspected;
  const bool changed = eventually([&] {
    inspected = Screenshot::settled(xvfb.name(), xid, kChangelogModal);
    return inspected && inspected->crop(kChangelogModal) != sections->crop(kChangelogModal);
  });
  if (!changed && inspected) inspected->save_for_failure("changelog-not-inspected");
  ASSERT_TRUE(changed) << "the inspect key changed nothing\n" << log();
  // The editor's cursor blinks at the text's first cell: the picture starts to its right.
  constexpr Box kRightOfTheCursor{kChangelogModal.left + 44, kChangelogModal.top,
                                  kChangelogModal.right, kChangelogModal.bottom};
  vuvodo::linux_platform::expect_golden_image(
      base::test_source_dir() / "tests" / "e2e" / "testdata",
      inspected->bitmap_of(kRightOfTheCursor), "changelog_inspected");
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// An installation killed right after its swap leaves the replaced bundle beside the install
// folder under the new version's name; one killed before it leaves its download in TMPDIR. The
// next start removes both, and nothing else that only looks like them.
TEST_F(VornSelfUpdateTest, TheNextStartRemovesWhatACutShortInstallationLeft) {
  const fs::path opt = bundle().parent_path();
  const fs::path tmp = root.path() / "tmp";
  const std::string archive_name = std::string(kNewTag) + ".VornDev.tar.zst";
  const fs::path replaced = opt / (std::string("VornDev(") + kNewTag + ")");
  root.write(replaced / "bin" / "dev", "the replaced executable");
  root.write(replaced / autoupdate::kBundleManifestName, "{}");
  const fs::path download = tmp / "Ab3dE5f";
  root.write(download / archive_name, "half an archive");
  // Another program's folders of the same shapes, and another channel's download.
  const std::vector<fs::path> kept = {
      tmp / "Xy7zQ2w" / "notes.txt", tmp / "Zz9Yy8x" / (std::string(kNewTag) + ".Vorn.tar.zst"),
      tmp / "Qq1Ww2e" / archive_name / "inside",
      opt / (std::string("Other(") + kNewTag + ")") / "file", opt / "VornDev(backup)" / "file"};
  for (const fs::path& file : kept) root.write(file, "keep me");

  ASSERT_NO_FATAL_FAILURE(start_bundle("after-a-crash"));
  EXPECT_TRUE(eventually([&] { return !fs::exists(replaced) && !fs::exists(download); })) << log();
  for (const fs::path& file : kept) EXPECT_EQ(file_text(file), "keep me") << file;
  EXPECT_TRUE(fs::exists(bundle() / "bin" / "dev"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
