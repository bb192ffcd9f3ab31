#pragma once

// Inputs shared by the terminal benchmarks.

#include <cstddef>
#include <random>
#include <string>

#include "app/terminal/model/grid/grid_event.h"

namespace bench {

// What each terminal benchmark feeds per iteration.
inline constexpr size_t kInputBytes = 64u << 20;
// Inputs are made in chunks of this size and fed repeatedly.
inline constexpr size_t kChunkBytes = 4u << 20;

// Random printable lines of 40 to 200 characters, CR LF ended, at least `bytes` long.
inline std::string dense_ascii_lines(size_t bytes) {
  std::mt19937 rng(1);
  std::string out;
  out.reserve(bytes + 256);
  while (out.size() < bytes) {
    const size_t len = 40 + rng() % 160;
    for (size_t i = 0; i < len; ++i) out.push_back(static_cast<char>(0x21 + rng() % 94));
    out += "\r\n";
  }
  return out;
}

class NoEvents final : public vorn::terminal::EventListener {
 public:
  void send_event(vorn::terminal::GridEvent) override {}
};

}  // namespace bench
