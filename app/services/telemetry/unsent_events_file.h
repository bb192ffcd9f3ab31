#pragma once

#include <filesystem>
#include <vector>

#include "app/services/telemetry/batch_message.h"
#include "base/error.h"

namespace vorn::telemetry {

// The usage events left unsent at quit: one compact JSON array of batch messages, newest first.
// Written atomically (a temporary file renamed over it), readable by the user alone.
base::Result<void> write_unsent_events(const std::filesystem::path& path,
                                       const std::vector<BatchMessage>& messages);

// Only "track" and "identify" messages are accepted; any other content refuses the whole file.
base::Result<std::vector<BatchMessage>> read_unsent_events(const std::filesystem::path& path);

}  // namespace vorn::telemetry
