#pragma once

#include <variant>

#include "base/unique_function.h"
#include "ui/common/accessibility_content.h"

namespace vuvodo {

// What a typed-action view announces to the screen reader after handling an action of type A:
// nothing, a ready content, or a builder run with the action.
template <typename A>
struct ActionAccessibilityContent {
  using Builder = base::UniqueFunction<AccessibilityContent(const A&)>;

  std::variant<std::monostate, AccessibilityContent, Builder> value;
};

}  // namespace vuvodo
