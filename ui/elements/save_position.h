#pragma once

#include <string>
#include <utility>

#include "ui/elements/wrapper_element.h"

namespace vuvodo {

// Publishes its child's painted rectangle under a key, for positioned stack children to anchor
// to. The key becomes visible once the enclosing stack child has finished painting.
class SavePosition final : public WrapperElement {
 public:
  SavePosition(ElementBox child, std::string position_id)
      : WrapperElement(std::move(child)), position_id_(std::move(position_id)) {}
  template <ElementType E>
  SavePosition(E child, std::string position_id)
      : SavePosition(boxed(std::move(child)), std::move(position_id)) {}

  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;

 private:
  std::string position_id_;
};

}  // namespace vuvodo
