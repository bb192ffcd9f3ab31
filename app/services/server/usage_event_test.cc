/*
 * Checks what usage events look like once they reach the telemetry queue and the file of unsent
 * events. The fixture empties the queue around each test, because the whole process shares it. The
 * first test sends through both forms and waits for the workers; the second records directly and
 * then writes the file.
 */
#include "app/services/server/usage_event.h"

#include <gtest/gtest.h>

#include <map>

#include "app/services/telemetry/telemetry_api.h"
#include "base/test_temp_dir.h"
#include "base/test_wait.h"
#include "ui/core/test_fixture.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::server {
namespace {

namespace queue = vuvodo::telemetry;
using vuvodo::ViewContext;
using vuvodo::testing::TestView;

class UsageEventTest : public vuvodo::testing::StoreTest {
 protected:
  void SetUp() override { queue::flush_events(); }
  void TearDown() override {
    queue::flush_events();
    StoreTest::TearDown();
  }

  // Collects what reaches the queue until `count` events are there.
  std::vector<queue::Event> wait_for(size_t count) {
    std::vector<queue::Event> events;
    // A flush takes the events out of the queue, so each poll adds to what earlier polls got. The
    // wait's outcome is dropped, so callers check the count themselves.
    base::wait_until([&] {
      for (auto& event : queue::flush_events()) {
        events.push_back(std::move(event));
      }
      return events.size() >= count;
    });
    return events;
  }

  ServerApi api_;
};

TEST_F(UsageEventTest, BothFormsRecordTheActionsUserAndTime) {
  auto window = open_window();
  const auto before = queue::utc_now();
  app.update([&](vuvodo::MutableAppContext& store) {
    window.root_view.update(store, [&](TestView&, ViewContext<TestView>& cx) {
      send_usage_event(telemetry::events::SelectTheme{"Dracula"}, cx, api_);
    });
    send_usage_event_detached(telemetry::events::TabCreation{}, *store.background, api_);
  });
  // Read before waiting, so a time taken later by the worker instead of at the send could fall
  // after it and fail.
  const auto after = queue::utc_now();
  auto events = wait_for(2);
  ASSERT_EQ(events.size(), 2u);
  // The two recordings may finish in either order, so the events are looked up by name.
  std::map<std::string, queue::Track> by_name;
  for (const auto& event : events) {
    const auto& track = std::get<queue::Track>(event.inner);
    by_name.emplace(track.name, track);
    EXPECT_GE(event.timestamp, before);
    EXPECT_LE(event.timestamp, after);
  }
  EXPECT_EQ(by_name.at("Select Theme").payload, nlohmann::json("Dracula"));
  EXPECT_EQ(by_name.at("Select Theme").user_id, api_.user_id());
  EXPECT_FALSE(by_name.at("Tab Creation").payload.has_value());
}

TEST_F(UsageEventTest, ASurveyAnswerIsNeverWrittenToTheUnsentEventsFile) {
  const auto now = queue::utc_now();
  record_usage_event("user", telemetry::events::PassThroughOnboardingQuestion{"employer", "Acme"},
                     now);
  record_usage_event("user", telemetry::events::PassThroughOnboardingQuestion{"referrer", {}},
                     now);
  record_usage_event("user", telemetry::events::SplitPane{}, now);
  base::TempDir dir;
  const auto path = dir.path() / "telemetry_events.json";
  ASSERT_TRUE(telemetry::TelemetryApi().persist_events(path, 100));
  const std::string written = dir.read("telemetry_events.json");
  EXPECT_EQ(written.find("Acme"), std::string::npos) << written;
  EXPECT_EQ(written.find("employer"), std::string::npos) << written;
  const auto kept = nlohmann::json::parse(written);
  // Three events went in: the answered question is left out, the one with an empty answer stays,
  // and the last recorded comes first.
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0]["event"], "Split Pane");
  EXPECT_EQ(kept[1]["event"], "Pass Through Onboarding Question: referrer");
}

}  // namespace
}  // namespace vorn::server
