/*
 * Resolves a selection's two anchors against the buffer or display map given on each call,
 * yielding points or offsets. The conversions go through head() and tail(), so direction survives
 * in the order of each pair. Only set_head() changes the selection here, and it keeps `start` from
 * passing `end`.
 */
#include "app/editor/view/selection.h"

#include <algorithm>

#include "app/editor/view/resolved.h"
#include "base/fatal.h"

namespace vorn::editor {

bool Selection::is_cursor_only(const Buffer& buffer) const {
  return resolved_point(buffer, start) == resolved_point(buffer, end);
}

std::pair<Point, Point> Selection::range(const Buffer& buffer) const {
  return {resolved_point(buffer, tail()), resolved_point(buffer, head())};
}

std::pair<DisplayPoint, DisplayPoint> Selection::display_range(const DisplayMap& map,
                                                               const vuvodo::AppContext& cx) const {
  base::Result<DisplayPoint> tail_point = map.to_display_point(cx, tail());
  base::Result<DisplayPoint> head_point = map.to_display_point(cx, head());
  if (!tail_point || !head_point) base::fatal("selection should have display points");
  return {*tail_point, *head_point};
}

bool Selection::spans_entire_buffer(const Buffer& buffer) const {
  const auto [a, b] = range(buffer);
  // A reversed selection arrives with the larger point first, so the ends are ordered before
  // comparing.
  return std::min(a, b) == Point{0, 0} && std::max(a, b) == buffer_max_point(buffer);
}

std::pair<std::size_t, std::size_t> Selection::to_offset(const Buffer& buffer) const {
  // Head first, the opposite of range() and display_range(): the pairs can't be unpacked alike.
  return {resolved_offset(buffer, head(), "Should be able to convert selection head to offset."),
          resolved_offset(buffer, tail(), "Should be able to convert selection tail to offset.")};
}

std::pair<std::size_t, std::size_t> Selection::to_byte_offset(const Buffer& buffer) const {
  return {
      resolved_byte_offset(buffer, head(), "Should be able to convert selection head to offset."),
      resolved_byte_offset(buffer, tail(), "Should be able to convert selection tail to offset.")};
}

void Selection::set_head(const Buffer& buffer, const Anchor& new_head) {
  // With the tail at 5 and the head going from 8 to 2, the swap moves the tail into `end`, then
  // `start` becomes 2. A head landing exactly on the tail counts as forwards.
  if (resolved_cmp(buffer, new_head, tail()) < 0) {
    if (!reversed) {
      std::swap(start, end);
      reversed = true;
    }
    start = new_head;
  } else {
    if (reversed) {
      std::swap(start, end);
      reversed = false;
    }
    end = new_head;
  }
}

}  // namespace vorn::editor
