#pragma once

#include <optional>
#include <variant>

#include "base/color.h"
#include "ui/common/geometry.h"

namespace vuvodo {

// Start and end are in units of the rectangle's size: (0, 0) its top-left, (1, 1) its
// bottom-right corner.
struct Gradient {
  base::ColorU start_color;
  base::ColorU end_color;
  Vector2F start;
  Vector2F end;
  friend bool operator==(const Gradient&, const Gradient&) = default;

  static Gradient vertical(base::ColorU top, base::ColorU bottom) {
    return {top, bottom, {0, 0}, {0, 1}};
  }
  static Gradient horizontal(base::ColorU left, base::ColorU right) {
    return {left, right, {0, 0}, {1, 0}};
  }
};

// Transparent (the default), one colour, or a gradient.
struct Fill {
  std::variant<std::monostate, base::ColorU, Gradient> value;
  friend bool operator==(const Fill&, const Fill&) = default;

  static Fill none() { return {}; }
  static Fill solid(base::ColorU color) { return {color}; }
  static Fill gradient(Gradient gradient) { return {gradient}; }
  bool is_none() const { return std::holds_alternative<std::monostate>(value); }
};

// The width applies to the flagged sides only.
struct Border {
  Fill fill;
  float width = 0;
  bool top = false;
  bool left = false;
  bool bottom = false;
  bool right = false;
  friend bool operator==(const Border&, const Border&) = default;

  static Border all(float width, Fill fill) { return {fill, width, true, true, true, true}; }
  float top_width() const { return top ? width : 0; }
  float left_width() const { return left ? width : 0; }
  float bottom_width() const { return bottom ? width : 0; }
  float right_width() const { return right ? width : 0; }
};

struct CornerRadius {
  enum class Corners : uint8_t { All, Top, Bottom };
  enum class Unit : uint8_t {
    Pixels,      // logical pixels
    Percentage,  // of the rectangle's smaller side
  };
  Corners corners = Corners::All;
  Unit unit = Unit::Pixels;
  float radius = 0;
  friend bool operator==(const CornerRadius&, const CornerRadius&) = default;

  static CornerRadius pixels(float radius, Corners corners = Corners::All) {
    return {corners, Unit::Pixels, radius};
  }
  static CornerRadius percentage(float percent, Corners corners = Corners::All) {
    return {corners, Unit::Percentage, percent};
  }
};

// The rectangle's own shape, moved by `offset`, grown by `spread` and blurred by `sigma`.
struct DropShadow {
  Vector2F offset;
  float sigma = 0;
  float spread = 0;
  base::ColorU color;
  friend bool operator==(const DropShadow&, const DropShadow&) = default;
};

}  // namespace vuvodo
