#pragma once

#include <string>
#include <string_view>

#include "app/completion/engine/completer.h"
#include "app/settings/settings.h"
#include "ui/elements/element.h"

namespace vorn::terminal::input {

// The inspected word as the box titles it: a word longer than 16 bytes keeps its first 13 bytes
// (fewer when a character would be cut) and "...".
std::string command_inspector_title(std::string_view token);

// The explanation of the inspected word, drawn above it: the word, a pill naming its kind and,
// when the word has one, its description.
vuvodo::ElementBox render_command_inspector_box(const completion::CommandDescription& description,
                                                const settings::Settings& current);

}  // namespace vorn::terminal::input
