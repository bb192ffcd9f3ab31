/*
 * Tests the notifier over a session bus, mostly against a fake notification server. The tests
 * send, make the server click or dismiss, then pump the main context with iterate_until, because
 * callbacks run nowhere else. One test starts no server, to follow the failure path.
 */
#include "ui/platform/linux/notifications/desktop_notifier.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "ui/platform/linux/testing/fake_notification_server.h"
#include "ui/platform/linux/testing/session_bus.h"

namespace vuvodo::linux_platform {
namespace {

using testing::FakeNotificationServer;

// Iterates the main context until `done` holds or a few seconds pass.
bool iterate_until(const std::function<bool()>& done) {
  // A steady clock keeps the limit unaffected by changes to the system time.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    DesktopNotifier::iterate();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class DesktopNotifierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VORN_REQUIRE_SESSION_BUS();
    ASSERT_TRUE(server.ok()) << "the fake notification server could not take its bus name";
  }

  // Declaration order matters: the server exists before the notifier connects, and the notifier is
  // destroyed first, while the clicks vector its callback writes to is still alive.
  FakeNotificationServer server;
  std::vector<platform::NotificationResponse> clicks;
  DesktopNotifier notifier{"Vorn", [this](platform::NotificationResponse response) {
                             clicks.push_back(std::move(response));
                           }};
};

TEST_F(DesktopNotifierTest, TheBodyArrivesEscapedAndAClickReturnsThePayload) {
  bool failed = false;
  auto before = std::chrono::system_clock::now();
  notifier.send({"Command finished", "make <all> && echo \"done\" & exit", "pane 7"},
                [&](platform::NotificationSendError) { failed = true; });
  // Can be read without iterating, because showing a notification waits for the server's reply.
  auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].summary, "Command finished");
  // Quotes are escaped too, not just angle brackets and ampersands.
  EXPECT_EQ(received[0].body, "make &lt;all&gt; &amp;&amp; echo &quot;done&quot; &amp; exit");
  EXPECT_EQ(received[0].actions, (std::vector<std::string>{"default", "Open"}));
  EXPECT_EQ(notifier.open_count(), 1u);

  server.click(received[0].id);
  // Waits for the close as well as the click, since they arrive as separate signals and the record
  // is freed by the close.
  ASSERT_TRUE(iterate_until([&] { return !clicks.empty() && notifier.open_count() == 0; }));
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].data, "pane 7");
  // Delivery time is kept in whole seconds, so the start is rounded down: a send begun at 10.7 s
  // may be stamped 10.
  EXPECT_GE(clicks[0].timestamp, std::chrono::floor<std::chrono::seconds>(before));
  EXPECT_FALSE(failed);
}

TEST_F(DesktopNotifierTest, EachNotificationHasItsOwnIdAndADismissalIsNoClick) {
  notifier.send({"First", "one", std::nullopt}, [](platform::NotificationSendError) {});
  notifier.send({"Second", "two", std::nullopt}, [](platform::NotificationSendError) {});
  auto received = server.received();
  ASSERT_EQ(received.size(), 2u);
  // Zero means the notification replaces no earlier one.
  EXPECT_EQ(received[0].replaces_id, 0u);
  EXPECT_EQ(received[1].replaces_id, 0u);
  EXPECT_NE(received[0].id, received[1].id);

  server.dismiss(received[0].id);
  server.click(received[1].id);
  // Both must have closed before clicks are counted, so a dismissal wrongly reported as a click
  // would make two.
  ASSERT_TRUE(iterate_until([&] { return notifier.open_count() == 0; }));
  ASSERT_EQ(clicks.size(), 1u);
  // Data that was absent when sent comes back absent, although the record stores it as a string.
  EXPECT_EQ(clicks[0].data, std::nullopt);
}

TEST_F(DesktopNotifierTest, PermissionIsAcceptedWhileAServerAnswers) {
  std::optional<platform::RequestPermissionsOutcome> outcome;
  notifier.request_permissions([&](platform::RequestPermissionsOutcome o) { outcome = o; });
  // Guards against calling back from inside the request, where a caller may not be ready for it.
  EXPECT_FALSE(outcome) << "the outcome comes on a later turn of the loop";
  ASSERT_TRUE(iterate_until([&] { return outcome.has_value(); }));
  EXPECT_EQ(*outcome, platform::RequestPermissionsOutcome{platform::Accepted{}});
}

// Does not use the fixture, which would start the fake server. Both the first attempt and the one
// after reconnecting must fail before the error is queued.
TEST(DesktopNotifierWithoutServer, ASendReportsTheFailureOnALaterTurn) {
  VORN_REQUIRE_SESSION_BUS();
  DesktopNotifier notifier("Vorn", [](platform::NotificationResponse) {});
  std::vector<platform::NotificationSendError> errors;
  notifier.send({"Title", "body", "x"},
                [&](platform::NotificationSendError error) { errors.push_back(error); });
  EXPECT_TRUE(errors.empty());
  ASSERT_TRUE(iterate_until([&] { return !errors.empty(); }));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<platform::Other>(errors[0]));
  // A failed send must leave no record behind, as no close signal would ever release it.
  EXPECT_EQ(notifier.open_count(), 0u);
}

}  // namespace
}  // namespace vuvodo::linux_platform
