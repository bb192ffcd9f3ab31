#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/error.h"

namespace vuvodo::linux_platform {

using SocketDeadline = std::chrono::steady_clock::time_point;

// Reads exactly `size` bytes from a non-blocking socket, giving up at `deadline`, when the peer
// closes, or when `interrupt` (when not -1) becomes readable; the error says which.
base::Result<std::string> read_exactly(int fd, size_t size, SocketDeadline deadline,
                                       int interrupt = -1);
// Writes all of `bytes` under the same rules; a peer that went away never raises SIGPIPE.
base::Result<void> write_all(int fd, std::string_view bytes, SocketDeadline deadline,
                             int interrupt = -1);

}  // namespace vuvodo::linux_platform
