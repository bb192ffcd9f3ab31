#pragma once

// The older Dev-channel test bundle of the real program, installed from its signed archive into a
// temp dir and started from its bin/, with its releases served by the loopback test service: the
// frame of the tests of what the program learns about its own releases.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/services/autoupdate/bundle_archive.h"
#include "tests/e2e/vorn_loopback_service_test.h"

namespace vorn::e2e {

// The installed bundle's release tag.
constexpr const char* kOldTag = VORN_UPDATE_OLD_TAG;

class VornDevBundleTest : public VornLoopbackServiceTest {
 protected:
  VornDevBundleTest() {
    fs::create_directories(bundle());
    if (auto installed = autoupdate::extract_bundle_archive(VORN_UPDATE_OLD_ARCHIVE, bundle());
        !installed) {
      ADD_FAILURE() << "cannot install the old bundle: " << installed.error().to_string();
    }
    // The download directory, there rather than in the machine's /tmp.
    fs::create_directories(root.path() / "tmp");
    extra_environment.emplace_back("TMPDIR", (root.path() / "tmp").string());
    service.serve_releases(root.path() / "releases");
    extra_environment.emplace_back("VORN_LOOPBACK_RELEASES_URL", service.url() + "/releases");
  }

  fs::path bundle() const { return root.path() / "opt" / "VornDev"; }
  fs::path log_file() const { return root.path() / "vorn-output.log"; }
  std::string log() const { return file_text(log_file()); }
  // How often the log holds `line`.
  size_t times_logged(const std::string& line) const {
    const std::string text = log();
    size_t count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
      ++count;
    }
    return count;
  }

  // Every channel names the installed version: there is nothing to update to.
  void publish_installed_version_only() {
    std::ostringstream versions;
    versions << "{";
    for (const char* channel : {"preview", "canary", "beta", "stable", "dev"}) {
      versions << (channel[0] == 'p' ? "" : ", ") << "\"" << channel << "\": {\"version\": \""
               << kOldTag << "\"}";
    }
    versions << "}";
    root.write("releases/channel_versions.json", versions.str());
  }
  // The installed release's changelog, which the program reads from the release's folder.
  void publish_installed_changelog() {
    root.write(fs::path("releases") / "dev" / kOldTag / "changelog.json",
               R"({"date": "2026-01-01T09:00:00+00:00", "sections": [)"
               R"({"title": "New features", "items": ["Updates install themselves"]}]})");
  }

  // Starts the program from the bundle's bin/. Its output goes to a file, which a relaunched
  // instance or a later start inherits and which, unlike the pipe of a run, outlives the first.
  void launch_bundle() {
    ASSERT_TRUE(xvfb.ok()) << xvfb.error();
    vorn = start_program("/bin/sh", {"-c", "exec \"$0\" >>\"$1\" 2>&1",
                                     (bundle() / "bin" / "dev").string(), log_file().string()});
  }
  // Starts the program from the bundle's bin/ and waits for its window, found by the class of
  // the desktop entry, though the bundle's executable is named "dev".
  void open_bundle() {
    ASSERT_NO_FATAL_FAILURE(launch_bundle());
    xid = window();
    ASSERT_FALSE(xid.empty()) << "no window\n" << log();
  }
};

}  // namespace vorn::e2e
