/*
 * Runs the real collector thread against a local HTTP server and checks the events that arrive
 * there. Samples go in through the channel's sender; the tests then close the channel and join the
 * thread, so that its sends are over before the final events are read. The channel state that says
 * where events go is shared, so it has to point at the right server before a collector starts.
 */
#include "app/services/metrics_collector/metrics_collector.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/config/channel_state.h"
#include "base/test_http_server.h"
#include "base/test_log_capture.h"
#include "base/test_wait.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::metrics_collector {
namespace {

using base::http::testing::TestHttpServer;

// One telemetry message cut down to what the tests compare: its event name and the payload nested
// in its properties.
struct Sent {
  std::string name;
  nlohmann::json payload;
};

// Replaces the shared channel state, so a later call redirects the events that follow to another
// server.
void install_channel(const TestHttpServer& server) {
  channel::ChannelState::Record record;
  record.channel = channel::Channel::Stable;
  record.segment_url = server.url();
  record.segment_write_key = base::Secret("test-write-key");
  channel::ChannelState::set(record);
}

// Every event the server received, in order.
std::vector<Sent> sent_events(const TestHttpServer& server) {
  std::vector<Sent> all;
  for (const auto& request : server.requests()) {
    const auto body = nlohmann::json::parse(request.body);
    // One request carries a batch, so the number of requests need not equal the number of events.
    for (const auto& message : body["batch"]) {
      all.push_back({message["event"], message["properties"]["payload"]});
    }
  }
  return all;
}

// Runs a collector over `samples` and waits for it to end with its channel.
void collect(const std::vector<unsigned __int128>& samples) {
  auto handles = start_metrics_collector(std::make_shared<server::ServerApi>());
  ASSERT_TRUE(handles);
  base::JoinHandle thread = std::move(handles->collector_thread);
  {
    // The sender lives in this block only: its end closes the channel, which makes the collector's
    // recv() fail and its loop return. With the sender still alive, the join below would wait
    // forever.
    const base::Sender<vuvodo::DrawFrameTimeMs> sender = std::move(handles->frame_time_sender);
    for (const auto ms : samples) {
      ASSERT_TRUE(sender.send(vuvodo::DrawFrameTimeMs{ms}));
    }
  }
  EXPECT_TRUE(thread.join());
}

class MetricsCollectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Empties the queue first, so that events left by earlier tests do not mix with this one's.
    vuvodo::telemetry::flush_events();
    install_channel(server_);
  }
  // A send that fails joins the usage-event queue.
  void TearDown() override { vuvodo::telemetry::flush_events(); }

  TestHttpServer server_;
};

void append(std::vector<unsigned __int128>& samples, std::size_t count, unsigned __int128 ms) {
  samples.insert(samples.end(), count, ms);
}

TEST_F(MetricsCollectorTest, AWindowOfFramesIsSummarisedByItsPercentiles) {
  std::vector<unsigned __int128> samples;
  // Too large to be a frame time at all: not a sample.
  append(samples, 1, static_cast<unsigned __int128>(std::numeric_limits<std::uint64_t>::max()) + 1);
  // The groups end exactly on the percentile ranks of 7200 samples: 3600 (p50), 5400 (p75), 6480
  // (p90), 6840 (p95) and 7128 (p99). A rank one too high would therefore read the next group's
  // value.
  append(samples, 3600, 10);
  append(samples, 1800, 20);
  append(samples, 1080, 30);
  append(samples, 360, 40);
  append(samples, 288, 50);
  // The highest counted time is no expensive frame.
  append(samples, 72, 1000);
  // The first sample of the next window.
  append(samples, 1, 5);
  collect(samples);

  // A single event with 7200 entries shows that the oversized time was not counted and that the
  // lone sample of the second window was not summarised.
  const auto events = sent_events(server_);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Draw Frame Latency");
  EXPECT_EQ(events[0].payload,
            nlohmann::json::parse(
                R"({"entries":7200,"p50":10,"p75":20,"p90":30,"p95":40,"p99":50})"));
}

TEST_F(MetricsCollectorTest, ExpensiveFramesAreSentAtOnceAndTooManyOverflowTheSummary) {
  struct Case {
    std::size_t expensive;
    const char* summary;
    nlohmann::json summary_payload;
  };
  // The p99 rank is 7128 of 7200, which leaves 72 samples above it. With 71 rejected the
  // percentile is still known; with 72 it is an overflow, which is sent with a null payload.
  const Case cases[] = {
      {71, "Draw Frame Latency",
       nlohmann::json::parse(R"({"entries":7200,"p50":5,"p75":5,"p90":5,"p95":5,"p99":5})")},
      {72, "Draw Frame Latency Histogram Overflow", nullptr},
  };
  for (const Case& c : cases) {
    // A server for each case, so the events counted below are that case's own.
    TestHttpServer server;
    install_channel(server);
    base::LogCapture capture("vorn::metrics_collector");

    std::vector<unsigned __int128> samples;
    append(samples, kFramesPerSummary - c.expensive, 5);
    // The window's last sample is expensive and still closes it.
    append(samples, c.expensive, 1001);
    collect(samples);

    const auto events = sent_events(server);
    // One event for each expensive frame, then the one that closes the window.
    ASSERT_EQ(events.size(), c.expensive + 1) << c.expensive;
    for (std::size_t i = 0; i < c.expensive; ++i) {
      EXPECT_EQ(events[i].name, "Expensive Frame");
      EXPECT_EQ(events[i].payload, nlohmann::json::parse(R"({"draw_frame_time_ms":1001})"));
    }
    EXPECT_EQ(events.back().name, c.summary) << c.expensive;
    EXPECT_EQ(events.back().payload, c.summary_payload) << c.expensive;
    EXPECT_EQ(capture.count("warning: Failed to record time \"sample value too large\""),
              c.expensive);
    EXPECT_EQ(capture.count("warning: Failed to summarize histogram: overflow"),
              c.expensive == 72 ? 1u : 0u);
  }
}

TEST_F(MetricsCollectorTest, TheCollectorRunsUntilItsLastSenderIsGone) {
  auto handles = start_metrics_collector(std::make_shared<server::ServerApi>());
  ASSERT_TRUE(handles);
  // A copy, so the channel has two senders until the block below destroys the original.
  std::optional<base::Sender<vuvodo::DrawFrameTimeMs>> clone = handles->frame_time_sender;
  base::JoinHandle thread = std::move(handles->collector_thread);
  {
    const auto original = std::move(handles->frame_time_sender);
  }
  // Exactly one full window, hence the single request waited for below.
  for (std::uint64_t i = 0; i < kFramesPerSummary; ++i) {
    ASSERT_TRUE(clone->send(vuvodo::DrawFrameTimeMs{16}));
  }
  // Still collecting through the clone: the window is summarised.
  ASSERT_TRUE(base::wait_until([&] { return server_.requests().size() == 1; }));
  // The last sender goes here, and only then can the join return.
  clone.reset();
  EXPECT_TRUE(thread.join());
  EXPECT_EQ(sent_events(server_)[0].name, "Draw Frame Latency");
}

}  // namespace
}  // namespace vorn::metrics_collector
