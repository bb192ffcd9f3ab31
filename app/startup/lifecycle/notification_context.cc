/*
 * Writes a notification context as JSON text and reads it back, refusing unknown, missing and
 * repeated keys. Parsing works inwards: the outer object must hold the single key BlockOrigin, and
 * its value then goes to a field reader that fills the struct or returns an error. Writing puts
 * the numbers straight into a fixed template, so the key names there and in the reader's table
 * have to stay the same.
 */
#include "app/startup/lifecycle/notification_context.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/strict_json.h"

namespace vorn::notification {
namespace {

namespace json = base::strict_json;

constexpr std::string_view kBlockOrigin = "BlockOrigin";
constexpr std::array<std::string_view, 3> kFields = {"window_id", "pane_group_id", "pane_id"};

base::Result<BlockOrigin> read_block_origin(const json::Value& value) {
  const json::Value::Object* object = value.object();
  // With the size fixed at three, and unknown and repeated names refused below, a finished loop
  // has filled each field; no separate check for a missing one is needed.
  if (object == nullptr || object->size() != kFields.size()) {
    return base::make_error("BlockOrigin must be an object of window_id, pane_group_id, pane_id");
  }
  BlockOrigin origin;
  // Same order as kFields: the index of a name found there picks the target here, so pane_id is 2
  // in both.
  std::array<std::uint64_t*, 3> outs = {&origin.window_id, &origin.pane_group_id,
                                        &origin.pane_id};
  std::array<bool, 3> seen{};
  for (const auto& member : *object) {
    auto field = std::find(kFields.begin(), kFields.end(), member.key);
    if (field == kFields.end()) {
      return base::make_error(fmt::format("unknown field {} in BlockOrigin", member.key));
    }
    auto index = static_cast<size_t>(field - kFields.begin());
    if (seen[index]) {
      return base::make_error(fmt::format("repeated field {} in BlockOrigin", member.key));
    }
    auto number = json::read_unsigned<std::uint64_t>(member.value);
    if (!number) {
      return base::make_error(fmt::format("{}: {}", member.key, number.error().to_string()));
    }
    seen[index] = true;
    *outs[index] = *number;
  }
  return origin;
}

}  // namespace

std::string to_json_text(const NotificationContext& context) {
  const BlockOrigin& origin = std::get<BlockOrigin>(context);
  return fmt::format(R"({{"BlockOrigin":{{"window_id":{},"pane_group_id":{},"pane_id":{}}}}})",
                     origin.window_id, origin.pane_group_id, origin.pane_id);
}

base::Result<NotificationContext> parse_notification_context(std::string_view text) {
  return json::read_text(text, [](const json::Value& value) -> base::Result<NotificationContext> {
    const json::Value::Object* object = value.object();
    if (object == nullptr || object->size() != 1 || object->front().key != kBlockOrigin) {
      return base::make_error("a notification context is an object whose one key is BlockOrigin");
    }
    auto origin = read_block_origin(object->front().value);
    if (!origin) {
      return tl::unexpected(std::move(origin.error()));
    }
    return NotificationContext(*origin);
  });
}

}  // namespace vorn::notification
