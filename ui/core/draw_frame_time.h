#pragma once

#include <chrono>

#include "base/channel.h"
#include "base/unique_function.h"

namespace vuvodo {

// One frame-time sample for the metrics collector: whole milliseconds from a window's first
// redraw after its previous drawn frame to its next drawn frame.
struct DrawFrameTimeMs {
  unsigned __int128 ms = 0;
};

// Whole milliseconds of a non-negative duration: seconds × 1000 + nanoseconds ÷ 1,000,000.
unsigned __int128 whole_milliseconds(std::chrono::nanoseconds elapsed);

// The next-frame callback that sends the time since `start` once the frame is drawn.
base::UniqueFunction<void()> draw_frame_time_callback(std::chrono::system_clock::time_point start,
                                                      base::Sender<DrawFrameTimeMs> sender);

}  // namespace vuvodo
