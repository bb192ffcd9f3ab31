// Usage events on the Local channel with the sandbox flag, against the loopback test service's
// analytics endpoint: a frame the core measured at 1.2 s goes up at once as an expensive frame,
// and the focus time of a day that ended at midnight goes up with the next periodic upload.

#include <date/date.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/config/channel_state.h"
#include "app/config/scoped_flag.h"
#include "app/services/metrics_collector/metrics_collector.h"
#include "app/startup/lifecycle/lifecycle_callbacks.h"
#include "app/startup/periodic_telemetry.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "base/test_wait.h"
#include "tools/test_service/test_service.h"
#include "ui/core/test_fixture.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::startup {
namespace {

using namespace std::chrono_literals;
namespace queue = vuvodo::telemetry;

struct SandboxEvent {
  std::string name;
  nlohmann::json payload;
  std::string user_id;
  std::string timestamp;
};

class SandboxTelemetryTest : public vuvodo::testing::StoreTest {
 protected:
  SandboxTelemetryTest() {
    channel::ChannelState::Record record;
    record.channel = channel::Channel::Local;
    // No write key: the loopback service takes none.
    record.segment_url = service.url();
    channel::ChannelState::set(record);
    queue::flush_events();
  }
  void TearDown() override {
    platform->set_callbacks({});
    StoreTest::TearDown();
  }
  ~SandboxTelemetryTest() override { queue::flush_events(); }

  // Every event the service received, in order.
  std::vector<SandboxEvent> received() const {
    std::vector<SandboxEvent> events;
    for (const std::string& body : service.analytics_batches()) {
      // Held by name: a loop over a part of the parsed temporary would outlive it.
      nlohmann::json batch = nlohmann::json::parse(body);
      for (const auto& message : batch["batch"]) {
        events.push_back({message.value("event", ""), message["properties"]["payload"],
                          message.value("userId", ""), message.value("timestamp", "")});
      }
    }
    return events;
  }
  std::optional<SandboxEvent> received_event(const std::string& name) const {
    std::optional<SandboxEvent> found;
    base::wait_until([&] {
      for (SandboxEvent& event : received()) {
        if (event.name == name) found = std::move(event);
      }
      return found.has_value();
    });
    return found;
  }

  test_service::TestService service;
  std::shared_ptr<server::ServerApi> server_api = std::make_shared<server::ServerApi>();
  features::testing::ScopedFlag sandboxed{features::FeatureFlag::WithSandboxSegment, true};
};

TEST_F(SandboxTelemetryTest, AFrameDrawnAfterOnePointTwoSecondsIsSentAsAnExpensiveFrame) {
  auto collector = metrics_collector::start_metrics_collector(server_api);
  ASSERT_TRUE(collector);
  auto window = open_window();
  auto& platform_window = headless(*window.platform_window);
  app.update([&](vuvodo::MutableAppContext& cx) {
    cx.draw_frame_time_sender = std::move(collector->frame_time_sender);
  });
  platform_window.draw_frame();
  // A redraw, then the frame comes 1.2 s later.
  app.update([&](vuvodo::MutableAppContext& store) {
    window.root_view.update(
        store, [](vuvodo::testing::TestView&, vuvodo::ViewContext<vuvodo::testing::TestView>& cx) {
          cx.notify();
        });
  });
  std::this_thread::sleep_for(1200ms);
  platform_window.draw_frame();

  const std::optional<SandboxEvent> frame = received_event("Expensive Frame");
  ASSERT_TRUE(frame);
  const auto ms = frame->payload["draw_frame_time_ms"].get<std::uint64_t>();
  EXPECT_GE(ms, 1200u);
  EXPECT_LT(ms, 10'000u);
  EXPECT_EQ(frame->user_id, server_api->user_id());

  app.update([](vuvodo::MutableAppContext& cx) { cx.draw_frame_time_sender.reset(); });
  EXPECT_TRUE(collector->collector_thread.join());
}

// The lifecycle reads the user from the resources' server API, the one the program signs in
// with; the uploads go through the same one.
TEST_F(SandboxTelemetryTest, TheDayThatEndedAtMidnightGoesUpWithTheNextUpload) {
  const queue::UtcDateTime midnight(date::sys_days(date::year{2026} / 12 / 28));
  queue::UtcDateTime now = midnight - 70min;
  const GlobalResourceHandles resources = vorn::testing::global_resource_handles(
      app, watch::channel(settings::Settings::create(
               {vuvodo::fonts::FamilyId{0}, vuvodo::fonts::FamilyId{1}, vuvodo::fonts::FamilyId{2}},
               user_config::VornConfig{})));
  resources.server_api->set_user(server::User{server::UserToken(server::UserTokenInner{}),
                                              base::Secret("refresh"),
                                              "focused-user",
                                              {},
                                              true});
  app_lifecycle::install_lifecycle_callbacks(app_lifecycle::LifecycleHandles{
      .app = app,
      .platform = platform,
      .resources = resources,
      .application_data_directory = {},
      .finish_launching = [] {},
      .app_focus = std::make_shared<telemetry::AppFocusInfo>(now),
      .clock = [&now] { return now; },
  });
  platform->callbacks().on_become_active();
  now = midnight - 10min;
  platform->callbacks().on_resign_active();
  // The first focus of the new day ends the old one.
  now = midnight + 5min;
  platform->callbacks().on_become_active();

  start_periodic_telemetry(app, resources.server_api);
  const std::optional<SandboxEvent> day = received_event("Daily App Focus Duration (seconds)");
  ASSERT_TRUE(day);
  EXPECT_EQ(day->payload, nlohmann::json(3600.0));
  EXPECT_EQ(day->user_id, "focused-user");
  EXPECT_EQ(day->timestamp.substr(0, 10), "2026-12-27");
}

}  // namespace
}  // namespace vorn::startup
