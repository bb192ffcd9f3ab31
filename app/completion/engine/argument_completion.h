#pragma once

#include <string_view>

#include "app/completion/engine/completion_location.h"
#include "app/completion/engine/completion_results.h"
#include "app/completion/engine/session_context.h"
#include "app/completion/parser/lite_command.h"
#include "app/completion/registry/command_registry.h"
#include "base/match_type.h"

namespace vorn::completion {

// The values for an argument location: what the classifier says is missing, else the last
// positional word or option value decides; the file system when the catalogue has nothing.
CompletionResults complete_arguments(const SessionContext& context, std::string_view text,
                                     const LiteCommand& words, base::Matcher matcher,
                                     ClassifiedCommand classified,
                                     const std::optional<SignatureLookup>& lookup,
                                     base::Span location_span);

}  // namespace vorn::completion
