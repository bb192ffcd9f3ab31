/*
 * Runs the referral status model against a scripted service and an in-memory store. A test fills
 * the store and scripts the answers, calls `start` to create the model and its listener, then
 * queries and waits until the callbacks have run. The results are checked in three places: the
 * model's statuses, the stored texts and the events received. Some tests also count requests, to
 * show which statuses are asked about again.
 */
#include "app/settings/referral/referral_theme_status.h"

#include <gtest/gtest.h>

#include "app/services/server/test_signed_in_service.h"
#include "app/settings/test_user_defaults.h"
#include "ui/core/test_fixture.h"

namespace vorn::referral {
namespace {

using Status = ReferralThemeFetchStatus;
using StatusEvent = ReferralThemeStatusEvent;

// The model and the test share `defaults_`, so a test can read directly what the model wrote.
class ReferralThemeStatusTest : public vuvodo::testing::StoreTest {
 protected:
  // Sets the answers to both operations. Doubled braces are how fmt writes a literal brace, so a
  // claimed count of 2 gives {"data":{"referralStatus":{"referralCode":"R","numberClaimed":2}}}.
  void script_answers(std::int64_t claimed, bool referred) {
    service_->service.script_operation(
        "GetReferralStatus",
        test_service::Answer{
            .body = fmt::format(
                R"({{"data":{{"referralStatus":{{"referralCode":"R","numberClaimed":{}}}}}}})",
                claimed)});
    service_->service.script_operation(
        "IsUserReferred",
        test_service::Answer{.body = fmt::format(R"({{"data":{{"isUserReferred":{}}}}})",
                                                 referred ? "true" : "false")});
  }

  // Stored values must be in place before this call, because `create` reads them once. The
  // listener subscribes before any query, so no event is missed.
  vuvodo::ModelHandle<ReferralThemeStatus> start() {
    status_ = app.add_model<ReferralThemeStatus>(
        [&](auto&) { return ReferralThemeStatus::create(defaults_); });
    auto listener = add_model("listener");
    app.update([&](vuvodo::MutableAppContext& store) {
      listener.update(store, [&](vuvodo::testing::TestModel&, auto& cx) {
        cx.subscribe(*status_, [this](vuvodo::testing::TestModel&, const StatusEvent& event,
                                      auto&) { events_.push_back(event); });
      });
    });
    // Kept in a member so that the handle outlasts this function.
    listener_ = listener;
    return *status_;
  }

  // Needs `start` first. An empty callback list means that the answers have been handled, so the
  // checks that follow do not race with them.
  void query_and_wait() {
    app.update([&](vuvodo::MutableAppContext& store) {
      status_->update(store, [&](ReferralThemeStatus& status, ReferralThemeStatus::Cx& cx) {
        status.query_referral_status(service_->api, cx);
      });
    });
    ASSERT_TRUE(run_until([&] {
      return app.update(
          [](vuvodo::MutableAppContext& store) { return store.task_callbacks.empty(); });
    }));
  }

  // Returns a copy of the model, which does not change with later answers.
  ReferralThemeStatus read() {
    return app.update([&](vuvodo::MutableAppContext& store) { return store.model(*status_); });
  }

  // Waits at most five seconds, so a lost answer fails the test instead of hanging it.
  bool run_until(const std::function<bool()>& done) {
    return platform->run_until(done, std::chrono::steady_clock::now() + std::chrono::seconds(5));
  }

  std::shared_ptr<settings::TestUserDefaults> defaults_ =
      std::make_shared<settings::TestUserDefaults>();
  std::unique_ptr<server::testing::SignedInService> service_ =
      std::make_unique<server::testing::SignedInService>();
  std::optional<vuvodo::ModelHandle<ReferralThemeStatus>> status_;
  std::optional<vuvodo::ModelHandle<vuvodo::testing::TestModel>> listener_;
  std::vector<StatusEvent> events_;
};

// Only exact text counts. "True", "1" and "true " are not the stored form of the sent theme, and
// Active without quotes is not JSON. The object form is accepted for the received theme.
TEST_F(ReferralThemeStatusTest, StoredAnswersAreReadExactly) {
  struct StoredStatusCase {
    std::optional<std::string> sent;
    std::optional<std::string> received;
    Status want_sent;
    Status want_received;
  };
  const StoredStatusCase cases[] = {
      {std::nullopt, std::nullopt, Status::NotFetched, Status::NotFetched},
      {"true", R"("Active")", Status::Active, Status::Active},
      {"false", R"("Inactive")", Status::Inactive, Status::Inactive},
      {"True", "Active", Status::NotFetched, Status::NotFetched},
      {"1", R"({"Active":null})", Status::NotFetched, Status::Active},
      {"true ", R"("Gone")", Status::NotFetched, Status::NotFetched},
  };
  for (const auto& c : cases) {
    auto defaults = std::make_shared<settings::TestUserDefaults>();
    if (c.sent) defaults->write_to_user_defaults(kSentReferralThemeKey, *c.sent);
    if (c.received) defaults->write_to_user_defaults(kReceivedReferralThemeKey, *c.received);
    const auto status = ReferralThemeStatus::create(defaults);
    EXPECT_EQ(status.sent_referral_theme_status, c.want_sent) << c.sent.value_or("-");
    EXPECT_EQ(status.received_referral_theme_status, c.want_received) << c.received.value_or("-");
  }
}

TEST_F(ReferralThemeStatusTest, AnsweredThemesUnlockAndAreStored) {
  script_answers(2, true);
  start();
  query_and_wait();
  const auto status = read();
  EXPECT_EQ(status.sent_referral_theme_status, Status::Active);
  EXPECT_EQ(status.received_referral_theme_status, Status::Active);
  EXPECT_EQ(defaults_->read_from_user_defaults(kSentReferralThemeKey), "true");
  EXPECT_EQ(defaults_->read_from_user_defaults(kReceivedReferralThemeKey), R"("Active")");
  // The two requests are independent, so their events may come in either order; the test checks
  // the count and looks for one of them.
  ASSERT_EQ(events_.size(), 2u);
  EXPECT_NE(std::find(events_.begin(), events_.end(), StatusEvent::SentReferralThemeActivated),
            events_.end());

  // Settled: a later query asks nothing.
  const size_t sent = service_->service.requests().size();
  // Both statuses are Active now, so neither condition in the query holds and the request count
  // stays the same.
  query_and_wait();
  EXPECT_EQ(service_->service.requests().size(), sent);
}

// The sent theme starts as Inactive from the stored false, and an answer of zero claims leaves it
// there.
TEST_F(ReferralThemeStatusTest, NoClaimsAndNotReferred) {
  script_answers(0, false);
  defaults_->write_to_user_defaults(kSentReferralThemeKey, "false");
  start();
  query_and_wait();
  EXPECT_EQ(read().sent_referral_theme_status, Status::Inactive);
  EXPECT_EQ(read().received_referral_theme_status, Status::Inactive);
  EXPECT_EQ(defaults_->read_from_user_defaults(kSentReferralThemeKey), "false");
  EXPECT_EQ(defaults_->read_from_user_defaults(kReceivedReferralThemeKey), R"("Inactive")");
  EXPECT_TRUE(events_.empty());
  // An inactive sent theme is asked about again; a settled received one is not.
  query_and_wait();
  EXPECT_EQ(service_->service.operation_requests("GetReferralStatus").size(), 2u);
  EXPECT_EQ(service_->service.operation_requests("IsUserReferred").size(), 1u);
}

TEST_F(ReferralThemeStatusTest, SignedOutLogsAndChangesNothing) {
  // Without a user both requests fail, which leads through the error branch of each handler.
  service_->api->set_user(std::nullopt);
  vuvodo::testing::LogCapture log("vorn::referral_theme_status");
  start();
  query_and_wait();
  EXPECT_EQ(read().received_referral_theme_status, Status::NotFetched);
  // The received handler writes its status even after a failure, while the sent handler returns
  // before writing, so that key is still missing.
  EXPECT_EQ(defaults_->read_from_user_defaults(kReceivedReferralThemeKey), R"("NotFetched")");
  EXPECT_EQ(defaults_->read_from_user_defaults(kSentReferralThemeKey), std::nullopt);
  EXPECT_TRUE(events_.empty());
  auto lines = log.lines();
  // Sorted because the two failures can be logged in either order.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{"info Unable to retrieve if the user was referred",
                                             "info Unable to retrieve user referral info"}));
}

// The stored true settles the sent theme, so only the received request starts. Its answer would
// unlock that theme and emit an event if it were applied.
TEST_F(ReferralThemeStatusTest, ForgettingDropsStoredThemesAndAnswersInFlight) {
  script_answers(3, true);
  defaults_->write_to_user_defaults(kSentReferralThemeKey, "true");
  start();
  app.update([&](vuvodo::MutableAppContext& store) {
    status_->update(store, [&](ReferralThemeStatus& status, ReferralThemeStatus::Cx& cx) {
      status.query_referral_status(service_->api, cx);
      // Forgetting in the same update as the query puts it ahead of the answer, which then carries
      // an outdated generation.
      status.forget(cx);
    });
  });
  // Without this wait the checks could pass simply because the answer had not arrived yet.
  ASSERT_TRUE(run_until([&] {
    return app.update(
        [](vuvodo::MutableAppContext& store) { return store.task_callbacks.empty(); });
  }));
  EXPECT_EQ(read().sent_referral_theme_status, Status::NotFetched);
  EXPECT_EQ(read().received_referral_theme_status, Status::NotFetched);
  EXPECT_TRUE(events_.empty());
  // A second model made from the same store shows that the stored true was overwritten too, not
  // just the status in memory.
  EXPECT_EQ(ReferralThemeStatus::create(defaults_).sent_referral_theme_status, Status::NotFetched);
}

}  // namespace
}  // namespace vorn::referral
