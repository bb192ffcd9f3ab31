/*
 * Turns a release tag into seven numbers that sort in release order; text of another form has no
 * key and never counts as newer.
 */
#include "app/services/autoupdate/release_version.h"

#include <vector>

namespace vorn::autoupdate {
namespace {

std::optional<unsigned> release_number(std::string_view digits) {
  // At most four digits fit a year and keep the value at 9999 or below, so it cannot overflow.
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  unsigned value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

}  // namespace

std::optional<std::array<unsigned, 7>> release_version_key(std::string_view tag) {
  if (tag.size() < 2 || tag.front() != 'v') return std::nullopt;
  std::vector<std::string_view> parts;
  std::string_view rest = tag.substr(1);
  for (size_t dot; (dot = rest.find('.')) != std::string_view::npos; rest.remove_prefix(dot + 1)) {
    parts.push_back(rest.substr(0, dot));
  }
  parts.push_back(rest);
  if (parts.size() != 7) return std::nullopt;
  // For example, "v0.2022.09.07.14.56.stable_01" becomes {0, 2022, 9, 7, 14, 56, 1}.
  std::array<unsigned, 7> key{};
  for (size_t i = 0; i < 6; ++i) {
    auto number = release_number(parts[i]);
    if (!number) return std::nullopt;
    key[i] = *number;
  }
  // "<channel>_<nn>": lower-case letters, an underscore and two digits.
  const std::string_view last = parts[6];
  const size_t underscore = last.rfind('_');
  if (underscore == std::string_view::npos || underscore == 0 ||
      last.size() - underscore - 1 != 2) {
    return std::nullopt;
  }
  // The channel name is checked but left out of the key, so tags of different channels compare by
  // their numbers alone.
  for (char c : last.substr(0, underscore)) {
    if (c < 'a' || c > 'z') return std::nullopt;
  }
  auto build = release_number(last.substr(underscore + 1));
  if (!build) return std::nullopt;
  key[6] = *build;
  return key;
}

bool is_newer_release(std::string_view candidate, std::string_view installed) {
  auto next = release_version_key(candidate);
  auto current = release_version_key(installed);
  // Arrays compare element by element, so the first differing number decides; equal keys are not
  // newer.
  return next && current && *next > *current;
}

}  // namespace vorn::autoupdate
