/*
 * Exercises the watch channel across threads: the order of announced changes, snapshots that stay
 * fixed, reads during a change, a full queue and a closed channel. Threads are brought to a known
 * point with atomic flags and `wait_until`, so the checks do not rest on fixed sleeps. The last
 * test follows changes through to a view's rendering.
 */
#include "app/settings/watch/channel.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/logging.h"
#include "base/test_wait.h"
#include "ui/core/test_fixture.h"

namespace vorn::watch {
namespace {

TEST(WatchChannelTest, IdlePlainReceiversNeverHoldASenderBack) {
  // Optional so that the channel can be destroyed early if the publisher gets stuck.
  auto channel = std::make_optional(watch::channel(0));
  Receiver<int> idle = channel->receiver;  // a second idle receiver, as views keep them
  std::atomic<bool> done{false};
  std::thread publisher([&, s = channel->sender] {
    // 1100 updates exceed the queue's 1000 places, so a receiver that held a place without taking
    // changes would block the publisher.
    for (int i = 0; i < 1100; ++i) s.update([](int& v) { ++v; });
    done = true;
  });
  EXPECT_TRUE(base::wait_until([&] { return done.load(); }));
  EXPECT_EQ(*idle.read(), 1100);
  if (!done) {
    // Dropping every receiver of the old channel closes it, which ends a waiting send. Without
    // this, a failure would hang in `join`.
    channel.reset();  // let a stuck publisher go so the test ends
    idle = watch::channel(0).receiver;
  }
  publisher.join();
}

TEST(WatchChannelTest, SubscriptionSeesNextAndPreviousInUpdateOrder) {
  auto [sender, receiver] = watch::channel(std::vector<std::string>{});
  // Must come before the updates, since a subscription takes only later changes.
  auto subscription = receiver.subscribe();
  for (int i = 0; i < 3; ++i) {
    sender.update([i](std::vector<std::string>& v) { v.push_back(std::to_string(i)); });
  }
  // Holds the value before each change, then after it: for the second change, {"0"} becomes {"0",
  // "1"}.
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) {
    auto change = subscription.try_recv();
    ASSERT_TRUE(change);
    EXPECT_EQ(*change->previous, expected);
    expected.push_back(std::to_string(i));
    EXPECT_EQ(*change->next, expected);
  }
  EXPECT_EQ(subscription.try_recv().error().reason, base::RecvError::kEmpty);
}

TEST(WatchChannelTest, ASnapshotKeepsItsValueThroughLaterChanges) {
  auto [sender, receiver] = watch::channel(std::vector<std::string>{"a"});
  const Snapshot<std::vector<std::string>> taken = receiver.read();
  // Compares the pointers, not the contents, so it proves that both reads share one object.
  EXPECT_EQ(receiver.read(), taken) << "reads between changes share one value";
  sender.update([](std::vector<std::string>& v) { v.push_back("b"); });
  EXPECT_EQ(*taken, (std::vector<std::string>{"a"}));
  EXPECT_EQ(*receiver.read(), (std::vector<std::string>{"a", "b"}));
}

TEST(WatchChannelTest, AReadDuringAChangeGetsTheValueBeforeItWithoutWaiting) {
  auto [sender, receiver] = watch::channel(0);
  std::atomic<bool> changing{false};
  std::atomic<bool> release{false};
  std::thread writer([&, s = sender] {
    // The writer stops inside its change, holding `update_mutex` but not `current_mutex`, the only
    // lock a read takes.
    s.update([&](int& v) {
      changing = true;
      while (!release) std::this_thread::yield();
      v = 1;
    });
  });
  EXPECT_TRUE(base::wait_until([&] { return changing.load(); }));
  std::atomic<bool> read{false};
  int seen = -1;
  // Reads on its own thread, so that a blocked read fails the wait below instead of hanging the
  // test before `release` is set.
  std::thread reader([&, &receiver = receiver] {
    seen = *receiver.read();
    read = true;
  });
  EXPECT_TRUE(base::wait_until([&] { return read.load(); })) << "the read waited for the change";
  release = true;
  writer.join();
  reader.join();
  EXPECT_EQ(seen, 0);
  EXPECT_EQ(*receiver.read(), 1);
}

struct Pair {
  int a = 0;
  int b = 0;
};

// Each thread raises its own field, so an update lost to the other thread would leave a final
// count below 400. The 800 changes fit in the queue, so neither thread waits for room.
TEST(WatchChannelTest, ConcurrentUpdatesKeepEveryChange) {
  auto [sender, receiver] = watch::channel(Pair{});
  auto subscription = receiver.subscribe();
  constexpr int kEach = 400;
  std::thread first([s = sender] {
    for (int i = 0; i < kEach; ++i) s.update([](Pair& p) { ++p.a; });
  });
  std::thread second([s = sender] {
    for (int i = 0; i < kEach; ++i) s.update([](Pair& p) { ++p.b; });
  });
  // Each pair shows exactly one change.
  for (int taken = 0; taken < 2 * kEach; ++taken) {
    auto change = subscription.recv();
    ASSERT_TRUE(change);
    EXPECT_EQ(change->next->a + change->next->b, change->previous->a + change->previous->b + 1);
  }
  first.join();
  second.join();
  const Pair last = *receiver.read();
  EXPECT_EQ(last.a, kEach);
  EXPECT_EQ(last.b, kEach);
}

TEST(WatchChannelTest, LaggingSubscriptionMakesOnlyTheAnnouncementWait) {
  auto [sender, receiver] = watch::channel(0);
  auto subscription = receiver.subscribe();
  // Fills the queue exactly, so the next announcement is the first that has to wait.
  for (std::size_t i = 0; i < kChangeQueueCapacity; ++i) {
    sender.update([](int& v) { ++v; });
  }
  std::atomic<bool> announced{false};
  std::thread publisher([&, s = sender] {
    s.update([](int& v) { ++v; });
    announced = true;
  });
  // Stored before it is announced, and readable while the announcement waits for room.
  EXPECT_TRUE(base::wait_until([&receiver = receiver] { return *receiver.read() == 1001; }));
  EXPECT_FALSE(announced.load());
  // Taking the oldest change frees one place, which lets the publisher finish.
  EXPECT_EQ(*subscription.recv()->next, 1);
  // Joined before draining, so that change 1001 is already queued when the loop looks for it.
  publisher.join();
  int last = 0;
  while (auto change = subscription.try_recv()) last = *change->next;
  EXPECT_EQ(last, 1001);
}

TEST(WatchChannelTest, ChangeIsStoredAndAWarningLoggedOnceNobodyListens) {
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
  auto logger = base::logger("vorn::watch");
  logger->sinks().push_back(sink);

  // Outlives the block below, whose end destroys the only receiver and closes the channel.
  std::optional<Sender<int>> sender;
  {
    auto channel = watch::channel(0);
    sender.emplace(channel.sender);
  }
  sender->update([](int& v) { v = 5; });
  int seen = -1;
  // With no receiver left, a further update is the way to see the stored value. It logs too, hence
  // two lines.
  sender->update([&](int& v) { seen = v; });
  EXPECT_EQ(seen, 5);

  // Removed before the fatal check, so that an early return cannot leave the sink on the shared
  // logger.
  logger->sinks().pop_back();
  auto lines = sink->last_formatted();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("Error calling update: "), std::string::npos);
}

using NotifyViewOnChangeTest = vuvodo::testing::StoreTest;

TEST_F(NotifyViewOnChangeTest, TheViewIsRenderedAgainAfterEveryChange) {
  auto [sender, receiver] = watch::channel(0);
  auto window = open_window();
  app.update([&, &receiver = receiver](vuvodo::MutableAppContext& store) {
    window.root_view.update(
        store, [&](vuvodo::testing::TestView&, vuvodo::ViewContext<vuvodo::testing::TestView>& cx) {
          receiver.notify_view_on_change(cx);
        });
  });
  platform->run_until_idle();
  // Drops the first render, leaving only those caused by the two changes.
  log->clear();
  // Publications run off the main thread, as the settings setters do.
  std::thread([s = sender] {
    s.update([](int& v) { v = 1; });
    s.update([](int& v) { v = 2; });
  }).join();
  // Both changes are queued by now, and each still gives a render of its own.
  platform->run_until_idle();
  EXPECT_EQ(*log, (std::vector<std::string>{"root render", "root render"}));
  EXPECT_EQ(*receiver.read(), 2);
}

}  // namespace
}  // namespace vorn::watch
