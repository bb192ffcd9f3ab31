/*
 * Parses JSON with nlohmann, bounds its nesting through a callback and turns exceptions into error
 * results.
 */
#include "base/parse_json.h"

#include <fmt/format.h>

namespace base {

Result<nlohmann::json> parse_json(std::string_view text,
                                  const nlohmann::json::parser_callback_t& also) {
  bool too_deep = false;
  const nlohmann::json::parser_callback_t bounded =
      [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        // An opening event's depth counts the containers around it: 128 nested arrays open at
        // depths 0 to 127 and pass, the next opens at 128 and is refused.
        if (opens && static_cast<std::size_t>(depth) >= kMaxJsonDepth) {
          // Dropped unbuilt: the parser itself keeps going without recursion.
          too_deep = true;
          return false;
        }
        return !also || also(depth, event, parsed);
      };
  try {
    nlohmann::json value = nlohmann::json::parse(text, bounded);
    // The value lacks the dropped containers, so it must not be returned. A syntax error throws
    // before this point and is reported instead.
    if (too_deep) {
      return make_error(fmt::format("nesting deeper than {}", kMaxJsonDepth));
    }
    return value;
  } catch (const nlohmann::json::exception& error) {
    return make_error(error.what());
  }
}

}  // namespace base
