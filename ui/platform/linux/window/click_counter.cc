#include "ui/platform/linux/window/click_counter.h"

#include <cmath>

namespace vuvodo::linux_platform {
namespace {

// SDL's own defaults for a multiple click.
constexpr uint32_t kMultipleClickMs = 500;
constexpr float kMultipleClickRadius = 32.0f;

}  // namespace

uint32_t ClickCounter::press(uint8_t button, Vector2F position, uint32_t time_ms) {
  // Unsigned subtraction: the server's clock wraps after 49 days.
  bool continues = last_ && last_->button == button && time_ms - last_->time_ms <= kMultipleClickMs &&
                   std::fabs(position.x - last_->position.x) <= kMultipleClickRadius &&
                   std::fabs(position.y - last_->position.y) <= kMultipleClickRadius;
  uint32_t count = continues ? last_->count + 1 : 1;
  last_ = Press{button, position, time_ms, count};
  return count;
}

}  // namespace vuvodo::linux_platform
