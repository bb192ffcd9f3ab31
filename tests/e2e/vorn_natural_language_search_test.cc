// The natural-language command search in the real program under Xvfb, signed in against the
// loopback test service: ctrl-` opens it over the input, Enter asks the service with the signed-in
// user's token, and cmd-Enter (Ctrl+Shift+Enter on Linux) puts the answer in the input, where it
// runs only once the user presses Enter. What ran is read back from the session database.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/settings/theme/vorn_theme_config.h"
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

constexpr const char* kGeneratePath = "/generate_command_with_natural_language";
// More accent pixels than before the answer: the button's fill is on screen.
constexpr int kButtonPixels = 1500;

class VornNaturalLanguageSearchTest : public VornLoopbackServiceTest {
 protected:
  VornNaturalLanguageSearchTest() {
    const base::ColorU solid = theme::built_in_theme(theme::ThemeKind::Dark).accent.into_solid();
    accent = {solid.r, solid.g, solid.b};
  }

  // Ada, as an earlier run of the program left her in the desktop's secret store.
  static bool store_signed_in_user() {
    const vuvodo::linux_platform::SecureStorage keyring(startup::kSecureStorageService);
    return keyring
        .write("User",
               R"({"id_token":{"id_token":"expired-id-token","refresh_token":"refresh-ada",)"
               R"("expiration_time":"2020-01-01T00:00:00+00:00"},"refresh_token":"refresh-ada",)"
               R"("local_id":"local-ada","email":"ada@example.com","display_name":"Ada",)"
               R"("photo_url":null,"screen_name":null,"is_onboarded":true})")
        .has_value();
  }

  void keys(const std::string& pressed) const {
    (void)xdotool({"windowfocus", "--sync", xid});
    (void)xdotool({"key", "--delay", "60", pressed});
  }
  void type(const std::string& text) const {
    (void)xdotool({"windowfocus", "--sync", xid});
    (void)xdotool({"type", "--delay", "40", text});
  }

  // Pixels of the dark theme's accent: the button's fill has many.
  int accent_pixels() const {
    const std::optional<Screenshot> shot = Screenshot::of(xvfb.name(), xid);
    if (!shot) return 0;
    int count = 0;
    for (int y = 0; y < shot->height(); ++y) {
      for (int x = 0; x < shot->width(); ++x) count += shot->at(x, y) == accent;
    }
    return count;
  }

  Rgb accent;
};

TEST_F(VornNaturalLanguageSearchTest, TheAnswerIsInsertedWithCmdEnterAndRunsOnlyOnEnter) {
  VORN_REQUIRE_SESSION_BUS();
  vuvodo::linux_platform::testing::KeyringDaemon keyring;
  ASSERT_TRUE(keyring.ok()) << "gnome-keyring-daemon did not take the Secret Service name";
  ASSERT_TRUE(store_signed_in_user());
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  service.script_path(
      kGeneratePath,
      test_service::Answer{.body = R"js({"response":"echo nl-answer-$((6 * 7))"})js"});

  vorn = start_local({});
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo nl-ready", "nl-ready"));

  keys("ctrl+grave");
  type("print the answer");
  const int before = accent_pixels();
  keys("Return");
  ASSERT_TRUE(eventually([&] { return !service.requests_to(kGeneratePath).empty(); }))
      << "Enter asked the service nothing";
  const auto asked = service.requests_to(kGeneratePath);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].body, R"({"prompt":"print the answer"})");
  // The expired id token of the store was renewed before the request.
  EXPECT_EQ(asked[0].header("Authorization"), "Bearer id-token-ada");

  // The answer waits in the panel, with its accent "Input Command" button, until it is
  // inserted; nothing runs before Enter.
  ASSERT_TRUE(eventually([&] { return accent_pixels() > before + kButtonPixels; }))
      << "the answer was not shown: " << before << " accent pixels, now " << accent_pixels();
  keys("ctrl+shift+Return");
  ASSERT_TRUE(eventually([&] { return accent_pixels() < before + kButtonPixels; }))
      << "cmd-Enter did not close the search: " << before << " accent pixels, now "
      << accent_pixels();
  EXPECT_TRUE(outputs_of("echo nl-answer").empty()) << "the answer ran before Enter";
  keys("Return");
  ASSERT_TRUE(eventually([&] { return !outputs_of("echo nl-answer").empty(); }))
      << "the inserted answer did not run";
  const auto outputs = outputs_of("echo nl-answer-$((6 * 7))");
  ASSERT_EQ(outputs.size(), 1u);
  EXPECT_NE(outputs.front().find("nl-answer-42"), std::string::npos) << outputs.front();
  EXPECT_EQ(service.requests_to(kGeneratePath).size(), 1u);
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
