#pragma once

#include <cstdint>
#include <optional>

#include "ui/common/geometry.h"

namespace vuvodo::linux_platform {

// Counts a press as the first, second, third… click of a run: the same button again, near the
// last press and soon after it, as SDL counts them. The time is when the press happened (the X
// server's time where there is one), so a loop that reads its events late neither joins two
// single clicks nor splits a double one.
class ClickCounter {
 public:
  uint32_t press(uint8_t button, Vector2F position, uint32_t time_ms);

 private:
  struct Press {
    uint8_t button;
    Vector2F position;
    uint32_t time_ms;
    uint32_t count;
  };
  std::optional<Press> last_;
};

}  // namespace vuvodo::linux_platform
