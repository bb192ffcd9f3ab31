#pragma once

#include <string_view>
#include <vector>

#include "app/completion/engine/suggestion.h"
#include "app/completion/signatures/generator.h"
#include "base/match_type.h"

namespace vorn::completion {

// A generator's values that match the query (the word as the shell reads it), in the order the
// generator asks for. A value holding a control character is dropped: a line feed or carriage
// return in the command line would end it and run the rest as a command of its own.
std::vector<MatchedSuggestion> matched_generated_values(GeneratorResults results,
                                                        std::string_view query,
                                                        base::Matcher matcher);

}  // namespace vorn::completion
