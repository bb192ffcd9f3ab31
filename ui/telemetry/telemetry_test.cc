/*
 * Drives local queues with made-up times, so neither the clock nor the process-wide queue affects
 * the results. Most tests record some events, flush, and check the names, times and session starts
 * that come out. They pin down the edges: the capacity, the exact session gap, times out of order,
 * when activity events merge, which profile fields are kept and which returned events fit.
 */
#include "ui/telemetry/telemetry.h"

#include <gtest/gtest.h>

#include <string>

namespace vuvodo::telemetry {
namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;

const UtcDateTime kStart = UtcDateTime(seconds(1'700'000'000));

// `std::get` throws when the event holds another kind, which fails the calling test.
const Track& track(const Event& event) { return std::get<Track>(event.inner); }

TEST(TelemetryTest, AFullQueueDropsItsOldestEvent) {
  Telemetry t(kStart);
  // The bound is inclusive, so 1025 events named "0" to "1024" go into 1024 slots and the last one
  // pushes out "0".
  for (int i = 0; i <= static_cast<int>(Telemetry::kCapacity); ++i) {
    // The times repeat every ten events, so the expected order is that of recording, not that of
    // the timestamps.
    t.record_event("u", std::to_string(i), std::nullopt, kStart + seconds(i % 10));
  }
  auto events = t.flush_events();
  ASSERT_EQ(events.size(), Telemetry::kCapacity);
  EXPECT_EQ(track(events.front()).name, "1");
  EXPECT_EQ(track(events.back()).name, std::to_string(Telemetry::kCapacity));
  EXPECT_TRUE(t.flush_events().empty());
}

TEST(TelemetryTest, SessionsEndAfterMoreThanTheGap) {
  struct Case {
    const char* name;
    nanoseconds second_after_first;
    bool new_session;
  };
  // Offsets from a first event at 10 s: the second comes at 310 s, a nanosecond after that, or at
  // 5 s. Only the middle one is more than 300 s after the latest.
  const Case cases[] = {
      {"exactly the gap", seconds(300), false},
      {"one nanosecond more", seconds(300) + nanoseconds(1), true},
      {"earlier than the latest", -seconds(5), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Telemetry t(kStart);
    const UtcDateTime first = kStart + seconds(10);
    t.record_event("u", "a", std::nullopt, first);
    t.record_event("u", "b", std::nullopt, first + c.second_after_first);
    auto events = t.flush_events();
    ASSERT_EQ(events.size(), 2u);
    // The first event comes 10 s after construction, which is within the gap, so it belongs to the
    // session the constructor opened.
    EXPECT_EQ(events[0].session_start, kStart);
    EXPECT_EQ(events[1].session_start, c.new_session ? first + c.second_after_first : kStart);
    EXPECT_EQ(events[1].timestamp, first + c.second_after_first);
  }
}

TEST(TelemetryTest, AnEarlierTimestampDoesNotMoveTheLatestBack) {
  Telemetry t(kStart);
  t.record_event("u", "late", std::nullopt, kStart + seconds(200));
  t.record_event("u", "early", std::nullopt, kStart + seconds(50));
  // 450 s after the early one but only 250 s after the latest: same session.
  t.record_event("u", "next", std::nullopt, kStart + seconds(450));
  EXPECT_EQ(t.flush_events().back().session_start, kStart);
}

TEST(TelemetryTest, AppActiveMergesOnlyIntoTheNewestEventOfTheSameUserInTheSession) {
  {
    Telemetry t(kStart);
    t.record_app_active("u", kStart + seconds(10));
    // 60 s after the first one, with nothing between them: the queued event takes the new time and
    // keeps its session start.
    t.record_app_active("u", kStart + seconds(70));
    auto events = t.flush_events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].timestamp, kStart + seconds(70));
    EXPECT_EQ(events[0].session_start, kStart);
  }
  struct Case {
    const char* name;
    bool track_between;
    const char* second_user;
    seconds second_at;
  };
  // Each case breaks one condition for merging. At 400 s the second event is 390 s after the
  // first, so it also starts a new session.
  const Case apart[] = {
      {"after a track event", true, "u", seconds(20)},
      {"another user", false, "v", seconds(20)},
      {"after the gap", false, "u", seconds(400)},
  };
  for (const auto& c : apart) {
    SCOPED_TRACE(c.name);
    Telemetry t(kStart);
    t.record_app_active("u", kStart + seconds(10));
    if (c.track_between) {
      t.record_event("u", "x", std::nullopt, kStart + seconds(15));
    }
    t.record_app_active(c.second_user, kStart + c.second_at);
    auto events = t.flush_events();
    ASSERT_EQ(events.size(), c.track_between ? 3u : 2u);
    EXPECT_EQ(std::get<AppActive>(events.back().inner).user_id, c.second_user);
    // 310 s is the first event's 10 s plus the 300 s gap; only a later second event has its own
    // time as session start.
    EXPECT_EQ(events.back().session_start,
              c.second_at > seconds(310) ? kStart + c.second_at : kStart);
  }
}

TEST(TelemetryTest, IdentifyKeepsOnlyTheProfileFieldsItSends) {
  Telemetry t(kStart);
  // The input mixes tokens, one nested and one flat, with an ordinary field that is not on the
  // list. All three must go, while the null display name must stay as null.
  t.record_identify_user_event(
      {{"id_token", {{"id_token", "secret"}}},
       {"refresh_token", "secret"},
       {"local_id", "abc"},
       {"email", "a@example.com"},
       {"display_name", nullptr},
       {"photo_url", "p"},
       {"is_onboarded", true}},
      kStart);
  auto events = t.flush_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<Identify>(events[0].inner).user,
            (nlohmann::json{{"local_id", "abc"},
                            {"email", "a@example.com"},
                            {"display_name", nullptr},
                            {"photo_url", "p"}}));
}

TEST(TelemetryTest, ReturnedEventsGoBackInFrontWithinTheBound) {
  Telemetry t(kStart);
  t.record_event("u", "a", std::nullopt, kStart);
  t.record_event("u", "b", std::nullopt, kStart);
  auto unsent = t.flush_events();
  // Stands for an event recorded while the upload of "a" and "b" was under way; the returned two
  // must come out before it.
  t.record_event("u", "c", std::nullopt, kStart);
  t.return_unsent_events(std::move(unsent));
  auto events = t.flush_events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(track(events[0]).name, "a");
  EXPECT_EQ(track(events[2]).name, "c");

  // Into a nearly full queue only the newest returned ones fit.
  for (size_t i = 0; i + 1 < Telemetry::kCapacity; ++i) {
    // Runs 1023 times, which leaves one free slot.
    t.record_event("u", "fill", std::nullopt, kStart);
  }
  std::vector<Event> returned;
  // `create_event` does not queue, so the two events to return leave that slot free. Going from
  // newest to oldest, "new" takes it and "old" is dropped.
  returned.push_back(t.create_event("u", "old", std::nullopt, kStart));
  returned.push_back(t.create_event("u", "new", std::nullopt, kStart));
  t.return_unsent_events(std::move(returned));
  events = t.flush_events();
  ASSERT_EQ(events.size(), Telemetry::kCapacity);
  EXPECT_EQ(track(events[0]).name, "new");
}

}  // namespace
}  // namespace vuvodo::telemetry
