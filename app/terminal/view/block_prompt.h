#pragma once

#include <string>

#include "app/terminal/model/blocks/block_list.h"
#include "app/terminal/model/session/sessions.h"

namespace vorn::terminal {

// The built-in prompt of a block as plain text: its environments, the remote label, the
// working directory and the git branch; "" for an index past the end. The caller holds the
// model lock.
std::string block_prompt(const BlockList& blocks, const Sessions& sessions, BlockIndex index);

}  // namespace vorn::terminal
