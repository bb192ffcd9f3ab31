/*
 * Builds the title and body of a desktop notification from a trigger, a command and its output.
 * The trigger gives a suffix for the title and a prefix for the body, and these fixed parts are
 * charged against the length limits first. Command and output are flattened to one line, trimmed,
 * then cut to the room that is left: the command keeps its start, the output its end. Lengths are
 * counted in UTF-8 characters, so a cut never splits a valid sequence.
 */
#include "app/terminal/view/notification_content.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <variant>
#include <vector>

#include "base/utf8.h"

namespace vorn::terminal {
namespace {

// Each limit is three above its kept length, which leaves room for the dots. The quotes around the
// command are not counted.
constexpr int64_t kCommandLimit = 38;
constexpr int64_t kCommandKept = 35;
constexpr int64_t kOutputLimit = 120;
constexpr int64_t kOutputKept = 117;

// Replaced text is not searched again. The searched text must not be empty, or the position would
// never advance.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  size_t start = 0;
  for (size_t found = text.find(from); found != std::string_view::npos;
       found = text.find(from, start)) {
    out.append(text.substr(start, found - start));
    out.append(to);
    start = found + from.size();
  }
  out.append(text.substr(start));
  return out;
}

std::string trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kSpace);
  return std::string(text.substr(first, last - first + 1));
}

// The byte offset of each character; a byte that starts no valid sequence counts as one.
std::vector<size_t> char_starts(std::string_view text) {
  std::vector<size_t> starts;
  for (size_t at = 0; at < text.size();
       at += std::max<size_t>(1, base::utf8_sequence_length(text, at))) {
    starts.push_back(at);
  }
  return starts;
}

int64_t char_count(std::string_view text) { return static_cast<int64_t>(char_starts(text).size()); }

// The first `count` characters; none for a count below one.
std::string first_chars(std::string_view text, int64_t count) {
  const std::vector<size_t> starts = char_starts(text);
  if (count <= 0) return {};
  // Also guards the lookup below, which needs an index inside the list.
  if (static_cast<size_t>(count) >= starts.size()) return std::string(text);
  return std::string(text.substr(0, starts[static_cast<size_t>(count)]));
}

// The last `count` characters; none for a count below one.
std::string last_chars(std::string_view text, int64_t count) {
  const std::vector<size_t> starts = char_starts(text);
  if (count <= 0) return {};
  if (static_cast<size_t>(count) >= starts.size()) return std::string(text);
  return std::string(text.substr(starts[starts.size() - static_cast<size_t>(count)]));
}

// From one second up the value is rounded to whole seconds, so 12.4 gives 12 and 12.6 gives 13.
// Below that it has one decimal: 0.5 stays 0.5, and 0.96 prints as 1.0.
std::string duration_text(std::chrono::nanoseconds run_time) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(run_time);
  const float value =
      static_cast<float>(seconds.count()) + static_cast<float>((run_time - seconds).count()) / 1e9f;
  if (value >= 1.0f) return fmt::format("{}", static_cast<uint64_t>(std::round(value)));
  return fmt::format("{:.1f}", value);
}

}  // namespace

NotificationContent create_notification_content(const NotificationsTrigger& trigger,
                                                std::string_view command, std::string_view output) {
  std::string suffix;
  std::string prefix;
  if (const auto* finished = std::get_if<NotificationsTrigger::LongRunningCommand>(&trigger.kind)) {
    suffix = fmt::format(" {} after {}s", finished->finished ? "finished" : "failed",
                         duration_text(finished->run_time));
  } else {
    suffix = " is waiting for a password";
    prefix = "Latest output: ";
  }

  // A line break becomes a visible backslash and n, which count as two characters. In the output
  // it becomes a space instead, so breaks at either end are trimmed away.
  const std::string one_line_command = trimmed(replace_all(command, "\n", "\\n"));
  // Signed: a long suffix leaves no room at all rather than wrapping around.
  const int64_t suffix_chars = char_count(suffix);
  // The password suffix has 26 characters, so a command of up to 38 - 26 = 12 stays whole and a
  // longer one keeps 35 - 26 = 9.
  std::string quoted =
      char_count(one_line_command) <= kCommandLimit - suffix_chars
          ? "'" + one_line_command + "'"
          : "'" + first_chars(one_line_command, kCommandKept - suffix_chars) + "...'";

  const std::string one_line_output = trimmed(replace_all(output, "\n", " "));
  const int64_t prefix_chars = char_count(prefix);
  // With the 15 characters of the password prefix, up to 105 characters of output stay whole and
  // longer output keeps its last 102.
  std::string shown_output = char_count(one_line_output) <= kOutputLimit - prefix_chars
                                 ? one_line_output
                                 : "..." + last_chars(one_line_output, kOutputKept - prefix_chars);
  return {std::move(quoted) + suffix, std::move(prefix) + shown_output};
}

std::string_view last_output_line(std::string_view output) {
  // Removes one line break at most, so output ending in an empty line gives an empty result.
  if (!output.empty() && output.back() == '\n') output.remove_suffix(1);
  const size_t start = output.rfind('\n');
  std::string_view line = start == std::string_view::npos ? output : output.substr(start + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace vorn::terminal
