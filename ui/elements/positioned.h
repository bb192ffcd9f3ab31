#pragma once

#include <utility>

#include "ui/elements/offset_positioning.h"
#include "ui/elements/wrapper_element.h"

namespace vuvodo {

// A stack child placed by its positioning; it offers the positioning to the stack.
class Positioned final : public WrapperElement {
 public:
  Positioned(ElementBox child, OffsetPositioning positioning)
      : WrapperElement(std::move(child)), positioning_(std::move(positioning)) {}

  std::optional<AnyRef> parent_data() const override { return AnyRef::of(positioning_); }

 private:
  OffsetPositioning positioning_;
};

}  // namespace vuvodo
