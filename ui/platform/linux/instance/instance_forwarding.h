#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace vuvodo::linux_platform {

enum class ForwardOutcome {
  // The running instance took the arguments: this launch is done and exits with status 0.
  Forwarded,
  // Nothing listens (or forwarding is unavailable): this launch starts normally.
  NotRunning,
};

// What a launch opens of its `arguments`: directory and file paths (relative ones against our
// working directory, so read them before it changes) as file URLs, and URLs of `scheme` as they
// are; every other argument is left out with a note on stderr.
std::vector<std::string> launch_urls(std::string_view scheme,
                                     const std::vector<std::string>& arguments);

// A second launch's side: hands the `launch_urls` of `arguments` to the running instance
// `name`. No arguments at all still
// forward, as a request for the application again. An error when an instance runs but did not
// take them.
base::Result<ForwardOutcome> forward_to_running_instance(std::string_view name,
                                                         std::string_view scheme,
                                                         const std::vector<std::string>& arguments);

}  // namespace vuvodo::linux_platform
