#pragma once

// Signing in to the loopback test service through the real Local-channel program, as a user
// does: the sign-in screen's link opens the service's sign-in page in the (recorded) browser, and
// its redirect comes back through a second launch of the program, which hands it to the first.
// The user lands in gnome-keyring's Secret Service on the test's own bus.

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/startup/desktop_secure_storage.h"
#include "tests/e2e/vorn_loopback_service_test.h"
#include "ui/platform/linux/secure_storage/secure_storage.h"
#include "ui/platform/linux/testing/keyring_daemon.h"
#include "ui/platform/linux/testing/session_bus.h"

// Last: Xlib's macros clash with the names of the headers above.
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {

class VornSignedInTest : public VornLoopbackServiceTest {
 protected:
  explicit VornSignedInTest(std::string photo_path = {})
      : VornLoopbackServiceTest(std::move(photo_path)) {
    browser_record = fake_program("xdg-open");
  }

  // Starts the program on its sign-in screen and clicks its "Sign in" link, which opens the
  // service's sign-in page (with the state its redirect must bring back) in the browser; the
  // program and its window are `vorn` and `xid`.
  void open_sign_in_page() {
    VORN_REQUIRE_SESSION_BUS();
    keyring.emplace();
    ASSERT_TRUE(keyring->ok()) << "gnome-keyring-daemon did not take the Secret Service name";
    ASSERT_TRUE(xvfb.ok()) << xvfb.error();
    vorn = start_local({});
    xid = window();
    ASSERT_FALSE(xid.empty()) << "no window";

    std::optional<Box> link;
    ASSERT_TRUE(eventually([&] {
      auto shot = Screenshot::of(xvfb.name(), xid);
      // The colour of the "Sign in" link.
      link = shot ? shot->find(Rgb{0x32, 0x73, 0xAF}) : std::nullopt;
      return link.has_value();
    })) << "no sign-in screen";
    click_at(xid, link->center_x(), link->center_y());
    ASSERT_TRUE(eventually([&] { return !opened_in_browser().empty(); }));
    ASSERT_EQ(opened_in_browser().back().rfind(
                  service.url() + "/login/remote?scheme=vornlocal&state=", 0),
              0u)
        << opened_in_browser().back();
  }

  // As `open_sign_in_page`, then signs Ada in through the page's redirect, skips the survey that
  // follows a first sign-in and waits until the workspace's shell has run `echo <marker>`.
  void sign_in(const std::string& marker) {
    ASSERT_NO_FATAL_FAILURE(open_sign_in_page());
    ASSERT_TRUE(deliver(redirect_of(opened_in_browser().back())));
    ASSERT_TRUE(eventually([&] { return stored_user().has_value(); }));
    ASSERT_NE(stored_user()->find(R"("local_id":"local-ada")"), std::string::npos);
    bool ran = false;
    for (int attempt = 0; attempt < 3 && !ran; ++attempt) {
      press(xid, "Escape");
      ran = run_command(xid, "echo " + marker, marker);
    }
    ASSERT_TRUE(ran) << "the signed-in workspace ran no command";
  }

  // The URLs the program asked the browser to open, in order.
  std::vector<std::string> opened_in_browser() const {
    std::ifstream in(browser_record);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Where the service's sign-in page sends the browser back: the redirect into the program.
  std::string redirect_of(const std::string& page) const {
    httplib::Client client(service.url());
    const std::string path = page.substr(service.url().size());
    auto answer = client.Get(path);
    if (!answer) return {};
    if (answer->has_header("Location")) return answer->get_header_value("Location");
    return answer->body;
  }

  // Hands the URL to the running program as the desktop does: a second launch that forwards it.
  bool deliver(const std::string& url) {
    auto second = start_local({url});
    if (second.wait_for(kProgramStartWait) != std::future_status::ready) return false;
    auto ended = second.get();
    return ended && ended->succeeded();
  }

  std::optional<std::string> stored_user() const {
    const vuvodo::linux_platform::SecureStorage storage(startup::kSecureStorageService);
    auto stored = storage.read("User");
    return stored ? std::optional(*stored) : std::nullopt;
  }

  fs::path browser_record;
  // Started by `sign_in` (or a test itself) before the program, which keeps its user there.
  std::optional<vuvodo::linux_platform::testing::KeyringDaemon> keyring;
};

}  // namespace vorn::e2e
