/*
 * Turns telemetry events into the JSON messages of the usage-analytics batch and writes them as
 * text. Track and active-app events share one builder, while an identify event becomes an object
 * of its own from a few profile fields. The channel and release tag are read when the message is
 * formed, not when the event happened.
 */
#include "app/services/telemetry/batch_message.h"

#include <fmt/format.h>

#include "app/config/channel_state.h"
#include "base/date_time_text.h"
#include "base/json_text.h"

namespace vorn::telemetry {
namespace {

using vuvodo::telemetry::UtcDateTime;

// Objects of the catalogue hold their keys sorted; the copy keeps that order.
BatchMessage to_ordered(const nlohmann::json& value) { return BatchMessage(value); }

BatchMessage integrations(UtcDateTime session_start) {
  // Rounds towards the past, also before 1970: half a second before the epoch gives -1, where
  // truncation would give 0.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(session_start);
  return {{"Amplitude", {{"session_id", seconds.time_since_epoch().count()}}}};
}

// A looked-up profile value as text: a string as its own text, null or missing as the empty
// text, anything else in its JSON form.
std::string text_of(const nlohmann::json& user, std::string_view key) {
  // A missing key has to be caught before the iterator is read.
  auto it = user.find(key);
  if (it == user.end() || it->is_null()) {
    return "";
  }
  return it->is_string() ? it->get<std::string>() : compact_json(*it);
}

}  // namespace

// The "Z" is added here, so `time` has to be in UTC already.
std::string rfc3339_utc(UtcDateTime time) { return base::date_time_text(time) + "Z"; }

BatchMessage form_track_message(std::string user_id, std::string name,
                                const std::optional<nlohmann::json>& payload, UtcDateTime timestamp,
                                UtcDateTime session_start) {
  BatchMessage properties = BatchMessage::object();
  // The key is written even without a payload, as null.
  properties["payload"] = payload ? to_ordered(*payload) : BatchMessage(nullptr);
  properties["release_mode"] = channel::release_mode(channel::ChannelState::channel());
  properties["tag"] = channel::ChannelState::release_tag();
  BatchMessage message = BatchMessage::object();
  message["type"] = "track";
  message["userId"] = std::move(user_id);
  message["event"] = std::move(name);
  message["properties"] = std::move(properties);
  message["timestamp"] = rfc3339_utc(timestamp);
  message["integrations"] = integrations(session_start);
  return message;
}

BatchMessage to_batch_message(const vuvodo::telemetry::Event& event) {
  using namespace vuvodo::telemetry;
  if (const auto* track = std::get_if<Track>(&event.inner)) {
    return form_track_message(track->user_id, track->name, track->payload, event.timestamp,
                              event.session_start);
  }
  // Sent as a track message with a fixed event name and no payload.
  if (const auto* active = std::get_if<AppActive>(&event.inner)) {
    return form_track_message(active->user_id, "Active App Usage", std::nullopt, event.timestamp,
                              event.session_start);
  }
  // The two other kinds have returned by now; `std::get` would throw if the event held anything
  // but an identify.
  const nlohmann::json& user = std::get<Identify>(event.inner).user;
  BatchMessage message = BatchMessage::object();
  message["type"] = "identify";
  message["userId"] = text_of(user, "local_id");
  // Fields are picked by name, so whatever else the profile holds, such as a refresh token, stays
  // out of the message.
  message["traits"] = {{"email", text_of(user, "email")},
                       {"name", text_of(user, "display_name")},
                       {"photoURL", text_of(user, "photo_url")}};
  message["timestamp"] = rfc3339_utc(event.timestamp);
  message["integrations"] = integrations(event.session_start);
  return message;
}

std::string compact_json(const BatchMessage& message) { return base::json_text(message); }

std::string compact_json(const nlohmann::json& value) { return base::json_text(value); }

}  // namespace vorn::telemetry
