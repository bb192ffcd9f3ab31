#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/error.h"

namespace base {

// Starts `argv` (argv[0] an absolute path, no shell) as a process of its own that outlives us:
// it inherits the environment and the standard streams but no other descriptor, and is
// re-parented at once, so it never waits as our zombie and no reaper of ours has to collect it.
// `environment` is set on top of ours. Fails when the program could not be executed.
Result<void> spawn_detached(
    const std::vector<std::string>& argv,
    const std::vector<std::pair<std::string, std::string>>& environment = {});

}  // namespace base
