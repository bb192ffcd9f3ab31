#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "ui/common/geometry.h"
#include "ui/elements/accessibility_content.h"

namespace vuvodo::linux_platform {

// What the key window was told to say.
struct Announcement {
  std::string label;  // the help text, empty without one
  std::string value;
  std::optional<RectF> frame;
  std::string text;      // value, one space, help
  std::string priority;  // the high level, as text
  friend bool operator==(const Announcement&, const Announcement&) = default;
};

// There is no screen-reader bridge on this desktop yet: announcements are recorded, the latest
// ones kept, and logged at debug level (they may hold typed text).
class Announcer {
 public:
  static constexpr std::size_t kKept = 100;

  // Nothing when the key window is not one of ours.
  void announce(const AccessibilityContent& content, bool key_window_is_ours);
  const std::deque<Announcement>& announcements() const { return announcements_; }

 private:
  std::deque<Announcement> announcements_;
};

}  // namespace vuvodo::linux_platform
