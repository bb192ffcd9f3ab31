#pragma once

#include <cstdint>
#include <optional>

namespace vuvodo {

// An 8-bit-per-channel colour: red, green, blue, alpha.
struct ColorU {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  friend bool operator==(const ColorU&, const ColorU&) = default;
};

// The colours of a stretch of text; either may be absent.
struct TextStyle {
  std::optional<ColorU> foreground;
  std::optional<ColorU> background;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace vuvodo
