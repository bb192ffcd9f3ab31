/*
 * Converts notification settings to and from their stored JSON. Writing goes through append_json,
 * which adds one object to the caller's string; reading goes through read_notifications_settings,
 * which hands the parsed value to notifications_from_value and returns an error if a member does
 * not read. The two directions share kModeNames and the split of the threshold into seconds and
 * nanoseconds, so a change to one side needs the same change on the other.
 */
#include "app/settings/notifications_settings.h"

#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/json_text.h"
#include "base/strict_json.h"

namespace vorn::settings {
namespace {

using base::strict_json::RecordReader;
using base::strict_json::Value;

// These texts are what is stored, so renaming one makes values saved earlier unreadable.
constexpr std::array<base::EnumName<NotificationsMode>, 4> kModeNames = {{
    {NotificationsMode::Unset, "Unset"},
    {NotificationsMode::Dismissed, "Dismissed"},
    {NotificationsMode::Enabled, "Enabled"},
    {NotificationsMode::Disabled, "Disabled"},
}};

constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

nlohmann::ordered_json duration_json(std::chrono::nanoseconds duration) {
  nlohmann::ordered_json out;
  out["secs"] = static_cast<std::uint64_t>(duration.count() / kNanosPerSecond);
  out["nanos"] = static_cast<std::uint32_t>(duration.count() % kNanosPerSecond);
  return out;
}

struct DurationParts {
  std::uint64_t secs = 0;
  std::uint32_t nanos = 0;
};

// Nanoseconds of a second or more carry over: secs 1 with nanos 1'500'000'000 gives 2.5 seconds,
// which duration_json would write as 2 and 500'000'000.
base::Result<std::chrono::nanoseconds> read_duration(const Value& value) {
  RecordReader record(value, RecordReader::Form::kObjectOrArray);
  DurationParts parts;
  record.required("secs", parts.secs, base::strict_json::read_unsigned<std::uint64_t>);
  record.required("nanos", parts.nanos, base::strict_json::read_unsigned<std::uint32_t>);
  return record.finish(parts).and_then(
      [](DurationParts p) -> base::Result<std::chrono::nanoseconds> {
        constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
        // Tests the limit by division, because multiplying first could overflow. The largest
        // accepted pair is 9'223'372'036 seconds with 854'775'807 nanoseconds; one more nanosecond
        // lowers the quotient to 9'223'372'035 and the value is refused.
        if (p.secs > static_cast<std::uint64_t>((kMax - p.nanos) / kNanosPerSecond)) {
          return base::make_error("invalid value: duration too long");
        }
        return std::chrono::nanoseconds(static_cast<std::int64_t>(p.secs) * kNanosPerSecond +
                                        p.nanos);
      });
}

base::Result<NotificationsSettings> notifications_from_value(const Value& value) {
  RecordReader record(value, RecordReader::Form::kObjectOrArray);
  NotificationsSettings settings;
  record.required("mode", settings.mode,
                  [](const Value& v) { return base::strict_json::read_enum(v, kModeNames); });
  record.required("is_long_running_enabled", settings.is_long_running_enabled,
                  base::strict_json::read_bool);
  record.required("long_running_threshold", settings.long_running_threshold, read_duration);
  record.required("is_password_prompt_enabled", settings.is_password_prompt_enabled,
                  base::strict_json::read_bool);
  return record.finish(settings);
}

}  // namespace

void append_json(std::string& out, const NotificationsSettings& settings) {
  // The ordered type keeps members in the order they are added here, so the stored text has a
  // stable layout.
  nlohmann::ordered_json json;
  json["mode"] = base::name_of(settings.mode, kModeNames);
  json["is_long_running_enabled"] = settings.is_long_running_enabled;
  json["long_running_threshold"] = duration_json(settings.long_running_threshold);
  json["is_password_prompt_enabled"] = settings.is_password_prompt_enabled;
  out += base::json_text(json);
}

base::Result<NotificationsSettings> read_notifications_settings(std::string_view text) {
  return base::strict_json::read_text(text, notifications_from_value);
}

}  // namespace vorn::settings
