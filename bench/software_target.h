#pragma once

// The drawn-frame benchmarks draw offscreen on Mesa's software rasteriser, so that their figures
// do not depend on the machine's graphics hardware.

#include <stdlib.h>

#include <memory>

#include "base/error.h"
#include "ui/platform/linux/renderer/offscreen_target.h"

namespace bench {

inline base::Result<std::unique_ptr<vuvodo::linux_platform::OffscreenTarget>> software_target(
    vuvodo::Vector2I size) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  return vuvodo::linux_platform::OffscreenTarget::create(size);
}

}  // namespace bench
