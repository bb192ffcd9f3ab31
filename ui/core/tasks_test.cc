/*
 * Runs background work, local futures and streams through the store on a headless platform, and
 * checks which callbacks run, in what order, and when a task's record goes. Tests read
 * next_task_id just before a spawn to learn the new id, then look for it in task_callbacks or
 * among the done notices. Callbacks write to a shared log in which the root view's renders mark
 * the flushes. Deliveries wait on the main queue until a test pumps the platform, so state can be
 * inspected between spawn and delivery. The last tests build their own App, because they need it
 * destroyed while tasks are pending.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>

#include "base/channel.h"
#include "base/logging.h"
#include "base/delay.h"
#include "base/test_wait.h"
#include "ui/core/test_fixture.h"

namespace vuvodo {
namespace {

using namespace std::chrono_literals;
using testing::StoreTest;
using testing::TestModel;
using testing::TestView;

class TasksTest : public StoreTest {
 protected:
  // Runs `f` before returning; callers rely on this when they set locals inside `f` and read them
  // on the next line.
  template <typename F>
  void with_view(const ViewHandle<TestView>& view, F f) {
    app.update([&](MutableAppContext& store) { view.update(store, f); });
  }

  // Starts listening for task-done notices.
  void listen_for_done() {
    // Call this before the task can finish, so that the subscription is in place when task_done's
    // posted send runs.
    done_notices_.emplace(app.update(
        [](MutableAppContext& store) { return store.task_done_channel.notices.subscribe(); }));
  }
  // Drains what has arrived without waiting, so a second call returns just the newer ids.
  // listen_for_done must have run first, since the optional is dereferenced unchecked. task_done
  // posts its send to the foreground, so the queue has to be pumped before an id shows up here.
  std::vector<TaskId> done_notices() {
    std::vector<TaskId> ids;
    while (auto id = done_notices_->try_recv()) {
      ids.push_back(*id);
    }
    return ids;
  }

  // A one-shot task's record is taken out for good at delivery. A stream's is taken out and put
  // back around an item, so seen from outside a callback it stays present until the stream ends or
  // its view goes.
  bool has_record(TaskId id) {
    return app.update([&](MutableAppContext& store) { return store.task_callbacks.contains(id); });
  }

  // The limit is in real time because worker threads finish at their own pace, while the
  // platform's own clock is manual and stands still unless advanced.
  bool run_until(const std::function<bool()>& done) {
    return platform->run_until(done, std::chrono::steady_clock::now() + 5s);
  }

 private:
  std::optional<base::BroadcastReceiver<TaskId>> done_notices_;
};

// The main thread waits for the work without pumping its queue, then runs an empty update. If
// finishing the work or flushing effects could run the callback inline, the log would already hold
// an entry by then.
TEST_F(TasksTest, ABackgroundResultReachesItsViewOnTheMainThreadNeverInline) {
  auto window = open_window();
  std::thread::id worker;
  std::latch finished(1);
  with_view(window.root_view, [&](TestView&, ViewContext<TestView>& cx) {
    cx.spawn(
        [&] {
          // Written before count_down and read after wait, so the latch orders the two threads'
          // accesses to `worker`.
          worker = std::this_thread::get_id();
          finished.count_down();
          return std::string("out");
        },
        [&](TestView& view, std::string output, ViewContext<TestView>& cx) {
          EXPECT_TRUE(platform->is_main_thread());
          view.log->push_back("callback " + output);
          cx.notify();
        });
    // Registered before anything can be delivered.
    EXPECT_EQ(cx.app().task_callbacks.size(), 1u);
  });
  finished.wait();
  EXPECT_NE(worker, std::this_thread::get_id());
  log->clear();
  app.update([](MutableAppContext&) {});
  EXPECT_TRUE(log->empty());  // the output waits for the main queue
  ASSERT_TRUE(run_until([&] { return !log->empty(); }));
  // The callback's notification is flushed within the same delivery.
  EXPECT_EQ(*log, (std::vector<std::string>{"callback out", "root render"}));
  // relay_task_output extracts the record before calling back and reinserts it just for streams,
  // so a delivered one-shot task leaves nothing behind.
  EXPECT_TRUE(app.update([](MutableAppContext& store) { return store.task_callbacks.empty(); }));
}

// A zero delay is due at once, yet the record must still be there after the spawning update has
// returned; the callback runs when the queue is pumped.
TEST_F(TasksTest, AnOutputReadyAtOnceIsStillDeliveredOnALaterTurn) {
  auto window = open_window();
  std::optional<TaskId> id;
  with_view(window.root_view, [&](TestView&, ViewContext<TestView>& cx) {
    id = cx.app().next_task_id;
    cx.spawn_local(base::Delay(0ns), [](TestView& view, base::Elapsed, ViewContext<TestView>&) {
      view.log->push_back("elapsed");
    });
  });
  EXPECT_TRUE(has_record(*id));
  log->clear();
  platform->run_until_idle();
  EXPECT_EQ(*log, (std::vector<std::string>{"elapsed"}));
  EXPECT_FALSE(has_record(*id));
}

// The counter is sampled around spawns of three kinds: 0 before the first, 1 after the background
// task, 2 after the stream and 3 after the delay. A separate counter per kind would repeat
// numbers, and ids must be unique because they key task_callbacks.
TEST_F(TasksTest, TaskIdsCountEveryKindOfTaskFromZero) {
  auto window = open_window();
  auto channel = base::make_channel<int>();
  std::vector<TaskId> ids;
  with_view(window.root_view, [&](TestView&, ViewContext<TestView>& cx) {
    auto next = [&] { ids.push_back(cx.app().next_task_id); };
    next();
    cx.spawn([] {}, [](TestView&, ViewContext<TestView>&) {});
    next();
    cx.spawn_stream_local(
        std::move(channel.second), [](TestView&, int, ViewContext<TestView>&) {},
        [](TestView&, ViewContext<TestView>&) {});
    next();
    cx.spawn_local(base::Delay(1s), [](TestView&, base::Elapsed, ViewContext<TestView>&) {});
    next();
  });
  EXPECT_EQ(ids, (std::vector<TaskId>{0, 1, 2, 3}));
}

// The first task's work blocks until the second task's callback has run, which fixes the finishing
// order without sleeps. The pool therefore needs another thread free while the first is held;
// otherwise run_until gives up at its limit.
TEST_F(TasksTest, TwoSpawnsFinishingInReverseOrderEachReachTheirOwnCallback) {
  auto window = open_window();
  std::latch second_sent(1);
  std::vector<std::string> received;
  with_view(window.root_view, [&](TestView&, ViewContext<TestView>& cx) {
    cx.spawn(
        [&] {
          second_sent.wait();
          return 1;
        },
        [&](TestView&, int output, ViewContext<TestView>&) {
          received.push_back("first " + std::to_string(output));
        });
    cx.spawn([] { return 2; },
             [&](TestView&, int output, ViewContext<TestView>&) {
               received.push_back("second " + std::to_string(output));
               second_sent.count_down();
             });
  });
  ASSERT_TRUE(run_until([&] { return received.size() == 2; }));
  EXPECT_EQ(received, (std::vector<std::string>{"second 2", "first 1"}));
}

// A view that is gone at delivery: dropped, or its window closed.
enum class Gone { kViewDropped, kWindowClosed };

class GoneViewTest : public TasksTest, public ::testing::WithParamInterface<Gone> {};

// The work is held at a latch while its view goes, so the output arrives with nobody to take it.
// relay_task_output then skips the callback but still reaches task_done, which is why exactly one
// notice is expected.
TEST_P(GoneViewTest, SkipsTheCallbackButTheTaskStillCountsAsDone) {
  auto window = open_window();
  listen_for_done();
  std::optional<ViewHandle<TestView>> child;
  app.update(
      [&](MutableAppContext& store) { child = add_child(store, window.window_id, "child"); });
  std::latch release(1);
  // Atomic because the worker creates the output and the main thread polls the flag, and the
  // destructor may run on either side.
  std::atomic<bool> output_destroyed{false};
  struct Output {
    std::atomic<bool>* destroyed;
    Output(std::atomic<bool>* d) : destroyed(d) {}
    // The moved-from object gives up its pointer, so just the final holder sets the flag. With a
    // plain copy of the pointer, the first temporary to die after a move would set it and end the
    // wait below too early.
    Output(Output&& other) noexcept : destroyed(std::exchange(other.destroyed, nullptr)) {}
    ~Output() {
      if (destroyed) *destroyed = true;
    }
  };
  bool called = false;
  TaskId id = app.update([](MutableAppContext& store) { return store.next_task_id; });
  with_view(*child, [&](TestView&, ViewContext<TestView>& cx) {
    cx.spawn(
        [&] {
          release.wait();
          return Output(&output_destroyed);
        },
        [&](TestView&, Output, ViewContext<TestView>&) { called = true; });
  });
  if (GetParam() == Gone::kViewDropped) {
    child.reset();
    // The view is dropped during an update's flush, so releasing the last handle is followed by an
    // empty update.
    app.update([](MutableAppContext&) {});
  } else {
    static_cast<headless::HeadlessWindow&>(*window.platform_window).close();
  }
  release.count_down();
  ASSERT_TRUE(run_until([&] { return output_destroyed.load(); }));
  // The flag can be set before the notice that task_done posted has run, so the queue is pumped
  // once more.
  platform->run_until_idle();
  EXPECT_FALSE(called);
  EXPECT_FALSE(has_record(id));
  EXPECT_EQ(done_notices(), (std::vector<TaskId>{id}));
}

INSTANTIATE_TEST_SUITE_P(Tasks, GoneViewTest,
                         ::testing::Values(Gone::kViewDropped, Gone::kWindowClosed),
                         [](const ::testing::TestParamInfo<Gone>& info) {
                           return info.param == Gone::kViewDropped ? "ViewDropped"
                                                                   : "WindowClosed";
                         });

// One latch holds both tasks until `dropped` has gone. The model that went gives no sign of its
// own, so the wait is for an empty record map, which needs both outputs to have been relayed.
TEST_F(TasksTest, AModelReceivesItsBackgroundResultUnlessItHasGone) {
  auto kept = add_model("kept");
  auto dropped = std::optional(add_model("dropped"));
  std::latch release(1);
  std::vector<std::string> received;
  app.update([&](MutableAppContext& store) {
    for (auto* model : {&kept, &*dropped}) {
      model->update(store, [&](TestModel&, ModelContext<TestModel>& cx) {
        cx.spawn(
            [&] {
              release.wait();
              return 7;
            },
            [&](TestModel& self, int output, ModelContext<TestModel>& cx) {
              received.push_back(self.name + " " + std::to_string(output));
              cx.notify();
            });
      });
    }
  });
  dropped.reset();
  app.update([](MutableAppContext&) {});
  release.count_down();
  ASSERT_TRUE(run_until([&] {
    return app.update([](MutableAppContext& store) { return store.task_callbacks.empty(); });
  }));
  EXPECT_EQ(received, (std::vector<std::string>{"kept 7"}));
}

// Checks the boundary on the manual clock: at 99ms nothing has run, and 1ms more makes exactly
// 100ms, which counts as elapsed. The first run_until_idle gives the task a turn before any time
// passes.
TEST_F(TasksTest, ADelayEndsOnlyOnceItsTimeHasPassed) {
  auto window = open_window();
  bool elapsed = false;
  with_view(window.root_view, [&](TestView&, ViewContext<TestView>& cx) {
    cx.spawn_local(base::Delay(100ms),
                   [&](TestView&, base::Elapsed, ViewContext<TestView>&) { elapsed = true; });
  });
  platform->run_until_idle();
  platform->advance_clock(99ms);
  platform->run_until_idle();
  EXPECT_FALSE(elapsed);
  platform->advance_clock(1ms);
  platform->run_until_idle();
  EXPECT_TRUE(elapsed);
}

class StreamTest : public TasksTest {
 protected:
  // Follows `receiver` from the root view; items and the end go to the log.
  template <typename Stream = base::Receiver<int>>
  TaskId follow(const ViewHandle<TestView>& view, Stream receiver,
                std::optional<int> stop_at = std::nullopt) {
    // Nothing may be spawned between this read and the spawn below, or the returned id would
    // belong to another task.
    TaskId id = app.update([](MutableAppContext& store) { return store.next_task_id; });
    with_view(view, [&](TestView&, ViewContext<TestView>& cx) {
      cx.spawn_stream_local(
          std::move(receiver),
          [stop_at](TestView& self, int item, ViewContext<TestView>& cx) {
            self.log->push_back("item " + std::to_string(item));
            cx.notify();
            // An empty stop_at compares unequal to any int, so by default the stream runs until
            // something else ends it.
            if (item == stop_at) {
              cx.stop_stream();
            }
          },
          [](TestView& self, ViewContext<TestView>&) { self.log->push_back("done"); });
    });
    // Setup may have logged renders; clearing here leaves tests with what delivery adds.
    log->clear();
    return id;
  }
};

// The three items are sent before the queue is pumped, so one turn of the relay finds them all.
// relay_task_output flushes on each call, hence a render after each item instead of a single one
// at the end.
TEST_F(StreamTest, WaitingItemsAreDeliveredInOneRunEachWithItsOwnFlush) {
  auto window = open_window();
  auto [sender, receiver] = base::make_channel<int>();
  follow(window.root_view, std::move(receiver));
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(sender.send(i));
  }
  // Posted after the relay: it runs only once the relay has drained all three.
  platform->run_on_main_thread([&] { log->push_back("next turn"); });
  platform->run_until_idle();
  EXPECT_EQ(*log, (std::vector<std::string>{"item 1", "root render", "item 2", "root render",
                                            "item 3", "root render", "next turn"}));
  // Items sent later wake the relay again.
  log->clear();
  // Sends from another thread, so the wake-up has to cross to the main queue; the join makes sure
  // the item is there before pumping.
  std::thread([s = sender] { ASSERT_TRUE(s.send(4)); }).join();
  platform->run_until_idle();
  EXPECT_EQ(*log, (std::vector<std::string>{"item 4", "root render"}));
}

// A stream that reports, where a negative number was sent, that it dropped items there, as a
// drop-oldest broadcast that ran past its reader does.
struct LaggingStream {
  base::Receiver<int> receiver;
  tl::expected<int, base::RecvError> poll_next(base::PollContext& cx) {
    auto item = receiver.poll_next(cx);
    // A negative item is swallowed and reported as a lag. Zero, positive items and errors from the
    // receiver pass through unchanged.
    if (item && *item < 0) return tl::unexpected(base::RecvError::kLagged);
    return item;
  }
};

// After a lag the relay keeps just the newest waiting item. From 1, -1, 2, 3, 4 it delivers 1,
// meets the lag, passes over 2 and 3, and delivers 4.
TEST_F(StreamTest, FallingBehindSkipsToTheNewestItemAndKeepsRelaying) {
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
  base::logger("vuvodo::core")->sinks().push_back(sink);
  auto window = open_window();
  auto [sender, receiver] = base::make_channel<int>();
  follow(window.root_view, LaggingStream{std::move(receiver)});
  for (int i : {1, -1, 2, 3, 4}) ASSERT_TRUE(sender.send(i));
  platform->run_until_idle();
  EXPECT_EQ(*log, (std::vector<std::string>{"item 1", "root render", "item 4", "root render"}));
  log->clear();
  // Here a second lag follows 5 while the relay is already skipping, so 5 is lost too and 6 is
  // delivered. The later 7 shows that normal relaying resumes.
  for (int i : {-1, 5, -1, 6}) ASSERT_TRUE(sender.send(i));
  platform->run_until_idle();
  ASSERT_TRUE(sender.send(7));
  platform->run_until_idle();
  EXPECT_EQ(*log, (std::vector<std::string>{"item 6", "root render", "item 7", "root render"}));
  // The logger is looked up by name and outlives the test, so the sink must come off again.
  std::erase(base::logger("vuvodo::core")->sinks(), sink);
  size_t lag_lines = 0;
  for (const auto& line : sink->last_formatted()) {
    lag_lines += line.find("fell behind its stream") != std::string::npos;
  }
  // The stream reported three lags in total, yet one line is expected: repeats are not logged
  // again.
  EXPECT_EQ(lag_lines, 1u);
}

// Item 1 calls stop_stream, so 2 and 3 are never delivered although they were already sent. The
// item's render still comes before "done", because its flush belongs to the delivery and the end
// follows separately.
TEST_F(StreamTest, StoppingEndsTheStreamWithItemsStillWaiting) {
  auto window = open_window();
  listen_for_done();
  auto [sender, receiver] = base::make_channel<int>();
  TaskId id = follow(window.root_view, std::move(receiver), /*stop_at=*/1);
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(sender.send(i));
  }
  platform->run_until_idle();
  EXPECT_EQ(*log, (std::vector<std::string>{"item 1", "root render", "done"}));
  EXPECT_FALSE(has_record(id));
  EXPECT_EQ(done_notices(), (std::vector<TaskId>{id}));
  // The relay has let the stream go.
  EXPECT_FALSE(sender.send(4));
}

TEST_F(StreamTest, AStreamThatEndsEmptyRunsItsEndCallbackOnce) {
  auto window = open_window();
  listen_for_done();
  auto [sender, receiver] = base::make_channel<int>();
  TaskId id = follow(window.root_view, std::move(receiver));
  { auto closed = std::move(sender); }
  // The end is delivered in the first run; the second gives a repeated end callback the chance to
  // show itself.
  platform->run_until_idle();
  platform->run_until_idle();
  EXPECT_EQ(*log, (std::vector<std::string>{"done"}));
  EXPECT_FALSE(has_record(id));
  EXPECT_EQ(done_notices(), (std::vector<TaskId>{id}));
}

// A stream on a channel that may never send again (the settings, the theme) would keep its
// record, its relay and the stream itself for good if only an item could end it.
TEST_F(StreamTest, AViewThatGoesTakesItsStreamWithItAndNeitherCallbackRuns) {
  auto window = open_window();
  listen_for_done();
  std::optional<ViewHandle<TestView>> child;
  app.update(
      [&](MutableAppContext& store) { child = add_child(store, window.window_id, "child"); });
  auto [sender, receiver] = base::make_channel<int>();
  TaskId id = follow(*child, std::move(receiver));
  // Lets the relay run and settle into waiting, so the view goes while the stream is idle with
  // nothing due to wake it.
  platform->run_until_idle();
  ASSERT_TRUE(has_record(id));
  child.reset();
  app.update([](MutableAppContext&) {});
  // Checked before the queue is pumped: the record must go within the update that drops the view,
  // not on a later turn.
  EXPECT_FALSE(has_record(id));
  // The relay has let the stream go, and nothing waits for it to come back.
  EXPECT_FALSE(sender.send(1));
  // The done notice is posted, so it needs this turn to arrive.
  platform->run_until_idle();
  EXPECT_TRUE(log->empty());
  EXPECT_EQ(done_notices(), (std::vector<TaskId>{id}));
}

// Gone before its relay first ran, the stream is let go as well, and nothing is delivered.
TEST_F(StreamTest, AViewThatGoesBeforeItsStreamFirstRunsTakesItToo) {
  auto window = open_window();
  std::optional<ViewHandle<TestView>> child;
  app.update(
      [&](MutableAppContext& store) { child = add_child(store, window.window_id, "child"); });
  auto [sender, receiver] = base::make_channel<int>();
  // Leaves an item waiting from the start, so the empty log below shows that it was discarded and
  // not merely absent.
  ASSERT_TRUE(sender.send(1));
  TaskId id = follow(*child, std::move(receiver));
  child.reset();
  app.update([](MutableAppContext&) {});
  platform->run_until_idle();
  EXPECT_FALSE(has_record(id));
  EXPECT_FALSE(sender.send(2));
  EXPECT_TRUE(log->empty());
}

// The stream is spawned before the view exists, since the view is what this lambda returns. That
// works because delivery waits for a later turn, when take_view can find it.
TEST_F(StreamTest, AStreamStartedInAViewsConstructorReachesThatView) {
  auto channel = base::make_channel<int>();
  ASSERT_TRUE(channel.first.send(5));
  auto added =
      app.add_window<TestView>(platform::WindowStyle::Normal, [&](ViewContext<TestView>& cx) {
        cx.spawn_stream_local(
            std::move(channel.second),
            [](TestView& self, int item, ViewContext<TestView>&) {
              self.log->push_back("item " + std::to_string(item));
            },
            [](TestView&, ViewContext<TestView>&) {});
        return TestView{"built", log, {}};
      });
  log->clear();
  platform->run_until_idle();
  ASSERT_FALSE(log->empty());
  EXPECT_EQ(log->front(), "item 5");
  // This window was not opened through open_window, so TearDown does not know it and it has to be
  // closed here to release the App.
  static_cast<headless::HeadlessWindow&>(*added.platform_window).close();
}

// The platform and App go while the worker is held at `release`, so its result has no receiver
// left when it finishes. The expected outcome is a log line from the worker.
TEST(TasksStoreGoneTest, AnOutputWithNobodyLeftToTakeItIsLogged) {
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
  base::logger("vuvodo::core")->sinks().push_back(sink);
  // The latches are shared with the work because it can still be using them after this function
  // has moved on.
  auto started = std::make_shared<std::latch>(1);
  auto release = std::make_shared<std::latch>(1);
  {
    auto platform = std::make_shared<headless::HeadlessPlatform>();
    App app = *App::create(platform);
    app.add_model<TestModel>([&](ModelContext<TestModel>& cx) {
      cx.spawn(
          [started, release] {
            started->count_down();
            release->wait();
            return 1;
          },
          [](TestModel&, int, ModelContext<TestModel>&) {});
      return TestModel{};
    });
    // Work that has not started would be dropped with the pool.
    started->wait();
  }  // the relay goes with the platform's queue before it ever ran
  release->count_down();
  EXPECT_TRUE(base::wait_until([&] {
    for (const auto& line : sink->last_formatted()) {
      if (line.find("Error sending background task result to main thread") != std::string::npos) {
        return true;
      }
    }
    return false;
  }));
  // Removes whichever sink is last, so nothing may add another to this logger in between.
  base::logger("vuvodo::core")->sinks().pop_back();
}

TEST(TasksStoreGoneTest, PendingTasksEndQuietlyOnceTheStoreHasGone) {
  auto platform = std::make_shared<headless::HeadlessPlatform>(headless::HeadlessClock::kManual);
  auto channel = base::make_channel<int>();
  auto& sender = channel.first;
  bool called = false;
  {
    App app = *App::create(platform);
    auto window =
        app.add_window<TestView>(platform::WindowStyle::Normal, [&](ViewContext<TestView>& cx) {
          cx.spawn_stream_local(
              std::move(channel.second),
              [&](TestView&, int, ViewContext<TestView>&) { called = true; },
              [&](TestView&, ViewContext<TestView>&) { called = true; });
          cx.spawn_local(base::Delay(1ms),
                         [&](TestView&, base::Elapsed, ViewContext<TestView>&) { called = true; });
          return TestView{"root", testing::make_log(), {}};
        });
    // Gives both tasks a turn, so they are under way and pending when the store goes.
    platform->run_until_idle();
    // The window's callbacks hold the App; left open, it would keep the store alive past this
    // scope.
    static_cast<headless::HeadlessWindow&>(*window.platform_window).close();
  }
  // The stream went with the store, whose record held its relay.
  EXPECT_FALSE(sender.send(1));
  // The delay falls due now, with no store left to deliver to; `called` must stay false.
  platform->advance_clock(1ms);
  platform->run_until_idle();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace vuvodo
