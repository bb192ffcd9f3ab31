#pragma once

// The marks the window benchmarks print after their output: a line of pure red or pure blue
// background, found among a window's grabbed pixels. The colour alternates between runs, so a
// run never sees the mark of the one before.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

struct ScreenMark {
  const char* file;
  const char* sgr;
  bool (*matches)(uint8_t r, uint8_t g, uint8_t b);
};

inline const ScreenMark kScreenMarks[] = {
    {"red", "\x1b[48;2;255;0;0m",
     [](uint8_t r, uint8_t g, uint8_t b) { return r >= 200 && g <= 60 && b <= 60; }},
    {"blue", "\x1b[48;2;0;0;255m",
     [](uint8_t r, uint8_t g, uint8_t b) { return b >= 200 && r <= 60 && g <= 60; }},
};

// The pixels of the mark's colour; pixels are 32-bit little-endian: blue, green, red, unused.
inline size_t count_mark(const std::vector<char>& pixels, const ScreenMark& mark) {
  size_t count = 0;
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    if (mark.matches(static_cast<uint8_t>(pixels[i + 2]), static_cast<uint8_t>(pixels[i + 1]),
                     static_cast<uint8_t>(pixels[i]))) {
      ++count;
    }
  }
  return count;
}

}  // namespace bench
