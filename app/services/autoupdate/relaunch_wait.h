#pragma once

#include <chrono>

namespace vorn::autoupdate {

// In an instance started by a relaunch: waits (at most `limit`) for the instance that started
// it to end, so that the two never hold the database, the telemetry file or the hotkey at once.
// Removes the variable, so shells started later do not inherit it. Returns at once otherwise.
void wait_for_relaunching_instance(std::chrono::milliseconds limit = std::chrono::seconds(60));

}  // namespace vorn::autoupdate
