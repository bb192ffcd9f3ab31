#pragma once

#include "app/completion/engine/completion_location.h"
#include "app/completion/engine/completion_results.h"
#include "app/completion/signatures/signature.h"
#include "base/match_type.h"

namespace vorn::completion {

// The options of the signature for an option location: long ones matched against what follows
// "--", short ones joined onto the letters typed after "-".
CompletionResults complete_options(base::Matcher matcher, const CompletionLocation& location,
                                   const Signature* signature);

}  // namespace vorn::completion
