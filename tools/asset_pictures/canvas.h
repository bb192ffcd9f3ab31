#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace asset_pictures {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

Rgb hex(uint32_t rrggbb);
Rgb mix(Rgb a, Rgb b, float t);

// A floating-point RGBA picture with the few shapes our pictures are drawn from. Every shape
// is anti-aliased by its signed distance, so edges stay smooth after JPEG compression.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  void vertical_gradient(Rgb top, Rgb bottom);
  void diagonal_gradient(Rgb from, Rgb to);
  // A soft disc: full `alpha` inside `radius`, fading out over `softness` pixels.
  void disc(float cx, float cy, float radius, Rgb color, float alpha, float softness = 1.5f);
  void ellipse(float cx, float cy, float rx, float ry, float angle, Rgb color, float alpha);
  void rect(float x, float y, float w, float h, Rgb color, float alpha);
  void rounded_rect(float x, float y, float w, float h, float radius, Rgb color, float alpha);
  void rounded_rect_gradient(float x, float y, float w, float h, float radius, Rgb from, Rgb to,
                             float alpha = 1);
  // A stroke from (x0, y0) to (x1, y1) with round ends.
  void line(float x0, float y0, float x1, float y1, float width, Rgb color, float alpha);
  // Everything below the curve y = base + amplitude·sin(frequency·x + phase) + wobble.
  void wave_layer(float base, float amplitude, float frequency, float phase, Rgb color,
                  float alpha);
  // Light veins along the level lines of a turbulence field (for stone).
  void veins(Rgb color, float scale, float strength, uint32_t seed);
  // Fine grain so large flat areas do not band.
  void grain(float amount, uint32_t seed);

  // 8-bit RGB rows, or RGBA rows with `alpha`.
  std::vector<uint8_t> rgb8() const;
  std::vector<uint8_t> rgba8() const;

 private:
  void blend(int x, int y, Rgb color, float alpha);

  int width_;
  int height_;
  std::vector<Rgb> pixels_;
  std::vector<float> alpha_;
};

// A small deterministic generator, so every build makes the same pictures.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  // Uniform in [0, 1).
  float next();
  float between(float low, float high) { return low + (high - low) * next(); }

 private:
  uint32_t state_;
};

}  // namespace asset_pictures
