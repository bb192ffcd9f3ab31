// Signing in with the real program under Xvfb, as a user does, against the loopback test service
// and gnome-keyring's Secret Service on the test's own bus: the sign-in page opens in the
// (recorded) browser, its redirect comes back through a second launch of the program, the user
// lands in the keyring and is there again at the next start, and signing out removes it. The
// Local-channel copy of the program is the one that may be pointed at the loopback service.

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup/desktop_secure_storage.h"
#include "tests/e2e/vorn_loopback_service_test.h"
#include "tools/test_service/test_service.h"
#include "ui/platform/linux/secure_storage/secure_storage.h"
#include "ui/platform/linux/testing/keyring_daemon.h"
#include "ui/platform/linux/testing/session_bus.h"

// Last: Xlib's macros clash with the names of the headers above.
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

// In the 1024 x 768 window of the Local channel: the "Vorn" menu at the strip's left end, its
// "Debug" row and the "Sign Out" row of that submenu.
constexpr int kVornMenuX = 21, kVornMenuY = 8;
constexpr int kDebugItemX = 51, kDebugItemY = 206;
constexpr int kSignOutItemX = 51, kSignOutItemY = 38;

class VornSignInTest : public VornLoopbackServiceTest {
 protected:
  VornSignInTest() { browser_record = fake_program("xdg-open"); }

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
    if (second.wait_for(30s) != std::future_status::ready) return false;
    auto ended = second.get();
    return ended && ended->succeeded();
  }

  std::optional<std::string> stored_user() const {
    const vuvodo::linux_platform::SecureStorage keyring(startup::kSecureStorageService);
    auto stored = keyring.read("User");
    return stored ? std::optional(*stored) : std::nullopt;
  }

  // Ends the programs this test started (its child processes), by their pids.
  static void end_children() {
    const std::string self = std::to_string(::getpid());
    for (const auto& entry : fs::directory_iterator("/proc")) {
      const std::string name = entry.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::ifstream stat(entry.path() / "stat");
      std::string text((std::istreambuf_iterator<char>(stat)), {});
      const std::size_t close = text.rfind(')');
      if (close == std::string::npos || close + 4 > text.size()) continue;
      std::istringstream rest(text.substr(close + 4));
      std::string parent;
      rest >> parent;
      if (parent == self) ::kill(std::atoi(entry.path().filename().c_str()), SIGTERM);
    }
  }

  fs::path browser_record;
};

TEST_F(VornSignInTest, SignsInThroughTheBrowserKeepsTheUserAndSignsOut) {
  VORN_REQUIRE_SESSION_BUS();
  vuvodo::linux_platform::testing::KeyringDaemon keyring;
  ASSERT_TRUE(keyring.ok()) << "gnome-keyring-daemon did not take the Secret Service name";
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();

  auto first = start_local({});
  const std::string first_window = window();
  ASSERT_FALSE(first_window.empty()) << "no window";

  // The window shows the sign-in screen: its "Sign in" link opens the service's sign-in page.
  std::optional<Box> link;
  ASSERT_TRUE(eventually([&] {
    auto shot = Screenshot::of(xvfb.name(), first_window);
    // The colour of the "Sign in" link.
    link = shot ? shot->find(Rgb{0x32, 0x73, 0xAF}) : std::nullopt;
    return link.has_value();
  })) << "no sign-in screen";
  click_at(first_window, link->center_x(), link->center_y());
  ASSERT_TRUE(eventually([&] { return !opened_in_browser().empty(); }));
  EXPECT_EQ(opened_in_browser().back(), service.url() + "/login/remote?scheme=vornlocal");

  ASSERT_TRUE(deliver(redirect_of(opened_in_browser().back())));
  ASSERT_TRUE(eventually([&] { return stored_user().has_value(); }));
  EXPECT_NE(stored_user()->find(R"("local_id":"local-ada")"), std::string::npos);
  // The survey that follows a first sign-in is skipped; then the workspace runs a shell.
  bool ran = false;
  for (int attempt = 0; attempt < 3 && !ran; ++attempt) {
    press(first_window, "Escape");
    ran = run_command(first_window, "echo signed-in-ada", "signed-in-ada");
  }
  EXPECT_TRUE(ran);
  ASSERT_TRUE(quit(first, first_window));

  // At the next start the keyring's user is signed in at once.
  auto second = start_local({});
  const std::string second_window = window();
  if (second_window.empty() && second.wait_for(1s) == std::future_status::ready) {
    auto ended = second.get();
    FAIL() << "no window; the program ended: "
           << (ended ? ended->stdout_bytes + ended->stderr_bytes : ended.error().to_string());
  }
  ASSERT_FALSE(second_window.empty()) << "no window";
  // Restored from the keyring, the user's tokens are renewed at once.
  EXPECT_TRUE(eventually([&] { return service.requests_to("/v1/token").size() == 2; }));
  EXPECT_EQ(opened_in_browser().size(), 1u) << "no second sign-in";

  // Signing out from the menu removes the user from the keyring and shows the sign-in screen,
  // where enter opens the sign-up page. The menus are clicked once the window runs its shell:
  // a click before its first frames reaches no menu.
  ASSERT_TRUE(run_command(second_window, "echo restored-ada", "restored-ada"));
  click_at(second_window, kVornMenuX, kVornMenuY);
  click_at(second_window, kDebugItemX, kDebugItemY);
  click_at(second_window, kSignOutItemX, kSignOutItemY);
  EXPECT_TRUE(eventually([&] { return !stored_user().has_value(); }));
  ASSERT_TRUE(eventually([&] {
    press(second_window, "Return");
    return eventually([&] { return opened_in_browser().size() == 2; }, 2s);
  }));
  EXPECT_EQ(opened_in_browser().back(),
            service.url() + "/signup/remote?scheme=vornlocal&public_beta=true");
  ASSERT_TRUE(quit(second, second_window));
}

// Any web page can open the URL scheme: a redirect that no sign-in of this program asked for
// signs nobody in.
TEST_F(VornSignInTest, ARedirectNobodyAskedForSignsNobodyIn) {
  VORN_REQUIRE_SESSION_BUS();
  vuvodo::linux_platform::testing::KeyringDaemon keyring;
  ASSERT_TRUE(keyring.ok()) << "gnome-keyring-daemon did not take the Secret Service name";
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto running = start_local({});
  const std::string shown = window();
  ASSERT_FALSE(shown.empty()) << "no window";
  const std::string unasked = redirect_of(service.url() + "/login/remote?scheme=vornlocal");
  ASSERT_EQ(unasked.rfind("vornlocal://auth", 0), 0u) << unasked;
  ASSERT_TRUE(deliver(unasked));
  // Taken, it would exchange its token at once.
  EXPECT_FALSE(eventually([&] { return !service.requests_to("/v1/token").empty(); }, 5s));
  EXPECT_FALSE(stored_user());
  ASSERT_TRUE(quit(running, shown));
}

// The development program names no service and ignores the loopback variables: it opens on its
// workspace and holds no TCP connection.
TEST_F(VornSignInTest, WithNothingConfiguredTheWorkspaceOpensWithoutConnecting) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  open_ready("no-service-ready");
  const pid_t pid = pid_of(xid);
  ASSERT_GT(pid, 0);
  base::ProcessOptions run = options();
  run.timeout = 10s;
  auto sockets = base::run_process({"ss", "-tanp"}, run);
  ASSERT_TRUE(sockets && sockets->succeeded());
  const std::string owner = "pid=" + std::to_string(pid) + ",";
  std::istringstream lines(sockets->stdout_bytes);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.find(owner), std::string::npos) << line;
  }
  EXPECT_TRUE(service.requests().empty());
  EXPECT_TRUE(opened_in_browser().empty());
  ASSERT_TRUE(quit(vorn, xid));
}

}  // namespace
}  // namespace vorn::e2e
