#pragma once

#include <optional>
#include <string>

#include "app/terminal/model/blocks/block.h"
#include "app/terminal/model/session/host_info.h"
#include "app/terminal/model/session/sessions.h"

namespace vorn::terminal {

// The host the block's prompt came from: the session of its hook's id, when still known.
std::optional<HostInfo> host_info_for_block(const Block& block, const Sessions& sessions);

// "user@machine:" for a remote host; none for a local one or none at all.
std::optional<std::string> user_and_machine_name_string(const std::optional<HostInfo>& host);

// The working directory as the built-in prompt shows it: ">" without one, the home directory
// of the host shortened to "~".
std::string display_path_string(const std::optional<HostInfo>& host,
                                const std::optional<std::string>& working_directory);

}  // namespace vorn::terminal
