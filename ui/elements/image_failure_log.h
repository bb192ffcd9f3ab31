#pragma once

#include "base/error.h"

namespace vuvodo {

// Logs that a picture or icon cannot be drawn, once per distinct failure: elements ask for it
// again on every frame.
void log_image_failure(const base::Error& error);

}  // namespace vuvodo
