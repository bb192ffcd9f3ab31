#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

#include "base/error.h"

namespace base {

// Deeper nesting than any record of ours holds; dumping or walking a deeper value recursively
// could overflow the stack.
inline constexpr std::size_t kMaxJsonDepth = 128;

// Parses a JSON text that came from outside with nlohmann; nesting deeper than kMaxJsonDepth is
// an error. `also`, when given, sees every parse event as nlohmann's own callback does.
Result<nlohmann::json> parse_json(std::string_view text,
                                  const nlohmann::json::parser_callback_t& also = nullptr);

}  // namespace base
