#pragma once

#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/text_layout/clip_direction.h"
#include "ui/text_layout/style_run.h"

namespace vuvodo::text_layout {

// A layout request as the cache looks it up, borrowing the caller's text and runs.
struct CacheKeyRef {
  std::string_view text;
  float font_size = 0;
  float line_height_ratio = 0;
  std::span<const StyleRun> runs;
  float max_width = 0;
  // Present only for text frames.
  std::optional<float> max_height;
  // Present only for lines: a cut line fades at the end it names, so it is part of the answer.
  std::optional<ClipDirection> clip_direction;
};

// The same request owning its text and runs, as stored in the cache; one run is held inline.
struct CacheKeyValue {
  explicit CacheKeyValue(const CacheKeyRef& key);
  CacheKeyRef key() const;

  std::string text;
  float font_size = 0;
  float line_height_ratio = 0;
  boost::container::small_vector<StyleRun, 1> runs;
  float max_width = 0;
  std::optional<float> max_height;
  std::optional<ClipDirection> clip_direction;
};

// Floats compare equal when equal or both NaN. Owned and borrowed keys hash and compare alike,
// so the cache looks borrowed keys up without copying them.
bool operator==(const CacheKeyRef& a, const CacheKeyRef& b);

// Seeded per cache, so that keys chosen by outside text cannot be made to collide at will.
class CacheKeyHash {
 public:
  using is_transparent = void;
  explicit CacheKeyHash(uint64_t seed) : seed_(seed) {}

  std::size_t operator()(const CacheKeyRef& key) const;
  std::size_t operator()(const CacheKeyValue& key) const { return (*this)(key.key()); }

 private:
  uint64_t seed_;
};

struct CacheKeyEqual {
  using is_transparent = void;
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    return as_ref(a) == as_ref(b);
  }

 private:
  static CacheKeyRef as_ref(const CacheKeyRef& key) { return key; }
  static CacheKeyRef as_ref(const CacheKeyValue& key) { return key.key(); }
};

}  // namespace vuvodo::text_layout
