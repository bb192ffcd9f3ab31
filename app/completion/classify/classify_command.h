#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>

#include "app/completion/classify/hir.h"
#include "app/completion/classify/parse_error.h"
#include "app/completion/parser/lite_command.h"
#include "app/completion/registry/command_registry.h"

namespace vorn::completion {

// The words that name and feed the command: those after its leading variable assignments
// ("FOO=1 BAR=2 git checkout" -> "git checkout"). All of them when the assignments are all there
// is or a first word is no assignment the shell takes.
std::span<const base::Spanned<std::string>> command_words(const LiteCommand& command);

// The command model of a command and the first problem found against its signature; nothing
// for a command without words. A command outside the catalogue is external.
std::optional<std::pair<hir::Command, std::optional<ParseError>>> classify_command(
    const LiteCommand& command, const CommandRegistry& registry);

}  // namespace vorn::completion
