/*
 * Measures the time from a given start to the moment the returned callback runs, and sends it to a
 * channel as whole milliseconds.
 */
#include "ui/core/draw_frame_time.h"

#include <utility>

#include "base/logging.h"

namespace vuvodo {

unsigned __int128 whole_milliseconds(std::chrono::nanoseconds elapsed) {
  // 1,234,567,890 ns splits into 1 s and 234,567,890 ns, giving 1000 + 234 = 1234; the rest is cut
  // off.
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed);
  auto nanos = elapsed - seconds;
  return static_cast<unsigned __int128>(seconds.count()) * 1000 +
         static_cast<unsigned __int128>(nanos.count()) / 1'000'000;
}

base::UniqueFunction<void()> draw_frame_time_callback(std::chrono::system_clock::time_point start,
                                                      base::Sender<DrawFrameTimeMs> sender) {
  return [start, sender = std::move(sender)] {
    auto elapsed = std::chrono::system_clock::now() - start;
    // The system clock can be set back meanwhile, and a negative duration would become a huge
    // unsigned number.
    if (elapsed < elapsed.zero()) {
      base::logger("vuvodo::core")
          ->warn("Could not measure frame drawn stat {:?}", "clock went backwards");
      return;
    }
    DrawFrameTimeMs sample{
        whole_milliseconds(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed))};
    if (!sender.send(sample)) {
      base::logger("vuvodo::core")
          ->debug("Failed to send to metrics collector {:?}", "receiver is gone");
    }
  };
}

}  // namespace vuvodo
