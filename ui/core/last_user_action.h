#pragma once

#include <cstdint>

namespace vuvodo {

// The time of the latest user action, in whole seconds since the Unix epoch; process-wide and
// never decreasing, even when the wall clock is set back.
int64_t last_user_action_unix_timestamp();

// Raises the timestamp to `unix_seconds` unless it is already later.
void record_user_action_at(int64_t unix_seconds);

// Raises the timestamp to the current second.
void record_user_action_now();

}  // namespace vuvodo
