#pragma once

#include <string_view>

#include "app/completion/engine/completion_results.h"
#include "app/completion/engine/session_context.h"
#include "base/match_type.h"
#include "base/span.h"

namespace vorn::completion {

// The session's environment variables for a word starting with "$", each offered with its "$".
CompletionResults complete_variables(std::string_view text, base::Matcher matcher,
                                     const SessionContext& context, base::Span word);

}  // namespace vorn::completion
