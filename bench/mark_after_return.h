#pragma once

// The window benchmarks' timing: Return is pressed on the command typed in a terminal, through
// this process's XTEST keyboard so that no program's start-up is timed, and the time runs until
// that command's mark (printed after its output) covers the screen.

#include <chrono>
#include <cstddef>
#include <optional>

#include "bench/screen_mark.h"
#include "bench/x11_terminal.h"

namespace bench {

// A 64-cell mark covers about 5,000 pixels even in xterm's 6 x 13 font.
inline constexpr size_t kMarkPixels = 2'000;

// From the press of Return to the frame where `mark` covers kMarkPixels more pixels than
// `before`; nothing when it has not within `timeout`.
inline std::optional<std::chrono::steady_clock::duration> time_until_mark_after_return(
    const XvfbDisplay& xvfb, const X11Terminal& terminal, const ScreenMark& mark, size_t before,
    std::chrono::seconds timeout) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  press(xvfb, "Return");
  std::optional<Clock::duration> shown;
  for (auto deadline = start + timeout; !shown && Clock::now() < deadline;) {
    if (count_mark(terminal.pixels().grab(), mark) >= before + kMarkPixels) {
      shown = Clock::now() - start;
    }
  }
  return shown;
}

}  // namespace bench
