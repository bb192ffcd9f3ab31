#pragma once

#include <iterator>
#include <utility>

#include "ui/elements/element.h"

namespace vuvodo {

// The builder operations of elements that hold a list of children. `Derived` provides
// `add_child(ElementBox)`.
template <typename Derived>
class ParentElement {
 public:
  Derived with_child(ElementBox child) && {
    self().add_child(std::move(child));
    return std::move(self());
  }
  template <ElementType E>
  Derived with_child(E child) && {
    return std::move(*this).with_child(boxed(std::move(child)));
  }
  // Appends in order.
  template <typename Sequence>
  Derived with_children(Sequence children) && {
    self().reserve_children(std::size(children));
    for (auto& child : children) {
      self().add_child(std::move(child));
    }
    return std::move(self());
  }

 private:
  Derived& self() { return static_cast<Derived&>(*this); }
};

}  // namespace vuvodo
