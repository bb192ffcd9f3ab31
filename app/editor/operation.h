#pragma once

#include <cstddef>
#include <optional>

#include "app/editor/text.h"
#include "app/editor/time.h"

namespace vorn::editor {

// One range of an edit in replica-independent terms: where it starts and ends as positions in
// insertions, what it covered and what it inserted.
struct OperationEditArgs {
  Local start_id;
  std::size_t start_offset = 0;
  Local end_id;
  std::size_t end_offset = 0;
  Global version_in_range;
  std::optional<Text> new_text;
  Local local_timestamp;
  Lamport lamport_timestamp;
};

// Only edits make operations; nothing applies them to another buffer yet.
struct Operation {
  OperationEditArgs edit;
};

}  // namespace vorn::editor
