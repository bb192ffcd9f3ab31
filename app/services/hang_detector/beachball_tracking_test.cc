#include "app/services/hang_detector/beachball_tracking.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "base/test_log_capture.h"

namespace vorn::hang_detector {
namespace {

using namespace std::chrono_literals;

// A stand-in main thread: runs its timers every 10 ms until stopped; `block` stalls it.
class FakeMainThread {
 public:
  FakeMainThread() : thread_([this] { run(); }) {}
  ~FakeMainThread() {
    stop_ = true;
    thread_.join();
  }
  base::TimerQueue& timers() { return *timers_; }
  void block_for(std::chrono::milliseconds stall) {
    timers_->schedule(timers_->now(), [stall] { std::this_thread::sleep_for(stall); }).detach();
  }

 private:
  void run() {
    while (!stop_) {
      timers_->run_due();
      std::this_thread::sleep_for(10ms);
    }
    timers_.reset();  // drops the heartbeat, which ends the tracker
  }
  std::unique_ptr<base::TimerQueue> timers_ = std::make_unique<base::TimerQueue>();
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

size_t reports(const base::LogCapture& log) { return log.count("error: Beachball detected!"); }

template <typename Done>
bool eventually(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

TEST(BeachballTracking, AStallOfThreeSecondsIsReportedExactlyOnce) {
  base::LogCapture log("vorn");
  FakeMainThread main;
  setup_beachball_tracking(main.timers(), channel::Channel::Local);
  std::this_thread::sleep_for(700ms);
  main.block_for(3000ms);
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(reports(log), 0U) << "reported before two seconds had passed";
  // On a loaded machine the threads run late, so the reports are awaited, not timed.
  EXPECT_TRUE(eventually([&] { return reports(log) == 1U; }));
  std::this_thread::sleep_for(1500ms);  // the stall ends and heartbeats resume
  EXPECT_EQ(reports(log), 1U);
  // A second stall is a second report.
  main.block_for(2600ms);
  EXPECT_TRUE(eventually([&] { return reports(log) == 2U; }));
}

TEST(BeachballTracking, StallsOfUnderTwoSecondsAreNotReported) {
  base::LogCapture log("vorn");
  FakeMainThread main;
  setup_beachball_tracking(main.timers(), channel::Channel::Stable);
  std::this_thread::sleep_for(600ms);
  main.block_for(1400ms);
  std::this_thread::sleep_for(2000ms);
  EXPECT_EQ(reports(log), 0U);
}

TEST(BeachballTracking, NothingIsReportedBeforeTheFirstHeartbeatAndTheTrackerEndsWithIt) {
  base::LogCapture log("vorn");
  auto [sender, receiver] = base::make_channel<Heartbeat>();
  std::atomic<bool> ended{false};
  std::thread tracker([&, receiver = std::move(receiver)]() mutable {
    track_beachballs(std::move(receiver));
    ended = true;
  });
  std::this_thread::sleep_for(2500ms);  // never armed
  EXPECT_EQ(reports(log), 0U);
  { auto gone = std::move(sender); }
  tracker.join();
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace vorn::hang_detector
