#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace vuvodo::linux_platform {

// What a second launch sends the running instance: a 4-byte big-endian payload size, then the
// payload, a 4-byte count and each argument as a 4-byte size and its bytes. The running
// instance answers with one status byte. The bounds keep a hostile peer from making the
// instance hold much memory; real launches send a few paths.
inline constexpr size_t kInstanceHeaderBytes = 4;
inline constexpr size_t kMaxInstancePayloadBytes = 256 * 1024;
inline constexpr uint32_t kMaxInstanceArguments = 1024;
inline constexpr char kInstanceArgumentsTaken = 1;
inline constexpr char kInstanceArgumentsRefused = 0;

// The whole frame, header first; an error when it would pass the bounds.
base::Result<std::string> encode_instance_message(const std::vector<std::string>& arguments);
// The payload size a header announces; an error past the bound.
base::Result<size_t> instance_payload_size(std::string_view header);
// The arguments of a payload that must hold them exactly, nothing missing or left over.
base::Result<std::vector<std::string>> decode_instance_payload(std::string_view payload);

}  // namespace vuvodo::linux_platform
