#pragma once

#include <cstddef>
#include <vector>

namespace vorn::editor {

// A range of character offsets.
struct CharRange {
  std::size_t start = 0;
  std::size_t end = 0;
  friend bool operator==(const CharRange&, const CharRange&) = default;
};

// One changed stretch: where it was in the text before an edit and where it is after it.
struct Edit {
  CharRange old_range;
  CharRange new_range;
  friend bool operator==(const Edit&, const Edit&) = default;
};

// What an edit emits: the changes in document order, and the caller's flag (true for changes
// the user did not type).
struct Event {
  std::vector<Edit> edits;
  bool forwarded_flag = false;
};

}  // namespace vorn::editor
