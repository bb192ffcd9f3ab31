#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "base/error.h"

typedef struct _XDisplay Display;

namespace vuvodo::linux_platform {

struct SelectionReadLimits {
  // The most the owner may take to start answering, and then between two pieces.
  std::chrono::milliseconds answer_timeout{2000};
  // More than this is refused, so that a hostile owner cannot fill memory.
  std::size_t max_bytes = 64 * 1024 * 1024;
};

// Asks the owner of `selection` for its content as `target` on `window` of `display` (which must
// select PropertyChangeMask) and waits for it, taking large contents in pieces (INCR). Nothing
// when the owner has no such content; an error when it does not answer in time or sends too much.
// Blocks the calling thread, which must be the only user of `display` meanwhile.
base::Result<std::optional<std::string>> read_selection(Display* display, unsigned long window,
                                                        const char* selection, const char* target,
                                                        const SelectionReadLimits& limits);

}  // namespace vuvodo::linux_platform
