/*
 * Parses an RFC 3339 date-time by moving one position through the text from left to right. Two
 * small readers each consume a piece and advance that position only on success, so the fixed-width
 * fields chain in one short-circuit test. Calendar and clock ranges are checked next, then come
 * the fraction, the zone and the demand that nothing is left over.
 */
#include "base/rfc3339.h"

#include <fmt/format.h>

namespace base {
namespace {

// Reads exactly `digits` decimal digits at `at`, advancing it.
bool rfc3339_digits(std::string_view text, size_t& at, int digits, int& out) {
  if (at + static_cast<size_t>(digits) > text.size()) return false;
  out = 0;
  for (int i = 0; i < digits; ++i) {
    const char c = text[at + static_cast<size_t>(i)];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  at += static_cast<size_t>(digits);
  return true;
}

// Takes one character out of `allowed`; at the end of the text it fails instead of reading past
// it.
bool rfc3339_char(std::string_view text, size_t& at, std::string_view allowed) {
  if (at >= text.size() || allowed.find(text[at]) == std::string_view::npos) return false;
  ++at;
  return true;
}

}  // namespace

Result<Rfc3339Time> parse_rfc3339(std::string_view text) {
  auto invalid = [&] { return make_error(fmt::format("invalid RFC 3339 date-time: {:?}", text)); };
  size_t at = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!rfc3339_digits(text, at, 4, year) || !rfc3339_char(text, at, "-") ||
      !rfc3339_digits(text, at, 2, month) || !rfc3339_char(text, at, "-") ||
      !rfc3339_digits(text, at, 2, day) || !rfc3339_char(text, at, "Tt ") ||
      !rfc3339_digits(text, at, 2, hour) || !rfc3339_char(text, at, ":") ||
      !rfc3339_digits(text, at, 2, minute) || !rfc3339_char(text, at, ":") ||
      !rfc3339_digits(text, at, 2, second)) {
    return invalid();
  }
  const std::chrono::year_month_day date{std::chrono::year(year),
                                         std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // Two digits alone would let through month 13 or 29 February 2023; ok() refuses both.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return invalid();
  std::chrono::nanoseconds fraction{0};
  if (at < text.size() && text[at] == '.') {
    ++at;
    const size_t first = at;
    // What the next fraction digit is worth in nanoseconds: .25 adds 2 * 100,000,000 and 5 *
    // 10,000,000. After nine digits it is 0, so further digits are consumed but add nothing.
    std::int64_t scale = 100'000'000;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      fraction += std::chrono::nanoseconds((text[at] - '0') * scale);
      scale /= 10;
      ++at;
    }
    // A dot needs at least one digit behind it.
    if (at == first) return invalid();
  }
  std::chrono::minutes offset{0};
  // The test itself consumes the Z, so the branch has nothing left to do and the offset stays
  // zero.
  if (rfc3339_char(text, at, "Zz")) {
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const bool negative = text[at] == '-';
    ++at;
    int offset_hours = 0, offset_minutes = 0;
    if (!rfc3339_digits(text, at, 2, offset_hours) || !rfc3339_char(text, at, ":") ||
        !rfc3339_digits(text, at, 2, offset_minutes) || offset_hours > 23 || offset_minutes > 59) {
      return invalid();
    }
    offset = std::chrono::hours(offset_hours) + std::chrono::minutes(offset_minutes);
    if (negative) offset = -offset;
  } else {
    return invalid();
  }
  if (at != text.size()) return invalid();
  const auto local = std::chrono::sys_days(date).time_since_epoch() + std::chrono::hours(hour) +
                     std::chrono::minutes(minute) + std::chrono::seconds(second) + fraction;
  // The offset is subtracted to reach UTC: 14:56 at +02:00 is 12:56.
  return Rfc3339Time{std::chrono::sys_time<std::chrono::nanoseconds>(local - offset), offset};
}

}  // namespace base
