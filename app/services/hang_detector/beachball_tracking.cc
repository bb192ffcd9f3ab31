/*
 * Watches the main thread from a second one: a timer on the main loop sends heartbeats through a
 * channel, and the tracker thread polls the channel and logs an error when they stop for too long.
 * A blocked main loop cannot run its timers, so silence means a stall. Either side ends when the
 * other's end of the channel is gone.
 */
#include "app/services/hang_detector/beachball_tracking.h"

#include <memory>
#include <system_error>
#include <thread>

#include "base/logging.h"
#include "base/thread_name.h"

namespace vorn::hang_detector {
namespace {

using Clock = std::chrono::steady_clock;

// Sends one heartbeat and schedules the next, until the tracker is gone.
void beat(base::TimerQueue& timers, std::shared_ptr<base::Sender<Heartbeat>> sender) {
  if (!sender->send(Heartbeat{})) {
    return;
  }
  // The next beat is timed from now, not from when this one was due, so a long stall is followed
  // by one beat and not a burst. The pending timer holds the sender; destroying the queue drops it
  // and closes the channel.
  timers
      .schedule(timers.now() + kHeartbeatPeriod,
                [&timers, sender = std::move(sender)]() mutable { beat(timers, std::move(sender)); })
      .detach();
}

}  // namespace

void track_beachballs(base::Receiver<Heartbeat> heartbeats) {
  Clock::time_point last{};
  // Unarmed until the first heartbeat, so a slow start is not reported as a stall.
  bool armed = false;
  while (true) {
    auto received = heartbeats.try_recv();
    if (received) {
      last = Clock::now();
      armed = true;
    } else if (received.error() == base::RecvError::kClosed) {
      return;
    } else if (armed) {
      const auto now = Clock::now();
      // The gap includes the wait for the next beat: a block of 1.4 s gives about 1.9 s at most
      // with the 500 ms period, and stays under the threshold.
      if (now >= last && now - last > kStallThreshold) {
        base::logger("vorn")->error("Beachball detected!");
        armed = false;
      }
    }
    // sleep_for resumes after a signal for the time that remains.
    std::this_thread::sleep_for(kTrackerPollPeriod);
  }
}

void setup_beachball_tracking(base::TimerQueue& main_timers, channel::Channel channel) {
  auto [sender, receiver] = base::make_channel<Heartbeat>();
  try {
    std::thread([receiver = std::move(receiver)]() mutable {
      base::set_thread_name("Beachball tracker");
      track_beachballs(std::move(receiver));
    }).detach();
  } catch (const std::system_error& e) {
    auto log = base::logger("vorn");
    if (channel == channel::Channel::Integration || channel == channel::Channel::Local) {
      log->warn("unable to spawn beachball tracking thread: {}", e.what());
    } else {
      log->warn("unable to spawn beachball tracking thread");
    }
    // No heartbeat is scheduled without a thread to receive it.
    return;
  }
  auto shared = std::make_shared<base::Sender<Heartbeat>>(std::move(sender));
  main_timers
      .schedule(main_timers.now(),
                [&main_timers, shared = std::move(shared)]() mutable {
                  beat(main_timers, std::move(shared));
                })
      .detach();
}

}  // namespace vorn::hang_detector
