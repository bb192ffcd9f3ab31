#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "base/error.h"

namespace vorn::notification {

// The pane whose block raised a desktop notification.
struct BlockOrigin {
  std::uint64_t window_id = 0;
  std::uint64_t pane_group_id = 0;
  std::uint64_t pane_id = 0;
  friend bool operator==(const BlockOrigin&, const BlockOrigin&) = default;
};

// What a desktop notification carries back when it is clicked, as JSON text.
using NotificationContext = std::variant<BlockOrigin>;

// {"BlockOrigin":{"window_id":2,"pane_group_id":57,"pane_id":61}}: the variant name as the only
// key, the fields in this order, no blanks.
std::string to_json_text(const NotificationContext& context);
// Accepts that shape alone: any other key, a missing or repeated field, or a value that is not
// an unsigned integer refuses the text.
base::Result<NotificationContext> parse_notification_context(std::string_view text);

}  // namespace vorn::notification
