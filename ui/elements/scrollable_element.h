#pragma once

#include <optional>

#include "ui/elements/element.h"

namespace vuvodo {

// Where a scrollable child stands, in units of its own choosing (pixels or items).
struct ScrollData {
  float scroll_start = 0;  // in pixels
  float pixels_per_unit = 1;
  float visible_units = 0;
  float total_units = 0;
  friend bool operator==(const ScrollData&, const ScrollData&) = default;
};

// A child that owns its scroll position, so a scrollbar around it can read and move it.
class ScrollableElement : public Element {
 public:
  // From the last layout; none while the child cannot tell.
  virtual std::optional<ScrollData> scroll_data() const = 0;
  // Positive `delta` moves towards the start of the content.
  virtual void scroll_lines(float delta, EventContext& cx) = 0;
  // Whether a scrollbar around the child should turn wheel events into scrolling; a child that
  // scrolls itself on the wheel keeps the default.
  virtual bool should_handle_scroll_wheel() const { return false; }
};

}  // namespace vuvodo
