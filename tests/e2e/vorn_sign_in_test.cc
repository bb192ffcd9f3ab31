// Signing in with the real program under Xvfb, as a user does, against the loopback test service
// and gnome-keyring's Secret Service on the test's own bus: the sign-in page opens in the
// (recorded) browser, its redirect comes back through a second launch of the program, the user
// lands in the keyring and is there again at the next start, and signing out removes it. The
// Local-channel copy of the program is the one that may be pointed at the loopback service.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>

#include "tests/e2e/vorn_menu_places.h"
#include "tests/e2e/vorn_signed_in_test.h"
#include "ui/platform/linux/testing/xclip_owner.h"

namespace vorn::e2e {
namespace {

class VornSignInTest : public VornSignedInTest {};

TEST_F(VornSignInTest, SignsInThroughTheBrowserKeepsTheUserAndSignsOut) {
  // The window shows the sign-in screen: its "Sign in" link opens the service's sign-in page.
  // The survey that follows a first sign-in is skipped; then the workspace runs a shell.
  ASSERT_NO_FATAL_FAILURE(sign_in("signed-in-ada"));
  ASSERT_TRUE(quit(vorn, xid));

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
  click_at(second_window, kVornMenu.x, kVornMenu.y);
  click_at(second_window, kDebugItem.x, kDebugItem.y);
  click_at(second_window, kSignOutItem.x, kSignOutItem.y);
  EXPECT_TRUE(eventually([&] { return !stored_user().has_value(); }));
  ASSERT_TRUE(eventually([&] {
    press(second_window, "Return");
    return eventually([&] { return opened_in_browser().size() == 2; }, 2s);
  }));
  EXPECT_EQ(opened_in_browser().back().rfind(
                service.url() + "/signup/remote?scheme=vornlocal&public_beta=true&state=", 0),
            0u)
      << opened_in_browser().back();
  ASSERT_TRUE(quit(second, second_window));
}

// The secret store answers a sign-out slowly: the window stays signed in until the stored user
// is gone, then shows the sign-in screen, and a quit at once brings nobody back at the next
// start.
TEST_F(VornSignInTest, ASignOutWaitsForTheStoreAndHolds) {
  ASSERT_NO_FATAL_FAILURE(sign_in("leaving-ada"));
  keyring->pause();
  click_at(xid, kVornMenu.x, kVornMenu.y);
  click_at(xid, kDebugItem.x, kDebugItem.y);
  click_at(xid, kSignOutItem.x, kSignOutItem.y);
  const bool kept = run_command(xid, "echo still-ada", "still-ada");
  keyring->resume();
  EXPECT_TRUE(kept) << "signed out while the store still held the user";
  ASSERT_TRUE(eventually([&] {
    press(xid, "Return");
    return eventually([&] { return opened_in_browser().size() == 2; }, 2s);
  })) << "no sign-in screen once the store answered";
  ASSERT_TRUE(quit(vorn, xid));
  EXPECT_FALSE(stored_user());

  auto second = start_local({});
  const std::string shown = window();
  ASSERT_FALSE(shown.empty()) << "no window";
  EXPECT_FALSE(eventually([&] { return service.requests_to("/v1/token").size() > 1; }, 5s))
      << "the user came back";
  ASSERT_TRUE(quit(second, shown));
}

// The keyring answers over the bus, and a busy one may take many seconds: the window opens
// without waiting for it, and the user it kept is signed in once it answers. Without an answer
// a call waits 25 s on the bus, so a window within 20 s opened without one.
TEST_F(VornSignInTest, AKeyringSlowToAnswerHoldsBackNoWindowAndItsUserIsSignedIn) {
  ASSERT_NO_FATAL_FAILURE(sign_in("kept-ada"));
  ASSERT_TRUE(quit(vorn, xid));

  keyring->pause();
  auto second = start_local({});
  const std::string shown = window(20s);
  keyring->resume();
  ASSERT_FALSE(shown.empty()) << "no window while the keyring did not answer";
  EXPECT_TRUE(eventually([&] { return service.requests_to("/v1/token").size() == 2; }))
      << "the kept user's tokens were not renewed";
  ASSERT_TRUE(run_command(shown, "echo late-ada", "late-ada")) << "no workspace";
  EXPECT_EQ(opened_in_browser().size(), 1u) << "no second sign-in";
  ASSERT_TRUE(quit(second, shown));
}

// Any web page can open the URL scheme: a redirect that no sign-in of this program asked for
// signs nobody in.
TEST_F(VornSignInTest, ARedirectNobodyAskedForSignsNobodyIn) {
  VORN_REQUIRE_SESSION_BUS();
  keyring.emplace();
  ASSERT_TRUE(keyring->ok()) << "gnome-keyring-daemon did not take the Secret Service name";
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

// A redirect is taken only with the state of the page the program opened: forged and garbage
// ones are refused without a token exchange and leave the way open for the genuine redirect,
// which signs in.
TEST_F(VornSignInTest, ForgedRedirectsAreRefusedAndTheGenuineOneStillSignsIn) {
  ASSERT_NO_FATAL_FAILURE(open_sign_in_page());
  const std::string genuine = redirect_of(opened_in_browser().back());
  ASSERT_NE(genuine.find("&state="), std::string::npos) << "the service echoes the state";
  for (const std::string& forged :
       {std::string("vornlocal://auth/desktop_redirect?refresh_token=mallory&state=0123abcd"),
        std::string("vornlocal://auth/desktop_redirect?refresh_token=mallory"),
        std::string("vornlocal://auth/%%%?state=&&&refresh_token")}) {
    ASSERT_TRUE(deliver(forged)) << forged;
  }
  // Taken, a forged one would exchange its token at once.
  EXPECT_FALSE(eventually([&] { return !service.requests_to("/v1/token").empty(); }, 5s));
  ASSERT_TRUE(deliver(genuine));
  ASSERT_TRUE(eventually([&] { return stored_user().has_value(); })) << "not signed in";
  EXPECT_NE(stored_user()->find(R"("local_id":"local-ada")"), std::string::npos);
  EXPECT_EQ(service.requests_to("/v1/token").size(), 1u);
  ASSERT_TRUE(quit(vorn, xid));
}

// A link someone sends would sign the user into another account: a pasted redirect signs in
// only with the state of the sign-in page this window opened, and the page says why it did not.
TEST_F(VornSignInTest, APastedLinkSignsInOnlyWithTheStateOfThisWindowsSignIn) {
  ASSERT_NO_FATAL_FAILURE(open_sign_in_page());
  const std::string genuine = redirect_of(opened_in_browser().back());
  ASSERT_NE(genuine.find("&state="), std::string::npos) << "the service echoes the state";
  const auto says_refused = [&] {
    auto shot = Screenshot::of(xvfb.name(), xid);
    return shot && shot->find(Rgb{0xFF, 0x8A, 0x80}).has_value();
  };
  // xclip owns the clipboard until the paste has done what `done` sees; the key is pressed again
  // until then, as xclip may not own it yet.
  const auto paste_until = [&](const std::string& name, const std::string& text,
                               const std::function<bool()>& done) {
    const fs::path copied = root.write(name, text);
    vuvodo::linux_platform::testing::XclipOwner owner(xvfb.name(), "UTF8_STRING", copied.string());
    return eventually([&] {
      press(xid, "ctrl+shift+v");
      return eventually(done, 2s);
    });
  };
  ASSERT_FALSE(says_refused());
  EXPECT_TRUE(paste_until("no-state.txt",
                          "vornlocal://auth/desktop_redirect?refresh_token=mallory", says_refused))
      << "the window does not say why a link without a state signed nobody in";
  // A new sign-in page clears what the page said.
  auto shot = Screenshot::of(xvfb.name(), xid);
  const auto link = shot ? shot->find(Rgb{0x32, 0x73, 0xAF}) : std::nullopt;
  ASSERT_TRUE(link) << "no sign-in link";
  click_at(xid, link->center_x(), link->center_y());
  ASSERT_TRUE(eventually([&] { return opened_in_browser().size() == 2; }));
  ASSERT_TRUE(eventually([&] { return !says_refused(); }));
  EXPECT_TRUE(paste_until(
      "wrong-state.txt",
      "vornlocal://auth/desktop_redirect?refresh_token=mallory&state=0123456789abcdef0123456789abcdef",
      says_refused))
      << "the window does not say why a link of another sign-in signed nobody in";
  // Taken, either would have exchanged its token at once.
  EXPECT_FALSE(eventually([&] { return !service.requests_to("/v1/token").empty(); }, 3s));
  EXPECT_FALSE(stored_user());

  // The first page's redirect, copied from the browser with its line end.
  ASSERT_TRUE(paste_until("genuine.txt", genuine + "\n",
                          [&] { return !service.requests_to("/v1/token").empty(); }));
  ASSERT_TRUE(eventually([&] { return stored_user().has_value(); })) << "not signed in";
  EXPECT_NE(stored_user()->find(R"("local_id":"local-ada")"), std::string::npos);
  EXPECT_EQ(service.requests_to("/v1/token").size(), 1u);
  ASSERT_TRUE(quit(vorn, xid));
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
