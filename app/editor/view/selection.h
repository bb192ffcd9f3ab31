#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "app/editor/anchor.h"
#include "app/editor/buffer.h"
#include "app/editor/display_map.h"
#include "app/editor/display_point.h"
#include "app/editor/text.h"

namespace vuvodo {
class AppContext;
}  // namespace vuvodo

namespace vorn::editor {

// One selection of an editor; an empty one is a cursor. `start` never lies after `end`; the
// head is `start` when `reversed`, else `end`.
struct Selection {
  Anchor start;
  Anchor end;
  // Display columns that vertical movement aims at; `end_goal_column` is the cursor's.
  std::optional<std::uint32_t> start_goal_column;
  std::optional<std::uint32_t> end_goal_column;
  bool reversed = false;

  static Selection cursor(const Anchor& at) { return between(at, at); }
  // Forwards from `from` to `to`, without goals.
  static Selection between(const Anchor& from, const Anchor& to) {
    return Selection{from, to, std::nullopt, std::nullopt, false};
  }

  const Anchor& head() const { return reversed ? start : end; }
  const Anchor& tail() const { return reversed ? end : start; }

  bool is_cursor_only(const Buffer& buffer) const;
  // (tail, head) as buffer points.
  std::pair<Point, Point> range(const Buffer& buffer) const;
  // (tail, head) as display points.
  std::pair<DisplayPoint, DisplayPoint> display_range(const DisplayMap& map,
                                                      const vuvodo::AppContext& cx) const;
  bool spans_entire_buffer(const Buffer& buffer) const;
  // (head, tail) in characters.
  std::pair<std::size_t, std::size_t> to_offset(const Buffer& buffer) const;
  // (head, tail) in bytes.
  std::pair<std::size_t, std::size_t> to_byte_offset(const Buffer& buffer) const;

  // Moves the head, flipping the direction when it passes the tail; goals stay.
  void set_head(const Buffer& buffer, const Anchor& new_head);
  // Both ends at `at`, forwards; goals stay.
  void collapse_to(const Anchor& at) {
    start = end = at;
    reversed = false;
  }
  void clear_goals() { start_goal_column = end_goal_column = std::nullopt; }
};

}  // namespace vorn::editor
