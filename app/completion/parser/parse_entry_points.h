#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/completion/parser/command.h"
#include "app/completion/parser/lite_command.h"

namespace vorn::completion {

// The command being typed at the end of the line, followed into open substitutions, or the
// last command before the body of a here-document that the line ends in.
std::optional<LiteCommand> parse_for_completions(std::string_view line);

// The command itself, or the one inside its last word when that ends in an open substitution;
// null when that substitution holds no command yet.
const SpannedCommand* last_unclosed_command(const SpannedCommand& command);

// The innermost command whose span holds `offset`, both ends counted.
std::optional<SpannedCommand> command_at_cursor(const std::vector<SpannedCommand>& commands,
                                                uint64_t offset);

}  // namespace vorn::completion
