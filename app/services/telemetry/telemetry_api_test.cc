/*
 * Runs TelemetryApi against a local HTTP server and checks what arrives, what stays queued and
 * what is written to disk. The event queue and the channel settings are shared by the whole
 * process, so the fixture empties the queue around each test and points the channel at its own
 * server. Tests then change the server's answer or the channel settings to force failures and
 * refusals.
 */
#include "app/services/telemetry/telemetry_api.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/config/channel_state.h"
#include "app/config/scoped_flag.h"
#include "base/base64.h"
#include "base/test_http_server.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"
#include "base/test_wait.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::telemetry {
namespace {

namespace queue = vuvodo::telemetry;
using base::http::testing::Answer;
using base::http::testing::TestHttpServer;

constexpr const char* kWriteKey = "test-write-key";

// Replaces the whole channel record, so calling it again in a test redirects later uploads.
void install_channel(std::string url, channel::Channel channel = channel::Channel::Stable) {
  channel::ChannelState::Record record;
  record.channel = channel;
  record.segment_url = std::move(url);
  record.segment_write_key = base::Secret(kWriteKey);
  channel::ChannelState::set(record);
}

// Queues n events without a payload, named by prefix and index: record(2) gives "event 0" and
// "event 1".
void record(int n, std::string prefix = "event ") {
  for (int i = 0; i < n; ++i) {
    queue::record_event("user", prefix + std::to_string(i), std::nullopt, queue::utc_now());
  }
}

// The event names of every message the server received, in order.
std::vector<std::string> received_names(const TestHttpServer& server) {
  std::vector<std::string> names;
  for (const auto& request : server.requests()) {
    const auto body = nlohmann::json::parse(request.body);
    for (const auto& message : body["batch"]) {
      names.push_back(message["event"]);
    }
  }
  return names;
}

class TelemetryApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Drops whatever an earlier test left in the shared queue, which would otherwise show up in
    // this test's requests.
    queue::flush_events();
    install_channel(server_.url());
  }
  void TearDown() override { queue::flush_events(); }

  TestHttpServer server_;
  TelemetryApi api_;
  base::TempDir dir_;
};

TEST_F(TelemetryApiTest, AFlushPostsOneBatchWithTheServiceHeaders) {
  record(2);
  ASSERT_TRUE(api_.flush_events_to_segment());
  auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& request = requests[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/v1/batch");
  EXPECT_EQ(request.header("Authorization"),
            "Basic " + base::base64_encode(std::string(kWriteKey) + ":"));
  EXPECT_EQ(request.header("Content-Type"), "application/json");
  // The client sends this Accept value without being asked to, and no User-Agent.
  EXPECT_EQ(request.header("Accept"), "*/*");
  EXPECT_EQ(request.header("User-Agent"), "");
  auto body = nlohmann::json::parse(request.body);
  // The body has "batch" as its single key.
  ASSERT_EQ(body.size(), 1u);
  ASSERT_EQ(body["batch"].size(), 2u);
  EXPECT_EQ(body["batch"][0]["event"], "event 0");
  EXPECT_EQ(body["batch"][0]["type"], "track");
}

TEST_F(TelemetryApiTest, AnEmptyQueueSendsNothing) {
  base::LogCapture log("vorn::server::telemetry_api");
  ASSERT_TRUE(api_.flush_events_to_segment());
  EXPECT_TRUE(server_.requests().empty());
  // With an empty queue the flush still runs as far as flush_batcher(), which drops the empty
  // batch; hence two records and no request.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"info: Start to flush telemetry events to Segment",
                                                   "info: Dropping empty telemetry batch"}));
}

TEST_F(TelemetryApiTest, AFailedUploadKeepsItsEventsForTheNextFlush) {
  struct Case {
    const char* name;
    bool closed_port;
  };
  for (const Case c : {Case{"status 500", false}, Case{"closed port", true}}) {
    SCOPED_TRACE(c.name);
    TestHttpServer server;
    // An address where nothing listens, so this case fails before any request reaches the server.
    const std::string closed = base::http::testing::closed_port_url();
    install_channel(c.closed_port ? closed : server.url());
    server.answer("/v1/batch", Answer{.status = 500});
    record(3, "kept ");
    EXPECT_FALSE(api_.flush_events_to_segment());

    // From here both cases talk to the working server; the event recorded next must come after the
    // ones that were returned.
    install_channel(server.url());
    server.answer("/v1/batch", Answer{});
    record(1, "later ");
    ASSERT_TRUE(api_.flush_events_to_segment());
    // The second flush finds an empty queue, which shows that delivered events are not sent again.
    ASSERT_TRUE(api_.flush_events_to_segment());
    auto names = received_names(server);
    if (!c.closed_port) {
      // With status 500 the server did receive the first attempt, so its three names come before
      // the four expected ones.
      names.erase(names.begin(), names.begin() + 3);  // the refused first attempt
    }
    EXPECT_EQ(names, (std::vector<std::string>{"kept 0", "kept 1", "kept 2", "later 0"}));
  }
}

TEST_F(TelemetryApiTest, AFailureOnALaterBatchKeepsOnlyTheUnsentEvents) {
  // 20 events of about 30 KB fill more than one batch of 512 KB.
  for (int i = 0; i < 20; ++i) {
    queue::record_event("user", "big " + std::to_string(i), std::string(30'000, 'x'),
                        queue::utc_now());
  }
  // The first request succeeds, the second fails.
  std::thread flip([&] {
    base::wait_until([&] { return !server_.requests().empty(); });
    server_.answer("/v1/batch", Answer{.status = 503});
  });
  // The delay holds back the first answer, giving the other thread time to switch to 503 before
  // the second request is made.
  server_.answer("/v1/batch", Answer{.delay = std::chrono::milliseconds(300)});
  const bool sent = api_.flush_events_to_segment().has_value();
  flip.join();
  // How many events fit is read from the request instead of being fixed here. Had 17 gone out, 3
  // would have to be left, starting with "big 17".
  const size_t first_batch =
      nlohmann::json::parse(server_.requests()[0].body)["batch"].size();
  // Without this there would be no second batch, and the checks below would prove nothing.
  ASSERT_LT(first_batch, 20u);
  EXPECT_FALSE(sent);
  auto left = queue::flush_events();
  ASSERT_EQ(left.size(), 20 - first_batch);
  EXPECT_EQ(std::get<queue::Track>(left[0].inner).name, "big " + std::to_string(first_batch));
}

// A quit keeps the newest events within the limit and says when it dropped older ones; a later
// quit replaces the file.
TEST_F(TelemetryApiTest, QuitKeepsTheNewestWithinTheLimitAndRecordsWhatItDropped) {
  const auto path = dir_.path() / "telemetry_events.json";
  struct Case {
    int queued;
    std::vector<std::string> first_and_last;  // of the file
    bool dropped;
  };
  // With 25 queued, the newest 20 are events 24 down to 5. Exactly 20 is still within the limit
  // and logs nothing, and the last case shows that one event replaces the longer file.
  for (const Case& c :
       {Case{25, {"event 24", "event 5"}, true}, Case{20, {"event 19", "event 0"}, false},
        Case{1, {"event 0", "event 0"}, false}}) {
    SCOPED_TRACE(c.queued);
    record(c.queued);
    // A new capture for each case, so the count starts from zero.
    base::LogCapture log("vorn::server::telemetry_api");
    ASSERT_TRUE(api_.persist_events(path, 20));
    const std::vector<std::string> lines = log.lines();
    const auto limit_records =
        std::count(lines.begin(), lines.end(),
                   "error: More telemetry events in queue than the limit to persist");
    EXPECT_EQ(limit_records, c.dropped ? 1 : 0) << log.text();
    // The queue is empty even when some events were dropped: they do not come back after a
    // successful write.
    EXPECT_TRUE(queue::flush_events().empty());
    const auto file = nlohmann::json::parse(dir_.read("telemetry_events.json"));
    ASSERT_EQ(file.size(), static_cast<std::size_t>(std::min(c.queued, 20)));
    EXPECT_EQ(file.front()["event"], c.first_and_last[0]);
    EXPECT_EQ(file.back()["event"], c.first_and_last[1]);
  }
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // Only the owner may read or write the file.
  EXPECT_EQ(info.st_mode & 0777, 0600);
  // Persisting makes no request, though the channel would allow uploads.
  EXPECT_TRUE(server_.requests().empty());
}

// The upload leaves the file to its caller, sent or not, and drops what a failed batch held.
TEST_F(TelemetryApiTest, TheNextStartSendsTheFileAndLeavesItToTheCaller) {
  const auto path = dir_.path() / "telemetry_events.json";
  record(3);
  ASSERT_TRUE(api_.persist_events(path, 20));
  // Taken before the uploads, to compare with both the file and the request afterwards.
  const auto file = nlohmann::json::parse(dir_.read("telemetry_events.json"));

  server_.answer("/v1/batch", Answer{.status = 500});
  EXPECT_FALSE(api_.flush_persisted_events_to_segment(path));
  EXPECT_TRUE(queue::flush_events().empty()) << "a failed upload queued the file's events";
  server_.answer("/v1/batch", Answer{});
  ASSERT_TRUE(api_.flush_persisted_events_to_segment(path));
  EXPECT_EQ(nlohmann::json::parse(dir_.read("telemetry_events.json")), file);
  const auto requests = server_.requests();
  // One request for the refused attempt and one for the accepted one.
  ASSERT_EQ(requests.size(), 2u);
  // The messages go out as the file holds them, newest first.
  EXPECT_EQ(nlohmann::json::parse(requests[1].body)["batch"], file);
}

TEST_F(TelemetryApiTest, AnUnsentEventsFileThatIsNotMessagesIsRefused) {
  // In turn: an unaccepted type after a good message, an object in place of the array, a repeated
  // key, an element that is not an object, and text after the array. A single bad element refuses
  // the whole file, so the good message before it is not sent either.
  const char* files[] = {
      R"([{"type":"track","event":"a"},{"type":"alias","userId":"x"}])",
      R"({"type":"track"})",
      R"([{"type":"track","type":"identify"}])",
      R"([1])",
      R"([{"type":"track"}] trailing)",
  };
  for (const char* content : files) {
    SCOPED_TRACE(content);
    const auto path = dir_.write("telemetry_events.json", content);
    EXPECT_FALSE(api_.flush_persisted_events_to_segment(path));
  }
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(TelemetryApiTest, NothingLeavesWithoutAnEndpointAKeyOrOnAnInternalChannel) {
  const auto path = dir_.write("telemetry_events.json", R"([{"type":"track","event":"a"}])");
  struct Case {
    const char* name;
    channel::ChannelState::Record record;
  };
  channel::ChannelState::Record no_key;
  no_key.segment_url = server_.url();
  channel::ChannelState::Record no_url;
  no_url.segment_write_key = base::Secret(kWriteKey);
  // Has an address and, after the next line, a key, so that only the channel can hold the upload
  // back.
  channel::ChannelState::Record local = no_key;
  local.segment_write_key = base::Secret(kWriteKey);
  local.channel = channel::Channel::Local;
  for (const auto& c : {Case{"no key", no_key}, Case{"no url", no_url}, Case{"local", local}}) {
    SCOPED_TRACE(c.name);
    channel::ChannelState::set(c.record);
    record(1);
    // Uploads that are not allowed count as success in all three calls, not as an error.
    EXPECT_TRUE(api_.flush_events_to_segment());
    EXPECT_TRUE(api_.flush_persisted_events_to_segment(path));
    EXPECT_TRUE(api_.track_event_sync("user", events::TabCreation{}));
    // The refused flush left the recorded event in the queue; it is removed so that the upload
    // below sends nothing but its own event.
    queue::flush_events();
  }
  EXPECT_TRUE(server_.requests().empty());
  EXPECT_TRUE(std::filesystem::exists(path));

  {
    // The channel record is still the last case, the internal one, so the flag alone opens the
    // way.
    const features::testing::ScopedFlag sandboxed(features::FeatureFlag::WithSandboxSegment, true);
    EXPECT_TRUE(api_.track_event_sync("user", events::TabCreation{}));
  }
  // One name in total: the events refused earlier were neither sent nor sent late.
  EXPECT_EQ(received_names(server_), std::vector<std::string>{"Tab Creation"});
}

TEST_F(TelemetryApiTest, TheSandboxOfAnInternalChannelTakesALoopbackServiceWithoutAKey) {
  const features::testing::ScopedFlag sandboxed(features::FeatureFlag::WithSandboxSegment, true);
  // Both channels have the same loopback address and no key; only the internal one may upload.
  for (const channel::Channel channel : {channel::Channel::Local, channel::Channel::Stable}) {
    SCOPED_TRACE(fmt::format("{}", channel));
    channel::ChannelState::Record without_key;
    without_key.channel = channel;
    without_key.segment_url = server_.url();
    channel::ChannelState::set(without_key);
    // The channel's name is the prefix, so the names received tell which channel sent them.
    record(1, fmt::format("{} ", channel));
    EXPECT_TRUE(api_.flush_events_to_segment());
  }
  // The stable channel's event stays queued until TearDown() removes it.
  EXPECT_EQ(received_names(server_), std::vector<std::string>{"Local 0"});
}

TEST_F(TelemetryApiTest, ASyncSendThatFailsJoinsTheQueue) {
  server_.answer("/v1/batch", Answer{.status = 400});
  auto sent = api_.track_event_sync("user", events::SelectTheme{"Dracula"});
  ASSERT_FALSE(sent);
  // The server answered with 400, so a connection was made although the upload failed.
  EXPECT_FALSE(sent.error().could_not_connect);
  auto queued = queue::flush_events();
  ASSERT_EQ(queued.size(), 1u);
  // The queued copy keeps its payload, which for this event is a bare JSON string.
  EXPECT_EQ(std::get<queue::Track>(queued[0].inner).payload, nlohmann::json("Dracula"));

  // The same call with nothing listening must set the flag that the refused request left unset.
  install_channel(base::http::testing::closed_port_url());
  sent = api_.track_event_sync("user", events::TabCreation{});
  ASSERT_FALSE(sent);
  EXPECT_TRUE(sent.error().could_not_connect);
}

}  // namespace
}  // namespace vorn::telemetry
