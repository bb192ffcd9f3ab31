#pragma once

#include <memory>

namespace vuvodo {

// A node of a view's rendered element tree. Owned by the presenter of the view's window from
// the moment the view renders it until the view renders again or leaves the window.
class Element {
 public:
  virtual ~Element() = default;
};

using ElementBox = std::unique_ptr<Element>;

// The element that draws nothing.
class Empty final : public Element {};

}  // namespace vuvodo
