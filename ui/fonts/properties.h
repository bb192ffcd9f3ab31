#pragma once

#include <cstddef>
#include <cstdint>

namespace vuvodo::fonts {

enum class Style : uint8_t { Normal = 0, Italic = 1, Oblique = 2 };

// Indices 0..8 stand for the weights 100..900.
enum class Weight : uint8_t {
  Thin = 0,
  ExtraLight = 1,
  Light = 2,
  Normal = 3,
  Medium = 4,
  Semibold = 5,
  Bold = 6,
  ExtraBold = 7,
  Black = 8,
};

// The numeric weight on the 100..900 scale.
constexpr int css_weight(Weight weight) { return 100 * (static_cast<int>(weight) + 1); }

// What a caller asks of a family's faces.
struct Properties {
  Style style = Style::Normal;
  Weight weight = Weight::Normal;
  friend bool operator==(const Properties&, const Properties&) = default;
};

}  // namespace vuvodo::fonts
