// The self-update through the real program under Xvfb. A Dev-channel bundle, packed by the
// project's bundle tool and installed in a temp dir, finds a newer release signed with the
// build's test key on the loopback test service; it downloads, verifies and swaps it in, and its
// banner offers the restart. The restart ends the old process and opens the new version with the
// session restored and the new version's changelog shown, and the new start removes the
// executable the swap moved aside.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/e2e/vorn_process.h"
#include "tools/test_service/test_service.h"
#include "ui/platform/linux/renderer/golden_image.h"

// Last: Xlib's macros clash with the headers above.
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

constexpr const char* kOldTag = VORN_UPDATE_TEST_OLD_TAG;
constexpr const char* kNewTag = VORN_UPDATE_TEST_NEW_TAG;
// The banner of an update due by a time the service says has passed.
constexpr Rgb kOutOfDateBanner{143, 103, 33};

// The release's changelog: dated in its own offset, which the header shows as "%B %e, %Y".
constexpr const char* kNewChangelog =
    R"({"date": "2026-01-02T23:30:00-05:00", "sections": [)"
    R"({"title": "New features", "items": ["Blocks remember their folder", "A quieter bell"]},)"
    R"({"title": "Fixes", "items": ["Pastes keep their line ends"]}]})";

// The version list: the Dev channel's release is due by a time before the service's
// "2026-01-01T00:00:00+00:00".
std::string channel_versions() {
  std::string text = "{";
  for (const char* name : {"stable", "beta", "canary", "preview"}) {
    text += fmt::format(R"("{}": {{"version": "v0.2025.12.01.09.00.{}_00"}}, )", name, name);
  }
  return text + fmt::format(R"("dev": {{"version": "{}", "update_by": "2025-12-31T00:00:00Z"}}}})",
                            kNewTag);
}

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whether the process has ended: gone, or a zombie nobody has reaped yet.
bool has_ended(pid_t pid) {
  const std::string stat = file_text("/proc/" + std::to_string(pid) + "/stat");
  const size_t close = stat.rfind(')');
  return close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] == 'Z';
}

class VornSelfUpdateTest : public VornProcessTest {
 protected:
  VornSelfUpdateTest() {
    service.serve_releases(root.path() / "releases");
    extra_environment.emplace_back("VORN_LOOPBACK_SERVER_ROOT_URL", service.url());
    extra_environment.emplace_back("VORN_LOOPBACK_RELEASES_URL", service.url() + "/releases");
  }
  // The relaunched program is nobody's child here: it is ended by its pid.
  ~VornSelfUpdateTest() override {
    if (relaunched > 0 && !has_ended(relaunched)) {
      ::kill(relaunched, SIGTERM);
      if (!eventually([&] { return has_ended(relaunched); }, 30s)) ::kill(relaunched, SIGKILL);
    }
  }

  // The old bundle installed as a user unpacks it, and the new release published beside its
  // version list and changelog.
  void install_and_publish() const {
    const fs::path built = VORN_UPDATE_TEST_DIR;
    fs::create_directories(bundle.parent_path());
    fs::copy(built / "old/VornDev", bundle,
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const fs::path release = root.path() / "releases/dev" / kNewTag;
    fs::create_directories(release);
    fs::create_symlink(built / "new/VornDev.tar.zst", release / "VornDev.tar.zst");
    fs::create_symlink(built / "new/VornDev.tar.zst.sig", release / "VornDev.tar.zst.sig");
    root.write(fs::path("releases/dev") / kNewTag / "changelog.json", kNewChangelog);
    root.write("releases/channel_versions.json", channel_versions());
  }

  // Both programs write to one file, which outlives the old one: the relaunched program keeps
  // the output it inherits.
  std::future<base::Result<base::ProcessOutput>> start_bundle() {
    return start_program("/bin/sh", {"-c", R"(exec "$0" >>"$1" 2>&1)",
                                     (bundle / "bin/dev").string(), output.string()});
  }

  std::string version_of_bundle() const {
    base::ProcessOptions run = options();
    run.timeout = 30s;
    auto ran = base::run_process({(bundle / "bin/dev").string(), "--version"}, run);
    return ran && ran->succeeded() ? ran->stdout_bytes : std::string();
  }

  fs::path bundle = root.path() / "opt/VornDev";
  fs::path output = root.path() / "vorn-output.txt";
  test_service::TestService service;
  pid_t relaunched = -1;
};

TEST_F(VornSelfUpdateTest, TheBannerRestartsIntoTheNewVersionWithTheSessionAndItsChangelog) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  ASSERT_NO_FATAL_FAILURE(install_and_publish());
  ASSERT_EQ(version_of_bundle(), fmt::format("vorn {}\n", kOldTag));
  vorn = start_bundle();
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  const pid_t old_pid = pid_of(xid);
  ASSERT_GT(old_pid, 0);
  ASSERT_TRUE(run_command(xid, "echo before-update", "before-update")) << file_text(output);
  const std::vector<std::string> pane = panes_that_ran("echo before-update");

  // Checked at start: the release is downloaded, verified and swapped in, and the banner says
  // the app must restart.
  std::optional<Box> banner;
  const bool offered = eventually(
      [&] {
        const std::optional<Screenshot> shot = Screenshot::of(xvfb.name(), xid);
        banner = shot ? shot->find(kOutOfDateBanner) : std::nullopt;
        return banner && banner->right - banner->left > shot->width() / 2;
      },
      60s);
  ASSERT_TRUE(offered) << file_text(output);
  EXPECT_EQ(version_of_bundle(), fmt::format("vorn {}\n", kNewTag));
  EXPECT_TRUE(fs::exists(bundle / "bin/old/dev"));

  // "Restart app and update now" fills the banner's right half.
  click_at(xid, banner->left + (banner->right - banner->left) * 3 / 4, banner->center_y());
  ASSERT_EQ(vorn.wait_for(60s), std::future_status::ready) << file_text(output);
  auto ended = vorn.get();
  ASSERT_TRUE(ended) << ended.error().to_string();
  EXPECT_EQ(ended->exit_code, 0) << file_text(output);

  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window after the restart\n" << file_text(output);
  relaunched = pid_of(xid);
  ASSERT_GT(relaunched, 0);
  EXPECT_NE(relaunched, old_pid);
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(relaunched) + "/exe"),
            fs::canonical(bundle / "bin/dev"));
  EXPECT_TRUE(eventually([&] { return !fs::exists(bundle / "bin/old"); })) << file_text(output);

  // Shown once after the update: the new version with the changelog's date, and its sections.
  std::optional<Screenshot> shot;
  const bool shown = eventually(
      [&] {
        shot = Screenshot::settled(xvfb.name(), xid);
        return !service.requests_to(fmt::format("/releases/dev/{}/changelog.json", kNewTag))
                    .empty() &&
               shot;
      },
      30s);
  ASSERT_TRUE(shown) << file_text(output);
  vuvodo::linux_platform::expect_golden_image(
      fs::path(VORN_SOURCE_DIR) / "tests" / "e2e" / "testdata", shot->bitmap(),
      "self_update_changelog");

  // The restored pane takes the next command.
  press(xid, "Escape");
  ASSERT_TRUE(run_command(xid, "echo after-update", "after-update")) << file_text(output);
  EXPECT_EQ(panes_that_ran("echo after-update"), pane);
  ::kill(relaunched, SIGTERM);
  EXPECT_TRUE(eventually([&] { return has_ended(relaunched); }, 30s));
}

}  // namespace
}  // namespace vorn::e2e
