#pragma once

#include <memory>
#include <shared_mutex>
#include <span>
#include <string_view>
#include <unordered_map>

#include "ui/text_layout/cache_key.h"
#include "ui/text_layout/clip_direction.h"
#include "ui/text_layout/layout_platform.h"
#include "ui/text_layout/line.h"
#include "ui/text_layout/style_run.h"

namespace vuvodo::text_layout {

// A window's memo of laid-out text across frames: it keeps what the current and the previous
// frame asked for, so unchanged text costs one lookup and text unused for two frames is
// released. Safe to share between threads.
class LayoutCache {
 public:
  explicit LayoutCache(std::shared_ptr<LayoutPlatform> platform);

  std::shared_ptr<const Line> layout_line(std::string_view text, std::span<const StyleRun> runs,
                                          float font_size, float line_height_ratio, float max_width,
                                          ClipDirection clip_direction);
  // `max_height` NaN: no limit.
  std::shared_ptr<const TextFrame> layout_text(std::string_view text,
                                               std::span<const StyleRun> runs, float font_size,
                                               float line_height_ratio, float max_width,
                                               float max_height);
  // Ends a frame: what it used becomes the previous frame, the rest is released.
  void finish_frame();

 private:
  // The two generations of one kind of result, behind one lock so that lookups and
  // `finish_frame` can never wait on each other in opposite orders.
  template <typename Value>
  class Generations {
   public:
    explicit Generations(uint64_t seed);
    template <typename Compute>
    std::shared_ptr<const Value> get(const CacheKeyRef& key, Compute&& compute);
    void finish_frame();

   private:
    using Map = std::unordered_map<CacheKeyValue, std::shared_ptr<const Value>, CacheKeyHash,
                                   CacheKeyEqual>;
    std::shared_mutex mutex_;
    Map previous_;
    Map current_;
  };

  std::shared_ptr<LayoutPlatform> platform_;
  Generations<Line> lines_;
  Generations<TextFrame> frames_;
};

}  // namespace vuvodo::text_layout
