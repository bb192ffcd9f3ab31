#pragma once

#include <string>

#include "app/terminal/model/blocks/block.h"

namespace vorn::terminal {

// A block's command in one line: its trimmed text, or the first line and "..." when it has more.
std::string command_summary(const Block& block);

}  // namespace vorn::terminal
