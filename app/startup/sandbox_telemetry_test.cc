// Usage events on the Local channel with the sandbox flag, against the loopback test service's
// analytics endpoint: a frame the core measured at 1.2 s goes up at once as an expensive frame.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/config/channel_state.h"
#include "app/config/flag_states.h"
#include "app/services/metrics_collector/metrics_collector.h"
#include "app/startup/periodic_telemetry.h"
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
    features::FLAG_STATES().insert(features::FeatureFlag::WithSandboxSegment, true);
    queue::flush_events();
  }
  void TearDown() override {
    platform->set_callbacks({});
    StoreTest::TearDown();
  }
  ~SandboxTelemetryTest() override {
    features::FLAG_STATES().insert(features::FeatureFlag::WithSandboxSegment, false);
    queue::flush_events();
  }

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

}  // namespace
}  // namespace vorn::startup
