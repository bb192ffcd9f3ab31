#pragma once

#include <cstdint>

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

// A 2-D vector of whole device pixels.
struct Vector2I {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Vector2I&, const Vector2I&) = default;
};

// An integer rectangle from its minimum to its maximum corner (max exclusive); y grows downward.
struct RectI {
  Vector2I min;
  Vector2I max;
  int32_t width() const { return max.x - min.x; }
  int32_t height() const { return max.y - min.y; }
  friend bool operator==(const RectI&, const RectI&) = default;
};

}  // namespace vuvodo
