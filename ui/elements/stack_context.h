#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/common/context.h"
#include "ui/common/geometry.h"

namespace vuvodo {

// Rectangles that elements saved under string keys while painting. A key saved inside a
// stack child becomes visible once that child has finished painting, and keeps its rectangle
// across frames until it is saved again.
class StackContext {
 public:
  void start();
  // Publishes what the innermost frame saved.
  void end();
  // Ignored outside any frame.
  void cache_position(std::string key, RectF rect);
  // Forgets the key at once, saved in an open frame or published.
  void remove_position(std::string_view key);
  std::optional<RectF> get_position(std::string_view key) const;

 private:
  using Positions = std::unordered_map<std::string, RectF, TransparentStringHash, std::equal_to<>>;
  std::vector<Positions> frames_;
  Positions positions_;
};

}  // namespace vuvodo
