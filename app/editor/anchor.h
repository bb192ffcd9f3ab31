#pragma once

#include <cstddef>

#include "app/editor/time.h"
#include "base/sum_tree/bias.h"

namespace vorn::editor {

// A buffer position that keeps its place across edits: the buffer's start, its end, or an
// offset inside one insertion, leaning to the text before it (left) or after it (right).
struct Anchor {
  enum class Kind { Start, Middle, End };

  Kind kind = Kind::Start;
  Local insertion_id;
  std::size_t offset = 0;
  base::sum_tree::Bias bias = base::sum_tree::Bias::Left;

  static Anchor start() { return {Kind::Start, {}, 0, base::sum_tree::Bias::Left}; }
  static Anchor end() { return {Kind::End, {}, 0, base::sum_tree::Bias::Left}; }
  static Anchor middle(Local insertion_id, std::size_t offset, base::sum_tree::Bias bias) {
    return {Kind::Middle, insertion_id, offset, bias};
  }

  friend bool operator==(const Anchor&, const Anchor&) = default;
};

}  // namespace vorn::editor
