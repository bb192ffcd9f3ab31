#pragma once

#include <cstdint>

namespace base {

// An RGBA colour with 8-bit channels.
struct ColorU {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  friend bool operator==(const ColorU&, const ColorU&) = default;
};

}  // namespace base
