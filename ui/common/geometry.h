#pragma once

#include <algorithm>
#include <cstdint>

namespace vuvodo {

// A 2-D vector in logical pixels.
struct Vector2F {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vector2F&, const Vector2F&) = default;
  friend Vector2F operator+(Vector2F a, Vector2F b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2F operator-(Vector2F a, Vector2F b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2F operator*(Vector2F a, float k) { return {a.x * k, a.y * k}; }
};

// Component-wise; a NaN component of `a` yields `b`'s.
inline Vector2F max(Vector2F a, Vector2F b) { return {std::max(b.x, a.x), std::max(b.y, a.y)}; }
inline Vector2F min(Vector2F a, Vector2F b) { return {std::min(b.x, a.x), std::min(b.y, a.y)}; }

// An axis-aligned rectangle from its minimum to its maximum corner; y grows downward.
struct RectF {
  Vector2F min;
  Vector2F max;
  friend bool operator==(const RectF&, const RectF&) = default;

  static RectF from_origin_and_size(Vector2F origin, Vector2F size) {
    return {origin, origin + size};
  }
  Vector2F size() const { return max - min; }
  // Edges included.
  bool contains(Vector2F point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  // Strict: rectangles that only touch do not intersect.
  bool intersects(const RectF& other) const {
    return min.x < other.max.x && min.y < other.max.y && other.min.x < max.x && other.min.y < max.y;
  }
  RectF intersection(const RectF& other) const {
    return {vuvodo::max(min, other.min), vuvodo::min(max, other.max)};
  }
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
