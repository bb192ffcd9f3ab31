/*
 * Turns accessibility content into a bounded record of announcements, dropping it when the key
 * window is not ours.
 */
#include "ui/platform/linux/accessibility/announcer.h"

#include "base/logging.h"

namespace vuvodo::linux_platform {

void Announcer::announce(const AccessibilityContent& content, bool key_window_is_ours) {
  if (!key_window_is_ours) {
    return;
  }
  std::string help = content.help.value_or("");
  Announcement announcement{help, content.text, content.frame, content.text + " " + help, "90"};
  base::logger("vuvodo::platform::accessibility")
      ->debug("announcement: \"{}\" (priority {})", announcement.text, announcement.priority);
  // Making room first keeps the size from ever passing kKept.
  if (announcements_.size() == kKept) {
    announcements_.pop_front();
  }
  // Moved only after logging has read it.
  announcements_.push_back(std::move(announcement));
}

}  // namespace vuvodo::linux_platform
