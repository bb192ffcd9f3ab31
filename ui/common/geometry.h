#pragma once

namespace vuvodo {

// A 2-D vector in logical pixels.
struct Vector2F {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vector2F&, const Vector2F&) = default;
  friend Vector2F operator+(Vector2F a, Vector2F b) { return {a.x + b.x, a.y + b.y}; }
};

// An axis-aligned rectangle from its minimum to its maximum corner; y grows downward.
struct RectF {
  Vector2F min;
  Vector2F max;
  friend bool operator==(const RectF&, const RectF&) = default;
};

}  // namespace vuvodo
