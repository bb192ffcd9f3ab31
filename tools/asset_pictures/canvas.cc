/*
 * Rasterises shapes into a float colour and an alpha per pixel. Most shapes scan a box around
 * themselves, measure the signed distance from each pixel's centre to the edge, turn it into an
 * opacity with `coverage` and hand it to `blend`, which clips to the picture. Gradients and veins
 * compute a colour or strength for the whole picture instead. `grain` changes the stored colours
 * directly, and the two export methods clamp and round them to bytes.
 */
#include "tools/asset_pictures/canvas.h"

#include <algorithm>
#include <cmath>

namespace asset_pictures {
namespace {

// Distance is negative inside a shape. With softness 1.5 the result is 1 at -0.75, 0.5 on the edge
// and 0 at 0.75. Softness must be above zero.
float coverage(float distance, float softness) {
  return std::clamp(0.5f - distance / softness, 0.0f, 1.0f);
}

// Depends on its arguments alone, so a grid point gets the same value each time. Unsigned
// arithmetic wraps by definition, negative coordinates included. The result lies in [0, 1], both
// ends possible.
float hash_noise(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

float smooth_noise(float x, float y, uint32_t seed) {
  // `floor` rather than a cast, which would round negatives towards zero: -0.3 belongs to cell -1
  // with fraction 0.7.
  int xi = static_cast<int>(std::floor(x));
  int yi = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(xi);
  float fy = y - static_cast<float>(yi);
  // Flattens the slope at cell borders so the grid doesn't show; 0.25 becomes about 0.16.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = hash_noise(xi, yi, seed), b = hash_noise(xi + 1, yi, seed);
  float c = hash_noise(xi, yi + 1, seed), d = hash_noise(xi + 1, yi + 1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Adds five octaves, each twice as fine and half as strong. Folding the noise around 0.5 makes the
// creases, and the sum stays below 0.97.
float turbulence(float x, float y, uint32_t seed) {
  float sum = 0, scale = 1;
  for (int octave = 0; octave < 5; ++octave) {
    sum += std::fabs(smooth_noise(x * scale, y * scale, seed + octave) - 0.5f) / scale;
    scale *= 2;
  }
  return sum;
}

// Clamps first because grain can push a colour out of range; adding 0.5 rounds, so 0.5 gives 128.
uint8_t to_byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// Takes 0xRRGGBB: 0xff5a36 becomes about (1, 0.353, 0.212).
Rgb hex(uint32_t c) {
  return {static_cast<float>((c >> 16) & 0xff) / 255.0f,
          static_cast<float>((c >> 8) & 0xff) / 255.0f, static_cast<float>(c & 0xff) / 255.0f};
}

Rgb mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width * height)),
      alpha_(static_cast<size_t>(width * height), 0.0f) {}

// Paints over what is there. As pixels start black and transparent, the stored colour is already
// multiplied by its alpha: white at 0.5 gives 0.5 for both, and a second coat 0.75. Alpha must not
// exceed 1.
void Canvas::blend(int x, int y, Rgb color, float alpha) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
  size_t i = static_cast<size_t>(y * width_ + x);
  pixels_[i] = mix(pixels_[i], color, alpha);
  alpha_[i] = alpha + alpha_[i] * (1 - alpha);
}

void Canvas::vertical_gradient(Rgb top, Rgb bottom) {
  for (int y = 0; y < height_; ++y) {
    // Dividing by height - 1 makes the last row exactly `bottom`; this needs at least two rows.
    Rgb row = mix(top, bottom, static_cast<float>(y) / static_cast<float>(height_ - 1));
    for (int x = 0; x < width_; ++x) blend(x, y, row, 1);
  }
}

void Canvas::diagonal_gradient(Rgb from, Rgb to) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float t = (static_cast<float>(x) / width_ + static_cast<float>(y) / height_) / 2;
      blend(x, y, mix(from, to, t), 1);
    }
  }
}

// `radius` is where the opacity is half, with the fade centred on it: radius 100 and softness 60
// are full up to 70 and gone at 130.
void Canvas::disc(float cx, float cy, float radius, Rgb color, float alpha, float softness) {
  int x0 = static_cast<int>(cx - radius - softness), x1 = static_cast<int>(cx + radius + softness);
  int y0 = static_cast<int>(cy - radius - softness), y1 = static_cast<int>(cy + radius + softness);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
      blend(x, y, color, alpha * coverage(d - radius, softness));
    }
  }
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, float angle, Rgb color, float alpha) {
  float c = std::cos(angle), s = std::sin(angle), reach = std::max(rx, ry) + 2;
  for (int y = static_cast<int>(cy - reach); y <= static_cast<int>(cy + reach); ++y) {
    for (int x = static_cast<int>(cx - reach); x <= static_cast<int>(cx + reach); ++x) {
      float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      // Turns the offset into the ellipse's own axes, scaled so that the edge lies at length 1.
      float u = (dx * c + dy * s) / rx, v = (-dx * s + dy * c) / ry;
      // An approximate distance, true along the short axis. Past the long ends it comes out too
      // small, so the edge is softer there.
      float d = (std::sqrt(u * u + v * v) - 1) * std::min(rx, ry);
      blend(x, y, color, alpha * coverage(d, 1.5f));
    }
  }
}

void Canvas::rect(float x, float y, float w, float h, Rgb color, float alpha) {
  rounded_rect(x, y, w, h, 0, color, alpha);
}

void Canvas::rounded_rect(float x, float y, float w, float h, float radius, Rgb color,
                          float alpha) {
  rounded_rect_gradient(x, y, w, h, radius, color, color, alpha);
}

void Canvas::rounded_rect_gradient(float x, float y, float w, float h, float radius, Rgb from,
                                   Rgb to, float alpha) {
  for (int py = static_cast<int>(y) - 1; py <= static_cast<int>(y + h) + 1; ++py) {
    for (int px = static_cast<int>(x) - 1; px <= static_cast<int>(x + w) + 1; ++px) {
      // `fabs` folds the four corners into one; qx and qy are measured from the centre of that
      // corner's arc. The radius must not exceed half the shorter side.
      float qx = std::fabs(static_cast<float>(px) + 0.5f - (x + w / 2)) - (w / 2 - radius);
      float qy = std::fabs(static_cast<float>(py) + 0.5f - (y + h / 2)) - (h / 2 - radius);
      // The first term counts outside the arc centres, the second inside. For a 44-pixel square
      // with radius 11, the middle gives -11 - 11 = -22.
      float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                std::min(std::max(qx, qy), 0.0f) - radius;
      // The loops go a little past the shape, where t would leave 0 to 1.
      float t = std::clamp(
          ((static_cast<float>(px) - x) / w + (static_cast<float>(py) - y) / h) / 2, 0.0f, 1.0f);
      blend(px, py, mix(from, to, t), alpha * coverage(d, 1.0f));
    }
  }
}

void Canvas::line(float x0, float y0, float x1, float y1, float width, Rgb color, float alpha) {
  float lo_x = std::min(x0, x1) - width, hi_x = std::max(x0, x1) + width;
  float lo_y = std::min(y0, y1) - width, hi_y = std::max(y0, y1) + width;
  // The lower bound avoids dividing by zero when both ends coincide; the stroke is then a dot.
  float dx = x1 - x0, dy = y1 - y0, length2 = std::max(dx * dx + dy * dy, 1e-6f);
  for (int y = static_cast<int>(lo_y); y <= static_cast<int>(hi_y); ++y) {
    for (int x = static_cast<int>(lo_x); x <= static_cast<int>(hi_x); ++x) {
      float px = static_cast<float>(x) + 0.5f - x0, py = static_cast<float>(y) + 0.5f - y0;
      // The nearest point on the segment. Clamping it to the ends is what makes them round.
      float t = std::clamp((px * dx + py * dy) / length2, 0.0f, 1.0f);
      float d = std::hypot(px - dx * t, py - dy * t) - width / 2;
      blend(x, y, color, alpha * coverage(d, 1.0f));
    }
  }
}

void Canvas::wave_layer(float base, float amplitude, float frequency, float phase, Rgb color,
                        float alpha) {
  for (int x = 0; x < width_; ++x) {
    float fx = static_cast<float>(x);
    // The second, faster wave breaks the regularity. Together they stay within 1.35 amplitudes of
    // `base`, or 54 pixels for an amplitude of 40.
    float top = base + amplitude * std::sin(frequency * fx + phase) +
                amplitude * 0.35f * std::sin(frequency * 2.7f * fx + phase * 1.3f);
    for (int y = std::max(0, static_cast<int>(top) - 1); y < height_; ++y) {
      blend(x, y, color, alpha * coverage(top - static_cast<float>(y), 1.0f));
    }
  }
}

void Canvas::veins(Rgb color, float scale, float strength, uint32_t seed) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      float t = turbulence(static_cast<float>(x) / scale, static_cast<float>(y) / scale, seed);
      float v = std::sin((static_cast<float>(x + y) / scale) * 3.0f + t * 9.0f);
      // Strongest where the sine crosses zero; the power keeps veins thin: |v| = 0.1 leaves 0.43,
      // 0.5 just 0.004.
      blend(x, y, color, strength * std::pow(1 - std::fabs(v), 8.0f));
    }
  }
}

void Canvas::grain(float amount, uint32_t seed) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // At most half of `amount` either way, the same for all three channels; alpha is untouched.
      // An amount of 0.02 shifts a byte by up to about 2.5.
      float n = (hash_noise(x, y, seed) - 0.5f) * amount;
      Rgb& p = pixels_[static_cast<size_t>(y * width_ + x)];
      p = {p.r + n, p.g + n, p.b + n};
    }
  }
}

std::vector<uint8_t> Canvas::rgb8() const {
  std::vector<uint8_t> out;
  out.reserve(pixels_.size() * 3);
  for (const Rgb& p : pixels_) {
    out.push_back(to_byte(p.r));
    out.push_back(to_byte(p.g));
    out.push_back(to_byte(p.b));
  }
  return out;
}

std::vector<uint8_t> Canvas::rgba8() const {
  std::vector<uint8_t> out;
  out.reserve(pixels_.size() * 4);
  for (size_t i = 0; i < pixels_.size(); ++i) {
    // Colours were mixed over black; undo that where the picture is translucent.
    float a = alpha_[i];
    // Fully transparent pixels have no colour to recover, and 0 avoids the division. White at
    // alpha 0.5 is stored as 0.5 and comes back as 1.
    float k = a > 0 ? 1 / a : 0;
    out.push_back(to_byte(pixels_[i].r * k));
    out.push_back(to_byte(pixels_[i].g * k));
    out.push_back(to_byte(pixels_[i].b * k));
    out.push_back(to_byte(a));
  }
  return out;
}

// A xorshift step; a state of zero would stay zero. The top 24 bits fit a float exactly, so the
// result never rounds up to 1.
float Random::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) / 16777216.0f;
}

}  // namespace asset_pictures
