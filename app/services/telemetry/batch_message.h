#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/config/channel.h"
#include "ui/telemetry/event.h"

namespace vorn::telemetry {

// One message of the usage-analytics batch format, an "identify" or a "track" object. Its own
// keys keep their written order; the objects inside it hold their keys sorted.
using BatchMessage = nlohmann::ordered_json;

BatchMessage to_batch_message(const vuvodo::telemetry::Event& event);

BatchMessage form_track_message(std::string user_id, std::string name,
                                const std::optional<nlohmann::json>& payload,
                                vuvodo::telemetry::UtcDateTime timestamp,
                                vuvodo::telemetry::UtcDateTime session_start);

// RFC 3339 in UTC with the shortest exact fraction of 0, 3, 6 or 9 digits:
// "2022-06-01T12:00:00.250Z".
std::string rfc3339_utc(vuvodo::telemetry::UtcDateTime time);

// Compact UTF-8; bytes that are not valid UTF-8 become U+FFFD instead of failing.
std::string compact_json(const BatchMessage& message);
std::string compact_json(const nlohmann::json& value);

}  // namespace vorn::telemetry
