/*
 * Checks the exact JSON sent for each kind of event, the time format, the release mode names, the
 * handling of broken text and the size limits of a batch. The fixture installs a stable channel
 * and a fixed tag before each test, because every track message contains both and the expected
 * texts spell them out.
 */
#include "app/services/telemetry/batch_message.h"

#include <gtest/gtest.h>

#include "app/config/channel_state.h"
#include "app/services/telemetry/batch.h"

namespace vorn::telemetry {
namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;
using vuvodo::telemetry::Event;
using vuvodo::telemetry::UtcDateTime;

// 2022-06-01T12:00:00Z
const UtcDateTime kNoon = UtcDateTime(seconds(1'654'084'800));

class BatchMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    channel::ChannelState::Record record;
    record.channel = channel::Channel::Stable;
    record.release_tag = "v0.2022.09.07.14.56.stable_00";
    channel::ChannelState::set(record);
  }
};

// Compares whole texts, so a change in key order fails as surely as a change in a value.
TEST_F(BatchMessageTest, EventsBecomeMessagesInTheServiceFormat) {
  struct Case {
    const char* name;
    Event event;
    const char* json;
  };
  // An event lists its content, the session start and then its own time. The first row starts the
  // session 0.9 s past noon, yet the id is the whole second 1654084800, and its payload keys b and
  // a come out sorted. The identify row starts half a second before the epoch, giving -1; its null
  // name and absent photo both become empty texts.
  const Case cases[] = {
      {"track with payload",
       {vuvodo::telemetry::Track{"u1", "Tab Operations", nlohmann::json{{"b", 1}, {"a", "x"}}},
        kNoon + nanoseconds(900'000'000), kNoon + seconds(5)},
       R"({"type":"track","userId":"u1","event":"Tab Operations","properties":{"payload":{"a":"x","b":1},)"
       R"("release_mode":"stable_release","tag":"v0.2022.09.07.14.56.stable_00"},)"
       R"("timestamp":"2022-06-01T12:00:05Z","integrations":{"Amplitude":{"session_id":1654084800}}})"},
      {"track without payload",
       {vuvodo::telemetry::Track{"u1", "Split Pane", std::nullopt}, kNoon, kNoon},
       R"({"type":"track","userId":"u1","event":"Split Pane","properties":{"payload":null,)"
       R"("release_mode":"stable_release","tag":"v0.2022.09.07.14.56.stable_00"},)"
       R"("timestamp":"2022-06-01T12:00:00Z","integrations":{"Amplitude":{"session_id":1654084800}}})"},
      {"app active",
       {vuvodo::telemetry::AppActive{"u2"}, kNoon, kNoon},
       R"({"type":"track","userId":"u2","event":"Active App Usage","properties":{"payload":null,)"
       R"("release_mode":"stable_release","tag":"v0.2022.09.07.14.56.stable_00"},)"
       R"("timestamp":"2022-06-01T12:00:00Z","integrations":{"Amplitude":{"session_id":1654084800}}})"},
      {"identify sends the traits only",
       {vuvodo::telemetry::Identify{{{"local_id", "abc"},
                                     {"email", "a@example.com"},
                                     {"display_name", nullptr},
                                     {"refresh_token", "never sent"}}},
        UtcDateTime(seconds(-1) + nanoseconds(500'000'000)), kNoon},
       R"({"type":"identify","userId":"abc","traits":{"email":"a@example.com","name":"","photoURL":""},)"
       R"("timestamp":"2022-06-01T12:00:00Z","integrations":{"Amplitude":{"session_id":-1}}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(compact_json(to_batch_message(c.event)), c.json);
  }
}

TEST_F(BatchMessageTest, TimestampsUseTheShortestExactFraction) {
  struct Case {
    long long nanos;
    const char* text;
  };
  // The fraction grows in steps of three digits until it is exact: 1,000 ns fits in six digits,
  // while 1,500 ns needs all nine and keeps its trailing zeros.
  const Case cases[] = {
      {0, "2022-06-01T12:00:00Z"},
      {250'000'000, "2022-06-01T12:00:00.250Z"},
      {1'500, "2022-06-01T12:00:00.000001500Z"},
      {1'000, "2022-06-01T12:00:00.000001Z"},
      {123'456'789, "2022-06-01T12:00:00.123456789Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rfc3339_utc(kNoon + nanoseconds(c.nanos)), c.text);
  }
}

TEST_F(BatchMessageTest, ReleaseModeFollowsTheChannel) {
  using channel::Channel;
  const std::pair<Channel, const char*> cases[] = {
      {Channel::Stable, "stable_release"}, {Channel::Beta, "beta_release"},
      {Channel::Canary, "canary_release"}, {Channel::Preview, "preview_release"},
      {Channel::Dev, "dev_release"},       {Channel::Integration, "integration_test"},
      {Channel::Local, "local"},
  };
  for (const auto& [channel, mode] : cases) {
    // Replaces the fixture's record, and with it the tag; only the release mode is looked at here.
    channel::ChannelState::Record record;
    record.channel = channel;
    channel::ChannelState::set(record);
    auto message = form_track_message("u", "e", std::nullopt, kNoon, kNoon);
    EXPECT_EQ(message["properties"]["release_mode"], mode);
  }
}

TEST_F(BatchMessageTest, InvalidUtf8IsReplacedNotThrown) {
  auto message =
      form_track_message("u", "Select Theme", nlohmann::json("bad \xff name"), kNoon, kNoon);
  // The single bad byte becomes the three bytes of U+FFFD, and the text around it stays as it was.
  EXPECT_NE(compact_json(message).find("bad \xEF\xBF\xBD name"), std::string::npos);
}

// A track message whose compact form is exactly `bytes` long.
BatchMessage message_of_size(size_t bytes) {
  // An empty payload is measured first, so the padding accounts for everything else in the
  // message, including the installed tag.
  auto message = form_track_message("u", "e", nlohmann::json(""), kNoon, kNoon);
  const size_t base = compact_json(message).size();
  // Each "x" needs no escaping and so adds exactly one byte. `bytes` must not be below the empty
  // message's size, or the unsigned difference would wrap.
  message["properties"]["payload"] = std::string(bytes - base, 'x');
  EXPECT_EQ(compact_json(message).size(), bytes);
  return message;
}

TEST_F(BatchMessageTest, BatchesKeepTheServiceLimits) {
  Batch batch;
  // One byte over the message limit is refused, and the batch stays as it was.
  EXPECT_EQ(batch.add(message_of_size(Batch::kMaxMessageBytes + 1)), Batch::AddResult::TooLarge);
  EXPECT_TRUE(batch.empty());
  // 15 messages of 32,768 bytes plus one each, then one that fills the total exactly.
  for (int i = 0; i < 15; ++i) {
    ASSERT_EQ(batch.add(message_of_size(Batch::kMaxMessageBytes)), Batch::AddResult::Added);
  }
  // 524,288 less 15 times 32,769 leaves 32,753 bytes. A message of 32,752 and its separator fill
  // that exactly, which shows that the limit itself is still allowed.
  const size_t left = Batch::kMaxBatchBytes - 15 * (Batch::kMaxMessageBytes + 1);
  EXPECT_EQ(batch.add(message_of_size(left - 1)), Batch::AddResult::Added);
  // Well within the message limit, so only the full batch can be the reason for the refusal.
  EXPECT_EQ(batch.add(message_of_size(1000)), Batch::AddResult::Full);
  // The fifteen large messages and the filler; the refused one was not kept.
  EXPECT_EQ(batch.size(), 16u);

  Batch two;
  two.add(form_track_message("a", "e", std::nullopt, kNoon, kNoon));
  two.add(form_track_message("b", "e", std::nullopt, kNoon, kNoon));
  // Parsing throws on a misplaced comma or bracket, so this also tests how the messages are
  // joined.
  auto parsed = nlohmann::json::parse(two.to_json());
  ASSERT_EQ(parsed["batch"].size(), 2u);
  // Messages leave in the order in which they were added.
  EXPECT_EQ(parsed["batch"][1]["userId"], "b");
}

}  // namespace
}  // namespace vorn::telemetry
