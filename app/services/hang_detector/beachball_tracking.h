#pragma once

#include <chrono>

#include "app/config/channel.h"
#include "base/channel.h"
#include "base/timer_queue.h"

namespace vorn::hang_detector {

struct Heartbeat {};

inline constexpr std::chrono::milliseconds kHeartbeatPeriod{500};
inline constexpr std::chrono::milliseconds kTrackerPollPeriod{250};
// A stall is a gap strictly longer than this since the last heartbeat.
inline constexpr std::chrono::seconds kStallThreshold{2};

// The tracker thread's loop: logs one "Beachball detected!" error per stall of the heartbeats,
// re-armed by the next heartbeat; ends once the heartbeat's sender is gone.
void track_beachballs(base::Receiver<Heartbeat> heartbeats);

// Starts the "Beachball tracker" thread and a heartbeat every 500 ms on the main loop's timers
// (`main_timers` must be run by the main thread). When the thread cannot start, a warning is
// logged and nothing is tracked.
void setup_beachball_tracking(base::TimerQueue& main_timers, channel::Channel channel);

}  // namespace vorn::hang_detector
