#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace base {

// Merges overlapping or touching ranges (anything with `start` and `end`), in place. The
// ranges must already be ordered by start.
template <typename Range>
std::vector<Range> merge_ranges(std::vector<Range> ranges) {
  size_t index = 1;
  while (index < ranges.size()) {
    Range& previous = ranges[index - 1];
    const Range current = ranges[index];
    if (previous.end < current.start) {
      ++index;
      continue;
    }
    ranges.erase(ranges.begin() + static_cast<std::ptrdiff_t>(index));
    previous.start = std::min(previous.start, current.start);
    previous.end = std::max(previous.end, current.end);
  }
  return ranges;
}

// Every distinct text once, at the position of its last occurrence.
std::vector<std::string> dedupe_from_last(std::vector<std::string> items);

}  // namespace base
