#pragma once

#include <cstddef>
#include <optional>

#include "app/editor/buffer.h"
#include "app/editor/buffer_event.h"
#include "base/sum_tree/filter_cursor.h"

namespace vorn::editor {

// The changes of a fragment tree since a version, as ranges before and after. Enters only the
// subtrees whose version changed since then.
class Edits {
 public:
  Edits(const Fragments& fragments, const Global& since);

  std::optional<Edit> next();

 private:
  struct ChangedSince {
    Global since;
    bool operator()(const FragmentSummary& summary) const {
      return summary.max_version.changed_since(since);
    }
  };

  bool known(Local timestamp) const { return timestamp.value <= since_.get(timestamp.replica_id); }

  Global since_;
  base::sum_tree::FilterCursor<ChangedSince, Fragment, CharOffset> cursor_;
  std::ptrdiff_t delta_ = 0;
};

}  // namespace vorn::editor
