#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace vorn::launch_config {

// The file name a configuration is saved under, from the name the user typed: a name with
// its extension is trimmed, any other gets ".yaml" appended as typed. A name that is empty
// or only an extension is "File name is empty".
base::Result<std::string> launch_config_file_name(std::string_view typed);

}  // namespace vorn::launch_config
