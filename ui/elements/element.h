#pragma once

#include <memory>

#include "ui/common/event.h"

namespace vuvodo {

class EventContext;

// A node of a view's rendered element tree. Owned by the presenter of the view's window from
// the moment the view renders it until the view renders again or leaves the window.
class Element {
 public:
  virtual ~Element() = default;

  // Offers an input event to the element; what it asks for goes through the context.
  virtual void dispatch_event(const Event& /*event*/, EventContext& /*cx*/) {}
};

using ElementBox = std::unique_ptr<Element>;

// The element that draws nothing.
class Empty final : public Element {};

}  // namespace vuvodo
