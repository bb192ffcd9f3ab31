#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ui/text_layout/text_style.h"

namespace vorn::editor {

struct StyledRun {
  std::string text;
  vuvodo::TextStyle style;
  friend bool operator==(const StyledRun&, const StyledRun&) = default;
};

// An editor state for undo and for background tasks: every selection's (head, tail) character
// offsets and the visible text as runs of one style.
struct ModelSnapshot {
  std::vector<std::pair<std::size_t, std::size_t>> selections;
  std::vector<StyledRun> styled_text;
  friend bool operator==(const ModelSnapshot&, const ModelSnapshot&) = default;
};

}  // namespace vorn::editor
