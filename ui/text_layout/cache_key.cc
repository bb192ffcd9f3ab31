/*
 * Compares and hashes the keys of the text layout cache. An owning key can be viewed as a borrowed
 * one, so stored and looked-up keys go through the same equality and hash. The two must agree:
 * keys that compare equal have to hash alike, or a lookup misses its entry.
 */
#include "ui/text_layout/cache_key.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "ui/fonts/glyph_key.h"

namespace vuvodo::text_layout {
namespace {

using fonts::hash_combine;
using fonts::hash_exact_float;

// NaN is unequal to itself under `==`, so without the second test a key with a NaN size would
// never match its own stored copy.
bool same_float(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool same_optional_float(const std::optional<float>& a, const std::optional<float>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || same_float(*a, *b);
}

// No colour hashes to 1. Packed colours are shifted up by 2, so with a 64-bit `size_t` transparent
// black gives 2 and no colour gives 1.
std::size_t hash_color(const std::optional<base::ColorU>& color) {
  if (!color) return 0x1;
  return (static_cast<std::size_t>(color->r) << 24 | static_cast<std::size_t>(color->g) << 16 |
          static_cast<std::size_t>(color->b) << 8 | color->a) +
         2;
}

uint64_t mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  return h ^ (h >> 33);
}

// A seeded hash of the text, eight bytes at a time, so the seed changes every collision.
uint64_t hash_text(uint64_t seed, std::string_view text) {
  // The length goes in because the tail is padded with zeros: "a" and "a" followed by a zero byte
  // would otherwise hash alike.
  uint64_t h = seed ^ (text.size() * 0x9e3779b97f4a7c15ull);
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t chunk;
    std::memcpy(&chunk, text.data() + i, 8);
    h = mix(h ^ chunk);
  }
  uint64_t tail = 0;
  // Ten bytes make one full chunk and a tail of two. The test keeps an empty view, whose data
  // pointer may be null, away from `memcpy`.
  if (i < text.size()) std::memcpy(&tail, text.data() + i, text.size() - i);
  return mix(h ^ tail);
}

}  // namespace

CacheKeyValue::CacheKeyValue(const CacheKeyRef& key)
    : text(key.text),
      font_size(key.font_size),
      line_height_ratio(key.line_height_ratio),
      runs(key.runs.begin(), key.runs.end()),
      max_width(key.max_width),
      max_height(key.max_height),
      clip_direction(key.clip_direction) {}

// The result's runs point into this object, so it is valid only while this value lives and its
// runs stay unchanged.
CacheKeyRef CacheKeyValue::key() const {
  return {
      text,      font_size,  line_height_ratio, std::span<const StyleRun>(runs.data(), runs.size()),
      max_width, max_height, clip_direction};
}

bool operator==(const CacheKeyRef& a, const CacheKeyRef& b) {
  // `std::equal` gets both ends of both ranges, so run lists of different length compare unequal
  // without reading past the shorter one.
  return a.text == b.text && same_float(a.font_size, b.font_size) &&
         same_float(a.line_height_ratio, b.line_height_ratio) &&
         std::equal(a.runs.begin(), a.runs.end(), b.runs.begin(), b.runs.end()) &&
         same_float(a.max_width, b.max_width) && same_optional_float(a.max_height, b.max_height) &&
         a.clip_direction == b.clip_direction;
}

std::size_t CacheKeyHash::operator()(const CacheKeyRef& key) const {
  std::size_t h = hash_text(seed_, key.text);
  h = hash_combine(h, hash_exact_float(key.font_size));
  h = hash_combine(h, hash_exact_float(key.line_height_ratio));
  for (const StyleRun& run : key.runs) {
    h = hash_combine(h, run.start);
    h = hash_combine(h, run.end);
    h = hash_combine(h, static_cast<std::size_t>(run.style.font_id));
    h = hash_combine(h, hash_color(run.style.style.foreground));
    h = hash_combine(h, hash_color(run.style.style.background));
  }
  h = hash_combine(h, hash_exact_float(key.max_width));
  // A missing height or direction hashes as a fixed number. A real value may hash the same, which
  // costs only a collision, since equality tells the keys apart.
  h = hash_combine(h, key.max_height ? hash_exact_float(*key.max_height) : 0x3);
  return hash_combine(h, key.clip_direction ? static_cast<std::size_t>(*key.clip_direction) : 0x5);
}

}  // namespace vuvodo::text_layout
